// Greys the three pictures of a menu entry.
#pragma once

#include "engine/scene/node.h"

class Image;

class SettingButtonItem final : public Component {
 public:
  void SetButtonEnable(bool isButtonEnable);
  void Describe(Fields& fields) override;

 private:
  Ref<Image> Image_Bg;
  Ref<Image> Image_Icon;
  Ref<Image> Image_Shadow;
};
