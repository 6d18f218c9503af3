// The window of an artifact furnace: its formulas, one row each, the player's iron and ore, and
// the artifacts that are made and wait.
#pragma once

#include <memory>

#include "production/model/furnace_model.h"
#include "production/params.h"
#include "ui/framework/ui_window.h"

class BuildFurnaceItemScript;
class ArtifactFurnaceData;
class Label;
class Slider;
class VirtualList;

class Window_BuildFurnaceScript final : public UIWindow {
 public:
  using Param = BuildFurnaceParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void InitTokenUI();
  void ShowToken(int64_t iron, int64_t ore);
  void FillRow(BuildFurnaceItemScript& row, int index);
  void RefreshAllShownItem();
  void ShowSatisticsInfo();
  void ShowOutputInfo(const std::shared_ptr<ArtifactFurnaceData>& data);
  void ClickCollect();
  void ShowTokenTip(bool iron);
  void OnRefreshFurnaceToken(const Payload& data);

  Param m_Param;
  FurnaceModel::Formulas m_ConfArtifactFormulas;
  std::shared_ptr<msg::SCBuildingFurnace> m_SCBuildingFurnace;
  std::shared_ptr<ArtifactFurnaceData> _artifactFurnaceData;
  float _produceCostTime = 0;
  bool m_IsCraftingClick = false;
  bool m_IsLongPress = false;
  bool m_IsRefreshToken = false;

  Ref<VirtualList> list_;
  Ref<Label> iron_num_;
  Ref<Slider> iron_bar_;
  Ref<Label> ore_num_;
  Ref<Node> output_;
  Ref<Label> output_text_;
};
