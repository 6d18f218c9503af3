// Which formulas a production building lists, and what finishing its work at once costs.
//
// A building lists the formulas up to two levels above its own, level by level in the order of
// the file, and then one formula of the top level as a promise of what is to come.
#pragma once

#include <vector>

#include "engine/base/ptr.h"

struct ConfArtifactFormula;
struct ConfCraftFormula;
struct ConfTrainningFormula;

std::vector<Ptr<const ConfTrainningFormula>> TrainingFormulasAt(int building_level);
std::vector<Ptr<const ConfArtifactFormula>> ArtifactFormulasAt(int building_level);
std::vector<Ptr<const ConfCraftFormula>> CraftFormulasAt(int building_class, int building_level);

// At least 1. Times are in seconds.
int UnitsStillRunning(int remaining, int unit_time);
// In gems; `skip_cost` is the price of one whole unit or research.
int FinishNowCost(int remaining, int total, int unit_time, int skip_cost);
