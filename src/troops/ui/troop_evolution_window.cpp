/*
 * Lets the player choose the troops to give up for one grade and sends the request. The choice
 * lives in the shared TroopSelection, which OnData resets, while the window keeps the candidates
 * and the next grade's row. A full draw goes through the list, the troop and then setProperty,
 * which fetches that row; the count, the button and the checks on a tap all rely on it. A tap on a
 * card refreshes only the count and the button, whereas a change in the troop model rebuilds the
 * candidates and draws everything again.
 */
#include "troops/ui/troop_evolution_window.h"

#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_evolve.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/text/label.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/troops.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_growth.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_evolution_rows.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr char kInfo[] = "Image_Bgbb/Rect_TroopInfo/";
constexpr char kConsume[] = "Image_Bgbb/Rect_TroopInfo/Rect_Consume/";

TroopSelection::Evolution& Selection() { return TroopSelection::Instance().evolution; }

// An int, so that it compares with troopsNum without mixing signed and unsigned values.
int Chosen() { return static_cast<int>(Selection().ReturnTroopDatas.size()); }

}  // namespace

// These settle which list closing returns to, and which exchange is offered when both food and
// iron fall short or only one does.
Window_TroopEvolutionScript::Window_TroopEvolutionScript()
    : TroopGrowthWindow({.back_to = TroopListFromType::LevelUp,
                         .both_short = TroopExchangeFunc::kEvolveBoth,
                         .one_short = TroopExchangeFunc::kEvolveOne}) {}

void Window_TroopEvolutionScript::OnInit() {
  HOTFIX(this);
  // The base binds the scroll list, so it has to run before OnUpdateItem is set on that list.
  TroopGrowthWindow::OnInit();
  Bind(GameButton_Evolution, std::string(kInfo) + "GameButton_Evolution");
  scrollViewLoop_TroopLoopList->OnUpdateItem =
      Handle<void(int, Ref<Node>)>(&Window_TroopEvolutionScript::UpdateTroopItemInfo);
  OnClick(GameButton_Evolution, &Window_TroopEvolutionScript::OnEvolutionClick);
  // Grey until the troops it takes are chosen, and once fully evolved; a tap then says which.
  On(GameButton_Evolution->onUnEnableClick(), &Window_TroopEvolutionScript::OnEvolutionClick);
}

void Window_TroopEvolutionScript::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  // Later methods dereference the troop and its table row without a check. Refusing here, before
  // the shared selection is touched, leaves the earlier choice there as it was.
  if (!param.TroopData || !param.TroopData->ConfTroops) {
    throw std::invalid_argument("The evolution window needs a troop that has a table row");
  }
  TroopSelection::Evolution& chosen = Selection();
  chosen.MainTroopEvolutionData = param.TroopData;
  // The selection is a single instance shared beyond this window. Without this, troops chosen for
  // an earlier troop would count towards this one and be sent with its request.
  chosen.ReturnTroopDatas.clear();
  chosen.IsMainCardMax = false;
  // Has to come before any draw, since initUI reads the candidates but does not gather them.
  setData();
  // New amounts of food or iron change only what is drawn, so this goes straight to initUI. A
  // changed troop can alter the candidates and the choice, so it goes through refreshUI.
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_TroopEvolutionScript::initUI);
  On(TroopModel::Instance().OnUpdate, &Window_TroopEvolutionScript::refreshUI);
  // A window that is not yet open is drawn by OnOpen; one that is open already would go on showing
  // the earlier troop.
  if (IsOpen()) initUI();
}

void Window_TroopEvolutionScript::OnOpen() {
  HOTFIX(this);
  initUI();
}

void Window_TroopEvolutionScript::setData() {
  HOTFIX(this);
  troopDatasNoMy = EvolutionCandidates(*param.TroopData, TroopModel::Instance().Troops());
}

void Window_TroopEvolutionScript::initUI() {
  HOTFIX(this);
  initTroopList();
  setTroopInfo();
  setProperty();
}

void Window_TroopEvolutionScript::initTroopList() {
  HOTFIX(this);
  PrepareGrid(static_cast<int>(troopDatasNoMy.size()));
}

