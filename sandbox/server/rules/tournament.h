// The tournament as tests and pictures set it up.
#pragma once

namespace sandbox {

class Player;

// Signs the player up with a score in the silver tier and a log of four battles against the
// standing rivals.
void PlaySampleTournament(Player& player);

// Gives back attacks, as passes do; more than the attacks spent are refused.
void AddTournamentAttacks(Player& player, int attacks);

}  // namespace sandbox
