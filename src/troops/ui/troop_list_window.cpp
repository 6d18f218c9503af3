/*
 * Lists the barracks troops in one of two views, levelling or converting, with a shared sort
 * order. OnData picks the starting tab, and a tab's handler swaps the texts, loads its troops and
 * calls SortBy, which sorts them and has initUI rebuild the grid. The current view, the conversion
 * cool-down and whether the convert tab is offered are kept in TroopSelection, not in the window.
 * While the window is open, a frame handler refreshes the cool-down and the red dot that depends
 * on it.
 */
#include "troops/ui/troop_list_window.h"

#include <algorithm>

#include "common/common_util.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/controls/toggle.h"
#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "troops/model/barracks.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kMostCards = 35;
// At 60 frames a second this makes two checks a second.
constexpr int kFramesBetweenChecks = 30;

// Where the sort bar, the description and the top of the grid go, with the tabs and without.
struct BarLayout {
  float sort_list;
  float description;
  float grid_top;
};
constexpr BarLayout kWithTabs{-436, -316, -524};
constexpr BarLayout kWithoutTabs{-322, -202, -410};

constexpr std::pair<TroopListSortType, const char*> kSortButtons[] = {
    {TroopListSortType::Rarity, "gameButton_SortByRaRity"},
    {TroopListSortType::Element, "gameButton_SortByElement"},
};

// Returns a reference, so that assigning to ViewType() changes the shared state.
TroopListViewType& ViewType() { return TroopSelection::Instance().list.TroopListViewType; }

void PlaceAt(Node& node, float y) { node.SetPosition({node.Position().x, y}); }

}  // namespace

void Window_TroopListScript::OnInit() {
  HOTFIX(this);
  Bind(scrollViewLoop_TroopLoopList, "scrollViewLoop_TroopLoopList");
  Bind(toggle_TroopLevelUp, "Rect_ToggleGroup/gameButton_LevelUp");
  Bind(toggle_TroopConvert, "Rect_ToggleGroup/gameButton_Convert");
  Bind(rect_RedDotItem, "Rect_ToggleGroup/gameButton_Convert/RedDotItem");
  scrollViewLoop_TroopLoopList->OnUpdateItem =
      Handle<void(int, Ref<Node>)>(&Window_TroopListScript::UpdateTroopsItem);

  OnClick("Rect_SortList/GameButton_Info", &Window_TroopListScript::showTip);
  CloseOnClick("Rect_Top/gameButton_Close");
  OnClick("Rect_SortList/gameButton_SortSelect", &Window_TroopListScript::sortList);
  OnClick("gameButton_SortBg", &Window_TroopListScript::closeSort);
  for (const auto& [type, button] : kSortButtons) {
    // The type is captured by value, because the handler is called long after the loop variable is
    // gone.
    const auto sort = [this, type] { SortBy(type); };
    OnClick(button, sort);
    // A sort option has two buttons, the plain one and its twin ending in Or. sortList shows one
    // of them at a time, and both sort the same way.
    OnClick(std::string(button) + "Or", sort);
  }
  On(toggle_TroopLevelUp->on_changed, [this](bool on) {
    // A tab switched off needs no work, as the one switched on does the drawing. The view is set
    // before the handler runs, so that whatever reads ViewType() sees the new one.
    if (!on) return;
    ViewType() = TroopListViewType::LevelUp;
    OnToggleTroopLevelUpClick();
  });
  On(toggle_TroopConvert->on_changed, [this](bool on) {
    if (!on) return;
    ViewType() = TroopListViewType::Convert;
    OnToggleTroopConvertClick();
  });
}

void Window_TroopListScript::OnData() {
  HOTFIX(this);
  param = DataOrDefault<Param>();
  // Shared so that the level-up and result windows can hand the same choice back when they reopen
  // this list.
  TroopSelection::Instance().list.IsShowConvert = param.IsShowConvert;
  troopListSortType = CommonUtil::GetTroopListSortType();
  On(TroopModel::Instance().OnUpdate, &Window_TroopListScript::refreshUI);
  // Opened before the troops have come, it lists none until they do.
  On(TroopModel::Instance().OnLoad, [this](const TroopList&) {
    // Draws the current tab again, which fetches its troops anew now that the model holds them.
    ViewType() == TroopListViewType::Convert ? OnToggleTroopConvertClick()
                                             : OnToggleTroopLevelUpClick();
    InitRedDotItemActive();
  });
  initData();
  // On first opening OnOpen does the layout; this call serves a window that is given new data
  // while already open.
  if (IsOpen()) Layout();
}

