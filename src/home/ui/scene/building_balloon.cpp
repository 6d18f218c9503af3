/*
 * Decides which bubbles a building shows, creates them and turns a tap into a request or a window.
 * Check and CheckVip read the models and pass the answer to Keep, which creates the missing
 * balloon or destroys the one that is no longer due. A tap runs ClickBalloon, which leaves the
 * balloon where it is: it goes when a later check finds nothing waiting, or when
 * SetHarvestAnimation replaces it with a fading amount. Destroyed balloons keep their entry in
 * balloons_, so the code relies on a Ref testing false once its node is destroyed.
 */
#include "home/ui/scene/building_balloon.h"

#include <algorithm>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "core/guide_facts.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/model/talent_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_model.h"
#include "home/model/watchtower_model.h"
#include "home/ui/scene/face_give_way.h"
#include "home/ui/scene/scene_overlay.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/window_manager.h"
#include "util/num_helper.h"

namespace {

// The key under which Keep registers the harvest balloon and DestroyPao withdraws it, so both must
// use the same one.
constexpr int kHarvestGuideStep = 100021;

struct Look {
  IconType atlas;
  std::string icon;
  // Handed to SceneFollower; the watchtower, the VIP and the college replace this default.
  Vec2 offset{0, 0.82F};
};

// There is no default return, so a new BalloonType needs its own case here. The harvest and forge
// cases read the building, while the VIP case must not, because its record is null.
Look LookOf(BalloonType type, const BuildingRecord& building) {
  switch (type) {
    using enum BalloonType;
    case ResHarvest:
    case ResHarvestAnimation: return {IconType::Token, GetResIcon(building->buildingType)};
    case WatchtowerHarvest:
      return {IconType::BattleUI, "battle_frame_top_loot_resources", {-0.1F, 0.9F}};
    case Training: return {IconType::BuildingFunction, "Ui_building_btn_training_collect"};
    case Forge:
      return {IconType::Item, CraftModel::Instance().GetCraftItemIcon(building->buildingId)};
    case Vip: return {IconType::Token, "icon_resource_gem", {0.5F, 0.4F}};
    case ArtifactFurnace: return {IconType::BuildingFunction, "Ui_building_btn_artifact_collect"};
    case AlchemyLab: return {IconType::AlchemyLab, "Ui_AlchemyLab_frame_04"};
    case College: return {IconType::BuildingFunction, "Ui_building_btn_send_86", {0, 1.3F}};
  }
}

}  // namespace

// Whatever is neither iron nor people gets the food icon, including a type that yields nothing.
const char* GetResIcon(eBuildingType type) {
  switch (HarvestOf(type)) {
    case eHarvestType::Iron: return "icon_resource_iron";
    case eHarvestType::People: return "icon_resource_human";
    default: return "icon_resource_food";
  }
}

Ref<BuildingBalloon> BuildingBalloon::Create(BalloonType type, BuildingRecord building,
                                             Node& anchor) {
  HOTFIX_RETURN(nullptr, type, building, anchor);
  const Ref<Node> root = InstantiateUI(GameUINames::BuildingBalloon, SceneOverlay::Balloons());
  const Look look = LookOf(type, building);
  SetIcon(root->Child<Image>("Icon"), look.atlas, look.icon);
  SceneFollower::Attach(*root, anchor, look.offset, true);
  // This background lasts, because OnLateUpdate leaves a balloon without a building alone.
  if (type == BalloonType::Vip) {
    SetIcon(root->Child<Image>("Bg"), IconType::BuildingFunction, "Ui_building_btn_res_gray_side");
  }

  const Ref<BuildingBalloon> balloon = root->Add<BuildingBalloon>();
  balloon->type_ = type;
  // The record is moved away here, so LookOf has to read it earlier.
  balloon->building_ = std::move(building);
  balloon->OnClick = {balloon.Get(), &BuildingBalloon::ClickBalloon};
  return balloon;
}

// Switches the label on as well as filling it, so the caller need not care whether the prefab has
// it hidden.
void BuildingBalloon::SetText(int value) {
  HOTFIX(this, value);
  const Ref<Label> text = GetNode().Child<Label>("Text");
  text->GetNode().SetActive(true);
  text->SetText(NumHelper::WholeNumber(value));
}

