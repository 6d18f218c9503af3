// What a production building's row says once its units are made: one of them, or more.

#include <functional>

#include "config/tables/conf_artifact_formula.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_trainning_formula.h"
#include "home/model/home_model.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "protocol/common.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;

constexpr int kFirst = 1;     // The first formula of the forge, the ground and the furnace.
constexpr int kEmblem = 201;  // The lab's first.
constexpr int kFurnaceSlot = 1015;
constexpr int kFurnaceRow = 1201;
constexpr int kLabSlot = 1016;
constexpr int kLabRow = 1903;  // Of level 3: two lines at once.

// at(0) throws when the player has no such building, so the furnace and the lab must be placed
// before this is called.
BuildingRecord TheFirst(eBuildingType type) {
  return HomeModel::Instance().GetBuildings(type).at(0);
}

// The building is put straight into the sandbox account. The second of waiting comes before the
// caller looks it up in HomeModel, which is the client's side.
void Place(Driver& player, int slot, int row) {
  player.Give([=](sandbox::Player& account) { sandbox::PlaceBuilding(account, slot, row); });
  player.Wait(1);
}

// Each starts `units` of the building's first formula, researched first, waits until they are
// made and opens the building's window.
void Forge(Driver& player, int units) {
  const BuildingRecord forge = TheFirst(eBuildingType::Forge);
  const ConfCraftFormula& formula = *ConfCraftFormula::Get(kFirst);
  CraftModel::CSCraftResearchItem(forge->buildingId, kFirst);
  player.Settle();
  player.Wait(formula.researchCostTime + 1);
  CraftModel::CSCraftDrawResearchItem(forge->buildingId);
  player.Settle();
  // Collecting the research brings up its own window, which is put away so that it does not stand
  // over the building's window opened at the end.
  WindowManager::HideWindow(W::Window_BuildCraftResearchDone);
  CraftModel::CSCraftBuildItem(forge->buildingId, kFirst);
  player.Settle();
  // Starting the production queues one unit, and this sets the total, so for one unit it repeats
  // the count already there.
  CraftModel::CSCraftChangeCount(forge->buildingId, units);
  player.Settle();
  // Units are made one after another, so the wait grows with their number; the extra second
  // carries it past the last one. The window is opened after that, so its row is first seen in the
  // finished state.
  player.Wait(units * formula.produceCostTime + 1);
  player.Open(W::Window_BuildCraft, BuildCraftParam{forge->buildingId, forge->level});
}

// The same steps as for the forge, but through the training model, where a unit is a hero.
void Ground(Driver& player, int units) {
  const BuildingRecord ground = TheFirst(eBuildingType::TrainingCamp);
  const ConfTrainningFormula& formula = *ConfTrainningFormula::Get(kFirst);
  TrainModel::CSTrainResearch(ground->buildingId, kFirst);
  player.Settle();
  player.Wait(formula.researchCostTime + 1);
  TrainModel::CSTrainDrawResearchItem(ground->buildingId);
  player.Settle();
  WindowManager::HideWindow(W::Window_BuildTrainResearchDone);
  TrainModel::CSTrainTrainHero(ground->buildingId, kFirst);
  player.Settle();
  TrainModel::CSTrainChangeCount(ground->buildingId, units);
  player.Settle();
  player.Wait(units * formula.produceCostTime + 1);
  player.Open(W::Window_BuildTrain, BuildTrainParam{ground->buildingId, ground->level});
}

