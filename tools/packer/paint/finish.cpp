/*
 * Reads how a layer is to look and applies it to the layer's pixels, whose colours are
 * premultiplied by alpha. FillShape or Recolor settles the body's own colours, Decorate adds light
 * and stroke inside the edge, and Compose lays the result on the target with its shadow, glow and
 * outline behind it. The last two work from a distance field, which should extend as far as
 * Reach() because shadows look up shifted positions in it.
 */
#include "tools/packer/paint/finish.h"

#include <glm/trigonometric.hpp>

#include "engine/template/values.h"
#include "tools/packer/paint/noise.h"

namespace {

constexpr float kMaxReach = 1024;
constexpr float kBevelStrength = 0.55F;
// Y grows downwards, so this points up and a little to the left.
constexpr Vec2 kTowardsLight{-0.45F, -0.89F};
// The weights add up to 1, so a grey keeps its own value.
constexpr Vec3 kLuminance{0.3F, 0.59F, 0.11F};

// Positive amounts lighten and negative ones darken.
Ink Light(float amount) { return amount > 0 ? Ink(amount) : Ink(0, 0, 0, -amount); }

// Paints over `base` without changing where it is opaque.
Ink Atop(const Ink& top, const Ink& base) { return top * base.a + base * (1 - top.a); }

float Softened(float distance, float blur) {
  // The blur is centred on the edge: with a blur of 4, coverage falls from 1 at -4 through 0.5 at
  // 0 to 0 at 4. Small blurs take the plain edge, since smoothstep needs two different limits.
  return blur > 0.5F ? 1 - glm::smoothstep(-blur, blur, distance) : Coverage(distance);
}

// Rotates a colour about the grey axis.
Vec3 TurnHue(Vec3 rgb, float cosine, float sine) {
  // Each part is one over the root of three, which gives the axis length 1 and leaves greys
  // unturned.
  const Vec3 axis(0.57735F);
  return rgb * cosine + glm::cross(axis, rgb) * sine + axis * glm::dot(axis, rgb) * (1 - cosine);
}

}  // namespace

Finish::Finish(Attributes& attributes, const Frame& frame)
    : to_frame_(frame.to_sprite.Inverse()),
      height_(std::max(frame.size.y, 1.0F)),
      stroke_(ReadBand(attributes, "stroke", frame)),
      outline_(ReadBand(attributes, "outline", frame)),
      shadow_(ReadShade(attributes, "shadow", true)),
      glow_(ReadShade(attributes, "glow", false)),
      inner_(ReadShade(attributes, "inner", true)),
      tint_(attributes.OneColor("tint")),
      blur_(attributes.Number("blur", 0)),
      bevel_(attributes.Number("bevel", 0)),
      gloss_(attributes.Number("gloss", 0) / 100),
      grain_(attributes.Number("grain", 0) / 100),
      hue_(glm::radians(attributes.Number("hue", 0))),
      saturation_(attributes.Number("saturation", 100) / 100),
      opacity_(Clamp01(attributes.Number("opacity", 100) / 100)) {
  if (const auto words = SplitList(attributes.Text("fill"), " "); !words.empty()) {
    fill_ = Brush::Parse(words, frame);
    // Parse also gives nothing for an empty list, so a missing fill has to be told apart from a
    // bad one beforehand.
    if (!fill_) attributes.Refuse("fill", "one colour or a gradient");
  }
  const std::string_view blend = attributes.Text("blend");
  if (blend == "add") {
    blend_ = Blend::kAdd;
  } else if (blend == "erase") {
    blend_ = Blend::kErase;
  } else if (!blend.empty()) {
    attributes.Refuse("blend", "add or erase");
  }
}

std::optional<Finish::Band> Finish::ReadBand(Attributes& attributes, std::string_view name,
                                             const Frame& frame) {
  const auto words = SplitList(attributes.Text(name), " ");
  if (words.empty()) return std::nullopt;
  const std::optional<float> width = ToNumber(words.front());
  std::optional<Brush> brush = Brush::Parse(std::span(words).subspan(1), frame);
  // Refuse must not return, since the next line reads both values.
  if (!width || !brush) attributes.Refuse(name, "a width, then a colour or a gradient");
  return Band{*width, std::move(*brush)};
}

