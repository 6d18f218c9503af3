// What the SDK puts on the screen. It lies above the whole game, as a phone's own sheets do.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace sandbox {

// A template of content/templates/Sandbox. It stays until it is destroyed.
Ref<Node> ShowOverlay(std::string_view name);

void ShowSystemToast(const std::string& text);

// As a phone's own sheets take the back key: the topmost sheet is left through its way out (an
// ad is closed, a purchase cancelled). False when none is shown.
bool LeaveTopSheet();

}  // namespace sandbox
