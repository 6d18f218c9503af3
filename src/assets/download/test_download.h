// A developer's probe: on a node, it fetches one file through the queue and logs the outcome.
#pragma once

#include <memory>

#include "engine/scene/component.h"

struct DownloadTask;

class TestDownload final : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  std::shared_ptr<const DownloadTask> task_;
};
