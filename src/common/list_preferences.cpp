/*
 * Keeps list orders in the device preferences as readable names and the chat channel as a number.
 * A name's position in its table is the value of the matching enumeration, and Load and Store
 * translate between the two.
 */
#include "common/list_preferences.h"

#include <algorithm>
#include <span>

#include "alliance/model/alliance_model.h"
#include "engine/base/service.h"
#include "engine/storage/preferences.h"
#include "script/hot_fix.h"

namespace {

// The stored texts, in the order of their enumerations.
using Names = std::span<const std::string_view>;
// Each table must keep the order of its enumeration. Since the name is what is stored, moving an
// entry in both places leaves saved choices valid, while renaming one makes them read as the
// first.
constexpr std::string_view kHeroOrders[] = {"Power", "Element", "Name", "Class", "Assist"};
constexpr std::string_view kTroopOrders[] = {"Rarity", "Element"};
constexpr std::string_view kArtifactOrders[] = {"Power", "Element", "Name"};

// A stored "Name" in the artifact table is found at index 2, which is ArtifactSortType::Name.
template <class Order>
Order Load(std::string_view key, Names names) {
  const auto found = std::ranges::find(names, Service<Preferences>().GetString(key));
  return static_cast<Order>(found == names.end() ? 0 : found - names.begin());
}

template <class Order>
bool IsNamed(Order order, Names names) {
  // The cast turns a negative value into a very large one, so a single comparison rejects both
  // ends.
  return static_cast<size_t>(order) < names.size();
}

template <class Order>
void Store(std::string_view key, Names names, Order order) {
  Service<Preferences>().SetString(key, names[IsNamed(order, names) ? static_cast<int>(order) : 0]);
}

}  // namespace

HeroListSortType ListPreferences::GetHeroListSortType() {
  HOTFIX_RETURN(nullptr);
  return Load<HeroListSortType>(saveHeroListTypeName, kHeroOrders);
}

void ListPreferences::SetHeroListSortType(HeroListSortType type) {
  HOTFIX(nullptr, type);
  // An order outside the table leaves the saved choice untouched here, whereas the troop and
  // artifact setters let Store write the first name instead.
  if (IsNamed(type, kHeroOrders)) Store(saveHeroListTypeName, kHeroOrders, type);
}

TroopListSortType ListPreferences::GetTroopListSortType() {
  HOTFIX_RETURN(nullptr);
  return Load<TroopListSortType>(saveTroopListTypeName, kTroopOrders);
}

void ListPreferences::SetTroopListSortType(TroopListSortType type) {
  HOTFIX(nullptr, type);
  Store(saveTroopListTypeName, kTroopOrders, type);
}

ArtifactSortType ListPreferences::GetArtifactSortType(std::string_view key) {
  HOTFIX_RETURN(nullptr, key);
  return Load<ArtifactSortType>(key, kArtifactOrders);
}

void ListPreferences::SetArtifactSortType(std::string_view key, ArtifactSortType type) {
  HOTFIX(nullptr, key, type);
  Store(key, kArtifactOrders, type);
}

int ListPreferences::GetPreChatType() {
  HOTFIX_RETURN(nullptr);
  const bool has_league = AllianceModel::Instance().HasLeague();
  // Without an alliance the saved channel is passed over but not erased, so it counts again once
  // the player has one.
  return has_league ? Service<Preferences>().GetInt(PreChatType, ChatType::ROOMCHAT)
                    : ChatType::ROOMCHAT;
}

void ListPreferences::SetPreChatType(int type) {
  HOTFIX(nullptr, type);
  Service<Preferences>().SetInt(PreChatType, type);
}
