// Requests that a server takes in and answers with nothing of their own: a battle's keep-alive, a
// device's push token and a test command. The sandbox has no notifications to push and carries
// out no test commands, so it only takes them.

#include "protocol/battle_result.pb.h"
#include "protocol/player_services.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {

void AddUnansweredRules(Rules& rules) {
  rules.On<msg::CSBattlePing>([](Player&, const msg::CSBattlePing&) {});
  rules.On<msg::CSPushToken>([](Player&, const msg::CSPushToken&) {});
  rules.On<msg::CSGmCmd>([](Player&, const msg::CSGmCmd&) {});
}

}  // namespace sandbox
