// How the production buildings picture what a formula makes, in their rows, sheets and results
// alike: in the slot of its star grade, with its stars along the slot's foot.
#pragma once

#include "engine/base/ptr.h"
#include "engine/scene/node.h"

class Image;
struct ConfArtifactFormula;
struct ConfItem;
struct ConfTrainningFormula;

// An item, as the bag shows it.
void ShowItemGrade(const Ref<Image>& slot, const Ref<Node>& stars, const ConfItem& item);
// The hero that a formula of the training camp trains.
void ShowFormulaGrade(const Ref<Image>& slot, const Ref<Node>& stars,
                      const ConfTrainningFormula& formula);
// The artifact that a formula of the artifact furnace makes.
void ShowFormulaGrade(const Ref<Image>& slot, const Ref<Node>& stars,
                      const ConfArtifactFormula& formula);
