/*
 * Lets the player choose heroes to give up for class items and sends the choice off. The chosen
 * ids live in the shared HeroSelection list; the window itself keeps only running totals of the
 * items, food and iron that go with them. ClickHero changes those totals by one hero's share, so
 * they stay right only while each change of the list is matched by one such call or by a full
 * reset. A press of the button passes through up to three warnings and then a check of food and
 * iron.
 */
#include "heroes/ui/hero_resolve_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "common/common_util.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_item.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_resolve.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/talent_model.h"
#include "heroes/ui/growth/material_list.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/hero_sort_buttons.h"
#include "home/model/exchange.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "items/model/item_model.h"
#include "items/ui/reward_face.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/num_helper.h"

namespace {

constexpr char kCellTemplate[] = "Window_Talent/HeroBreakUpItem";
constexpr char kFood[] = "Rect_Top/Rect_Title/Rect_Food";
constexpr char kIron[] = "Rect_Top/Rect_Title/Rect_Iron";
constexpr char kResolve[] = "Rect_Top/Rect_Info/GameButton";
constexpr int kCardsPerRow = 5;

// The list is shared through the singleton, so OnClose and RefreshShow empty it: an old choice
// would otherwise still stand at the next opening.
std::vector<int>& Chosen() { return HeroSelection::Instance().SelectHeroDatas; }

bool IsChosen(int id) { return std::ranges::find(Chosen(), id) != Chosen().end(); }

// 50 of 200 gives 0.25. A whole of zero or less gives 0, which avoids a division by zero.
float Share(int64_t part, int64_t whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

// --- The item cell ---

Ref<HeroBreakUpItem> HeroBreakUpItem::GetItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI(kCellTemplate, parent)->Require<HeroBreakUpItem>();
}

void HeroBreakUpItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Slot", slot);
  fields("ItemIcon", icon);
  fields("NumBg/Text_Num", numText);
}

void HeroBreakUpItem::OnCreate() {
  HOTFIX(this);
  icon->GetNode().Require<GameButton>()->on_click.Add({this, &HeroBreakUpItem::OnClick});
}

void HeroBreakUpItem::SetData(Ptr<const ConfItem> item) {
  HOTFIX(this, item);
  confItem = std::move(item);
  ShowInfo();
}

// Reads the held count anew and drops the pending addition, so RefreshShow empties the choice as
// well. Without an item it does nothing.
void HeroBreakUpItem::ShowInfo() {
  HOTFIX(this);
  if (!confItem) return;
  itemNum = ItemModel::Instance().GetNumByID(confItem->sn);
  ShowSlot(slot, RewardKind::kItem, confItem->sn);
  SetIcon(icon, IconType::Item, confItem->icon);
  numText->SetText(NumHelper::WholeNumber(itemNum));
  addNum = 0;
}

// Takes a change, not a total. With 120 held, a num of 3 turns the text into 120 + 3, and a later
// -3 brings back the bare 120.
void HeroBreakUpItem::ChangeItemNum(int num) {
  HOTFIX(this, num);
  addNum += num;
  std::string text = NumHelper::WholeNumber(itemNum);
  if (addNum >= 1) text += FormatShown("  + <color=#ADFF31>{0}</color>", addNum);
  numText->SetText(text);
}

void HeroBreakUpItem::OnClick() {
  HOTFIX(this);
  if (confItem) TipManager::ShowItemTip(nullptr, GetNode().WorldPosition(), confItem->sn);
}

// --- The window ---

void Window_HeroBreakUp::OnInit() {
  HOTFIX(this);
  Bind(list_, "scrollViewLoop_HeroLoopList");
  list_->OnUpdateItem = Handle<void(int, Ref<Node>)>(&Window_HeroBreakUp::UpdateHeroItemInfo);
  for (const char* bar : {kFood, kIron}) Child<GameButton>(bar)->IsPlayAnim = false;
}

