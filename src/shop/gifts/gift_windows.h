// The gift offer windows by id, and what the pop-up presenter and the main menu ask of them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ptr.h"

struct OfferWindowDesc;

namespace gift_windows {

void Register();

// The descriptor of a window id; null for an id that is no gift offer window.
Ptr<const OfferWindowDesc> Find(int id);
// Opens the window on its first held offer; false, and nothing opens, when none is held. A pop-up
// also stays away where the player has asked not to be reminded of it.
bool Show(int id, bool pop_up = false);
// The window that the offer column opens for a kind, or 0.
int WindowOfKind(int kind);
bool ShowKind(int kind);

// The kinds that the offer column lists: held, running and with a window, in the order of the
// sides of the main screen.
std::vector<int> HeldKinds();
// The soonest end of a kind's offers, in seconds from now; below 0 when none runs.
int SecondsLeft(int kind);
// The column's picture of a kind: the first offer's `mainIcon`.
std::string IconOf(int kind);
// The column's name of a kind: the text of the first offer's `mainIconDesc`, or "" where it gives
// none.
std::string CaptionOf(int kind);
// Whether a kind's offers end at their time: all but the first purchase's bonus once it is earned,
// which waits to be claimed.
bool RunsOut(int kind);
// The column's count-down of a kind, or "" where none runs or the kind does not run out.
std::string TimeLeftText(int kind);

}  // namespace gift_windows
