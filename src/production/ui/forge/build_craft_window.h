// The window of a forge or hunter lodge: its formulas, one row each, the player's food and iron,
// and the items that are finished and wait.
#pragma once

#include <memory>
#include <vector>

#include "production/model/craft_model.h"
#include "production/params.h"
#include "ui/framework/ui_window.h"

class BuildCraftItemScript;
class CraftData;
class Label;
class Slider;
class VirtualList;

// The four lifecycle hooks are private overrides, so the framework reaches them through UIWindow
// and other code cannot call them on this type directly.
class Window_BuildCraftScript final : public UIWindow {
 public:
  using Param = BuildCraftParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void OpenData();
  void UpdateData();
  void InitUI();
  void InitTokenUI();
  void ShowToken(int64_t food, int64_t iron);
  void FillRow(BuildCraftItemScript& row, int index);
  void RefreshAllShownItem();
  void ShowSatisticsInfo();
  void ShowOutputInfo(const std::shared_ptr<CraftData>& data);
  void HideOutput();
  void ClickCollect();
  void ShowTokenTip(bool food);
  void OnRefreshCraftToken(const Payload& data);

  Param m_Param;
  int m_BuildingClass = 0;
  CraftModel::Formulas m_ConfCraftFormulas;
  // Shared ownership keeps the building's snapshot alive while this window holds it.
  // BuildCraftConsumeParam carries one too, for the dialog that confirms a cost.
  std::shared_ptr<msg::SCBuildingCraft> m_SCBuildingCraft;
  // This is the pointer type that Window_CraftCostConsumeTip takes as its Param, so handing it
  // over shares one CraftData, and the tip reads the same object and not a copy.
  std::shared_ptr<CraftData> _craftData;
  float _produceCostTime = 0;
  bool m_IsCraftingClick = false;
  bool m_IsLongPress = false;
  bool m_IsRefreshToken = false;

  Ref<VirtualList> list_;
  Ref<Label> title_;
  Ref<Label> food_num_;
  Ref<Slider> food_bar_;
  Ref<Label> iron_num_;
  Ref<Slider> iron_bar_;
  Ref<Node> output_;
  Ref<Label> output_text_;
};
