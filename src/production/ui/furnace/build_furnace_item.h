// One formula of the artifact furnace window: the artifact it makes, its state, and the buttons
// that research it, make it, finish either with gems, collect, and change the number still queued.
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "production/model/artifact_furnace_data.h"
#include "production/params.h"

class GameButton;
class Image;
class Label;
class UIButton;
class AdaptiveCostButton1;
struct ConfArtifactFormula;

class BuildFurnaceItemScript final : public Component {
 public:
  using Flag = Callback<void(bool)>;

  // `onCraftingClick` hears that the queue was changed by a click, and later that 2 s have passed;
  // `onLongPress` that a count button is held or let go.
  void SetData(Ptr<const ConfArtifactFormula> formula,
               std::shared_ptr<msg::SCBuildingFurnace> snapshot, int buildingLevel, bool isLastItem,
               Flag onCraftingClick, Flag onLongPress);

  ::FurnaceState FurnaceState() const { return m_FurnaceState; }
  int CraftingCurNum() const { return m_CraftingCurNum; }
  int CraftingMaxNum() const { return m_CraftingMaxNum; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void SetArtifactFurnaceData();
  void UpdateView();
  void SetFurnaceState();
  void SetResearching();
  void SetCraftingNum();
  void SetCraftingButton();

  void ClickResearch();
  void ClickCraft();
  void ClickCraftingFree();
  void ClickCount(bool add);
  void PressCount(bool add, bool held, int repeat);

  void AddOne(int repeat);
  void RemoveOne(int repeat);
  // Takes the cost of one more unit queued, or gives back that of one fewer.
  void Reserve(int units, int repeat);
  void StopProduction();
  void SendCount() const;
  void OpenConsume(FurnaceConsumeType type) const;

  Ptr<const ConfArtifactFormula> m_ConfArtifactFormula;
  int m_ArtifactId = -1;
  bool m_IsLastItem = false;
  std::shared_ptr<msg::SCBuildingFurnace> m_SCBuildingFurnace;
  int m_BuildingId = -1;
  int m_BuildingLevel = 1;
  std::shared_ptr<ArtifactFurnaceData> m_ArtifactFurnaceData;
  ::FurnaceState m_FurnaceState = ::FurnaceState::None;
  int m_CraftingCurNum = 0;
  int m_CraftingMaxNum = 0;
  bool m_CraftingClick = false;
  double m_CraftingClickTime = 0;
  Flag m_CraftingClickCallback;
  Flag m_LongPressCallback;

  Ref<Node> Rect_Outline;
  Ref<Image> Image_ArtifactIcon;
  Ref<Label> Text_ArtifactName;
  Ref<Label> Text_ArtifactNum;

  Ref<Node> Rect_Lock;
  Ref<Label> Text_LockTitle;
  Ref<Label> Text_LockDesc;
  Ref<Node> Image_Lock;
  Ref<Node> Rect_ResearchParent;
  Ref<Node> Rect_Research;
  Ref<Label> Text_ResearchDesc;
  Ref<GameButton> GameButton_Research;
  Ref<Node> Rect_Researching;
  Ref<Label> Text_ResearchingDesc;
  Ref<Label> Text_ResearchingTime;
  Ref<GameButton> GameButton_Researching;
  Ref<Label> Text_ResearchingGemNum;
  Ref<AdaptiveCostButton1> AdaptiveCostButton1_Researching;
  Ref<Node> Rect_ResearchWaiting;
  Ref<Node> Rect_ResearchDone;
  Ref<Label> Text_ResearchDoneDesc;
  Ref<GameButton> GameButton_ResearchDone;
  Ref<Node> Rect_CraftParent;
  Ref<Node> Rect_Craft;
  Ref<Label> Text_CraftDesc;
  Ref<GameButton> GameButton_Craft;
  Ref<Node> Rect_Crafting;
  Ref<Label> Text_CraftingDesc;
  Ref<Label> Text_CraftingTime;
  Ref<UIButton> GameButton_CraftingAdd;
  Ref<Node> Rect_CraftingNum;
  Ref<Label> Text_CraftingNum;
  Ref<UIButton> GameButton_CraftingDel;
  Ref<GameButton> GameButton_Crafting;
  Ref<GameButton> GameButton_CraftingFree;
  Ref<Label> Text_CraftingGemNum;
  Ref<AdaptiveCostButton1> AdaptiveCostButton1_Crafting;
  Ref<Node> Rect_CraftDone;
  Ref<Label> Text_CraftDoneDesc;
  Ref<GameButton> GameButton_CraftDone;
};
