// The rankings: the players who are online and a few standing rivals, by medals. The world list
// holds everybody, the server's list the players and rivals of this server.

#include <algorithm>

#include "protocol/battle.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/stand_ins.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

struct Rival {
  int64_t id;
  const char* name;
  int level;
  int medals;
  const char* alliance;
  bool here;  // On this server.
};

// Their levels are within the level table, and their alliances are the sample ones.
constexpr Rival kRivals[] = {
    {910001, "Aldric Stormbane", 30, 5400, "Iron Wolves", false},
    {910002, "Brenna", 28, 4120, "Iron Wolves", true},
    {910003, "Osric the Bold", 27, 3380, "", true},
    {910004, "Ysolde", 25, 2750, "Silver Ravens", false},
    {910005, "Maelis", 23, 1600, "Silver Ravens", true},
    {910006, "Tamsin", 19, 900, "", true},
};

// A rival's defence: sample heroes near the rival's level, one of each element.
void AddRivalTeam(const Rival& rival, msg::DPlayerInfo& info) {
  constexpr int kFirstHero = 3101;
  constexpr int kElements = 5;
  constexpr int kLevelCap = 20;  // That of their first rank.
  for (int i = 0; i < kElements; ++i) {
    msg::DHero hero = NewHero(kFirstHero + 100 * i);
    hero.setId(-(rival.id * kElements + i));
    hero.setLevel(std::clamp(rival.level / 2 + i, 1, kLevelCap));
    msg::DMatchHero& match = info.addHeros();
    match.setHero(hero);
    match.setPosition(i + 1);
    match.setTroopSn(0);
    match.setTroopLevel(1);
  }
}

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

void Fill(Rows rows, Player& player, msg::DHumanRankingInfo& own,
          google::protobuf::RepeatedPtrField<msg::DHumanRankingInfo>& list) {
  std::ranges::stable_sort(rows, std::greater<>(), &msg::DHumanRankingInfo::getScore);
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].setRanking(static_cast<int>(i + 1));
    if (rows[i].getId() == player.Id()) own = rows[i];
    *list.Add() = rows[i];
  }
}

msg::SCGainRanking Ranking(Player& player, const msg::CSGainRanking& request) {
  Rows everybody;
  Rows here;
  for (const Rival& rival : kRivals) {
    msg::DHumanRankingInfo row;
    row.setId(rival.id);
    row.setName(rival.name);
    row.setLevel(rival.level);
    row.setIcon(StandInHead(rival.name));
    row.setScore(rival.medals);
    if (const msg::SCLeagueInit* league = SampleAllianceNamed(player.GetWorld(), rival.alliance);
        league && league->getLeagueInfo()) {
      row.setLeagueId(league->getLeagueInfo()->getLeagueId());
      row.setLeagueName(league->getLeagueInfo()->getName());
    }
    everybody.push_back(row);
    if (rival.here) here.push_back(row);
  }
  for (Player* online : player.GetWorld().Players()) {
    everybody.push_back(RowOf(*online));
    here.push_back(RowOf(*online));
  }
  if (std::ranges::none_of(everybody,
                           [&](const auto& row) { return row.getId() == player.Id(); })) {
    everybody.push_back(RowOf(player));
    here.push_back(RowOf(player));
  }
  msg::SCGainRanking reply;
  reply.setRankingType(request.getRankingType());
  Fill(everybody, player, *reply.mutable_rankings1(), *reply.mutable_rankings2());
  Fill(here, player, *reply.mutable_rankings3(), *reply.mutable_rankings4());
  return reply;
}

}  // namespace

bool RivalProfile(World& world, int64_t id, msg::DPlayerInfo& info) {
  const auto* rival = std::ranges::find(kRivals, id, &Rival::id);
  if (rival == std::end(kRivals)) return false;
  info.setId(rival->id);
  info.setName(rival->name);
  info.setLevel(rival->level);
  info.setMedal(rival->medals);
  info.setImageId(StandInHead(rival->name));
  if (const msg::SCLeagueInit* league = SampleAllianceNamed(world, rival->alliance);
      league && league->getLeagueInfo()) {
    const msg::DLeagueInfo& alliance = *league->getLeagueInfo();
    info.setLeagueId(alliance.getLeagueId());
    info.setLeagueName(alliance.getName());
    info.setBannerBack(alliance.getBannerBackgroud());
    info.setBanner(alliance.getBanner());
  }
  AddRivalTeam(*rival, info);
  return true;
}

void AddRankingsRules(Rules& rules) { rules.On(Ranking); }

}  // namespace sandbox