void Window_TroopListScript::initData() {
  HOTFIX(this);
  troopDatas = BarracksTroops();
  SortBy(troopListSortType);
  const bool converting = param.FromType == TroopListFromType::Convert;
  // Setting the tab that is already on reports nothing, so the view is drawn here as well.
  (converting ? toggle_TroopLevelUp : toggle_TroopConvert)->SetOnSilently(false);
  Ref<Toggle> shown = converting ? toggle_TroopConvert : toggle_TroopLevelUp;
  if (shown->IsOn()) {
    ViewType() = converting ? TroopListViewType::Convert : TroopListViewType::LevelUp;
    converting ? OnToggleTroopConvertClick() : OnToggleTroopLevelUpClick();
  } else {
    // Here the change is reported, and the handler set in OnInit sets the view and draws it.
    shown->SetOn(true);
  }
}

void Window_TroopListScript::OnOpen() {
  HOTFIX(this);
  Layout();
  // The cool-down ends while the window is open.
  On(RunTimer::Instance().OnUpdate, &Window_TroopListScript::OnEveryFrame);
}

void Window_TroopListScript::Layout() {
  HOTFIX(this);
  // Both the game switch and the caller must allow conversion; if either does not, the tab bar is
  // hidden and the rest moves up into its place.
  const bool tabs =
      ApplicationModel::Instance().FiveStarTroopConvertSwitch() && param.IsShowConvert;
  Child("Rect_ToggleGroup")->SetActive(tabs);
  const BarLayout& layout = tabs ? kWithTabs : kWithoutTabs;
  PlaceAt(*Child("Rect_SortList"), layout.sort_list);
  PlaceAt(*Child("Image_YellowBg"), layout.description);
  Node& grid = scrollViewLoop_TroopLoopList->GetNode();
  grid.SetOffsets(grid.OffsetMin(), {grid.OffsetMax().x, layout.grid_top});
  if (tabs) {
    if (TroopSelection::Instance().list.IsShowConvert) GuideFacts::Instance().NextIfGuide();
    // The cool-down has to be refreshed before the red dot, which reads the flag set by it.
    InitTroopTransTime();
    InitRedDotItemActive();
  }
}

void Window_TroopListScript::OnToggleTroopLevelUpClick() {
  HOTFIX(this);
  Child<Label>("Image_YellowBg/Image/Text_Info")->SetText(Tr("barracks_main_panel_desc_001"));
  Child<Label>("Rect_SortList/Text")->SetText(Tr("barracks_main_panel_desc_002"));
  Child("Rect_SortList/GameButton_Info")->SetActive(false);
  Child("Page/Text_Empty")->SetActive(false);
  // Fetched anew, because the convert tab may have replaced the list with its narrower one.
  troopDatas = BarracksTroops();
  SortBy(troopListSortType);
}

void Window_TroopListScript::OnToggleTroopConvertClick() {
  HOTFIX(this);
  Child<Label>("Image_YellowBg/Image/Text_Info")->SetText(Tr("barracks_main_panel_desc_003"));
  Child<Label>("Rect_SortList/Text")->SetText(Tr("barracks_main_panel_desc_004"));
  Child("Rect_SortList/GameButton_Info")->SetActive(true);
  troopDatas = ConvertibleTroops();
  // The dot uses the list just loaded and the cool-down flag as InitTroopTransTime last left it.
  rect_RedDotItem->SetActive(!troopDatas.empty() &&
                             !TroopSelection::Instance().list.isTroopTransCD);
  const Ref<Label> empty = Child<Label>("Page/Text_Empty");
  empty->GetNode().SetActive(troopDatas.empty());
  empty->SetText(Tr("UI_Artifact_Panel_No_Troop_Convert"));
  SortBy(troopListSortType);
}

// The common way to redraw the list: it keeps the order, sorts troopDatas and rebuilds the grid.
// Callers that change the troops set troopDatas first.
void Window_TroopListScript::SortBy(TroopListSortType type) {
  HOTFIX(this, type);
  troopListSortType = type;
  // The list is moved into SortTroops and replaced by what comes back, which avoids copying it.
  troopDatas = SortTroops(std::move(troopDatas), type);
  initUI();
}

