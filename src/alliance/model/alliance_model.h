// The player's alliance, the one last looked at, and the requests about them. Records change only
// when the server pushes an update, never with a request or its reply.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "alliance/model/alliance_data.h"
#include "core/singleton.h"
#include "engine/base/lifetime.h"
#include "engine/base/ptr.h"

struct ConfAllianceFlag;
struct ConfAllianceLabel;
struct HeroData;

// What a leader chooses when founding an alliance, or changes later.
struct AllianceSettings {
  std::string name;
  std::string desc;
  int bannerBackgroud = 0;
  int banner = 0;
  bool needRequest = false;
  int requiredTrophies = 0;
  int language = 0;
};

// The bounds that the windows enforce.
struct AllianceLimits {
  int AllianceNameMinLength, AllianceNameMaxLength;
  int AllianceDescMinLength, AllianceDescMaxLength;
  int AllianceLabelMaxLength;
  int RequiredMinTrophies, RequiredMaxTrophies, RequiredUnitTrophies;
  int AllianceMessageMaxLength;
};

class AllianceModel final : public Singleton<AllianceModel> {
 public:
  using Flags = std::vector<Ptr<const ConfAllianceFlag>>;

  bool HasLeague() const { return has_league_; }
  AllianceData& MyAllianceData() { return mine_; }
  const AllianceInfo& MyAllianceInfo() const { return mine_.AllianceInfo(); }
  // The player's alliance's settings as they stand, for a change of some of them.
  AllianceSettings MySettings() const;
  const AllianceMemberInfo& MyAllianceMemberInfo() const { return *mine_.AllianceSelfInfo(); }
  const AllianceMemberInfo& MyAllianceLeaderInfo() const { return *mine_.AllianceLeaderInfo(); }
  AllianceData& OtherAllianceData() { return other_; }
  const AllianceInfo& OtherAllianceInfo() const { return other_.AllianceInfo(); }
  bool IsHaveJurisdiction(AllianceJurisdiction jurisdiction) const;
  // The next one. When all have been shown there is none, and others are asked for.
  std::optional<AllianceInfo> GetRecommendLeagueInfo();

  // ---- The tables

  static AllianceLimits Limits();
  // With an empty slot at each end, which the indexes do not count.
  static Flags AllianceIconBgList();
  static Flags AllianceIconList();
  static int GetAllianceIconBgIndex(int sn);
  static int GetAllianceIconIndex(int sn);
  static int GetAllianceLanguageIndex(int sn);
  static Ptr<const ConfAllianceLabel> GetConfAllianceLabel(int index);
  static std::vector<int> GetAllianceLabelIds(const std::vector<int>& indexes);
  static std::string GetAllianceTypeString(AllianceType type);
  static int GetOpenAllianceNeedLevel();
  static bool IsOpenAlliance();
  static int GetAllianceCreateCost();

  // ---- Requests

  static void CSCreateLeague(const AllianceSettings& settings, const std::vector<int>& labels);
  // Sends only what differs.
  void CSLeagueChangeSetting(const AllianceSettings& settings, const std::string& leagueNotice,
                             bool battleOpen) const;
  void CSLeagueChangeLabel(const std::vector<int>& labels) const;
  static void CSLeagueSearch(const std::string& name);
  static void CSGetLeagueInfo(int64_t leagueId);
  static void CSCanRequest(int64_t leagueId);
  static void CSLeagueRequest(int64_t leagueId, const std::string& content);
  static void CSLeagueRequestAccept(int64_t humanId, int64_t leagueId);
  static void CSLeagueRequestReject(int64_t humanId, int64_t leagueId);
  static void CSLeagueLeave(int64_t leagueId);
  static void CSLeagueKick(int64_t humanId, int64_t leagueId);
  // `type` is the notice to show when it succeeds.
  void CSLeagueChangeRank(int64_t humanId, int rank, int64_t leagueId, AllianceError type);
  static void CSLeagueDismiss(int64_t leagueId, int64_t leaderId);
  void CSRecommendLeague() const;

  // ---- From the server; sc_league_handler.cpp has the replies that only bring a result

