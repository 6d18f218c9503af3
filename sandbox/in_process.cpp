/*
 * Opens the servers on another thread, then either has each frame poll them or turns a failure of
 * their database into a refusal to start.
 */
#include "sandbox/in_process.h"

#include "core/run_timer.h"
#include "engine/base/log.h"
#include "sandbox/server/database.h"

namespace sandbox {

std::future<std::shared_ptr<Sandbox>> StartBesideTheClient(Options options) {
  // Without the async policy the work could be put off until get() and would then hold up the
  // caller.
  return std::async(std::launch::async,
                    [options = std::move(options)] { return std::make_shared<Sandbox>(options); });
}

void PlayAgainst(std::future<std::shared_ptr<Sandbox>> servers) {
  std::shared_ptr<Sandbox> started;
  try {
    // Waits for the servers and throws here whatever their constructor threw.
    started = servers.get();
  } catch (const DatabaseError& error) {
    LogError("[sandbox] {}", error.what());
    Main::RefuseToStart(RefusalOf(error));
    return;
  }
  started->PointClientHere();
  // The callback takes over this pointer and keeps the servers alive; `started` is empty
  // afterwards, so PointClientHere comes first.
  RunTimer::Instance().OnLateUpdate.Add(Owner::Forever(),
                                        [started = std::move(started)] { started->Poll(); });
}

StartRefusal RefusalOf(const DatabaseError& error) {
  StartRefusal refusal{.title = "sandbox_save_unopened_title", .args = {error.file.string()}};
  switch (error.trouble) {
    case FileTrouble::kDamaged: refusal.message = "sandbox_save_damaged"; break;
    case FileTrouble::kReadOnly: refusal.message = "sandbox_save_read_only"; break;
    case FileTrouble::kFull: refusal.message = "sandbox_save_full"; break;
    case FileTrouble::kInUse: refusal.message = "sandbox_save_in_use"; break;
    case FileTrouble::kOther:
      refusal.message = "sandbox_save_unreadable";
      refusal.args.push_back(error.reason);
      break;
  }
  return refusal;
}

}  // namespace sandbox
