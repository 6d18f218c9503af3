/*
 * Sets up the building slots and the locks over closed areas. A slot learns its id, type and tap
 * action, shows its empty art, and hands that art to the guide if a step points at it. The locks
 * are worked out afresh from the unlocked area on each call.
 */
#include "home/ui/scene/home_grid.h"

#include "config/tables/conf_building_default_space.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "home/model/home_grid_lock_model.h"
#include "script/hot_fix.h"

namespace {

// Slot id, then the guide step that points at that slot.
constexpr std::pair<int, int> kGuidedPlots[] = {
    {1004, 270003}, {1006, 100003}, {1007, 100012}, {1008, 100031}, {1012, 400003},
};

}  // namespace

void HomeGrid::SetData(int id, Action on_click) {
  HOTFIX(this, id, on_click);
  gridId = id;
  // An id without a row leaves the slot's type as it was, which is Other on a new slot.
  if (const auto row = ConfBuildingDefaultSpace::Get(id))
    gridType = static_cast<eBuildingGrid>(row->spaceType);
  OnClick = std::move(on_click);
  SetActive(true);
  // The tutorial's building steps point at these empty plots.
  for (const auto& [grid, step] : kGuidedPlots) {
    if (grid == id) GuideFacts::Instance().Add(step, GetWastelandObj());
  }
}

void HomeGridLockMgr::SetGridLockShow(const Node& near_group) {
  HOTFIX(nullptr, near_group);
  const Ref<Node> locks = near_group.Child("GridLockPos");
  const Ref<Label> text = locks->Child<Label>("LockText");
  // With area 2 open, next is 3: the lock of area 2 goes, those from 3 on stay, and the text sits
  // on lock 3. Once the last area is open, next exceeds maxArea, and the text and all locks are
  // hidden.
  const int next = HomeGridLockModel::Instance().UnlockArea() + 1;
  text->GetNode().SetActive(next <= HomeGridLockModel::maxArea);
  for (int area = 2; area <= HomeGridLockModel::maxArea; ++area) {
    const Ref<Node> lock = locks->Child(Format("GridLock{0}", area));
    lock->SetActive(area >= next);
    if (area != next) continue;
    text->SetText(
        Tr("build_ground_unlock_001", HomeGridLockModel::GetNextAreaStrongholdLevel(area)));
    text->GetNode().SetCanvasPosition(lock->CanvasPosition());
  }
}

Ref<Node> HomeGrid::GetWastelandObj() const {
  HOTFIX_RETURN(this);
  return GetNode().Child("Wasteland");
}

// Switches the empty art alone, not the slot's node: the building is that node's child and would
// vanish with it.
void HomeGrid::SetActive(bool state) const {
  HOTFIX(this, state);
  GetWastelandObj()->SetActive(state);
}
