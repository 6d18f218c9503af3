#include "home/ui/windows/enemy_raid_window.h"

#include "battle/model/battle_log_model.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "home/ui/windows/raid_log_row.h"
#include "player/ui/energy/energy_bar.h"
#include "protocol/pvp.pb.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/rendering/ui_color.h"

void Window_EnemyRaidScript::OnInit() {
  CloseOnClick("gameButton_Close");
  CloseOnClick("gameButton_Next");
}

void Window_EnemyRaidScript::OnOpen() {
  const BattleLogModel::Logs& logs = BattleLogModel::Instance().enemyRaidlogs;
  int64_t lostMedalNum = 0;
  for (const auto& [id, log] : logs) lostMedalNum += log->getMedalChange();
  ShowMedals(lostMedalNum);
  PvpBattleLogItemScript::ShowLogs(*Child<ScrollViewLoop>("scrollViewLoop_BattleLogList"), logs,
                                   PvpLogTypeFrom::RaidEnemy);

  const Ref<PlayerEnergyScript> energy = Child<PlayerEnergyScript>("Rect_Top");
  energy->Init();
  Listen(ApplicationCMD::REFRESH_TOKEN, [energy] { energy->UpdateEnergy(); });
}

void Window_EnemyRaidScript::OnClose() {
  MessageQueueManager::Instance().CheckMessageQueue(Id());
  Dispose();
}

void Window_EnemyRaidScript::ShowMedals(int64_t change) {
  const Ref<Label> total = Child<Label>("cup_num");
  total->SetText(change < 0   ? std::to_string(change)
                 : change > 0 ? Tr("raid_battle_report_desc_002", change)
                              : Tr("raid_battle_report_desc_003", 0));
  total->SetTint(change < 0 ? UIColor::red3 : UIColor::green1);
  Child<Label>("tip2")->SetText(
      Tr(change > 0 ? "raid_land_report_desc_009" : "raid_land_report_desc_008"));
}
