/*
 * Decides which actions a selected building offers and carries out the one chosen. ActionsOf takes
 * its candidates from BusyActions while the building is busy and otherwise from IdleActions, which
 * joins what OwnActions gives for that kind with the shared actions; it then drops the pairs whose
 * flag is false. OnClickAction handles the speed-up of the building's own job itself and sends the
 * rest through Perform, which opens a window or calls a model. Nothing is remembered here between
 * calls: the models and switches are read as they stand at that moment.
 */
#include "home/ui/scene/building_operate.h"

#include "config/tables/conf_building_class.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "guide/offline/guide_msg_intercept.h"
#include "heroes/model/talent_model.h"
#include "heroes/params.h"
#include "home/model/build_queue_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "script/hot_fix.h"
#include "troops/params.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using enum eBuildSelect;
using Kind = eBuildingType;
using Offers = std::vector<std::pair<eBuildSelect, bool>>;

// Level 9 falls short and level 10 is enough. The same bound decides whether a Magic building
// offers TroopsConvert and which flag the troop list window receives.
constexpr int kTroopConversionLevel = 10;
// The actions after which a guide that pointed at them goes on.
constexpr eBuildSelect kGuidedActions[] = {Convert1, Convert2, Upgrade, Train, Forge};

// What an idle building of that kind offers besides the actions that all have, and whether now.
Offers OwnActions(const HomeBuildingData& building, bool is_working) {
  const ApplicationModel& switches = ApplicationModel::Instance();
  const bool talents = TalentModel::Instance().TalentSwitch();
  switch (building.buildingType) {
    case Kind::Forge:
    case Kind::HunterLodge: return {{Forge, true}, {FunctionSpeedUp, is_working}};
    case Kind::TrainingCamp: return {{Train, true}, {FunctionSpeedUp, is_working}};
    case Kind::ArtifactFurnace:
      return {{ArtifactFurnace, true}, {ArtifactInventory, true}, {FunctionSpeedUp, is_working}};
    case Kind::AlchemyLab:
      return {{AlchemyLab, true},
              {FunctionSpeedUp,
               AlchemyLabModel::Instance().IsAlchemyLabResearching(building.buildingId)}};
    case Kind::Watchtower: return {{Watchtower, true}};
    case Kind::Magic:
      // Troops is offered at any level, while TroopsConvert needs both the switch and the level:
      // at level 12 with the switch off, only Troops is left of the two.
      return {{Troops, true},
              {TroopsConvert,
               switches.FiveStarTroopConvertSwitch() && building.level >= kTroopConversionLevel}};
    case Kind::College:
      return {{Talent, talents},
              {TalentBreakUp, talents},
              {HeroDispatch, switches.Is_HeroDispatch_Open()}};
    // Kinds without a case of their own add at most Collect. IsShowCollectBtn is asked only of
    // resource buildings; for the others the flag is false and ActionsOf drops the pair.
    default: return {{Collect, building.IsResBuilding() && building.IsShowCollectBtn()}};
  }
}

// The order of the pairs carries no meaning, since the window sorts the list by the enum's values
// before it places the buttons.
Offers IdleActions(const HomeBuildingData& building) {
  const HomeModel& home = HomeModel::Instance();
  const BuildingTipModel& tips = BuildingTipModel::Instance();
  const bool is_working = tips.IsBusyFunction(building.buildingId);
  const bool is_free = !is_working && !tips.IsBalloon(building.buildingId);
  // A lab grows only while it is empty: nothing made, being made or waiting to be taken.
  const AlchemyLabModel& lab = AlchemyLabModel::Instance();
  const int id = building.buildingId;
  // Other kinds may grow when they neither work nor show a balloon. The lab asks its own model
  // instead and also waits for a switch, but its conversion below still goes by is_free.
  const bool may_grow = building.buildingType != Kind::AlchemyLab
                            ? is_free
                            : !lab.IsAlchemyLabProducting(id) && !lab.IsAlchemyLabResearching(id) &&
                                  !lab.IsAlchemyLabProducComplete(id) &&
                                  ApplicationModel::Instance().AlchemyLabConversionSwitch();
  // Zero means no conversion. The rank is read only when the building is free and the home model
  // allows converting: rank 1 then offers Convert1, rank 2 offers Convert2, and another rank
  // offers neither.
  const int converts_as =
      is_free && home.IsShowConvert(building) ? building.confBuildingClass->buildingRank : 0;

  Offers offers = OwnActions(building, is_working);
  // The window shows no buttons at all for a list longer than five, so that is the limit on how
  // many flags may be true together, counting the kind's own.
  offers.insert(offers.end(), {{Info, true},
                               {Upgrade, may_grow && home.IsShowUpgrade(building)},
                               {Convert1, converts_as == 1},
                               {Convert2, converts_as == 2}});
  return offers;
}

