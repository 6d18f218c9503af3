/*
 * Shows the stored enemy raids as a list, with the sum of their medal changes and the player's
 * energy. OnInit binds the nodes, OnData sizes the list, and OnOpen copies the logs from
 * BattleLogModel into dBattleLogList. The rows and the medal total both read that copy, so they
 * agree with each other even if the model changes while the window is open.
 */
#include "home/ui/windows/enemy_raid_window.h"

#include "battle/model/battle_log_model.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "engine/graphics/screen.h"
#include "engine/text/label.h"
#include "home/ui/windows/raid_log_row.h"
#include "player/ui/energy/energy_bar.h"
#include "protocol/pvp.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/num_helper.h"

void Window_EnemyRaidScript::OnInit() {
  HOTFIX(this);
  Bind(mPlayerEnergyScript, "Rect_Top");
  mPlayerEnergyScript->Init();
  Bind(loopListView, "scrollViewLoop_BattleLogList");
  Bind(uiMask, "scrollViewLoop_BattleLogList/Viewport");
  Bind(medalNum, "Rect_Bottom/cup_num");
  Bind(medalTip, "Rect_Bottom/tip2");
  Bind(refObj, "list_reference");
  OnClick("gameButton_Close", &Window_EnemyRaidScript::closeUI);
  OnClick("Rect_Bottom/gameButton_Next", &Window_EnemyRaidScript::closeUI);
}

void Window_EnemyRaidScript::OnData() {
  HOTFIX(this);
  CalculateListHeight();
}

// The list takes the height that the reference leaves it: the canvas's, less what the reference
// lacks of its parent's.
void Window_EnemyRaidScript::CalculateListHeight() {
  HOTFIX(this);
  // Zero or negative while the reference is no higher than its parent. With a reference of 900 in
  // a parent of 1200 the delta is -300, and a screen height of 1334 gives a list of 1034.
  const float delta = refObj->Size().y - refObj->Parent()->Size().y;
  Node& list = loopListView->GetNode();
  list.SetSize({list.Size().x, ScreenSize().y + delta});
}

void Window_EnemyRaidScript::OnOpen() {
  HOTFIX(this);
  // Emptied first, or a second opening would append the same raids again and count their medals
  // twice.
  dBattleLogList.clear();
  for (const auto& [id, log] : BattleLogModel::Instance().enemyRaidlogs) {
    dBattleLogList.push_back(log);
  }
  loopListView->SetItems<PvpBattleLogItemScript>(
      std::ssize(dBattleLogList),
      {this, [this](int index, PvpBattleLogItemScript& row) { OnGetItemByIndex(index, row); }});
  ShowMedals();
  // Redraws the energy on later refreshes; the direct call below draws it for the opening itself.
  Listen(ApplicationCMD::REFRESH_TOKEN, [this] { mPlayerEnergyScript->UpdateEnergy(); });
  mPlayerEnergyScript->UpdateEnergy();
}

void Window_EnemyRaidScript::OnClose() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
  Dispose();
}

void Window_EnemyRaidScript::closeUI() {
  HOTFIX(this);
  WindowManager::HideWindow(Id());
}

void Window_EnemyRaidScript::OnGetItemByIndex(int index, PvpBattleLogItemScript& row) {
  HOTFIX(this, index, row);
  // An index outside the copy or an empty entry leaves the row as it was.
  if (index < 0 || index >= std::ssize(dBattleLogList) || !dBattleLogList[index]) return;
  row.InitUI(*dBattleLogList[index], PvpLogTypeFrom::RaidEnemy);
}

void Window_EnemyRaidScript::ShowMedals() {
  HOTFIX(this);
  // Despite the name, a negative sum is a loss: changes of -12 and +5 give -7, shown in red. Zero
  // has a text of its own but shares the green tint with a gain and the tip with a loss.
  lostMedalNum = 0;
  for (const auto& log : dBattleLogList) lostMedalNum += log->getMedalChange();
  medalNum->SetText(lostMedalNum < 0   ? NumHelper::WholeNumber(lostMedalNum)
                    : lostMedalNum > 0 ? Tr("raid_battle_report_desc_002", lostMedalNum)
                                       : Tr("raid_battle_report_desc_003", 0));
  medalNum->SetTint(lostMedalNum < 0 ? UIColor::red3 : UIColor::green1);
  medalTip->SetText(
      Tr(lostMedalNum > 0 ? "raid_land_report_desc_009" : "raid_land_report_desc_008"));
}
