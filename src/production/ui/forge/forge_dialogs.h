// The small windows of the forge: what a research or an item costs, what more would cost when the
// queue cannot grow, and what was just researched or collected.
#pragma once

#include <map>
#include <memory>

#include "home/model/exchange.h"
#include "production/params.h"
#include "ui/framework/ui_window.h"

class CraftData;
class CostItemScript;

// The cells of the materials and the resources that one research or item costs.
class CraftCostCells {
 public:
  CraftCostCells(Ref<Node> materials, Ref<Node> resources);
  void Clear();
  // A cell that shows the item already is used again.
  Ref<Node> MaterialCell(int item_sn);
  Ref<CostItemScript> ResourceCell(int resource_sn);

 private:
  Ref<Node> materials_;
  Ref<Node> resources_;
  std::map<int, Ref<Node>> m_ResourceItemDic;
  std::map<int, Ref<CostItemScript>> m_CostItemDic;
};

// Checks the costs, then sends the research or production, or hands a shortfall to the payment.
class Window_BuildCraftConsume final : public UIWindow {
 public:
  using Param = BuildCraftConsumeParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateView();
  void ShowMaterials(const ConfCraftFormula& formula);
  void OnConfirmClick();
  bool ConfirmCraft();
  bool ConfirmResearch();
  void OfferPayment(int resource_sn, int need, int64_t have, Callback<void(const ItemUses&)> pay,
                    Action shop_closed);
  int BuildingId() const;

  CraftConsumeType m_ConsumeType = CraftConsumeType::None;
  std::shared_ptr<msg::SCBuildingCraft> m_SCBuildingCraft;
  Ptr<const ConfCraftFormula> m_ConfCraftFormula;
  std::unique_ptr<CraftCostCells> cells_;
};

// What one more item would take, against what the row's reservations leave.
class Window_CraftCostConsumeTip final : public UIWindow {
 public:
  using Param = std::shared_ptr<CraftData>;

 private:
  void OnInit() override;
  void OnData() override;
  void OnClose() override;

  std::shared_ptr<CraftData> m_CraftData;
  std::unique_ptr<CraftCostCells> cells_;
};

// The picture and name of a result. Both buttons close it.
class CraftResultWindow : public UIWindow {
 protected:
  void OnInit() override;
  void ShowResult(int item_sn, const std::string& name);
  virtual void OnConfirm() { Close(); }
};

// Takes the formula's sn.
class Window_BuildCraftResearchDone final : public CraftResultWindow {
  void OnData() override;
};

class Window_BuildCraftDone final : public CraftResultWindow {
 public:
  using Param = BuildCraftDoneParam;

 private:
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void OnConfirm() override;

  int m_ItemId = 0;
  int m_ItemNum = 1;
};
