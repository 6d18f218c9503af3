/*
 * Shows a grid of heroes that can be fed to one hero, previews what the picked ones would give,
 * and starts the growth once the player has answered the questions. OnData checks the hero, clears
 * the picks and fills the grid; OnOpen then draws the rest. A pick or a roster change leads to
 * setProperty, which computes preview_ afresh and redraws from it; the press of the button reads
 * that same preview_. The picks themselves live in Materials(), outside the window, while derived
 * classes decide who is a candidate, what is gained and which request is sent.
 */
#include "heroes/ui/growth/hero_feed_window.h"

#include <utility>

#include "battle/model/edit_team_new_model.h"
#include "common/common_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "heroes/model/hero_growth_requests.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/hero_sort.h"
#include "heroes/ui/growth/growth_colours.h"
#include "heroes/ui/growth/material_list.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/hero_sort_buttons.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/bars/slider_progress_script.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/num_helper.h"

namespace {

constexpr Color kCostShortColour = Color::FromBytes(208, 112, 109);
constexpr Vec2 kFoodTipOffset{0.4F, -0.8F};
constexpr float kCentred = 0.5F;

}  // namespace

void HeroFeedWindow::OnInit() {
  HOTFIX(this);
  Bind(list_, "scrollViewLoop_HeroLoopList");
  list_->OnUpdateItem = Handle<void(int, Ref<Node>)>(&HeroFeedWindow::UpdateHeroItemInfo);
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
  OnClick("GameButton_Close", &HeroFeedWindow::closeUI);
  OnClick("GameButton_LevelUp", &HeroFeedWindow::OnClickHeroUpgrade);
  // Grey while no hero is chosen to be fed; a tap then says to choose.
  On(GameButton_LevelUp->onUnEnableClick(), [this] {
    // The button is also grey when CanPay or CanGrow says no, so the tip is tied to empty picks
    // and not to the grey state.
    if (Picked().empty()) TipManager::ShowErrorTip("hero_feed_choose_first");
  });
  OnClick("GameButton_Food", &HeroFeedWindow::onHandleFoodTips);
  OnClick("gameButton_SortSelect", &HeroFeedWindow::sortList);
  OnClick("gameButton_SortBg", &HeroFeedWindow::closeSort);
  // Each order has two buttons, the plain one and its highlighted twin, and both lead to the same
  // sort. The type is captured by value because the loop's binding is gone when the tap comes.
  for (const auto& [type, button] : kHeroSortButtons) {
    OnClick(button, [this, type] { SortBy(type); });
    OnClick(Highlighted(button), [this, type] { SortBy(type); });
  }
}

void HeroFeedWindow::OnData() {
  HOTFIX(this);
  // Cleared before the check, so that bad data leaves no hero from an earlier showing behind;
  // OnOpen closes the window when hero_ is null.
  hero_ = nullptr;
  const Param& given = DataAs<Param>();
  if (!given.HeroData || !given.HeroData->ConfHero) {
    throw std::invalid_argument("A hero to feed must have a table row");
  }
  param = given;
  hero_ = param.HeroData;
  // Picks outlive the window, so those of an earlier showing must go before the cards are filled
  // and the preview is made.
  Materials().ReturnHeroDatas.clear();
  listFromStart = true;
  setData();
  // Ending the old subscription first keeps refreshUI from running twice for one change when data
  // is given again without a close between.
  roster_.End();
  HeroModel::Instance().OnUpdate.Add(roster_, [this](const HeroPtr& hero) { refreshUI(hero); });
}

void HeroFeedWindow::OnOpen() {
  HOTFIX(this);
  if (!hero_) return Close();
  // Forgets the gain of the last showing; ShowLevels compares with it to decide whether the level
  // has just risen.
  levelUpNum = 0;
  initUI();
  WindowManager::HideWindow(WindowType::WINDOW_HEROLIST);
}

void HeroFeedWindow::OnClose() {
  HOTFIX(this);
  roster_.End();
  sliderProgressScript->StopAnim();
  OnCloseClearRes();
}

