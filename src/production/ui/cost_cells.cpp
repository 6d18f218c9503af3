/*
 * Shows what a formula costs, as a row of material cells and a row of resource cells, and opens
 * the dialogs for a player who is short. CraftCostCells clones a cell from a template the first
 * time a serial is shown and reuses it until Clear. Both windows build their cells once in OnInit
 * and clear them at each close. The free functions paint a single material, attach its tip, offer
 * payment for a missing resource or lead to the quests.
 */
#include "production/ui/cost_cells.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/jump_manager.h"
#include "config/tables/conf_game_function.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/params.h"
#include "items/model/item_data.h"
#include "items/model/item_model.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/formula_costs.h"
#include "production/ui/cost_item.h"
#include "production/ui/graded_picture.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/rendering/ui_color.h"

namespace {

constexpr char kCellTemplate[] = "Item";
constexpr int kMineBattlePage = 1;

}  // namespace

namespace ProductionCosts {

// Not a plain query: when the level is too low it also opens the window that explains the lock.
// With a needed level of 8, a player of level 7 gets that window and false. A missing config row
// counts as level 0.
bool QuestsAreOpen() {
  const auto quests = ConfGameFunction::Get("quests");
  const int needed = quests ? quests->needLevel : 0;
  if (PlayerModel::Instance().Level() >= needed) return true;
  WindowManager::ShowWindow(
      WindowType::Window_FunctionOpenTip,
      FunctionOpenTipParam{.TitleID = "event_quest_title_001",
                           .InfoID = Tr("quest_mission_unlock_desc_001", needed),
                           .IconType = IconType::MainUI,
                           .Icon = "Ui_main_face_btn_events"});
  return false;
}

// `go` is a plain function pointer, so only lambdas without captures fit, and the dialog has no
// state to keep alive for it.
void ExplainShortfall(const char* info, void (*go)()) {
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{.TitleID = Tr("insufficient_resources_title_001"),
                         .InfoID = Tr(info),
                         .OK = {Owner::Forever(),
                                [go] {
                                  // Closed before the quests are checked, so the dialog is gone
                                  // even when they turn out to be locked.
                                  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                                  if (QuestsAreOpen()) go();
                                }},
                         .OKID = "insufficient_gems_panel_btn_001",
                         .OpenType = OpenTwiceNotarizeType::OneOK});
}

void OfferMineBattle() {
  ExplainShortfall("insufficient_artifact_resources_desc_001", [] {
    JumpManager::Instance().EnterQuestMineBattleScreen(false, false, kMineBattlePage, false);
  });
}

}  // namespace ProductionCosts

CraftCostCells::CraftCostCells(Ref<Node> materials, Ref<Node> resources)
    : materials_(std::move(materials)), resources_(std::move(resources)) {
  // The templates stay in the rows as hidden children; the cells cloned from them are switched on
  // one by one.
  materials_->Child(kCellTemplate)->SetActive(false);
  resources_->Child(kCellTemplate)->SetActive(false);
}

// m_ResourceItemDic holds the material cells and m_CostItemDic the resource cells, the reverse of
// what the names suggest.
void CraftCostCells::Clear() {
  HOTFIX(this);
  for (const auto& [sn, cell] : m_ResourceItemDic) {
    if (cell) cell->Destroy();
  }
  for (const auto& [sn, cell] : m_CostItemDic) {
    if (cell) cell->GetNode().Destroy();
  }
  // The maps are emptied along with the nodes; otherwise the next fill would find entries for
  // destroyed cells instead of cloning new ones.
  m_ResourceItemDic.clear();
  m_CostItemDic.clear();
}

// There is one cell per serial, so an item listed twice, say with needs 2 and 3, ends as a single
// cell showing 3. Cells of items absent from a later list are not hidden; only Clear removes them.
Ref<Node> CraftCostCells::MaterialCell(int item_sn) {
  HOTFIX_RETURN(this, item_sn);
  Ref<Node>& cell = m_ResourceItemDic[item_sn];
  if (!cell) cell = materials_->Child(kCellTemplate)->Clone(materials_);
  cell->SetActive(true);
  return cell;
}

Ref<CostItemScript> CraftCostCells::ResourceCell(int resource_sn) {
  HOTFIX_RETURN(this, resource_sn);
  // The lookup inserts an empty entry for a new serial, and the reference lets the clone be stored
  // straight into the map.
  Ref<CostItemScript>& cell = m_CostItemDic[resource_sn];
  if (!cell) cell = resources_->Child(kCellTemplate)->Clone(resources_)->Require<CostItemScript>();
  cell->GetNode().SetActive(true);
  return cell;
}

// The number reads owned/needed: with 3 owned and 5 needed it is 3/5 in the short colour. Lists of
// unequal length draw nothing.
void CraftCostCells::ShowWhatIsOwned(const std::vector<int>& items, const std::vector<int>& needs) {
  HOTFIX(this, items, needs);
  if (items.size() != needs.size()) return;
  for (size_t i = 0; i < items.size(); ++i) {
    const int owned = ProductionCosts::Owned(items[i]);
    const Ref<Node> cell = MaterialCell(items[i]);
    ProductionCosts::ShowMaterial(*cell, items[i], owned, needs[i], owned < needs[i]);
    ProductionCosts::ExplainItemOnClick(*cell, items[i], owned);
  }
}

