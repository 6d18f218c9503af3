/*
 * Routes the server's activity messages to the models that own the data: calendars and tarot,
 * season pass, puzzle and campaign chapters. Register subscribes one handler for each message
 * type, and the handlers mostly unpack fields and pass them on. The tarot replies are the
 * exception: they check the result code first, and on failure log it and leave the models and
 * windows untouched.
 */
#include "activities/model/sc_activity_handler.h"

#include "activities/model/activity_model.h"
#include "activities/model/power_exemption_model.h"
#include "activities/season_pass/battle_pass_model.h"
#include "campaign/model/chapter_mission_model.h"
#include "core/application_cmd.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "protocol/championship.pb.h"
#include "script/hot_fix.h"

namespace {

PowerExemptionModel& Boon() { return PowerExemptionModel::Instance(); }
BattlePassModel& Pass() { return BattlePassModel::Instance(); }
ActivityModel& Activities() { return ActivityModel::Instance(); }

// The result code the three tarot replies carry when the server accepted the request.
constexpr int kSuccess = 0;

void OnSCCalendarGiftInit(const msg::SCCalendarGiftInit& init) {
  // The model takes vectors, so the repeated field is copied out of the message. Nothing in the
  // model then depends on how long the message lives.
  Activities().OnSCCalendarGiftInit(init.getSn(), init.getActivityType(), init.getEndTime(),
                                    {init.getGrids().begin(), init.getGrids().end()});
}

void OnSCCalendarGiftUpdate(const msg::SCCalendarGiftUpdate& update) {
  Activities().OnSCCalendarGiftUpdate(update.getActivityType(),
                                      {update.getGrids().begin(), update.getGrids().end()});
}

void OnSCActivityTarotSelectPool(const msg::SCActivityTarotSelectPool& reply) {
  if (reply.getRet() != kSuccess)
    return LogUtil::LogErrorFormat("SCActivityTarotSelectPool Error Code={0}", reply.getRet());
  Activities().OpenTarot();
  // Reached only on success. A refused choice returns earlier and keeps the player's picks, so
  // they can be sent again.
  Activities().ClearSelectRewardList();
}

void OnSCActivityTarotStart(const msg::SCActivityTarotStart& reply) {
  if (reply.getRet() != kSuccess)
    return LogUtil::LogErrorFormat("SCActivityTarotStart Error Code={0}", reply.getRet());
  // The reply itself only sets off the shuffle.
  Notify(ApplicationCMD::TarotShuffle);
}

// The turn's reward travels with the event; a turn without one posts none.
void OnSCActivityTarotOpen(const msg::SCActivityTarotOpen& reply) {
  if (reply.getRet() != kSuccess)
    return LogUtil::LogErrorFormat("OnSCActivityTarotOpen Error Code={0}", reply.getRet());
  // Listeners have to cope with both forms of the event, with a drop and without.
  if (reply.has_dropinfo()) {
    Notify(ApplicationCMD::TarotOpen, reply.dropinfo());
  } else {
    Notify(ApplicationCMD::TarotOpen);
  }
  Activities().openPos = reply.getPos();
}

}  // namespace

void SCActivityHandler::Register() {
  HOTFIX(this);
  // A plain function names its message type in its parameter, so On can deduce it. The generic
  // lambdas below accept anything and need the type spelled out.
  On(&OnSCCalendarGiftInit);
  On(&OnSCCalendarGiftUpdate);
  On<msg::SCActivityClose>(
      [](const auto& close) { Activities().OnSCActivityClose(close.getSn()); });
  // The lambdas fetch the model when a message arrives, not while registering.
  On<msg::SCActivityTarotInit>([](const auto& init) { Activities().SCActivityTarotInit(init); });
  On<msg::SCActivityTarotUpdate>(
      [](const auto& update) { Activities().SCActivityTarotUpdate(update); });
  On(&OnSCActivityTarotSelectPool);
  On(&OnSCActivityTarotStart);
  On(&OnSCActivityTarotOpen);
  On<msg::SCActivityBattlepassInit>(
      [](const auto& init) { Pass().OnSCActivityBattlepassInit(init); });
  On<msg::SCActivityBattlepassUpdate>(
      [](const auto& update) { Pass().OnSCActivityBattlepassUpdate(update); });
  On<msg::SCActivityBattlepassQuestUpdate>(
      [](const auto& update) { Pass().OnSCActivityBattlepassQuestUpdate(update); });
  // Given without an instance, unlike the three pass handlers above, which work on the model's
  // object.
  On<msg::SCActivityBattlepassGainQuestReward>(
      &BattlePassModel::OnSCActivityBattlepassGainQuestReward);
  On<msg::SCActivityBattlepassGainStoreExp>(&BattlePassModel::OnSCActivityBattlepassGainStoreExp);
  On<msg::SCActivityBattlepassGainLevelReward>(
      &BattlePassModel::OnSCActivityBattlepassGainLevelReward);
  On<msg::SCActivityBattlepassBuyLevelExp>(&BattlePassModel::OnSCActivityBattlepassBuyLevelExp);
  // The chapter report belongs to the campaign's model, yet it is subscribed here with the
  // activities.
  On<msg::SCSyncChapterInfo>(
      [](const auto& report) { ChapterMissionModel::Instance().SetChapterInfo(report); });
  On<msg::SCRurozuviBoonInfo>([](const auto& info) { Boon().OnSCRurozuviBoonInfo(info); });
  On<msg::SCRurozuviBoonUpdate>([](const auto& update) { Boon().OnSCRurozuviBoonUpdate(update); });
  On<msg::SCRurozuviPuzzleReward>(
      [](const auto& reply) { Boon().OnSCRurozuviPuzzleReward(reply); });
  // The championship is the script layer's, which takes these replies over.
  On<msg::SCChampionshipInfo>();
  On<msg::SCChampionshipScoreReward>();
  On<msg::SCChampionshipRankReward>();
  On<msg::SCChampionshipActInfo>();
}
