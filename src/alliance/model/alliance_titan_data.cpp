/*
 * Keeps the state of an alliance's titan hunt and answers questions about titans from the config
 * tables. SetAllianceTitanData takes in a server snapshot: it fills the current or next titan,
 * replays the attacks into a list and into totals per member, and settles the titan's place on the
 * map. The ranking methods read those totals, while battle and hunt results are kept apart from
 * them. TitanFacts does the table lookups by titan id, and the records pass their own id to it.
 */
#include "alliance/model/alliance_titan_data.h"

#include <algorithm>

#include "alliance/model/alliance_data.h"
#include "campaign/model/world_map_model.h"
#include "config/lookups/alliance_rows.h"
#include "config/tables/conf_alliance_boss.h"
#include "config/tables/conf_alliance_boss_pos.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_monster.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/storage/preferences.h"
#include "protocol/battle_result.pb.h"
#include "protocol/league_boss.pb.h"
#include "script/hot_fix.h"
#include "util/display_names.h"
#include "util/text_util.h"

namespace {

// The three values belong together: the time in seconds for which a place was drawn, and that
// place's coordinates. They are saved so that the titan stays where it is after a restart.
constexpr char kDrawnFor[] = "SetAllianceTitanData";
constexpr char kDrawnX[] = "SetAllianceTitanDataX";
constexpr char kDrawnY[] = "SetAllianceTitanDataY";

// Indexed by a monster's relation minus 1, so the order matters.
constexpr const char* kEffectNames[] = {
    "effect_titan_bg_light_red", "effect_titan_bg_light_green", "effect_titan_bg_light_blue",
    "effect_titan_bg_light_purple", "effect_titan_bg_light_gold"};

// Level 1 is at index 0. ReducedLevel takes its upper limit from the array's size, so a longer
// list needs no other change.
constexpr const char* kLevels[] = {"I",    "II",  "III",  "IV",    "V",   "VI",   "VII",
                                   "VIII", "IX",  "X",    "XI",    "XII", "XIII", "XIV",
                                   "XV",   "XVI", "XVII", "XVIII", "XIX", "XX"};

// A place drawn before the map was laid out anew is one where the titan no longer belongs.
bool IsTitanPlace(int x, int y) {
  // Both coordinates must match the same row; an x from one place and a y from another don't
  // count.
  return std::ranges::any_of(ConfAllianceBossPos::array(), [&](const ConfAllianceBossPos& place) {
    return place.posX == x && place.posY == y;
  });
}

// Higher damage goes first, and at equal damage the earlier time. Totals of 500 at time 10, 900 at
// time 12 and 500 at time 7 come out as 900, then 500 at 7, then 500 at 10.
bool Ranks(const AllianceTitanEvent& a, const AllianceTitanEvent& b) {
  return a.Damage != b.Damage ? a.Damage > b.Damage : a.LogTime < b.LogTime;
}

// Copies the values, so the record does not depend on the message staying alive.
std::vector<int> ListOf(const auto& field) { return {field.begin(), field.end()}; }

}  // namespace

// ---- The tables

Ptr<const ConfAllianceBoss> TitanFacts::GetConfAllianceBoss(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  return ConfAllianceBoss::Get(titanId);
}

// Asks for the boss row first, so an id that is not an alliance titan gives null even if a monster
// could be found for it. The monster-based getters below rely on this for their fallbacks.
Ptr<const ConfMonster> TitanFacts::GetConfMonster(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  return GetConfAllianceBoss(titanId) ? TitanMonster(titanId) : nullptr;
}

std::string TitanFacts::Name(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto monster = GetConfMonster(titanId);
  return monster ? Tr(monster->name) : "";
}

std::string TitanFacts::Model(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto monster = GetConfMonster(titanId);
  return monster ? monster->model : "";
}

// The records pass their current HP as the fallback. With 3,000 HP left and no table row the
// maximum is also 3,000, so current and maximum still agree.
int TitanFacts::MaxHp(int titanId, int fallback) {
  HOTFIX_RETURN(nullptr, titanId, fallback);
  const auto monster = GetConfMonster(titanId);
  return monster ? monster->hp : fallback;
}

