// A small tip that appears only when a silent download takes longer than it should.
#pragma once

#include "engine/scene/component.h"

class Label;

class WindowDownloadTip final : public Component {
 public:
  void StartDownload();
  void StopCheck();
  void SetProgress(int current, int max);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float checkTimeoutDuration_ = 10;
  Ref<Label> progressText_;
  Ref<Label> descText_;
  int index_ = 0;
};
