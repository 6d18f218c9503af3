// Makes the sideways scroll view on its node a carousel: the card nearest to the middle settles
// there, and the others shrink with their distance from it. The content is a centred Row.
#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

class ScrollView;

class ScrollViewCenterOnChild final : public Component {
 public:
  // Measures the cards. It runs whenever the component is enabled.
  void InitPageArray();
  // These take an offset from where a card is centred: at once for the first, easing for any.
  void InitPosition(float position);
  void SetPosition(int index, float position);
  // Centres the middle card, shifted towards that one as far as TouchPoint allows.
  void SetShowIndex(int index);
  // Centres that card, after a moment.
  Routine SetShowIndexSecond(int index);

  void Describe(Fields& fields) override;

  Signal<Ref<Node>> OnCenterBegin;  // With the card that was centred until now.
  Signal<Ref<Node>> OnCenter;

  float ScrollSpeed = 8;
  int CellWidth = 0;
  int CellMaxWidth = 0;
  int ShiftingValue = 0;
  int TouchPoint = 1;  // The shift is at most half as many cards.
  int CurrentPage = 0;
  // For each card, the content's x that centres it.
  std::vector<float> PageArray;

 private:
  void OnCreate() override;
  void OnEnable() override { InitPageArray(); }
  void OnUpdate() override;
  void OnBeginDrag();
  void OnEndDrag();
  void CenterOn(int index);
  void ShiftTowards(int index);

  int PageCount() const { return static_cast<int>(PageArray.size()); }
  Ref<Node> Content() const;
  // Between the middles of the cards that are `steps` - 1 and `steps` from the centred one.
  float StepLength(int steps) const;
  float ScaleAt(float distance) const;

  Ref<ScrollView> ScrollRect;
  float TargetPagePosition = 0;
  float m_fScaleSpeed = 0.15F;  // Lost with each step.
  float m_fMinScale = 0.5F;
  float m_fGridSpacing = 0;
};
