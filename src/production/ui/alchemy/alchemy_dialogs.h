// The dialogs of the alchemy lab: the research of a formula, the choice of the materials of one
// production, what a collection brought with the offer of extra essence, and the shard combine.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/controls/virtual_list.h"
#include "production/params.h"
#include "production/ui/cost_cells.h"
#include "production/ui/cost_item.h"
#include "ui/framework/ui_window.h"

class AlchemyLabMaterialItemScript;

// The cells of the eight layouts that hold from 1 to 18 cells, by the count that each suits.
class MaterialLayouts {
 public:
  // `path` has a {0} for the layout's count.
  void Bind(UIWindow& window, const std::string& path);
  const RewardUIData& For(int layout) const { return layouts_.at(layout); }
  void ClearAll();

 private:
  std::map<int, RewardUIData> layouts_;
};

// Checks the research's cost and starts it, or hands a shortfall to the payment.
class Window_AlchemyLabReseach final : public ConsumeWindow {
 public:
  using Param = AlchemyLabReseachParam;

  Window_AlchemyLabReseach();

  // Neither is called by the client itself.
  // A material cell of the item, with what is owned of it against `num`.
  void AddResourceItem(int id, int num);
  // The dialog that sends a player short of resources to the mine war, once the quests are open.
  void JumpQuest();

 private:
  void OnData() override;
  void OnConfirmClick() override;

  std::shared_ptr<msg::SCBuildingSmelter> m_SCBuildingFurnace;
  Ptr<const ConfCraftFormula> m_ConfAlchemyLabFormula;
};

// The player picks which materials one production spends, up to the number it needs.
class Window_AlchemyLabCraftingProduct final : public UIWindow {
 public:
  using Param = AlchemyLabCraftingProductParam;

  // A material cell of the item in the current layout, with `owned` as what can be chosen.
  void AddResourceItem(int id, int owned);
  // Neither is called by the client itself.
  void RefreshCostItem();
  void OnExchangeFunc();

 private:
  struct MaterialItemInfo {
    int m_ID = 0;
    Ref<AlchemyLabMaterialItemScript> m_Script;
    int m_Count = 0;
    int m_Remain = 0;
  };

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  // The sparks over the flask.
  void PlayEffect();
  void MaterialRefresh(int value, int id);
  void RefreshSliderInfo();
  void RefreshButtonState();
  void AutoFill();
  void Produce();
  std::vector<int> GetAllSelectID() const;

  Param _param;
  std::vector<MaterialItemInfo> _listItems;
  std::vector<int> order_;  // The materials of the cells, as they were added.
  std::map<int, MaterialItemInfo> _dicIteminfo;
  std::map<int, Ref<CostItemScript>> dicCostItemInfo;
  MaterialLayouts layouts_;
  int _currentMaterialNum = 0;
  int _maxMaterialNum = 0;
  int _remainIndex = 1;
  int64_t _needAllNum = 0;
  std::string _contentInfo;
};

// What a collection brought, and extra essence for gems.
class Window_AlchemyLabTransMutation final : public UIWindow {
 public:
  using Param = AlchemyLabTransMutationParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void ComputeBoost();
  void ShowCells();
  void RefreshButtonState(bool on);
  void Boost();

  std::shared_ptr<const msg::SCSmelterDrawItem> _scSmelterDrawItem;
  Ptr<const ConfCraftFormula> _confCraftFormula;
  int _itemIdRemain = 0;
  std::vector<int> _listRewardIDs;
  std::vector<int> _listNums;
  int _boostCost = 0;
  int _extraNum = 0;
  bool _isBoosted = false;
  int _remainIndex = 1;
  MaterialLayouts layouts_;
};

// Spends essence on one item of the offer that the player picks.
class Window_AlchemyCombineShards final : public UIWindow {
 public:
  using Param = AlchemyCombineShardsParam;

  // The reply to the combine, once its reward is shown: the script layer may take it; else the
  // dialog closes.
  void OnRefresh(const Payload& reply);

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void FillRow(Node& row, int rowIndex);
  void SelectCallback(int num, int index);
  void Combine();

  Ref<VirtualList> _awardList;

  std::vector<int> listRewards;
  std::vector<int> listNums;
  std::vector<Ref<AlchemyLabMaterialItemScript>> _listItemInfos;
  int _currentNum = 0;
  int _maxNum = 0;
  int _indexRemain = -1;
};
