#include "mines/model/sc_mine_handler.h"

#include "mines/model/mine_battle_model.h"
#include "protocol/mines.pb.h"

namespace {

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

}  // namespace

void SCMineHandler::Register() {
  // TODO(mines): MineBattleLogModel takes these two first; the replies of the mine windows
  On<msg::SCMineInit>([](const auto& init) { Mines().SCMineInit(init); });
  On<msg::SCMineUpdate>([](const auto& update) { Mines().SCMineUpdate(update); });
  On<msg::SCMineInfos>([](const auto& reply) { Mines().GetMineInfos(reply); });
  On<msg::SCMineInfoUpdate>([](const auto& update) { Mines().SCMineInfoUpdate(update); });
  On<msg::SCMineRanking>([](const auto& reply) { RankModel::Instance().SCMineRanking(reply); });
  On<msg::SCMyMineRankingCollect>([](const auto& mine) {
    RankModel::Instance().SetMineCollectNumber(mine.getCollectAmount());
  });
}
