// One reward of any kind, and how it looks. Every cell and icon that shows a reward starts here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/icons/icon_type.h"
#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct ConfRelation;

// Values of DBonus.type. All but the avatar and experience name the table that the id is a key of.
struct RewardKind {
  enum : int { kToken = 1, kItem, kHero, kTroop, kAvatar, kArtifact, kExp = 101 };
};

struct RewardEntry {
  bool operator==(const RewardEntry&) const = default;

  int type = 0;
  int id = 0;
  int num = 0;
};

using RewardEntries = std::vector<RewardEntry>;

// The amounts above 0: gems, food, iron, recruits, ore, experience.
RewardEntries TokensOf(const msg::DDropInfo& drop);
RewardEntries BonusesOf(const msg::DDropInfo& drop);
// The tokens, and then the bonuses.
RewardEntries RewardsOf(const msg::DDropInfo& drop);

struct RewardLook {
  // Without a name there is no such layer.
  struct Layer {
    IconType type = IconType::None;
    std::string name;
  };

  // Nothing for an unknown kind, or an id without a row.
  static std::optional<RewardLook> Of(int type, int id);

  std::string name;  // Localised.
  int star = 0;
  Ptr<const ConfRelation> element;
  Layer background;
  Layer icon;
  Layer frame;
  Layer sign;  // Marks a five-star artifact.
};

// The slot of a star grade, in which a thing without an element lies.
RewardLook::Layer SlotOfGrade(int star);
