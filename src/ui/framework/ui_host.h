// What the framework needs from the script layer, which lies above it and fills this in. What is
// left empty does nothing, or reads as false.
#pragma once

#include <memory>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/callback.h"

class UIView;

struct UiHost final : SimpleSingleton<UiHost> {
  struct Script {
    // A new view of that class, or null when there is no such class.
    Callback<std::shared_ptr<UIView>(std::string_view class_name)> create_view;
    // The presenter of pop-ups: opens the window of a type, or answers that it cannot yet.
    Callback<bool(int type)> message_tip;
    Action init_gift_list;
  } script;
};
