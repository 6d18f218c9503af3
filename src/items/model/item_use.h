// Using an item from the bag: what it gives, whether that fits, and the request.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct ConfItem;

// The player's store of food or of iron.
struct ResourceStore {
  // The one that the item fills; nothing for any other kind of item.
  static std::optional<ResourceStore> FilledBy(const ConfItem& item);

  // Above 0 when that much would not fit.
  // What of `gain` would be lost, 0 or less when it all fits. A store already past its capacity
  // loses the whole gain, and no more.
  int64_t Excess(int64_t gain) const;

  bool is_food = true;
  int64_t held = 0;
  int64_t capacity = 0;
};

// How many packs the player is offered, and may choose at most. Both are at least 1.
struct PackCounts {
  // Offers as many as fit, and allows as many as it takes to fill the store.
  static PackCounts For(const ResourceStore& store, int pack_size, int owned);

  bool operator==(const PackCounts&) const = default;

  int offered = 1;
  int most = 1;
};

// What an item worth some hours of production gives; nothing without a farm or mine.
std::optional<int64_t> ProductionOf(const ConfItem& item);

// The talent orbs in the bag.
int TalentOrbCount();

// The text that says why using the item now would waste it, or none: a flask is not spent on a
// full store, nor a pass on a tournament with every attack left.
std::string WhyWastedNow(const ConfItem& item);

// The server pushes whatever changes. `on_used` is run once the server answers that it took the
// use; a use sent after it, or a refusal, drops it.
void SendItemUse(int sn, int count, std::function<void()> on_used = {});

// The server's answer to the last use sent.
void AnswerItemUse(bool used);
