/*
 * Draws a troop card and handles its taps, with the list type in options_ deciding the marks, the
 * obstacle shown and the effect of a tap. InitUI takes the troop, the options and the action and
 * repaints every part, so one card can be filled again for another troop. The materials chosen are
 * kept in the shared TroopSelection and not in the card, which looks itself up there by ID to know
 * whether it is lit. A tap goes through onHandleClick to the branch for the list, which may change
 * that selection or open a window before it runs the caller's action.
 */
#include "troops/ui/troop_item.h"

#include <algorithm>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "common/element_badge.h"
#include "common/team_badge.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_troops.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "troops/model/troop_selection.h"
#include "troops/params.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/num_helper.h"

namespace {

using enum OpenTroopItemType;

constexpr int kTrainerDisplay = 2;
constexpr int kLegendStar = 5;
constexpr int kGuideTroop = 22101;
constexpr int kGuideStep = 1052002;

constexpr char kNotAllowed[] = "special_team_troop_allowed_txt";
constexpr char kInTournament[] = "tournament_troop_in_team_txt";
constexpr char kAtLevelCap[] = "UI_Window_HeroLevelUp_15";
constexpr char kTooMany[] = "UI_troop_num";

EditTeamNewModel& Teams() { return EditTeamNewModel::Instance(); }
TroopSelection& Barracks() { return TroopSelection::Instance(); }
bool IsConverting() { return Barracks().list.TroopListViewType == TroopListViewType::Convert; }

bool IsLevelUpFull() {
  // Asked only when a troop is about to be added, so a full selection can still be reduced.
  return std::ssize(Barracks().level_up.ReturnTroopDatas) >= TroopSelection::LevelUp::CanEatNums;
}

// The first reason that applies wins: a locked troop that is also in a team reports the team. The
// results are string constants, so the view stays valid after the call.
std::string_view WhyNotSpendable(const TroopData& troop) {
  const int id = troop.ID;
  if (!Teams().GetTroopInTeamList(id, true).empty()) return "UI_Window_HeroLevelUp_10";
  if (troop.IsLock) return "barracks_level_up_panel_desc_003";
  if (Teams().IsTroopInAllianceWarDefTeam(id, true)) return "alliance_war_troop_in_war_team_txt";
  if (RaidsModel::Instance().TroopInToutnamentTeam(id)) return kInTournament;
  if (RaidsBalanceModel::Instance().TroopInBalanceTeam(id)) {
    return "balance_match_troop_in_team_txt";
  }
  return "";
}

std::string_view WhyNotForTeam(int id, int team) {
  // The troop being operated on is exempt, so its own place in a tournament team does not block
  // it. For the others, an attack team is checked against attack teams and a defence team against
  // defence teams.
  if (id == Teams().OperateDataId) return "";
  if (TeamType::IsNewTournamentAtk(team) && Teams().TroopInNewToutnamentAtkTeam(id)) {
    return "heroportrait_3v3raidtournament";
  }
  if (TeamType::IsNewTournamentDef(team) && Teams().TroopInNewToutnamentDefTeam(id)) {
    return kInTournament;
  }
  return "";
}

void ShowClass(const Ref<Image>& icon, int hero_class) {
  const Ptr<const ConfClass> row = hero_class != 0 ? ConfClass::Get(hero_class) : nullptr;
  icon->GetNode().SetActive(static_cast<bool>(row));
  if (row) SetIcon(icon, IconType::Talent, row->icon);
}

}  // namespace

void TroopsItem_New::PrepareGrid(ScrollViewLoop& grid, int count, int most_cards) {
  HOTFIX(nullptr, grid, count, most_cards);
  constexpr int kCardsPerRow = 5;
  constexpr Vec2 kCellSize{218, 268};
  grid.LoopState = true;
  grid.GroupSize = kCardsPerRow;
  grid.ChildSize = kCellSize;
  grid.MaxCount = count;
  // Cards are added up to the smaller number and never removed: 100 troops with most_cards at 30
  // make 30 cards, 12 troops make 12, and a later call for fewer keeps those already there.
  while (grid.Content()->ChildCount() < std::min(count, most_cards)) {
    GetTroopsItem(grid.Content());
  }
  grid.InitScrollView(0, true, false);
}

