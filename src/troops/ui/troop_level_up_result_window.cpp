/*
 * Shows the result of a finished level-up and then sends the player onward. OnData keeps the grown
 * and the former record, and initUI paints the window from them, ending with setChangeNum for the
 * levels and experience gained and setAddObj for the bonuses. The troops that were eaten and the
 * foreseen gains do not come with the param: they are read from the level_up part of
 * TroopSelection, which must still hold them while this window draws. The OK button and the back
 * key both end in closeUI, which picks the next window by whether the troop can still rise.
 */
#include "troops/ui/troop_level_up_result_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/stat_colors.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_up_level.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "protocol/troops.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_level_up.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_buff_rows.h"
#include "troops/ui/troop_growth_result_window.h"
#include "util/num_helper.h"

namespace {

constexpr int kLevelUpSound = 2010;
constexpr int kMainTheme = 2001;
constexpr float kPanelHeight = 460;
constexpr float kPanelHeightWithSkill = 660;
constexpr float kLegendRowScale = 0.9F;
constexpr Color kGreen1{173 / 255.0F, 1, 49 / 255.0F};

// Whether the barracks lets the troop rise no further.
bool AtLevelCap(const TroopData& troop) {
  // With a cap of 20, a troop at level 19 has 1 level left and is not capped, while at level 20 it
  // has 0 left and is. If TroopLevelCap yields no value, the troop's own level stands in, the
  // difference is 0 and the troop counts as capped.
  return TroopLevelCap(BarracksLevel(), troop.Star).value_or(troop.Level) - troop.Level < 1;
}

}  // namespace

void Window_TroopLevelUpResultScript::OnInit() {
  HOTFIX(this);
  OnClick("Rect_HeroInfo/GameButton_OK", &Window_TroopLevelUpResultScript::closeUI);
}

void Window_TroopLevelUpResultScript::OnData() {
  HOTFIX(this);
  const Param& given = DataAs<Param>();
  // Checked before param is touched, because initUI and closeUI dereference the grown troop and
  // its table row without asking again.
  if (!given.NewTroopData || !given.NewTroopData->ConfTroops) {
    throw std::invalid_argument("The level-up result needs the troop as it has grown");
  }
  param = given;
  // Without the old record, the troop is taken to have gained nothing.
  if (!param.OldTroopData) param.OldTroopData = param.NewTroopData;
  SoundManager::Instance().PlaySound(kLevelUpSound);
  // A window already on screen is redrawn here; otherwise OnOpen draws it once it opens.
  if (IsOpen()) initUI();
}

void Window_TroopLevelUpResultScript::OnOpen() {
  HOTFIX(this);
  initUI();
}

void Window_TroopLevelUpResultScript::OnClose() {
  HOTFIX(this);
  SoundManager::Instance().PlayMusic(kMainTheme);
  OnCloseClearRes();
}

void Window_TroopLevelUpResultScript::initUI() {
  HOTFIX(this);
  const TroopData& grown = *param.NewTroopData;
  const ConfTroops& row = *grown.ConfTroops;
  PaintTroopResultBackdrop(*this, grown, false);
  Child<Label>("Image_HeroLevel/Text_HeroLevel")->SetText(NumHelper::WholeNumber(grown.Level));

  // The server record's experience wins when the troop carries one; the troop's own Exp is the
  // fallback.
  const int exp = grown.DTroop ? grown.DTroop->getExp() : grown.Exp;
  // A missing level row gives 0, which the next test treats as a full bar, so the division for the
  // slider never has a zero divisor. With 30 of 120 experience the slider stands at 0.25.
  const int need = grown.ConfTroopsUpLevel ? grown.ConfTroopsUpLevel->upgradeExp : 0;
  // At the cap the level's row still names the experience of a next level that cannot be
  // reached: the bar is full, as on the table's last level.
  const bool full = need == 0 || AtLevelCap(grown);
  Child<Label>("Rect_HeroInfo/Image_Bg/Text_SliderExp")
      ->SetText(full ? Tr("UI_Window_HeroLevelUp_13") : FormatShown("{0}/{1}", exp, need));
  Child<Slider>("Rect_HeroInfo/Image_Bg/Slider_SliderExp")
      ->SetValueSilently(full ? 1 : static_cast<float>(exp) / need);

  const Ref<Node> panel = Child("Rect_HeroInfo/Image_Bg");
  const Ref<Node> skill = Child("Rect_SkillInfo");
  // The skill part starts hidden and the panel short, so that nothing stays from a troop drawn
  // earlier. Only a legend for which ShowTroopSkill returns true gets the part back, with the
  // panel grown from 460 to 660.
  skill->SetActive(false);
  panel->SetHeight(kPanelHeight);
  const bool is_legend = row.star > 4;
  Child("Rect_Talent")->SetActive(is_legend);
  if (is_legend) {
    // With an unlockLevel of 10, a troop that reached level 9 still reads as locked in the idle
    // colour, and one that reached level 10 reads as active in green.
    const bool locked = grown.Level < row.unlockLevel;
    if (ShowTroopSkill(
            *skill, grown,
            locked ? Tr("UI_troop_level_skill", row.unlockLevel) : Tr("vip_shop_active_time_txt"),
            locked ? StatColors::kIdle : kGreen1)) {
      skill->SetActive(true);
      panel->SetHeight(kPanelHeightWithSkill);
    }
    // Index 1 is the main class and index 2 the minor one, and both are drawn in two holders, so
    // four icons are set. A class of 0, or one without a table row, hides its icon instead of
    // leaving an old picture.
    for (const auto& [index, hero_class] :
         {std::pair(1, row.mainHeroClass), std::pair(2, row.minorHeroClass)}) {
      const auto found = hero_class != 0 ? ConfClass::Get(hero_class) : nullptr;
      for (const char* holder : {"Rect_Talent", "Rect_LegandTroopClassProperty/Image_Bg"}) {
        const Ref<Image> icon = Child<Image>(fmt::format("{}/Image_Talent{}", holder, index));
        icon->GetNode().SetActive(static_cast<bool>(found));
        if (found) SetIcon(icon, IconType::Talent, found->icon, &NeedUnload());
      }
    }
  }
  setChangeNum();
  setAddObj();
}