// A busy building loses its upgrade, conversions and own actions. The watchtower alone can still
// be opened, and only while it is being upgraded; in another busy state it offers just Info and
// BuildingSpeedUp.
Offers BusyActions(const HomeBuildingData& building) {
  const bool tower_works_on =
      building.buildingType == Kind::Watchtower && building.State == eBuildingState::Upgrade;
  return {{Info, true}, {BuildingSpeedUp, true}, {Watchtower, tower_works_on}};
}

void Perform(eBuildSelect action, const BuildingRecord& building) {
  const auto open = [](int window, Payload param = {}) {
    WindowManager::ShowWindow(window, std::move(param));
  };
  const BuildingParam about{building->buildingType, building->config, building->buildingId};
  const bool converts_troops = building->level >= kTroopConversionLevel;
  switch (action) {
    case Info: return open(WindowType::Window_BuildingInfo, about);
    case Upgrade: return open(WindowType::Window_BuildingUpGrade, about);
    case Convert1:
    case Convert2: return open(WindowType::Window_BuildingConvert, BuildingConvertParam{building});
    case Collect: return HomeModel::Instance().CSCollectBuilding(building);
    case Watchtower: return open(WindowType::Window_WatchTower);
    case Troops:
      return open(WindowType::Window_TroopList,
                  TroopListParam{TroopListFromType::LevelUp, converts_troops});
    case TroopsConvert:
      return open(WindowType::Window_TroopList,
                  TroopListParam{TroopListFromType::Convert, converts_troops});
    case Talent:
      return open(WindowType::WINDOW_HEROLIST, HeroListParam{OnClickHeroType::ShowTalent});
    case TalentBreakUp: return open(WindowType::Window_HeroBreakUp);
    case HeroDispatch: return open(WindowType::Window_HeroDispatch);
    case ArtifactInventory: return open(WindowType::Window_ArtifactInventory);
    case Forge:
      return open(WindowType::Window_BuildCraft,
                  BuildCraftParam{building->buildingId, building->level});
    case FunctionSpeedUp:
      // Finishing production opens no window; the request goes to the model that runs this kind's
      // work. The kinds tested here are those for which OwnActions lists FunctionSpeedUp, so a new
      // producing kind needs an entry in both places, or its button does nothing.
      if (building->buildingType == Kind::Forge || building->buildingType == Kind::HunterLodge)
        return CraftModel::Instance().CSCompleteCraft(building->buildingId);
      if (building->buildingType == Kind::TrainingCamp)
        return TrainModel::Instance().CSCompleteTrain(building->buildingId);
      if (building->buildingType == Kind::AlchemyLab)
        return AlchemyLabModel::Instance().CSCompleteAlchemyLabResearch(building->buildingId, true);
      if (building->buildingType == Kind::ArtifactFurnace)
        return FurnaceModel::Instance().CSCompleteFurnace(building->buildingId);
      return;
    case Train:
      return open(WindowType::Window_BuildTrain,
                  BuildTrainParam{building->buildingId, building->level});
    case ArtifactFurnace:
      return open(WindowType::Window_BuildFurnace,
                  BuildFurnaceParam{building->buildingId, building->level});
    case AlchemyLab:
      // The lab's button is offered whatever this switch says, so a closed lab answers the click
      // with a notice instead of its window.
      if (ApplicationModel::Instance().AlchemyLabFunctionSwitch()) {
        return open(WindowType::Window_AlchemyLab,
                    AlchemyLabParam{building->buildingId, building->level, false});
      }
      return ShowNotice(building->name(), Tr("Function_close_text_tips"));
    default: return;
  }
}

}  // namespace

std::vector<eBuildSelect> BuildingOperate::ActionsOf(const HomeBuildingData& building) {
  HOTFIX_RETURN(nullptr, building);
  std::vector<eBuildSelect> actions;
  // Both lists hold Info with a true flag, so the result has at least one action.
  for (const auto& [action, offered] :
       building.IsBusy() ? BusyActions(building) : IdleActions(building)) {
    if (offered) actions.push_back(action);
  }
  return actions;
}

void BuildingOperate::OnClickAction(eBuildSelect action, const BuildingRecord& building) {
  HOTFIX(nullptr, action, building);
  if (action == BuildingSpeedUp) {
    // In the tutorial the job finished already, and the speed-up shows what was held back.
    if (GuideMsgIntercept::CheckReleaseMsg()) return;
    // This path ends here: the row of actions is not hidden and the guide is not moved on by this
    // function, unlike after the actions below.
    return BuildQueueModel::JumpCDTwiceNotariz(building->JumpCDGem(), building->buildingId,
                                               building->timerEndTime);
  }
  Perform(action, building);
  if (std::ranges::count(kGuidedActions, action) > 0) GuideFacts::Instance().NextIfGuide();
  // Hiding comes last. The window's OnClose takes the guide's targets away and empties its
  // parameters, so the action and the guide's next step are dealt with while those still stand.
  WindowManager::HideWindow(WindowType::Window_BuildingOperate);
}