int TitanFacts::Star(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto boss = GetConfAllianceBoss(titanId);
  return boss ? boss->star : 0;
}

// Only an existing row with challengeOrder 0 is rare. An unknown titan counts as ordinary.
TitanType TitanFacts::Type(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto boss = GetConfAllianceBoss(titanId);
  return boss && boss->challengeOrder == 0 ? TitanType::Rare : TitanType::Ordinary;
}

// The name is built from the relation: relation 3 gives 3_1 here and 3_4 in LabelSprite2.
std::string TitanFacts::LabelSprite(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto monster = GetConfMonster(titanId);
  return monster ? Format("{0}_1", monster->relation) : "";
}

std::string TitanFacts::LabelSprite2(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto monster = GetConfMonster(titanId);
  return monster ? Format("{0}_4", monster->relation) : "";
}

std::string TitanFacts::EffectBgName(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto monster = GetConfMonster(titanId);
  // A missing monster gets relation 0, which the range test below rejects, so both cases end in an
  // empty name. Relation 1 picks the first entry, 5 the last, and 6 gives nothing.
  const int relation = monster ? monster->relation : 0;
  return relation >= 1 && relation <= std::ssize(kEffectNames) ? kEffectNames[relation - 1] : "";
}

// May be null, so DropItemStar tests the item before reading its star.
Ptr<const ConfItem> TitanFacts::DropConfItem(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto boss = GetConfAllianceBoss(titanId);
  return boss ? ConfItem::Get(boss->specialDropShow) : nullptr;
}

int TitanFacts::DropItemStar(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto item = DropConfItem(titanId);
  return item ? item->star : 0;
}

bool TitanFacts::IsHaveSpecialResist(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto monster = GetConfMonster(titanId);
  return monster && monster->resistSkill > 0;
}

// Looks the skill up without testing that the number is above 0. IsHaveSpecialResist is the method
// that tells whether the titan has one.
Ptr<const ConfSkill> TitanFacts::SpecialResistSkill(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto monster = GetConfMonster(titanId);
  return monster ? ConfSkill::Get(monster->resistSkill) : nullptr;
}

float TitanFacts::ModelScale(int titanId) {
  HOTFIX_RETURN(nullptr, titanId);
  const auto monster = GetConfMonster(titanId);
  // The table holds the size in percent. The cast comes before the division, so 150 gives 1.5;
  // dividing the integers would give 1. A missing monster keeps its normal size.
  return monster ? static_cast<float>(monster->size) / 100 : 1;
}

int AllianceTitanInfo::Battlefield() const {
  HOTFIX_RETURN(this);
  const auto boss = TitanFacts::GetConfAllianceBoss(Id);
  return boss ? boss->battlefield : 0;
}

int AllianceTitanInfo::LevelId() const {
  HOTFIX_RETURN(this);
  const auto boss = TitanFacts::GetConfAllianceBoss(Id);
  return boss ? boss->LevelDataId : 0;
}

// ---- Records

void AllianceTitanEvent::SetAllianceTitanEvent(const msg::DLeagueBossEvent& event) {
  // One message entry is one attack, so AttackCount starts at 1 and the totals can simply add the
  // counts up. All other fields are replaced too.
  HOTFIX(this, event);
  *this = {.MemberId = event.getHumanId(),
           .MemberName = TextUtil::FilterFontSizeTag(msg::Name(event), true),
           .Damage = event.getDamage(),
           .AttackCount = 1,
           .LogTime = event.getLogTime(),
           .MemberIconId = event.getImageId(),
           .MemberTrophies = event.getMedal(),
           .AvatarInfo = event.getAvatarInfo()};
}

void AllianceTitanResult::Clear() {
  HOTFIX(this);
  AllianceId = 0;
  TitanId = 0;
  CurTitanHp = 0;
  State = 0;
  Reason = 0;
  m_ReducedLevel = 0;
  Damage = 0;
  ScoreRank.clear();
  m_MemberDamageInfoList.clear();
  DropInfo.reset();
}

std::string AllianceTitanResult::ReducedLevel() const {
  HOTFIX_RETURN(this);
  // Level 4 gives IV. Levels below 1 or above 20 give an empty text, and the test also keeps the
  // index inside the array.
  return m_ReducedLevel >= 1 && m_ReducedLevel <= std::ssize(kLevels) ? kLevels[m_ReducedLevel - 1]
                                                                      : "";
}

