// The numbered records of the profile: what the player has reached, worded for showing.
#pragma once

#include <map>
#include <optional>
#include <string>

// How far the player is on one season's map.
struct SeasonStanding {
  int chapter = 0;
  int level_index = 0;  // within the chapter
  int level_id = 0;
  int hard_levels = 0;
  int legend_levels = 0;
};

struct CampaignStanding {
  static CampaignStanding Current();

  int normal_levels = 0;
  std::map<int, SeasonStanding> seasons;  // from 1; only those with a current level
};

inline constexpr int kProfileRecordCount = 29;

// By record number. The records of a season that is not open yet are absent.
std::map<int, std::string> ProfileRecords(const CampaignStanding& campaign);