void BuildingBalloon::SetBgImage(bool isResFull) {
  HOTFIX(this, isResFull);
  // Remembered so that OnLateUpdate and CheckMagic swap the sprite only on a change. It starts as
  // false, so a new balloon keeps the prefab's background until it first becomes full.
  is_full_ = isResFull;
  SetIcon(GetNode().Child<Image>("Bg"), IconType::BuildingFunction,
          isResFull ? "Ui_building_btn_res_full" : "Ui_building_btn_res_gray");
}

void BuildingBalloon::FadeOut() {
  HOTFIX(this);
  // A balloon on its way out must not collect again; this matters for the VIP's, whose tap would
  // ask for the reward once more.
  OnClick = nullptr;
  // The number stays in sight until it has faded, wherever it stands.
  if (const Ref<FaceGiveWay> give_way = GetNode().Get<FaceGiveWay>()) give_way->SetEnabled(false);
  const Ref<CanvasGroup> group = GetNode().GetOrAdd<CanvasGroup>();
  group->SetAlpha(1);
  // Alpha runs from 1 to 0.1 in 0.8 seconds after a delay of 0.1, so the node is destroyed about
  // 0.9 seconds after the call.
  Tween::Value(1, 0.1F, 0.8F, {group.Get(), &CanvasGroup::SetAlpha})
      .SetDelay(0.1F)
      .OnComplete({&GetNode(), &Node::Destroy});
}

// A swipe that begins on a harvest collects it.
void BuildingBalloon::OnBeginDrag(const PointerEvent& event) {
  HOTFIX(this, event);
  HomeScreenElement::OnBeginDrag(event);
  // Sharing ClickBalloon puts the swipe under the same guide check and interval, so a swipe and a
  // tap in quick succession collect once.
  if (type_ == BalloonType::ResHarvest) ClickBalloon();
}

void BuildingBalloon::OnLateUpdate() {
  HOTFIX(this);
  // The null test comes first because the VIP's balloon has no record to read.
  if (!building_ || HarvestOf(building_->buildingType) == eHarvestType::None) return;
  // A building that yields something without being a resource building is taken to be the
  // watchtower, whose fullness lives in its own model.
  const bool full =
      building_->IsResBuilding() ? building_->IsResFull() : WatchtowerModel::Instance().IsResFull();
  if (full != is_full_) SetBgImage(full);
}

void BuildingBalloon::ClickBalloon() {
  HOTFIX(this);
  constexpr double kTapInterval = 0.5;
  // A tap accepted at 10.0 blocks those before 10.5: one at 10.3 is dropped, one at 10.5 counts.
  if (Clock::RealTime() < next_tap_time_) return;
  // During a guide only the balloon that is its current target reacts. A refused tap leaves before
  // the interval is set, so it does not delay the next one.
  if (IsGuideRunning() && GuideFacts::Instance().GetGuideTf() != Ref<Node>(GetNode())) return;
  next_tap_time_ = Clock::RealTime() + kTapInterval;
  switch (type_) {
    case BalloonType::ResHarvest: return HomeModel::Instance().CSCollectBuilding(building_);
    case BalloonType::WatchtowerHarvest:
      return WindowManager::ShowWindow(WindowType::Window_WatchTower);
    case BalloonType::Vip: return ShopModel::CSObtainVipDailyReward();
    case BalloonType::College: return WindowManager::ShowWindow(WindowType::Window_HeroDispatch);
    case BalloonType::Forge: return CraftModel::Instance().CSCraftCollect(building_->buildingId);
    case BalloonType::Training:
      return TrainModel::Instance().CSTrainCollect(building_->buildingId, false);
    case BalloonType::ArtifactFurnace:
      return FurnaceModel::Instance().CSFurnaceDrawCollect(building_->buildingId);
    case BalloonType::AlchemyLab:
      return WindowManager::ShowWindow(
          WindowType::Window_AlchemyLab,
          AlchemyLabParam{building_->buildingId, building_->level, true});
    // The fading amount ends here: it has nothing to collect.
    default: return;
  }
}

