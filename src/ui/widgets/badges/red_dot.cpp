/*
 * Keeps counts by type and pushes them to the badges registered under those types. SetPoint
 * changes a stored count, and Refresh then updates the badges of that type and of the groups.
 * AddPoint brings a badge up to date as it registers it. A group stores no count: GetPoint adds up
 * its members at each call.
 */
#include "ui/widgets/badges/red_dot.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kSymbolState = 1;
constexpr int kBattleState = 2;

bool CountIsAState(int type) {
  constexpr int kTypes[] = {RedDotType::RaidsTournament,       RedDotType::RaidsTournamentMainUI,
                            RedDotType::RaidsBalance,          RedDotType::RaidsBalanceMainUI,
                            RedDotType::BalanceIconMainUI,     RedDotType::AllianceGve,
                            RedDotType::AllianceGveStageReward};
  return std::ranges::count(kTypes, type) > 0;
}

std::string BadgeText(int type, int num) {
  if (type == RedDotType::SetNewMainUI) return "!";
  return num > RedDotManager::kMostShown ? "99+" : std::to_string(num);
}

}  // namespace

void RedDot::RefreshPoint(int num) {
  if (Text_Num) Text_Num->SetText(BadgeText(pointType, num));
  if (CountIsAState(pointType) && Rect_Text_Symbol && Rect_Battle) {
    Rect_Text_Symbol->SetActive(num == kSymbolState);
    Rect_Battle->SetActive(num == kBattleState);
  }
  // While that window is open the badge stays shown or hidden as it was, though its text still
  // changes.
  const bool frozen = pointType == RedDotType::QuestsMapMineWar &&
                      WindowManager::IsOpen(WindowType::Window_QuestInfo);
  if (!frozen) GetNode().SetActive(num > 0);
}

void RedDot::Describe(Fields& fields) {
  fields("type", pointType);
  fields.Optional("Text_Num", Text_Num);
  fields.Optional("Rect_Text_Symbol", Rect_Text_Symbol);
  fields.Optional("Rect_Battle", Rect_Battle);
}

void RedDotManager::SetPoint(int type, int num, int state) {
  const auto entry = pointNumDict.find(type);
  if (entry == pointNumDict.end()) {
    // Subtracting from a type without a count leaves it without one. Both other states start it at
    // `num`.
    if (state != kSubtract) pointNumDict[type] = num;
  } else if (state == kSet) {
    entry->second = num;
  } else if (state == kAdd) {
    // Added in 64 bits, because two large ints could overflow before the cast limits the sum.
    entry->second = SaturateCast<int>(int64_t{entry->second} + num);
  } else if (state == kSubtract) {
    // Taking 5 from 3 gives -2, which is stored as 0.
    entry->second = std::max(SaturateCast<int>(int64_t{entry->second} - num), 0);
  }
  Refresh(type);
}

int RedDotManager::GetPoint(int type) const {
  int64_t count = 0;
  if (const auto group = groupDic.find(type); group != groupDic.end()) {
    // Members come back capped already: counts of 150 and 20 add up to 99 + 20 = 119, which is
    // capped to 99 in turn. For a type that is a group, a count stored under its own number is
    // ignored.
    for (const int member : group->second) count += GetPoint(member);
  } else if (const auto entry = pointNumDict.find(type); entry != pointNumDict.end()) {
    count = entry->second;
  }
  return std::min(SaturateCast<int>(count), kMostShown);
}

void RedDotManager::AddPoint(int type, Ref<RedDot> red_dot) {
  red_dot->SetData(type);
  red_dot->RefreshPoint(GetPoint(type));
  std::vector<Ref<RedDot>>& badges = pointObjDict[type];
  // Drops references that have become empty, so that the list does not fill up with badges that
  // are gone.
  std::erase(badges, Ref<RedDot>());
  // A window that is kept for its next showing adds its badges again at each.
  if (std::ranges::find(badges, red_dot) == badges.end()) badges.push_back(std::move(red_dot));
}

void RedDotManager::RemovePoint(int type, Ref<RedDot> red_dot) {
  std::vector<Ref<RedDot>>& badges = pointObjDict[type];
  if (const auto found = std::ranges::find(badges, red_dot); found != badges.end()) {
    badges.erase(found);
  }
}

void RedDotManager::AddGroup(int type, std::vector<int> members) {
  // Its count would never end.
  if (Reaches(members, type)) return LogError("Red dot group {} would contain itself", type);
  // Replaces an earlier list for the same type. Badges already registered under it take up the new
  // sum at the next SetPoint.
  groupDic[type] = std::move(members);
}

// The groups that are there already contain no circle, so this ends.
bool RedDotManager::Reaches(const std::vector<int>& members, int type) const {
  // Follows each member down through its own group. If group 1 holds 2, a group 2 that holds 1
  // would lead back to 2 and is found here.
  return std::ranges::any_of(members, [&](int member) {
    const auto group = groupDic.find(member);
    return member == type || (group != groupDic.end() && Reaches(group->second, type));
  });
}

void RedDotManager::Clear() {
  pointNumDict.clear();
  pointObjDict.clear();
}

void RedDotManager::Refresh(int changed_type) {
  // Collected first, because showing a badge runs hooks that may register others.
  std::vector<std::pair<Ref<RedDot>, int>> due;
  for (const auto& [type, badges] : pointObjDict) {
    // A group may hold the changed type through another group, so all groups are recomputed
    // without a search.
    if (type != changed_type && !groupDic.contains(type)) continue;
    const int count = GetPoint(type);
    for (const Ref<RedDot>& badge : badges) due.emplace_back(badge, count);
  }
  for (const auto& [badge, count] : due) {
    // Tested at this point because a hook run for an earlier badge may have destroyed this one.
    if (badge) badge->RefreshPoint(count);
  }
}
