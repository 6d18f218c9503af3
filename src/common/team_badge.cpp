/*
 * Joins the first two ids and puts them into a language text: {1, 3, 5} gives "1 3 ..".
 */
#include "common/team_badge.h"

#include "core/language_manager.h"

std::string TeamBadgeText(const std::vector<int>& teams) {
  if (teams.empty()) return "";
  std::string ids = std::to_string(teams[0]);
  if (teams.size() > 1) ids += fmt::format(" {}", teams[1]);
  if (teams.size() > 2) ids += " ..";
  return Tr("UI_Window_HeroListScript_02", ids);
}
