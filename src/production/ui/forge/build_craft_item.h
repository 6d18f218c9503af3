// One formula of the forge window: its item, its state, and the buttons that research it, make it,
// finish either with gems, collect, and change the number still queued.
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "production/model/craft_data.h"
#include "production/params.h"
#include "production/ui/craft_row_widgets.h"

class GameButton;
class Image;
class Label;
class UIButton;
class AdaptiveCostButton1;
struct ConfCraftFormula;

class BuildCraftItemScript final : public Component, private CraftRowWidgets {
 public:
  using Flag = Callback<void(bool)>;

  // `onCraftingClick` hears that the queue was changed by a click, and later that 2 s have passed;
  // `onLongPress` that a count button is held or let go.
  void SetData(Ptr<const ConfCraftFormula> formula, std::shared_ptr<msg::SCBuildingCraft> snapshot,
               int buildingLevel, bool isLastItem, Flag onCraftingClick, Flag onLongPress);

  ::CraftState CraftState() const { return m_CraftState; }
  int CraftingCurNum() const { return m_CraftingCurNum; }
  int CraftingMaxNum() const { return m_CraftingMaxNum; }
  const std::shared_ptr<CraftData>& Data() const { return m_CraftData; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void SetCraftData();
  void UpdateView();
  void SetCraftState();
  void SetResearching();
  void SetCraftingNum();
  void SetCraftingButton();

  void ClickItemTip();
  void ClickResearch();
  void ClickResearching();
  void ClickResearchDone();
  void ClickCraft();
  void ClickCrafting();
  void ClickCraftingFree();
  void ClickCraftDone();
  void ClickAdd();
  void PressAdd(bool held, int repeat);
  void ClickDel();
  void PressDel(bool held, int repeat);

  bool MayChangeCount() const;
  void AddOne(int repeat);
  void RemoveOne(int repeat);
  void TakeOneBack(int repeat);
  // Takes the cost of more units queued, or gives back that of fewer.
  void Reserve(int units, int repeat);
  void StopProduction();
  void SendCount() const;
  void OpenConsume(CraftConsumeType type) const;
  int BuildingId() const { return m_BuildingId; }

  Ptr<const ConfCraftFormula> m_ConfCraftFormula;
  int m_CraftId = -1;
  bool m_IsLastItem = false;
  std::shared_ptr<msg::SCBuildingCraft> m_SCBuildingCraft;
  int m_BuildingId = -1;
  int m_BuildingLevel = 1;
  std::shared_ptr<CraftData> m_CraftData;
  ::CraftState m_CraftState = ::CraftState::None;
  int m_CraftingCurNum = 0;
  int m_CraftingMaxNum = 0;
  bool m_CraftingClick = false;
  double m_CraftingClickTime = 0;
  Flag m_CraftingClickCallback;
  Flag m_LongPressCallback;

  Ref<GameButton> GameButton_Crafting;
};
