/*
 * Adds to the plain navigator calls what screens and returning windows need. Showing or hiding a
 * screen first runs its hook, then reaches the navigator. Returns are kept in one shared map,
 * keyed by the window that was opened, which ShowWindow fills and HideWindow empties.
 */
#include "ui/framework/window_manager.h"

#include "assets/loading/resource_path.h"
#include "engine/base/strings.h"
#include "script/hot_fix.h"
#include "ui/framework/ui_view.h"

namespace {

struct ScreenHooks {
  Callback<void(int)> before_show;
  Callback<void(int)> before_hide;
};

struct WindowMemory {
  struct Return {
    int id;
    Payload data;
  };

  std::map<int, Return> returns;
};

}  // namespace

void ScreenManager::RegistScreen(WindowRegistration row) {
  // With equal levels, a newly opened screen closes the one that is open.
  row.Level = 1;
  row.HasModal = row.ModalAutoHide = row.ManualCloseOnly = false;
  // A screen is the scene itself.
  row.IsClear = true;
  Navigator().RegistWindow(std::move(row));
}

void ScreenManager::ShowScreen(int id, Payload data) {
  BeforeShowScreenAction()(id);
  UIView::DisposeQueuedViews();
  Navigator().ShowWindow(id, std::move(data));
}

void ScreenManager::HideScreen(int id, bool dispose) {
  BeforeHideScreenAction()(id);
  Navigator().HideWindow(id, dispose);
}

Callback<void(int)>& ScreenManager::BeforeShowScreenAction() {
  return Service<ScreenHooks>().before_show;
}

Callback<void(int)>& ScreenManager::BeforeHideScreenAction() {
  return Service<ScreenHooks>().before_hide;
}

std::string ScreenManager::GetMapResourcePath(int id) {
  return AsciiToLower(ResourcePath::GetUITemplatePath(GetWindowData(id)->ResourcePath));
}

void WindowMemoryManager::ShowWindow(int current_id, Payload current_data, int next_id,
                                     Payload next_data) {
  HOTFIX(nullptr, current_id, current_data, next_id, next_data);
  WindowManager::ShowWindow(next_id, std::move(next_data));
  // Opening next_id again from elsewhere overwrites the earlier return.
  Service<WindowMemory>().returns[next_id] = {current_id, std::move(current_data)};
}

void WindowMemoryManager::HideWindow(int id) {
  HOTFIX(nullptr, id);
  WindowManager::HideWindow(id);
  // Taking the entry out before reopening makes the return happen once. An id of 0 or less means
  // there is nothing to go back to.
  const auto remembered = Service<WindowMemory>().returns.extract(id);
  if (remembered && remembered.mapped().id > 0) {
    WindowManager::ShowWindow(remembered.mapped().id, remembered.mapped().data);
  }
}