void Window_TroopLevelUpResultScript::setChangeNum() {
  HOTFIX(this);
  const TroopData& grown = *param.NewTroopData;
  // Comes to 0 when no former record was given, since OnData then put the grown troop in its
  // place.
  const int levels = grown.Level - param.OldTroopData->Level;
  const Ref<Label> added_levels = Child<Label>("Rect_HeroInfo/Image_Bg/Text_AddLevel");
  added_levels->SetText(Tr("UI_Window_HeroLevelUp_12", levels));
  int supply = 0;
  // The picks outlive the level-up window for this sum; that window clears them in its own OnData.
  // Three eaten troops whose rows supply 100, 100 and 50 show as 250, and one without a level row
  // adds nothing.
  for (const TroopPtr& eaten : TroopSelection::Instance().level_up.ReturnTroopDatas) {
    if (eaten->ConfTroopsUpLevel) supply += eaten->ConfTroopsUpLevel->supplyExp;
  }
  Child<Label>("Rect_HeroInfo/Image_Bg/Text_AddExp")
      ->SetText(Tr("UI_Window_HeroLevelUp_12", supply));
  const Ref<Label> level = Child<Label>("Image_HeroLevel/Text_HeroLevel");
  added_levels->SetTint(levels == 0 ? StatColors::kIdle : StatColors::kGain);
  level->SetTint(levels == 0 ? kWhite : kGreen1);
}

// The gains shown are those that the level-up window foresaw.
void Window_TroopLevelUpResultScript::setAddObj() {
  HOTFIX(this);
  const TroopData& grown = *param.NewTroopData;
  // Legends have their own bonus layout, so exactly one of the two property nodes is active.
  const bool is_legend = grown.Star == 5;
  Child("Rect_TroopProperty")->SetActive(!is_legend);
  Child("Rect_LegandTroopProperty")->SetActive(is_legend);
  ShowTroopBuffRows(
      {.normal = Child("Rect_TroopProperty"),
       .legend = Child("Rect_LegandTroopNormalProperty/HorizontalLayoutGroup"),
       .classes = Child("Rect_LegandTroopClassProperty/Image_Bg/HorizontalLayoutGroup")},
      grown, TroopSelection::Instance().level_up.addbuff,
      {.gray_gains = true, .add_gains = false, .legend_scale = kLegendRowScale});
}

void Window_TroopLevelUpResultScript::closeUI() {
  HOTFIX(this);
  Close();
  const TroopPtr& grown = param.NewTroopData;
  // At the cap there is nothing more to feed, so the player returns to the troop list, which is
  // told again whether to offer its convert tab.
  if (AtLevelCap(*grown)) {
    return WindowManager::ShowWindow(
        WindowType::Window_TroopList,
        TroopListParam{TroopListFromType::LevelUp, TroopSelection::Instance().list.IsShowConvert});
  }
  // The stored record, should it have changed since.
  const TroopPtr stored = TroopModel::Instance().Find(grown->ID);
  WindowManager::ShowWindow(WindowType::Window_TroopLevelUp, TroopParam{stored ? stored : grown});
}

void Window_TroopLevelUpResultScript::OnBack() {
  HOTFIX(this);
  closeUI();
}
