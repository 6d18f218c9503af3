// The climb offers: five slots in the order that the server shows them, each with its rewards,
// stock and price, under one title and the hero that the first slot's offer shows off.
#pragma once

namespace gift_windows {

void RegisterClimbWindow();

}  // namespace gift_windows