std::optional<Finish::Shade> Finish::ReadShade(Attributes& attributes, std::string_view name,
                                               bool moves) {
  const std::string_view text = attributes.Text(name);
  if (text.empty()) return std::nullopt;
  // In "2 3 4 #000" this splits the numbers from the colour. Without a space, npos + 1 wraps to 0,
  // the whole text is taken as the colour, and the count of numbers is refused below.
  const size_t last_word = text.rfind(' ') + 1;
  const auto numbers = ToNumbers(text.substr(0, last_word));
  const std::optional<Color> color = Color::Parse(text.substr(last_word));
  if (!color || !numbers || numbers->size() != (moves ? 3 : 1)) {
    attributes.Refuse(name, moves ? "\"x y blur colour\"" : "\"blur colour\"");
  }
  const Vec2 offset = moves ? Vec2((*numbers)[0], (*numbers)[1]) : Vec2(0);
  return Shade{glm::clamp(offset, -kMaxReach, kMaxReach), numbers->back(), ToInk(*color)};
}

float Finish::Shade::At(const DistanceField& edge, int x, int y) const {
  // Looking back by the offset moves the shape forward: with an offset of (3, 5), pixel (10, 10)
  // reads the edge at (7, 5). Fractions of a pixel are dropped.
  return Softened(edge.Nearest(x - static_cast<int>(offset.x), y - static_cast<int>(offset.y)),
                  blur);
}

float Finish::Reach() const {
  // The bevel needs one pixel more because Lighting compares the neighbours on both sides.
  float reach = std::max({0.0F, blur_, bevel_ + 1, stroke_ ? stroke_->width : 0});
  for (const auto* shade : {&shadow_, &glow_, &inner_}) {
    if (*shade) reach = std::max(reach, (*shade)->Reach());
  }
  // The outline adds to the widest of the others. A bevel of 4, a shadow at (3, 4) with blur 6 and
  // an outline of 2 give 11 + 2 + 1 = 14.
  return std::clamp(reach + (outline_ ? outline_->width : 0), 0.0F, kMaxReach) + 1;
}

bool Finish::NeedsEdge() const {
  // Gloss and grain count too, because Decorate uses the distance to keep them within the shape.
  // Blur alone does not, as it acts through ShapeCoverage.
  return stroke_ || outline_ || shadow_ || glow_ || inner_ || bevel_ > 0 || gloss_ > 0 ||
         grain_ > 0;
}

bool Finish::IsPlain() const {
  return !NeedsEdge() && !fill_ && !tint_ && hue_ == 0 && saturation_ == 1 && opacity_ == 1 &&
         blend_ == Blend::kOver;
}

float Finish::ShapeCoverage(float distance) const { return Softened(distance, blur_); }

void Finish::FillShape(Surface& body) const {
  if (fill_) body.ForEach([&](int x, int y, Ink& ink) { ink = fill_->At(x, y); });
}

void Finish::Recolor(Surface& picture) const {
  const float cosine = std::cos(hue_);
  const float sine = std::sin(hue_);
  picture.ForEach([&](int x, int y, Ink& ink) {
    if (ink.a <= 0) return;
    Vec3 rgb = TurnHue(Vec3(ink), cosine, sine);
    const float luminance = glm::dot(rgb, kLuminance);
    // A saturation of 0 leaves the grey of equal luminance, and one above 1 moves the colour
    // further away from it.
    rgb = glm::mix(Vec3(luminance), rgb, saturation_);
    // The tint is scaled by luminance, so shading survives: a full white tint turns a grey of 0.5
    // into 0.7.
    if (tint_) rgb = glm::mix(rgb, Vec3(tint_->r, tint_->g, tint_->b) * luminance * 1.4F, tint_->a);
    // Turning and saturating can push a channel below zero or above alpha, which a premultiplied
    // colour may not exceed.
    ink = Ink(glm::clamp(rgb, 0.0F, ink.a), ink.a);
    if (fill_) ink = Atop(fill_->At(x, y), ink);
  });
}