void Window_HeroBreakUp::OnData() {
  HOTFIX(this);
  OnClick(kResolve, &Window_HeroBreakUp::ClickDisenchant);
  // Grey while no hero is chosen; a tap then says to choose.
  On(Child<GameButton>(kResolve)->onUnEnableClick(),
     [] { TipManager::ShowErrorTip("hero_resolve_choose_first"); });
  OnClick("Rect_Top/Rect_Title/gameButton_Close", &Window_HeroBreakUp::closeUI);
  OnClick("Rect_Top/Rect_Sort/gameButton_SortSelect",
          [this] { ShowSortMenu(*this, true, heroListSortType); });
  OnClick("gameButton_SortBg", [this] { ShowSortMenu(*this, false, heroListSortType); });
  for (const auto& [type, button] : kHeroSortButtons) {
    OnClick(button, [this, type] { SortBy(type); });
    OnClick(Highlighted(button), [this, type] { SortBy(type); });
  }
  OnClick(kFood, [this] {
    TipManager::ShowCommonTip(
        Tr("ui_tips_title_Food"),
        Tr("ui_tips_content_Food", NumHelper::ToNumberString(PlayerModel::Instance().Max_Food())),
        Child(kFood)->WorldPosition() + Vec2{0.4F, -0.8F});
  });
  OnClick(kIron, [this] {
    TipManager::ShowCommonTip(Tr("ui_tips_title_Iron"),
                              Tr("ui_tips_content_Iron",
                                 NumHelper::ToNumberString(PlayerModel::Instance().Max_Mineral())),
                              Child(kIron)->WorldPosition() + Vec2{0, -0.8F});
  });
}

void Window_HeroBreakUp::OnOpen() {
  HOTFIX(this);
  // While this is set, initHeroList starts at the first card and resets the scroll position; later
  // rebuilds keep the player's place in the list.
  openView = true;
  SetItemInfo();
  SetHeroInfo();
  SetCostTok();
  RefreshTokenUI();
  SetDisenchantBtnState();
  openView = false;
  On(HeroModel::Instance().OnUpdate, &Window_HeroBreakUp::refreshUI);
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_HeroBreakUp::RefreshTokenUI);
  Listen(ApplicationCMD::HeroBreakUpWindowRefresh, &Window_HeroBreakUp::RefreshShow);
}

void Window_HeroBreakUp::OnClose() {
  HOTFIX(this);
  Chosen().clear();
}

// Makes one cell per distinct item: class rows with items 11, 12 and 11 give two cells. Cells are
// kept in itemDict and filled again on later calls. A row whose item has no config is skipped.
void Window_HeroBreakUp::SetItemInfo() {
  HOTFIX(this);
  std::vector<int> met;
  const Ref<Node> parent = Child("Rect_Top/Rect_Info/ItemBg/Group");
  for (const ConfClass& row : ConfClass::array()) {
    const auto item = ConfItem::Get(row.classItemId);
    if (!item || std::ranges::find(met, item->sn) != met.end()) continue;
    met.push_back(item->sn);
    Ref<HeroBreakUpItem>& cell = itemDict[item->sn];
    if (!cell) cell = HeroBreakUpItem::GetItem(parent);
    cell->SetData(item);
  }
}

void Window_HeroBreakUp::SetHeroInfo() {
  HOTFIX(this);
  heroDataList = HeroModel::Instance().GetAllValues();
  SortBy(CommonUtil::GetHeroListSortType());
}

void Window_HeroBreakUp::SortBy(HeroListSortType type) {
  HOTFIX(this, type);
  // Assist has no button in the sort menu, so it falls back to Power, which initHeroList then
  // stores as the shared sort type.
  heroListSortType = type == HeroListSortType::Assist ? HeroListSortType::Power : type;
  heroDataList = SortForResolve(heroDataList, heroListSortType);
  initHeroList();
}

void Window_HeroBreakUp::initHeroList() {
  HOTFIX(this);
  CommonUtil::SetHeroListSortType(heroListSortType);
  ShowSortMenu(*this, false, heroListSortType);
  cover_scale_ = name_scale_ = -1;
  SetUpMaterialList(*list_, static_cast<int>(heroDataList.size()));
  // UpIndex counts rows, while the list is started at a card: with row 3 on top, it starts again
  // at card 15.
  const int first = openView ? 0 : list_->UpIndex() * kCardsPerRow;
  list_->InitScrollView(first, true, false);
  if (openView) list_->ResetScrollPosition();
}

