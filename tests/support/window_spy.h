// Catches what a window is opened with. A blank dialog opens in its place.
#pragma once

#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"

class WindowSpy {
 public:
  explicit WindowSpy(int id) : id_(id) {
    WindowManager::UnRegistWindow(id);
    WindowManager::RegistWindow({.Id = id,
                                 .Create = [] { return std::make_shared<UIWindow>(); },
                                 .ResourcePath = "Theme/Dialog"});
  }

  // Throws unless the window was last opened with a T.
  template <class T>
  T Param() const {
    return WindowManager::GetWindowData(id_)->Data.As<T>();
  }

 private:
  int id_;
};
