/*
 * Lists the buildings on offer for one slot and sends a purchase when an open row is tapped.
 * OnData fetches the offers and gives the list their count, and the list has
 * UpdateConstrustListItem fill its rows by index. The indexes refer to confBuildings, so the two
 * must change together.
 */
#include "home/ui/windows/construction_list_window.h"

#include "config/tables/conf_building.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "home/model/home_model.h"
#include "script/hot_fix.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

// The building rows that a tutorial step points at, with their steps. They are the keys of the
// full building table; rows with other keys register nothing.
constexpr std::pair<int, int> kGuidedRows[] = {
    {17000, 100004}, {14000, 100013}, {12000, 100032}, {18000, 270004}, {15000, 400004},
};

}  // namespace

void ConstrustListItemScript::InitUI(const ConfBuilding& data, int gridid) {
  HOTFIX(this, data, gridid);
  building_sn_ = data.sn;
  gridID = gridid;
  // Without a reason the offer is open; only the building limit adds one here, never the price.
  Offer offer{data, {data.upgradeResource, data.upgradeCost}, data.upgradeTime};
  if (HomeModel::Instance().IsAtLimit(data)) {
    offer.lock_reason =
        Tr("UI_Window_Construst_02", HomeModel::Instance().StrongholdLevelForAnother(data));
  }
  Show(offer);
  for (const auto& [row, step] : kGuidedRows) {
    // Row 17000, for instance, registers its node under step 100004. The keys differ, so a row
    // matches one entry at most.
    if (row == data.sn) GuideFacts::Instance().Add(step, GetNode());
  }
}

void ConstrustListItemScript::onhandleClick() {
  HOTFIX(this);
  HomeModel::Instance().CSBuyBuilding(building_sn_, gridID);
}

void Window_ConstrustListScript::OnData() {
  HOTFIX(this);
  confBuildings = HomeModel::Instance().BuildingsOnOffer(DataAs<Param>().eBuildingGrid);
  list_->SetItems<ConstrustListItemScript>(
      std::ssize(confBuildings), {this, &Window_ConstrustListScript::UpdateConstrustListItem});
}

void Window_ConstrustListScript::OnClose() {
  HOTFIX(this);
  // Clears every guided step, whether or not its building was on offer this time.
  for (const auto& [row, step] : kGuidedRows) GuideFacts::Instance().Remove(step);
  Dispose();
}

void Window_ConstrustListScript::UpdateConstrustListItem(int index, ConstrustListItemScript& item) {
  HOTFIX(this, index, item);
  // The params' BuildingId names the slot, and the row sends it back with the purchase as gridID.
  item.InitUI(*confBuildings.at(index), DataAs<Param>().BuildingId);
}
