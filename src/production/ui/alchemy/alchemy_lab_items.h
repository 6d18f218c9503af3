// The rows of the alchemy lab window: the shard combine at the top, then one per formula, with its
// state and the buttons that research it, produce it, finish either with gems and collect it.
#pragma once

#include <memory>
#include <span>

#include "engine/base/callback.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "production/model/alchemy_lab_data.h"
#include "production/ui/craft_row_widgets.h"

class AdaptiveCostButton1;
class GameButton;
class Image;
class Label;
class Slider;
class UIButton;
struct ConfCraftFormula;
struct ConfItem;

// Spends essence on one item of an offer.
class AlchemyLabCraftFirstItemScript final : public Component {
 public:
  void IniteData();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<GameButton> _gameButtonFunc;
  Ref<GameButton> _gameButtonTip;
  Ref<Image> _imageFrame;
  Ref<Image> _imageIcon;
  Ref<Label> _textName;
  Ref<Label> _textNum;
  Ref<Label> _textDes;
  Ref<Slider> _sliderItem;
  Ptr<const ConfItem> _confitem;
  int _currentRemain = 0;
  int _ItemIDRemain = 0;
};

class AlchemyLabCraftItemScript final : public Component, private CraftRowWidgets {
 public:
  using Flag = Callback<void(bool)>;

  void IniteData(Ptr<const ConfCraftFormula> configData,
                 std::shared_ptr<msg::SCBuildingSmelter> buildingCraft, int buildingLevel,
                 bool isLast, Flag onCraftingClick, Flag onLongPress);
  void Show();
  void Hide();
  // The formulas of a list name what they make at one size: the scale of the name that shrinks
  // most in this row, and the name drawn at it.
  float NameScale(std::span<const Ptr<const ConfCraftFormula>> formulas);
  void FitName(float scale);

  ::CraftState CraftState() const { return m_CraftState; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void SetCraftData();
  void UpdateView();
  void SetCraftState();
  void SetTimers();
  int GetCanBuildNums() const;
  void OpenProduct() const;
  void ClickResearch();
  void ClickAdd();
  void ClickDel();
  // The collect button of a producing formula, hidden unless the script layer shows it. Its body,
  // if any, is the script layer's.
  void ClickCollection();
  void PressDel(bool held, int repeat);
  void RemoveOne();
  void GiveOneBack();
  void StopProduction();
  void CSCraftChangeCount() const;
  bool HunterLodgeSwitch() const;

  Ptr<const ConfCraftFormula> m_ConfCraftFormula;
  int m_CraftId = -1;
  bool m_IsLastItem = false;
  std::shared_ptr<msg::SCBuildingSmelter> m_SCBuildingAlchemyLab;
  int m_BuildingId = -1;
  int m_BuildingLevel = 1;
  ::CraftState m_CraftState = ::CraftState::None;
  int m_CraftingCurNum = 0;
  int _CraftFinishNum = 0;
  std::shared_ptr<AlchemyLabData> m_CraftData;
  Flag m_CraftingClickCallback;
  Flag m_LongPressCallback;
  bool m_CraftingClick = false;
  double m_CraftingClickTime = 0;
  int _skipCost = 0;

  Ref<Node> Rect_Type0;
  Ref<Node> Rect_Type1;
  Ref<Label> Text_CraftDoneButtonDesc;
  Ref<GameButton> GameButton_Collection;
};
