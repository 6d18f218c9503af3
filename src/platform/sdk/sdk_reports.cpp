/*
 * Sends analytics events and a summary of the player to the SDK. Both go through CallIfInUse, so a
 * report is never the first thing the SDK hears. The two SendEvent overloads meet in
 * SendDefinedEvent: one finds its values in the config tables by number, the other gets them from
 * the caller.
 */
#include "config/global_constants.h"
#include "config/tables/conf_accwiz_guide_data.h"
#include "config/tables/conf_guide_data.h"
#include "engine/base/log.h"
#include "platform/game_facts.h"
#include "platform/sdk/json_writer.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

void SDKManager::SendEvent(int sn) {
  HOTFIX(this, sn);
  const auto send = [this](const AnalyticsEventRow& row) {
    SendDefinedEvent(row.key, std::to_string(row.sn), row.type, row.des);
  };
  // The guide table wins when both tables hold the number. The second is asked only when the first
  // has no such row, and a number found in neither sends nothing.
  if (const auto row = ConfGuideData::Get(sn)) return send(*row);
  if (const auto row = ConfAccwizGuideData::Get(sn)) send(*row);
}

void SDKManager::SendEvent(Text key, int sn, Text type, std::string_view des) {
  HOTFIX(this, key, sn, type, des);
  // The escapes in des are decoded on this route only; the overload that reads the tables passes
  // row.des on as it stands.
  SendDefinedEvent(key, std::to_string(sn), type, DecodeUnicodeEscapes(des));
}

void SDKManager::SendDefinedEvent(Text eventId, Text eventItemId, Text eventItemAttr,
                                  Text eventAction) {
  HOTFIX(this, eventId, eventItemId, eventItemAttr, eventAction);
  Sdk().CallIfInUse("UserDefinedEvent", {eventId, eventItemId, eventItemAttr, eventAction});
}

void SDKManager::SubmitData(int paramInt, Text payAmount, Text payCurrency, Text payGoodsName,
                            Text payTransId) {
  HOTFIX(this, paramInt, payAmount, payCurrency, payGoodsName, payTransId);
  // The bridge would drop the call in hidden mode anyway; leaving here also saves the log line and
  // the gathering of the values.
  if (SdkBridge::IsHidden()) return;
  LogInfo("sdk--------SubmitData---payAmount---{}", payAmount);
  using std::to_string;
  const PlayerModel& player = PlayerModel::Instance();
  // The host gets 20 values by position, so inserting or moving one shifts the meaning of those
  // after it. Numbers are sent as text, a gem count of 250 as "250", except paramInt, which stays
  // an int and comes last.
  Sdk().CallIfInUse("submitData", {to_string(player.Gem()),
                                   to_string(GameFacts::StrongholdLevel()),
                                   to_string(player.createTime()),
                                   GlobalConstants::Instance().ClientVersion,
                                   GameFacts::AllianceName(),
                                   player.Uid(),
                                   to_string(player.ID()),
                                   player.Name(),
                                   to_string(player.Level()),
                                   "1",
                                   "1",
                                   "1",
                                   payAmount,
                                   payCurrency,
                                   payGoodsName,
                                   payTransId,
                                   to_string(player.totalCost()),
                                   to_string(GameFacts::CompletedSeason()),
                                   to_string(player.fiveStarNum()),
                                   paramInt});
}
