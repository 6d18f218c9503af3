/*
 * Shows the old and new sizes of the hero bag with a picture, filled in from the window's data and
 * disposed of on closing.
 */
#include "heroes/ui/exten_hero_bag_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

void Window_ExtenHeroBagScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("GameButton_Close");
  CloseOnClick("GameButton_OK");
}

void Window_ExtenHeroBagScript::OnData() {
  HOTFIX(this);
  const auto& sizes = DataAs<Param>();
  // The list from NeedUnload goes along with the request, so the window keeps track of the icon it
  // uses.
  SetIcon(Child<Image>("Image/Image_Pic"), IconType::Shop, "icon_shop_hero_bag", &NeedUnload());
  Child<Label>("Image/Text_BeFore")->SetText(NumHelper::WholeNumber(sizes.oldNum));
  Child<Label>("Image/Text_Now")->SetText(NumHelper::WholeNumber(sizes.newNum));
}

void Window_ExtenHeroBagScript::OnClose() {
  HOTFIX(this);
  Dispose();
}
