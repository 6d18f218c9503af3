#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_trainning_formula.h"
#include "home/model/home_model.h"
#include "production/model/craft_data.h"
#include "production/model/craft_model.h"
#include "production/model/train_data.h"
#include "production/model/train_model.h"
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

// ---- The training ground

constexpr int kRecruit = 1;  // Researched and trained in the default picture.

BuildingRecord TheGround() {
  return HomeModel::Instance().GetBuildings(eBuildingType::TrainingCamp).at(0);
}

void OpenGround(Driver& player) {
  const BuildingRecord ground = TheGround();
  player.Open(W::Window_BuildTrain, BuildTrainParam{ground->buildingId, ground->level});
}

void ResearchRecruit(Driver& player) {
  const int ground = TheGround()->buildingId;
  TrainModel::CSTrainResearch(ground, kRecruit);
  player.Settle();
  player.Wait(ConfTrainningFormula::Get(kRecruit)->researchCostTime + 1);
  TrainModel::CSTrainDrawResearchItem(ground);
  player.Settle();
  WindowManager::HideWindow(W::Window_BuildTrainResearchDone);
  player.Settle();
}

void TrainThree(Driver& player) {
  ResearchRecruit(player);
  const int ground = TheGround()->buildingId;
  TrainModel::CSTrainTrainHero(ground, kRecruit);
  player.Settle();
  TrainModel::CSTrainChangeCount(ground, 3);
  player.Settle();
  player.Wait(ConfTrainningFormula::Get(kRecruit)->produceCostTime + 1);
}

GalleryEntry::Steps TrainConsume(ConsumeType type, int sn) {
  return [=](Driver& player) {
    player.Open(W::Window_BuildTrainConsume,
                BuildTrainConsumeParam{
                    type, TrainModel::Instance().GetBuildingTrain(TheGround()->buildingId),
                    ConfTrainningFormula::Get(sn)});
  };
}

void OpenTrainCostTip(Driver& player) {
  auto data = std::make_shared<TrainData>();
  const BuildingRecord ground = TheGround();
  data->SetTrainData(TrainModel::Instance().GetBuildingTrain(ground->buildingId), ground->level,
                     ConfTrainningFormula::Get(3));
  data->ChangeTrainData(-30);
  player.Open(W::Window_CostConsumeTip, data);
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

  gallery.Window(W::Window_BuildTrain, OpenGround).Given(TrainThree);
  gallery.Window(W::Window_BuildTrain, OpenGround)
      .Given([](Driver& player) {
        TrainModel::CSTrainResearch(TheGround()->buildingId, 2);
        player.Settle();
        player.Wait(20);
      })
      .Variant("researching");
  gallery.Window(W::Window_BuildTrainConsume, TrainConsume(ConsumeType::Train, 3))
      .Variant("materials");
  gallery.Window(W::Window_BuildTrainConsume, TrainConsume(ConsumeType::Research, kRecruit))
      .Variant("research");
  gallery.Window(W::Window_CostConsumeTip, OpenTrainCostTip);
  gallery.Window(W::Window_BuildTrainResearchDone,
                 [](Driver& player) { player.Open(W::Window_BuildTrainResearchDone, kRecruit); });
  gallery.Window(W::Window_BuildTrainHeros, [](Driver& player) {
    player.Open(W::Window_BuildTrainHeros, BuildTrainHerosParam{{1101, 1101, 1201}});
    player.Click("Window_HeroInfo/GameButton_OK_All");
  });
}
