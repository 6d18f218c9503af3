// One artifact formula as one artifact furnace sees it: its state, and what the player's holdings
// would be after the artifacts that a row adds to or takes from the queue before it sends the
// count.
//
// Event: REFRESH_TRAIN_TOKEN with the std::shared_ptr<ArtifactFurnaceData>, after each change of
// the queue; the training ground posts the same event with its own record.
#pragma once

#include "production/model/formula_view.h"
#include "protocol/messages_fwd.h"

struct ConfArtifactFormula;
class FurnaceModel;

// The furnace's names of the states.
enum class FurnaceState {
  None = 0,
  Lock = 1,
  Research = 2,
  Researching = 3,
  ResearchWaiting = 4,
  ResearchDone = 5,
  Craft = 6,
  Crafting = 7,
  CraftDone = 8,
};

class ArtifactFurnaceData final
    : public FormulaView<ArtifactFurnaceData, FurnaceModel, msg::SCBuildingFurnace,
                         ::ConfArtifactFormula> {
 public:
  // The building's snapshot must have been timed.
  void SetArtifactFurnaceData(std::shared_ptr<msg::SCBuildingFurnace> buildingFurnace,
                              int buildingLevel, Ptr<const ::ConfArtifactFormula> formula);
  void InitArtifactFurnace();

  ::FurnaceState FurnaceState() const;
  int CanCraftNum() const { return CanNum(); }
  const ::ConfArtifactFormula& ConfArtifactFormula() const { return *m_Formula; }

  // -1 for one more artifact, +1 for one fewer, 0 only to tell the windows.
  void ChangeCraftData(int state);
  // Whether the food or trainees that would be left are at their storage already.
  bool IsTokenMax() const { return IsOverStorage(false); }
};
