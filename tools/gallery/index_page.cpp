/*
 * Builds the gallery's HTML in one string: a fixed head, then a figure for each entry whose PNG is
 * in the folder, captioned with the path its id has in the screen or window table. The page is
 * written into that same folder, so its links are bare file names.
 */
#include "tools/gallery/index_page.h"

#include "engine/storage/files.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_table.h"

namespace {

constexpr std::string_view kHead = R"(<!doctype html>
<meta charset="utf-8">
<title>Bannerhold gallery</title>
<style>
  body { margin: 24px; background: #101830; color: #e8ecf8; font: 14px sans-serif }
  main { display: grid; gap: 24px; grid-template-columns: repeat(auto-fill, 270px) }
  figure { margin: 0; overflow-wrap: anywhere }
  img { width: 270px; height: 480px; border-radius: 8px }
  b { color: #f5c451 }
</style>
<h1>Bannerhold gallery</h1>
<main>
)";

constexpr std::string_view kFigure =
    R"(<figure><a href="{0}.png"><img src="{0}.png" loading="lazy"></a>
<figcaption><b>{0}</b> {1}</figcaption></figure>
)";

std::string_view TemplateOf(const GalleryEntry& entry) {
  const auto table = entry.kind == GalleryEntry::Kind::kScreen ? ScreenTable() : WindowTable();
  const auto row = std::ranges::find(table, entry.id, &WindowRow::id);
  // An id without a row leaves the figure with its name alone.
  return row == table.end() ? "" : row->path;
}

}  // namespace

void WriteIndexPage(const Gallery& gallery, const std::filesystem::path& folder) {
  // Copied unformatted, since fmt would read the CSS braces as fields.
  std::string page(kHead);
  for (const GalleryEntry& entry : gallery.Entries()) {
    if (!FileExists(folder / (entry.name + ".png"))) continue;
    page += fmt::format(kFigure, entry.name, TemplateOf(entry));
  }
  WriteFileAtomically(folder / "index.html", page + "</main>\n");
}
