/*
 * Turns server grid records into the two sides' members and heroes, and derives from them maximum
 * hit points, team power, team cost and pictures. A side builds its members from a full list, then
 * passes later partial records to the member with the same id, which rebuilds its heroes when the
 * record says they changed. Members are shared pointers, so an update in place reaches windows
 * that already hold one. After an update or a removal the side sends a notification; a full load
 * and a clear send none. Each member points back to its side for the alliance's name, flag and
 * camp.
 */
#include "alliance/war/model/war_sides.h"

#include <algorithm>

#include "alliance/model/alliance_records.h"
#include "artifacts/model/artifact_data.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/battle_utils.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "heroes/model/hero_data.h"
#include "protocol/league_war.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_data.h"
#include "util/text_util.h"

namespace {

constexpr int kPercent = 100;
constexpr int kBuffRow = 100;  // A ConfBuffUp key is the troop's buffUpID times this, plus level.

// Hit points are whole numbers scaled by percentages; the product may pass 32 bits before the
// division brings it back, so it is taken in 64 and saturated on the way back.
int Scale(int value, int64_t rate) { return SaturateCast<int>(int64_t{value} * rate / kPercent); }

// Null for an unknown hero as well as for a missing relation row, so callers need a single check.
Ptr<const ConfRelation> RelationOf(int sn) {
  const auto hero = ConfHero::Get(sn);
  return hero ? ConfRelation::Get(hero->relation) : nullptr;
}

}  // namespace

// ---- WarHeroInfo

void WarHeroInfo::SetWarHeroInfo(const msg::DWarGridHero* record) {
  HOTFIX(this, record);
  if (!record) return;
  // A copy, because match and hero below point into record_ and AddTalentsBonus reads it again;
  // the caller's message need not outlive this call.
  record_ = std::make_shared<msg::DWarGridHero>(*record);
  const msg::DMatchHero* match = record_->getHero().Get();
  const msg::DHero* hero = match ? match->getHero().Get() : nullptr;
  Ptr<const ConfHero> row;
  // Without both parts a new hero keeps Position 0, which WarMemberInfo::SetWarHeroInfo rejects as
  // outside the team.
  if (match && hero) {
    HeroData = std::make_shared<::HeroData>();
    HeroData->InitData(*hero, match->getTroopSn(), match->getTroopLevel(), match->getTroopGrade(),
                       match->getEquipmentSn(), match->getEquipmentLevel(),
                       match->getEquipmentRank());
    Sn = hero->getConfId();
    Position = match->getPosition();
    TroopSn = match->getTroopSn();
    TroopLevel = match->getTroopLevel();
    ArtifactSn = match->getEquipmentSn();
    ArtifactLevel = match->getEquipmentLevel();
    ArtifactRank = match->getEquipmentRank();
    row = ConfHero::Get(Sn);
    if (row) {
      MaxHp = BattleUtils::getBaseHp(*row, hero->getRank(), hero->getLevel(), hero->getBreakCount(),
                                     hero->getBreakHeroLevel());
    }
  }
  CurHp = record_->getHp();

  // MaxHp is built in a fixed order: base plus artifact, then talents and evolution, then the
  // troop's percentage over all of it. With base 1000, artifact 200, a talent rate of 10%, a flat
  // 50 and buff3 of 15, that is 1200, then 1320 + 50 = 1370, then 1575 after truncation.
  // Reordering the steps changes the result.
  int troop_rate = kPercent;
  if (const auto troop = ConfTroops::Get(TroopSn)) {
    TroopData = std::make_shared<::TroopData>();
    TroopData->InitDataByListID(TroopSn, TroopLevel);
    // The key takes the level that TroopData holds after its setup, not the record's TroopLevel:
    // buffUpID 12 at level 7 reads row 1207.
    const auto buffs = ConfBuffUp::Get(troop->buffUpID * kBuffRow + TroopData->Level);
    if (buffs) troop_rate = buffs->buff3 + kPercent;
  } else if (row) {
    // A hero whose TroopSn has no row still gets a TroopData, made from its relation at level 1.
    // TroopSn is left alone and troop_rate stays 100, so this troop adds no hit points.
    TroopData = std::make_shared<::TroopData>();
    TroopData->InitDataByListID(row->relation, 1);
  }

  ArtifactData = std::make_shared<::ArtifactData>();
  ArtifactData->SetArtifactDataBySn(ArtifactSn, ArtifactLevel, ArtifactRank);
  MaxHp = SaturateCast<int>(int64_t{MaxHp} + ArtifactData->Hp());

  // Called even for a hero without talents, since AddTalentsBonus also applies the evolution
  // bonus.
  if (hero) {
    AddTalentsBonus(TalentModel::Instance().GetTalentAddition(
        std::span<const int>(hero->getTalents().data(), hero->getTalents().size())));
  }
  MaxHp = Scale(MaxHp, troop_rate);
}

