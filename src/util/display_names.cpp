#include "util/display_names.h"

#include "protocol/battle.pb.h"
#include "protocol/league.pb.h"
#include "protocol/league_boss.pb.h"
#include "protocol/league_war.pb.h"
#include "util/text_util.h"

namespace msg {
namespace {

std::string Shown(std::string_view text) { return TextUtil::FilterFontSizeTag(text); }

}  // namespace

std::string Name(const DMatchInfo& record) { return Shown(record.getName()); }
std::string Name(const DLeagueInfo& record) { return Shown(record.getName()); }
std::string Name(const DLeagueMember& record) { return Shown(record.getName()); }
std::string Name(const DLeagueRequest& record) { return Shown(record.getName()); }
std::string Name(const DLeagueBossEvent& record) { return Shown(record.getName()); }
std::string Name(const DLeagueBossTopPlayer& record) { return Shown(record.getName()); }
std::string Name(const DLeagueWarInfo& record) { return Shown(record.getName()); }
std::string Name(const DLeagueWarRewardInfo& record) { return Shown(record.getName()); }
std::string Name(const DWarGrid& record) { return Shown(record.getName()); }
std::string Description(const DLeagueInfo& record) { return Shown(record.getDescription()); }
std::string LeaderName(const DLeagueInfo& record) { return Shown(record.getLeaderName()); }
std::string LeagueNotice(const DLeagueInfo& record) { return Shown(record.getLeagueNotice()); }

}  // namespace msg
