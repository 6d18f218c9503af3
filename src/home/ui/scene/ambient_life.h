// What moves through the city by itself: townspeople on their paths, a dragon, and flocks of birds.
#pragma once

#include <map>
#include <optional>

#include "engine/base/ptr.h"
#include "home/ui/scene/home_screen_element.h"

struct ConfPersonPath;

// Walks its path back and forth, and waves when tapped.
class HomePerson final : public HomeScreenElement {
 public:
  // Which of the nine frame sets faces that way: 1 up, 5 left, 9 down. Mirrored for the right.
  static int GetDirection(Vec2 direction, bool& isFlip);

  void Begin(const ConfPersonPath& path);

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void StartNextSegment();
  void SetWaving(bool waving);
  Routine Wave();

  Ptr<const ConfPersonPath> path_;
  int next_index_ = 0;
  int step_ = 1;
  Vec2 start_{};
  Vec2 end_{};
  float walked_ = 0;
  bool waving_ = false;
  std::optional<double> hidden_since_;
};

// On the walkers' container: one for each path that the stronghold's level has opened.
class HomePersonMgr final : public Component {
 public:
  void Populate();

 private:
  std::map<int, Ref<Node>> walkers_;
};

// On a container with "StartPos" and "EndPos": sends something across the sky now and then. Its
// constants are CITY_<kind>_FLYING_SPEED, _FIRST_APPEAR_TIME and _INTERVAL_TIME.
class SkyCrossing : public Component {
 protected:
  explicit SkyCrossing(std::string kind) : kind_(std::move(kind)) {}

 private:
  virtual Ref<Node> CreateFlyer() = 0;

  void OnCreate() override;
  void OnUpdate() override;
  float Constant(std::string_view suffix) const;

  std::string kind_;
  Ref<Node> flyer_;
  Vec2 start_{};
  float end_x_ = 0;
  float speed_ = 0;
  double launched_at_ = 0;
  double next_launch_ = 0;
};

class HomeDragon final : public SkyCrossing {
 public:
  HomeDragon() : SkyCrossing("DRAGON") {}

 private:
  Ref<Node> CreateFlyer() override;
};

class HomeBirdFlockLogic final : public SkyCrossing {
 public:
  HomeBirdFlockLogic() : SkyCrossing("BIRDS") {}

 private:
  Ref<Node> CreateFlyer() override;
};

// Falls when tapped.
class HomeBird final : public HomeScreenElement {
  void OnEnable() override;
  void OnDisable() override;
  Routine Fall();

  bool falling_ = false;
};
