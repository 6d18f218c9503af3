// A clock on a node, with a delay and a duration, that calls hooks at its start, in every frame
// and at its end.
#pragma once

#include "engine/base/callback.h"
#include "util/auto_play.h"

class AutoRun : public AutoPlay {
 public:
  // Each round of a loop or a ping-pong waits the delay again.
  enum class Style { Once, Loop, PingPong };

  void Play() override;
  // Disables the component, unless it is one that plays whenever it is shown.
  void Stop();
  void Pause() { m_bRunning = false; }
  void Resume() { m_bRunning = true; }
  // Ends the run as if its time were up.
  void PlayEnd();

  void SetReverse(bool reverse) { m_reverse = reverse; }
  bool IsInverse() const { return m_bBackward != m_reverse; }
  // Since the round began, with the delay.
  float GetTime() const { return m_time; }
  void SetTime(float time) { m_time = time; }
  bool GetBackward() const { return m_bBackward; }
  void SetBackward(bool backward) { m_bBackward = backward; }

  void Describe(Fields& fields) override;

  Style m_style = Style::Once;
  bool m_reverse = false;
  bool m_ignoreTimeScale = false;
  float m_delay = 0;
  float m_duration = 1;

 protected:
  // When the first delay is over.
  virtual void OnPlayStart() {}
  virtual void OnTick() {}
  virtual void OnPlayEnd() {}

 private:
  void OnUpdate() final;
  void PlayStart();

  float m_time = 0;
  bool m_bPlaying = false;
  bool m_bRunning = false;
  bool m_bBackward = false;
};

class AutoExecute final : public AutoRun {
 public:
  using AutoRun::Play;
  void Play(Action on_start, Action on_finish);

 private:
  void OnPlayStart() override { on_start_(); }
  void OnPlayEnd() override { on_finish_(); }

  Action on_start_;
  Action on_finish_;
};

class AutoDestroy final : public AutoRun {
  void OnPlayEnd() override { GetNode().Destroy(); }
};