Ref<TroopsItem_New> TroopsItem_New::GetTroopsItem(Ref<Node> parent, std::string_view templateName) {
  HOTFIX_RETURN(nullptr, parent, templateName);
  // The assets are recorded while the card is being made, before there is a card to own the
  // record. Moving it into the card afterwards lets OnDisable release them.
  RecordUnloadAssetsTable loaded;
  const auto card = InstantiateUI(templateName, parent, &loaded)->Require<TroopsItem_New>();
  card->m_needUnload = std::move(loaded);
  return card;
}

void TroopsItem_New::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Bg", GameButton_Bg);
  fields("GameButton_Info", GameButton_Info);
  fields("Image_TroopsIcon", Image_TroopsIcon);
  fields("Image_Fram", Image_Fram);
  fields("Image_Professional", Image_Professional);
  fields("Rect_Stars", Rect_Stars);
  fields("Text_Level", Text_Level);
  fields("Image_Team", Image_Team);
  fields("Text_Team", Text_Team);
  fields("Image_Evolution", Image_Evolution);
  fields("Text_EvolutionLevel", Text_EvolutionLevel);
  fields("Image_LegentTroopClass1", Image_LegentTroopClass1);
  fields("Image_LegentTroopClass2", Image_LegentTroopClass2);
  // A template may leave this icon out, so PaintForList tests it before use.
  fields.Optional("Image_BalanceIcon", Image_BalanceIcon);
  fields("Rect_Light", Rect_Light);
  fields("Image_NoTouch", Image_NoTouch);
  fields("Text_NoTouch", Text_NoTouch);
}

void TroopsItem_New::OnCreate() {
  HOTFIX(this);
  // Connected once, at creation, and not in InitUI, so filling the card again does not pile up
  // handlers. They read troopData at the moment of the tap.
  GameButton_Bg->on_click.Add({this, &TroopsItem_New::onHandleClick});
  GameButton_Info->on_click.Add({this, &TroopsItem_New::showInfo});
}

void TroopsItem_New::InitUI(TroopPtr data, const TroopCardOptions& options, TroopAction action) {
  HOTFIX(this, data, options, action);
  // The painting below uses the troop and its table row without testing them, so the caller must
  // pass a troop that has both.
  troopData = std::move(data);
  options_ = options;
  action_ = std::move(action);

  PaintFace();
  PaintLegend();
  PaintForList();
  SetItemBright(IsHighlighted());
  const std::string_view obstacle = Obstacle();
  // Set both ways on each fill, so a card that was barred for its last troop does not stay covered
  // for the next.
  Image_NoTouch->SetActive(!obstacle.empty());
  if (!obstacle.empty()) Text_NoTouch->SetText(Tr(obstacle));
  if (troopData->ConfTroops->sn == kGuideTroop) GuideFacts::Instance().Add(kGuideStep, GetNode());
}

void TroopsItem_New::PaintFace() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  SetIcon(Image_TroopsIcon, IconType::TroopsIcon, row.card, &m_needUnload);
  Image_TroopsIcon->GetNode().SetScale(row.cardScale);
  if (const auto element = ConfRelation::Get(row.relation)) {
    SetIcon(Image_Fram, IconType::TroopsIcon, element->troopFrameImage, &m_needUnload);
  }
  Image_Professional->GetNode().SetActive(!IsTrainer());
  if (!IsTrainer()) SetElementBadge(Image_Professional, row.relation, row.typeIcon, &m_needUnload);
  Text_Level->SetText(IsTrainer() ? Tr("UI_Window_HeroLevelUp_13")
                                  : Tr("UI_Window_EditTeamScript_15", troopData->Level));
  ShowStars(Rect_Stars, row.star);
}

void TroopsItem_New::PaintLegend() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  const bool is_legend = row.star >= kLegendStar && !IsTrainer();
  const bool is_model = options_.type == FromTroopEvolutionMainCard;
  const bool is_target = options_.type == FromTroopConvert;
  // The main card of an evolution never shows a level. A conversion target hides it from five
  // stars up, so a four-star target keeps it.
  Text_Level->GetNode().SetActive(!is_model && !(is_target && row.star >= kLegendStar));
  Image_Evolution->SetActive(is_legend && !is_model && !is_target);
  Text_EvolutionLevel->SetText(NumHelper::WholeNumber(troopData->GradeLevel));
  // Passing 0 hides the icon, which clears the classes left by a legend when the card is filled
  // with another troop.
  ShowClass(Image_LegentTroopClass1, is_legend ? row.mainHeroClass : 0);
  ShowClass(Image_LegentTroopClass2, is_legend ? row.minorHeroClass : 0);
}

