// One troop, read-only: its picture, level, stars and bonuses, a legend's classes and skill, and,
// where it was opened from the troop's owner, its lock. Every bonus explains itself when tapped.
#pragma once

#include "troops/params.h"
#include "ui/framework/ui_window.h"

struct ConfTroopsEvolve;

class Window_TroopInfoScript final : public UIWindow {
 public:
  using Param = TroopInfoParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void initUI();
  void ShowLockButtons();
  void ShowFace();
  void setTroopSkill();
  void setProperty();
  void setLegendTroopProperty();
  void ShowTalentSkill();
  void ShowClasses();
  void ShowStat(std::string_view row, int value);
  void refreshUI(const TroopPtr& data);
  // The grade that bonuses and the skill are read at: a summon preview shows the troop evolved.
  int EvolutionLevel() const;

  void ShowStatTip(int stat, Ref<Node> button);
  void onHandleClass(Ref<Node> icon);
  void onHandleTalentSkill();
  void SendLock(bool locked);

  Param param;
  TroopPtr troopData;
  Ptr<const ConfTroopsEvolve> confTroopsEvolve;
};
