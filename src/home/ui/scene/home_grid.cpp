#include "home/ui/scene/home_grid.h"

#include "config/tables/conf_building_default_space.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "home/model/home_grid_lock_model.h"

void HomeGrid::SetData(int id, Action on_click) {
  gridId = id;
  if (const auto row = ConfBuildingDefaultSpace::Get(id))
    gridType = static_cast<eBuildingGrid>(row->spaceType);
  OnClick = std::move(on_click);
  SetActive(true);
  // TODO(guide): the wastelands of 1004, 1006, 1007, 1008 and 1012 are targets of steps
}

void HomeGridLockMgr::SetGridLockShow(const Node& near_group) {
  const Ref<Node> locks = near_group.Child("GridLockPos");
  const Ref<Label> text = locks->Child<Label>("LockText");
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
