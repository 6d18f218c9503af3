// What each pool can give, built from the drop tables when pool info arrives. The server draws the
// results; nothing here reads a weight.
#include <algorithm>
#include <set>

#include "config/tables/conf_drop_artifact_groups.h"
#include "config/tables/conf_drop_artifacts.h"
#include "config/tables/conf_drop_groups.h"
#include "config/tables/conf_drop_heros.h"
#include "config/tables/conf_drop_troop_groups.h"
#include "config/tables/conf_drop_troops.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_summon_groups.h"
#include "config/tables/conf_troops.h"
#include "engine/base/log.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"
#include "util/math_util.h"

namespace {

// The group with this id is sorted by its newTroop column instead of shuffled, so its order is the
// same on every load.
constexpr int kOrderedTroopGroup = 6002;  // Its new troops first, instead of a shuffle.
// Compared apart from the plain family order, so this family leads even heroes of a higher family
// number: families 12, 9 and 3 come out as 9, 12, 3.
constexpr int kNewestFamily = 9;
// Kinds without a name: a troop pool of its own, and one that previews as the Atlan pool.
constexpr int kFiveStarTroops = 19;
constexpr int kLikeAtlan = 20;

// The mutex column is a plain number and two of its values have no enumerator, so the kinds are
// turned into ints to share one switch with them.
constexpr int K(SummonTypeEnum kind) { return static_cast<int>(kind); }

bool Contains(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// Group id to the entries of its types, in table order.
template <class GroupRow, class EntryRow>
std::map<int, std::vector<int>> BuildGroups(int EntryRow::* entry) {
  std::map<int, std::vector<int>> entries_of_type;
  for (const EntryRow& row : EntryRow::array()) entries_of_type[row.typeId].push_back(row.*entry);
  std::map<int, std::vector<int>> groups;
  for (const GroupRow& row : GroupRow::array()) {
    // Indexing creates the group even when its type has no entries, so a group can be present and
    // empty; readers have to handle that as well as a missing key.
    std::vector<int>& group = groups[row.groupId];
    if (const auto found = entries_of_type.find(row.typeId); found != entries_of_type.end()) {
      group.insert(group.end(), found->second.begin(), found->second.end());
    }
  }
  return groups;
}

// Each row of the pool's group adds the entries of its type.
template <class GroupRow, class EntryRow>
std::vector<Ptr<const EntryRow>> PoolRows(int group_id, int pool_sn, const char* what) {
  // Collects whole rows rather than ids, so that callers can read other columns such as newHero.
  // Rows stay in table order, and a type listed twice in the group adds its entries twice.
  std::vector<Ptr<const EntryRow>> rows;
  for (const GroupRow& group : GroupRow::array()) {
    if (group.groupId != group_id) continue;
    bool any = false;
    for (const EntryRow& entry : EntryRow::array()) {
      if (entry.typeId != group.typeId) continue;
      rows.push_back(&entry);
      any = true;
    }
    if (!any) LogWarning("grouped {} have no typeid = {} in group {}", what, group.typeId, pool_sn);
  }
  return rows;
}

void RemoveRepeats(std::vector<int>& list) {
  // Keeps the first occurrence of each value and the order of the rest: 4, 7, 4, 2 becomes 4, 7,
  // 2. The previews rely on this: entries put in front keep their place, and their copies among
  // the drops behind go.
  std::set<int> seen;
  std::erase_if(list, [&](int each) { return !seen.insert(each).second; });
}

void Append(std::vector<int>& list, const std::vector<int>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// Wraps any index into the list, so a caller can count on without knowing its length. With 5
// entries, 7 gives 2 and -7 also gives 2. The length is cast to int because a negative index would
// otherwise be converted to a huge unsigned number before the remainder is taken. An empty list
// gives -1, which must not be used as a position.
int Position(int index, size_t length) {
  if (length == 0) return -1;
  return std::abs(index % static_cast<int>(length));
}

// Returns 0 for a missing key as well as for an empty list, so Position never sees a length of
// zero here.
int At(const std::map<int, std::vector<int>>& lists, int key, int index) {
  const auto found = lists.find(key);
  if (found == lists.end() || found->second.empty()) return 0;
  return found->second.at(Position(index, found->second.size()));
}

// Sort keys of a hero, with a hero without a row last in the descending keys.
struct HeroKeys {
  // False when the hero table has no such row; the other keys are then 0 and the comparators use
  // this flag to put the hero behind those with a row.
  bool known;
  int family;
  int star;
  int realm;
};

HeroKeys KeysOf(int sn) {
  const Ptr<const ConfHero> hero = ConfHero::Get(sn);
  if (!hero) return {false, 0, 0, 0};
  return {true, hero->family, hero->star, hero->realm};
}

}  // namespace

void SummonModel::InitGroupData() {
  HOTFIX(this);
  ResultDropHeroDic = BuildGroups<ConfDropGroups, ConfDropHeros>(&ConfDropHeros::heroId);
}

void SummonModel::InitArtifactGroupData() {
  HOTFIX(this);
  ResultDropArtifactDic =
      BuildGroups<ConfDropArtifactGroups, ConfDropArtifacts>(&ConfDropArtifacts::artifactId);
}

void SummonModel::InitTroopGroupData() {
  HOTFIX(this);
  ResultDropTroopDic = BuildGroups<ConfDropTroopGroups, ConfDropTroops>(&ConfDropTroops::troopId);
  // The order is settled once here, and the index lookups then read it as it stands, so an index
  // names the same troop until the groups are built again.
  for (auto& [group, troops] : ResultDropTroopDic) {
    if (group != kOrderedTroopGroup) {
      MathUtil::randomize(troops);
      continue;
    }
    // Takes the value from the first drop row of the troop, whichever type that row belongs to; a
    // troop without a row counts as 0. The sort below is descending and stable, so equal troops
    // keep their table order.
    const auto newness = [](int troop) {
      const auto rows = ConfDropTroops::array();
      const auto row = std::ranges::find(rows, troop, &ConfDropTroops::troopId);
      return row == rows.end() ? 0 : row->newTroop;
    };
    std::ranges::stable_sort(troops, std::greater<>(), newness);
  }
}

void SummonModel::InitDropConfs() {
  HOTFIX(this);
  // Both maps are filled by appending, so without this a second call would double every row.
  DictDropHeros.clear();
  DictDropTroops.clear();
  for (const ConfSummonGroups& pool : ConfSummonGroups::array()) {
    auto heroes = PoolRows<ConfDropGroups, ConfDropHeros>(pool.groupId, pool.sn, "heros");
    // Tells a pool without a hero group, which gets no key, from one whose group has no entries,
    // which gets an empty list. GetDropHeros answers null for both.
    const bool has_hero_group =
        std::ranges::any_of(ConfDropGroups::array(),
                            [&](const ConfDropGroups& g) { return g.groupId == pool.groupId; });
    if (has_hero_group) {
      auto& list = DictDropHeros[pool.sn];
      list.insert(list.end(), heroes.begin(), heroes.end());
    }
    auto troops =
        PoolRows<ConfDropTroopGroups, ConfDropTroops>(pool.troopGroupId, pool.sn, "troops");
    const bool has_troop_group = std::ranges::any_of(
        ConfDropTroopGroups::array(),
        [&](const ConfDropTroopGroups& g) { return g.groupId == pool.troopGroupId; });
    if (has_troop_group) {
      auto& list = DictDropTroops[pool.sn];
      list.insert(list.end(), troops.begin(), troops.end());
    }
  }
}

// The mark belongs to the pool's own drop row, so a hero can be new in one pool and not in
// another. Needs DictDropHeros, so InitDropConfs has to run before any preview is sorted; until
// then no hero is new.
bool SummonModel::IsNewHero(int pool, int hero) const {
  HOTFIX_RETURN(this, pool, hero);
  const Ptr<const ConfDropHeros> row = GetDropHeros(pool, hero);
  return row && row->newHero == 1;
}

// Runs after the group maps and the drop rows have been built, since MakePreview reads them.
// Previews are keyed by pool sn, not by group id.
void SummonModel::InitSummonData() {
  HOTFIX(this);
  if (!SummonInfo) return;
  for (const msg::DSummonInfo& record : SummonInfo->getSummons()) {
    const Ptr<const ConfSummonGroups> row = ConfSummonGroups::Get(record.getSummonSn());
    // A pool that already has a preview keeps it, so pool info that arrives again does not
    // reshuffle what the player sees. An empty preview counts too: one made before the group maps
    // were filled would stay empty.
    if (!row || SummonResultDropTroopDic.contains(row->sn)) continue;
    const auto kind = SummonTypeEnum(row->mutex);
    // These two kinds get no entry here; troop lists are read straight from ResultDropTroopDic
    // through GetGroupTroopIndex.
    if (kind == SummonTypeEnum::Soldier || kind == SummonTypeEnum::LegendTroop) continue;
    SummonResultDropTroopDic[row->sn] = MakePreview(*row);
  }
}

// Works on a copy of the group's drops, so shuffling, sorting and erasing leave ResultDropHeroDic
// untouched for other pools that share the group.
std::vector<int> SummonModel::MakePreview(const ConfSummonGroups& row) {
  HOTFIX_RETURN(this, row);
  using enum SummonTypeEnum;
  const auto found = ResultDropHeroDic.find(row.groupId);
  std::vector<int> drops = found == ResultDropHeroDic.end() ? std::vector<int>{} : found->second;
  const std::vector<int>& featured = row.featureHeroId;
  const std::vector<int>& others = row.otherFeatureHeroId;
  const std::vector<int>& hidden = row.hideHeroId;
  const int pool = row.sn;

  // New in this pool, then the newest family, then family and stars, highest first.
  const auto by_family = [&](bool new_first) {
    // The flag says which side leads: true puts this pool's new heroes first, false puts them
    // last. Returning false for equal keys keeps this a strict ordering, as the sort requires.
    return [this, pool, new_first](int a, int b) {
      const bool new_a = IsNewHero(pool, a) == new_first;
      const bool new_b = IsNewHero(pool, b) == new_first;
      if (new_a != new_b) return new_a;
      const HeroKeys ka = KeysOf(a);
      const HeroKeys kb = KeysOf(b);
      if (ka.known != kb.known) return ka.known;
      if ((ka.family == kNewestFamily) != (kb.family == kNewestFamily))
        return ka.family == kNewestFamily;
      if (ka.family != kb.family) return ka.family > kb.family;
      return ka.star > kb.star;
    };
  };
  const auto by_star = [](int a, int b) {
    const HeroKeys ka = KeysOf(a);
    const HeroKeys kb = KeysOf(b);
    if (ka.known != kb.known) return ka.known;
    return ka.star > kb.star;
  };
  const auto by_realm = [](int a, int b) {
    const HeroKeys ka = KeysOf(a);
    const HeroKeys kb = KeysOf(b);
    // Heroes with a realm above 0 lead, whatever their stars; the number itself is not compared. A
    // hero without a row has realm 0, so it ends up behind the others.
    if ((ka.realm > 0) != (kb.realm > 0)) return ka.realm > 0;
    if (ka.known != kb.known) return ka.known;
    return ka.star > kb.star;
  };

  std::vector<int> preview;
  switch (row.mutex) {
    case K(Hero):
      // Priority 400 alone is laid out like the kinds below; other hero pools simply shuffle all
      // their drops.
      if (row.priority != 400) {
        preview = MathUtil::randomize(drops);
        break;
      }
      [[fallthrough]];
    case K(Atlan_Rurozuvi):
    case K(Tavern_S2):
    case K(SuperElement):
    case K(GemVeins):
    case K(BlackFriday):
    case kLikeAtlan:
      // The others are taken out before the shuffle and added back behind it, so they appear once,
      // at the end, in table order. With drops 1, 2, 3, 4, others 3 and hidden 4, the result is 1
      // and 2 in random order, then 3.
      std::erase_if(drops, [&](int h) { return Contains(others, h) || Contains(hidden, h); });
      preview = MathUtil::randomize(drops);
      Append(preview, others);
      break;
    case K(Artifact): {
      const auto artifacts = ResultDropArtifactDic.find(row.artifactGroupId);
      if (artifacts != ResultDropArtifactDic.end()) preview = artifacts->second;
      // Same layout as the hero pools above, but drawn from the artifact group and without
      // consulting the hidden list.
      std::erase_if(preview, [&](int a) { return Contains(others, a); });
      MathUtil::randomize(preview);
      Append(preview, others);
      break;
    }
    case K(ElementHero):
    case K(Zuvevuv_S3):
    case K(RadodivTower):
      // The others lead and are sorted among themselves; the drops are sorted apart and follow. A
      // hero in both lists stays in the leading part, because RemoveRepeats keeps the first.
      preview = others;
      std::ranges::stable_sort(preview, by_family(true));
      std::ranges::stable_sort(drops, by_family(false));
      Append(preview, drops);
      RemoveRepeats(preview);
      break;
    case K(SummonMystery):
      // Here the others keep the order of the table row; only the drops behind them are sorted.
      preview = others;
      std::ranges::stable_sort(drops, by_family(false));
      Append(preview, drops);
      RemoveRepeats(preview);
      break;
    case K(SummonS4):
    case K(SummonS5):
      preview = others;
      std::ranges::stable_sort(drops, by_realm);
      Append(preview, drops);
      RemoveRepeats(preview);
      break;
    case K(Harvest):
      preview = others;
      std::ranges::stable_sort(drops, by_star);
      Append(preview, drops);
      RemoveRepeats(preview);
      break;
    case kFiveStarTroops: {
      preview = others;
      std::vector<int> troops;
      if (const auto t = ResultDropTroopDic.find(row.troopGroupId); t != ResultDropTroopDic.end())
        troops = t->second;
      // Highest star first; a troop without a row gets -1 and goes last.
      std::ranges::stable_sort(troops, std::greater<>(), [](int sn) {
        const Ptr<const ConfTroops> troop = ConfTroops::Get(sn);
        return troop ? troop->star : -1;
      });
      Append(preview, troops);
      RemoveRepeats(preview);
      break;
    }
    case K(SummonOptional): preview = OptionalPreview(row, std::move(drops)); break;
    default:
      if (row.mutex >= 21) {
        preview = featured;
        Append(preview, drops);
        // The check for featured heroes would also remove the featured ones themselves, so it
        // starts behind them. With featured 5 and 6, drops 5, 7, 8 and hidden 8, what remains is
        // 5, 6, 7, which the shuffle then mixes.
        const auto kept = static_cast<std::ptrdiff_t>(featured.size());
        const auto tail = std::remove_if(preview.begin() + kept, preview.end(), [&](int h) {
          return Contains(featured, h) || Contains(hidden, h);
        });
        preview.erase(tail, preview.end());
        MathUtil::randomize(preview);
      } else {
        preview = MathUtil::randomize(drops);
      }
  }
  return preview;
}

// Leaves out the heroes the player can choose, along with the featured and hidden ones, and
// shuffles the rest. The result is also left in OptionalHeroInfo, which is one list for the whole
// model and so holds the pool previewed last.
std::vector<int> SummonModel::OptionalPreview(const ConfSummonGroups& row, std::vector<int> drops) {
  HOTFIX_RETURN(this, row, drops);
  OptionalHeroInfo.clear();
  std::vector<int> choosable;
  for (const ConfDropGroups& group : ConfDropGroups::array()) {
    // A non-zero optionalHero is the position at which the type can be chosen; 0 marks an ordinary
    // type.
    if (group.groupId != row.groupId || group.optionalHero == 0) continue;
    for (const ConfDropHeros& hero : ConfDropHeros::array()) {
      if (hero.typeId == group.typeId) choosable.push_back(hero.heroId);
    }
  }
  RemoveRepeats(drops);
  std::erase_if(drops, [&](int h) {
    return Contains(choosable, h) || Contains(row.featureHeroId, h) || Contains(row.hideHeroId, h);
  });
  MathUtil::randomize(drops);
  Append(OptionalHeroInfo, drops);
  return drops;
}

// The groupId here is a pool sn, because the previews are keyed that way.
int SummonModel::GetGroupHeroIndex(int index, int groupId) const {
  HOTFIX_RETURN(this, index, groupId);
  return At(SummonResultDropTroopDic, groupId, index);
}

int SummonModel::GetGroupFiveStarTroopIndex(int index, int groupId) const {
  HOTFIX_RETURN(this, index, groupId);
  return At(SummonResultDropTroopDic, groupId, index);
}

// Unlike the two lookups above, this one takes a real troop group id and reads the group's own
// list, not a preview.
int SummonModel::GetGroupTroopIndex(int index, int groupId) const {
  HOTFIX_RETURN(this, index, groupId);
  return At(ResultDropTroopDic, groupId, index);
}

// The first id is a pool sn and the second a troop group id. IsTroopInHeroAndTroop wraps the index
// in the same way over a list of equal length, so the same index asks about the same entry.
int SummonModel::GetGroupHeroAndTroopIndex(int index, int groupIdHero, int groupTroop) {
  HOTFIX_RETURN(this, index, groupIdHero, groupTroop);
  MakeHeroAndTroop(groupIdHero, groupTroop);
  if (HeroAndTroop.empty()) return 0;
  return HeroAndTroop.at(Position(index, HeroAndTroop.size()));
}

bool SummonModel::IsTroopInHeroAndTroop(int index, int groupIdHero, int groupTroop) {
  HOTFIX_RETURN(this, index, groupIdHero, groupTroop);
  MakeHeroAndTroop(groupIdHero, groupTroop);
  if (HeroAndTroopIsTroop.empty()) return false;
  return HeroAndTroopIsTroop.at(Position(index, HeroAndTroopIsTroop.size()));
}

// Troop keys can equal hero keys, so each entry of the mix remembers which list it came from.
void SummonModel::MakeHeroAndTroop(int groupIdHero, int groupTroop) {
  HOTFIX(this, groupIdHero, groupTroop);
  // The mix is built once and then kept, so that successive indexes walk one order. The ids are
  // looked at only while HeroAndTroop is empty; it has to be emptied before another pair of lists
  // can be mixed.
  if (!HeroAndTroop.empty()) return;
  std::vector<std::pair<int, bool>> mix;
  if (const auto heroes = SummonResultDropTroopDic.find(groupIdHero);
      heroes != SummonResultDropTroopDic.end()) {
    for (const int hero : heroes->second) mix.emplace_back(hero, false);
  }
  if (const auto troops = ResultDropTroopDic.find(groupTroop); troops != ResultDropTroopDic.end()) {
    for (const int troop : troops->second) mix.emplace_back(troop, true);
  }
  // Key and origin are shuffled as pairs, since shuffling two separate lists would break the match
  // between them.
  MathUtil::randomize(mix);
  // Emptying HeroAndTroop alone is enough to ask for a new mix, because the old marks are dropped
  // here.
  HeroAndTroopIsTroop.clear();
  for (const auto& [sn, troop] : mix) {
    HeroAndTroop.push_back(sn);
    HeroAndTroopIsTroop.push_back(troop);
  }
}

Ptr<const ConfDropHeros> SummonModel::GetDropHeros(int sn, int heroSn) const {
  HOTFIX_RETURN(this, sn, heroSn);
  const auto found = DictDropHeros.find(sn);
  if (found == DictDropHeros.end()) return nullptr;
  // The first matching row wins when the pool lists the hero under several types.
  for (const Ptr<const ConfDropHeros>& row : found->second) {
    if (row->heroId == heroSn) return row;
  }
  return nullptr;
}

Ptr<const ConfDropTroops> SummonModel::GetDropTroops(int sn, int troopSn) const {
  HOTFIX_RETURN(this, sn, troopSn);
  const auto found = DictDropTroops.find(sn);
  if (found == DictDropTroops.end()) return nullptr;
  for (const Ptr<const ConfDropTroops>& row : found->second) {
    if (row->troopId == troopSn) return row;
  }
  return nullptr;
}

// Takes the hero group id, not the pool sn, and makes fresh hero data on each call. Heroes without
// a table row are left out, so the list can be shorter than the drop rows.
std::vector<OptionalHeroData> SummonModel::GetSelectHeroID(int groupId, int posIndex) const {
  HOTFIX_RETURN(this, groupId, posIndex);
  std::vector<OptionalHeroData> offered;
  for (const ConfDropGroups& group : ConfDropGroups::array()) {
    if (group.groupId != groupId || group.optionalHero != posIndex) continue;
    for (const ConfDropHeros& drop : ConfDropHeros::array()) {
      if (drop.typeId != group.typeId) continue;
      const Ptr<const ConfHero> hero = ConfHero::Get(drop.heroId);
      if (!hero) continue;
      auto data = std::make_shared<HeroData>();
      // Uses the last entry of titleLv, or 1 when the list is empty, since back() must not be
      // called on an empty list.
      data->InitDataBySn(drop.heroId, hero->titleLv.empty() ? 1 : hero->titleLv.back(),
                         hero->maxTitle, 0);
      offered.push_back({std::move(data), drop.typeId});
    }
  }
  return offered;
}

// Takes a pool sn and finds the group through its row, then matches position and hero as
// GetSelectHeroID does, but without building hero data. An unknown pool gives false.
bool SummonModel::GetContaintHeroID(int summmonSN, int typeId, int posIndex, int heroID) const {
  HOTFIX_RETURN(this, summmonSN, typeId, posIndex, heroID);
  const Ptr<const ConfSummonGroups> pool = ConfSummonGroups::Get(summmonSN);
  if (!pool) return false;
  for (const ConfDropGroups& group : ConfDropGroups::array()) {
    if (group.groupId != pool->groupId || group.optionalHero != posIndex) continue;
    for (const ConfDropHeros& drop : ConfDropHeros::array()) {
      if (drop.typeId == group.typeId && drop.heroId == heroID) return true;
    }
  }
  return false;
}