  void SCLeagueInit(const msg::SCLeagueInit& push);
  void SCLeagueUpdate(const msg::SCLeagueUpdate& push);
  static void SCLeagueNotice(const msg::SCLeagueNotice& notice);
  void SCLeagueSearch(const msg::SCLeagueSearch& reply);
  void SCGetLeagueInfo(const msg::SCGetLeagueInfo& reply);
  void SCRecommendLeague(const msg::SCRecommendLeague& reply);

  // ---- The war and the titan hunt

  static bool IsWarClose();
  // Whether the war of the player's alliance is in its battle stage.
  bool IsWarBattleBegan() const;
  // After a team was saved, since the war's defence team may now be complete.
  void UpdateWarRedPoint();
  // Whether this client is too old for the war.
  static bool IsWarNoticeVersion();
  // Each is true when it has told the player why the war is out of reach.
  bool WarCloseTip();
  bool ShowAllianceWarTwiceNotarize() const;
  static bool AllianceBossShowHarpoonHit();

  static void CSSetJoinWar(bool joinWar);
  static void CSLockTarget(int64_t targetId);
  static void CSReleaseLock(int64_t targetId);
  static void CSCanAttackTarget(int64_t targetId);
  // Its body, if any, is the script layer's: without one nothing is sent.
  static void CSAttackTarget(int64_t targetId);
  // `ident` is a new battle id.
  static void CSLeagueWarBattle(const std::vector<msg::DWarBattleHero>& heros, int64_t targetId,
                                int ident);
  static void CSObtainCountReward();
  static void CSObtainChestReward();

  // The war of the player's alliance.
  ::AllianceWarData& AllianceWarData() { return mine_.AllinaceWarData(); }
  ::AllianceWarInfo& AllianceWarInfo() { return AllianceWarData().AllianceWarInfo; }
  const ::AllianceWarInfo& AllianceWarInfo() const {
    return mine_.AllinaceWarData().AllianceWarInfo;
  }

  void SCLeagueWarInit(const msg::SCLeagueWarInit& push);
  void SCLeagueWarUpdate(const msg::SCLeagueWarUpdate& push);
  void SCAddWarLog(const msg::SCAddWarLog& push);
  void SCUpdateWarGrid(const msg::SCUpdateWarGrid& push);
  void SCDeleteWarGrid(const msg::SCDeleteWarGrid& push);
  void SCLeagueWarReward(const msg::SCLeagueWarReward& push);
  void SCLeagueWarBattle(const msg::SCLeagueWarBattle& reply);
  static void SCObtainChestReward(const msg::SCObtainChestReward& reply);
  // Their bodies, if any, are the script layer's.
  void SCSetJoinWar(const msg::SCSetJoinWar& reply);
  void SCAttackTarget(const msg::SCAttackTarget& reply);
  void SCObtainCountReward(const msg::SCObtainCountReward& reply);
  void SCReleaseLock(const msg::SCReleaseLock& reply);

  std::vector<AllianceInfo> SearchAllianceInfoList;
  std::vector<AllianceInfo> RecommendLeagueInfo;
  std::set<int64_t> AllianceMemberOnlineStatus;
  AllianceError changeRankType = AllianceError::None;

  // The screens that the hunt and the war map were entered from.
  int TitanBackScreenId = 0;
  int WarBackScreenId = 0;
  // The member whom the player attacked last; the map chooses it again after the battle.
  std::shared_ptr<WarMemberInfo> CurAtkWarMemberInfo;
  // The opponent of the war battle that began last. An empty position is null.
  std::shared_ptr<msg::DMatchInfo> MatchInfo;
  std::array<std::shared_ptr<HeroData>, 5> TeamHeroDatas;
  int MedalLv = 0;
  int WarSkillId = 0;

 private:
  void LeaveWarMap() const;
  void OfferRecommendationsWhenIdle();

  bool has_league_ = false;
  AllianceData mine_{true};
  AllianceData other_{false};
  std::size_t next_recommendation_ = 0;
  bool was_recommended_before_ = false;
  Scope waiting_to_recommend_;
};
