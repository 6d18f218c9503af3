// A player's heroes, troops and artifacts, for the rules that change them:
//
//   msg::DHero& hero = Heroes::Get(player, request.getTargetId());
//   hero.setLevel(hero.getLevel() + 1);
//   player.Reply(reply);         // First: the client takes the old values from its roster.
//   Heroes::Push(player, hero);
#pragma once

#include <algorithm>

#include "protocol/artifacts.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {

// `Init`, the login push, is the stored state, and `kList` its list of units.
template <class Unit, class Init, class Update, auto kList>
struct Units {
  static auto& All(Player& player) { return (player.State<Init>().*kList)(); }

  static Ptr<Unit> Find(Player& player, int id) {
    for (Unit& unit : All(player)) {
      if (unit.getId() == id) return &unit;
    }
    return nullptr;
  }

  // Refuses the request when the player has no such unit.
  static Unit& Get(Player& player, int id) {
    const Ptr<Unit> unit = Find(player, id);
    Require(unit, "the player has no such unit");
    return *unit;
  }

  // Tells the client of a change.
  static void Push(Player& player, const Unit& unit) {
    Update update;
    update.addMod(unit);
    player.Send(update);
  }

  // Gives the player `count` new units like this one, each with an id of its own.
  static void Add(Player& player, Unit unit, int64_t count = 1) {
    Update update;
    for (int64_t i = 0; i < count; ++i) {
      unit.setId(player.NextId());
      *All(player).Add() = unit;
      update.addAdd(unit);
    }
    player.Send(update);
  }

  // Refuses the request when one is locked, not owned or named twice.
  static void Consume(Player& player, const auto& ids) {
    Update update;
    auto& all = All(player);
    for (const int id : ids) {
      Require(!Get(player, id).getLocked(), "the unit is locked");
      all.erase(std::find_if(all.begin(), all.end(),
                             [id](const Unit& unit) { return unit.getId() == id; }));
      update.addDel(id);
    }
    player.Send(update);
  }
};

using Heroes = Units<msg::DHero, msg::SCHeroInit, msg::SCHeroUpdate, &msg::SCHeroInit::mutableHero>;
using Troops =
    Units<msg::DTroop, msg::SCTroopInit, msg::SCTroopUpdate, &msg::SCTroopInit::mutableTroops>;
using Artifacts = Units<msg::DEquipment, msg::SCEquipmentInit, msg::SCEquipmentUpdate,
                        &msg::SCEquipmentInit::mutableEquipments>;

// A unit of a kind as it is first obtained. An unknown kind refuses the request.
msg::DHero NewHero(int sn);
msg::DTroop NewTroop(int sn);
msg::DEquipment NewArtifact(int sn);

}  // namespace sandbox