void TroopsItem_New::PaintForList() {
  HOTFIX(this);
  const std::vector<int> teams = Teams().GetTroopInTeamList(troopData->ID, true);
  Image_Team->SetActive(options_.isShowTeam && !teams.empty());
  Text_Team->SetText(TeamBadgeText(teams));
  GameButton_Info->GetNode().SetActive(options_.isShowTeam);
  if (Image_BalanceIcon) Image_BalanceIcon->SetActive(TeamType::IsBalance(options_.teamId));

  const OpenTroopItemType type = options_.type;
  // In these lists a card without isShowTeam is for display and its button is disabled. Elsewhere,
  // as in FromEditTeam, it takes taps either way.
  const bool may_be_display = Selection() || type == FromTroopEvolutionMainCard ||
                              type == FromTroopConvert ||
                              (type == FromTroopsList && IsConverting());
  GameButton_Bg->SetEnabled(options_.isShowTeam || !may_be_display);
}

std::string_view TroopsItem_New::Obstacle() const {
  HOTFIX_RETURN(this);
  const OpenTroopItemType type = options_.type;
  // These are the lists where the troop would be used up or converted, so being locked or in a
  // team rules it out here. They come before the star limit, so their reason is the one shown when
  // both apply.
  if (options_.isShowTeam && (Selection() || (type == FromTroopsList && IsConverting()))) {
    if (const std::string_view reason = WhyNotSpendable(*troopData); !reason.empty()) return reason;
    if (type == FromTroopEvolution && !options_.isCanEvolution) return kNotAllowed;
  }
  // Applies in every list. A limit of 4 bars a five-star troop but not a four-star one, and the
  // default, the largest int, bars none.
  if (options_.limitStar < troopData->ConfTroops->star) return kNotAllowed;
  if (options_.isShowTeam && type == FromEditTeam) {
    return WhyNotForTeam(troopData->ID, options_.teamId);
  }
  return "";
}

bool TroopsItem_New::IsHighlighted() const {
  HOTFIX_RETURN(this);
  if (options_.type == FromEditTeam) return troopData->ID == Teams().OperateDataId;
  // Conversion targets are matched by sn, the kind of troop, while the other lists match the
  // single troop by ID.
  if (options_.type != FromTroopConvert) return options_.isShowTeam && IsSelected();
  const TroopPtr& target = Barracks().conversion.ConvertToTroopData;
  return options_.isShowEffect && target && target->ConfTroops->sn == troopData->ConfTroops->sn;
}

bool TroopsItem_New::IsTrainer() const {
  HOTFIX_RETURN(this);
  return troopData->ConfTroops->display == kTrainerDisplay;
}

TroopList* TroopsItem_New::Selection() const {
  HOTFIX_RETURN(this);
  // Points into the shared selection itself, so a change made through it is seen by every reader
  // of that list.
  if (options_.type == FromTroopLevelUp) return &Barracks().level_up.ReturnTroopDatas;
  if (options_.type == FromTroopEvolution) return &Barracks().evolution.ReturnTroopDatas;
  return nullptr;
}

bool TroopsItem_New::IsSelected() const {
  HOTFIX_RETURN(this);
  const TroopList* selection = Selection();
  // Compared by ID and not by pointer, so a newer object for the same troop still counts as
  // selected.
  return selection && std::ranges::count(*selection, troopData->ID, &TroopData::ID) > 0;
}

void TroopsItem_New::onHandleClick() {
  HOTFIX(this);
  // The buttons are connected at creation, so a tap can come before InitUI has given the card a
  // troop.
  if (!troopData) return;
  switch (options_.type) {
    case None:
      return WindowManager::ShowWindow(WindowType::Window_TroopInfo, TroopInfoParam{troopData});
    case FromEditTeam:
      if (IsTrainer()) return TipManager::ShowErrorTip("UI_Window_Troop_Equipment_Not_Allowed");
      return RunAction();
    case FromTroopsList: return TapInBarracks();
    case FromTroopLevelUp:
      // At the cap nothing more can be added, but a troop already chosen can still be taken out.
      if (!IsSelected() && Barracks().level_up.IsMax) return TipManager::ShowErrorTip(kAtLevelCap);
      return selectthis();
    case FromTroopEvolution: return TapEvolutionMaterial();
    case FromTroopConvert:
      if (!IsTrainer()) RunAction();
      return;
    // FromEditOther, FromRaid and FromTroopEvolutionMainCard end here and ignore the tap.
    default: return;
  }
}

