// The home city, with the free builder and, while the VIP pass runs, a second one.
#pragma once

#include <optional>

#include "protocol/messages_fwd.h"
#include "sandbox/server/rules/exchange.h"

struct ConfBuilding;

namespace sandbox {

// Each checks, charges, sets the builder to work and replies.
void Build(Player& player, int slot, int row_sn, Shortfall shortfall);
void Upgrade(Player& player, int building_id, Shortfall shortfall);
// Into that parked building, or a new one for 0. With no id, a parked one of that row comes first.
void Convert(Player& player, int building_id, int row_sn, std::optional<int> parked_id,
             Shortfall shortfall);

// Puts a finished building on a slot, or changes the row of the one that is there. Gives its id.
int PlaceBuilding(Player& player, int slot, int row_sn);

// Refuses an id that is not in the city.
msg::DCommonBuilding& BuildingOf(Player& player, int building_id);
const ConfBuilding& RowOf(const msg::DCommonBuilding& building);
msg::SCBackupBuildingInit& City(Player& player);
// What the storages of food, iron or recruits take on top of what is held; 0 when they are full,
// or when more is held than they take. Any other resource has no store and takes all.
int64_t RoomFor(Player& player, Resource resource);
// What finishing the job of the builder at work on it takes now.
int GemsToFinish(Player& player, const msg::DCommonBuilding& building);
// Raises the stronghold to the level that opens the artifacts, as a sample account's set-up.
void OpenSampleArtifacts(Player& player);

}  // namespace sandbox