// An index past the end of the list hides its card: with 12 heroes, index 12 and above. The first
// card filled measures the cover and name sizes over the whole list, and later cards reuse them
// until initHeroList resets them.
void Window_HeroBreakUp::UpdateHeroItemInfo(int index, Ref<Node> item) {
  HOTFIX(this, index, item);
  const bool shown = index < std::ssize(heroDataList);
  item->SetActive(shown);
  const HeroCardUse use{.context = OpenHeroInfoType::FromHeroBreakUp, .show_team = true};
  const Ref<HeroItem_New> card = item->Require<HeroItem_New>();
  card->IniUI(shown ? heroDataList[static_cast<size_t>(index)] : nullptr, use,
              Handle<void(const HeroPtr&)>(&Window_HeroBreakUp::ClickHero));
  if (cover_scale_ < 0) cover_scale_ = card->CoverScale(heroDataList, use);
  card->FitCover(cover_scale_);
  if (name_scale_ < 0) name_scale_ = card->NameScale(heroDataList);
  card->FitName(name_scale_);
}

// Must run after the choice has changed, as it reads the direction from Chosen(). For a share of 3
// items, 200 food and 100 iron, a hero now in the list adds these amounts, and one no longer in it
// takes them off again.
void Window_HeroBreakUp::ClickHero(const HeroPtr& hero) {
  HOTFIX(this, hero);
  // A hero without a share, or whose item has no cell, changes neither the item counts nor the
  // costs.
  if (const auto share = ResolveShareOf(*hero)) {
    const auto cell = itemDict.find(share->item_sn);
    if (cell != itemDict.end()) {
      const int sign = IsChosen(hero->ID) ? 1 : -1;
      cell->second->ChangeItemNum(sign * share->count);
      ChangeCostFoodNum(sign * share->food);
      ChangeCostIronNum(sign * share->iron);
    }
  }
  SetDisenchantBtnState();
}

void Window_HeroBreakUp::SetCostTok() {
  HOTFIX(this);
  costFood = 0;
  costIron = 0;
  for (const char* part : {"Image_Food", "Image_Iron"}) {
    Child<Label>(Format("Rect_Top/Rect_Info/CostBg/{0}/Text", part))
        ->SetText(FormatShown(CostWhite, 0));
  }
}

// Adds to the running cost, which stays at zero or above. With 500 food, a cost of 500 is green
// and 501 is red; no cost is white. A change of 0 only redraws, which is how RefreshTokenUI renews
// the colour when the player's food has changed.
void Window_HeroBreakUp::ChangeCostFoodNum(int food) {
  HOTFIX(this, food);
  costFood = std::max(0, costFood + food);
  const Ref<Label> text = Child<Label>("Rect_Top/Rect_Info/CostBg/Image_Food/Text");
  if (costFood < 1) return text->SetText(FormatShown(CostWhite, 0));
  const bool short_of = PlayerModel::Instance().Food() < costFood;
  text->SetText(FormatShown(short_of ? CostRed : CostGreen, NumHelper::ToNumberString(costFood)));
}

void Window_HeroBreakUp::ChangeCostIronNum(int iron) {
  HOTFIX(this, iron);
  costIron = std::max(0, costIron + iron);
  const Ref<Label> text = Child<Label>("Rect_Top/Rect_Info/CostBg/Image_Iron/Text");
  if (costIron < 1) return text->SetText(FormatShown(CostWhite, 0));
  const bool short_of = PlayerModel::Instance().Mineral() < costIron;
  text->SetText(FormatShown(short_of ? CostRed : CostGreen, NumHelper::ToNumberString(costIron)));
}

void Window_HeroBreakUp::RefreshTokenUI() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  Child<Slider>(std::string(kFood) + "/Image_TokBg/Slider_Food")
      ->SetValueSilently(Share(player.Food(), player.Max_Food()));
  Child<Label>(std::string(kFood) + "/Image_TokBg/Text_TokNum")->SetText(player.GetTokText("Food"));
  Child<Slider>(std::string(kIron) + "/Image_TokBg/Slider_Iron")
      ->SetValueSilently(Share(player.Mineral(), player.Max_Mineral()));
  Child<Label>(std::string(kIron) + "/Image_TokBg/Text_TokNum")
      ->SetText(player.GetTokText("Mineral"));
  ChangeCostFoodNum(0);
  ChangeCostIronNum(0);
}

void Window_HeroBreakUp::SetDisenchantBtnState() {
  HOTFIX(this);
  Child<GameButton>(kResolve)->SetButtonEnable(!Chosen().empty());
}

