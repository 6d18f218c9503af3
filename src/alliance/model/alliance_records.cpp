/*
 * Copies alliance, member, application and damage messages from the server into plain client
 * records, and looks up flags, languages and officer seats in the config tables. The setters
 * overwrite the record they are called on, so a record can be reused for a newer message. Values
 * that depend on a table are looked up on each call and not stored, and a missing row gives null,
 * an empty text or zero.
 */
#include "alliance/model/alliance_records.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_alliance_flag.h"
#include "config/tables/conf_alliance_language.h"
#include "config/tables/conf_alliance_rank.h"
#include "core/player_facts.h"
#include "engine/base/numeric.h"
#include "protocol/league.pb.h"
#include "protocol/league_boss.pb.h"
#include "script/hot_fix.h"
#include "util/display_names.h"
#include "util/text_util.h"

namespace {

std::string OneLine(std::string_view name) { return TextUtil::FilterFontSizeTag(name, true); }

// Without a row a rank has no seats. IsCanAppointCoLeader then compares the current count with 0
// and refuses.
int SeatsOf(AllianceMemberType rank) {
  const auto row = ConfAllianceRank::Get(static_cast<int>(rank));
  return row ? row->number : 0;
}

}  // namespace

// Leaves the leader, co-leader and elder counts alone, because they are counted from the member
// list and don't come with this message. The total member number does.
void AllianceInfo::SetAllianceInfo(const msg::DLeagueInfo& info) {
  Id = info.getLeagueId();
  Name = OneLine(info.getName());
  Desc = msg::Description(info);
  IconBgId = info.getBannerBackgroud();
  IconId = info.getBanner();
  // The wire has only a yes or no, so AllianceType::None never results from a message; it marks a
  // record that was not filled.
  Type = info.getNeedRequest() ? AllianceType::InviteOnly : AllianceType::Open;
  RequiredTrophies = info.getRequiredTrophies();
  LanguageId = info.getLanguage();
  CurMemberNum = info.getMemberAmount();
  LeaderName = msg::LeaderName(info);
  TotalMedals = info.getTotalMedals();
  TitanScore = info.getTitanScore();
  WarScore = info.getWarScore();
  LabelList.assign(info.getLabels().begin(), info.getLabels().end());
  LeagueNoticeForbid = !info.getLeagueNoticeForbid();
  LeagueNotice = msg::LeagueNotice(info);
  IsWar = info.getWarOpen();
  GveLevel = info.getGveLevel();
}

// Starts from a default record and copies back what must survive. A field added to the struct is
// therefore reset unless it is also listed here.
void AllianceInfo::Clear() {
  AllianceInfo blank;
  blank.CurLeaderNum = CurLeaderNum;
  blank.CurCoLeaderNum = CurCoLeaderNum;
  blank.CurElderNum = CurElderNum;
  blank.GveLevel = GveLevel;
  blank.LeagueNoticeForbid = LeagueNoticeForbid;
  *this = std::move(blank);
}

std::shared_ptr<Sprite> AllianceFlagBgSprite(int sn) {
  const auto flag = ConfAllianceFlag::Get(sn);
  return flag ? Icons().GetIconSprite(IconType::Alliance, flag->image) : nullptr;
}

std::shared_ptr<Sprite> AllianceFlagSprite(int sn) {
  const auto flag = ConfAllianceFlag::Get(sn);
  // A row with a value other than 0 has no picture to show, so it gives null just like a missing
  // row.
  if (!flag || flag->value != 0) return nullptr;
  const auto symbol = Icons().GetIconSprite1(IconType::Alliance, flag->image);
  // The alliance icons are tried first and the item icons second, because a symbol's image may be
  // in either set.
  return symbol ? symbol : Icons().GetIconSprite(IconType::Item, flag->image);
}

std::shared_ptr<Sprite> AllianceInfo::IconBgSprite() const {
  return AllianceFlagBgSprite(IconBgId);
}

std::shared_ptr<Sprite> AllianceInfo::IconSprite() const { return AllianceFlagSprite(IconId); }

std::shared_ptr<Sprite> AllianceInfo::LanguageSprite() const {
  const auto language = ConfAllianceLanguage::Get(LanguageId);
  return language ? Icons().GetIconSprite(IconType::CountryIcon, language->flag) : nullptr;
}

std::string AllianceInfo::LanguageText() const {
  const auto language = ConfAllianceLanguage::Get(LanguageId);
  return language ? language->language : "";
}

int AllianceInfo::MaxLeaderNum() { return SeatsOf(AllianceMemberType::Leader); }

int AllianceInfo::MaxCoLeaderNum() { return SeatsOf(AllianceMemberType::CoLeader); }

int64_t AllianceInfo::Score() const {
  // Adds in floating point because a sum of three int64_t values can overflow, which is undefined
  // for signed integers. 1,200 + 300 + 50 gives 1,550, and a sum beyond the range is held at the
  // limit.
  return SaturateCast<int64_t>(static_cast<long double>(TotalMedals) + TitanScore + WarScore);
}

// Replaces the whole record. The rank number is cast without a range test, so an unknown number
// makes IsLeader, IsCoLeader and IsOfficer all false. The initializers must stay in the order in
// which the header declares the fields.
void AllianceMemberInfo::SetAllianceMemberInfo(int64_t leagueId, const msg::DLeagueMember& member) {
  *this = {.AllianceId = leagueId,
           .Id = member.getHumanId(),
           .IconId = member.getImageId(),
           .AvatarInfo = member.getAvatarInfo(),
           .Type = static_cast<AllianceMemberType>(member.getRank()),
           .Name = OneLine(member.getName()),
           .Level = member.getLevel(),
           .Trophies = member.getMedal(),
           .JoinTime = member.getJoinTime()};
}

bool AllianceMemberInfo::IsMySelf() const { return Id == PlayerFacts::Instance().id(); }

void AllianceMemberRequestInfo::SetAllianceMemberRequestInfo(const msg::DLeagueRequest& request) {
  *this = {.Id = request.getHumanId(),
           .Name = msg::Name(request),
           .IconId = request.getImageId(),
           .Level = request.getLevel(),
           .RequestTime = request.getRequestTime(),
           .RequestDesc = request.getRequestContent(),
           .RaidsScore = request.getMedals(),
           .AvatarInfo = request.getAvatarInfo()};
}

// Filled by position, so reordering the fields of MemberDamageInfo would change what goes where.
void MemberDamageInfo::SetMemberDamageInfo(const msg::DLeagueBossTopPlayer& player) {
  *this = {player.getHumanId(), msg::Name(player), player.getDamage()};
}
