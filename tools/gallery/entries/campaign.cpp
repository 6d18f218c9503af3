#include "campaign/model/mode_models.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/tip_manager.h"

void AddCampaignEntries(Gallery& gallery) {
  gallery.Other("tip-quest-menu", [](Driver&) {
    const Action nothing(Owner::Forever(), [] {});
    TipManager::ShowQuestMenuTips({0, 2}, nothing, nothing, nothing);
  });
  gallery.Other("tip-bless", [](Driver&) {
    RadodivTowerModel::Instance().SetBlessList({5101, 4201, 5301});
    TipManager::ShowBTBlessTip("Blessings", {0, 0});
  });
}