void TroopsItem_New::TapInBarracks() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  int window = WindowType::Window_TroopLevelUp;
  if (IsConverting()) {
    if (IsTrainer()) return TipManager::ShowErrorTip("UI_Window_Troop_Convert_Not_Allowed");
    if (!ApplicationModel::Instance().FiveStarTroopConvertSwitch()) {
      return TipManager::ShowErrorTip("battle_revive_tips_desc");
    }
    window = WindowType::Window_TroopConvert;
  } else if (IsTrainer()) {
    return TipManager::ShowErrorTip("UI_Window_Troop_LevelUp_Not_Allowed");
  } else if (row.star >= kLegendStar) {
    // Tested before the level, so a legend at its maxLevel still opens a window, while a four-star
    // troop at its maxLevel gets the tip.
    window = WindowType::Window_TroopSelectItem;
  } else if (troopData->Level >= row.maxLevel) {
    return TipManager::ShowErrorTip(kAtLevelCap);
  }
  // Every refusal has returned by now, so the action runs only when a window is being opened.
  WindowManager::ShowWindow(window, TroopParam{troopData});
  RunAction();
}

void TroopsItem_New::TapEvolutionMaterial() {
  HOTFIX(this);
  const TroopSelection::Evolution& evolution = Barracks().evolution;
  const TroopPtr& evolving = evolution.MainTroopEvolutionData;
  // The troop being evolved cannot serve as its own material, and without one there is nothing to
  // choose for.
  if (!evolving || evolving->ID == troopData->ID || IsTrainer()) return;
  // The tests guard adding alone. A card already chosen goes straight to selectthis, so it can be
  // taken out even if it has been locked since.
  if (!IsSelected()) {
    if (evolution.IsMainCardMax) return TipManager::ShowErrorTip(kTooMany);
    if (evolving->ConfTroops->sn != troopData->ConfTroops->sn) return;
    // A locked troop, or one in a team, is not given up.
    if (!Obstacle().empty()) return;
  }
  selectthis();
}

void TroopsItem_New::selectthis() {
  HOTFIX(this);
  TroopList* selection = Selection();
  // Lists without a selection leave here, and their action is not run.
  if (!selection) return;
  if (IsSelected()) {
    std::erase_if(*selection, [this](const TroopPtr& each) { return each->ID == troopData->ID; });
  } else if (options_.type == FromTroopLevelUp && IsLevelUpFull()) {
    return TipManager::ShowErrorTip(kTooMany);
  } else {
    selection->push_back(troopData);
  }
  // The light is read back from the changed selection, and the action comes last so that it sees
  // the new contents. A refused troop changes neither.
  SetItemBright(IsSelected());
  RunAction();
}

void TroopsItem_New::showInfo() const {
  HOTFIX(this);
  if (!troopData || GuideFacts::Instance().IsGuide()) return;
  // The origin decides whether the info window offers its lock buttons: FromBag does, FromConvert
  // does not.
  const OpenTroopInfoType from = options_.type == FromTroopConvert ? OpenTroopInfoType::FromConvert
                                                                   : OpenTroopInfoType::FromBag;
  WindowManager::ShowWindow(WindowType::Window_TroopInfo,
                            TroopInfoParam{troopData, from, options_.teamId});
}

// On copies, since the action may fill this card again.
void TroopsItem_New::RunAction() const {
  HOTFIX(this);
  EventHelper::Do(TroopAction(action_), TroopPtr(troopData));
}

void TroopsItem_New::SetItemBright(bool isShow) {
  HOTFIX(this, isShow);
  Rect_Light->SetActive(isShow);
}

void TroopsItem_New::OnDisable() {
  HOTFIX(this);
  // Runs each time the card is disabled, not just when it is destroyed. It releases the template's
  // assets together with the icons from PaintFace, since both are recorded in this table.
  m_needUnload.UnloadAll();
}
