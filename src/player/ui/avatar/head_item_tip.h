// Names an avatar item and tries it on the player's own avatar. Shown by TipManager::HeadItemTips.
#pragma once

#include "engine/scene/node.h"

class AvatarItem;
class Label;

class HeadItemTipsScript final : public Component {
 public:
  // Where a tip that was asked for at `wanted` goes: clear of the finger, and on the screen.
  static Vec2 Adjust(Vec2 wanted);

  void InitTipUI(int sn, Vec2 position, int effectid);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Name;
  Ref<AvatarItem> avatarItem;
};