// ---- Following the server

void AllianceTitanData::SetAllianceTitanData(int64_t allianceId,
                                             const msg::DLeagueBoss* leagueBoss) {
  HOTFIX(this, allianceId, leagueBoss);
  AllianceId = allianceId;
  // Stays true until the last step, so the hunt counts as closed when there is no boss and while
  // the data is being replaced.
  IsClose = true;
  // Without a boss the current slot still gets a record, with EndTime -1 and no titan id. Setting
  // the state to active makes GetCurAllianceTitanInfo return this record instead of the next
  // titan's slot.
  if (!leagueBoss) {
    State = kTitanActive;
    m_CurAllianceTitanInfo = std::make_shared<AllianceTitanInfo>(
        AllianceTitanInfo{.AllianceId = allianceId, .EndTime = -1});
    return;
  }
  const msg::DLeagueBoss& boss = *leagueBoss;
  State = boss.getStatus();
  AllianceTitanInfo current{.AllianceId = allianceId,
                            .Id = boss.getSn(),
                            .HarpoonAttackNum = boss.getHarpoonAttackNum(),
                            .HarpoonNumConfig = ListOf(boss.getHarpoonNumConfig()),
                            .CurHp = boss.getHp()};
  // The server sends one time whose meaning depends on the state. During a hunt it is the end of
  // the current titan's time. Otherwise it belongs to the next titan, for which a record with only
  // the alliance and that time is made.
  if (State == kTitanActive) {
    current.EndTime = boss.getNextTime();
  } else {
    m_NextAllianceTitanInfo = std::make_shared<AllianceTitanInfo>(
        AllianceTitanInfo{.AllianceId = allianceId, .EndTime = boss.getNextTime()});
  }
  m_CurAllianceTitanInfo = std::make_shared<AllianceTitanInfo>(std::move(current));
  // Each snapshot brings its events again, so the old ones must go first. Otherwise an attack of
  // 100 received in two snapshots would count as 200.
  m_AllianceTitanEventList.clear();
  m_AllianceTitanEventDict.clear();
  IsIAttack = false;
  for (const msg::DLeagueBossEvent& record : boss.getEvents()) {
    AllianceTitanEvent event;
    event.SetAllianceTitanEvent(record);
    // Goes through the same method as a single event, which keeps the list and the totals in step.
    SetAllianceTitanEvent(event);
    if (event.MemberId == PlayerFacts::Instance().id()) IsIAttack = true;
  }
  // The time is cut from milliseconds to whole seconds so that it fits the int kept in the
  // preferences: 90,500 becomes 90. A value still too large is held at the limit.
  SetTitanPos(WorldMapModel::Instance().CurChapterId(),
              SaturateCast<int>(boss.getNextTime() / 1000));
  IsClose = false;
}

// Keeps the saved place while it was drawn for this time or a later one and is still in the table.
// With 900 saved, a call with 900 keeps the place and a call with 1,000 draws a new one. Repeated
// snapshots of the same hunt therefore don't move the titan.
void AllianceTitanData::SetTitanPos(int chapterId, int nextTime) {
  HOTFIX(this, chapterId, nextTime);
  Preferences& preferences = Service<Preferences>();
  const bool drawn = preferences.GetInt(kDrawnFor) >= nextTime &&
                     IsTitanPlace(preferences.GetInt(kDrawnX), preferences.GetInt(kDrawnY));
  if (!drawn) {
    preferences.SetInt(kDrawnFor, nextTime);
    // The draw may yield no place, and then the coordinates saved before are left as they are.
    if (const auto place = DrawTitanPlace(chapterId)) {
      preferences.SetInt(kDrawnX, place->posX);
      preferences.SetInt(kDrawnY, place->posY);
    }
  }
  // Read back from the preferences in both cases, so a kept place and a new one take the same
  // path.
  m_CurTitanPos = {static_cast<float>(preferences.GetInt(kDrawnX)),
                   static_cast<float>(preferences.GetInt(kDrawnY))};
}

