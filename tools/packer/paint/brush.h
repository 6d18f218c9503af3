// A colour or a gradient laid over a frame.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tools/packer/paint/surface.h"

class Brush {
 public:
  // An optional direction (down, across, diagonal, radial), then colours, each with an optional
  // position in percent: "radial #fff #f80@60 #0000". Nothing when the words are not that.
  static std::optional<Brush> Parse(std::span<const std::string_view> words, const Frame& frame);

  Ink At(int x, int y) const;

 private:
  enum class Direction { kDown, kAcross, kDiagonal, kRadial };
  struct Stop {
    float position;
    Ink ink;
  };

  float Position(int x, int y) const;

  Direction direction_ = Direction::kDown;
  std::vector<Stop> stops_;
  Affine to_frame_;
  Vec2 size_{};
};
