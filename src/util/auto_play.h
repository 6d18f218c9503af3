// A component that starts itself at a chosen moment of its life.
#pragma once

#include "engine/scene/fields.h"

enum class PlayMoment { kNever = 0, kCreate = 1, kEnable = 2, kStart = 3 };

// A subclass that overrides a hook calls this one too.
class AutoPlay : public Component {
 public:
  virtual void Play() {}

  void Describe(Fields& fields) override {
    fields("play", m_playMoment, {"never", "create", "enable", "start"});
  }

  PlayMoment m_playMoment = PlayMoment::kNever;

 protected:
  void OnCreate() override { PlayAt(PlayMoment::kCreate); }
  void OnEnable() override { PlayAt(PlayMoment::kEnable); }
  void OnStart() override { PlayAt(PlayMoment::kStart); }

 private:
  void PlayAt(PlayMoment moment) {
    if (moment == m_playMoment) Play();
  }
};