// Rebuilds the candidates from the whole roster and refills the grid through SortMaterials. It
// needs hero_ to be set, leaves that hero out by ID so that it can't be fed to itself, and does
// not touch the picks.
void HeroFeedWindow::setData() {
  HOTFIX(this);
  Materials().IsMax = false;
  heroDatasNoMy.clear();
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ID != hero_->ID && IsCandidate(hero)) heroDatasNoMy.push_back(hero);
  }
  Child("Text_Empty")->SetActive(heroDatasNoMy.empty());
  SortMaterials();
}

void HeroFeedWindow::initUI() {
  HOTFIX(this);
  sliderProgressScript->StopAnim();
  // While this is set, ShowLevels writes the bar's values at once instead of animating towards
  // them. It must therefore be set before setProperty and cleared after it.
  isFirstOpen = true;
  const Ref<Node> holder = Child("Rect_Hero");
  // A card left in the holder from an earlier showing is used again, so that a second one is not
  // laid over it.
  const Ref<HeroItem_New> card = holder->ChildCount() > 0
                                     ? holder->Children().front()->Require<HeroItem_New>()
                                     : HeroItem_New::GetHeroItem(holder);
  card->GetNode().SetActive(true);
  card->IniUI(hero_, {.context = mode_});
  Text_HeroLevel->SetText(NumHelper::WholeNumber(ShownLevel()));
  const int requirement = Requirement();
  // The bar is the share of the requirement already earned: 50 experience of 200 gives 0.25. A
  // requirement below 1, which would divide by zero, or no level left to gain shows a full bar.
  sliderProgressScript->Slider->SetValue(requirement >= 1 && LevelsLeft() > 0
                                             ? static_cast<float>(hero_->Dhero->getExp()) /
                                                   static_cast<float>(requirement)
                                             : 1);
  setProperty();
  isFirstOpen = false;
  sliderProgressScript->Init();
}

// Redraws all that depends on the picks. The preview is computed once here and kept, so that the
// labels, the button and the later questions agree on the same numbers; anything that changes the
// picks or the hero must call this again.
void HeroFeedWindow::setProperty() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  preview_ = Preview();

  Child<Label>("Text_TokNum")->SetText(player.GetTokText(TokenType::Food));
  const int64_t capacity = player.Max_Food();
  // A capacity of zero shows a full bar instead of dividing by it.
  Child<Slider>("Slider_SliderFood")
      ->SetValue(capacity > 0 ? static_cast<float>(player.Food()) / static_cast<float>(capacity)
                              : 1);
  ShowSkill();
  Child<Label>("Text_Selected")
      ->SetText(FormatShown("{0}/{1}", Picked().size(), HeroSelection::Materials::kLimit));
  Text_CostNums->SetText(CostText(preview_.food));
  // Too little food wins over the other colours: with 900 food and a cost of 1000 the cost is
  // shown as short. Otherwise it is plain with no picks and raised with some.
  Text_CostNums->SetTint(player.Food() < preview_.food ? kCostShortColour
                         : Picked().empty()            ? kPlainColour
                                                       : kRaisedColour);
  Text_AddExp->SetText(Tr("UI_Window_HeroLevelUp_12", preview_.exp_gained));

  const bool skill_can_rise = hero_->Dhero->getSkillLevel() < hero_->ConfHero->skillMaxLv;
  Child<Label>("Text_SpecialSkillInfo")
      ->SetText(skill_can_rise ? Tr("UI_Window_HeroLevelUp_07",
                                    std::min(preview_.skill_chance, LevelUpPreview::kFullChance))
                               : Tr("UI_Window_HeroLevelUp_06"));
  ShowMore(preview_);
  // Must come before ShowLevels: a disabled button turns the level's tint plain, and ShowLevels
  // then sets the tint that fits the gain.
  levelUpButtonState();
  // With no level left and the skill at 3 of 5, only the skill can grow and the level and stat
  // gains are hidden. With the skill at 5 of 5, or with levels left, the ordinary preview is
  // shown.
  if (LevelsLeft() != 0 || !skill_can_rise) {
    ShowLevels();
    ShowStats();
  } else {
    ShowNoGrowth();
  }
}

