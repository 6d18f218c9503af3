#include "heroes/ui/growth/hero_level_up_window.h"

#include "heroes/ui/growth/growth_colours.h"

#include "battle/model/edit_team_new_model.h"
#include "common/common_util.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_up_level.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_growth_requests.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/hero_item.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "protocol/heroes.pb.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/bars/slider_progress_script.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"

namespace {

using enum OpenHeroInfoType;

constexpr Color kCostShortColour = Color::FromBytes(208, 112, 109);
constexpr int kLevelUpGuideStep = 320006;
constexpr int kGuideSteps[] = {320003, 320004, 320005, kLevelUpGuideStep};
constexpr Vec2 kFoodTipOffset{0.4F, -0.8F};
constexpr float kCentred = 0.5F;

HeroSelection::Materials& LevelUpMaterials() { return HeroSelection::Instance().level_up; }

}  // namespace

Window_HeroLevelUpScript::Window_HeroLevelUpScript()
    : HeroFeedWindow(FromHeroLevelUp, &LevelUpMaterials) {}

void Window_HeroLevelUpScript::OnInit() {
  BindMaterialList();
  Bind(sliderProgressScript, "Slider_SliderExp");
  Bind(GameButton_LevelUp, "GameButton_LevelUp");
  Bind(Text_HeroLevel, "Text_HeroLevel");
  Bind(Text_SliderExp, "Slider_SliderExp/Text_Slider");
  Bind(Text_AddLevel, "Text_AddLevel");
  Bind(Text_AddExp, "Text_AddExp");
  Bind(Text_Attack, "Text_Attack");
  Bind(Text_Defence, "Text_Defence");
  Bind(Text_Hp, "Text_Hp");
  Bind(Text_AddAtt, "Text_AddAtt");
  Bind(Text_AddDef, "Text_AddDef");
  Bind(Text_AddHp, "Text_AddHp");
  Bind(Text_CostNums, "Text_CostNums");
  OnClick("GameButton_Close", &Window_HeroLevelUpScript::closeUI);
  OnClick("GameButton_LevelUp", &Window_HeroLevelUpScript::OnClickHeroUpgrade);
  OnClick("GameButton_Food", &Window_HeroLevelUpScript::onHandleFoodTips);
  OnClick("GameButton_UseItem", &Window_HeroLevelUpScript::onHandleUseItem);
}

void Window_HeroLevelUpScript::OnData() {
  const Param& given = DataAs<Param>();
  if (!given.HeroData || !given.HeroData->ConfHero) {
    throw std::invalid_argument("The level-up window needs a hero that has a table row");
  }
  param = given;
  hero_ = param.HeroData;
  Materials().ReturnHeroDatas.clear();
  Materials().IsMax = false;
  setData();
  roster_.End();
  HeroModel::Instance().OnUpdate.Add(roster_, [this](const HeroPtr& hero) { refreshUI(hero); });
}

void Window_HeroLevelUpScript::OnOpen() {
  levelUpNum = 0;
  initUI();
  GuideManager::Instance().Add(kLevelUpGuideStep, Child("GameButton_LevelUp"));
  WindowManager::HideWindow(WindowType::WINDOW_HEROLIST);
}

void Window_HeroLevelUpScript::OnClose() {
  roster_.End();
  for (const int step : kGuideSteps) GuideManager::Instance().Remove(step);
  sliderProgressScript->StopAnim();
  OnCloseClearRes();
}

void Window_HeroLevelUpScript::setData() {
  Materials().IsMax = false;
  heroDatasNoMy.clear();
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ID != hero_->ID) heroDatasNoMy.push_back(hero);
  }
  Child("Text_Empty")->SetActive(heroDatasNoMy.empty());
  SortMaterials(GuideManager::Instance().IsGuide());
}

void Window_HeroLevelUpScript::initUI() {
  sliderProgressScript->StopAnim();
  isFirstOpen = true;
  const Ref<Node> holder = Child("Rect_Hero");
  const Ref<HeroItem_New> card = holder->ChildCount() > 0
                                     ? holder->Children().front()->Require<HeroItem_New>()
                                     : HeroItem_New::GetHeroItem(holder);
  card->GetNode().SetActive(true);
  card->IniUI(hero_, {.context = FromHeroLevelUp});
  Text_HeroLevel->SetText(std::to_string(hero_->HeroLevel));
  const int requirement = hero_->ConfHeroUpLevel ? hero_->ConfHeroUpLevel->upgradeExp : 0;
  sliderProgressScript->Slider->SetValue(
      requirement >= 1 ? static_cast<float>(hero_->Dhero->getExp()) / requirement : 1);
  setProperty();
  isFirstOpen = false;
  sliderProgressScript->Init();
  Child("GameButton_UseItem")
      ->SetActive(!GuideManager::Instance().IsGuide() &&
                  ApplicationModel::Instance().HeroLevelUpByItemSwitch());
}

