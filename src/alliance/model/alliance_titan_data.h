// The titan hunt of the player's alliance: the titan now and the next one, its attacks and the
// totals of each member, the player's last titan battle, a hunt's result and the titan's place on
// the campaign map.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/model/alliance_records.h"
#include "engine/base/geometry.h"
#include "engine/base/ptr.h"

struct ConfAllianceBoss;
struct ConfItem;
struct ConfMonster;
struct ConfSkill;
class AllianceData;

namespace msg {
class DDropInfo;
class DLeagueBoss;
class DLeagueBossEvent;
class SCBattleResult;
class SCLeagueBossResultMsg;
}  // namespace msg

enum class TitanType { None, Ordinary, Rare };

// The states of a titan.
enum TitanState { kTitanActive = 1, kTitanDefeated = 2, kTitanEscaped = 3 };

// What the tables say of a titan.
struct TitanFacts {
  static Ptr<const ConfAllianceBoss> GetConfAllianceBoss(int titanId);
  static Ptr<const ConfMonster> GetConfMonster(int titanId);

  static std::string Name(int titanId);
  static std::string Model(int titanId);
  static int MaxHp(int titanId, int fallback);
  static int Star(int titanId);
  static TitanType Type(int titanId);
  static std::string LabelSprite(int titanId);
  static std::string LabelSprite2(int titanId);
  static float ModelScale(int titanId);
  // The glow behind the titan, by its element; empty without one.
  static std::string EffectBgName(int titanId);
  // What a rare titan may drop besides.
  static Ptr<const ConfItem> DropConfItem(int titanId);
  static int DropItemStar(int titanId);
  static bool IsHaveSpecialResist(int titanId);
  static Ptr<const ConfSkill> SpecialResistSkill(int titanId);
};

// One titan: the one hunted now, or the one to come (Id 0).
struct AllianceTitanInfo {
  std::string Name() const;
  int MaxHp() const;
  int Star() const;
  TitanType Type() const;
  int Battlefield() const;
  int LevelId() const;
  Ptr<const ConfItem> DropConfItem() const;
  int DropItemStar() const;

  int64_t AllianceId = 0;
  int Id = 0;
  int HarpoonAttackNum = 0;
  std::vector<int> HarpoonNumConfig;
  int CurHp = 0;
  // Server milliseconds: when it escapes, or when the next comes; 0 when it is over, -1 for none.
  int64_t EndTime = 0;
};

// One attack, or a member's total.
struct AllianceTitanEvent {
  void SetAllianceTitanEvent(const msg::DLeagueBossEvent& event);

  int64_t MemberId = 0;
  std::string MemberName;
  int Damage = 0;
  int AttackCount = 0;
  int64_t LogTime = 0;
  int MemberIconId = 0;
  int MemberTrophies = 0;
  int64_t AvatarInfo = 0;
};

struct AllianceTitanBattleResult {
  std::string TitanName() const;
  int MaxTitanHp() const;

  int64_t AllianceId = 0;
  int TitanId = 0;
  int CurTitanHp = 0;
  int Damge = 0;
  std::string TopName;
  int64_t FinishTime = 0;
};

// How a hunt ended for the player.
struct AllianceTitanResult {
  void Clear();
  std::string TitanName() const;
  int MaxTitanHp() const;
  std::string ReducedLevel() const;

  int64_t AllianceId = 0;
  int TitanId = 0;
  int HarpoonAttackNum = 0;
  std::vector<int> HarpoonNumConfig;
  int CurTitanHp = 0;
  int State = 0;
  int Reason = 0;
  std::string ScoreRank;
  int m_ReducedLevel = 0;
  int Damage = 0;
  std::vector<MemberDamageInfo> m_MemberDamageInfoList;
  std::shared_ptr<msg::DDropInfo> DropInfo;
};

class AllianceTitanData {
 public:
  using Slot = std::shared_ptr<const AllianceTitanInfo>;

  explicit AllianceTitanData(const AllianceData& allianceData) : m_AllianceData(allianceData) {}

  // Without a record the hunt is closed, and the attacks shown before stay.
  void SetAllianceTitanData(int64_t allianceId, const msg::DLeagueBoss* leagueBoss);
  // Draws the marker's place once for each titan to come.
  void SetTitanPos(int chapterId, int nextTime);
  void SetAllianceTitanEvent(const AllianceTitanEvent& titanEvent);
  void SetAllianceTitanBattleResult(const msg::SCBattleResult& battleResult);
  void SetAllianceTitanResult(const msg::SCLeagueBossResultMsg& message);
  void ClearAllianceTitanResult();
  // The result of a hunt of an alliance that the player has since left: it was paid all the same.
  void KeepAllianceTitanResult(const AllianceTitanResult& result);

  // While a titan is hunted it alone; otherwise the next one, then the one that ended.
  std::vector<Slot> GetAllianceTitanInfoList() const;
  Slot GetCurAllianceTitanInfo() const;
  Slot GetAllianceTitanInfo(int titanId) const;
  // The most damage first; then the earliest.
  std::vector<AllianceTitanEvent> GetTopAllianceTitanDamageList() const;
  // Also those who left, and every member, with or without attacks.
  std::vector<AllianceTitanEvent> GetAllianceTitanDamageList() const;

  const Slot& CurAllianceTitanInfo() const { return m_CurAllianceTitanInfo; }
  const Slot& NextAllianceTitanInfo() const { return m_NextAllianceTitanInfo; }
  Vec2 CurTitanPos() const { return m_CurTitanPos; }
  const AllianceTitanBattleResult& BattleResult() const { return m_AllianceTitanBattleResult; }
  const AllianceTitanResult& TitanResult() const { return m_AllianceTitanResult; }
  // The newest first.
  const std::vector<AllianceTitanEvent>& AllianceTitanEventList();

  int64_t AllianceId = 0;
  bool IsClose = true;
  int State = kTitanActive;
  bool IsIAttack = false;

 private:
  const AllianceData& m_AllianceData;
  Slot m_CurAllianceTitanInfo = std::make_shared<AllianceTitanInfo>();
  Slot m_NextAllianceTitanInfo;
  Vec2 m_CurTitanPos{0, 0};
  std::vector<AllianceTitanEvent> m_AllianceTitanEventList;
  std::map<int64_t, AllianceTitanEvent> m_AllianceTitanEventDict;
  AllianceTitanBattleResult m_AllianceTitanBattleResult;
  AllianceTitanResult m_AllianceTitanResult;
};
