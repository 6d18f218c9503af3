/*
 * Packs pictures into atlas pages and writes an index of where each sprite lies. `BuildAtlas`
 * sorts the pictures by height, `Arrange` gives each a spot, and `DrawPage` pastes those of one
 * page. Spots and pictures are matched by position, so their order must not change after the sort.
 * A spot is the corner of a cell, which is the picture with its gutter.
 */
#include "tools/packer/atlas_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/backend/picture_file.h"
#include "engine/template/atlas.h"

namespace {

// Each picture's rim is repeated this far, so that filtering never reads a neighbour.
constexpr int kGutter = 2;
// 2044 + 2 * 2 = 2048, a power of two, so rounding up the page width in `Arrange` cannot exceed
// it.
constexpr int kMaxPageSide = kMaxSpriteSide + 2 * kGutter;

struct Spot {
  int page = 0, x = 0, y = 0;
};

int CellWidth(const AtlasPicture& picture) { return picture.pixels.Width() + 2 * kGutter; }
int CellHeight(const AtlasPicture& picture) { return picture.pixels.Height() + 2 * kGutter; }

// Fills shelves from left to right; the pictures come tallest first.
std::vector<Spot> Arrange(const std::vector<AtlasPicture>& pictures) {
  double area = 0;
  for (const AtlasPicture& picture : pictures) area += CellWidth(picture) * CellHeight(picture);
  // Aims at a square page. Ten pictures of 100 by 100 have cells of 104, an area of 108160 and a
  // root of about 328, which gives 512: four cells to a shelf, as a fifth would end at 520.
  const int page_width = std::bit_ceil<unsigned>(std::min<double>(std::sqrt(area), kMaxPageSide));
  std::vector<Spot> spots;
  Spot next;
  int shelf_height = 0;
  for (const AtlasPicture& picture : pictures) {
    // A cell wider than the page still gets a shelf of its own, because at x = 0 it is not moved
    // on.
    if (next.x > 0 && next.x + CellWidth(picture) > page_width) {
      next = {next.page, 0, next.y + shelf_height};
    }
    if (next.y + CellHeight(picture) > kMaxPageSide) next = {next.page + 1, 0, 0};
    // The first cell of a shelf is its tallest only because the pictures come sorted.
    if (next.x == 0) shelf_height = CellHeight(picture);
    spots.push_back(next);
    next.x += CellWidth(picture);
  }
  return spots;
}

void PasteWithGutter(const Bitmap& picture, const Spot& spot, Bitmap& page) {
  for (int y = -kGutter; y < picture.Height() + kGutter; ++y) {
    for (int x = -kGutter; x < picture.Width() + kGutter; ++x) {
      // Clamping repeats the nearest edge pixel: columns -2 and -1 both read column 0.
      page.At(spot.x + kGutter + x, spot.y + kGutter + y) =
          picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
    }
  }
}

Bitmap DrawPage(const std::vector<AtlasPicture>& pictures, const std::vector<Spot>& spots,
                int number) {
  int width = 0;
  int height = 0;
  for (size_t i = 0; i < spots.size(); ++i) {
    if (spots[i].page != number) continue;
    width = std::max(width, spots[i].x + CellWidth(pictures[i]));
    height = std::max(height, spots[i].y + CellHeight(pictures[i]));
  }
  // No larger than its pictures. SDL draws a page of any size, and rounding up to a power of two
  // left some half empty, which costs memory once they are drawn.
  Bitmap page(width, height);
  for (size_t i = 0; i < spots.size(); ++i) {
    if (spots[i].page == number) PasteWithGutter(pictures[i].pixels, spots[i], page);
  }
  return page;
}

}  // namespace

BundleEntries BuildAtlas(std::vector<AtlasPicture> pictures) {
  // Stable, so pictures of equal height keep the order they came in.
  std::ranges::stable_sort(pictures, std::greater(), CellHeight);
  const std::vector<Spot> spots = Arrange(pictures);
  BundleEntries entries;
  std::string& index = entries[std::string(Atlas::kIndexEntry)];
  for (size_t i = 0; i < spots.size(); ++i) {
    const auto& [names, pixels, border, scale] = pictures[i];
    for (const std::string& name : names) {
      // The index gives the picture without its gutter: a cell at 104, 0 is listed as 106, 2.
      // Names that share pixels get a line each with the same place.
      index +=
          fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", name, spots[i].page,
                      spots[i].x + kGutter, spots[i].y + kGutter, pixels.Width(), pixels.Height(),
                      border.left, border.top, border.right, border.bottom, scale);
    }
  }
  // Page numbers never fall along `spots`, so the last one is the highest.
  for (int page = 0; !spots.empty() && page <= spots.back().page; ++page) {
    entries[Atlas::PageEntry(page)] = EncodePng(DrawPage(pictures, spots, page));
  }
  return entries;
}
