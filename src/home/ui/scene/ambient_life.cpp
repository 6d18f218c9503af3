/*
 * Animates the people and flyers of the home scene. HomePersonMgr creates a walker for each
 * configured path that the stronghold's level allows, and HomePerson walks it from point to point
 * and back. SkyCrossing sends one flyer at a time across the sky on a timer, with CreateFlyer left
 * to the dragon and the flock. Walkers and birds react to clicks through routines, and both have
 * rules for being hidden in the middle of a movement.
 */
#include "home/ui/scene/ambient_life.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "assets/asset_resource_manager.h"
#include "config/config_extend.h"
#include "config/tables/conf_path_point.h"
#include "config/tables/conf_person_path.h"
#include "core/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "home/model/home_model.h"
#include "script/hot_fix.h"
#include "ui/framework/game_ui_names.h"

namespace {

// The caller passes the current value as the fallback, so a point missing from the config leaves
// that end of the stretch where it was.
Vec2 PointOr(int sn, Vec2 fallback) {
  const auto point = ConfPathPoint::Get(sn);
  return point ? Vec2(point->posX, point->posY) : fallback;
}

}  // namespace

// Splits the circle into 16 sectors of 22.5 degrees, numbered from 1 at the top through the left.
// Only 1 to 9 are returned; the right side uses the mirrored number with isFlip set. Left is 90 /
// 22.5 + 1 = 5, down is 9, and right is 270 / 22.5 + 1 = 13, which becomes 18 - 13 = 5, flipped.
// Straight up comes to 17 and so to 1, flipped.
int HomePerson::GetDirection(Vec2 direction, bool& isFlip) {
  HOTFIX_RETURN(nullptr, direction, isFlip);
  constexpr int kSectors = 16;
  constexpr int kDown = kSectors / 2 + 1;
  float angle = glm::degrees(std::atan2(direction.x, direction.y));
  if (angle < 0) angle += 360;
  const int sector = RoundToInt((360 - angle) / (360.0F / kSectors)) + 1;
  isFlip = sector > kDown;
  return isFlip ? 2 * kDown - sector : sector;
}

// Keeps a pointer to the path, which must outlive the walker. The path needs at least two points,
// as Populate ensures: the clamp and the turn at the ends rely on it.
void HomePerson::Begin(const ConfPersonPath& path) {
  HOTFIX(this, path);
  path_ = &path;
  next_index_ = std::clamp(path.playstartIndex, 0, static_cast<int>(path.pointList.size()) - 1);
  OnClick = {this, [this] { StartRoutine(Wave()); }};
  // Comes before the position is set, because it is what fills start_.
  StartNextSegment();
  GetNode().SetLocalPosition(start_);
}

// A walker's first frame back covers all the time that the city was hidden, but finishes no more
// than the stretch it was on. The frame that finishes a stretch leaves the walker where it stood.
void HomePerson::OnUpdate() {
  HOTFIX(this);
  // The distance doesn't grow during a wave, so the walker later goes on from the same spot.
  if (waving_) return;
  const double delta =
      hidden_since_ ? Clock::Time() - *std::exchange(hidden_since_, {}) : Clock::Delta();
  walked_ += static_cast<float>(delta) * path_->moveSpeed;
  const float length = glm::distance(start_, end_);
  // A stretch of length 0 goes straight to the next one, so the division never has a zero divisor.
  walked_ < length ? GetNode().SetLocalPosition(glm::mix(start_, end_, walked_ / length))
                   : StartNextSegment();
}

// Ends a wave here without waiting for its routine, since OnUpdate does nothing while waving_ is
// set.
void HomePerson::OnDisable() {
  HOTFIX(this);
  SetWaving(false);
  hidden_since_ = Clock::Time();
}

// Turns round at either end: with three points the walker visits 0, 1, 2, 1, 0. At point 2 the
// next index would be 3, so the step changes sign and point 1 follows.
void HomePerson::StartNextSegment() {
  HOTFIX(this);
  const int here = next_index_;
  if (here + step_ < 0 || here + step_ >= std::ssize(path_->pointList)) step_ = -step_;
  next_index_ = here + step_;
  start_ = PointOr(path_->pointList.at(here), start_);
  end_ = PointOr(path_->pointList.at(next_index_), end_);
  walked_ = 0;

  bool flipped = false;
  const std::string facing = std::to_string(GetDirection(end_ - start_, flipped));
  // The children are named after GetDirection's numbers, and only the matching one is shown,
  // mirrored for the right side.
  for (const Ref<Node>& frames : GetNode().Child("Walk")->Children()) {
    frames->SetActive(frames->Name() == facing);
    frames->SetScale({flipped ? -1 : 1, 1});
  }
}

void HomePerson::SetWaving(bool waving) {
  HOTFIX(this, waving);
  waving_ = waving;
  GetNode().Child("Walk")->SetActive(!waving);
  GetNode().Child("Wave/9")->SetActive(waving);
}