// Shows the skill as it is now, not as it may become. Without a table row for the skill or the
// element, the icon, name or tint stays as it was; the level is written in either case.
void HeroFeedWindow::ShowSkill() {
  HOTFIX(this);
  const ConfHero& row = *hero_->ConfHero;
  if (const auto skill = ConfSkill::Get(row.specialSkill)) {
    CommonUtil::SetHeroSkillIcon(Child<Image>("Image_SpecialSkill"), skill->icon);
    NeedUnload().AddUnloadSprite(IconType::HeroSkillIcon);
    Child<Label>("Text_SpecialSkillName")->SetText(Tr(skill->name));
  }
  Child<Label>("Text_SpecialSkillLevel")
      ->SetText(NumHelper::WholeNumber(hero_->Dhero->getSkillLevel()));
  if (const auto element = ConfRelation::Get(row.relation)) {
    Child<Image>("Image_SkillBg")->SetTint(CommonUtil::GetColorFromHtml(element->troopFrameColor));
  }
}

void HeroFeedWindow::ShowLevels() {
  HOTFIX(this);
  const int gained = preview_.levels_gained;
  Text_AddLevel->GetNode().SetActive(gained > 0);
  // The level lights up only when the last change raised the gain. Going from 2 levels to 3 tints
  // it; another pick that leaves the gain at 3, or one taken back, makes it plain again.
  const bool risen = gained > 0 && gained > levelUpNum;
  Text_HeroLevel->SetTint(risen ? kRaisedColour : kPlainColour);
  levelUpNum = gained;
  Text_AddLevel->SetText(Tr("UI_Window_HeroLevelUp_12", gained));
  Materials().IsMax = preview_.is_max;

  if (isFirstOpen) {
    Text_SliderExp->SetText(
        preview_.is_max ? Tr("UI_Window_HeroLevelUp_13")
                        : FormatShown("{0}/{1}", preview_.exp_left, preview_.next_requirement));
    // Replaces the share that initUI put on the bar, since a hero at the maximum has no next
    // requirement to measure against.
    if (preview_.is_max) sliderProgressScript->Slider->SetValue(1);
    return;
  }
  // Later changes are animated, so both ends are passed: the experience and requirement of the
  // hero now, and those left after the previewed growth.
  sliderProgressScript->PlayNewAnim(gained, hero_->Dhero->getExp(), Requirement(),
                                    preview_.exp_left, preview_.next_requirement, ShownLevel(),
                                    preview_.level_totals, preview_.is_max);
}

void HeroFeedWindow::ShowStats() {
  HOTFIX(this);
  const Ref<Label> stats[] = {Text_Attack, Text_Defence, Text_Hp};
  const Ref<Label> gains[] = {Text_AddAtt, Text_AddDef, Text_AddHp};
  if (Picked().empty()) {
    for (const Ref<Label>& stat : stats) stat->SetTint(kPlainColour);
    for (const Ref<Label>& gain : gains) gain->GetNode().SetActive(false);
    Text_AddExp->GetNode().SetActive(false);
  } else {
    Text_AddExp->GetNode().SetActive(true);
    if (preview_.levels_gained > 0) {
      for (const Ref<Label>& stat : stats) stat->SetTint(kRaisedColour);
      for (const Ref<Label>& gain : gains) gain->GetNode().SetActive(true);
    }
  }
  // The arrays run in the same order as stats and gains above, so one index joins a value to its
  // labels. With an attack of 120 now and 135 after, the label shows 135 and the gain is 15.
  const int now[] = {hero_->Attack, hero_->Defence, hero_->Hp};
  const int then[] = {preview_.stats.attack, preview_.stats.defence, preview_.stats.hp};
  for (size_t i = 0; i < std::size(stats); ++i) {
    stats[i]->SetText(NumHelper::WholeNumber(then[i]));
    gains[i]->SetText(Tr("UI_Window_HeroLevelUp_12", then[i] - now[i]));
  }
}

// Used when only the skill can still rise. It shows the hero's own stats instead of the previewed
// ones and hides the gains; the bar needs only its text, as initUI fills it when no level is left.
void HeroFeedWindow::ShowNoGrowth() {
  HOTFIX(this);
  Text_Attack->SetText(NumHelper::WholeNumber(hero_->Attack));
  Text_Defence->SetText(NumHelper::WholeNumber(hero_->Defence));
  Text_Hp->SetText(NumHelper::WholeNumber(hero_->Hp));
  for (const Ref<Label>& text :
       {Text_AddLevel, Text_AddExp, Text_AddAtt, Text_AddDef, Text_AddHp}) {
    text->GetNode().SetActive(false);
  }
  Text_HeroLevel->SetText(NumHelper::WholeNumber(ShownLevel()));
  Text_SliderExp->SetText(Tr("UI_Window_HeroLevelUp_13"));
}