// Changes MaxHp in place, so a second call would compound the bonuses. The evolution part needs
// record_ to be set first; without it just the passed bonuses count.
void WarHeroInfo::AddTalentsBonus(const TalentModel::Addition& bonuses) {
  HOTFIX(this, bonuses);
  using Stat = TalentModel::StatType;
  int64_t flat = 0;
  int64_t rate = kPercent;
  for (const auto& [stat, value] : bonuses.stats) {
    if (stat == Stat::HpNum) flat += value;
    // Rate values are hundredths of a percent, and each entry is cut to whole percents before it
    // is added: 1250 adds 12.
    if (stat == Stat::HpRate) rate += value / kPercent;
  }
  const msg::DMatchHero* match = record_ ? record_->getHero().Get() : nullptr;
  const msg::DHero* hero = match ? match->getHero().Get() : nullptr;
  if (hero) {
    const auto row = ConfHero::Get(hero->getConfId());
    if (row && hero->getGrade() > 0)
      rate += HeroEvolveHpBuffRate(row->star, row->relation, hero->getGrade());
  }
  // The flat part is added after the rate and so is not scaled by it. The sum is taken in 64 bits
  // and saturated to int.
  MaxHp = SaturateCast<int>(int64_t{MaxHp} * rate / kPercent + flat);
}

int WarHeroInfo::HeroEvolveHpBuffRate(int star, int relation, int evolveLevel) {
  HOTFIX_RETURN(nullptr, star, relation, evolveLevel);
  const auto row = FindHeroEvolveRow(star, relation, evolveLevel);
  // A whole percentage to add to the rate; a missing row gives 0, which leaves the rate as it was.
  return row ? row->buff3 : 0;
}

std::shared_ptr<Sprite> WarHeroInfo::IconSprite() const {
  HOTFIX_RETURN(this);
  auto& icons = Icons();
  // Tested before the hero is looked up, so a fallen hero shows this picture whatever its Sn.
  if (CurHp < 1) return icons.GetIconSprite(IconType::Alliance, "Ui_alliance_war_frame_001");
  const auto row = ConfHero::Get(Sn);
  // The dictionary is asked first so that a hero whose icon is absent from it falls back to the
  // common icon, as an unknown hero does.
  if (row && icons.IsSpriteInDictionary(IconType::HeroIcon, row->icon))
    return icons.GetIconSprite(IconType::HeroIcon, row->icon);
  return icons.GetIconSprite(IconType::HeroIcon, "HeroIcon_common");
}

std::shared_ptr<Sprite> WarHeroInfo::AvatarBgSprite() const {
  HOTFIX_RETURN(this);
  auto& icons = Icons();
  // A standing hero with an unknown Sn has no background at all, while one whose relation row is
  // missing falls through to the frame that fallen heroes get.
  if (CurHp > 0) {
    if (!ConfHero::Get(Sn)) return nullptr;
    if (const auto relation = RelationOf(Sn))
      return icons.GetIconSprite(IconType::HeroFrame, relation->avatarBg);
  }
  return icons.GetIconSprite(IconType::Alliance, "Ui_alliance_war_frame_002");
}

std::shared_ptr<Sprite> WarHeroInfo::BgSprite() const {
  HOTFIX_RETURN(this);
  const auto relation = RelationOf(Sn);
  return relation ? Icons().GetIconSprite(IconType::HeroFrame, relation->cardFrameImage) : nullptr;
}

// ---- WarMemberInfo

