/*
 * Keeps a progress tip hidden until a download has outlasted a configured time. StartDownload
 * hides the node and starts a timer that shows it; StopCheck hides it again and removes the timer.
 * OnCreate must have run first, since it finds the labels and reads the delay.
 */
#include "assets/update/window_download_tip.h"

#include "config/config_extend.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace {

constexpr int kClockId = 15;
constexpr int kFramesPerDot = 30;
constexpr int kMostDots = 3;

}  // namespace

void WindowDownloadTip::OnCreate() {
  descText_ = GetNode().Child<Label>("Text1");
  progressText_ = GetNode().Child<Label>("Text2");
  checkTimeoutDuration_ = ConfigExtend::GetFloat("Silent_Download_time");
}

void WindowDownloadTip::StartDownload() {
  GetNode().SetActive(false);
  TimerManager::Add(kClockId, checkTimeoutDuration_, -1)->OnComplete.Add(this, [this] {
    GetNode().SetActive(true);
  });
}

void WindowDownloadTip::StopCheck() {
  GetNode().SetActive(false);
  // Without this, a timer still pending would bring the tip back after the download has ended.
  TimerManager::Remove(kClockId);
}

void WindowDownloadTip::SetProgress(int current, int max) {
  progressText_->SetText(FormatShown("({0}/{1})", current, max));
}

void WindowDownloadTip::OnUpdate() {
  if (Clock::Frame() % kFramesPerDot != 0) return;
  // Cycles through 1, 2, 3 and back to 1: from 2 it gives 2 % 3 + 1 = 3, from 3 it gives 3 % 3 + 1
  // = 1. The text therefore always has at least one dot.
  index_ = index_ % kMostDots + 1;
  std::string text = Tr("battle_download_progress_tips");
  for (int dot = 0; dot < index_; ++dot) text += " .";
  descText_->SetText(text);
}
