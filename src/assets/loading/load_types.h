// The vocabulary of asynchronous loads.
#pragma once

#include <string_view>

// Higher is served first.
enum class LoadPriority { eLow = 0, eNormal = 1, eHigh = 2 };

// The event raised when an asset that first had to be downloaded has been loaded.
enum class AssetLoadedEvents { none = 0, e_HDHeroInfo = 1, count = 2 };

enum class LoadState {
  e_invalid = -1,  // Failed, or not started.
  e_downLoading = 0,
  e_waiting = 1,
  e_loading = 2,
  e_loaded = 3,
};

// Shared with the packer.
inline constexpr std::string_view kTemplateExtension = ".xml";
inline constexpr std::string_view kAudioExtension = ".ogg";
inline constexpr std::string_view kPictureExtension = ".png";
inline constexpr std::string_view kMaterialExtension = ".mat";
