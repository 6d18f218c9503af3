// A rating in stars: <Row name="Stars" style="star-row"/>. It adds stars when it has too few.
#pragma once

#include <memory>

#include "engine/scene/component.h"

struct Sprite;

class StarRow final : public Component {
 public:
  // `count` full stars, and empty ones after them up to `total`.
  void SetStars(int count, int total = 0);

  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Sprite> full_;
  std::shared_ptr<Sprite> empty_;
};
