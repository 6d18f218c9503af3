// The one node that lasts from start-up to quit. It hosts the work that belongs to no window.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class PersistentRootScript final : public Component {
 public:
  // Made on first use, and only once: empty while the client shuts down.
  static Ref<PersistentRootScript> Instance();

  Signal<bool> OnFocus;
  Signal<> OnExit;

 private:
  void OnCreate() override;
  void OnDestroy() override { OnExit.Emit(); }
};
