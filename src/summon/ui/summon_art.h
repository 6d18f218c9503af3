// Looking up the pictures of summoning: a sprite of a dictionary, or the dictionary of a name.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "assets/icons/icon_type.h"

struct Sprite;

// The colour words of the elements, relation 1 red to 6 silver, that name the lights and the cards.
inline constexpr std::string_view ralutionList[] = {"red",    "green", "blue",
                                                    "purple", "gold",  "silver"};
// The colour word of a relation; gold for one out of range.
std::string_view RelationColour(int relation);

// Null when the dictionary has no such sprite.
std::shared_ptr<Sprite> FindSummonIcon(IconType type, std::string_view name);
// The dictionary called so, when the game knows one.
std::optional<IconType> IconTypeNamed(std::string_view name);
// The number after the last "_" of a name that starts with `prefix`, when there is one.
std::optional<int> EventNumber(std::string_view name, std::string_view prefix);
