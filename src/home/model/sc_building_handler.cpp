/*
 * Binds handlers to the building messages, in three groups that Register runs in turn. A
 * building's snapshot goes through kApplySnapshot first, which stores the record in HomeModel, and
 * the rest of the message is used only if that record was there. Many replies are tested for
 * success before a model changes, while pushes are passed on as they come. The class keeps no data
 * in this code: the handlers capture nothing and reach the models through their singletons.
 */
#include "home/model/sc_building_handler.h"

#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "core/sound_manager.h"
#include "engine/base/log.h"
#include "home/model/build_queue_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_model.h"
#include "home/model/watchtower_model.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/ui_ids.h"
#include "ui/framework/window_manager.h"

namespace {

HomeModel& Home() { return HomeModel::Instance(); }
CraftModel& Forge() { return CraftModel::Instance(); }
TrainModel& Training() { return TrainModel::Instance(); }
FurnaceModel& Furnace() { return FurnaceModel::Instance(); }
AlchemyLabModel& Lab() { return AlchemyLabModel::Instance(); }

// The buy, upgrade and draw replies that call this do so after the success test and outside it, so
// a refused request marks activity as well.
void MarkActivity() { MainUIModel::Instance().SetCheckMapEffect(); }

// Shared by the buy and the upgrade replies. It hides both windows without asking which of them
// led to the work.
void OnWorkBegun() {
  SoundManager::Instance().PlaySound(SoundType::MUSIC_Construction_Loop);
  WindowManager::HideWindow(WindowType::Window_ConstrustList);
  WindowManager::HideWindow(WindowType::Window_BuildingUpGrade);
}

// For a message that carries a building's record. Null when it lacks the record.
constexpr auto kApplySnapshot = [](const auto& snapshot) {
  // Both returns must have the type BuildingRecord, since the lambda's return type is deduced from
  // them. The empty record at the end tests false, and that is how the callers know to leave their
  // own model alone.
  if (snapshot.getBuilding()) return Home().SetBuilding(*snapshot.getBuilding());
  LogWarning("A building's snapshot came without its record");
  return BuildingRecord();
};

}  // namespace

void SCBuildingHandler::Register() {
  HOTFIX(this);
  RegisterCity();
  RegisterBuilders();
  RegisterProduction();
}

void SCBuildingHandler::RegisterCity() {
  HOTFIX(this);
  using PushState = HomeModel::eServerPushState;
  // Start and End only set a state on HomeModel. The snapshots are handled the same way whatever
  // that state is.
  On<msg::SCBuildingInfoStart>([](const auto&) { Home().serverPushState = PushState::Start; });
  On<msg::SCBuildingInfoEnd>([](const auto&) { Home().serverPushState = PushState::End; });
  On<msg::SCCommonBuilding>(kApplySnapshot);
  // The id comes from the record that was just stored, so the collect data can't be set for a
  // building that HomeModel has not received.
  On<msg::SCBuildingResource>([](const auto& snapshot) {
    if (const auto building = kApplySnapshot(snapshot)) {
      Home().SetResourceBuilding(building->buildingId, snapshot.getCollect());
    }
  });
  // The order matters: WatchtowerModel keeps only the tower's id and reads the record back from
  // HomeModel. It also dereferences the message's record without a test, so a message that lacks
  // one has to stop here.
  On<msg::SCBuildingWatchTower>([](const auto& snapshot) {
    if (kApplySnapshot(snapshot)) WatchtowerModel::Instance().SCBuildingWatchTower(snapshot);
  });
  On<msg::SCBuildingCurrencyChanged>(
      [](const auto& change) { Home().SCBuildingCurrencyChanged(change); });
  // Passed on without a success test at this point, so telling a refusal from a move is left to
  // HomeModel.
  On<msg::SCBuildingRelocate>([](const auto& reply) {
    Home().SCBuildingRelocate(reply);
    MarkActivity();
  });
  On<msg::SCBackupBuildingInit>([](const auto& init) { Home().SCBackupBuildingInit(init); });
  On<msg::SCBackupBuildingUpdate>(
      [](const auto& update) { Home().SCBackupBuildingUpdate(update); });
  // No message type is named, as it follows from the parameter of the function that is passed.
  On(&HomeModel::SCConvertBuildingResult);
}