// The checks are armed here and not in SendDisenchant, because a yes calls that method again:
// armed there, the same warning would return after each yes.
void Window_HeroBreakUp::ClickDisenchant() {
  HOTFIX(this);
  checkInAllianceWarDefTeam = true;
  checkInMineWarTeam = true;
  SendDisenchant();
}

void Window_HeroBreakUp::Confirm(std::string_view key, Action yes) {
  HOTFIX(this, key, yes);
  WindowManager::ShowWindow(WindowType::Window_RedTwiceNotarize,
                            RedTwiceNotarizeParam{
                                .TitleID = Tr("UI_Window_disenchant_title"),
                                .InfoID = Tr(key),
                                .YesAc = std::move(yes),
                                .YesID = Tr("block_player_panel_btn_002"),
                                .NoID = Tr("block_player_panel_btn_001"),
                            });
}

// Each warning is asked once for a press; a yes comes back here for the next one.
void Window_HeroBreakUp::SendDisenchant() {
  HOTFIX(this);
  if (Chosen().empty() || TalentModel::Instance().TalentCloseTip()) return;
  const EditTeamNewModel& teams = EditTeamNewModel::Instance();
  const auto any = [](auto test) { return std::ranges::any_of(Chosen(), test); };
  // The flag is cleared before the teams are looked at, so the next pass goes further. A hero in
  // both teams brings the first warning, then the second, then the level check.
  if (std::exchange(checkInAllianceWarDefTeam, false) &&
      any([&](int id) { return teams.IsInAllianceWarDefTeam(id, false); })) {
    return Confirm("alliance_war_chosen_war_hero_talent_txt",
                   Handle(&Window_HeroBreakUp::SendDisenchant));
  }
  if (std::exchange(checkInMineWarTeam, false) &&
      any([&](int id) { return teams.IsHeroInMineWarTeam(id); })) {
    return Confirm("UI_Windows_Minewar_hero_in_use", Handle(&Window_HeroBreakUp::SendDisenchant));
  }
  // This test needs no flag, as its yes goes straight to SendResolveHeroMsg. Level 1 gives no
  // warning, level 2 does; an id without a hero is passed over.
  if (any([](int id) {
        const HeroPtr hero = HeroModel::Instance().GetDataByKey(id);
        return hero && hero->HeroLevel > 1;
      })) {
    return Confirm("UI_Window_disenchant_desc_002",
                   Handle(&Window_HeroBreakUp::SendResolveHeroMsg));
  }
  SendResolveHeroMsg();
}

void Window_HeroBreakUp::SendResolveHeroMsg() {
  HOTFIX(this);
  PlayerModel& player = PlayerModel::Instance();
  const int64_t food = player.Food();
  const int64_t iron = player.Mineral();
  // With both short, the offer's price covers both, as the server buys both.
  const std::vector<int64_t> ids(Chosen().begin(), Chosen().end());
  // When this returns false, nothing is sent and the press ends. The callback uses no state of
  // this window, so it does not depend on the window staying open.
  if (!CanPayOrOfferExchange(
          {costFood, costIron, food, iron},
          {ResolveExchangeFunc::kFoodAndIron, ResolveExchangeFunc::kOneResource}, ids,
          {Owner::Forever(), [] { WindowManager::ShowWindow(WindowType::Window_HeroBreakUp); }})) {
    return;
  }
  SendResolveHeroes(Chosen());
}

// The choice is emptied first, since the cells and costs start again from zero. RefreshTokenUI
// comes after SetCostTok so that it draws the zeroed costs.
void Window_HeroBreakUp::RefreshShow() {
  HOTFIX(this);
  Chosen().clear();
  for (auto& [sn, cell] : itemDict) cell->ShowInfo();
  SetHeroInfo();
  SetCostTok();
  RefreshTokenUI();
  SetDisenchantBtnState();
}

void Window_HeroBreakUp::refreshUI(const HeroPtr& hero) {
  HOTFIX(this, hero);
  SetHeroInfo();
  // A chosen hero that gets locked leaves the choice. It is erased before ClickHero, which then
  // takes its share off; in the other order the share would be added again.
  if (hero->IsLock && IsChosen(hero->ID)) {
    std::erase(Chosen(), hero->ID);
    ClickHero(hero);
  }
}

void Window_HeroBreakUp::OnBack() {
  HOTFIX(this);
  closeUI();
}

void Window_HeroBreakUp::closeUI() {
  HOTFIX(this);
  Close();
}
