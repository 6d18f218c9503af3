// Accounts that begin past the first tutorial have also had the guides that features start, so that
// an old hand meets no guide that he did not ask for.

#include <nlohmann/json.hpp>

#include "config/tables/conf_guide_client.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

constexpr int kLastTutorialStep = 1000000;
constexpr int kFirstTaskGuideStep = 2000001;
constexpr int kTaskGuideSteps = 999999;

void MarkGuidesHad(Player& player) {
  const bool veteran = player.State<msg::DHumanRecord>().getFinishOfflineGuide();
  if (!veteran || !player.Human().getClientSet().empty()) return;
  std::vector<int> had;
  for (const ConfGuideClient& step : ConfGuideClient::array()) {
    // A task's guide is never had for good: it points the way each time the task is followed.
    const bool task_guide =
        step.sn >= kFirstTaskGuideStep && step.sn < kFirstTaskGuideStep + kTaskGuideSteps;
    if (step.sn > kLastTutorialStep && !task_guide) had.push_back(step.sn);
  }
  const nlohmann::json progress{{"GuideId", 0}, {"CompleteAccwizList", had}};
  player.Human().setClientSet(progress.dump());
}

}  // namespace

// After the record has taken its tutorial state.
void AddGuideVeteransRules(Rules& rules) { rules.OnNewAccount(MarkGuidesHad, Stage::kLast); }

}  // namespace sandbox