void Window_HeroLevelUpScript::setProperty() {
  const PlayerModel& player = PlayerModel::Instance();
  preview_ = PreviewLevelUp(*hero_, Picked());

  Child<Label>("Text_TokNum")->SetText(player.GetTokText(TokenType::Food));
  const int64_t capacity = player.Max_Food();
  Child<Slider>("Slider_SliderFood")
      ->SetValue(capacity > 0 ? static_cast<float>(player.Food()) / static_cast<float>(capacity)
                              : 1);
  ShowSkill();
  Child<Label>("Text_Selected")
      ->SetText(Format("{0}/{1}", Picked().size(), HeroSelection::Materials::kLimit));

  Text_CostNums->SetText(std::to_string(preview_.food));
  Text_CostNums->SetTint(player.Food() < preview_.food ? kCostShortColour
                         : Picked().empty()            ? kPlainColour
                                                       : kRaisedColour);
  Text_AddExp->SetText(Tr("UI_Window_HeroLevelUp_12", preview_.total_exp));

  const ConfHero& row = *hero_->ConfHero;
  const bool skill_can_rise = hero_->Dhero->getSkillLevel() < row.skillMaxLv;
  Child<Label>("Text_SpecialSkillInfo")
      ->SetText(skill_can_rise ? Tr("UI_Window_HeroLevelUp_07",
                                    std::min(preview_.skill_chance, LevelUpPreview::kFullChance))
                               : Tr("UI_Window_HeroLevelUp_06"));
  levelUpButtonState();

  if (LevelsLeftInRank(*hero_) != 0 || !skill_can_rise) {
    ShowLevels(preview_);
    ShowStats(preview_);
  } else {
    ShowNoGrowth();
  }
}

void Window_HeroLevelUpScript::ShowSkill() {
  const ConfHero& row = *hero_->ConfHero;
  if (const auto skill = ConfSkill::Get(row.specialSkill)) {
    CommonUtil::SetHeroSkillIcon(Child<Image>("Image_SpecialSkill"), skill->icon);
    NeedUnload().AddUnloadSprite(IconType::HeroSkillIcon);
    Child<Label>("Text_SpecialSkillName")->SetText(Tr(skill->name));
  }
  Child<Label>("Text_SpecialSkillLevel")->SetText(std::to_string(hero_->Dhero->getSkillLevel()));
  if (const auto element = ConfRelation::Get(row.relation)) {
    Child<Image>("Image_SkillBg")->SetTint(CommonUtil::GetColorFromHtml(element->troopFrameColor));
  }
}

void Window_HeroLevelUpScript::ShowLevels(const LevelUpPreview& preview) {
  const int gained = preview.levels_gained;
  Text_AddLevel->GetNode().SetActive(gained > 0);
  const bool risen = gained > 0 && gained > levelUpNum;
  Text_HeroLevel->SetTint(risen ? kRaisedColour : kPlainColour);
  levelUpNum = gained;
  Text_AddLevel->SetText(Tr("UI_Window_HeroLevelUp_12", gained));
  Materials().IsMax = preview.is_max;

  if (isFirstOpen) {
    Text_SliderExp->SetText(preview.is_max
                                ? Tr("UI_Window_HeroLevelUp_13")
                                : Format("{0}/{1}", preview.exp_left, preview.next_requirement));
    if (preview.is_max) sliderProgressScript->Slider->SetValue(1);
    return;
  }
  const int requirement = hero_->ConfHeroUpLevel ? hero_->ConfHeroUpLevel->upgradeExp : 0;
  sliderProgressScript->PlayNewAnim(gained, hero_->Dhero->getExp(), requirement, preview.exp_left,
                                    preview.next_requirement, hero_->Dhero->getLevel(),
                                    preview.level_totals, preview.is_max);
}

void Window_HeroLevelUpScript::ShowStats(const LevelUpPreview& preview) {
  const Ref<Label> stats[] = {Text_Attack, Text_Defence, Text_Hp};
  const Ref<Label> gains[] = {Text_AddAtt, Text_AddDef, Text_AddHp};
  if (Picked().empty()) {
    for (const Ref<Label>& stat : stats) stat->SetTint(kPlainColour);
    for (const Ref<Label>& gain : gains) gain->GetNode().SetActive(false);
    Text_AddExp->GetNode().SetActive(false);
  } else {
    Text_AddExp->GetNode().SetActive(true);
    if (preview.levels_gained > 0) {
      for (const Ref<Label>& stat : stats) stat->SetTint(kRaisedColour);
      for (const Ref<Label>& gain : gains) gain->GetNode().SetActive(true);
    }
  }
  const int now[] = {hero_->Attack, hero_->Defence, hero_->Hp};
  const int then[] = {preview.stats.attack, preview.stats.defence, preview.stats.hp};
  for (size_t i = 0; i < std::size(stats); ++i) {
    stats[i]->SetText(std::to_string(then[i]));
    gains[i]->SetText(Tr("UI_Window_HeroLevelUp_12", then[i] - now[i]));
  }
}