void Window_TroopListScript::initUI() {
  HOTFIX(this);
  // Saves the order, which OnData reads back the next time the window gets its data.
  CommonUtil::SetTroopListSortType(troopListSortType);
  closeSort();
  TroopsItem_New::PrepareGrid(*scrollViewLoop_TroopLoopList, static_cast<int>(troopDatas.size()),
                              kMostCards);
}

void Window_TroopListScript::UpdateTroopsItem(int index, Ref<Node> item) {
  HOTFIX(this, index, item);
  // Cells past the end of the list are hidden and must not reach the index below.
  item->SetActive(index < std::ssize(troopDatas));
  if (item->IsActive()) FillCard(*item->Require<TroopsItem_New>(), troopDatas[index]);
}

void Window_TroopListScript::FillCard(TroopsItem_New& card, const TroopPtr& troop) {
  HOTFIX(this, card, troop);
  card.InitUI(
      troop, {.type = OpenTroopItemType::FromTroopsList, .isShowTeam = true, .isShowEffect = true});
}

// Added and removed troops wait for the next rebuild.
void Window_TroopListScript::refreshUI(const TroopPtr& data) {
  HOTFIX(this, data);
  for (const auto& card :
       scrollViewLoop_TroopLoopList->Content()->GetAllInChildren<TroopsItem_New>()) {
    if (card->GetNode().IsActive() && card->TroopID() == data->ID) FillCard(*card, data);
  }
  // The stored list is updated too, since the grid fills cells from it; a card scrolled into view
  // later would otherwise show the old record. The order stays as it was until the next sort.
  for (TroopPtr& shown : troopDatas) {
    if (shown->ID == data->ID) shown = data;
  }
}

void Window_TroopListScript::sortList() {
  HOTFIX(this);
  // When sorting by rarity, the rarity option shows its Or twin and the element option its plain
  // button. The background button is switched on with the menu, and a click on it closes both.
  for (const auto& [type, button] : kSortButtons) {
    Child(button)->SetActive(type != troopListSortType);
    Child(std::string(button) + "Or")->SetActive(type == troopListSortType);
  }
  Child("gameObject_Sort")->SetActive(true);
  Child("gameButton_SortBg")->SetActive(true);
}

void Window_TroopListScript::closeSort() {
  HOTFIX(this);
  Child("gameObject_Sort")->SetActive(false);
  Child("gameButton_SortBg")->SetActive(false);
}

void Window_TroopListScript::showTip() {
  HOTFIX(this);
  if (ViewType() != TroopListViewType::Convert) return;
  const Ref<Node> button = Child("Rect_SortList/GameButton_Info");
  TipManager::ShowCommonTip(
      Tr("UI_Artifact_Panel_Convert_btn"),
      Tr("UI_Artifact_Panel_Troop_Convert_Desc_Tip", PlayerModel::Instance().troopTransCount()),
      button->WorldPosition() + Vec2{0.8F, -0.2F}, 1);
}

void Window_TroopListScript::OnEveryFrame() {
  HOTFIX(this);
  // The handler is called on each frame, but the work is done only on frames whose number divides
  // by 30, such as 30, 60 and 90.
  if (Clock::Frame() % kFramesBetweenChecks != 0) return;
  InitTroopTransTime();
  InitRedDotItemActive();
}

void Window_TroopListScript::InitTroopTransTime() {
  HOTFIX(this);
  // Written to the shared selection, where the convert tab and the red dot read it.
  TroopSelection::Instance().list.isTroopTransCD =
      IsTroopConversionCooling(PlayerInfoModel::Instance().CurrentTimestampMiSecond());
}

void Window_TroopListScript::InitRedDotItemActive() {
  HOTFIX(this);
  // The dot means that a conversion can be made now. During the cool-down the && stops early and
  // the troops are not searched.
  rect_RedDotItem->SetActive(!TroopSelection::Instance().list.isTroopTransCD &&
                             HasConvertibleTroop());
}

void Window_TroopListScript::sortByRaRity() {
  HOTFIX(this);
  SortBy(TroopListSortType::Rarity);
}

void Window_TroopListScript::sortByElement() {
  HOTFIX(this);
  SortBy(TroopListSortType::Element);
}
