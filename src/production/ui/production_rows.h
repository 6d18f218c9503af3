// What the formula rows of the production buildings share: their sizes, the pace of their timers
// and of the count they send, and the questions asked before a unit leaves the queue.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/scene/node.h"

class GameButton;

namespace ProductionRows {

inline constexpr Color kLockedName = Color::FromBytes(222, 190, 130);

// The units left in a queue that ends in `left` seconds, the one in progress counted whole.
int UnitsIn(int left, int unit_seconds);
// "0", the number up to 99, or "99+".
std::string MoreText(int more);
// The last row, a preview of the top formula, is taller and framed.
void SetPreview(Node& row, const Ref<Node>& outline, bool is_preview);
// Whether the 2 s after a count click, in unscaled time, have passed.
bool IsQuietAfter(double click_time);
// The timers are drawn every 10th frame.
bool IsTimerFrame();
// A held count button sends at its 1st, 11th, 21st... repeat.
bool SendsAt(int repeat);

// The last unit would leave: `stop` runs when the player chooses to stop.
void AskToStop(const char* title, const char* info, const char* keep_label, Action stop);
// Giving a unit back would pass the storage: `remove` runs when the player removes it anyway.
void AskToRemove(const char* keep_label, Action remove);
// A building researches one formula at a time. True, having told the player so, when it already
// researches another than `sn`.
bool RefuseSecondResearch(int research_id, int sn);
// The forge makes one formula at a time, and keeps what it made until it is collected. True,
// having told the player so, when it makes or keeps another than `sn`.
bool RefuseSecondProduction(int build_id, int sn);
// While the building works on `busy_sn`, the button that would start another formula `sn` is
// grey; it still hears a tap, so that the row can say why.
void ShowStartButton(GameButton& button, int busy_sn, int sn);

}  // namespace ProductionRows
