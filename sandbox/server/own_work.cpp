/*
 * Runs the process-wide watcher's hooks around each OwnWork's lifetime, skipping a hook that is
 * null.
 */
#include "sandbox/server/own_work.h"

namespace sandbox {

namespace {

OwnWorkWatcher watcher;

}  // namespace

void WatchOwnWork(OwnWorkWatcher watching) { watcher = watching; }

OwnWork::OwnWork() {
  if (watcher.begin) watcher.begin();
}

OwnWork::~OwnWork() {
  if (watcher.end) watcher.end();
}

}  // namespace sandbox
