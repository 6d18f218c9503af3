/*
 * Follows the links between tutorial steps by id and finds the event rows of both guides.
 * GuideStoryResources collects its names from the chain that GuideChain walks.
 */
#include "config/lookups/guide_rows.h"

#include <algorithm>
#include <unordered_set>

#include "config/tables/conf_accwiz_guide_data.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_guide_data.h"

std::vector<Ptr<const ConfGuideClient>> GuideChain(int first, int stop) {
  std::vector<Ptr<const ConfGuideClient>> steps;
  // Seeding the set with 0 and `stop` lets one failed insert end the walk at either of them or at
  // a loop.
  std::unordered_set<int> ends{0, stop};
  for (int id = first; ends.insert(id).second;) {
    const auto step = ConfGuideClient::Get(id);
    if (!step) break;
    steps.push_back(step);
    id = step->nextId;
  }
  return steps;
}

std::vector<std::string> GuideStoryResources(int first) {
  std::vector<std::string> names;
  for (const auto step : GuideChain(first)) {
    for (const std::string_view name : {step->dialogBg, step->roleRes}) {
      if (!name.empty() && std::ranges::count(names, name) == 0) names.emplace_back(name);
    }
  }
  return names;
}

int GuideResumeStep(int saved, bool offline) {
  const auto step = ConfGuideClient::Get(saved);
  // An unknown step is handed back unchanged. The offline id is taken from the step at returnId,
  // not from the saved one, and applies only if positive.
  if (!step) return saved;
  const auto resumed = ConfGuideClient::Get(step->returnId);
  if (offline && resumed && resumed->offlineReturnId > 0) return resumed->offlineReturnId;
  return step->returnId;
}

Ptr<const AnalyticsEventRow> GuideEventRow(int event) {
  if (const auto row = ConfGuideData::Get(event)) return row;
  return ConfAccwizGuideData::Get(event);
}