void SCBuildingHandler::RegisterBuilders() {
  HOTFIX(this);
  On<msg::SCBuyBuildingResult>([](const auto& reply) {
    if (reply.getSuccess()) OnSCBuyBuildingSuccess(reply.getBuildingId());
    MarkActivity();
  });
  On<msg::SCUpgradeBuildingResult>([](const auto& reply) {
    if (reply.getSuccess()) SCUpgradeBuildingResultSucceed(reply.getBuildingId());
    MarkActivity();
  });
  // Sets the listed workers one by one. A worker that the list lacks is not removed by this;
  // removal has its own message, which carries ids.
  On<msg::SCBuildingQueue>([](const auto& queue) {
    for (const auto& worker : queue.getWorkers()) BuildQueueModel::Instance().SetQueue(worker);
  });
  // Here getWorkers yields a single optional worker, not a list as in the message above, hence the
  // test before it is dereferenced.
  On<msg::SCBuildingWorker>([](const auto& update) {
    if (update.getWorkers()) BuildQueueModel::Instance().SetQueue(*update.getWorkers());
  });
  On<msg::SCRemoveBuildingWorker>([](const auto& freed) {
    for (const int id : freed.getIds()) BuildQueueModel::Instance().RemoveQueue(id);
  });
  // A paid finish arrives as builder messages.
  On<msg::SCCompleteBuildingWorker>();
}

