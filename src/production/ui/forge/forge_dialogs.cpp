#include "production/ui/forge/forge_dialogs.h"

#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/world_map_model.h"
#include "common/jump_manager.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "items/model/item_data.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/craft_data.h"
#include "production/model/craft_model.h"
#include "production/ui/cost_item.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/time_helper.h"

namespace {

constexpr char kCellTemplate[] = "Item";
constexpr Vec2 kTipOffset{0, -1.6F};
constexpr float kTipPivot = 0.5F;
constexpr int kHunterLodgeClass = 18;
constexpr int kFirstHarpoon = 101;
constexpr int kConfirmSound = 1;

int Owned(int item_sn) { return ItemModel::Instance().GetNumByID(item_sn); }

// "owned/needed", or "needed/left" in the cost tip.
void ShowMaterial(Node& cell, int item_sn, int first, int second, bool short_of) {
  if (const auto item = ConfItem::Get(item_sn))
    SetIcon(cell.Child<Image>("Icon"), IconType::Item, item->icon);
  const Ref<Label> num = cell.Child<Label>("Num");
  num->SetText(Format("{0}<color=#f0f0f0>/{1}</color>", first, second));
  num->SetTint(short_of ? UIColor::red3 : UIColor::green1);
}

void ExplainItemOnClick(Node& cell, int item_sn, int count) {
  const Ref<GameButton> button = cell.Require<GameButton>();
  button->on_click.RemoveAll(Owner(&cell));
  button->on_click.Add(&cell, [item_sn, count, at = Ref<Node>(&cell)] {
    auto item = std::make_shared<ItemData>();
    item->InitDataBySn(item_sn, count);
    TipManager::ShowItemTip(item, at->WorldPosition());
  });
}

bool IsHarpoonBeyondTheFirst(const ConfCraftFormula& formula) {
  return formula.buildingClass == kHunterLodgeClass && formula.sn > kFirstHarpoon;
}

std::string ResourceType(int resource_sn) {
  const auto row = ConfGameResource::Get(resource_sn);
  return row ? row->resType : std::string();
}

}  // namespace

// ---- The cells

CraftCostCells::CraftCostCells(Ref<Node> materials, Ref<Node> resources)
    : materials_(std::move(materials)), resources_(std::move(resources)) {
  materials_->Child(kCellTemplate)->SetActive(false);
  resources_->Child(kCellTemplate)->SetActive(false);
}

void CraftCostCells::Clear() {
  for (const auto& [sn, cell] : m_ResourceItemDic) {
    if (cell) cell->Destroy();
  }
  for (const auto& [sn, cell] : m_CostItemDic) {
    if (cell) cell->GetNode().Destroy();
  }
  m_ResourceItemDic.clear();
  m_CostItemDic.clear();
}

Ref<Node> CraftCostCells::MaterialCell(int item_sn) {
  Ref<Node>& cell = m_ResourceItemDic[item_sn];
  if (!cell) cell = materials_->Child(kCellTemplate)->Clone(materials_);
  cell->SetActive(true);
  return cell;
}

Ref<CostItemScript> CraftCostCells::ResourceCell(int resource_sn) {
  Ref<CostItemScript>& cell = m_CostItemDic[resource_sn];
  if (!cell) cell = resources_->Child(kCellTemplate)->Clone(resources_)->Require<CostItemScript>();
  cell->GetNode().SetActive(true);
  return cell;
}

// ---- The consume dialog

using Consume = Window_BuildCraftConsume;

void Consume::OnInit() {
  UseScaleBackEffect();
  cells_ = std::make_unique<CraftCostCells>(Child("Rect_Consume/Rect_Resource/Items"),
                                            Child("Rect_Consume/Rect_Cost/Items"));
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_Confirm", &Consume::OnConfirmClick);
  OnClick("Rect_Item/Item/Tip", [this] {
    TipManager::ShowCommonTip(Tr(m_ConfCraftFormula->tipsTitle), Tr(m_ConfCraftFormula->tipsDesc),
                              Child("Rect_Item/Item/Tip")->WorldPosition() + kTipOffset, kTipPivot);
  });
}

void Consume::OnData() {
  const Param& param = DataAs<Param>();
  m_ConsumeType = param.ConsumeType;
  m_SCBuildingCraft = param.SCBuildingCraft;
  m_ConfCraftFormula = param.ConfCraftFormula;
  UpdateView();
}

void Consume::OnOpen() {
  GuideManager::Instance().Add(ForgeGuideStep::kConfirm, Child("GameButton_Confirm"));
}

void Consume::OnClose() {
  cells_->Clear();
  GuideManager::Instance().Remove(ForgeGuideStep::kConfirm);
}

