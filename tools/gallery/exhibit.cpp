#include "tools/gallery/exhibit.h"

#include <fmt/format.h>

#include "common/element_badge.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "tools/gallery/checks.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

// Long enough for closing effects to end.
constexpr double kClosingSeconds = 1;
// Pools and caches fill during the first showings. What grows in each of this many more, leaks.
constexpr int kMostRepeats = 3;
// Long enough for the home screen's checks, which run every second, to queue what they announce.
constexpr double kArrivalSeconds = 3;
// More pop-ups than the queue can hold at once mean that closing one brings on another.
constexpr int kMostPopUps = 30;

void Show(const GalleryEntry& entry, Driver& player) {
  entry.show(player);
  if (entry.kind == GalleryEntry::Kind::kWindow) {
    const int id = WindowManager::Navigator().GetRealWindowId(entry.id);
    player.WaitUntil([&] { return player.IsOpen(id); }, "its window");
  } else if (entry.kind == GalleryEntry::Kind::kScreen) {
    player.WaitForScreen(entry.id);
  }
  player.Wait(entry.shot_after);
}

Census CloseAndCount(Driver& player, int home) {
  TipManager::HideDialog();
  TipManager::HideAllTips();
  // The catcher stays for the next tap in play; each showing starts without it.
  if (TipManager::TipBack()) TipManager::TipBack()->SetActive(false);
  WindowManager::HideAllWindow();
  if (player.Screen() != home) ScreenManager::SetCurrentScreen(home);
  player.Wait(kClosingSeconds);
  return Census::Take();
}

void CheckLeaks(const GalleryEntry& entry, Driver& player, int home, Problems& problems) {
  Census before = CloseAndCount(player, home);
  for (int repeat = 1;; ++repeat) {
    const Census after = ShowAndClose(entry, player);
    if (after.nodes <= before.nodes && after.listeners <= before.listeners) return;
    if (repeat == kMostRepeats) {
      return problems.push_back(fmt::format("each showing leaks {} node(s) and {} listener(s)",
                                            after.nodes - before.nodes,
                                            after.listeners - before.listeners));
    }
    before = after;
  }
}

// With the colour-blind signs on, every element badge shows its sign. A window that shows a
// medallion with them off is shown again with them on.
void CheckElementSigns(const GalleryEntry& entry, Driver& player, int home, Problems& problems) {
  PlayerModel& me = PlayerModel::Instance();
  const auto check = [&] {
    for (const std::string& path : ElementMedallions(Service<Scene>().Root())) {
      problems.push_back(fmt::format("element badge {} drawn without its sign", path));
    }
  };
  if (ShowsElementSigns()) return check();
  if (!entry.repeatable || ElementMedallions(Service<Scene>().Root()).empty()) return;
  CloseAndCount(player, home);
  me.SetColorBlindness(true);
  const struct Off {
    PlayerModel& me;
    ~Off() { me.SetColorBlindness(false); }
  } off{me};
  if (!ShowsElementSigns()) return;
  Show(entry, player);
  check();
  CloseAndCount(player, home);
}

void Examine(const GalleryEntry& entry, const std::filesystem::path& picture,
             const std::string& language, std::optional<WindowPixels> window, Problems& problems) {
  std::set<std::string> missing_keys;
  Driver player({}, language);
  if (window) player.UseWindow(*window);
  player.on_launch.Add(Owner::Forever(), [&] {
    LanguageManager::Instance().on_missing_key.Add(
        Owner::Forever(), [&](std::string_view key) { missing_keys.emplace(key); });
  });
  const int home = Present(entry, player);
  if (picture.empty()) {
    Service<Engine>().Screenshot();
  } else {
    player.Shot(picture);
  }
  Node& root = Service<Scene>().Root();
  CheckTexts(root, missing_keys, problems);
  CheckCoveredTexts(root, problems);
  CheckCutTexts(root, problems);
  CheckNearTexts(root, problems);
  CheckLeftOverWords(root, problems);
  CheckAlikeSizes(root, problems);
  if (language == "de") CheckGerman(root, problems);
  if (language == "en") CheckEnglish(root, problems);
  CheckSprites(root, problems);
  CheckButtons(root, problems);
  CheckStackedFrames(root, problems);
  CheckTipsOnScreen(problems);
  CheckSeeThroughTips(problems);
  CheckCloseBesideRibbons(root, problems);
  CheckClosesApart(root, problems);
  CheckContrast(root, problems);
  CheckElementSigns(entry, player, home, problems);
  if (entry.repeatable) CheckLeaks(entry, player, home, problems);
}

// The rows of a list are alike, and so are their problems: each is said once, with how often.
Problems Counted(const Problems& problems) {
  Problems said;
  std::map<std::string, int> times;
  for (const std::string& problem : problems) {
    if (times[problem]++ == 0) said.push_back(problem);
  }
  for (std::string& problem : said) {
    if (const int count = times[problem]; count > 1) problem += fmt::format(" ({} times)", count);
  }
  return said;
}

}  // namespace

// Pop-ups come one at a time whenever the player is idle at home, each when the last one closes.
// Those that the given steps brought on, such as the ones of a new login past the first chapter,
// are seen and closed first, so that every showing starts from the same idle home screen.
void DismissPopUps(Driver& player, int most) {
  player.Wait(kArrivalSeconds);
  for (int shown = 0;; ++shown) {
    MessageQueueManager::Instance().CheckMessageQueue();
    // The next comes once the player has rested after the last one closed.
    player.Wait(MessageQueueManager::kRestSeconds + kClosingSeconds);
    if (WindowManager::CurrentWindow() == WindowNavigator::kNone) return;
    if (shown == most) player.Fail("the pop-ups do not end");
    WindowManager::HideAllWindow();
  }
}

int Present(const GalleryEntry& entry, Driver& player) {
  if (entry.logged_in) player.LogIn();
  const int home = player.Screen();
  if (entry.given) entry.given(player);
  if (entry.logged_in) entry.given ? DismissPopUps(player, kMostPopUps) : player.Settle();
  Show(entry, player);
  return home;
}

Census Census::Take() {
  const RunTimer& timer = RunTimer::Instance();
  return {.nodes = Service<Scene>().NodeCount(),
          .listeners = NotificationManager::Instance().ListenerCount() + timer.OnUpdate.Count() +
                       timer.OnLateUpdate.Count() + timer.OnFixedUpdate.Count()};
}

Census ShowAndClose(const GalleryEntry& entry, Driver& player) {
  const int home = player.Screen();
  Show(entry, player);
  return CloseAndCount(player, home);
}

Problems Exhibit(const GalleryEntry& entry, const std::filesystem::path& picture,
                 const std::string& language, std::optional<WindowPixels> window) {
  Problems problems;
  try {
    Examine(entry, picture, language, window, problems);
  } catch (const std::exception& error) {
    problems.emplace_back(error.what());
  }
  std::erase_if(problems, [&](const std::string& problem) {
    return std::ranges::any_of(
        entry.allowed, [&](const std::string& text) { return problem.find(text) != problem.npos; });
  });
  return Counted(problems);
}
