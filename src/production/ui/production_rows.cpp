/*
 * Holds the small rules that formula rows share: row heights, timer and click pacing, count texts,
 * the two removal questions and the test for a busy building. The functions keep no state between
 * calls; the caller passes in click times, repeat numbers and the sn at work.
 */
#include "production/ui/production_rows.h"

#include <cmath>

#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace ProductionRows {
namespace {

constexpr float kRowHeight = 380;
constexpr float kPreviewRowHeight = 480;
constexpr double kClickQuiet = 2.0;
constexpr int kFramesBetweenTimers = 10;
constexpr int kSendEveryRepeats = 10;
constexpr int kMostShown = 99;

// The confirm button of the questions only closes them.
Action CloseNotice() {
  return {Owner::Forever(), [] { WindowManager::HideWindow(WindowType::Window_TwiceNotarize); }};
}

// The dialog's roles are turned round: its confirm button keeps things as they are, and its cancel
// button runs `go`. Title and info are translated here, while the button labels are passed on as
// keys.
void Ask(const char* title, const char* info, const char* keep_label, const char* go_label,
         Action go) {
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{.TitleID = Tr(title),
                         .InfoID = Tr(info),
                         .NotarizeAc = CloseNotice(),
                         .CancelAc = {go.GetOwner(),
                                      [go] {
                                        // Hiding comes first, so that a question of the same
                                        // window type opened by `go` is not closed again.
                                        WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                                        go();
                                      }},
                         .NotarizeID = keep_label,
                         .CancelID = go_label});
}

// A busy_sn of 0 means idle, and the same formula is no conflict: (0, 5) and (5, 5) give false,
// (7, 5) gives true.
bool WorksOnAnother(int busy_sn, int sn) { return busy_sn > 0 && busy_sn != sn; }

}  // namespace

// With 60 s a unit, 125 s left is 2.08 and gives 3, while 120 s gives 2. The float casts matter,
// as integer division would cut 125 / 60 to 2 before rounding up. A unit time of 0 or less gives 0
// instead of dividing.
int UnitsIn(int left, int unit_seconds) {
  return unit_seconds > 0 ? static_cast<int>(std::ceil(static_cast<float>(left) /
                                                       static_cast<float>(unit_seconds)))
                          : 0;
}

std::string MoreText(int more) {
  if (more < 1) return "0";
  return more <= kMostShown ? std::to_string(more) : "99+";
}

void SetPreview(Node& row, const Ref<Node>& outline, bool is_preview) {
  row.SetHeight(is_preview ? kPreviewRowHeight : kRowHeight);
  outline->SetActive(is_preview);
}

bool IsQuietAfter(double click_time) { return Clock::RealTime() - click_time >= kClickQuiet; }

bool IsTimerFrame() { return Clock::Frame() % kFramesBetweenTimers == 0; }

// Repeats are expected to count from 1; a repeat of 0 would not send.
bool SendsAt(int repeat) { return repeat % kSendEveryRepeats == 1; }

void AskToStop(const char* title, const char* info, const char* keep_label, Action stop) {
  Ask(title, info, keep_label, "stop_crafting_btn_001", std::move(stop));
}

void AskToRemove(const char* keep_label, Action remove) {
  Ask("remove_from_queue_title_001", "remove_from_queue_desc_001", keep_label,
      "remove_from_queue_btn_001", std::move(remove));
}

bool RefuseSecondResearch(int research_id, int sn) {
  if (!WorksOnAnother(research_id, sn)) return false;
  TipManager::ShowErrorTip("production_research_busy");
  return true;
}

bool RefuseSecondProduction(int build_id, int sn) {
  if (!WorksOnAnother(build_id, sn)) return false;
  TipManager::ShowErrorTip("production_craft_busy");
  return true;
}

// Uses the same test as the two refusals, so the button is grey exactly when they would refuse.
void ShowStartButton(GameButton& button, int busy_sn, int sn) {
  button.SetButtonEnable(!WorksOnAnother(busy_sn, sn));
}

}  // namespace ProductionRows
