/*
 * Registers pictures of the production buildings: forge, hunter lodge, training ground, artifact
 * furnace and alchemy lab. Most `Given` steps play the real course through the models: place the
 * building if the city lacks it, research a formula, wait, collect it, then order units. The
 * entry's own steps then open the window with the building's id and level, or with data put
 * together by hand. Order matters throughout, as a formula is collected before units of it are
 * ordered, and a building must stand before it is looked up. Waits for finished work take their
 * length from the formula tables.
 */
#include "config/tables/conf_artifact_formula.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_trainning_formula.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/artifact_furnace_data.h"
#include "production/model/craft_data.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_data.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;

constexpr int kBrewed = 1;      // Researched and made in the default picture.
constexpr int kResearched = 3;  // Under research in the "researching" one.

// The first building of `type` in the sample city.
BuildingRecord TheFirst(eBuildingType type) {
  // Needs at least one building of the type, so the steps for the lodge, furnace and lab look
  // theirs up after placing it.
  return HomeModel::Instance().GetBuildings(type).at(0);
}

// Its window, opened as a tap on the building opens it: with the building's id and level.
template <class Param, class... More>
void OpenTheFirst(Driver& player, int window, eBuildingType type, More... more) {
  const BuildingRecord building = TheFirst(type);
  // The id and level fill the first two fields of `Param`, and `more` fills those after them: the
  // lab passes `false` as its third.
  player.Open(window, Param{building->buildingId, building->level, more...});
}

// Looks the building up again at each call instead of keeping the record, so steps that follow a
// restart or a new building get the current one.
BuildingRecord TheForge() { return TheFirst(eBuildingType::Forge); }

void OpenForge(Driver& player) {
  OpenTheFirst<BuildCraftParam>(player, W::Window_BuildCraft, eBuildingType::Forge);
}

// The formula researched in the building, its research waited for and collected, and the result
// put away.
void ResearchAndCollect(Driver& player, int building, int formula) {
  // The forge, the lodge and the lab all research through this request; the building id tells them
  // apart.
  CraftModel::CSCraftResearchItem(building, formula);
  player.Settle();
  // One more than the formula's own time, so that the research is over before it is collected: a
  // time of 60 gives a wait of 61.
  player.Wait(ConfCraftFormula::Get(formula)->researchCostTime + 1);
  CraftModel::CSCraftDrawResearchItem(building);
  player.Settle();
  // Collecting brings this window up, and left open it would still be there when the entry opens
  // its own.
  WindowManager::HideWindow(W::Window_BuildCraftResearchDone);
  player.Settle();
}

// The forge's `Given` steps that order `kBrewed` start here, as the formula has to be researched
// before a unit is made.
void ResearchFirst(Driver& player) { ResearchAndCollect(player, TheForge()->buildingId, kBrewed); }

// One draught made and waiting, which the row tells of in the singular.
void BrewOne(Driver& player) {
  ResearchFirst(player);
  CraftModel::CSCraftBuildItem(TheForge()->buildingId, kBrewed);
  player.Settle();
  // Waits out the single unit ordered, so that nothing is left in the making and one draught is
  // ready.
  player.Wait(ConfCraftFormula::Get(kBrewed)->produceCostTime + 1);
}

void BrewThree(Driver& player) {
  ResearchFirst(player);
  const int forge = TheForge()->buildingId;
  CraftModel::CSCraftBuildItem(forge, kBrewed);
  player.Settle();
  // The order comes first and its count is changed afterwards, so the row must already be at work
  // when this is sent.
  CraftModel::CSCraftChangeCount(forge, 3);
  player.Settle();
  // Waits for the time of one unit, not of three, so the row has a finished draught and still a
  // queue behind it.
  player.Wait(ConfCraftFormula::Get(kBrewed)->produceCostTime + 1);
}

constexpr int kHarpoon = 101;     // The hunter lodge's first formula.
// The furnace uses the same slot, so no entry may place both buildings.
constexpr int kLodgeSlot = 1015;  // A town slot that the sample city leaves free.
constexpr int kLodgeRow = 1801;

BuildingRecord TheLodge() { return TheFirst(eBuildingType::HunterLodge); }

