// Fades the picture to black and back, around a change of screen or a step of the guide.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/animation/tween.h"
#include "engine/base/ref.h"

class Canvas;
class Image;
class Node;

enum class TransitionsState { None, Showing, Open, Hiding };

class BlackTransitionsManager final : public Singleton<BlackTransitionsManager> {
 public:
  // Refused, and its callback dropped, until the last fade has gone all the way back.
  void ShowBlack(Action showCallback, float duration, int sortingOrder);
  void HideBlack(Action hideCallback, float delay, float duration);

  void ShowBlackAutoHide(Action hideCallback, float showDuration, float hideDelay,
                         float hideDuration, int sortingOrder);
  void ShowBlackAutoHide(Action showCallback, Action hideCallback, float showDuration,
                         float hideDelay, float hideDuration, int sortingOrder);

  TransitionsState State = TransitionsState::None;

 private:
  void EnsureSheet();
  void FadeTo(float alpha, float duration, Action on_complete);
  void FadeBack(Action hideCallback, float duration);
  void FinishFadingBack();

  Ref<Node> transitionsGo;
  Ref<Canvas> canvas;
  Ref<Image> maskImage;
  Tween fade_;
  std::vector<Action> on_clear_;
};
