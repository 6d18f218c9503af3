// The rankings: the players, a few standing rivals and the made-up members of the alliances, by
// medals. The world list holds everybody, the server's list all but the rivals of other servers.

#include <algorithm>

#include "player/model/avatar_info.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/alliance_war.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/rules/rankings.h"
#include "sandbox/server/rules/sample_names.h"
#include "sandbox/server/stand_ins.h"

namespace sandbox {
namespace {

struct Rival {
  int64_t id;
  SampleText name;
  int level;
  int medals;
  const SampleText* alliance;  // None for one who plays alone.
  bool here;                   // On this server.
};

// Their levels are within the level table, their alliances are the sample ones, and their names
// are none that the sandbox gives its other made-up players: the arena's rivals, whom the lists
// show beside the players, are other people.
constexpr Rival kRivals[] = {
    {910001, kAldricStormbane, 30, 5400, &kIronWolves, false},
    {910002, kBrynIronsong, 28, 4120, &kIronWolves, true},
    {910003, kEdricTheBold, 27, 3380, nullptr, true},
    {910004, {"Rowena", "Rowena"}, 25, 2750, &kSilverRavens, false},
    {910005, {"Maelis", "Maelis"}, 23, 1600, &kSilverRavens, true},
    {910006, {"Tamsin", "Tamsin"}, 19, 900, nullptr, true},
};

const char* NameOf(const World& world, const Rival& rival) {
  return Written(world.spoken_language, rival.name);
}

// The sample alliance's name as the world speaks it; empty for none.
std::string RivalAllianceName(const World& world, const Rival& rival) {
  return rival.alliance ? Written(world.spoken_language, *rival.alliance) : "";
}

// The same face in every language.
int HeadOf(const Rival& rival) { return StandInHead(rival.name.english); }

msg::DHumanRankingInfo RowOf(Player& player) {
  msg::DHumanRankingInfo row;
  const msg::DHuman& human = player.Human();
  row.setId(player.Id());
  row.setName(human.getName());
  row.setLevel(human.getLevel());
  row.setIcon(human.getImageId());
  row.setScore(human.getMedal());
  row.setAvatarInfo(human.getAvatarInfo());
  if (const int64_t alliance = AllianceOf(player); alliance != 0) {
    row.setLeagueId(alliance);
    row.setLeagueName(AllianceNameOf(player));
  }
  return row;
}

using Rows = std::vector<msg::DHumanRankingInfo>;

constexpr int64_t kHour = 60LL * 60 * 1000;
constexpr int kMemberRank = 4;

// Orders the rows by medals, the earlier first among equals, and numbers them.
void Rank(Rows& rows) {
  std::ranges::stable_sort(rows, std::greater<>(), &msg::DHumanRankingInfo::getScore);
  for (size_t i = 0; i < rows.size(); ++i) rows[i].setRanking(static_cast<int>(i + 1));
}

void Fill(Rows rows, Player& player, msg::DHumanRankingInfo& own,
          google::protobuf::RepeatedPtrField<msg::DHumanRankingInfo>& list) {
  Rank(rows);
  for (const msg::DHumanRankingInfo& row : rows) {
    if (row.getId() == player.Id()) own = row;
    *list.Add() = row;
  }
}

msg::DHumanRankingInfo RowOf(World& world, const Rival& rival) {
  msg::DHumanRankingInfo row;
  row.setId(rival.id);
  row.setName(NameOf(world, rival));
  row.setLevel(rival.level);
  row.setIcon(HeadOf(rival));
  // A rival has never chosen a frame, and wears the one every newcomer has.
  row.setAvatarInfo(AvatarParts().Pack());
  row.setScore(rival.medals);
  if (const msg::SCLeagueInit* league = SampleAllianceNamed(world, RivalAllianceName(world, rival));
      league && league->getLeagueInfo()) {
    row.setLeagueId(league->getLeagueInfo()->getLeagueId());
    row.setLeagueName(league->getLeagueInfo()->getName());
  }
  return row;
}

msg::DHumanRankingInfo RowOf(const msg::DLeagueMember& member, const msg::DLeagueInfo& league) {
  msg::DHumanRankingInfo row;
  row.setId(member.getHumanId());
  row.setName(member.getName());
  row.setLevel(member.getLevel());
  row.setIcon(member.getImageId());
  row.setScore(member.getMedal());
  row.setAvatarInfo(member.getAvatarInfo());
  row.setLeagueId(league.getLeagueId());
  row.setLeagueName(league.getName());
  return row;
}

bool Holds(const Rows& rows, int64_t id) {
  return std::ranges::any_of(rows, [id](const auto& row) { return row.getId() == id; });
}

// The world list: every rival, every made-up member of an alliance and every player, and `also`
// should the players lack them.
Rows Everybody(World& world, Player* also) {
  Rows rows;
  for (const Rival& rival : kRivals) rows.push_back(RowOf(world, rival));
  for (const auto& [member, league] : StandInMembers(world)) {
    if (!Holds(rows, member.getHumanId())) rows.push_back(RowOf(member, league));
  }
  for (Player* online : world.Players()) rows.push_back(RowOf(*online));
  if (also && !Holds(rows, also->Id())) rows.push_back(RowOf(*also));
  return rows;
}

// Where the world list places that id, as its ranking shows it.
int WorldPlace(World& world, Player* also, int64_t id) {
  Rows rows = Everybody(world, also);
  Rank(rows);
  const auto row = std::ranges::find(rows, id, &msg::DHumanRankingInfo::getId);
  return row != rows.end() ? row->getRanking() : 0;
}

// The rivals whom raids, outposts, the tournament and the alliance wars meet stand in the world
// list from the first day, not only once met: medals won must not push the player down.
void MeetStandingRivals(Player& player) {
  for (int which = 0; which < kStandingRivals; ++which) StandingRival(player, which);
  OutpostKeeper(player);
  MeetWarRivals(player);
}

msg::SCGainRanking Ranking(Player& player, const msg::CSGainRanking& request) {
  MeetStandingRivals(player);
  World& world = player.GetWorld();
  const Rows everybody = Everybody(world, &player);
  Rows here;
  for (const msg::DHumanRankingInfo& row : everybody) {
    const auto* rival = std::ranges::find(kRivals, row.getId(), &Rival::id);
    if (rival == std::end(kRivals) || rival->here) here.push_back(row);
  }
  msg::SCGainRanking reply;
  reply.setRankingType(request.getRankingType());
  Fill(everybody, player, *reply.mutable_rankings1(), *reply.mutable_rankings2());
  Fill(here, player, *reply.mutable_rankings3(), *reply.mutable_rankings4());
  const int64_t mine = AllianceOf(player);
  for (const msg::DLeagueRankingInfo& row : AllianceRankings(world)) {
    *reply.add_leaguerankings2() = row;
    if (row.getId() == mine) *reply.mutable_leaguerankings1() = row;
  }
  return reply;
}

}  // namespace

bool RivalProfile(World& world, int64_t id, msg::DPlayerInfo& info) {
  const auto* rival = std::ranges::find(kRivals, id, &Rival::id);
  if (rival == std::end(kRivals)) return false;
  info.setId(rival->id);
  info.setName(NameOf(world, *rival));
  info.setLevel(rival->level);
  info.setMedal(rival->medals);
  info.setImageId(HeadOf(*rival));
  info.setGlobalRank(WorldPlace(world, nullptr, id));
  // Each was last seen a few hours ago, the higher ranked the more recently.
  info.setLastActiveTime(world.Now() - kHour * (1 + (rival - std::begin(kRivals))));
  if (const msg::SCLeagueInit* league =
          SampleAllianceNamed(world, RivalAllianceName(world, *rival));
      league && league->getLeagueInfo()) {
    const msg::DLeagueInfo& alliance = *league->getLeagueInfo();
    info.setLeagueId(alliance.getLeagueId());
    info.setLeagueName(alliance.getName());
    info.setBannerBack(alliance.getBannerBackgroud());
    info.setBanner(alliance.getBanner());
    // As the alliance lists them; where it does not, a plain member since it was founded.
    info.setRank(kMemberRank);
    int64_t founded = world.Now();
    for (const msg::DLeagueMember& member : league->getMembers()) {
      founded = std::min(founded, member.getJoinTime());
      if (member.getHumanId() != id) continue;
      info.setRank(member.getRank());
      founded = member.getJoinTime();
      break;
    }
    info.setJoinTime(founded);
  }
  AddStandInTeam(rival->id, rival->level, info);
  return true;
}

std::vector<msg::DLeagueMember> RankedRivalsOf(World& world, std::string_view alliance) {
  std::vector<msg::DLeagueMember> members;
  for (const Rival& rival : kRivals) {
    if (!rival.alliance || RivalAllianceName(world, rival) != alliance) continue;
    msg::DLeagueMember& member = members.emplace_back();
    member.setHumanId(rival.id);
    member.setName(NameOf(world, rival));
    member.setImageId(HeadOf(rival));
    member.setMedal(rival.medals);
    member.setLevel(rival.level);
    member.setRank(kMemberRank);
    // A day before the world was made: a card that says how long ago reads the same all day.
    member.setJoinTime(world.Now() - 24 * kHour);
  }
  return members;
}

int WorldRankOf(Player& player) {
  MeetStandingRivals(player);
  return WorldPlace(player.GetWorld(), &player, player.Id());
}

int WorldRankOf(World& world, int64_t id) { return WorldPlace(world, nullptr, id); }

void AddRankingsRules(Rules& rules) { rules.On(Ranking); }

}  // namespace sandbox
