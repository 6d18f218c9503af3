/*
 * Describe ties the pictures to their fields by name, and SetButtonEnable then greys or restores
 * them together; it changes the look alone and does not block presses.
 */
#include "player/ui/settings/setting_button_item.h"

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "script/hot_fix.h"

void SettingButtonItem::SetButtonEnable(bool isButtonEnable) {
  HOTFIX(this, isButtonEnable);
  for (const Ref<Image>& image : {Image_Bg, Image_Icon, Image_Shadow}) {
    image->SetGrey(!isButtonEnable);
  }
}

void SettingButtonItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bg", Image_Bg);
  fields("Image_Icon", Image_Icon);
  fields("Image_Shadow", Image_Shadow);
}
