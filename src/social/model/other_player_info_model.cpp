/*
 * Turns a profile record, from either a player lookup or a mine's detail view, into the fields the
 * profile views read. Both replies end in SetPlayerInfo, which overwrites the previous player,
 * rebuilds the team through AddToTeam and posts the notification last, so listeners find a
 * complete profile.
 */
#include "social/model/other_player_info_model.h"

#include "artifacts/model/artifact_data.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "heroes/model/hero_data.h"
#include "hotupdate/script.h"
#include "protocol/mines.pb.h"
#include "protocol/social.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_data.h"
#include "util/text_util.h"

void OtherPlayerInfoModel::OnSCGetPlayerInfo(const msg::SCGetPlayerInfo& reply) {
  HOTFIX(this, reply);
  SetPlayerInfo(reply.getResult());
}

void OtherPlayerInfoModel::OnSCGetPlayerInfo(const msg::SCMineDetailView& reply) {
  HOTFIX(this, reply);
  if (reply.getResult()) return SetPlayerInfo(reply.getOpponentInfo());
  LogInfo("SCMineDetailView get player info null----{}", reply.getErrorCode());
}

void OtherPlayerInfoModel::SetPlayerInfo(Ptr<const msg::DPlayerInfo> info) {
  HOTFIX(this, info);
  if (!info) return LogInfo("get player info null----------------");
  id = info->getId();
  Name = TextUtil::FilterFontSizeTag(info->getName(), true);
  level = info->getLevel();
  medal = info->getMedal();
  imageId = info->getImageId();
  avatarInfo = info->getAvatarInfo();
  globalRank = info->getGlobalRank();
  // -1 stands for a time the server did not send, which keeps it apart from a real value of 0.
  lastActiveTime = info->lastActiveTimeSpecified() ? info->getLastActiveTime() : -1;
  leagueId = info->getLeagueId();
  LeagueName = TextUtil::FilterFontSizeTag(info->getLeagueName(), true);
  banner = info->getBanner();
  bannerBack = info->getBannerBack();
  rank = info->getRank();
  joinTime = info->getJoinTime();

  // AddToTeam only adds to the totals and fills single slots, so without this reset the last
  // player's heroes and power would carry over.
  teamHeros = {};
  teamPower = teamCost = 0;
  for (const msg::DMatchHero& entry : info->getHeros()) AddToTeam(entry);
  Notify(ApplicationCMD::GetOtherPlayerInfo);
}

void OtherPlayerInfoModel::AddToTeam(const msg::DMatchHero& entry) {
  HOTFIX(this, entry);
  constexpr int kLastBasicTroop = 5;
  // Positions count from 1: position 1 fills slot 0 and position 5 slot 4. An entry at 0 or 6 is
  // dropped before it can touch the totals.
  if (entry.getPosition() < 1 || entry.getPosition() > std::ssize(teamHeros)) return;
  const auto hero = std::make_shared<HeroData>();
  hero->InitData(*entry.getHero(), entry.getTroopSn(), entry.getTroopLevel(), entry.getTroopGrade(),
                 entry.getEquipmentSn(), entry.getEquipmentLevel(), entry.getEquipmentRank());
  hero->InitAssistData(entry.getAssistAtk(), entry.getAssistDef(), entry.getAssistHp(),
                       {entry.getAssistSkills().begin(), entry.getAssistSkills().end()});
  teamHeros[entry.getPosition() - 1] = hero;
  teamCost += hero->TeamCost;
  teamPower += hero->FightNum;
  // A carried troop numbered 5 or lower adds nothing of its own to the team's power; from 6 on its
  // TeamPower is added.
  if (hero->carryTroop && entry.getTroopSn() > kLastBasicTroop)
    teamPower += hero->carryTroop->TeamPower;
  if (hero->carryArtifact) teamPower += hero->carryArtifact->Power();
}

void NewOtherPlayerModel::OnSCGetPlayerInfo(const msg::SCGetPlayerInfo& reply) {
  HOTFIX(nullptr, reply);
}
