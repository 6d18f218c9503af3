/*
 * Turns the player's campaign standing and values held by several models into the numbered texts
 * of the profile. CampaignStanding::Current takes a snapshot of the maps, and ProfileRecords
 * combines it with player, hero, alliance, home and team data read at the moment of the call.
 * Records 1 to 16 and 23 are filled for any player; the other twelve come in threes, one group per
 * later season, once that season is open. A dash marks a value that is not there, whereas a
 * missing key means that the season is still closed.
 */
#include "player/model/profile_records.h"

#include <algorithm>

#include "alliance/model/alliance_model.h"
#include "battle/model/edit_team_new_model.h"
#include "campaign/model/world_map_model.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_human_attribute.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "heroes/model/hero_model.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

using Records = std::map<int, std::string>;
// A count as the player's language writes it.
std::string Count(int64_t count) { return NumHelper::WholeNumber(count); }

constexpr char kNothing[] = "-";

// A later season and the numbers of its records, which are also rows of ConfHumanAttribute.
struct SeasonRecords {
  int season;
  int progress;
  int hard;
  int legend;
};

// The numbers of one season need not be neighbours: the second has 17 and 18, but 24 for its
// legend levels. Together with 1 to 16 and 23 they cover 1 to 29 without a gap or a repeat,
// matching kProfileRecordCount.
constexpr SeasonRecords kLaterSeasons[] = {
    {2, 17, 18, 24}, {3, 19, 20, 25}, {4, 21, 22, 26}, {5, 27, 28, 29}};

const SeasonStanding* Find(const CampaignStanding& campaign, int season) {
  const auto found = campaign.seasons.find(season);
  return found == campaign.seasons.end() ? nullptr : &found->second;
}

// Without a config row for the progress record the season stays closed. With a `display` of 100,
// the second season opens once the first map's level id is 101, as that test is strict; a later
// one opens once its own level id is 100.
bool IsOpen(const CampaignStanding& campaign, const SeasonRecords& records) {
  const Ptr<const ConfHumanAttribute> row = ConfHumanAttribute::Get(records.progress);
  if (!row) return false;
  // The second season opens on the first one's map, the others on their own.
  if (records.season == 2) {
    const SeasonStanding* first = Find(campaign, 1);
    return first && first->level_id > row->display;
  }
  if (records.season == 5 && !ApplicationModel::Instance().S5_MAP_SPECIAL_CONTROL()) return false;
  const SeasonStanding* own = Find(campaign, records.season);
  return own && own->level_id >= row->display;
}

std::string Progress(const SeasonStanding* season) {
  return season ? Tr("human_attribute_desc_001", season->chapter, season->level_index) : kNothing;
}

// With 12 levels passed and a `p1` of 60 this gives 12/60.
std::string OutOfTotal(int passed, int record) {
  const Ptr<const ConfHumanAttribute> row = ConfHumanAttribute::Get(record);
  return row ? FormatShown("{0}/{1}", passed, row->p1) : kNothing;
}

// `season` can be null for the second season, which opens on the first map's progress before it
// has a standing of its own; its three records are then dashes.
void AddSeason(Records& records, const SeasonRecords& numbers, const SeasonStanding* season) {
  records[numbers.progress] = Progress(season);
  records[numbers.hard] = season ? OutOfTotal(season->hard_levels, numbers.hard) : kNothing;
  records[numbers.legend] = season ? OutOfTotal(season->legend_levels, numbers.legend) : kNothing;
}

// A recorded hero id wins, and one without a config row gives a dash instead of falling back on
// the owned heroes. With no record (id 0) the owned hero of the highest FightNum is named, the
// first one on a tie.
std::string MostPowerfulHeroName() {
  Ptr<const ConfHero> row;
  if (const int recorded = PlayerModel::Instance().MostPowerfulHero(); recorded != 0) {
    row = ConfHero::Get(recorded);
  } else if (const auto heroes = HeroModel::Instance().GetAllValues(); !heroes.empty()) {
    row = (*std::ranges::max_element(heroes, {}, &HeroData::FightNum))->ConfHero;
  }
  return row ? Tr(row->name) : kNothing;
}

std::string AllianceName() {
  const AllianceModel& alliance = AllianceModel::Instance();
  return alliance.HasLeague() ? alliance.MyAllianceInfo().Name : kNothing;
}

std::string DefencePower() {
  EditTeamNewModel& teams = EditTeamNewModel::Instance();
  return Count(teams.GetTeamData(teams.DefendTeamId())->GetTeamCostAndPower().power);
}

}  // namespace

CampaignStanding CampaignStanding::Current() {
  HOTFIX_RETURN(nullptr);
  WorldMapModel& maps = WorldMapModel::Instance();
  CampaignStanding standing{.normal_levels = static_cast<int>(maps.PassNomalLevelIds().size())};
  for (int number = 1; number <= WorldMapModel::kSeasons; ++number) {
    const auto season = static_cast<Season>(number);
    const bool is_first = season == Season::S1;
    // The model keeps the first map's chapter of the start for the rest of the session; the
    // record tells the one that the player has reached by now.
    const ChapterPtr chapter = maps.GetCurChapterInfo(number);
    const LevelPtr level = chapter ? chapter->CurLevelInfo() : nullptr;
    // A season without a current chapter or level gets no entry, so Find returns null for it.
    if (!level) continue;
    standing.seasons[number] = {
        .chapter = is_first ? chapter->Id : chapter->Index,
        .level_index = level->Index(),
        .level_id = level->Id,
        .hard_levels = static_cast<int>(maps.GetPassHardLevels(season).size()),
        .legend_levels = static_cast<int>(maps.GetPassLegendLevels(season).size())};
  }
  return standing;
}

Records ProfileRecords(const CampaignStanding& campaign) {
  const PlayerModel& player = PlayerModel::Instance();
  // Null when the first map has no current level: record 1 is then a dash, while 3 and 23 count as
  // 0.
  const SeasonStanding* first = Find(campaign, 1);
  const int strongest_titan = player.StrongestTitansDefeated();
  Records records = {
      {1, Progress(first)},
      {2, Count(campaign.normal_levels)},
      {3, Count(first ? first->hard_levels : 0)},
      {4, AllianceName()},
      {5, MostPowerfulHeroName()},
      {6, Count(HomeModel::Instance().StrongholdLevel())},
      {7, DefencePower()},
      {8, Count(player.HighestCombo())},
      {9, Count(player.MedalNum())},
      {10, Count(player.HighestTrophies())},
      {11, Count(player.RaidWins())},
      {12, Count(player.LongestRaidWinStreak())},
      {13, Count(player.TitansDefeated())},
      {14, strongest_titan < 1 ? kNothing : Count(strongest_titan)},
      {15, Count(player.HighestTitanDamage())},
      {16, Count(player.FinishingTitanStrikes())},
      {23, Count(first ? first->legend_levels : 0)},
  };
  for (const SeasonRecords& numbers : kLaterSeasons) {
    if (IsOpen(campaign, numbers)) AddSeason(records, numbers, Find(campaign, numbers.season));
  }
  return records;
}
