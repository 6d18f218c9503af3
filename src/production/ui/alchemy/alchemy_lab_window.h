// The window of an alchemy lab: the shard combine, then its formulas, one row each, and the
// player's food and gems.
#pragma once

#include <memory>

#include "production/model/alchemy_lab_model.h"
#include "production/params.h"
#include "ui/framework/ui_window.h"

class Label;
class Slider;
class VirtualList;

class Window_AlchemyLabScript final : public UIWindow {
 public:
  using Param = AlchemyLabParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  Ref<Node> ProvideRow(int index);
  void InitTokenUI();
  void OnRefreshCraftToken(const Payload& data);
  // When a production is cancelled. Its body, if any, is the script layer's.
  void OnCraftCancelBuild(const Payload& data);
  void RefreshShownRows(bool even_while_held);
  void JumpToFinished();
  void ShowTokenTip(bool food);

  Param m_Param;
  int _buildingClass = 0;
  AlchemyLabModel::Formulas _confCraftFormulas;
  float name_scale_ = -1;  // Of every formula's name, found as the list is filled.
  std::shared_ptr<msg::SCBuildingSmelter> _scBuildingCraft;
  bool m_IsLongPress = false;
  bool m_IsCraftingClick = false;

  Ref<VirtualList> list_;
  Ref<Label> title_;
  Ref<Label> food_num_;
  Ref<Slider> food_bar_;
  Ref<Label> gem_num_;
};