void OpenLodge(Driver& player) {
  OpenTheFirst<BuildCraftParam>(player, W::Window_BuildCraft, eBuildingType::HunterLodge);
}

void ResearchAHarpoon(Driver& player) {
  player.Give(
      [](sandbox::Player& account) { sandbox::PlaceBuilding(account, kLodgeSlot, kLodgeRow); });
  player.Restart();  // The server tells of a production building's formulas as the city loads.
  // The lodge is looked up after the restart, so its record belongs to the city as loaded again.
  ResearchAndCollect(player, TheLodge()->buildingId, kHarpoon);
}

// Leaves the research running and uncollected, unlike ResearchAndCollect. It takes another formula
// than `kBrewed`, whose research the other forge steps finish.
void StartResearch(Driver& player) {
  CraftModel::CSCraftResearchItem(TheForge()->buildingId, kResearched);
  player.Settle();
  // A fixed wait, to show some progress. It has to stay below the formula's `researchCostTime`, or
  // the research would be over in the picture.
  player.Wait(20);
}

// The type and formula number are copied into the steps, which run after this function has
// returned. The building and its craft data are looked up inside them, so they reflect what the
// `Given` has done by then.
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
  // The data takes in the building, its level and the formula before anything is changed, so that
  // the change below has values to work on.
  data->SetCraftData(CraftModel::Instance().GetBuildingCraft(forge->buildingId), forge->level,
                     ConfCraftFormula::Get(kBrewed));
  data->ChangeCraftData(-30);
  // Follows the change, so that the refresh sees the new amounts. The tips of the training ground
  // and the furnace are opened without such a step.
  data->RefreshCraftTokenData();
  player.Open(W::Window_CraftCostConsumeTip, data);
}

// ---- The training ground

constexpr int kRecruit = 1;  // Researched and trained in the default picture.

BuildingRecord TheGround() { return TheFirst(eBuildingType::TrainingCamp); }

void OpenGround(Driver& player) {
  OpenTheFirst<BuildTrainParam>(player, W::Window_BuildTrain, eBuildingType::TrainingCamp);
}

// The same course as ResearchAndCollect, but through TrainModel, with the times of the training
// table and another result window to put away.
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

void TrainOne(Driver& player) {
  ResearchRecruit(player);
  // Possible once the recruit's research has been collected, which ResearchRecruit sees to.
  TrainModel::CSTrainTrainHero(TheGround()->buildingId, kRecruit);
  player.Settle();
  player.Wait(ConfTrainningFormula::Get(kRecruit)->produceCostTime + 1);
}

void TrainThree(Driver& player) {
  ResearchRecruit(player);
  const int ground = TheGround()->buildingId;
  TrainModel::CSTrainTrainHero(ground, kRecruit);
  player.Settle();
  TrainModel::CSTrainChangeCount(ground, 3);
  player.Settle();
  // As in BrewThree, one unit's time: the first hero is ready while others are still queued.
  player.Wait(ConfTrainningFormula::Get(kRecruit)->produceCostTime + 1);
}

// Like Consume for the forge: the ground is looked up when the steps run, not when the entry is
// registered.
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
  // Formula 3 comes straight from the table, so no research has to go before this tip.
  data->SetTrainData(TrainModel::Instance().GetBuildingTrain(ground->buildingId), ground->level,
                     ConfTrainningFormula::Get(3));
  data->ChangeTrainData(-30);
  player.Open(W::Window_CostConsumeTip, data);
}

// ---- The artifact furnace

constexpr int kCharm = 1;           // Researched and made in the default picture.
constexpr int kFurnaceSlot = 1015;  // A town slot that the sample city leaves free.
constexpr int kFurnaceRow = 1201;

BuildingRecord TheFurnace() { return TheFirst(eBuildingType::ArtifactFurnace); }

// Has to run before TheFurnace() is called. The lodge needs a restart after it is placed; here a
// short wait is enough.
void BuildFurnace(Driver& player) {
  player.Give(
      [](sandbox::Player& account) { sandbox::PlaceBuilding(account, kFurnaceSlot, kFurnaceRow); });
  player.Wait(1);
}

void OpenFurnace(Driver& player) {
  OpenTheFirst<BuildFurnaceParam>(player, W::Window_BuildFurnace, eBuildingType::ArtifactFurnace);
}

