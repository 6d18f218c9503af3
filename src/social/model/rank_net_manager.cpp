#include "social/model/rank_net_manager.h"

#include "net/net.h"
#include "protocol/mines.pb.h"
#include "protocol/ranking.pb.h"

namespace {

void RequestRanking(int type) {
  msg::CSGainRanking request;
  request.setRankingType(type);
  Net::Send(request, false);
}

}  // namespace

void RankNetManager::RequestGlobalRankData() { RequestRanking(RankingType::kGlobal); }
void RankNetManager::RequestLocalRankData() { RequestRanking(RankingType::kLocal); }
void RankNetManager::RequestAllianceRankData() { RequestRanking(RankingType::kAlliance); }
void RankNetManager::RequestAllRankData() { RequestRanking(RankingType::kAll); }
void RankNetManager::RequestMineRankData() { Net::Send(msg::CSMineRanking(), false); }

// The body of OnSCGainRanking is the script layer's.
void SCRankingHandler::Register() { On<msg::SCGainRanking>(); }
