// The client's heartbeat: the tick, the back key, and what happens on pause, resume and quit.
#pragma once

#include <optional>

#include "engine/scene/component.h"

class AppEngine : public Component {
 public:
  // A second press of the back key within this time quits.
  static constexpr double kQuitSeconds = 2;

  AppEngine();
  // The first one that was made.
  static Ref<AppEngine> Instance();

  // Makes the layers and starts the tick.
  void Initialize();

 protected:
  void OnCreate() override;

 private:
  void OnUpdate() override;
  void EixtDetection();
  void GoBack();
  void CountDownAndExit();

  void OnApplicationPause(bool pause);
  void Pause();
  void Resume();
  void OnApplicationQuit();

  bool ticking_ = false;
  // The game time of a first press that still counts.
  std::optional<double> count_down_;
  bool is_destroy_ = false;
};