Routine HomePerson::Wave() {
  SetWaving(true);
  co_await Seconds(1.5F);
  SetWaving(false);
}

// Can run again when the level changes: walkers that still belong are left as they are, and only
// the missing ones are created. The reference into walkers_ stores the new node under its path's
// sn.
void HomePersonMgr::Populate() {
  HOTFIX(this);
  for (const ConfPersonPath& path : ConfPersonPath::array()) {
    Ref<Node>& walker = walkers_[path.sn];
    const bool exists =
        path.strongholdLv <= HomeModel::Instance().StrongholdLevel() && path.pointList.size() > 1;
    if (walker && !exists) walker->Destroy();
    if (walker || !exists) continue;
    walker = InstantiateUI(GameUINames::HomePerson, GetNode());
    walker->Add<HomePerson>()->Begin(path);
  }
}

// The kind selects the config keys, so the flyers share this code with different numbers. Text
// that isn't a number reads as 0.
float SkyCrossing::Constant(std::string_view suffix) const {
  HOTFIX_RETURN(this, suffix);
  return ParseNumber<float>(ConfigExtend::GetString(Format("CITY_{0}_{1}", kind_, suffix)))
      .value_or(0);
}

void SkyCrossing::OnCreate() {
  HOTFIX(this);
  constexpr float kJitter = 10;
  start_ = GetNode().Child("StartPos")->Position();
  end_x_ = GetNode().Child("EndPos")->Position().x;
  // The direction comes from the two markers alone; a sign in the config has no effect.
  speed_ = std::copysign(Constant("FLYING_SPEED"), end_x_ - start_.x);
  // The shift of up to 10 seconds can put the first launch in the past, in which case the first
  // update launches at once.
  next_launch_ = Clock::Time() + Constant("FIRST_APPEAR_TIME") + Random::Range(-kJitter, kJitter);
}

// The place follows from the time of the launch, so a flight goes on while the scene is hidden.
void SkyCrossing::OnUpdate() {
  HOTFIX(this);
  if (!flyer_) {
    // Reached only with no flyer in the air. The interval runs from launch to launch, so with 60
    // seconds and a crossing of 80 the next flyer starts as soon as the last is gone.
    if (Clock::Time() <= next_launch_) return;
    flyer_ = CreateFlyer();
    launched_at_ = Clock::Time();
    next_launch_ = launched_at_ + Constant("INTERVAL_TIME");
  }
  const float flown = speed_ * static_cast<float>(Clock::Time() - launched_at_);
  flyer_->SetPosition(start_ + Vec2(flown, 0));
  // Compares distances without their sign, so it works in both directions. The next launch depends
  // on flyer_ reading null after this.
  if (std::abs(flown) > std::abs(end_x_ - start_.x)) flyer_->Destroy();
}

Ref<Node> HomeDragon::CreateFlyer() {
  HOTFIX_RETURN(this);
  return InstantiateUI(GameUINames::HomeDragon, GetNode());
}

Ref<Node> HomeBirdFlockLogic::CreateFlyer() {
  const Ref<Node> flock =
      InstantiateUI(Format("{0}{1}", GameUINames::HomeBirdFlock, Random::Range(1, 3)), GetNode());
  // Each bird gets its own component, so it can be clicked and fall without the rest of the flock.
  for (const Ref<Node>& bird : flock->Children()) bird->Add<HomeBird>();
  return flock;
}

void HomeBird::OnEnable() {
  HOTFIX(this);
  GetNode().Require<ClipPlayer>()->Play("item_swan_1", Random::Range(0.1F, 0.8F));
  OnClick = {this, [this] {
               // The exchange lets only the first click start a fall.
               if (!std::exchange(falling_, true)) StartRoutine(Fall());
             }};
}

// A bird hidden in the middle of its fall is switched off itself, so it doesn't hang in the air
// when the scene returns.
void HomeBird::OnDisable() {
  HOTFIX(this);
  if (falling_) GetNode().SetActive(false);
}

// Adds speed frame by frame until the bird is below -1000, which takes about 4.5 seconds from a
// height of 0.
Routine HomeBird::Fall() {
  constexpr int kShotSound = 2026;
  constexpr float kGravity = 100;
  constexpr float kVanishingHeight = -1000;
  SoundManager::Instance().PlaySound(kShotSound);
  GetNode().Require<ClipPlayer>()->Play("item_swan_die_1");
  const Ref<Image> icon = GetNode().Child<Image>("Image");
  for (float speed = 0; GetNode().Position().y > kVanishingHeight; co_await NextFrame()) {
    speed += kGravity * Clock::Delta();
    GetNode().SetPosition(GetNode().Position() - Vec2(0, speed * Clock::Delta()));
    // Fades with depth: at -250 the alpha is 0.75 and at -1000 it is 0. Above 0 the formula would
    // exceed 1, hence the min.
    icon->SetAlpha(std::min(1 - GetNode().Position().y / kVanishingHeight, 1.0F));
  }
  GetNode().SetActive(false);
}
