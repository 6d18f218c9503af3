// The pop-up that reports the latest raids against the player, and the medals that they cost or
// won.
#pragma once

#include <memory>
#include <vector>

#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

class Label;
class PlayerEnergyScript;
class PvpBattleLogItemScript;
class ScrollViewLoop;

class Window_EnemyRaidScript final : public UIWindow {
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void closeUI();
  void CalculateListHeight();
  void OnGetItemByIndex(int index, PvpBattleLogItemScript& row);
  void ShowMedals();

  Ref<PlayerEnergyScript> mPlayerEnergyScript;
  Ref<ScrollViewLoop> loopListView;
  // The list's viewport. The engine's clip cuts the rows' effects wherever they move, so unlike a
  // mask of fixed bounds it has no range to refresh when the window opens or closes.
  Ref<Node> uiMask;
  Ref<Label> medalNum;
  Ref<Label> medalTip;
  Ref<Node> refObj;  // Stretches with the screen; the list is as high as it is.
  // What the window shows: the enemy raids as they were when it opened, the newest first.
  std::vector<std::shared_ptr<const msg::DBattleLog>> dBattleLogList;
  int64_t lostMedalNum = 0;
};
