/*
 * Holds the factories that features bind, one map for windows and one for screens, and turns the
 * rows of both tables into registrations for the managers. A registration carries no factory but
 * looks one up when its Create runs, which is why binding and InitController may come in either
 * order. Binding an id again replaces its factory for whatever is created afterwards.
 */
#include "ui/framework/window_registry.h"

#include <map>

#include "engine/base/service.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_table.h"

namespace {

using Classes = std::map<int, WindowFactory>;

struct Bindings {
  Classes windows;
  Classes screens;
};

std::vector<int> IdsOf(const Classes& classes) {
  std::vector<int> ids;
  for (const auto& [id, factory] : classes) ids.push_back(id);
  return ids;
}

// `kind` names the map to search, so a window and a screen may share an id without getting each
// other's class. Create captures just the id and that member pointer, and doesn't depend on the
// row; without a factory it returns null. Of the two notch flags kBottomInset wins, as it is
// tested first.
WindowRegistration ToRegistration(const WindowRow& row, Classes Bindings::* kind) {
  return {
      .Id = row.id,
      .Create = [id = row.id, kind]() -> std::shared_ptr<UIWindow> {
        const Classes& classes = Service<Bindings>().*kind;
        return classes.contains(id) ? classes.at(id)() : nullptr;
      },
      .ResourcePath = std::string(row.path),
      .Level = row.level,
      .HasModal = row.Has(WindowRow::kModal),
      .ModalAutoHide = row.Has(WindowRow::kAutoHide),
      .ManualCloseOnly = row.Has(WindowRow::kManualCloseOnly),
      .IsClear = row.Has(WindowRow::kClear),
      .TapsThrough = row.Has(WindowRow::kTapThrough),
      .Align = row.Has(WindowRow::kUnaligned) ? AlignType::None : AlignType::Center,
      .Notch = row.Has(WindowRow::kBottomInset) ? NotchFit::kBottomInset
               : row.Has(WindowRow::kFullBleed) ? NotchFit::kFullBleed
                                                : NotchFit::kAsLayer,
  };
}

}  // namespace

void BindWindow(int id, WindowFactory factory) {
  Service<Bindings>().windows[id] = std::move(factory);
}

void BindScreen(int id, WindowFactory factory) {
  Service<Bindings>().screens[id] = std::move(factory);
}

std::vector<int> BoundWindows() { return IdsOf(Service<Bindings>().windows); }

std::vector<int> BoundScreens() { return IdsOf(Service<Bindings>().screens); }

void WindowController::InitController() {
  for (const WindowRow& row : WindowTable()) {
    WindowManager::RegistWindow(ToRegistration(row, &Bindings::windows));
  }
}

void ScreenController::InitController() {
  for (const WindowRow& row : ScreenTable()) {
    ScreenManager::RegistScreen(ToRegistration(row, &Bindings::screens));
  }
}