void HeroFeedWindow::levelUpButtonState() {
  HOTFIX(this);
  const bool enabled = !Picked().empty() && CanPay() && CanGrow();
  GameButton_LevelUp->SetButtonEnable(enabled);
  if (!enabled) Text_HeroLevel->SetTint(kPlainColour);
}

// The hero passed in is not needed: the preview is made from the whole of Picked(), so a pick and
// its removal take the same way.
void HeroFeedWindow::ClickHeroItem(const HeroPtr&) {
  HOTFIX(this, nullptr);
  setProperty();
}

// Follows a change of one roster hero while the window is open. The changed hero loses its pick
// even if it is still a candidate, and the preview comes after that so as not to count it.
void HeroFeedWindow::refreshUI(const HeroPtr& data) {
  // Data without a table row is not taken over, because the drawing methods read hero_->ConfHero
  // without a check.
  HOTFIX(this, data);
  // The hero being fed may change too, by a lock for instance.
  if (data->ID == hero_->ID && data->ConfHero) hero_ = data;
  setData();
  // Compared by ID, since the roster may hand over another object for the same hero.
  std::erase_if(Materials().ReturnHeroDatas,
                [&](const HeroPtr& picked) { return picked->ID == data->ID; });
  setProperty();
  RepaintCards(data);
}

void HeroFeedWindow::OnClickHeroUpgrade() {
  HOTFIX(this);
  // Arms all three questions anew, also those a former press left unasked because the player said
  // no.
  checkHaveThree = checkInAllianceWarDefTeam = checkInMineWarTeam = true;
  sendHeroUpgrade();
}

// Each question is asked once a press, and a yes comes back here for the next.
void HeroFeedWindow::sendHeroUpgrade() {
  HOTFIX(this);
  // The picks may have emptied while a question was open, because refreshUI drops a hero that
  // changes.
  if (Picked().empty()) return;
  const EditTeamNewModel& teams = EditTeamNewModel::Instance();
  const auto any = [&](auto test) { return std::ranges::any_of(Picked(), test); };
  // The flag is cleared before the test is read, so a question that doesn't apply is also done
  // with. With a rare hero and one in a mine war team, the first pass asks about rarity, the
  // second about the mine war, and the third goes on to the food.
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
  // A copy: the roster's own may be rewritten before the reply comes.
  HeroSelection::Instance().grown_from = std::make_shared<HeroData>(*hero_);
  const bool paid = OfferFoodExchange(preview_.food, ExchangeFunc(),
                                      LevelUpExchangeParams(*hero_, Picked()), {this, [this] {
                                                                                  // The reply is
                                                                                  // that of the
                                                                                  // growth itself.
                                                                                  MarkRequest();
                                                                                  roster_.End();
                                                                                }});
  // Only a true result sends the growth from here. Otherwise the callback above takes over: it
  // marks the request and ends the subscription, so that later roster changes no longer redraw
  // this window.
  if (paid) heroUpgrade();
}

// Shows one question. A yes enters sendHeroUpgrade again, where the cleared flags lead on to the
// next; a no is given no action, so the chain stops there.
void HeroFeedWindow::Confirm(std::string_view key) {
  HOTFIX(this, key);
  WindowManager::ShowWindow(WindowType::Window_RedTwiceNotarize,
                            RedTwiceNotarizeParam{
                                .TitleID = Tr("barracks_level_up_panel_title_001"),
                                .InfoID = Tr(key),
                                .YesAc = {this, &HeroFeedWindow::sendHeroUpgrade},
                                .YesID = Tr("block_player_panel_btn_002"),
                                .NoID = Tr("block_player_panel_btn_001"),
                            });
}

