/*
 * Draws a building's record onto its node. ShowInfo does the whole of it: art, level sign, marks,
 * scaffolding and sails. SetMarkShow redoes just the marks, which depend on things outside the
 * record such as the player's resources, the build queue and the chosen building. Nothing is
 * remembered here, so each call works from the record and the models as they are at that moment.
 */
#include "home/ui/scene/home_building_check.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/build_queue_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

using enum eBuildingType;

// The size is taken from the sprite, so it is set after it. When no sprite is found, the name is
// logged and the size stays as it was.
void ShowArt(Image& image, std::string_view name) {
  image.SetSprite(Icons().GetIconSprite(IconType::BuildingIcon, name));
  if (!image.GetSprite()) return LogError("icon is null，iconName=={}", name);
  image.SetNativeSize();
}

// The key of what an idle workshop invites the player to do.
const char* IdleTextOf(eBuildingType type) {
  // Null stands for a type without an invitation; callers test for it before showing the plate or
  // reading the text.
  switch (type) {
    case Forge:
    case HunterLodge: return "building_Idle_craft";
    case TrainingCamp: return "building_Idle_train";
    case College: return "building_idle_learn";
    case ArtifactFurnace: return "building_Idle_artifact";
    default: return nullptr;
  }
}

// All must hold at once: the upgrade is on offer, the stronghold's level is high enough, the build
// queue is idle, the cost is covered, and neither a balloon nor a running function claims the
// building. Having exactly the cost is enough.
bool CanUpgradeNow(const HomeBuildingData& data) {
  const HomeModel& home = HomeModel::Instance();
  const BuildingTipModel& tips = BuildingTipModel::Instance();
  return home.IsShowUpgrade(data) && home.StrongholdLevel() >= data.config->holdlLevel &&
         BuildQueueModel::Instance().IsIdle() &&
         PlayerModel::Instance().GetTokForInt(data.config->upgradeResource) >=
             data.config->upgradeCost &&
         !tips.IsBalloon(data.buildingId) && !tips.IsBusyFunction(data.buildingId);
}

void SetMarkInfo(const Node& building, const HomeBuildingData& data) {
  building.Child<Label>("LevelText")->SetText(NumHelper::WholeNumber(data.level));
  const Ref<Image> sign = building.Child<Image>("LevelImage");
  // A record without a class row gets the plain sign.
  const bool advanced = data.confBuildingClass && data.confBuildingClass->buildingRank == 2;
  SetIcon(sign, IconType::BuildingFunction,
          advanced ? "Ui_building_level_sign_bg_2" : "Ui_building_level_sign_bg");
  // Just these two types move their sign; for the others it stays where the template has it.
  if (data.buildingType == Stronghold) sign->GetNode().SetPosition({-105, 40});
  // The furnace's sign keeps the template's place, beside its invitation as the camp's and the
  // forge's stand: a place of its own nearer its middle would lie over the invitation's words.
  if (data.buildingType == Watchtower) sign->GetNode().SetPosition({-126, 49});
}

void SetBusyState(const Node& building, const HomeBuildingData& data) {
  const Ref<Image> scaffolding = building.Child<Image>("BusyIcon");
  // Art and scaffolding swap: one is seen at a time.
  scaffolding->GetNode().SetActive(data.IsBusy());
  // Unseen, the art still takes the taps.
  building.Child<Image>("Icon")->SetAlpha(data.IsBusy() ? 0 : 1);
  if (!data.IsBusy()) return;
  ShowArt(*scaffolding, data.buildingType == Stronghold   ? "building_upgrade_castle"
                        : data.buildingType == Watchtower ? "building_upgrade_watchtower_001"
                                                          : "building_upgrade_common");
}

// Picks the sails' sprite and their place on the farm's art, since the mill stands elsewhere on
// each. For instance, building_farm_009 gets building_farm_010 at (1, 37), and art not named here
// gets building_farm_007 at (6, 38).
std::pair<const char*, Vec2> GetWinnowerIcon(std::string_view art) {
  if (art == "building_farm_001" || art == "building_farm_002")
    return {"building_farm_005", {-5, 38}};
  if (art == "building_farm_009") return {"building_farm_010", {1, 37}};
  return {"building_farm_007", {6, 38}};
}

void SetWinnower(const Node& building, const HomeBuildingData& data) {
  const Ref<Node> sails = building.Child("Winnower");
  // Sails belong to food buildings, and are hidden during an upgrade because the scaffolding
  // replaces the art they are placed on.
  sails->SetActive(HarvestOf(data.buildingType) == eHarvestType::Food && !data.IsBusy());
  if (!sails->IsActive()) return;
  const auto [sprite, position] = GetWinnowerIcon(data.icon());
  sails->SetPosition(position);
  // A random angle keeps neighbouring farms from all looking alike; each full redraw picks a new
  // one.
  sails->SetRotation(static_cast<float>(Random::Range(0, 360)));
  // The shadow uses the same sprite as the sails, so both must change together.
  for (const char* part : {"Shadow", "Image"}) ShowArt(*sails->Child<Image>(part), sprite);
}

}  // namespace

void HomeBuildingCheck::ShowInfo(const Node& building, const HomeBuildingData& data) {
  HOTFIX(nullptr, building, data);
  // A record without an icon name keeps the art the node already has.
  if (!data.icon().empty()) ShowArt(*building.Child<Image>("Icon"), data.icon());
  SetMarkInfo(building, data);
  SetMarkShow(building, data);
  SetBusyState(building, data);
  SetWinnower(building, data);
}

void HomeBuildingCheck::SetMarkShow(const Node& building, const HomeBuildingData& data) {
  HOTFIX(nullptr, building, data);
  const Ref<Node> mark = building.Child("Mark");
  mark->SetActive(!data.IsBusy());
  // Under scaffolding the whole mark is hidden, so its parts are left as they are; the redraw at
  // the end of the work comes through here again and sets them.
  if (data.IsBusy()) return;
  mark->Child("UpgradeImage")->SetActive(CanUpgradeNow(data));
  const char* invitation = IdleTextOf(data.buildingType);
  const Ref<Node> plate = mark->Child("FunctionBg");
  // The workshops' invitations give way to their ring; the others stay.
  const bool gives_way = data.buildingType == Forge || data.buildingType == TrainingCamp ||
                         data.buildingType == ArtifactFurnace;
  // Compares addresses, not contents: a copy of the chosen building's record would not count as
  // the chosen one.
  const bool ringed = HomeModel::Instance().operateBuildingData.get() == &data;
  // With its ring open a Forge loses its plate, while a College keeps its own; a type without an
  // invitation never shows one.
  plate->SetActive(invitation && !(gives_way && ringed));
  LanguageChange(building, data);
}

void HomeBuildingCheck::LanguageChange(const Node& building, const HomeBuildingData& data) {
  HOTFIX(nullptr, building, data);
  // Types without an invitation are skipped, their plate being hidden anyway.
  if (const char* invitation = IdleTextOf(data.buildingType)) {
    building.Child<Label>("Mark/FunctionBg/FunctionText")->SetText(Tr(invitation));
  }
}
