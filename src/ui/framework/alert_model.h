// Which alerts are switched on, by alert id, for views that bind to them. Kept on the device.
#pragma once

#include <map>
#include <string>

#include "core/model.h"
#include "ui/framework/ui_window.h"

class AlertModelLocator final : public ModelStoreable {
 public:
  AlertModelLocator();

  static AlertModelLocator& Singleton() { return Service<AlertModelLocator>(); }
  // The next Singleton() is a new model; the states stay.
  static void Reset() { ReplaceService<AlertModelLocator>(); }

  using Model::Bind;
  void Bind(const std::string& property, Ref<Object> target,
            BindTarget::Receiver callback) override;

  // True for an alert that has no state yet.
  bool getState(int alertID) const;
  // Only tells the bound views.
  void changeState(int alertID, bool state) { SetProperty(std::to_string(alertID), state); }

  void Load(const StoredData& data) override { Inject(data); }
  void Save(StoredData& data) override;
};

// Bases for an alert and for a tip that are no more than their template.
class SimpleAlertRender : public UIWindow {};
class SimpleTipRender : public UIWindow {};
