/*
 * Counts time through a delay and a duration and calls the hooks on the way. Play resets the
 * count, OnUpdate advances it, and the style decides whether a round's end stops the run or begins
 * another.
 */
#include "ui/widgets/animation/auto_run.h"

#include "engine/base/clock.h"

namespace {

constexpr float kNoDelay = 0.00001F;

}  // namespace

void AutoRun::Play() {
  SetEnabled(true);
  m_time = 0;
  m_bPlaying = m_bBackward = false;
  m_bRunning = true;
  if (m_delay < kNoDelay) PlayStart();
}

void AutoRun::Stop() {
  m_bRunning = m_bPlaying = false;
  if (m_playMoment != PlayMoment::kEnable) SetEnabled(false);
}

void AutoRun::PlayStart() {
  m_bPlaying = true;
  OnPlayStart();
}

// Stopping comes first, so that whoever hears of the end can play again.
void AutoRun::PlayEnd() {
  Stop();
  OnPlayEnd();
}

// With a delay of 0.5 and a duration of 1, a round ends in the first frame at or past 1.5. OnTick
// runs during the delay too. A new round leaves m_bPlaying set, so OnPlayStart isn't called again.
void AutoRun::OnUpdate() {
  if (!m_bRunning) return;
  m_time += m_ignoreTimeScale ? Clock::RealDelta() : Clock::Delta();
  if (!m_bPlaying && m_time >= m_delay) PlayStart();
  OnTick();
  if (m_time < m_delay + m_duration) return;
  if (m_style == Style::Once) return PlayEnd();
  m_time = 0;
  if (m_style == Style::PingPong) m_bBackward = !m_bBackward;
}

void AutoRun::Describe(Fields& fields) {
  AutoPlay::Describe(fields);
  fields("repeat", m_style, {"once", "loop", "ping-pong"});
  fields("backwards", m_reverse);
  fields("real-time", m_ignoreTimeScale);
  fields("delay", m_delay);
  fields("duration", m_duration);
}

void AutoExecute::Play(Action on_start, Action on_finish) {
  on_start_ = std::move(on_start);
  on_finish_ = std::move(on_finish);
  Play();
}
