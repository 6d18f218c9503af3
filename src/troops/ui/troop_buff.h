// One of a troop's bonuses: its icon, its value and what a level-up would add.
#pragma once

#include <string_view>

#include "assets/icons/icon_type.h"
#include "engine/scene/node.h"

class Image;
class Label;

class TroopBuffScript final : public Component {
 public:
  static Ref<TroopBuffScript> GetBuffItem(Ref<Node> parent);

  // `isAdd` counts the gain into the value, `isShowGray` shows a gain of nothing, and `isVertical`
  // puts the gain beneath the value. A scale of 0 keeps the row's size.
  void InitBuff(std::string_view iconName, int buffNum, int addNum = 0, bool isShowGray = false,
                bool isAdd = false, bool isVertical = false, float scale = 0,
                IconType iconType = IconType::TroopsIcon);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void onHandleClickTip();

  Ref<Image> Image_BuffIcon;
  Ref<Label> Text_Buff;
  Ref<Label> Tex_Add;
  Ref<Label> Tex_Add_Vertical;
};