void AllianceTitanData::SetAllianceTitanEvent(const AllianceTitanEvent& titanEvent) {
  HOTFIX(this, titanEvent);
  m_AllianceTitanEventList.push_back(titanEvent);
  // try_emplace does nothing when the member already has a total, so a first attack is copied
  // whole and a later one is added below.
  const auto [total, added] = m_AllianceTitanEventDict.try_emplace(titanEvent.MemberId, titanEvent);
  if (added) return;
  // A total keeps the time of the member's first attack.
  AllianceTitanEvent& sum = total->second;
  // Name, picture, trophies and avatar follow the event added last, while damage and attack count
  // add up.
  sum.MemberName = titanEvent.MemberName;
  sum.MemberIconId = titanEvent.MemberIconId;
  sum.MemberTrophies = titanEvent.MemberTrophies;
  sum.AvatarInfo = titanEvent.AvatarInfo;
  // Adds in 64 bits because two int values can overflow. 2,000,000,000 + 500,000,000 is held at
  // 2,147,483,647.
  sum.Damage = SaturateCast<int>(static_cast<int64_t>(sum.Damage) + titanEvent.Damage);
  sum.AttackCount += titanEvent.AttackCount;
}

void AllianceTitanData::SetAllianceTitanBattleResult(const msg::SCBattleResult& battleResult) {
  HOTFIX(this, battleResult);
  // Replaces the previous battle result as a whole. The alliance id comes from this object, so
  // SetAllianceTitanData must have set it first.
  m_AllianceTitanBattleResult = {.AllianceId = AllianceId,
                                 .TitanId = battleResult.getBossId(),
                                 .CurTitanHp = battleResult.getBossHp(),
                                 .Damge = battleResult.getDamge(),
                                 .TopName = battleResult.getTopName(),
                                 .FinishTime = battleResult.getFinishTime()};
}

void AllianceTitanData::SetAllianceTitanResult(const msg::SCLeagueBossResultMsg& message) {
  HOTFIX(this, message);
  AllianceTitanResult& result = m_AllianceTitanResult;
  result.AllianceId = AllianceId;
  result.TitanId = message.getBossId();
  result.HarpoonAttackNum = message.getHarpoonAttackNum();
  result.HarpoonNumConfig = ListOf(message.getHarpoonNumConfig());
  result.CurTitanHp = message.getBossHp();
  result.State = message.getStatus();
  result.Reason = message.getReason();
  result.ScoreRank = message.getScoreRank();
  result.m_ReducedLevel = message.getReducedLevel();
  result.Damage = message.getDamage();
  // The result object is reused, so without this the players of the previous result would stay in
  // the list.
  result.m_MemberDamageInfoList.clear();
  for (const msg::DLeagueBossTopPlayer& player : message.getPlayers()) {
    // emplace_back returns the new element, which is then filled in place.
    result.m_MemberDamageInfoList.emplace_back().SetMemberDamageInfo(player);
  }
  // Copies the drops, so the record can outlive the message. Without drops the pointer becomes
  // null, which also lets go of those from an earlier result.
  result.DropInfo =
      message.getDrops() ? std::make_shared<msg::DDropInfo>(*message.getDrops()) : nullptr;
}

// ---- Reading

std::vector<AllianceTitanData::Slot> AllianceTitanData::GetAllianceTitanInfoList() const {
  HOTFIX_RETURN(this);
  if (State == kTitanActive) return {m_CurAllianceTitanInfo};
  // Outside a hunt the coming titan is listed before the one whose hunt is over.
  return {m_NextAllianceTitanInfo, m_CurAllianceTitanInfo};
}

// Returns the titan that matters now: the one being hunted, or the coming one when no hunt is
// active.
AllianceTitanData::Slot AllianceTitanData::GetCurAllianceTitanInfo() const {
  HOTFIX_RETURN(this);
  return State == kTitanActive ? m_CurAllianceTitanInfo : m_NextAllianceTitanInfo;
}

AllianceTitanData::Slot AllianceTitanData::GetAllianceTitanInfo(int titanId) const {
  HOTFIX_RETURN(this, titanId);
  // Looks only at the current slot, so the coming titan is never found by its id. Both paths of
  // SetAllianceTitanData fill the slot that is read here.
  return m_CurAllianceTitanInfo->Id == titanId ? m_CurAllianceTitanInfo : nullptr;
}

