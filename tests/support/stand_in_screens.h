// Plain screens in the place of real ones, for tests that are only about getting to them.
#pragma once

#include <initializer_list>

#include "ui/framework/ui_window.h"

inline void UseStandInScreens(std::initializer_list<int> ids) {
  ScreenManager::HideAllScreen();
  for (const int id : ids) {
    ScreenManager::UnRegistScreen(id);
    ScreenManager::RegistScreen({.Id = id,
                                 .Create = [] { return std::make_shared<UIScreen>(); },
                                 .ResourcePath = "Theme/Screen"});
  }
}