void WarMemberInfo::SetWarHeroInfo(const msg::DWarGrid& grid) {
  HOTFIX(this, grid);
  Id = grid.getHumanId();
  // Each field is copied only when the record specifies it: a push that carries just energy must
  // not reset the name or the status to defaults.
  if (grid.nameSpecified()) name_ = grid.getName();
  if (grid.imageIdSpecified()) IconId = grid.getImageId();
  if (grid.avatarInfoSpecified()) AvatarInfo = grid.getAvatarInfo();
  if (grid.rankSpecified()) Type = static_cast<AllianceMemberType>(grid.getRank());
  if (grid.levelSpecified()) Level = grid.getLevel();
  if (grid.medalSpecified()) Trophies = grid.getMedal();
  if (grid.joinTimeSpecified()) JoinTime = grid.getJoinTime();
  if (grid.onlineSpecified()) Online = grid.getOnline();
  if (grid.energySpecified()) Energy = grid.getEnergy();
  if (grid.leaveLeagueSpecified()) LeaveLeague = grid.getLeaveLeague();
  if (grid.resurgenceMovieSpecified()) ResurgenceMovie = grid.getResurgenceMovie();
  if (grid.currentPointSpecified()) CurrentPoint = grid.getCurrentPoint();
  if (grid.bonusPointSpecified()) BonusPoint = grid.getBonusPoint();
  if (grid.statusSpecified()) Status = grid.getStatus();
  if (grid.resurgenceTimeSpecified()) ResurgenceTime = grid.getResurgenceTime();
  if (grid.targetIdSpecified()) TargetId = grid.getTargetId();
  // Without this flag the heroes, TeamPower and TeamCost stay as they are, even if the record
  // lists heroes.
  if (!grid.getHeroChange()) return;

  // Cleared before the empty check, so a changed but empty list leaves a member with no team:
  // IsDeath is then true and IsHeroLack false.
  WarHeroInfos.clear();
  TeamPower = 0;
  TeamCost = 0;
  if (grid.getHeros().empty()) return;
  WarHeroInfos.resize(kHeroSlots);
  // Summed in 64 bits and saturated once at the end, so a large team cannot overflow int on the
  // way.
  int64_t power = 0;
  int64_t cost = 0;
  for (const msg::DWarGridHero& record : grid.getHeros()) {
    auto hero = std::make_shared<WarHeroInfo>();
    hero->SetWarHeroInfo(&record);
    // A position outside the team has no slot, and counts for nothing.
    if (hero->Position < 1 || hero->Position > kHeroSlots) {
      LogWarning("war member {}: a hero in position {}", Id, hero->Position);
      continue;
    }
    if (hero->HeroData) {
      power += hero->HeroData->FightNum;
      cost += hero->HeroData->TeamCost;
    }
    // TroopSn is tested as well because TroopData may be the level 1 substitute made for a hero
    // without a troop row.
    if (hero->TroopSn >= TroopData::kFirstOwnedId && hero->TroopData)
      power += hero->TroopData->TeamPower;
    if (hero->ArtifactData) power += hero->ArtifactData->Power();
    // std::move is just a cast here, so Position is still read from the hero before the slot takes
    // the pointer over.
    WarHeroInfos[hero->Position - 1] = std::move(hero);
  }
  TeamPower = SaturateCast<int>(power);
  TeamCost = SaturateCast<int>(cost);
}

// Assigning a fresh object resets every field but the side, so a new field with a default needs no
// line here.
void WarMemberInfo::Clear() {
  HOTFIX(this);
  *this = WarMemberInfo(side_);
}

std::string WarMemberInfo::Name() const {
  HOTFIX_RETURN(this);
  return LeaveLeague ? Tr("alliance_war_leave_name_txt") : TextUtil::FilterFontSizeTag(name_);
}

bool WarMemberInfo::IsMySelf() const {
  HOTFIX_RETURN(this);
  return Id == PlayerFacts::Instance().id();
}

bool WarMemberInfo::IsHeroLack() const {
  HOTFIX_RETURN(this);
  return std::ranges::any_of(WarHeroInfos, [](const WarHeroPtr& hero) { return !hero; });
}

bool WarMemberInfo::IsDeath() const {
  HOTFIX_RETURN(this);
  // Empty slots do not count as standing: a team with one hero at 0 hit points and four empty
  // slots is dead.
  return std::ranges::none_of(WarHeroInfos,
                              [](const WarHeroPtr& hero) { return hero && hero->CurHp > 0; });
}

bool WarMemberInfo::IsShownOnline() const {
  HOTFIX_RETURN(this);
  // The player's own slot shows as online whatever the last pushed flag says.
  return IsMySelf() || Online;
}

std::string WarMemberInfo::OnlineSprite() const {
  HOTFIX_RETURN(this);
  return IsShownOnline() ? "Ui_alliance_war_frame_023" : "Ui_alliance_war_frame_022";
}

std::string WarMemberInfo::OnlineDesc() const {
  HOTFIX_RETURN(this);
  return Tr(IsShownOnline() ? "alliance_war_player_online" : "alliance_war_player_offline");
}

std::string WarMemberInfo::AllianceName() const {
  HOTFIX_RETURN(this);
  return side_ ? side_->AllianceName() : "";
}

