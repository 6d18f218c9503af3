/*
 * Compares the running client's version with a required one, and recognises the shared icon names
 * that stand in for missing sprites. The methods keep no state; each answers from its argument
 * and, where versions matter, from GlobalConstants.
 */
#include "assets/update/version_compatibility_model.h"

#include "config/global_constants.h"
#include "script/hot_fix.h"
#include "util/text_util.h"

namespace {

// The build of this version never asks for a newer one over a hero's icon.
constexpr char kExemptVersion[] = "99.99.99.98";

}  // namespace

bool VersionCompatibilityModel::VersionCompare(const std::string& versionCode) const {
  HOTFIX_RETURN(this, versionCode);
  // An empty requirement gives false before anything is parsed. The comparison is strict, so a
  // client that has exactly the required version also gets false.
  return !versionCode.empty() &&
         TextUtil::GetClientVersion(GlobalConstants::Instance().ClientVersion) <
             TextUtil::GetClientVersion(versionCode);
}

bool VersionCompatibilityModel::NoHaveHeroIconResources(std::string_view name) const {
  HOTFIX_RETURN(this, name);
  // Unlike the three checks below, this one also looks at the client: the name alone is not enough
  // when the client's version equals kExemptVersion.
  return name == "HeroIcon_common" &&
         TextUtil::GetClientVersion(GlobalConstants::Instance().ClientVersion) !=
             TextUtil::GetClientVersion(kExemptVersion);
}

bool VersionCompatibilityModel::NoHaveItemIconResources(std::string_view name) const {
  HOTFIX_RETURN(this, name);
  return name == "Item_common";
}

bool VersionCompatibilityModel::NoHaveSkillIconResources(std::string_view name) const {
  HOTFIX_RETURN(this, name);
  return name == "HeroSkillIcon_common";
}

bool VersionCompatibilityModel::NoHaveMonsterIconResources(std::string_view name) const {
  HOTFIX_RETURN(this, name);
  return name == "MonsterIcon_common";
}
