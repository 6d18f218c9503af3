// A player's progress through the campaign, kept as State<msg::SCStageLevelInfoInit>().
#pragma once

namespace sandbox {

class Player;

bool HasPassed(Player& player, int level);
// Pushes nothing of the campaign: a client learns of a pass from the battle's result, or at its
// next login. Tasks that count passes are brought up to date.
void PassLevel(Player& player, int level);
// Passes the six stages of each chapter from `first` to `last`, as PassLevel does.
void PassChapters(Player& player, int first, int last);
// Sends the whole progress, as at a login.
void PushCampaign(Player& player);
int OutpostsTaken(Player& player);
int LevelsPassed(Player& player);

}  // namespace sandbox
