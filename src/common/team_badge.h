// The text of the badge that says which teams a hero, troop or artifact is in.
#pragma once

#include <string>
#include <vector>

// "Team 1 3 ..": at most two are named. Empty for none.
std::string TeamBadgeText(const std::vector<int>& teams);
