/*
 * Fills one bonus row of a prefab: an icon, a value, and the gain written beside or beneath it.
 * The row is made under its parent first and filled by a later call, which may be repeated because
 * it sets the tints and texts afresh.
 */
#include "troops/ui/troop_buff.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/stat_colors.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"

Ref<TroopBuffScript> TroopBuffScript::GetBuffItem(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Troop/TroopBuff", parent)->Require<TroopBuffScript>();
}

void TroopBuffScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_BuffIcon", Image_BuffIcon);
  fields("Text_Buff", Text_Buff);
  fields("Tex_Add", Tex_Add);
  fields("Tex_Add_Vertical", Tex_Add_Vertical);
}

void TroopBuffScript::OnCreate() {
  HOTFIX(this);
  GetNode().Require<GameButton>()->on_click.Add({this, &TroopBuffScript::onHandleClickTip});
}

void TroopBuffScript::onHandleClickTip() { HOTFIX(this); }

void TroopBuffScript::InitBuff(std::string_view iconName, int buffNum, int addNum, bool isShowGray,
                               bool isAdd, bool isVertical, float scale, IconType iconType) {
  HOTFIX(this, iconName, buffNum, addNum, isShowGray, isAdd, isVertical, scale, iconType);
  const bool gains = addNum >= 1;
  SetIcon(Image_BuffIcon, iconType, iconName);
  Text_Buff->SetTint(gains ? StatColors::kGain : kWhite);
  // With a value of 40 and a gain of 5, the label reads 45 under `isAdd` and 40 without it. A gain
  // below 1 is not counted in, so a negative one leaves the value alone.
  Text_Buff->SetText(Tr("UI_Window_EditTeamScript_16", buffNum + (gains && isAdd ? addNum : 0)));

  // Emptying both labels keeps a refilled row from showing an earlier gain in the other position.
  Tex_Add->SetText("");
  Tex_Add_Vertical->SetText("");
  if (gains || isShowGray) {
    Label& gain = *(isVertical ? Tex_Add_Vertical : Tex_Add);
    gain.SetTint(gains ? StatColors::kGain : StatColors::kIdle);
    gain.SetText(Tr("UI_Window_HeroLevelUp_12", addNum));
  }
  if (scale > 0) GetNode().SetScale(scale);
}
