#include "config/tables/conf_craft_formula.h"
#include "home/model/home_model.h"
#include "production/model/craft_data.h"
#include "production/model/craft_model.h"
#include "production/params.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;

constexpr int kBrewed = 1;      // Researched and made in the default picture.
constexpr int kResearched = 3;  // Under research in the "researching" one.

BuildingRecord TheForge() { return HomeModel::Instance().GetBuildings(eBuildingType::Forge).at(0); }

void OpenForge(Driver& player) {
  const BuildingRecord forge = TheForge();
  player.Open(W::Window_BuildCraft, BuildCraftParam{forge->buildingId, forge->level});
}

void ResearchFirst(Driver& player) {
  const int forge = TheForge()->buildingId;
  CraftModel::CSCraftResearchItem(forge, kBrewed);
  player.Settle();
  player.Wait(ConfCraftFormula::Get(kBrewed)->researchCostTime + 1);
  CraftModel::CSCraftDrawResearchItem(forge);
  player.Settle();
  WindowManager::HideWindow(W::Window_BuildCraftResearchDone);
  player.Settle();
}

void BrewThree(Driver& player) {
  ResearchFirst(player);
  const int forge = TheForge()->buildingId;
  CraftModel::CSCraftBuildItem(forge, kBrewed);
  player.Settle();
  CraftModel::CSCraftChangeCount(forge, 3);
  player.Settle();
  player.Wait(ConfCraftFormula::Get(kBrewed)->produceCostTime + 1);
}

void StartResearch(Driver& player) {
  CraftModel::CSCraftResearchItem(TheForge()->buildingId, kResearched);
  player.Settle();
  player.Wait(20);
}

GalleryEntry::Steps Consume(CraftConsumeType type, int sn) {
  return [=](Driver& player) {
    player.Open(W::Window_BuildCraftConsume,
                BuildCraftConsumeParam{
                    type, CraftModel::Instance().GetBuildingCraft(TheForge()->buildingId),
                    ConfCraftFormula::Get(sn)});
  };
}

void OpenCostTip(Driver& player) {
  auto data = std::make_shared<CraftData>();
  const BuildingRecord forge = TheForge();
  data->SetCraftData(CraftModel::Instance().GetBuildingCraft(forge->buildingId), forge->level,
                     ConfCraftFormula::Get(kBrewed));
  data->ChangeCraftData(-30);
  data->RefreshCraftTokenData();
  player.Open(W::Window_CraftCostConsumeTip, data);
}

}  // namespace

void AddProductionEntries(Gallery& gallery) {
  gallery.Window(W::Window_BuildCraft, OpenForge).Given(BrewThree);
  gallery.Window(W::Window_BuildCraft, OpenForge).Given(StartResearch).Variant("researching");
  gallery.Window(W::Window_BuildCraftConsume, Consume(CraftConsumeType::Craft, kBrewed))
      .Given(ResearchFirst);
  gallery.Window(W::Window_BuildCraftConsume, Consume(CraftConsumeType::Research, 2))
      .Variant("research");
  gallery.Window(W::Window_CraftCostConsumeTip, OpenCostTip);
  gallery.Window(W::Window_BuildCraftResearchDone,
                 [](Driver& player) { player.Open(W::Window_BuildCraftResearchDone, kBrewed); });
  gallery.Window(W::Window_BuildCraftDone, [](Driver& player) {
    player.Open(W::Window_BuildCraftDone, BuildCraftDoneParam{601, 3});
  });
}
