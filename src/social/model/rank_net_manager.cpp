/*
 * Sends the ranking requests: four differ only in the type number put into one shared message,
 * while the mines' ranking has a message of its own. No answer is stored here.
 */
#include "social/model/rank_net_manager.h"

#include "net/net.h"
#include "protocol/mines.pb.h"
#include "protocol/ranking.pb.h"
#include "script/hot_fix.h"

namespace {

// A further kind of ranking needs a RankingType value and one more caller of this function.
void RequestRanking(int type) {
  msg::CSGainRanking request;
  request.setRankingType(type);
  Net::Send(request, false);
}

}  // namespace

void RankNetManager::RequestGlobalRankData() {
  HOTFIX(nullptr);
  RequestRanking(RankingType::kGlobal);
}
void RankNetManager::RequestLocalRankData() {
  HOTFIX(nullptr);
  RequestRanking(RankingType::kLocal);
}
void RankNetManager::RequestAllianceRankData() {
  HOTFIX(nullptr);
  RequestRanking(RankingType::kAlliance);
}
void RankNetManager::RequestAllRankData() {
  HOTFIX(nullptr);
  RequestRanking(RankingType::kAll);
}
void RankNetManager::RequestMineRankData() {
  HOTFIX(nullptr);
  Net::Send(msg::CSMineRanking(), false);
}

// The body of OnSCGainRanking is the script layer's.
void SCRankingHandler::Register() {
  HOTFIX(this);
  On<msg::SCGainRanking>();
}
