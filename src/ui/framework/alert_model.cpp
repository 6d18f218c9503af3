/*
 * Notes an alert as on when a view first binds to it, answers queries from that map and writes the
 * map out on saving.
 */
#include "ui/framework/alert_model.h"

namespace {

struct AlertStates : std::map<std::string, bool> {};

AlertStates& alertMap() { return Service<AlertStates>(); }

}  // namespace

AlertModelLocator::AlertModelLocator() : ModelStoreable("alertModel") { StartStoring(); }

void AlertModelLocator::Bind(const std::string& property, Ref<Object> target,
                             BindTarget::Receiver callback) {
  Model::Bind(property, std::move(target), std::move(callback));
  // A state that is already there is kept, so a second view that binds does not switch the alert
  // back on.
  alertMap().try_emplace(property, true);
}

bool AlertModelLocator::getState(int alertID) const {
  const auto found = alertMap().find(std::to_string(alertID));
  return found == alertMap().end() || found->second;
}

void AlertModelLocator::Save(StoredData& data) {
  for (const auto& [key, state] : alertMap()) {
    data.Remove(key);
    data.Add(key, state);
  }
}
