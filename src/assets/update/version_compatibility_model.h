// Tells a window when to ask the player for a newer version of the app.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"

class VersionCompatibilityModel final : public Singleton<VersionCompatibilityModel> {
 public:
  // True when the app is older than the version that a feature requires, if it requires one.
  bool VersionCompare(const std::string& versionCode) const;

  // Each is given the name of the sprite that is shown, and is true for the stand-in icon.
  bool NoHaveItemIconResources(std::string_view name) const;
  bool NoHaveHeroIconResources(std::string_view name) const;
  bool NoHaveSkillIconResources(std::string_view name) const;
  bool NoHaveMonsterIconResources(std::string_view name) const;
};