void ResearchCharm(Driver& player) {
  BuildFurnace(player);
  const int furnace = TheFurnace()->buildingId;
  FurnaceModel::CSFurnaceResearchItem(furnace, kCharm);
  player.Settle();
  player.Wait(ConfArtifactFormula::Get(kCharm)->researchCostTime + 1);
  // Sent after the full research time has passed, since it collects the result.
  FurnaceModel::Instance().CSFurnaceDrawCollect(furnace);
  player.Settle();
  // The furnace has its own result window, so hiding the forge's would leave this one open.
  WindowManager::HideWindow(W::Window_BuildFurnaceResearchDone);
  player.Settle();
}

void MakeThreeCharms(Driver& player) {
  ResearchCharm(player);
  const int furnace = TheFurnace()->buildingId;
  FurnaceModel::CSFurnaceFurnaceEquipment(furnace, kCharm);
  player.Settle();
  FurnaceModel::CSFurnaceChangeCount(furnace, 3);
  player.Settle();
  // Again the time of one charm out of three, which keeps part of the queue for the picture that
  // asks about finishing it with gems.
  player.Wait(ConfArtifactFormula::Get(kCharm)->produceCostTime + 1);
}

// Looks the furnace up as the steps run, so the entries that use it are given BuildFurnace or a
// step that calls it.
GalleryEntry::Steps FurnaceConsume(FurnaceConsumeType type, int sn) {
  return [=](Driver& player) {
    player.Open(W::Window_BuildFurnaceConsume,
                BuildFurnaceConsumeParam{
                    type, FurnaceModel::Instance().GetBuildingFurnace(TheFurnace()->buildingId),
                    ConfArtifactFormula::Get(sn)});
  };
}

void OpenFurnaceCostTip(Driver& player) {
  auto data = std::make_shared<ArtifactFurnaceData>();
  const BuildingRecord furnace = TheFurnace();
  // Filled before the amount is changed, as in OpenCostTip, and with the level of the furnace that
  // BuildFurnace placed.
  data->SetArtifactFurnaceData(FurnaceModel::Instance().GetBuildingFurnace(furnace->buildingId),
                               furnace->level, ConfArtifactFormula::Get(3));
  data->ChangeCraftData(-30);
  player.Open(W::Window_BuildFurnaceCostConsumeTip, data);
}

// ---- The alchemy lab

constexpr int kEmblem = 201;    // Researched and produced in the default picture.
constexpr int kLabSlot = 1016;  // A town slot that the sample city leaves free.
constexpr int kLabRow = 1903;   // Of level 3: two lines.

BuildingRecord TheLab() { return TheFirst(eBuildingType::AlchemyLab); }

// Places the lab and stocks its materials in one go, so that steps which order emblems need no
// further preparation.
void BuildLab(Driver& player) {
  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kLabSlot, kLabRow);
    // Enough for both orders of ProduceEmblems: together they name 101 three times, 102 once and
    // 104 four times, against the 6, 3 and 8 granted here.
    account.Grant({sandbox::Goods::Item(101, 6), sandbox::Goods::Item(102, 3),
                   sandbox::Goods::Item(104, 8),
                   sandbox::Goods::Item(AlchemyLabItems::kEssence, 60)});
  });
  player.Wait(1);
}

void OpenLab(Driver& player) {
  // The `false` at the end becomes the third field of AlchemyLabParam.
  OpenTheFirst<AlchemyLabParam>(player, W::Window_AlchemyLab, eBuildingType::AlchemyLab, false);
}

void ResearchEmblem(Driver& player) {
  BuildLab(player);
  const int lab = TheLab()->buildingId;
  // Research in the lab goes through the forge's requests with the lab's id, while its production
  // goes through AlchemyLabModel.
  CraftModel::CSCraftResearchItem(lab, kEmblem);
  player.Settle();
  player.Wait(ConfCraftFormula::Get(kEmblem)->researchCostTime + 1);
  CraftModel::CSCraftDrawResearchItem(lab);
  player.Settle();
  WindowManager::HideWindow(W::Window_BuildCraftResearchDone);
}

