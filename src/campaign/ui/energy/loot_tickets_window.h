// Sweeps a passed level several times at once: a loot ticket and the level's energy for each.
#pragma once

#include "battle/params.h"
#include "ui/framework/ui_window.h"

struct UseLootTicketsParam {
  int MissonID = 0;       // The level.
  EditTeamParamMain Obj;  // The team editor returns with it after the shop, when energy lacks.
};

class Window_UseLootTicketsScript final : public UIWindow {
 public:
  using Param = UseLootTicketsParam;
  static constexpr int kLootTicket = 5005;

  bool isCanAdd() const;
  // The most sweeps that full energy pays for, as `isCanAdd` counts them; 0 when a sweep is free.
  int mostNum() const;
  bool isCanRemove() const { return pitchNum > 1; }
  int Chosen() const { return pitchNum; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void initUI();
  void onHandleAddNum();
  void onHandleRemoveNum();
  void onHandleUse();

  int consumePveEnergy = 0;
  int haveLootNum = 0;
  int pitchNum = 1;
  bool isenoughPveEnergy = false;
  bool isenoughLoot = false;
  Param param;
};
