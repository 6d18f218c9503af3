#include "home/ui/windows/construction_list_window.h"

#include "config/tables/conf_building.h"
#include "core/language_manager.h"
#include "home/model/home_model.h"
#include "ui/widgets/lists/scroll_view_loop.h"

void ConstrustListItemScript::InitUI(const ConfBuilding& data, int gridid) {
  building_sn_ = data.sn;
  gridID = gridid;
  Offer offer{data, {data.upgradeResource, data.upgradeCost}, data.upgradeTime};
  if (HomeModel::Instance().IsAtLimit(data)) offer.lock_reason = Tr("UI_Window_Construst_02");
  Show(offer);
  // TODO(guide): be the target of 100004, 100013, 100032, 270004 or 400004, by the row
}

void ConstrustListItemScript::onhandleClick() {
  HomeModel::Instance().CSBuyBuilding(building_sn_, gridID);
}

void Window_ConstrustListScript::OnData() {
  confBuildings = HomeModel::Instance().BuildingsOnOffer(DataAs<Param>().eBuildingGrid);
  list_->SetItems<ConstrustListItemScript>(
      std::ssize(confBuildings), {this, &Window_ConstrustListScript::UpdateConstrustListItem});
}

void Window_ConstrustListScript::OnClose() {
  // TODO(guide): remove the rows' five targets
  Dispose();
}

void Window_ConstrustListScript::UpdateConstrustListItem(int index, ConstrustListItemScript& item) {
  item.InitUI(*confBuildings.at(index), DataAs<Param>().BuildingId);
}
