// The tween components, one for each property. Each acts on its own node, or on "TweenTarget".
#pragma once

#include <string>
#include <vector>

#include "ui/widgets/animation/u_tweener.h"

class Graphic;

// Of every graphic that is at or below the node when the tween is created.
class UTweenAlpha final : public UValueTweener<float> {
 public:
  UTweenAlpha() : UValueTweener(1, {.resets_at_play = true, .snaps_to_end = true}) {}

  void SetAlpha(float alpha);
  float GetAlpha() const { return m_alpha; }

  void Describe(Fields& fields) override;

  // The names of nodes that it leaves alone.
  std::vector<std::string> filterNames;

 private:
  void OnCreate() override;
  void Apply(float value) override { SetAlpha(value); }
  void FindGraphics();

  std::vector<Ref<Graphic>> m_graphics;
  float m_alpha = 1;
};

// Of an image's fill amount.
class UTweenImage final : public UValueTweener<float> {
 public:
  UTweenImage() : UValueTweener(1, {.resets_after_delay = true, .snaps_to_end = true}) {}

  void SetValue(float amount);

 private:
  void Apply(float value) override { SetValue(value); }
};

class UTweenWidth final : public UValueTweener<float> {
 public:
  UTweenWidth() : UValueTweener(0, {.resets_after_delay = true}) {}

  void SetWidth(float width) { Target().SetWidth(width); }

 private:
  void Apply(float value) override { SetWidth(value); }
};

class UTweenHight final : public UValueTweener<float> {
 public:
  UTweenHight() : UValueTweener(0, {.resets_after_delay = true}) {}

  void SetHight(float height) { Target().SetHeight(height); }

 private:
  void Apply(float value) override { SetHight(value); }
};

class UTweenPosition final : public UValueTweener<Vec2> {
 public:
  UTweenPosition()
      : UValueTweener({0, 0}, {.resets_at_play = true,
                               .resets_after_delay = true,
                               .snaps_to_end = true,
                               .reverse_swaps_ends = true}) {}

  // Kept inside the box between `from` and `to`.
  void SetPosition(Vec2 position);
  void ResetPosition(bool is_from) { SetPosition(is_from ? from : to); }

  void Describe(Fields& fields) override;

  // In the parent's space, or else in the world's.
  bool m_local = true;

 private:
  void Apply(Vec2 value) override { SetPosition(value); }
};

// In degrees, anticlockwise.
class UTweenRotation final : public UValueTweener<float> {
 public:
  UTweenRotation()
      : UValueTweener(0, {.resets_at_play = true, .snaps_to_end = true, .overshoots = true}) {}

  void SetRotation(float degrees);

  void Describe(Fields& fields) override;

  bool m_local = true;

 private:
  void Apply(float value) override { SetRotation(value); }
};

class UTweenScale final : public UValueTweener<Vec2> {
 public:
  UTweenScale()
      : UValueTweener({1, 1}, {.resets_at_play = true, .snaps_to_end = true, .overshoots = true}) {}

  void SetScale(Vec2 scale) { Target().SetScale(scale); }

  void Describe(Fields& fields) override;

  // For windows to add to m_delay when they stagger several tweens.
  float extraDelay = 0;

 private:
  void Apply(Vec2 value) override { SetScale(value); }
};
