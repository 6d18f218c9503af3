// The challenge offers: the offers of the kind they are opened with, behind numbered tabs, each
// with one row of rewards.
#pragma once

namespace gift_windows {

void RegisterChallengeWindows();

}  // namespace gift_windows
