// Switches the hero window between its facts and the hero's whole picture.
#pragma once

#include "engine/scene/node.h"

class HeroDisplayHandle;

class HeroMagnifier final : public Component {
 public:
  bool IsMagnified() const;
  void onHandleMagnify();
  void onHandleRetreat();
  // Shows the facts at once, also in the middle of a switch.
  void Reset();

  void Describe(Fields& fields) override;

 private:
  void Switch(bool magnified, float seconds);
  void EnableCornerButtons(bool enabled);

  Ref<Node> Rect_SetActive1;  // The buttons beside the picture.
  Ref<Node> Rect_SetActive2;  // The facts.
  Ref<Node> Image_Mask;
  Ref<Node> GameButton_Retreat;
  Ref<Node> big_texts_;
  Ref<HeroDisplayHandle> heroDisplayHandle;
  float seconds_ = 0.25F;
};
