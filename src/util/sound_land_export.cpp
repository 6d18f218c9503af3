/*
 * Files the child nodes of each numbered path in the inherited table at start, and calls AddTools
 * once the table is filled.
 */
#include "util/sound_land_export.h"

#include "engine/base/numeric.h"
#include "engine/scene/fields.h"

void SoundLandExport::Describe(Fields& fields) { fields.Optional("Paths", paths_); }

void SoundLandExport::OnStart() {
  for (const Ref<Node>& path : paths_ ? paths_->Children() : std::vector<Ref<Node>>()) {
    // A child whose name does not parse as a number is skipped.
    if (const auto number = ParseNumber<int>(path->Name()))
      pathPointDict[*number] = path->Children();
  }
  AddTools();
}