void Window_TroopEvolutionScript::UpdateTroopItemInfo(int index, Ref<Node> item) {
  HOTFIX(this, index, item);
  // With four candidates, cells 0 to 3 are shown and cell 4 is hidden. The return below keeps an
  // index past the end from reading the list.
  item->SetActive(index < std::ssize(troopDatasNoMy));
  if (!item->IsActive()) return;
  const TroopPtr& troop = troopDatasNoMy[index];
  item->Require<TroopsItem_New>()->InitUI(
      troop,
      {.type = OpenTroopItemType::FromTroopEvolution,
       .isShowTeam = true,
       .isCanEvolution = IsCanUseData(*troop),
       .isShowEffect = true},
      Handle<void(const TroopPtr&)>(&Window_TroopEvolutionScript::ClickTroopItem));
}

bool Window_TroopEvolutionScript::IsCanUseData(const TroopData& troop) const {
  HOTFIX_RETURN(this, troop);
  return IsEvolutionMaterial(*param.TroopData, troop);
}

// The tapped troop is not used and the choice is not altered here: the method counts the shared
// list, so it relies on that list being up to date when it is called.
void Window_TroopEvolutionScript::ClickTroopItem(const TroopPtr&) {
  HOTFIX(this, nullptr);
  // True only on an exact match: with two troops needed, one chosen gives false and two give true.
  // Without a next row it is false.
  Selection().IsMainCardMax = confTroopsEvolveNext && Chosen() == confTroopsEvolveNext->troopsNum;
  RefreshView();
}

void Window_TroopEvolutionScript::setTroopInfo() {
  HOTFIX(this);
  const TroopData& troop = *param.TroopData;
  CardIn(Child(std::string(kInfo) + "Rect_Troop"))
      ->InitUI(param.TroopData,
               {.type = OpenTroopItemType::FromTroopEvolution, .isShowEffect = true});
  SetText(std::string(kInfo) + "Text_TroopName", Tr(troop.ConfTroops->name));
  SetText(std::string(kInfo) + "Image_Bg/Image_TroopEvolution/Text_TroopEvolutionLevel",
          std::to_string(troop.GradeLevel));
  // For a troop at its last grade this names a grade that does not exist; setProperty, which
  // initUI runs next, hides the line in that case.
  SetText(std::string(kInfo) + "Image_Bg/Text_TroopEvolutionLevelDesc",
          Tr("hero_evolve_panel_desc_001", troop.GradeLevel + 1));
  ShowHeld();
}

void Window_TroopEvolutionScript::setProperty() {
  HOTFIX(this);
  const TroopData& troop = *param.TroopData;
  // Fetched before anything else here, since the price below and the count and button in
  // RefreshView read it. Null stands for a troop with no further grade.
  confTroopsEvolveNext = NextEvolveRow(troop);
  const bool has_next = static_cast<bool>(confTroopsEvolveNext);
  const std::string consume = kConsume;
  Child(consume + "Rect_Main")->SetActive(has_next);
  for (const char* name :
       {"Image_CostFood", "Text_CostFoodNum", "Image_CostIron", "Text_CostIronNum"}) {
    Child(consume + name)->SetActive(has_next);
  }
  const Ref<Node> skill = Child("Image_Bgbb/Rect_TroopSkill");
  if (has_next) {
    Child<TroopsItem_New>(consume + "Rect_Main/TroopsItem_New")
        ->InitUI(param.TroopData,
                 {.type = OpenTroopItemType::FromTroopEvolutionMainCard, .isShowEffect = true});
    const PlayerModel& player = PlayerModel::Instance();
    ShowCost(*Child<Label>(consume + "Text_CostFoodNum"), confTroopsEvolveNext->cardFood,
             player.Food());
    ShowCost(*Child<Label>(consume + "Text_CostIronNum"), confTroopsEvolveNext->cardIron,
             player.Mineral());
    ShowEvolutionBuffRows(Child("Image_Bgbb/Rect_TroopProperty"), troop, troop.GradeLevel,
                          troop.GradeLevel + 1);
    ShowEvolutionSkill(*skill, troop, troop.GradeLevel, troop.GradeLevel + 1);
  } else {
    // ShowEvolutionBuffRows, which would empty the holder, is not called on this branch, so the
    // rows of an earlier draw are removed by hand.
    for (const Ref<Node>& row : Child("Image_Bgbb/Rect_TroopProperty")->Children()) row->Destroy();
    skill->SetActive(false);
  }
  Child(std::string(kInfo) + "Image_Bg/Text_TroopEvolutionLevelDesc")->SetActive(has_next);
  RefreshView();
}

