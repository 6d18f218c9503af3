// What other players wrote, as it may be shown: without size and style tags. Use these, and not the
// records' own getters, for anything that reaches a label.
#pragma once

#include <string>

#include "protocol/messages_fwd.h"

namespace msg {

std::string Name(const DMatchInfo& record);
std::string Name(const DLeagueInfo& record);
std::string Name(const DLeagueMember& record);
std::string Name(const DLeagueRequest& record);
std::string Name(const DLeagueBossEvent& record);
std::string Name(const DLeagueBossTopPlayer& record);
std::string Name(const DLeagueWarInfo& record);
std::string Name(const DLeagueWarRewardInfo& record);
std::string Name(const DWarGrid& record);
std::string Description(const DLeagueInfo& record);
std::string LeaderName(const DLeagueInfo& record);
std::string LeagueNotice(const DLeagueInfo& record);

}  // namespace msg