std::vector<AllianceTitanEvent> AllianceTitanData::GetTopAllianceTitanDamageList() const {
  HOTFIX_RETURN(this);
  std::vector<AllianceTitanEvent> top;
  for (const auto& [id, total] : m_AllianceTitanEventDict) {
    // Attacks that did no damage don't earn a place in this ranking.
    if (total.Damage > 0) top.push_back(total);
  }
  std::ranges::stable_sort(top, Ranks);
  return top;
}

// Lists everyone, unlike the top list: attackers who are no longer members, and all members
// whether they attacked or not.
std::vector<AllianceTitanEvent> AllianceTitanData::GetAllianceTitanDamageList() const {
  HOTFIX_RETURN(this);
  const auto& members = m_AllianceData.AllianceMemberInfoDict();
  std::vector<AllianceTitanEvent> list;
  for (const auto& [id, total] : m_AllianceTitanEventDict) {
    // Members are added by the next loop, so adding them here as well would list them twice.
    if (!members.contains(id)) list.push_back(total);
  }
  for (const auto& [id, member] : members) {
    const auto total = m_AllianceTitanEventDict.find(id);
    if (total != m_AllianceTitanEventDict.end()) {
      list.push_back(total->second);
    } else {
      // A member without an attack gets an entry made from the member record, with damage, count
      // and time left at their defaults.
      list.push_back({.MemberId = member->Id,
                      .MemberName = member->Name,
                      .MemberIconId = member->IconId,
                      .MemberTrophies = member->Trophies,
                      .AvatarInfo = member->AvatarInfo});
    }
  }
  std::ranges::stable_sort(list, Ranks);
  return list;
}

const std::vector<AllianceTitanEvent>& AllianceTitanData::AllianceTitanEventList() {
  // Sorts the stored list itself, newest first, so the method can't be const. Events added later
  // go to the end, and a caller has to call again to get them in order.
  std::ranges::stable_sort(m_AllianceTitanEventList, std::greater{}, &AllianceTitanEvent::LogTime);
  return m_AllianceTitanEventList;
}

std::string AllianceTitanInfo::Name() const {
  HOTFIX_RETURN(this);
  return TitanFacts::Name(Id);
}

int AllianceTitanInfo::MaxHp() const {
  HOTFIX_RETURN(this);
  // Gives its own CurHp as the fallback for a titan without a monster row; the two result records
  // do the same with CurTitanHp.
  return TitanFacts::MaxHp(Id, CurHp);
}

int AllianceTitanInfo::Star() const {
  HOTFIX_RETURN(this);
  return TitanFacts::Star(Id);
}

TitanType AllianceTitanInfo::Type() const {
  HOTFIX_RETURN(this);
  return TitanFacts::Type(Id);
}

Ptr<const ConfItem> AllianceTitanInfo::DropConfItem() const {
  HOTFIX_RETURN(this);
  return TitanFacts::DropConfItem(Id);
}

int AllianceTitanInfo::DropItemStar() const {
  HOTFIX_RETURN(this);
  return TitanFacts::DropItemStar(Id);
}

std::string AllianceTitanBattleResult::TitanName() const {
  HOTFIX_RETURN(this);
  return TitanFacts::Name(TitanId);
}

int AllianceTitanBattleResult::MaxTitanHp() const {
  HOTFIX_RETURN(this);
  return TitanFacts::MaxHp(TitanId, CurTitanHp);
}

std::string AllianceTitanResult::TitanName() const {
  HOTFIX_RETURN(this);
  return TitanFacts::Name(TitanId);
}

int AllianceTitanResult::MaxTitanHp() const {
  HOTFIX_RETURN(this);
  return TitanFacts::MaxHp(TitanId, CurTitanHp);
}

void AllianceTitanData::ClearAllianceTitanResult() {
  HOTFIX(this);
  m_AllianceTitanResult.Clear();
}

// Stores a copy, so the caller's result can change or go away. The copy shares the drop info with
// the original, because that is held by a shared pointer.
void AllianceTitanData::KeepAllianceTitanResult(const AllianceTitanResult& result) {
  HOTFIX(this, result);
  m_AllianceTitanResult = result;
}
