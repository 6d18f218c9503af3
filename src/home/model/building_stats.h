// What a building holds, yields or allows, as the info and upgrade windows list it.
#pragma once

#include <string>
#include <vector>

struct ConfBuilding;

struct BuildingStat {
  struct Figure {
    std::string icon;  // Of the Token kind; empty for a bare number.
    std::string text;
  };

  std::string caption_key;
  bool per_hour = false;
  std::vector<Figure> figures;  // Two for the watchtower, otherwise one.
  bool is_furnace = false;      // The artifact furnace's rows have no hourly mark.
};

// Both are empty for the kinds that have a summary instead.
std::vector<BuildingStat> StatsOf(const ConfBuilding& row);
std::vector<BuildingStat> StatsWithGains(const ConfBuilding& row, const ConfBuilding& next);

// A sentence on what its levels bring; empty for the kinds that have stats.
std::string SummaryOf(const ConfBuilding& row);
