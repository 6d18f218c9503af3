/*
 * Fills the window from its Param in one pass: the title, the item's grade and icon, the count,
 * the name if there is one, and the buttons.
 */
#include "items/ui/get_award_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "engine/graphics/image.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"

void Window_GetAwardScript::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  SetText("Text_Title", param.Title);
  ShowGrade(*Child("Image_Bg/Picture"), ConfItem::Get(param.ItemSn), &NeedUnload());
  SetIcon(Child<Image>("Image_Bg/Image_Icon"), param.IconType, param.IconName, &NeedUnload());
  SetText("Image_Bg/Text_Nums", "x" + param.Count);
  // A picture alone, such as a calendar, does not say what was bought.
  SetText("Image_Bg/Text_Name", param.Name);
  SetShown("Image_Bg/Text_Name", !param.Name.empty());
  // Both buttons get the same action, so closing the window confirms just as claiming does.
  RunOrCloseOnClick("Rect_Top/GameButton_Close", param.Action_Confirm);
  RunOrCloseOnClick("GameButton_Claim", param.Action_Confirm);
}
