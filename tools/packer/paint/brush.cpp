/*
 * Reads a colour or gradient from words and works out its ink at a pixel. Parse keeps the inverse
 * of the frame's transform, Position uses it to turn a pixel into a share of the way along the
 * gradient, and At blends the two stops around that share.
 */
#include "tools/packer/paint/brush.h"

#include "engine/template/values.h"

std::optional<Brush> Brush::Parse(std::span<const std::string_view> words, const Frame& frame) {
  constexpr std::string_view kDirections[] = {"down", "across", "diagonal", "radial"};
  if (words.empty()) return std::nullopt;
  Brush brush;
  brush.to_frame_ = frame.to_sprite.Inverse();
  // Position divides by this size, so it must not be zero.
  brush.size_ = glm::max(frame.size, Vec2(1));
  if (const auto* named = std::ranges::find(kDirections, words[0]);
      named != std::end(kDirections)) {
    brush.direction_ = static_cast<Direction>(named - kDirections);
    words = words.subspan(1);
  }
  for (const std::string_view word : words) {
    const size_t at = word.find('@');
    // Stops without a position are spaced by their index: three colours fall at 0, 50 and 100, and
    // a single one at 0.
    const float even = 100.0F * brush.stops_.size() / std::max<size_t>(words.size() - 1, 1);
    const std::optional<Color> color = Color::Parse(word.substr(0, at));
    const std::optional<float> percent = at == word.npos ? even : ToNumber(word.substr(at + 1));
    if (!color || !percent) return std::nullopt;
    brush.stops_.push_back({*percent / 100, ToInk(*color)});
  }
  if (brush.stops_.empty()) return std::nullopt;
  return brush;
}

float Brush::Position(int x, int y) const {
  const Vec2 point = to_frame_.Apply(PixelCenter(x, y)) / size_;
  switch (direction_) {
    case Direction::kDown: return point.y + 0.5F;
    case Direction::kAcross: return point.x + 0.5F;
    case Direction::kDiagonal: return (point.x + point.y + 1) / 2;
    // The frame's origin is its centre, so this is 1 at the middle of a side and about 1.41 in a
    // corner.
    case Direction::kRadial: return 2 * glm::length(point);
  }
  return 0;
}

Ink Brush::At(int x, int y) const {
  if (stops_.size() == 1) return stops_.front().ink;
  const float position = Position(x, y);
  if (position <= stops_.front().position) return stops_.front().ink;
  for (size_t i = 1; i < stops_.size(); ++i) {
    const Stop& from = stops_[i - 1];
    const Stop& to = stops_[i];
    // Past this line from.position <= position < to.position, so two stops at one place make a
    // hard step and never a division by zero.
    if (position >= to.position) continue;
    return glm::mix(from.ink, to.ink, (position - from.position) / (to.position - from.position));
  }
  return stops_.back().ink;
}