void ProduceEmblems(Driver& player) {
  ResearchEmblem(player);
  // The order names the formula and four materials, where an id may repeat, but no building.
  AlchemyLabModel::CSSmlterBuildItem(kEmblem, {101, 101, 102, 104});
  player.Settle();
  // A second order, with another mix, to occupy the other of the lab's two lines.
  AlchemyLabModel::CSSmlterBuildItem(kEmblem, {101, 104, 104, 104});
  player.Settle();
  player.Wait(20);
}

// One order and no wait after it, so the emblem is still in the making and is the last unit when
// it is taken off.
void ProduceOneEmblem(Driver& player) {
  ResearchEmblem(player);
  AlchemyLabModel::CSSmlterBuildItem(kEmblem, {101, 101, 102, 104});
  player.Settle();
}

// No room for more food, so that a unit taken off the queue gives part of its cost back.
void FillTheFoodStore(Driver& player) {
  // The limit is read here from the game's own model, then copied into the step that writes it to
  // the sandbox's account.
  const int64_t most = PlayerModel::Instance().Max_Food();
  player.Give([most](sandbox::Player& account) { account.Human().setFood(most); });
}

// The question before the last unit of a row's queue is given back, or before one whose cost no
// longer fits in the store.
GalleryEntry::Steps AskAtTheRow(GalleryEntry::Steps open, std::string take_off) {
  return [=](Driver& player) {
    open(player);
    player.Click(take_off);
    // The entry is registered under this window, so the steps end once the question is up.
    player.WaitForWindow(W::Window_TwiceNotarize);
  };
}

// Needs a lab in the city, so the entries that call it are given BuildLab.
std::shared_ptr<msg::SCBuildingSmelter> TheLabSnapshot() {
  return AlchemyLabModel::Instance().GetBuildingAlchemyLab(TheLab()->buildingId);
}

// A tap on a formula that cannot start yet says why.
void TapAWaitingResearch(Driver& player) {
  OpenForge(player);
  player.Wait(1);  // A toast that follows another any sooner is dropped.
  // The `Given` of this entry has left the forge researching `kResearched`, so a tap on the first
  // row's research is turned down.
  player.Click("Item[0]/GameButton_Research");
}

}  // namespace

