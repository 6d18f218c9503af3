// How the whole game opens, closes and asks after windows and screens:
//
//   WindowManager::ShowWindow(WindowType::Window_HeroInfo, HeroInfoParam{.hero = hero});
#pragma once

#include "engine/base/service.h"
#include "ui/framework/window_navigator.h"
#include "ui/framework/window_type.h"

// What the two managers have in common; each operation is that of its navigator.
template <class GameNavigator>
struct NavigatorFacade {
  // Windows and screens have separate navigators, each with its own table of ids and its own list
  // of what is open.
  static WindowNavigator& Navigator() { return Service<GameNavigator>(); }

  static bool HasWindow(int id) { return Navigator().HasWindow(id); }
  static Ptr<WindowData> GetWindowData(int id) { return Navigator().GetWindowData(id); }
  static bool IsOpen(int id) { return Navigator().IsOpen(id); }
  static bool IsActive(int id) { return Navigator().IsActive(id); }
  // Loads and prepares the window without opening it. Does nothing while it is loading, preparing
  // or open. The level stays for a later opening that keeps its level, if it is below 100.
  static void PreInitWindow(int id, int level) { Navigator().PreInitWindow(id, level); }
  static void DisposeWindow(int id) { Navigator().DisposeWindow(id); }
};

struct WindowManager : NavigatorFacade<GameWindowNavigator> {
  // A second registration of an id is ignored unless its row is marked isHot.
  static void RegistWindow(WindowRegistration row) { Navigator().RegistWindow(std::move(row)); }
  static void UnRegistWindow(int id) { Navigator().UnRegistWindow(id); }

  // Creates the window object on first request, so a result does not mean that it is open or even
  // loaded. Null for an unknown id.
  static Ref<UIWindow> GetWindow(int id) { return Navigator().GetWindow(id); }
  static int CurrentWindow() { return Navigator().CurrentWindow(); }
  static void SetCurrentWindow(int id) { Navigator().SetCurrentWindow(id); }
  static int PreviousWindow() { return Navigator().PreviousWindow(); }

  // A window that is already open gets the new data instead of opening again. A level of 100 or
  // more lasts for one opening: after 120, a call with kKeepLevel falls back to 1. AlignType::None
  // keeps the alignment set before.
  static void ShowWindow(int id, Payload data = {}, Ref<Node> parent = nullptr,
                         int level = WindowNavigator::kKeepLevel,
                         AlignType align = AlignType::None) {
    Navigator().ShowWindow(id, std::move(data), std::move(parent), level, align);
  }
  static void ToggleWindow(int id) { Navigator().ToggleWindow(id); }
  static void HideWindow(int id) { Navigator().HideWindow(id); }
  static void HideWindow(int id, bool dispose) { Navigator().HideWindow(id, dispose); }
  static void HideAllWindow() { Navigator().HideAllWindow(); }
  static void HideAllWindow(bool dispose, bool contain_inactive) {
    Navigator().HideAllWindow(dispose, contain_inactive);
  }
  // True means that a window took the back key, not that it closed: one whose IsAutoClose is false
  // takes the key and stays.
  static bool HidePopWindow() { return Navigator().HidePopWindow(); }

  // Enables a member of a window group; it opens nothing. With FullList {1, 2, 3} and OpenList {3,
  // 1}, enabling 2 gives {1, 2, 3}, as the order is that of FullList.
  static void SetWindowOpen(int id, bool open) { Navigator().SetWindowOpen(id, open); }
  // `clear` first empties the lists of all groups, also those that no id in `ids` belongs to.
  static void SetWindowOpenList(std::span<const int> ids, bool clear) {
    Navigator().SetWindowOpenList(ids, clear);
  }
};

struct ScreenManager : NavigatorFacade<GameScreenNavigator> {
  // Screens are never modal and all have level 1, whatever `row` says.
  static void RegistScreen(WindowRegistration row);
  static void UnRegistScreen(int id) { Navigator().UnRegistWindow(id); }

  static Ref<UIWindow> GetScreen(int id) { return Navigator().GetWindow(id); }
  static int CurrentScreen() { return Navigator().CurrentWindow(); }
  static void SetCurrentScreen(int id) { Navigator().SetCurrentWindow(id); }
  static int PreviousScreen() { return Navigator().PreviousWindow(); }

  static void ShowScreen(int id, Payload data = {});
  static void ToggleScreen(int id) { Navigator().ToggleWindow(id); }
  // Goes through the form below so that the hook before hiding runs here too.
  static void HideScreen(int id) { HideScreen(id, Navigator().AutoDiposeOnHide); }
  static void HideScreen(int id, bool dispose);
  static void HideAllScreen() { Navigator().HideAllWindow(); }
  static void HideAllScreen(bool dispose, bool contain_inactive) {
    Navigator().HideAllWindow(dispose, contain_inactive);
  }
  static bool HidePopScreen() { return Navigator().HidePopWindow(); }

  // A single slot, not a list: assigning to it replaces the callback set before.
  static Callback<void(int)>& BeforeShowScreenAction();
  static Callback<void(int)>& BeforeHideScreenAction();

  // The full path of a screen's template in lower case, as the bundles name it.
  static std::string GetMapResourcePath(int id);
  static std::string GetS2MapResourcePath() {
    return GetMapResourcePath(ScreenType::SELECT_GATE_S2);
  }
  static std::string GetS3MapResourcePath() {
    return GetMapResourcePath(ScreenType::SELECT_GATE_S3);
  }
  static std::string GetS4MapResourcePath() {
    return GetMapResourcePath(ScreenType::SELECT_GATE_S4);
  }
  static std::string GetS5MapResourcePath() {
    return GetMapResourcePath(ScreenType::SELECT_GATE_S5);
  }
};

// Opens a window so that closing it, also through here, returns to the one it was opened from.
struct WindowMemoryManager {
  // Opening 20 from 10 remembers 10 and its data under 20, and HideWindow(20) then opens 10 with
  // that data. From 10 to 20 to 30, each HideWindow goes back one step.
  static void ShowWindow(int current_id, Payload current_data, int next_id, Payload next_data);
  static void HideWindow(int id);
};
