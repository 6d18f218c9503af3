// The way into the mine war: the player's three mine-war teams, the mine car, the counters and the
// running event, with the buttons to the mine list, the ranking, the logs and the rules.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "mines/params.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class Slider;
class VirtualList;

// One mine-war team: its heroes, power, energy and what it mines.
class MineWarTeamItemScript final : public Component {
 public:
  void SetData(int teamId, int initId);
  void InitOtherPlayerHeroList();
  void UpdateWarTeamSelect(int teamId);
  void SetOccupyMineInfo();

  void Describe(Fields& fields) override;

  int currentTeamId = 0;
  std::shared_ptr<const msg::DMineTeamInfo> mineTeamInfo;
  bool isOccupy = false;

 private:
  void OnStart() override;
  void ShowSelected(bool selected);
  void EditTeam();
  std::string UnlockText() const;
  void SayWhatUnlocks();
  void CallBack();

  Ref<GameButton> GameButton_Back;
  Ref<GameButton> GameButton_EditTeam;
  Ref<GameButton> GameButton_Bg;
  Ref<Image> Image_Bg;
  Ref<Node> Image_Select;
  Ref<Label> Text_TeamNum;
  Ref<Label> Text_Power;
  Ref<Label> Text_State;
  Ref<Label> Text_Energy;
  Ref<Label> Text_Hourly;
  Ref<Label> Text_Time;
  Ref<Image> Image_Fill;
  Ref<Node> Rect_Heroes;
  Ref<Node> Image_Lock;
  Ref<Label> Text_Lock;
  Ref<Node> Rect_Mining;
};

class Window_MineWarReadyScript final : public UIWindow {
 public:
  using Param = MineWarReadyParam;

  static constexpr int MineEnergyItemId = 4004;
  static inline int playerSelectTeamId = 301;  // Shared by the rows; outlives the window.

  static int GetMineEnergyItemNum();
  void closeUI();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  bool IsAutoClose() const override { return false; }
  void OnBack() override;
  void OnClose() override;

  void ShowCounters();
  void ShowActivity();
  void ShowActivityTime();
  void ShowMineCar();
  void RefreshTeams();
  void FillTeam(MineWarTeamItemScript& row, int index);
  void CollectSuccess(int amount);
  void Fight();
  void Leave();
  void OpenRemembered(int id, Payload data = {});

  Param param;
  Ref<VirtualList> teams_;
  Ref<Slider> Slider_Car;
  Ref<Label> Text_CarCap;
  Ref<Node> Obj_CarCd;
  Ref<Label> Text_CarCd;
  Ref<Node> Effect_Glow;
  Ref<GameButton> GameButton_Collect;
  Ref<Node> Image_Box;
  Ref<Image> Image_ActivityIcon;
  Ref<Label> Text_ActivityTitle;
  Ref<Node> Rect_ActivityTime;
  Ref<Label> Text_ActivityTime;
};