std::shared_ptr<Sprite> WarMemberInfo::AllianceIconBgSprite() const {
  HOTFIX_RETURN(this);
  return side_ ? side_->IconBgSprite() : nullptr;
}

std::shared_ptr<Sprite> WarMemberInfo::AllianceIconSprite() const {
  HOTFIX_RETURN(this);
  return side_ ? side_->IconSprite() : nullptr;
}

CampType WarMemberInfo::AllianceCampType() const {
  HOTFIX_RETURN(this);
  return side_ ? side_->CampType : CampType::None;
}

// ---- WarButtleInfo

void WarButtleInfo::SetWarMemberInfo(const Records<msg::DWarGrid>& grids) {
  HOTFIX(this, grids);
  // Replaces the whole side with new member objects; a pointer taken before this call keeps its
  // old values and gets no more updates.
  members_.clear();
  for (const msg::DWarGrid& grid : grids) {
    // The first record for an id wins and later ones are skipped.
    if (members_.contains(grid.getHumanId())) {
      LogDebug("#dizi# SetWarMemberInfo Id:{}", grid.getHumanId());
      continue;
    }
    // The member keeps this side as an unowned pointer, so the side must stay in place for as long
    // as a window may hold the member.
    auto member = std::make_shared<WarMemberInfo>(this);
    member->SetWarHeroInfo(grid);
    members_.emplace(member->Id, std::move(member));
  }
}

void WarButtleInfo::UpdateWarMemberInfo(const msg::DWarGrid& grid) {
  HOTFIX(this, grid);
  const auto found = members_.find(grid.getHumanId());
  if (found == members_.end()) return;
  // Updated in place and before the notifications, so listeners read the new values.
  found->second->SetWarHeroInfo(grid);
  Notify(ApplicationCMD::AllianceWarGridUpdate, found->second);
  // Asks the record, not the member: the member's ResurgenceMovie stays set, and testing it would
  // announce a revival again on later pushes that do not mention it.
  if (grid.resurgenceMovieSpecified() && grid.getResurgenceMovie())
    Notify(ApplicationCMD::AllianceWarGridHeroRevive, grid.getHumanId());
}

void WarButtleInfo::RemoveWarMemberInfo(int64_t id) {
  HOTFIX(this, id);
  // An id that is not on this side sends no notification.
  if (members_.erase(id) == 0) return;
  Notify(ApplicationCMD::AllianceWarDeleteWarGrid, CampType);
}

WarMemberPtr WarButtleInfo::GetWarMemberInfo(int64_t id) const {
  HOTFIX_RETURN(this, id);
  const auto found = members_.find(id);
  return found == members_.end() ? nullptr : found->second;
}

std::vector<WarMemberPtr> WarButtleInfo::GetWarMemberInfos() const {
  HOTFIX_RETURN(this);
  std::vector<WarMemberPtr> sorted;
  for (const auto& [id, member] : members_) sorted.push_back(member);
  // The map yields members by id and the sort is stable, so members equal in rank and power keep a
  // fixed order by id.
  std::ranges::stable_sort(sorted, [](const WarMemberPtr& a, const WarMemberPtr& b) {
    return std::tie(a->Type, a->TeamPower) < std::tie(b->Type, b->TeamPower);
  });
  return sorted;
}

// The constant CampType rules out assigning a fresh object, so each new field needs its own line
// here.
void WarButtleInfo::Clear() {
  HOTFIX(this);
  AllianceId = 0;
  name_.clear();
  IconBgId = 0;
  IconId = 0;
  Point = 0;
  members_.clear();
}

void WarButtleInfo::SetAllianceName(std::string_view name) {
  HOTFIX(this, name);
  // Filtered on the way in, because AllianceName() hands out a reference to the stored text.
  name_ = TextUtil::FilterFontSizeTag(name);
}

std::shared_ptr<Sprite> WarButtleInfo::IconBgSprite() const {
  HOTFIX_RETURN(this);
  return AllianceFlagBgSprite(IconBgId);
}

std::shared_ptr<Sprite> WarButtleInfo::IconSprite() const {
  HOTFIX_RETURN(this);
  return AllianceFlagSprite(IconId);
}

int WarButtleInfo::Energy() const {
  HOTFIX_RETURN(this);
  int total = 0;
  // Members marked LeaveLeague count too; the sum stops at the int limit instead of wrapping.
  for (const auto& [id, member] : members_) total = SaturateAdd(total, member->Energy);
  return total;
}
