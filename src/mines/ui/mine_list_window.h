// The mines of one level, nine to a page: the player picks the level, the order and the page, and
// taps a mine for its menu. Pages, level and order live in the mine war model.
#pragma once

#include <memory>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/scene/component.h"
#include "mines/params.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class Slider;
class Toggle;
class VirtualList;

// One mine slot of a page.
class MineListItemElem final : public Component {
 public:
  void SetData(std::shared_ptr<const msg::DMineInfo> mine, int kind);
  void SetCdTime();
  void ClickMine();

  void Describe(Fields& fields) override;

  std::shared_ptr<const msg::DMineInfo> mMineInfo;

 private:
  void OnStart() override;
  void OnDestroy() override;

  RecordUnloadAssetsTable need_unload_;
  Ref<GameButton> GameButton_Icon;
  Ref<GameButton> GameButton_PowerBg;
  Ref<GameButton> GameButton_NameBg;
  Ref<GameButton> GameButton_LeftBg;
  Ref<Image> icon;
  Ref<Image> leftBg;
  Ref<Slider> timeSlider;
  Ref<Label> timeText;
  Ref<Label> lvText;
  Ref<Label> nameText;
  Ref<Label> powerText;
  Ref<Node> fireObj;
  Ref<Node> weaponObj;
};

// One page: an event mine, a rich mine, three normal and four poor ones.
class MineListItem final : public Component {
 public:
  static constexpr int kNormalSlots = 3;
  static constexpr int kPoorSlots = 4;

  void SetData(int page);

  void Describe(Fields& fields) override;

  std::shared_ptr<const msg::DMineInfo> activityMine;
  std::shared_ptr<const msg::DMineInfo> richMine;
  std::vector<std::shared_ptr<const msg::DMineInfo>> normalMineList;
  std::vector<std::shared_ptr<const msg::DMineInfo>> poorMineList;

 private:
  Ref<MineListItemElem> activityElem;
  Ref<MineListItemElem> richElem;
  std::vector<Ref<MineListItemElem>> normalElemList;
  std::vector<Ref<MineListItemElem>> poorElemList;
};

class Window_MineListScript final : public UIWindow {
 public:
  using Param = MineListParam;
  static constexpr int kLevels = 5;

  // The artifact furnace level that opens mine level `lv`; 0 when none does.
  static int GetBuildingLevel(int lv);
  // The occupier's name as a slot shows it.
  static std::string CheckName(std::string_view name);
  static std::string ShortName(std::string name);

  bool IsFullScreen() const override { return true; }
  void OnCrystalClick();

 private:
  void OnInit() override;
  void OnData() override;
  bool IsAutoClose() const override { return false; }
  void OnBack() override;
  void OnOpen() override;
  void OnLaterOpen() override;
  void OnClose() override;

  void HideMineOperate();
  void OnBlackClick();
  void OnBackMapClick();
  void OnRankClick();
  void OnLogClick();
  void OnEditTeamClick();
  void onHandleMineTokenTips();
  void onHandleGemTips();
  void onHandleClickShop();
  void OnTogglePowerValueChange(bool on);
  void OnToggleTimeValueChange(bool on);
  void OnClickLeft();
  void OnClickRight();
  void OnClickPageSpeed();
  void MoveToPage(int page);
  void ShowPageSpeed();
  void RefreshMineList();
  void UpdateAllShownList();
  void ListMoveToDesIndex(int index);
  void OnSnapNearestChanged(int index);
  void UpdatePageIndex();
  void ShowPage(int page);
  void ShowArrows();
  void InitMineLvData();
  void SetLvToggleText();
  void RequestMineDataByLv(int level);
  void SortByPower();
  void SortByTime();
  void SortBy(int sortType);
  void SetMineActive();
  void onClickMineActive();
  void refreshTokenUI();
  Ref<Node> OnGetItemByIndex(int index);
  int CurrentPage() const;

  bool m_DelayShow = false;
  int pageSpeed = 1;
  int skipToPage = 1;
  // A page that one press asked for before the server had sent it; 0 for none.
  int awaitedPage = 0;

  Ref<VirtualList> mMineListLoopListView;
  Ref<Label> mPageText;
  std::vector<Ref<Label>> Text_PageSpeedList;
  Ref<GameButton> GameButton_Left;
  Ref<GameButton> GameButton_Right;
  Ref<Toggle> Toggle_Power;
  Ref<Toggle> Toggle_Time;
  std::vector<Ref<Toggle>> levelToggles;
  Ref<Node> GameButton_Sign;
  Ref<Node> GameButton_MineToken;
  Ref<Node> GameButton_Gem;
  Ref<Image> Image_Sign;
  Ref<Label> Text_Sign;
};