void Furnace(Driver& player, int units) {
  // Has to come before TheFirst, which needs a furnace to be there.
  Place(player, kFurnaceSlot, kFurnaceRow);
  const BuildingRecord furnace = TheFirst(eBuildingType::ArtifactFurnace);
  const ConfArtifactFormula& formula = *ConfArtifactFormula::Get(kFirst);
  FurnaceModel::CSFurnaceResearchItem(furnace->buildingId, kFirst);
  player.Settle();
  player.Wait(formula.researchCostTime + 1);
  FurnaceModel::Instance().CSFurnaceDrawCollect(furnace->buildingId);
  player.Settle();
  WindowManager::HideWindow(W::Window_BuildFurnaceResearchDone);
  FurnaceModel::CSFurnaceFurnaceEquipment(furnace->buildingId, kFirst);
  player.Settle();
  FurnaceModel::CSFurnaceChangeCount(furnace->buildingId, units);
  player.Settle();
  player.Wait(units * formula.produceCostTime + 1);
  player.Open(W::Window_BuildFurnace, BuildFurnaceParam{furnace->buildingId, furnace->level});
}

void Lab(Driver& player, int units) {
  Place(player, kLabSlot, kLabRow);
  // Two units use 4 of each material, so 8 of each is enough for the largest case.
  player.Give([](sandbox::Player& account) {
    account.Grant({sandbox::Goods::Item(101, 8), sandbox::Goods::Item(104, 8)});
  });
  const BuildingRecord lab = TheFirst(eBuildingType::AlchemyLab);
  const ConfCraftFormula& formula = *ConfCraftFormula::Get(kEmblem);
  // The lab shares the forge's formula table and research requests; its production below goes
  // through AlchemyLabModel instead.
  CraftModel::CSCraftResearchItem(lab->buildingId, kEmblem);
  player.Settle();
  player.Wait(formula.researchCostTime + 1);
  CraftModel::CSCraftDrawResearchItem(lab->buildingId);
  player.Settle();
  WindowManager::HideWindow(W::Window_BuildCraftResearchDone);
  // There is no count to change here: each unit is a request of its own that names the materials
  // put in, two of each.
  for (int unit = 0; unit < units; ++unit) {
    AlchemyLabModel::CSSmlterBuildItem(kEmblem, {101, 101, 104, 104});
    player.Settle();
  }
  // Long enough even if the units were made one after another, so it does not depend on how many
  // lines the lab has.
  player.Wait(units * formula.produceCostTime + 1);
  player.Open(W::Window_AlchemyLab, AlchemyLabParam{lab->buildingId, lab->level, false});
}

using FinishedRows = PlayedGame;

// One and two units lie on either side of the change from singular to plural, and each building
// has its own noun, so both counts are tried for each.
TEST_F(FinishedRows, SayWhetherOneUnitOrMoreAreReady) {
  struct Case {
    const char* building;
    std::function<void(Driver&, int)> make;
    int units;
    // The path of the first row's text; the lab's rows go by another name than those of the other
    // windows.
    const char* label;
    const char* says;
  };
  const Case cases[] = {
      {"forge", Forge, 1, "Item[0]/Text_CraftDoneDesc", "Item is ready"},
      {"forge", Forge, 2, "Item[0]/Text_CraftDoneDesc", "Items are ready"},
      {"training ground", Ground, 1, "Item[0]/Text_TrainDoneDesc", "Hero is ready"},
      {"training ground", Ground, 2, "Item[0]/Text_TrainDoneDesc", "Heroes are ready"},
      {"furnace", Furnace, 1, "Item[0]/Text_CraftDoneDesc", "Artifact is ready"},
      {"furnace", Furnace, 2, "Item[0]/Text_CraftDoneDesc", "Artifacts are ready"},
      {"lab", Lab, 1, "AlchemyLabCraftItem[0]/Text_CraftDoneDesc", "Item is ready"},
      {"lab", Lab, 2, "AlchemyLabCraftItem[0]/Text_CraftDoneDesc", "Items are ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.building << ", " << c.units);
    // Each function researches its formula from the beginning, and two of them place a building,
    // so a case cannot follow on the state the last one left.
    player.Restart();
    c.make(player, c.units);
    player.Settle();
    // A missing text ends the whole test here, with the trace naming the building and the count,
    // before TextOf is asked to read it.
    ASSERT_TRUE(player.Sees(c.label));
    EXPECT_EQ(player.TextOf(c.label), c.says);
  }
}

}  // namespace
