// The pop-up over a tapped mine, with its attack and info buttons, and the mine car that fills
// with ore and is emptied by hand.
#pragma once

#include "assets/record_unload_assets_table.h"
#include "engine/scene/component.h"
#include "mines/params.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class Slider;

class Window_MineOperate final : public UIWindow {
 public:
  using Param = MineOperateParam;

  void OnAttackClick();
  void OnInfoClick();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void SetPointion();
  void ShowAttackState();

  Ref<Node> target;
  Ref<Node> container;
  Callback<void(int)> clickAction;
  Callback<void(const msg::DMineInfo&)> closeWindowAction;
  std::shared_ptr<const msg::DMineInfo> mMineInfo;
  Ref<GameButton> attackBtn;
  Ref<GameButton> infoBtn;
};

class Window_MineCar final : public UIWindow {
 public:
  void OnCloseClick();
  void OnCollectClick();

 private:
  void OnInit() override;
  void OnOpen() override;
  void SetResourceInfo();
  void CollectSuccess(int amount);

  Ref<GameButton> GameButton_Collect;
  Ref<Label> mCapText;
  Ref<Label> mPerText;
  Ref<Label> mCDText;
  Ref<Slider> mCapSlider;
  Ref<Image> Image_Icon;
  double curStoreNum = 0;
};

// Says that a team is out of energy and offers up to two ways on; the texts and actions are the
// opener's.
class Window_MineOutOfEnergyScript final : public UIWindow {
 public:
  using Param = MineOutOfEnergyParam;

  static const char* IconOf(EnergyType type);

  // Runs once the window is made. Its body, if any, is the script layer's.
  void InitData();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void Press(const Action& action);

  Param m_Param;
  MineTwiceNotarizeType m_TwiceNotarizeType = MineTwiceNotarizeType::None;
  EnergyType mEnergyType = EnergyType::MineEnergy;
};

// One reward of a mine fight, from a text "kind,id,least,most": kind 1 a resource, 2 an item.
// The script layer's ready-to-battle window shows its rewards with these.
class MineBattleReadyBonusItemScript final : public Component {
 public:
  // "50" for 50 to 50, "1-3" for 1 to 3; empty unless both read as numbers.
  static std::string AmountText(std::string_view least, std::string_view most);

  void SetData(std::string_view rewards);

 private:
  void OnDisable() override;
  RecordUnloadAssetsTable need_unload_;
};