// Here the number reads needed/remaining, the other way round from ShowWhatIsOwned: with 5 needed
// and 3 remaining it is 5/3 in the short colour. If the two lists differ in length, the materials
// are skipped but the resources are still drawn.
void CraftCostCells::ShowWhatIsLeft(const FormulaCosts& left, const std::vector<int>& items,
                                    const std::vector<int>& needs,
                                    std::initializer_list<std::pair<int, int>> resources) {
  HOTFIX(this, left, items, needs, resources);
  if (items.size() == needs.size()) {
    for (size_t i = 0; i < items.size(); ++i) {
      const int remaining = left.GetRemainItemNum(items[i]);
      const Ref<Node> cell = MaterialCell(items[i]);
      ProductionCosts::ShowMaterial(*cell, items[i], needs[i], remaining, remaining < needs[i]);
      ProductionCosts::ExplainItemOnClick(*cell, items[i], remaining);
    }
  }
  for (const auto& [resource, amount] : resources) {
    // A serial of 0 or less marks an unused slot, so callers can pass a fixed list of pairs.
    if (resource <= 0) continue;
    const Ref<CostItemScript> cell = ResourceCell(resource);
    cell->IniteData({resource, amount});
    const bool short_of = left.GetRemainTokenNum(ProductionCosts::ResourceType(resource)) < amount;
    // Set after IniteData, so this comparison with what remains decides the final colour.
    cell->GetNode().Child<Label>("Num")->SetTint(short_of ? UIColor::red3 : UIColor::green1);
  }
}

void ConsumeWindow::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  cells_ = std::make_unique<CraftCostCells>(Child("Rect_Consume/Rect_Resource/Items"),
                                            Child("Rect_Consume/Rect_Cost/Items"));
  for (const std::string& closer : closers_) CloseOnClick(closer);
  OnClick("GameButton_Confirm", [this] { OnConfirmClick(); });
}

// The guide can point at the confirm button only while the window is open; OnClose removes it
// under the same step.
void ConsumeWindow::OnOpen() {
  HOTFIX(this);
  GuideFacts::Instance().Add(guide_step_, Child("GameButton_Confirm"));
}

void ConsumeWindow::OnClose() {
  HOTFIX(this);
  cells_->Clear();
  GuideFacts::Instance().Remove(guide_step_);
}

void CostTipWindow::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  cells_ = std::make_unique<CraftCostCells>(Child("Rect_Resources/Rect_Resource/Items"),
                                            Child("Rect_Resources/Rect_Cost/Items"));
  CloseOnClick("GameButton_Close");
  CloseOnClick("GameButton_Confirm");
}

void CostTipWindow::OnClose() {
  HOTFIX(this);
  cells_->Clear();
}

namespace ProductionCosts {

int Owned(int item_sn) { return ItemModel::Instance().GetNumByID(item_sn); }

// An unknown serial gives an empty type, not an error.
std::string ResourceType(int resource_sn) {
  const auto row = ConfGameResource::Get(resource_sn);
  return row ? row->resType : std::string();
}

// `first` and `second` are only printed; the caller decides their order and whether the cell
// counts as short. For an item without a row the icon and frame stay as they were, the stars are
// hidden and the number is still drawn.
void ShowMaterial(Node& cell, int item_sn, int first, int second, bool short_of) {
  const auto item = ConfItem::Get(item_sn);
  if (item) {
    SetIcon(cell.Child<Image>("Icon"), IconType::Item, item->icon);
    ShowItemGrade(cell.Child<Image>("Frame"), cell.Child("Rect_Stars"), *item);
  } else {
    cell.Child("Rect_Stars")->SetActive(false);
  }
  const Ref<Label> num = cell.Child<Label>("Num");
  num->SetText(FormatShown("{0}<color=#f0f0f0>/{1}</color>", first, second));
  num->SetTint(short_of ? UIColor::red3 : UIColor::green1);
}

void ExplainItemOnClick(Node& cell, int item_sn, int count) {
  const Ref<GameButton> button = cell.Require<GameButton>();
  // Cells are reused between fills, so the previous handler goes first; otherwise one click would
  // open a tip for every fill so far. Handlers added by other owners stay.
  button->on_click.RemoveAll(Owner(&cell));
  button->on_click.Add(&cell, [item_sn, count, at = Ref<Node>(&cell)] {
    auto item = std::make_shared<ItemData>();
    item->InitDataBySn(item_sn, count);
    // The position is read at the click, so the tip follows a cell that has moved since the fill.
    TipManager::ShowItemTip(item, at->WorldPosition());
  });
}

// Call it only when the player is short, as nothing here checks that need exceeds have. Every
// resource other than food is priced by the iron list.
void OfferPayment(int resource_sn, int need, int64_t have, Callback<void(const ItemUses&)> pay,
                  Action shop_closed) {
  const PlayerModel& player = PlayerModel::Instance();
  // Priced by the list of the resource that is short, as the server charges it.
  const auto& prices =
      ResourceType(resource_sn) == TokenType::Food ? player.TableFood : player.TableIron;
  // Gems are asked for the gap alone: a need of 500 with 200 in hand prices 300.
  const int64_t lack = need - have;
  WindowManager::ShowWindow(
      WindowType::Window_TwiceTokenConfirmForConstrust,
      PayWithItemsParam{.ConfGameResourceSn = resource_sn,
                        .NeedGemNum = PlayerModel::GetLackTokForGem(lack, prices),
                        .NeedTokenNum = need,
                        .LackTokenNum = lack,
                        .ac2 = std::move(shop_closed),
                        .Callback = std::move(pay),
                        .resetSelectdata = false});
}

}  // namespace ProductionCosts