void SCBuildingHandler::RegisterProduction() {
  HOTFIX(this);
  // This and the next three follow one pattern: the record first, then the queues in the model of
  // that kind of building.
  On<msg::SCBuildingCraft>([](const auto& snapshot) {
    if (kApplySnapshot(snapshot)) Forge().SCBuildingCraft(snapshot);
  });
  On<msg::SCBuildingTrain>([](const auto& snapshot) {
    if (kApplySnapshot(snapshot)) Training().SCBuildingTrain(snapshot);
  });
  On<msg::SCBuildingFurnace>([](const auto& snapshot) {
    if (kApplySnapshot(snapshot)) Furnace().SCBuildingFurnace(snapshot);
  });
  On<msg::SCBuildingSmelter>([](const auto& snapshot) {
    if (kApplySnapshot(snapshot)) Lab().OnSCBuildingSmelter(snapshot);
  });
  // Registers the same static function that other code calls directly, so a change to it affects
  // both ways in.
  On(&SCBuildingTimerSucceed);
  // The lab has its own timer message, but posts the same command as the other timers. The
  // payload's type therefore differs: SCSmelterBuildingTimer here, SCBuildingTimer in
  // SCBuildingTimerSucceed.
  On<msg::SCSmelterBuildingTimer>([](const auto& timer) {
    Lab().SCBuildingTimer(timer);
    Notify(ApplicationCMD::TRAIN_BUILDING_TIMER, timer);
  });
  // The forge's added items and drawn research go to both; each skips buildings it does not hold.
  On<msg::SCCraftAddItem>([](const auto& push) {
    Forge().SCCraftAddItem(push);
    Lab().SCCraftAddItem(push);
    MarkActivity();
  });
  On<msg::SCCraftDrawItem>([](const auto& reply) {
    if (reply.getSuccess()) Forge().SetCraftDrawItem(reply);
    MarkActivity();
  });
  On<msg::SCCraftResearchComplete>([](const auto& push) { Forge().SCCraftResearchComplete(push); });
  On<msg::SCCraftCancelBuild>([](const auto& push) { Forge().SCCraftCancelBuild(push); });
  // A refused draw returns before either model is touched. Unlike the draw of items above, this
  // one doesn't mark activity.
  On<msg::SCCraftDrawResearchItem>([](const auto& reply) {
    if (!reply.getSuccess()) return;
    Forge().SCCraftDrawResearchItem(reply);
    Lab().SCCraftDrawResearchItem(reply);
  });
  // Registered without a handler, so the reply itself changes no model. The same goes for the
  // train and furnace replies of this kind below.
  On<msg::SCCancelCraftResearchResult>();
  On<msg::SCTrainAddHero>([](const auto& push) {
    Training().SCTrainAddHero(push);
    MarkActivity();
  });
  On<msg::SCTrainDrawHero>([](const auto& reply) {
    if (reply.getSuccess()) Training().SCTrainDrawHero(reply);
    MarkActivity();
  });
  On<msg::SCCancelTrainResearchResult>();
  On<msg::SCTrainResearchComplete>(
      [](const auto& push) { Training().SCTrainResearchComplete(push); });
  On<msg::SCTrainCancelBuild>([](const auto& push) { Training().SCTrainCancelBuild(push); });
  On<msg::SCTrainDrawResearchItem>([](const auto& reply) {
    if (reply.getSuccess()) Training().SCTrainDrawResearchItem(reply);
  });
  On<msg::SCCancelFurnaceResearchResult>();
  On<msg::SCFurnaceResearchComplete>(
      [](const auto& push) { Furnace().SCFurnaceResearchComplete(push); });
  On<msg::SCFurnaceAddEquipment>([](const auto& push) { Furnace().SCFurnaceAddEquipment(push); });
  On<msg::SCFurnaceCancelBuild>([](const auto& push) { Furnace().SCFurnaceCancelBuild(push); });
  // Both draws are applied whatever they say of success.
  On<msg::SCFurnaceDrawEquipment>(
      [](const auto& reply) { Furnace().SCFurnaceDrawEquipment(reply); });
  On<msg::SCFurnaceDrawResearchItem>(
      [](const auto& reply) { Furnace().SCFurnaceDrawResearchItem(reply); });
  // Applied whatever it says of success.
  On<msg::SCSmelterDrawItem>([](const auto& reply) { Lab().SCSmelterDrawItem(reply); });
  On(&AlchemyLabModel::SCSmlterAlkashardsComp);
  // The lab's queues change through the next snapshot or timer.
  On<msg::SCSmlterChangeCount>();
  On(&AlchemyLabModel::SCSmlterAlkashardsCompOpt);
  On(&AlchemyLabModel::SCBuyExtraAlkashards);
}

// Outside the tutorial the work ends once the sound plays and the windows are hidden. Within it
// the view jumps to the building before the guide advances; the upgrade below does these two in
// the opposite order, so the two functions are not interchangeable.
void SCBuildingHandler::OnSCBuyBuildingSuccess(int buildingId) {
  HOTFIX(nullptr, buildingId);
  OnWorkBegun();
  if (!GuideFacts::Instance().IsGuide()) return;
  HomeModel::JumpToBuilding(buildingId);
  GuideFacts::Instance().Next();
}

// Advances the guide first and jumps second, so the jump happens when the next guide step is
// already current.
void SCBuildingHandler::SCUpgradeBuildingResultSucceed(int buildingId) {
  HOTFIX(nullptr, buildingId);
  OnWorkBegun();
  if (!GuideFacts::Instance().IsGuide()) return;
  GuideFacts::Instance().Next();
  HomeModel::JumpToBuilding(buildingId);
}

// The timer goes to all three models without a check of which one holds the building. The
// notification comes last, so a listener that reads a model finds the timer already applied.
void SCBuildingHandler::SCBuildingTimerSucceed(const msg::SCBuildingTimer& timer) {
  HOTFIX(nullptr, timer);
  Training().SCBuildingTimer(timer);
  Forge().SCBuildingTimer(timer);
  Furnace().SCBuildingTimer(timer);

  Notify(ApplicationCMD::TRAIN_BUILDING_TIMER, timer);
}
