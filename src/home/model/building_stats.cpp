/*
 * Turns a building's table row into the lines its windows show: present values, or values with the
 * gain of the next level. LinesOf picks the columns and icons for the kind of building, and
 * Describe joins them with captions and has a callback write each number. StatsOf and
 * StatsWithGains differ in the captions, the watchtower's resources and that callback. SummaryOf
 * stands apart and gives one sentence for buildings described in words.
 */
#include "home/model/building_stats.h"

#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_game_resource.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "home/model/watchtower_model.h"
#include "util/num_helper.h"

namespace {

using enum eBuildingType;
using Column = int ConfBuilding::*;

constexpr int kSeasonedStrongholdLevel = 20;

// One captioned line with one or more figures. Sources name a column rather than a value, so the
// same line can be read from the present row and from the next one.
struct Line {
  struct Source {
    Column column;
    std::string icon;
  };

  bool per_hour;
  std::vector<Source> sources;
};

eBuildingType KindOf(const ConfBuilding& row) {
  return static_cast<eBuildingType>(row.buildingClass);
}

// The class must exist in its table, as the result is used unchecked. IconOf, by contrast, answers
// a missing resource with an empty icon.
const ConfBuildingClass& ClassOf(const ConfBuilding& row) {
  return *ConfBuildingClass::Get(row.buildingClass);
}

std::string IconOf(int resource_sn) {
  const auto resource = ConfGameResource::Get(resource_sn);
  return resource ? resource->resIcon : "";
}

// `first` and `second` are the watchtower's two resources.
std::vector<Line> LinesOf(const ConfBuilding& row, int first, int second) {
  using Row = ConfBuilding;
  const std::string stored = IconOf(row.storedResource1Type);
  // The storage line that most kinds below begin with; it takes its icon from the first stored
  // resource.
  const Line capacity{false, {{&Row::maxStoredResource1, stored}}};
  switch (KindOf(row)) {
    case House:
    case FoodStorage:
    case IronStorage:
    case AdvancedIronStorage:
    case AdvancedFoodStorage: return {capacity};
    case Farm:
    case Mine:
    case AdvancedMine:
    case AdvancedFarm: return {capacity, {true, {{&Row::resource1PerHour, stored}}}};
    // Three lines, all with the icon of the first stored resource, although two of them read the
    // columns of the second.
    case AdvancedHouse:
      return {capacity,
              {true, {{&Row::resource2PerHour, stored}}},
              {false, {{&Row::maxStoredResource2, stored}}}};
    case ArtifactFurnace:
      return {{false, {{&Row::maxMinWarParty, ""}}},
              {false, {{&Row::maxMinWarLevel, ""}}},
              {false, {{&Row::maxStoredResource1, "icon_resource_ore"}}}};
    case Watchtower: {
      // Puts both resources on one line, so the watchtower has two lines with two figures each, in
      // the order first, second.
      const auto both = [&](bool per_hour, Column of_first, Column of_second) {
        return Line{per_hour, {{of_first, IconOf(first)}, {of_second, IconOf(second)}}};
      };
      return {both(false, &Row::maxStoredResource1, &Row::maxStoredResource2),
              both(true, &Row::resource1PerHour, &Row::resource2PerHour)};
    }
    // Other kinds have no figures, so Describe returns an empty list for them and needs no
    // captions.
    default: return {};
  }
}

std::vector<BuildingStat> Describe(const ConfBuilding& row, const std::vector<Line>& lines,
                                   const std::vector<std::string>& captions,
                                   FunctionRef<std::string(Column)> text_of) {
  std::vector<BuildingStat> stats;
  for (const Line& line : lines) {
    // The number of lines done so far is the index of the next caption, so captions must stand in
    // the order of LinesOf. Too few of them makes at() throw; spare ones are ignored.
    BuildingStat stat{captions.at(stats.size()), line.per_hour};
    stat.is_furnace = KindOf(row) == ArtifactFurnace;
    for (const auto& [column, icon] : line.sources) stat.figures.push_back({icon, text_of(column)});
    stats.push_back(std::move(stat));
  }
  return stats;
}

// The watchtower's rates include the bonus of the outposts.
int PresentValue(const ConfBuilding& row, Column column) {
  // Other buildings show the plain table value. For the watchtower the two hourly columns come
  // from its model, while its storage columns still come from the row.
  if (KindOf(row) != Watchtower) return row.*column;
  const WatchtowerModel& tower = WatchtowerModel::Instance();
  if (column == &ConfBuilding::resource1PerHour) return tower.FoodPerHour();
  return column == &ConfBuilding::resource2PerHour ? tower.IronPerHour() : row.*column;
}

std::string WithGain(const ConfBuilding& row, const ConfBuilding& next, Column column) {
  const int now = row.*column;
  // Both values come straight from the table, without the outposts' bonus. With 500 now and 650 at
  // the next level, the text shows 500 and a green +150.
  const int gain = next.*column - now;
  const std::string plain = std::to_string(now);
  switch (KindOf(row)) {
    case ArtifactFurnace:
      // The furnace drops a gain of zero or less and shows the bare number.
      return gain > 0 ? FormatShown("{0} <color=#ADFF31>+{1}</color>", now, gain) : plain;
    case AdvancedHouse:
      // Here just the hourly line drops an empty gain; the two storage lines still show "+ 0".
      if (gain <= 0 && column == &ConfBuilding::resource2PerHour) return plain;
      return FormatShown("{0} <color=#ADFF31>+ {1}</color>", now, gain);
    default:
      return FormatShown("{0} <color=#ADFF31>+{1}</color>", NumHelper::ToNumberString(now),
                         NumHelper::ToNumberString(gain));
  }
}

}  // namespace

std::vector<BuildingStat> StatsOf(const ConfBuilding& row) {
  return Describe(
      row, LinesOf(row, row.storedResource1Type, row.storedResource2Type), ClassOf(row).moreDesc,
      [&](Column column) { return NumHelper::ToNumberString(PresentValue(row, column)); });
}

std::vector<BuildingStat> StatsWithGains(const ConfBuilding& row, const ConfBuilding& next) {
  // These two kinds have three lines and take the captions of the plain view; the others use the
  // upgrade captions.
  const bool has_three_lines = KindOf(row) == ArtifactFurnace || KindOf(row) == AdvancedHouse;
  return Describe(row, LinesOf(row, row.producesResource1, row.producesResource2),
                  has_three_lines ? ClassOf(row).moreDesc : ClassOf(row).upgradeDesc,
                  [&](Column column) { return WithGain(row, next, column); });
}

std::string SummaryOf(const ConfBuilding& row) {
  const std::vector<std::string>& keys = ClassOf(row).moreDesc;
  switch (KindOf(row)) {
    case Stronghold:
      // From level 20 on a fixed key replaces the one in the table: level 19 still reads the
      // table's first key.
      return Tr(row.level >= kSeasonedStrongholdLevel ? "building_more_desc_001_1" : keys.at(0));
    // The table holds two texts for this building, and the switch for hero dispatch picks the
    // second.
    case College: return Tr(keys.at(ApplicationModel::Instance().Is_HeroDispatch_Open() ? 1 : 0));
    // The lab's production lines at this level.
    case AlchemyLab: return Tr(keys.at(0), row.parallelTrans);
    case Forge:
    case TrainingCamp:
    case Magic:
    case HunterLodge: return Tr(keys.at(0));
    default: return "";
  }
}
