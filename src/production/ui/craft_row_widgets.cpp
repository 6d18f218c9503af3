/*
 * Binds the widgets that a formula row shares with its template, and draws the item that the
 * formula makes. The binding comes first, since the drawing uses the widgets without null tests. A
 * row then lays its own state over the result: the forge row calls ShowItem and afterwards darkens
 * the picture if the formula is locked.
 */
#include "production/ui/craft_row_widgets.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/reward.h"
#include "production/ui/graded_picture.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/layout/price_fitters.h"

void CraftRowWidgets::DescribeWidgets(Fields& fields) {
  HOTFIX(this, fields);
  // These names have to match the nodes of the template. None is bound as optional, so a widget
  // added here must exist in the template of every row that binds through this method.
  fields("Rect_Outline", Rect_Outline);
  fields("Image_Frame", Image_Frame);
  fields("Image_Icon", Image_Icon);
  fields("Rect_Stars", Rect_Stars);
  fields("GameButton_ItemTip", GameButton_ItemTip);
  fields("Text_Name", Text_Name);
  fields("Text_Num", Text_Num);
  fields("Rect_Lock", Rect_Lock);
  fields("Text_LockTitle", Text_LockTitle);
  fields("Text_LockDesc", Text_LockDesc);
  fields("Image_LockBg", Image_LockBg);
  fields("Image_Lock", Image_Lock);
  fields("Rect_ResearchParent", Rect_ResearchParent);
  fields("Rect_Research", Rect_Research);
  fields("Text_ResearchDesc", Text_ResearchDesc);
  fields("GameButton_Research", GameButton_Research);
  fields("Rect_Researching", Rect_Researching);
  fields("Text_ResearchingTime", Text_ResearchingTime);
  fields("GameButton_Researching", GameButton_Researching);
  fields("Text_ResearchingGemNum", Text_ResearchingGemNum);
  fields("AdaptiveCostButton1_Researching", AdaptiveCostButton1_Researching);
  fields("Rect_ResearchWaiting", Rect_ResearchWaiting);
  fields("Rect_ResearchDone", Rect_ResearchDone);
  fields("GameButton_ResearchDone", GameButton_ResearchDone);
  fields("Rect_CraftParent", Rect_CraftParent);
  fields("Rect_Craft", Rect_Craft);
  fields("Text_CraftDesc", Text_CraftDesc);
  fields("GameButton_Craft", GameButton_Craft);
  fields("Rect_Crafting", Rect_Crafting);
  fields("Text_CraftingDesc", Text_CraftingDesc);
  fields("Text_CraftingTime", Text_CraftingTime);
  fields("GameButton_CraftingAdd", GameButton_CraftingAdd);
  fields("Text_CraftingNum", Text_CraftingNum);
  fields("GameButton_CraftingDel", GameButton_CraftingDel);
  fields("GameButton_CraftingFree", GameButton_CraftingFree);
  fields("Text_CraftingGemNum", Text_CraftingGemNum);
  fields("AdaptiveCostButton1_Crafting", AdaptiveCostButton1_Crafting);
  fields("Rect_CraftDone", Rect_CraftDone);
  fields("Text_CraftDoneDesc", Text_CraftDoneDesc);
  fields("GameButton_CraftDone", GameButton_CraftDone);
}

// Puts the picture back into its unlocked look before drawing the item. A row can be given another
// formula, and without the reset a row that was locked before would keep its lock background and
// grey tint. Callers that show a lock must therefore do so after this call.
void CraftRowWidgets::ShowItem(const ConfItem& item) {
  HOTFIX(this, item);
  Image_LockBg->SetActive(false);
  Image_Icon->SetTint(kWhite);
  SetIcon(Image_Icon, IconType::Item, item.icon);
  ShowItemGrade(Image_Frame, Rect_Stars, item);
}
