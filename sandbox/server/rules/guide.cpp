// Guide progress. Accounts start with the first tutorial behind them.

#include <algorithm>

#include "protocol/guide.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/player_record.h"

namespace sandbox {
namespace {

msg::SCSaveClientSet SaveProgress(Player& player, const msg::CSSaveClientSet& request) {
  player.Human().setClientSet(request.getSettings());
  msg::SCSaveClientSet reply;
  reply.setResult(true);
  return reply;
}

void RecordMilestone(Player& player, const msg::CSSetGuide& request) {
  msg::DHumanRecord& record = player.State<msg::DHumanRecord>();
  if (std::ranges::count(record.getGuideRecords(), request.getGuideId()) > 0) return;
  record.addGuideRecords(request.getGuideId());
  PushRecord(player);
}

}  // namespace

void AddGuideRules(Rules& rules) {
  rules.OnNewAccount(
      [](Player& player) { player.State<msg::DHumanRecord>().setFinishOfflineGuide(true); });
  rules.On(SaveProgress);
  rules.On<msg::CSSetGuide>(RecordMilestone);
}

}  // namespace sandbox