void Consume::UpdateView() {
  cells_->Clear();
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  if (const auto item = ConfItem::Get(formula.craftItem)) {
    Child<Label>("Rect_Top/Text_Title")->SetText(ToUpper(Tr(item->name)));
    SetIcon(Child<Image>("Rect_Item/Item/Icon"), IconType::Item, item->icon);
    Child<Label>("Rect_Item/Item/Inventory")
        ->SetText(Tr("blacksmith_research_panel_desc_001", Owned(item->sn)));
  }
  Child<Label>("Rect_Item/Image_DescBg/Text")->SetText(Tr(formula.craftDesc));
  Child("Rect_Item/Item/Tip")->SetActive(!formula.tipsTitle.empty());
  const Ref<Node> none = Child("Rect_Consume/Rect_Resource/NoRequired");
  none->SetActive(false);
  const Ref<Label> time = Child<Label>("Rect_Item/Rect_Time/Text");
  const Ref<Label> confirm = Child<Label>("GameButton_Confirm/Text");
  if (m_ConsumeType == CraftConsumeType::Craft) {
    time->SetText(
        Tr("blacksmith_craft_panel_desc_007", TimeHelper::ToTimeText4(formula.produceCostTime)));
    confirm->SetText(Tr("UI_Window_BagScript_07"));
    Child("Rect_Consume/Rect_Resource/Items")->SetActive(true);
    ShowMaterials(formula);
    cells_->ResourceCell(formula.produceResource)
        ->IniteData({formula.produceResource, formula.produceResourceNum});
    if (formula.produceResource2 >= 1) {
      cells_->ResourceCell(formula.produceResource2)
          ->IniteData({formula.produceResource2, formula.produceResourceNum2});
    }
  } else if (m_ConsumeType == CraftConsumeType::Research) {
    time->SetText(Tr("blacksmith_research_panel_desc_002",
                     TimeHelper::ToTimeText4(formula.researchCostTime)));
    confirm->SetText(Tr("blacksmith_craft_panel_btn_002"));
    none->SetActive(true);
    Child("Rect_Consume/Rect_Resource/Items")->SetActive(false);
    cells_->ResourceCell(formula.researchResource)
        ->IniteData({formula.researchResource, formula.researchCost});
  }
}

void Consume::ShowMaterials(const ConfCraftFormula& formula) {
  if (formula.produceCostItem.size() != formula.produceCostItemNum.size()) return;
  for (size_t i = 0; i < formula.produceCostItem.size(); ++i) {
    const int sn = formula.produceCostItem[i];
    const int need = formula.produceCostItemNum[i];
    const Ref<Node> cell = cells_->MaterialCell(sn);
    ShowMaterial(*cell, sn, Owned(sn), need, Owned(sn) < need);
    ExplainItemOnClick(*cell, sn, Owned(sn));
  }
}

int Consume::BuildingId() const { return m_SCBuildingCraft->getBuilding()->getBuildingId(); }

void Consume::OnConfirmClick() {
  const bool done = m_ConsumeType == CraftConsumeType::Craft      ? ConfirmCraft()
                    : m_ConsumeType == CraftConsumeType::Research ? ConfirmResearch()
                                                                  : false;
  if (done) Close();
}