void HeroFeedWindow::onHandleFoodTips() {
  HOTFIX(this);
  const std::string capacity = NumHelper::ToNumberString(PlayerModel::Instance().Max_Food());
  TipManager::ShowCommonTip(Tr("ui_tips_title_Food"), Tr("ui_tips_content_Food", capacity),
                            Child("GameButton_Food")->WorldPosition() + kFoodTipOffset, kCentred);
}

// OnOpen hid the hero list, so it has to be shown again here. The back key takes this way too.
void HeroFeedWindow::closeUI() {
  HOTFIX(this);
  Close();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST);
}

void HeroFeedWindow::SortMaterials() {
  HOTFIX(this);
  heroListSortType = CommonUtil::GetHeroListSortType();
  if (mode_ == OpenHeroInfoType::FromHeroLevelUp && GuideFacts::Instance().IsGuide()) {
    // The guide has its own order and bypasses SortBy, which would sort the candidates again by
    // the player's type.
    heroDatasNoMy = SortHeroesForGuide(heroDatasNoMy, IsGuideMaterial);
    return initHeroList();
  }
  // The stored order may be Assist, which this window does not use; Power takes its place.
  const bool is_offered = heroListSortType != HeroListSortType::Assist;
  SortBy(is_offered ? heroListSortType : HeroListSortType::Power);
}

void HeroFeedWindow::SortBy(HeroListSortType type) {
  HOTFIX(this, type);
  heroDatasNoMy = SortHeroes(heroDatasNoMy, type);
  // Set before initHeroList, which stores this type as the player's choice and closes the menu
  // with it.
  heroListSortType = type;
  initHeroList();
}

void HeroFeedWindow::initHeroList() {
  HOTFIX(this);
  CommonUtil::SetHeroListSortType(heroListSortType);
  closeSort();
  const int count = static_cast<int>(heroDatasNoMy.size());
  SetUpMaterialList(*list_, count);
  // A window shown anew starts at the first row, also after a level-up changed the rows; a refill
  // of the open window, for a new order or a changed hero, keeps the row the player scrolled to.
  const bool from_start = std::exchange(listFromStart, false) || GuideFacts::Instance().IsGuide();
  // UpIndex counts rows while the list expects a card, so row 3 becomes card 15 with five cards a
  // row.
  list_->InitScrollView(from_start ? 0 : list_->UpIndex() * kCardsPerRow, true, from_start);
}

// Called by the list for each card it fills, also for places past the last candidate. With 7
// candidates, indices 0 to 6 show a hero, and from 7 on the card is hidden and given none.
void HeroFeedWindow::UpdateHeroItemInfo(int index, Ref<Node> card) {
  HOTFIX(this, index, card);
  const bool shown = index < std::ssize(heroDatasNoMy);
  card->SetActive(shown);
  card->Require<HeroItem_New>()->IniUI(shown ? heroDatasNoMy[index] : nullptr,
                                       {.context = mode_, .show_team = true},
                                       {this, &HeroFeedWindow::ClickHeroItem});
}

// Only cards present in the list now are redrawn; others get their data from UpdateHeroItemInfo
// when the list fills them. Both must pass the same options and callback, or a repainted card
// would behave unlike its neighbours.
void HeroFeedWindow::RepaintCards(const HeroPtr& hero) {
  HOTFIX(this, hero);
  for (const Ref<Node>& card : list_->Content()->Children()) {
    const Ref<HeroItem_New> item = card->Require<HeroItem_New>();
    if (item->ID() != hero->ID) continue;
    item->IniUI(hero, {.context = mode_, .show_team = true},
                {this, &HeroFeedWindow::ClickHeroItem});
  }
}

void HeroFeedWindow::sortList() {
  HOTFIX(this);
  ShowSortMenu(*this, true, heroListSortType);
}

void HeroFeedWindow::closeSort() {
  HOTFIX(this);
  ShowSortMenu(*this, false, heroListSortType);
}

void HeroFeedWindow::OnBack() {
  HOTFIX(this);
  closeUI();
}

std::string HeroFeedWindow::CostText(int64_t food) const {
  HOTFIX_RETURN(this, food);
  return NumHelper::WholeNumber(food);
}

// Lets derived classes end the subscription, which is private to this class, when they send their
// own request.
void HeroFeedWindow::StopFollowingRoster() {
  HOTFIX(this);
  roster_.End();
}
