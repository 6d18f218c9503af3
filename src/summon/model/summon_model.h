// The state of summoning: the open pools as the server last sent them, the free summon's
// count-down, the last result, and what each pool can give (its preview).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "heroes/model/hero_data.h"
#include "protocol/summon.pb.h"

struct ConfDropHeros;
struct ConfDropTroops;
struct ConfSummonGroups;

// A pool's kind: the mutex column of its row. Kinds exclude each other.
enum class SummonTypeEnum {
  None = 0,
  Common = 1,
  Soldier = 2,
  Hero = 3,
  ElementHero = 4,
  Atlan_Rurozuvi = 5,
  Artifact = 6,
  Tavern_S2 = 7,
  Zuvevuv_S3 = 8,
  RadodivTower = 9,
  SummonOptional = 10,
  SummonS4 = 11,
  SummonMystery = 12,
  SummonS5 = 13,
  LegendTroop = 14,
  SuperElement = 15,
  GemVeins = 16,
  BlackFriday = 17,
  Harvest = 18,
};

// What a summon result entry is; these are not the kinds of the reward cells.
enum class SummonBonusType { Hero = 0, Troop = 1, Artifact = 2, Item = 3 };

// How the pending summon is paid.
enum class SummonPayment { Free = 0, Gems = 1, Tokens = 2 };

// The ways of CSSummonHero.summonWay.
namespace SummonWay {
inline constexpr int kFree = 1;
inline constexpr int kTokens = 2;
inline constexpr int kGemsOnce = 3;
inline constexpr int kGemsTen = 4;
inline constexpr int kGemsThirty = 5;
}  // namespace SummonWay

using SummonRecord = std::shared_ptr<msg::DSummonInfo>;

// One hero that a position of the pick-your-own pool offers.
struct OptionalHeroData {
  HeroPtr heroData;
  int typeID = 0;
};

class SummonModel final : public Singleton<SummonModel> {
 public:
  SummonModel();

  // ---- Requests
  void RequestSummonInfo();
  // Asks for the pools behind the player's back, once a session, so that the summon badge counts
  // the tokens in the bag from the start; nothing when they are known.
  void PrefetchSummonInfo();
  void SendSummon(int summonSn, int summonWay, int tokenSummonCount);
  void CSSummonOptionalHero(int summonSN, int posIndex, int typeid_, int heroid);

  // ---- Replies
  void InitSummonInfo(const msg::SCSummonInfo& info);
  void InitSummonInfoNew(const msg::SCSummonInfoNew& info);
  void InitSCSummonHero(const msg::SCSummonHero& reply);
  void InitSCSummonHeroNew(const msg::SCSummonHeroNew& reply);
  void InitSCSummonOpenSignBox(const msg::SCSummonOpenSignBox& reply);
  void OnSCSummonOptionalHero(const msg::SCSummonOptionalHero& reply);

  // Counts a claimed bonus box on every pool that shares it.
  void RefreshSummonBox(int groupsn, int id, int sign);

  // ---- Questions
  // Records share the life of the pool info they came in; windows may keep them.
  SummonRecord GetSummonInfo(int summonSN) const;
  // The pool of the first-summon window.
  bool TryGetSummonFirstData(Ptr<const ConfSummonGroups>& row) const;
  // Whether this account has been shown the first-summon window; kept on the device per player.
  bool HasMetSummonFirst() const;
  void SetMetSummonFirst(bool met);
  bool IsHaveFreeSummon() const;
  int GetFreeSummonNum() const;
  // The count of the summon badge. Before this session has seen the pools, the free summon that
  // the device last saw counts once its time has come.
  int GetFreeSummonBadge() const;
  bool IsSummonItemCanShowNew(const ConfSummonGroups& row) const;
  void AddToClickCache(int sn);
  int GetNewSummonCount() const;
  // -1 when the first is the higher priority.
  static int SortArr(const msg::DSummonInfo& a, const msg::DSummonInfo& b);

  // Opens the window of the pool the player works with; the hub passes its row's index.
  void ReopenCurrentSummonWindow(std::optional<int> index = std::nullopt);

  // The free summon's count-down; a step a second at most.
  void OnUpdate();

  // ---- Previews: what each pool can give
  void InitGroupData();
  void InitTroopGroupData();
  void InitArtifactGroupData();
  void InitDropConfs();
  void InitSummonData();
  int GetGroupHeroIndex(int index, int groupId) const;
  int GetGroupFiveStarTroopIndex(int index, int groupId) const;
  int GetGroupTroopIndex(int index, int groupId) const;
  int GetGroupHeroAndTroopIndex(int index, int groupIdHero, int groupTroop);
  // Whether that entry of the mix is a troop.
  bool IsTroopInHeroAndTroop(int index, int groupIdHero, int groupTroop);
  Ptr<const ConfDropHeros> GetDropHeros(int sn, int heroSn) const;
  Ptr<const ConfDropTroops> GetDropTroops(int sn, int troopSn) const;
  std::vector<OptionalHeroData> GetSelectHeroID(int groupId, int posIndex) const;
  bool GetContaintHeroID(int summmonSN, int typeId, int posIndex, int heroID) const;

  int YearMonthSn() const { return yearMonthSn_; }

  std::shared_ptr<msg::SCSummonInfo> SummonInfo;
  SummonRecord TopSummonInfo;
  std::map<int, std::vector<int>> ResultDropHeroDic;
  std::map<int, std::vector<int>> ResultDropArtifactDic;
  std::map<int, std::vector<int>> ResultDropTroopDic;
  std::map<int, std::vector<Ptr<const ConfDropHeros>>> DictDropHeros;
  std::map<int, std::vector<Ptr<const ConfDropTroops>>> DictDropTroops;
  std::vector<int> HeroAndTroop;
  std::vector<bool> HeroAndTroopIsTroop;  // Beside `HeroAndTroop`, entry for entry.
  SummonRecord FreeDSummonInfo;
  std::vector<msg::DBonus> SummonResultList;
  std::vector<msg::DBonus> SummonShowList;
  std::vector<int> AdditionalSummonCntList;
  std::vector<msg::DBonus> AdditionalSummonShowList;
  SummonTypeEnum CurSummonType = SummonTypeEnum::None;
  int CurSummonIndex = 0;
  std::map<int, std::vector<int>> SummonResultDropTroopDic;
  std::vector<int> OptionalHeroInfo;
  int CurCollectData = 0;
  Ptr<const ConfSummonGroups> CurSummonGroups;
  int IsGuid = 0;
  SummonPayment SummonType = SummonPayment::Free;
  std::vector<int> HideHeroList;

 private:
  void AskForPools(bool wait);
  std::vector<int> ClickCache() const;
  int CountNew(const std::map<int, std::vector<int>>& previews,
               const std::vector<int>& clicked) const;
  std::vector<int> MakePreview(const ConfSummonGroups& row);
  std::vector<int> OptionalPreview(const ConfSummonGroups& row, std::vector<int> drops);
  bool IsNewHero(int pool, int hero) const;
  void MakeHeroAndTroop(int groupIdHero, int groupTroop);

  double oldTime = 0;
  std::string cacheStringKey;
  int yearMonthSn_ = 0;
  bool hooked_ = false;
};

// The analytics sn of a pool opened from the hub, by its priority; 0 for another priority.
int SummonCollectSn(int priority);

// The window of a kind of pool.
int PoolWindowOf(int mutex);

// What a pool's badge and free button say of the free summons it has left (at least one): "Free",
// or "Free x3" with more than one.
std::string FreeSummonsText(int left);