void Window_HeroLevelUpScript::ShowNoGrowth() {
  Text_Attack->SetText(std::to_string(hero_->Attack));
  Text_Defence->SetText(std::to_string(hero_->Defence));
  Text_Hp->SetText(std::to_string(hero_->Hp));
  for (const Ref<Label>& text :
       {Text_AddLevel, Text_AddExp, Text_AddAtt, Text_AddDef, Text_AddHp}) {
    text->GetNode().SetActive(false);
  }
  Text_HeroLevel->SetText(std::to_string(hero_->HeroLevel));
  Text_SliderExp->SetText(Tr("UI_Window_HeroLevelUp_13"));
}

void Window_HeroLevelUpScript::levelUpButtonState() {
  const bool enabled = !Picked().empty() && CanStillGrow(*hero_);
  GameButton_LevelUp->SetButtonEnable(enabled);
  if (!enabled) Text_HeroLevel->SetTint(kPlainColour);
}

void Window_HeroLevelUpScript::ClickHeroItem(const HeroPtr&) {
  setProperty();
  GuideManager::Instance().NextIfGuide();
}

void Window_HeroLevelUpScript::refreshUI(const HeroPtr& data) {
  // The hero being levelled may change too, by a lock for instance.
  if (data->ID == hero_->ID && data->ConfHero) hero_ = data;
  setData();
  std::erase_if(Materials().ReturnHeroDatas,
                [&](const HeroPtr& picked) { return picked->ID == data->ID; });
  setProperty();
  RepaintCards(data);
}

void Window_HeroLevelUpScript::OnClickHeroUpgrade() {
  checkHaveThree = checkInAllianceWarDefTeam = checkInMineWarTeam = true;
  sendHeroUpgrade();
}

// Each question is asked once a press, and a yes comes back here for the next.
void Window_HeroLevelUpScript::sendHeroUpgrade() {
  if (Picked().empty()) return;
  const EditTeamNewModel& teams = EditTeamNewModel::Instance();
  const auto any = [&](auto test) { return std::ranges::any_of(Picked(), test); };
  if (std::exchange(checkHaveThree, false) && preview_.has_rare) {
    return Confirm("level_up_high_rarity_desc_001");
  }
  if (std::exchange(checkInAllianceWarDefTeam, false) &&
      any([&](const HeroPtr& hero) { return teams.IsInAllianceWarDefTeam(hero->ID, false); })) {
    return Confirm("alliance_war_chosen_war_hero_txt");
  }
  if (std::exchange(checkInMineWarTeam, false) &&
      any([&](const HeroPtr& hero) { return teams.IsHeroInMineWarTeam(hero->ID); })) {
    return Confirm("UI_Windows_Minewar_hero_in_use");
  }
  const HeroPtr target = hero_;
  const HeroList materials = Picked();
  const bool paid = OfferFoodExchange(preview_.food, HeroExchangeFunc::kLevelUp,
                                      LevelUpExchangeParams(*target, materials),
                                      {this, [this] {
                                         // The reply is that of the level-up itself.
                                         HeroSelection::Instance().IsNormalHeroLevelUp = true;
                                         roster_.End();
                                       }});
  if (paid) heroUpgrade();
}

void Window_HeroLevelUpScript::Confirm(std::string_view key) {
  WindowManager::ShowWindow(WindowType::Window_RedTwiceNotarize,
                            RedTwiceNotarizeParam{
                                .TitleID = Tr("barracks_level_up_panel_title_001"),
                                .InfoID = Tr(key),
                                .YesAc = {this, &Window_HeroLevelUpScript::sendHeroUpgrade},
                                .YesID = Tr("block_player_panel_btn_002"),
                                .NoID = Tr("block_player_panel_btn_001"),
                            });
}

void Window_HeroLevelUpScript::heroUpgrade() {
  HeroSelection::Instance().IsNormalHeroLevelUp = true;
  // TODO(guide): in the offline tutorial the level-up is made here, without the server.
  CSHeroUpgrade(*hero_, Picked());
  roster_.End();
}

void Window_HeroLevelUpScript::onHandleUseItem() {
  if (!ApplicationModel::Instance().HeroLevelUpByItemSwitch()) return;
  if (LevelsLeftInRank(*hero_) == 0) return TipManager::ShowErrorTip("promote_item_des2");
  WindowManager::ShowWindow(WindowType::Window_LevelUpUseItem, HeroParam{hero_});
}

void Window_HeroLevelUpScript::onHandleFoodTips() {
  const std::string capacity = NumHelper::ToNumberString(PlayerModel::Instance().Max_Food());
  TipManager::ShowCommonTip(Tr("ui_tips_title_Food"), Tr("ui_tips_content_Food", capacity),
                            Child("GameButton_Food")->WorldPosition() + kFoodTipOffset, kCentred);
}

void Window_HeroLevelUpScript::closeUI() {
  Close();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST);
}
