#include "engine/backend/turned_quad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Exactly x / 255 for x up to 255 * 255.
constexpr uint32_t Div255(uint32_t x) { return (x + 1 + ((x + 1) >> 8)) >> 8; }

// Texel coordinates in fixed point, stepped along a row by adding.
constexpr int kFraction = 16;
constexpr double kOne = 1 << kFraction;
// Past these fixed point would overflow: no screen is that large, and no sprite that shows so
// many texels to a pixel covers one.
constexpr double kFarthest = 1 << 24;
constexpr double kMostTexelsAPixel = 1 << 12;
// Corners computed in floating point by turning a rectangle meet their opposites this closely.
constexpr double kParallelogramSlack = 1.0 / 64;
constexpr double kTexelSlack = 1e-3;

struct Point {
  double x, y;
};

// What a row needs to be drawn.
struct Plan {
  std::array<Point, 4> corner;
  // Texel coordinates at the centre of a row's pixel 0, and their steps per pixel and per row.
  Point at_origin, per_pixel, per_row;
  int first_row, end_row, first_column, end_column;
  int lowest_x, highest_x, lowest_y, highest_y;  // the texels of the picture's own region
};

// Where a row's pixel centres enter and leave the quad: a pixel whose centre lies on an edge
// belongs to the quad to its right, and one on a flat edge to the quad below. Each edge is
// computed from its upper end, so that two quads that share it find the same crossing.
bool Crossings(const Plan& plan, double centre_y, double& left, double& right) {
  int found = 0;
  for (size_t i = 0; i < 4; ++i) {
    Point a = plan.corner[i];
    Point b = plan.corner[(i + 1) % 4];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    if (centre_y < a.y || centre_y >= b.y) continue;
    const double x = a.x + (centre_y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (found++ == 0) {
      left = right = x;
    } else {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return found >= 2;
}

// Where a target's channels lie. Those of the usual windows are known when compiled, and then
// red and blue are blended side by side in one word.
template <int kRed, int kBlue>
struct KnownShifts {
  static constexpr bool kPacked = true;
  static constexpr int red = kRed, green = 8, blue = kBlue, alpha = -1;
  explicit KnownShifts(const PixelRows&) {}
};

struct AnyShifts {
  static constexpr bool kPacked = false;
  explicit AnyShifts(const PixelRows& target)
      : red(target.red_shift),
        green(target.green_shift),
        blue(target.blue_shift),
        alpha(target.alpha_shift) {}
  int red, green, blue, alpha;
};

// Two channels a word apart, each divided by 255 as Div255 does.
constexpr uint32_t Div255Pair(uint32_t x) {
  constexpr uint32_t kOnes = 0x00010001;
  constexpr uint32_t kLow = 0x00FF00FF;
  return ((x + kOnes + (((x + kOnes) >> 8) & kLow)) >> 8) & kLow;
}

template <class Shifts, bool kAdditive, bool kTinted, bool kFaded>
void DrawRows(const Plan& plan, const PixelRows& texels, const PixelRows& target, Pixel color) {
  const Shifts at(target);
  const bool target_alpha = at.alpha >= 0;
  const uint32_t channels = (255U << at.red) | (255U << at.green) | (255U << at.blue) |
                            (target_alpha ? 255U << at.alpha : 0U);
  const auto step_x = static_cast<int64_t>(std::llround(plan.per_pixel.x * kOne));
  const auto step_y = static_cast<int64_t>(std::llround(plan.per_pixel.y * kOne));
  const std::byte* const texel_rows = texels.first;
  const ptrdiff_t texel_pitch = texels.pitch;
  // A channel times the colour's, looked up.
  struct Times {
    std::array<uint8_t, 256> red, green, blue, alpha;
  } times;
  if constexpr (kTinted || kFaded) {
    for (uint32_t level = 0; level < 256; ++level) {
      times.red[level] = static_cast<uint8_t>(Div255(level * color.r));
      times.green[level] = static_cast<uint8_t>(Div255(level * color.g));
      times.blue[level] = static_cast<uint8_t>(Div255(level * color.b));
      times.alpha[level] = static_cast<uint8_t>(Div255(level * color.a));
    }
  }
  const auto blend = [&](uint32_t& out, const Pixel& source) {
    if (source.a == 0) return;
    uint32_t red = source.r, green = source.g, blue = source.b, alpha = source.a;
    if constexpr (kTinted) {
      red = times.red[red];
      green = times.green[green];
      blue = times.blue[blue];
    }
    if constexpr (kFaded) {
      alpha = times.alpha[alpha];
      if (alpha == 0) return;
    }
    const uint32_t was = out;
    if constexpr (Shifts::kPacked && !kAdditive) {
      if (alpha == 255) {
        out = (was & 0xFF000000U) | red << at.red | green << 8 | blue << at.blue;
        return;
      }
      const uint32_t keep = 255 - alpha;
      const uint32_t pair = red << at.red | blue << at.blue;
      const uint32_t pair_was = was & 0x00FF00FFU;
      const uint32_t green_was = (was >> 8) & 255U;
      out = (was & 0xFF000000U) | Div255Pair(pair * alpha + pair_was * keep) |
            Div255(green * alpha + green_was * keep) << 8;
      return;
    }
    uint32_t r = (was >> at.red) & 255U, g = (was >> at.green) & 255U, b = (was >> at.blue) & 255U;
    uint32_t a = 0;
    if constexpr (kAdditive) {
      r = std::min(255U, r + Div255(red * alpha));
      g = std::min(255U, g + Div255(green * alpha));
      b = std::min(255U, b + Div255(blue * alpha));
      if (target_alpha) a = (was >> at.alpha) & 255U;
    } else {
      const uint32_t keep = 255 - alpha;
      r = Div255(red * alpha + r * keep);
      g = Div255(green * alpha + g * keep);
      b = Div255(blue * alpha + b * keep);
      if (target_alpha) a = alpha + Div255(((was >> at.alpha) & 255U) * keep);
    }
    uint32_t now = (was & ~channels) | r << at.red | g << at.green | b << at.blue;
    if (target_alpha) now |= a << at.alpha;
    out = now;
  };
  const auto texel = [&](int x, int y) -> const Pixel& {
    return reinterpret_cast<const Pixel*>(texel_rows + y * texel_pitch)[x];
  };
  const auto inside = [&](int64_t u, int64_t v) {
    const int64_t x = u >> kFraction, y = v >> kFraction;
    return x >= plan.lowest_x && x <= plan.highest_x && y >= plan.lowest_y && y <= plan.highest_y;
  };

  for (int row = plan.first_row; row < plan.end_row; ++row) {
    const double centre = row + 0.5;
    double left = 0, right = 0;
    if (!Crossings(plan, centre, left, right)) continue;
    const int first = std::max(plan.first_column, static_cast<int>(std::ceil(left - 0.5)));
    const int end = std::min(plan.end_column, static_cast<int>(std::ceil(right - 0.5)));
    if (first >= end) continue;
    // From the row's pixel 0, whatever part of it is drawn, so that a pixel's texel is the same
    // in every frame that draws it.
    const auto origin_x =
        static_cast<int64_t>(std::llround((plan.at_origin.x + plan.per_row.x * row) * kOne));
    const auto origin_y =
        static_cast<int64_t>(std::llround((plan.at_origin.y + plan.per_row.y * row) * kOne));
    int64_t u = origin_x + step_x * first;
    int64_t v = origin_y + step_y * first;
    auto* out =
        reinterpret_cast<uint32_t*>(target.first + static_cast<ptrdiff_t>(row) * target.pitch);
    const int last = end - 1;
    // A span whose ends fall inside the sprite's region lies inside it all along; only rounding
    // takes an end past it, by a hair.
    if (inside(u, v) && inside(u + step_x * (last - first), v + step_y * (last - first))) {
      for (int column = first; column < end; ++column, u += step_x, v += step_y) {
        blend(out[column],
              texel(static_cast<int>(u >> kFraction), static_cast<int>(v >> kFraction)));
      }
      continue;
    }
    for (int column = first; column < end; ++column, u += step_x, v += step_y) {
      const int x = std::clamp(static_cast<int>(u >> kFraction), plan.lowest_x, plan.highest_x);
      const int y = std::clamp(static_cast<int>(v >> kFraction), plan.lowest_y, plan.highest_y);
      blend(out[column], texel(x, y));
    }
  }
}

template <class Shifts, bool kAdditive>
void DrawWith(const Plan& plan, const PixelRows& texels, const PixelRows& target, Pixel color) {
  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255;
  const bool faded = color.a != 255;
  (tinted
       ? faded ? DrawRows<Shifts, kAdditive, true, true> : DrawRows<Shifts, kAdditive, true, false>
   : faded ? DrawRows<Shifts, kAdditive, false, true>
           : DrawRows<Shifts, kAdditive, false, false>)(plan, texels, target, color);
}

template <class Shifts>
void DrawWith(const Plan& plan, const PixelRows& texels, const PixelRows& target, Pixel color,
              bool additive) {
  (additive ? DrawWith<Shifts, true> : DrawWith<Shifts, false>)(plan, texels, target, color);
}

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

bool DrawTurnedQuad(std::span<const ScreenVertex, 4> corner, const PixelRows& texels,
                    const PixelRows& target, PixelRect clip, bool additive) {
  for (const ScreenVertex& other : corner.subspan(1)) {
    if (std::memcmp(&other.color, &corner[0].color, sizeof(Pixel)) != 0) return false;
  }
  if (texels.width <= 0 || texels.height <= 0) return false;
  Plan plan{};
  std::array<Point, 4> texel{};
  for (size_t i = 0; i < 4; ++i) {
    plan.corner[i] = {corner[i].x, corner[i].y};
    texel[i] = {static_cast<double>(corner[i].u) * texels.width,
                static_cast<double>(corner[i].v) * texels.height};
    if (!Finite(plan.corner[i]) || std::abs(plan.corner[i].x) > kFarthest ||
        std::abs(plan.corner[i].y) > kFarthest || !Finite(texel[i]) ||
        std::abs(texel[i].x) > kFarthest || std::abs(texel[i].y) > kFarthest) {
      return false;
    }
  }
  const auto is_parallelogram = [](const std::array<Point, 4>& p, double slack) {
    return std::abs(p[0].x + p[2].x - p[1].x - p[3].x) <= slack &&
           std::abs(p[0].y + p[2].y - p[1].y - p[3].y) <= slack;
  };
  if (!is_parallelogram(plan.corner, kParallelogramSlack) ||
      !is_parallelogram(texel, kParallelogramSlack)) {
    return false;
  }

  // From the screen to the picture: the quad's two sides from corner 0 map to the picture's.
  const Point& origin = plan.corner[0];
  const Point side_a{plan.corner[1].x - origin.x, plan.corner[1].y - origin.y};
  const Point side_b{plan.corner[3].x - origin.x, plan.corner[3].y - origin.y};
  const Point texel_a{texel[1].x - texel[0].x, texel[1].y - texel[0].y};
  const Point texel_b{texel[3].x - texel[0].x, texel[3].y - texel[0].y};
  const double area = side_a.x * side_b.y - side_a.y * side_b.x;
  // No pixel's centre lies inside a quad without area.
  if (std::abs(area) < 1e-9) return true;
  const auto map = [&](double along_a, double along_b) {
    return Point{along_a * texel_a.x + along_b * texel_b.x,
                 along_a * texel_a.y + along_b * texel_b.y};
  };
  plan.per_pixel = map(side_b.y / area, -side_a.y / area);
  plan.per_row = map(-side_b.x / area, side_a.x / area);
  for (const double step : {plan.per_pixel.x, plan.per_pixel.y, plan.per_row.x, plan.per_row.y}) {
    if (!(std::abs(step) <= kMostTexelsAPixel)) return false;
  }
  plan.at_origin = {
      texel[0].x + plan.per_pixel.x * (0.5 - origin.x) + plan.per_row.x * (0.5 - origin.y),
      texel[0].y + plan.per_pixel.y * (0.5 - origin.x) + plan.per_row.y * (0.5 - origin.y)};

  double low_x = INFINITY, high_x = -INFINITY, low_y = INFINITY, high_y = -INFINITY;
  double low_u = INFINITY, high_u = -INFINITY, low_v = INFINITY, high_v = -INFINITY;
  for (size_t i = 0; i < 4; ++i) {
    low_x = std::min(low_x, plan.corner[i].x), high_x = std::max(high_x, plan.corner[i].x);
    low_y = std::min(low_y, plan.corner[i].y), high_y = std::max(high_y, plan.corner[i].y);
    low_u = std::min(low_u, texel[i].x), high_u = std::max(high_u, texel[i].x);
    low_v = std::min(low_v, texel[i].y), high_v = std::max(high_v, texel[i].y);
  }
  const PixelRect bounds{0, 0, target.width, target.height};
  const int clip_left = std::max(clip.x, bounds.x);
  const int clip_top = std::max(clip.y, bounds.y);
  const int clip_right = std::min(clip.x + clip.width, bounds.x + bounds.width);
  const int clip_bottom = std::min(clip.y + clip.height, bounds.y + bounds.height);
  plan.first_column = std::max(clip_left, static_cast<int>(std::ceil(low_x - 0.5)));
  plan.end_column = std::min(clip_right, static_cast<int>(std::ceil(high_x - 0.5)));
  plan.first_row = std::max(clip_top, static_cast<int>(std::ceil(low_y - 0.5)));
  plan.end_row = std::min(clip_bottom, static_cast<int>(std::ceil(high_y - 0.5)));
  if (plan.first_column >= plan.end_column || plan.first_row >= plan.end_row) return true;

  // A texel at the edge of the sprite's region is taken for a centre that rounding puts just
  // past it, and never its neighbour in the atlas.
  const auto texel_range = [](double low, double high, int size, int& lowest, int& highest) {
    lowest = std::clamp(static_cast<int>(std::floor(low + kTexelSlack)), 0, size - 1);
    highest = std::clamp(static_cast<int>(std::ceil(high - kTexelSlack)) - 1, lowest, size - 1);
  };
  texel_range(low_u, high_u, texels.width, plan.lowest_x, plan.highest_x);
  texel_range(low_v, high_v, texels.height, plan.lowest_y, plan.highest_y);

  const Pixel color = corner[0].color;
  const bool usual = target.alpha_shift < 0 && target.green_shift == 8;
  if (usual && target.red_shift == 16 && target.blue_shift == 0) {
    DrawWith<KnownShifts<16, 0>>(plan, texels, target, color, additive);
  } else if (usual && target.red_shift == 0 && target.blue_shift == 16) {
    DrawWith<KnownShifts<0, 16>>(plan, texels, target, color, additive);
  } else {
    DrawWith<AnyShifts>(plan, texels, target, color, additive);
  }
  return true;
}
