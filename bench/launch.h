// Launches that run in a process of their own, so that their memory and processor time are
// theirs and not those of the benchmarks before them.
#pragma once

#include <string_view>

// The option with which the benchmark program starts itself for one launch.
constexpr std::string_view kLaunchAlone = "--launch-alone";

// Plays from launch to the home city, then draws it once in software and saves the picture.
// Writes what it measured on the way to `figures_file`.
int LaunchAlone(const char* figures_file);