Ink Finish::Lighting(const DistanceField& edge, int x, int y) const {
  Ink light(0);
  // Halving the coordinates gives blocks of two by two pixels the same grain.
  if (grain_ > 0) light = Light((Noise(x / 2, y / 2) * 2 - 1) * grain_);
  // The inner shadow falls where the shifted shape does not cover the pixel.
  if (inner_) light = Over(inner_->ink * (1 - inner_->At(edge, x, y)), light);
  if (const float depth = -edge.At(x, y); depth < bevel_ && bevel_ > 0) {
    // The distance grows fastest straight away from the edge, so these differences point outwards.
    // They span two pixels, hence the halving below.
    const Vec2 outward(edge.Nearest(x + 1, y) - edge.Nearest(x - 1, y),
                       edge.Nearest(x, y + 1) - edge.Nearest(x, y - 1));
    // Full at the edge and zero at the bevel's depth: with a bevel of 4 and a depth of 3 it is
    // 0.5.
    const float slope = std::sqrt(Clamp01(1 - depth / bevel_));
    light = Over(Light(glm::dot(outward / 2.0F, kTowardsLight) * slope * kBevelStrength), light);
  }
  if (gloss_ > 0) {
    const float below_middle = to_frame_.Apply(PixelCenter(x, y)).y;
    // The fade runs from 1 at the top of the frame to 0.35 at its middle, where Coverage cuts the
    // gloss off.
    const float fade = Clamp01(0.35F - 1.3F * below_middle / height_);
    light = Over(Light(gloss_ * fade * Coverage(below_middle)), light);
  }
  return light;
}

void Finish::Decorate(Surface& body, const DistanceField& edge) const {
  if (!NeedsEdge()) return;
  body.ForEach([&](int x, int y, Ink& ink) {
    const float distance = edge.At(x, y);
    if (distance > 1 + blur_) return;
    ink = Atop(Lighting(edge, x, y), ink);
    if (!stroke_ || distance < -stroke_->width - 1) return;
    // Coverage of the shape shrunk by the stroke's width is 1 deeper inside, so its complement
    // leaves a band along the edge.
    ink = Over(stroke_->brush.At(x, y) * (1 - Coverage(distance + stroke_->width)), ink);
  });
}

Ink Finish::Surround(const DistanceField& edge, int x, int y) const {
  Ink ink(0);
  const float distance = edge.At(x, y);
  if (shadow_) ink = shadow_->ink * shadow_->At(edge, x, y);
  // Softened coverage is one half at the edge, so doubling it makes the glow start there at full
  // strength.
  if (glow_) ink = Over(glow_->ink * Clamp01(2 * glow_->At(edge, x, y)), ink);
  if (outline_) ink = Over(outline_->brush.At(x, y) * Coverage(distance - outline_->width), ink);
  // Nothing shows through a hollow or translucent body, but the rim of its edge is backed.
  return ink * (1 - Coverage(distance + 1));
}

void Finish::Compose(const Surface& body, const DistanceField* edge, Surface& target) const {
  const bool is_surrounded = shadow_ || glow_ || outline_;
  const PixelRect& area = body.Area();
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (!target.Contains(x, y)) continue;
      Ink ink = body.At(x, y);
      // Edge is read only when there is a shadow, glow or outline, each of which makes NeedsEdge()
      // true; otherwise it may be null.
      if (is_surrounded && ink.a < 1) ink = Over(ink, Surround(*edge, x, y));
      // Applied after the surround, so the shadow, glow and outline fade along with the body.
      ink *= opacity_;
      Ink& below = target.At(x, y);
      switch (blend_) {
        case Blend::kOver: below = Over(ink, below); break;
        // The sum is capped at the alpha that normal blending would give, so two inks of alpha 0.5
        // end at 0.75 and no channel exceeds alpha.
        case Blend::kAdd: below = glm::min(below + ink, Over(ink, below).a); break;
        // The ink's colour plays no part here; its alpha alone thins what lies below.
        case Blend::kErase: below *= 1 - ink.a; break;
      }
    }
  }
}