// Each entry pairs a window with the steps that open it, after any `Given` has brought the account
// to the right state. Several entries share a window, and the variant's name tells them apart.
void AddProductionEntries(Gallery& gallery) {
  gallery.Window(W::Window_BuildCraft, OpenForge).Given(BrewThree);
  gallery.Window(W::Window_BuildCraft, OpenForge).Given(BrewOne).Variant("one-ready");
  gallery.Window(W::Window_BuildCraft, OpenForge).Given(StartResearch).Variant("researching");
  gallery.Window(W::Window_BuildCraft, OpenLodge).Given(ResearchAHarpoon).Variant("hunter-lodge");
  gallery.Window(W::Window_BuildCraft, TapAWaitingResearch)
      .Given(StartResearch)
      .Variant("refused")
      .ShotAfter(2);
  // The formula has to be researched for this one, while the research variant below it asks about
  // formula 2 and needs no preparation.
  gallery.Window(W::Window_BuildCraftConsume, Consume(CraftConsumeType::Craft, kBrewed))
      .Given(ResearchFirst);
  gallery.Window(W::Window_BuildCraftConsume, Consume(CraftConsumeType::Research, 2))
      .Variant("research");
  gallery.Window(W::Window_TwiceNotarize, AskAtTheRow(OpenForge, "Item[0]/GameButton_CraftingDel"))
      .Given([](Driver& player) {
        ResearchFirst(player);
        // One unit and no wait: it is the last of the queue, which is the first of the two cases
        // that bring up the question.
        CraftModel::CSCraftBuildItem(TheForge()->buildingId, kBrewed);
        player.Settle();
      })
      .Variant("forge-stop");
  gallery.Window(W::Window_TwiceNotarize, AskAtTheRow(OpenForge, "Item[0]/GameButton_CraftingDel"))
      .Given([](Driver& player) {
        BrewThree(player);
        // Filled after the orders. Done before them, the cost of the draughts would make room in
        // the store again, and the refund could fit.
        FillTheFoodStore(player);
      })
      .Variant("forge-remove");
  gallery.Window(W::Window_CraftCostConsumeTip, OpenCostTip);
  // Opened directly with the formula's id, so no research has to be played through.
  gallery.Window(W::Window_BuildCraftResearchDone,
                 [](Driver& player) { player.Open(W::Window_BuildCraftResearchDone, kBrewed); });
  gallery.Window(W::Window_BuildCraftDone, [](Driver& player) {
    player.Open(W::Window_BuildCraftDone, BuildCraftDoneParam{601, 3});
  });

  gallery.Window(W::Window_BuildTrain, OpenGround).Given(TrainThree);
  gallery.Window(W::Window_BuildTrain, OpenGround).Given(TrainOne).Variant("one-ready");
  gallery.Window(W::Window_BuildTrain, OpenGround)
      .Given([](Driver& player) {
        // Formula 2 is started and left uncollected, so the row shows research under way after the
        // wait of 20.
        TrainModel::CSTrainResearch(TheGround()->buildingId, 2);
        player.Settle();
        player.Wait(20);
      })
      .Variant("researching");
  // The question before the last hero of the queue is given back.
  gallery
      .Window(W::Window_TwiceNotarize,
              [](Driver& player) {
                // The same three steps that AskAtTheRow makes for the forge and the lab.
                OpenGround(player);
                player.Click("Item[0]/GameButton_TrainingDel");
                player.WaitForWindow(W::Window_TwiceNotarize);
              })
      .Given([](Driver& player) {
        ResearchRecruit(player);
        // A single recruit, still in training, so that taking it off empties the queue.
        TrainModel::CSTrainTrainHero(TheGround()->buildingId, kRecruit);
        player.Settle();
      })
      .Variant("training-stop");
  gallery.Window(W::Window_BuildTrainConsume, TrainConsume(ConsumeType::Train, 3))
      .Variant("materials");
  gallery.Window(W::Window_BuildTrainConsume, TrainConsume(ConsumeType::Research, kRecruit))
      .Variant("research");
  gallery.Window(W::Window_CostConsumeTip, OpenTrainCostTip);
  gallery.Window(W::Window_BuildTrainResearchDone,
                 [](Driver& player) { player.Open(W::Window_BuildTrainResearchDone, kRecruit); });
  gallery.Window(W::Window_BuildTrainHeros, [](Driver& player) {
    // Hero 1101 is there twice, so the picture covers a repeated hero as well as two different
    // ones.
    player.Open(W::Window_BuildTrainHeros, BuildTrainHerosParam{{1101, 1101, 1201}});
    // The path starts with the window that holds the button: it is pressed in the hero's own
    // window, which comes up over the list.
    player.Click("Window_HeroInfo/GameButton_OK_All");
  });

  // The question before gems finish the draughts, which quotes them.
  gallery
      .Window(W::Window_TwiceTokenConfirm,
              [](Driver& player) {
                OpenForge(player);
                player.Click("Item[0]/GameButton_Crafting");
                player.WaitForWindow(W::Window_TwiceTokenConfirm);
              })
      .Given([](Driver& player) {
        ResearchFirst(player);
        // Ordered without a wait, so there is still time left for gems to finish.
        CraftModel::CSCraftBuildItem(TheForge()->buildingId, kBrewed);
        player.Settle();
      })
      .Variant("forge-finish");
  gallery.Window(W::Window_BuildFurnace, OpenFurnace).Given(MakeThreeCharms);
  // The question before gems finish the charms, which names them.
  gallery
      .Window(W::Window_TwiceTokenConfirm,
              [](Driver& player) {
                // MakeThreeCharms waited for one charm of three, so the row still has work to
                // finish.
                OpenFurnace(player);
                player.Click("Item[0]/GameButton_Crafting");
                player.WaitForWindow(W::Window_TwiceTokenConfirm);
              })
      .Given(MakeThreeCharms)
      .Variant("furnace-finish");
  gallery.Window(W::Window_BuildFurnace, OpenFurnace)
      .Given([](Driver& player) {
        BuildFurnace(player);
        // Formula 2, not `kCharm`, and no collection, so the research is still running when the
        // window opens.
        FurnaceModel::CSFurnaceResearchItem(TheFurnace()->buildingId, 2);
        player.Settle();
        player.Wait(20);
      })
      .Variant("researching");
  // The sample city has no furnace of its own to look up, hence the `Given`, which the forge's and
  // the ground's matching entries do without.
  gallery.Window(W::Window_BuildFurnaceConsume, FurnaceConsume(FurnaceConsumeType::Craft, 3))
      .Given(BuildFurnace)
      .Variant("materials");
  gallery.Window(W::Window_BuildFurnaceConsume, FurnaceConsume(FurnaceConsumeType::Research, 1))
      .Given(BuildFurnace)
      .Variant("research");
  gallery.Window(W::Window_BuildFurnaceCostConsumeTip, OpenFurnaceCostTip).Given(BuildFurnace);
  gallery.Window(W::Window_BuildFurnaceResearchDone,
                 [](Driver& player) { player.Open(W::Window_BuildFurnaceResearchDone, kCharm); });
  gallery.Window(W::Window_BuildFurnaceArtifacts, [](Driver& player) {
    player.Open(W::Window_BuildFurnaceArtifacts,
                BuildFurnaceArtifactsParam{{3101, 3101, 3201, 4101}});
    // With four artifacts the button is GameButton_OKAll, which puts them all away at once.
    player.Click("Window_ArtifactInfo/GameButton_OKAll");
  });
  gallery
      .Window(W::Window_BuildFurnaceArtifacts,
              [](Driver& player) {
                player.Open(W::Window_BuildFurnaceArtifacts, BuildFurnaceArtifactsParam{{3101}});
                // For a single artifact the button pressed is GameButton_OK, not the one for all.
                player.Click("Window_ArtifactInfo/GameButton_OK");
              })
      .Variant("one");

  gallery.Window(W::Window_AlchemyLab, OpenLab).Given(ProduceEmblems);
  gallery
      .Window(W::Window_TwiceNotarize,
              AskAtTheRow(OpenLab, "AlchemyLabCraftItem[0]/GameButton_CraftingDel"))
      .Given(ProduceOneEmblem)
      .Variant("lab-stop");
  gallery
      .Window(W::Window_AlchemyLabReseach,
              [](Driver& player) {
                // Formula 202 is not researched by BuildLab, which suits a window that offers its
                // research.
                player.Open(W::Window_AlchemyLabReseach,
                            AlchemyLabReseachParam{TheLabSnapshot(), ConfCraftFormula::Get(202)});
              })
      .Given(BuildLab);
  gallery
      .Window(W::Window_AlchemyLabCraftingProduct,
              [](Driver& player) {
                // Opened directly with the formula, so the emblem's research is skipped; BuildLab
                // alone supplies the lab and the materials.
                player.Open(
                    W::Window_AlchemyLabCraftingProduct,
                    AlchemyLabCraftingProductParam{AlchemyLabFuncType::Craft, TheLabSnapshot(),
                                                   ConfCraftFormula::Get(kEmblem)});
                player.Click("GameButton_Auto");
              })
      .Given(BuildLab);
  gallery
      .Window(W::Window_AlchemyLabTransMutation,
              [](Driver& player) {
                // A reply put together by hand, so the window can be shown without producing and
                // collecting an emblem first.
                auto drawn = std::make_shared<msg::SCSmelterDrawItem>();
                drawn->setSuccess(true);
                drawn->setBuildingId(TheLab()->buildingId);
                drawn->setFormulaId(kEmblem);
                drawn->setItemId(std::vector<int>{3001, AlchemyLabItems::kEssence});
                // Matches the item ids above by position: 2 of item 3001 and 10 of the essence.
                // The two lists must stay equally long.
                drawn->setNum(std::vector<int>{2, 10});
                player.Open(W::Window_AlchemyLabTransMutation, AlchemyLabTransMutationParam{drawn});
              })
      .Given(BuildLab);
  gallery
      .Window(W::Window_AlchemyCombineShards,
              [](Driver& player) {
                // Ids and counts are parallel lists as well: one of each of the four shards.
                player.Open(W::Window_AlchemyCombineShards,
                            AlchemyCombineShardsParam{{3001, 3002, 3003, 3004}, {1, 1, 1, 1}});
                // Rows are counted from 0, so this taps the second item of the list.
                player.Click("AwardList/AlchemyLabMaterialItem[1]/GameButton_Item");
              })
      .Given(BuildLab);
}
