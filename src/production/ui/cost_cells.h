// What the consume dialogs and cost tips of the production buildings share: the cells of the
// materials and resources that one unit costs, and the offer to pay a shortfall with items.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "home/model/exchange.h"
#include "ui/framework/ui_window.h"

class CostItemScript;
class FormulaCosts;

// The cells of the materials and the resources that one research or unit costs, cloned from the
// hidden cell "Item" of each holder.
class CraftCostCells {
 public:
  CraftCostCells(Ref<Node> materials, Ref<Node> resources);
  void Clear();
  // A cell that shows the item already is used again.
  Ref<Node> MaterialCell(int item_sn);
  Ref<CostItemScript> ResourceCell(int resource_sn);
  // "owned/needed" for each material, red while short.
  void ShowWhatIsOwned(const std::vector<int>& items, const std::vector<int>& needs);
  // What one more unit costs against what `left` says would remain: "needed/left" for the
  // materials, and each resource in red while less than it costs would remain.
  void ShowWhatIsLeft(const FormulaCosts& left, const std::vector<int>& items,
                      const std::vector<int>& needs,
                      std::initializer_list<std::pair<int, int>> resources);

 private:
  Ref<Node> materials_;
  Ref<Node> resources_;
  std::map<int, Ref<Node>> m_ResourceItemDic;
  std::map<int, Ref<CostItemScript>> m_CostItemDic;
};

// The shell of a consume dialog: its cost cells, the buttons that close it, and the confirm button
// that the guide's step points at while it is open.
class ConsumeWindow : public UIWindow {
 protected:
  ConsumeWindow(std::vector<std::string> closers, int guide_step)
      : closers_(std::move(closers)), guide_step_(guide_step) {}

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  virtual void OnConfirmClick() = 0;

  std::unique_ptr<CraftCostCells> cells_;

 private:
  std::vector<std::string> closers_;
  int guide_step_;
};

// The shell of a cost tip: what one more unit would take, against what the queue leaves.
class CostTipWindow : public UIWindow {
 protected:
  void OnInit() override;
  void OnClose() override;

  std::unique_ptr<CraftCostCells> cells_;
};

namespace ProductionCosts {

int Owned(int item_sn);
// The token name of a row of the resource table; empty for none.
std::string ResourceType(int resource_sn);
// "first/second" on the cell's "Num", red when `short_of`; the item's icon on its "Icon", in the
// slot of its grade on its "Frame", with its stars on its "Rect_Stars".
void ShowMaterial(Node& cell, int item_sn, int first, int second, bool short_of);
// A tap on the cell explains the item, with `count` as the amount.
void ExplainItemOnClick(Node& cell, int item_sn, int count);
// The dialog that pays for what `have` lacks of `need`, with gems or items.
void OfferPayment(int resource_sn, int need, int64_t have, Callback<void(const ItemUses&)> pay,
                  Action shop_closed);
// The quests open at a level; below it, the tip says which.
bool QuestsAreOpen();
// The dialog that says a resource is short, whose OK closes it and runs `go` once the quests are
// open.
void ExplainShortfall(const char* info, void (*go)());
// The same for ore and iron, which are won in the mine war.
void OfferMineBattle();

}  // namespace ProductionCosts
