// The kinds of energy that battles spend, for the windows that refill them.
#pragma once

enum class EnergyType { PveEnergy, PvpEnergy, MineEnergy, BTEnergy, NewBTEnergy, InfiniteEnergy };