void Consume::OfferPayment(int resource_sn, int need, int64_t have,
                           Callback<void(const ItemUses&)> pay, Action shop_closed) {
  const PlayerModel& player = PlayerModel::Instance();
  // Priced by the list of the resource that is short, as the server charges it.
  const auto& prices =
      ResourceType(resource_sn) == TokenType::Food ? player.TableFood : player.TableIron;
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

bool Consume::ConfirmCraft() {
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  if (formula.produceCostItem.size() == formula.produceCostItemNum.size()) {
    for (size_t i = 0; i < formula.produceCostItem.size(); ++i) {
      if (Owned(formula.produceCostItem[i]) >= formula.produceCostItemNum[i]) continue;
      const bool harpoon = IsHarpoonBeyondTheFirst(formula);
      const Action ok(Owner::Forever(), [harpoon] {
        WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
        if (harpoon) return Notify(ApplicationCMD::CraftScrollRefresh);
        JumpManager::Instance().Jump(eJumpType::MapS1Chapter,
                                     {WorldMapModel::Instance().CurChapterId(), true});
      });
      WindowManager::ShowWindow(
          WindowType::Window_TwiceNotarize,
          TwiceNotarizeParam{
              .TitleID = Tr("insufficient_resources_title_001"),
              .InfoID = Tr(harpoon ? "harpoons_not_enough_txt" : "insufficient_resources_desc_001"),
              .OK = ok,
              .OKID = "insufficient_gems_panel_btn_001",
              .OpenType = OpenTwiceNotarizeType::OneOK});
      return true;
    }
  }
  const PlayerModel& player = PlayerModel::Instance();
  const int have1 = player.GetTokForString(ResourceType(formula.produceResource));
  const bool has_second = static_cast<bool>(ConfGameResource::Get(formula.produceResource2));
  const int64_t have2 = has_second ? player.GetTokForString(ResourceType(formula.produceResource2))
                                   : std::numeric_limits<int>::max();
  const int building = BuildingId();
  const int sn = formula.sn;
  const Callback<void(const ItemUses&)> pay(
      Owner::Forever(), [building, sn](const ItemUses& items) {
        Notify(ApplicationCMD::CRAFT_RESET_TOKEN_REFRESH);
        HomeModel::CSExchangeFunc(CraftExchangeFunc::kProduction, {building, sn, 1}, items);
      });
  if (have1 < formula.produceResourceNum) {
    OfferPayment(formula.produceResource, formula.produceResourceNum, have1, pay, nullptr);
  } else if (have2 >= formula.produceResourceNum2) {
    // TODO(guide): in the offline tutorial hand GuideOfflineManager's production timer to the
    // building handler instead
    CraftModel::CSCraftBuildItem(building, sn);
  } else {
    OfferPayment(formula.produceResource2, formula.produceResourceNum2, have2, pay, nullptr);
  }
  return true;
}

bool Consume::ConfirmResearch() {
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  const int have = PlayerModel::Instance().GetTokForString(ResourceType(formula.researchResource));
  const int building = BuildingId();
  const int sn = formula.sn;
  if (have >= formula.researchCost) {
    CraftModel::CSCraftResearchItem(building, sn);
    return true;
  }
  OfferPayment(formula.researchResource, formula.researchCost, have,
               {Owner::Forever(),
                [building, sn](const ItemUses& items) {
                  HomeModel::CSExchangeFunc(CraftExchangeFunc::kResearch, {building, sn}, items);
                }},
               nullptr);
  return true;
}

// ---- The cost tip

void Window_CraftCostConsumeTip::OnInit() {
  cells_ = std::make_unique<CraftCostCells>(Child("Rect_Resources/Rect_Resource/Items"),
                                            Child("Rect_Resources/Rect_Cost/Items"));
  CloseOnClick("GameButton_Close");
  CloseOnClick("GameButton_Confirm");
}

void Window_CraftCostConsumeTip::OnData() {
  cells_->Clear();
  m_CraftData = DataAs<Param>();
  const ConfCraftFormula& formula = m_CraftData->ConfCraftFormula();
  if (formula.produceCostItem.size() == formula.produceCostItemNum.size()) {
    for (size_t i = 0; i < formula.produceCostItem.size(); ++i) {
      const int sn = formula.produceCostItem[i];
      const int need = formula.produceCostItemNum[i];
      const int left = m_CraftData->GetRemainItemNum(sn);
      const Ref<Node> cell = cells_->MaterialCell(sn);
      ShowMaterial(*cell, sn, need, left, left < need);
      ExplainItemOnClick(*cell, sn, left);
    }
  }
  for (const auto& [resource, amount] :
       {std::pair{formula.produceResource, formula.produceResourceNum},
        std::pair{formula.produceResource2, formula.produceResourceNum2}}) {
    if (resource <= 0) continue;
    const Ref<CostItemScript> cell = cells_->ResourceCell(resource);
    cell->IniteData({resource, amount});
    const bool short_of = m_CraftData->GetRemainTokenNum(ResourceType(resource)) < amount;
    cell->GetNode().Child<Label>("Num")->SetTint(short_of ? UIColor::red3 : UIColor::green1);
  }
}

void Window_CraftCostConsumeTip::OnClose() { cells_->Clear(); }

// ---- The results

void CraftResultWindow::OnInit() {
  UseScaleBackEffect();
  CloseOnClick("Rect_Top/GameButton_Close");
  Child<GameButton>("GameButton_Confirm")->SetMusicIndex(kConfirmSound);
  OnClick("GameButton_Confirm", [this] { OnConfirm(); });
}

void CraftResultWindow::ShowResult(int item_sn, const std::string& name) {
  const auto item = ConfItem::Get(item_sn);
  if (!item) return;
  SetIcon(Child<Image>("Rect_Item/Icon"), IconType::Item, item->icon);
  Child<Label>("Rect_Item/Title/Num")->SetText(ToUpper(name));
}

void Window_BuildCraftResearchDone::OnData() {
  constexpr int kAlchemyLabClass = 19;
  const auto formula = ConfCraftFormula::Get(DataAs<int>());
  if (!formula) return;
  const auto item = ConfItem::Get(formula->craftItem);
  if (!item) return;
  ShowResult(item->sn, Tr(formula->buildingClass == kAlchemyLabClass ? formula->name : item->name));
}

void Window_BuildCraftDone::OnData() {
  const Param& param = DataAs<Param>();
  m_ItemId = param.ItemId;
  m_ItemNum = param.ItemNum;
  if (const auto item = ConfItem::Get(m_ItemId))
    ShowResult(m_ItemId, Format("{0} <color=#fff1a5>x{1}</color> ", Tr(item->name), m_ItemNum));
}

void Window_BuildCraftDone::OnOpen() {
  GuideManager::Instance().Add(ForgeGuideStep::kDone, Child("GameButton_Confirm"));
}

void Window_BuildCraftDone::OnClose() { GuideManager::Instance().Remove(ForgeGuideStep::kDone); }

void Window_BuildCraftDone::OnConfirm() {
  Close();
  GuideManager& guide = GuideManager::Instance();
  if (!guide.IsGuide()) return;
  WindowManager::HideWindow(WindowType::Window_BuildCraft);
  guide.Next();
}