void Window_TroopEvolutionScript::RefreshView() {
  HOTFIX(this);
  RefreshConsumeInfo();
  RefreshButtonState();
}

void Window_TroopEvolutionScript::RefreshConsumeInfo() {
  HOTFIX(this);
  const Ref<Label> selected = Child<Label>(std::string(kInfo) + "Text_Selected");
  // With no further grade there is no number to count against. The count beside the main card can
  // keep its old text, since setProperty has hidden the block around it.
  if (!confTroopsEvolveNext) return selected->SetText("");
  const int count = Chosen();
  const int need = confTroopsEvolveNext->troopsNum;
  // Red until enough are chosen: one of two reads (1/2) in red, two of two reads (2/2) in green.
  const char* colour = count < need ? "#F65356" : "#ADFF31";
  SetText(std::string(kConsume) + "Rect_Main/Text_Main_Num",
          FormatShown("<color={0}>({1}/{2})</color>", colour, count, need));
  selected->SetText(FormatShown("{0}/{1}", count, need));
}

void Window_TroopEvolutionScript::RefreshButtonState() {
  HOTFIX(this);
  // The troop's level is not part of this test, so the button can be lit for a troop below its
  // unlock level; OnEvolutionClick then refuses it with a tip.
  GameButton_Evolution->SetButtonEnable(confTroopsEvolveNext &&
                                        Chosen() >= confTroopsEvolveNext->troopsNum);
}

// A chosen troop that changed is dropped, since the server would see it anew.
void Window_TroopEvolutionScript::refreshUI(const TroopPtr& changed) {
  HOTFIX(this, changed);
  setData();
  // Matched by ID and not by pointer, so the chosen troop is found even if the update brings
  // another object for it.
  std::erase_if(Selection().ReturnTroopDatas,
                [&](const TroopPtr& troop) { return troop->ID == changed->ID; });
  Selection().IsMainCardMax = confTroopsEvolveNext && Chosen() == confTroopsEvolveNext->troopsNum;
  initUI();
}

void Window_TroopEvolutionScript::OnEvolutionClick() {
  HOTFIX(this);
  const TroopData& troop = *param.TroopData;
  // The order of the checks decides which tip a tap gives when several apply: the level first,
  // then the last grade, then the number chosen. The test for a next row must also stay ahead of
  // the reads of troopsNum and the price.
  if (troop.Level < troop.ConfTroops->unlockLevel) {
    return TipManager::ShowErrorTip("UI_Window_TroopEvolution_Level_Not_Enough");
  }
  if (!confTroopsEvolveNext) return TipManager::ShowErrorTip("troop_evolve_max");
  if (Chosen() < confTroopsEvolveNext->troopsNum) {
    return TipManager::ShowErrorTip("troop_evolve_choose_first");
  }
  // A false result ends the tap here, so the plain request does not go out beside the exchange.
  // The IDs are handed over for that exchange to use.
  if (!CanPayOrOfferExchange(confTroopsEvolveNext->cardFood, confTroopsEvolveNext->cardIron,
                             RequestIds())) {
    return;
  }
  sendTroopEvolution();
}

// Only the plain request asks the switch; one that buys the shortfall goes to the server as it is.
void Window_TroopEvolutionScript::sendTroopEvolution() {
  HOTFIX(this);
  if (!ApplicationModel::Instance().FiveStarTroopEvolutionSwitch()) {
    return TipManager::ShowErrorTip("battle_revive_tips_desc");
  }
  msg::CSTroopGradeUp request;
  request.setTroopId(param.TroopData->ID);
  for (const TroopPtr& troop : Selection().ReturnTroopDatas) request.addCostTroops(troop->ID);
  Net::Send(request, true);
}

// The troop to be raised comes first and the chosen ones follow in their order: raising 7 with 8
// and 9 gives 7, 8, 9. Whoever reads the list has to tell them apart by position.
std::vector<int64_t> Window_TroopEvolutionScript::RequestIds() const {
  HOTFIX_RETURN(this);
  std::vector<int64_t> ids{param.TroopData->ID};
  for (const TroopPtr& troop : Selection().ReturnTroopDatas) ids.push_back(troop->ID);
  return ids;
}