void BuildingBalloonMgr::Check(const BuildingRecord& building, Node& anchor) {
  HOTFIX(this, building, anchor);
  const auto keep = [&](BalloonType type, bool shown) { Keep(type, shown, building, anchor); };
  // Resource buildings return early, as their balloon depends on the harvest and not on
  // BuildingTipModel. At level 0 none is shown.
  if (building->IsResBuilding())
    return keep(BalloonType::ResHarvest, building->level > 0 && building->IsHarvest());
  const bool has_finished = BuildingTipModel::Instance().IsBalloon(building->buildingId);
  switch (building->buildingType) {
    using enum eBuildingType;
    case Watchtower:
      return keep(BalloonType::WatchtowerHarvest, WatchtowerModel::Instance().IsHarvest());
    case TrainingCamp: return keep(BalloonType::Training, has_finished);
    // Both buildings share one kind, so LookOf finds the icon for either through the building's
    // id.
    case Forge:
    case HunterLodge: return keep(BalloonType::Forge, has_finished);
    case ArtifactFurnace: return keep(BalloonType::ArtifactFurnace, has_finished);
    case AlchemyLab: return keep(BalloonType::AlchemyLab, has_finished);
    case College: return CheckMagic(building, anchor);
    default: return;
  }
}

// The college calls for heroes to send, or to fetch home: the latter on the full background.
void BuildingBalloonMgr::CheckMagic(const BuildingRecord& building, Node& anchor) {
  HOTFIX(this, building, anchor);
  if (!TalentModel::Instance().IsOpen()) return;
  const DispatchModel& dispatch = DispatchModel::Instance();
  Keep(BalloonType::College, dispatch.HasWorkForBalloon(), building, anchor);
  // The lookup leaves an empty entry if Keep made no balloon, and the test then skips it.
  if (const Ref<BuildingBalloon>& balloon = balloons_[BalloonType::College]) {
    // One task ready to fetch is enough for the full background, even if others are still under
    // way.
    const bool fetch = std::ranges::any_of(
        dispatch.TaskList, [](const DispatchTaskPtr& task) { return task->CanFetch(); });
    if (fetch != balloon->IsFull()) balloon->SetBgImage(fetch);
  }
}

void BuildingBalloonMgr::CheckVip(Node& anchor) {
  HOTFIX(this, anchor);
  // The null record marks the VIP's balloon for the rest of its life.
  Keep(BalloonType::Vip, ShopModel::IsVipReceive(), nullptr, anchor);
}

void BuildingBalloonMgr::SetHarvestAnimation(int value, const BuildingRecord& building,
                                             Node& anchor) {
  HOTFIX(this, value, building, anchor);
  Ref<BuildingBalloon>& amount = balloons_[BalloonType::ResHarvestAnimation];
  // While an amount is still fading, a further harvest starts no second one and leaves the collect
  // balloon to the next check.
  if (amount) return;
  // Without a building the fading balloon looks like the VIP's but is stored under
  // ResHarvestAnimation. So the DestroyPao below removes the one that was tapped and not this one.
  amount = BuildingBalloon::Create(building ? BalloonType::ResHarvestAnimation : BalloonType::Vip,
                                   building, anchor);
  if (building) amount->SetText(value);
  amount->FadeOut();
  DestroyPao(building ? BalloonType::ResHarvest : BalloonType::Vip);
}

void BuildingBalloonMgr::Dispose() {
  HOTFIX(this);
  // DestroyPao erases nothing and looks up a key that exists, so the map keeps its shape during
  // the loop.
  for (const auto& [type, balloon] : balloons_) DestroyPao(type);
}

void BuildingBalloonMgr::Keep(BalloonType type, bool shown, const BuildingRecord& building,
                              Node& anchor) {
  HOTFIX(this, type, shown, building, anchor);
  if (!shown) return DestroyPao(type);
  // Repeated checks are harmless: a balloon that is already there stays, with its state.
  if (balloons_[type]) return;
  balloons_[type] = BuildingBalloon::Create(type, building, anchor);
  if (type == BalloonType::ResHarvest && IsGuideRunning())
    GuideFacts::Instance().Add(kHarvestGuideStep, balloons_[type]->GetNode());
}

// May be called for a kind that is not there: the lookup yields an empty Ref and nothing happens.
void BuildingBalloonMgr::DestroyPao(BalloonType type) {
  HOTFIX(this, type);
  if (const Ref<BuildingBalloon>& balloon = balloons_[type]) {
    // Only a collect balloon is the tutorial's target: another one going must not take it away.
    if (type == BalloonType::ResHarvest) GuideFacts::Instance().Remove(kHarvestGuideStep);
    balloon->GetNode().Destroy();
  }
}
