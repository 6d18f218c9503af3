// Joins the rows of window_table.h to the classes that the features supply:
//
//   BindWindow<Window_HeroListScript>(WindowType::WINDOW_HEROLIST);
#pragma once

#include <functional>
#include <memory>
#include <vector>

class UIWindow;

using WindowFactory = std::function<std::shared_ptr<UIWindow>()>;

void BindWindow(int id, WindowFactory factory);
void BindScreen(int id, WindowFactory factory);

// `args` go to the constructor, for a class that serves several ids.
template <class T, class... Args>
void BindWindow(int id, Args... args) {
  BindWindow(id, [=] { return std::make_shared<T>(args...); });
}

template <class T, class... Args>
void BindScreen(int id, Args... args) {
  BindScreen(id, [=] { return std::make_shared<T>(args...); });
}

// The ids that have a native class, in ascending order.
std::vector<int> BoundWindows();
std::vector<int> BoundScreens();

// Each enters its table in its navigator. Classes may be bound before or after.
struct WindowController {
  static void InitController();
};

struct ScreenController {
  static void InitController();
};
