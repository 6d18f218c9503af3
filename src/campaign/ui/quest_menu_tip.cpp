/*
 * Fills a small pop-up with two or three buttons and places it beside a given point, limited
 * sideways and drawn towards the middle vertically.
 */
#include "campaign/ui/quest_menu_tip.h"

#include <algorithm>

#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/tips/common_tips.h"

namespace {

constexpr float kFurthestAside = 200;
// Outside this band around the middle of the screen, the tip moves towards it.
constexpr float kMiddleBand = 20;
constexpr float kShift = 220;

}  // namespace

void QuestMenuTipScript::Describe(Fields& fields) {
  fields("GameButton1", buttons_[0]);
  fields("GameButton2", buttons_[1]);
  fields("GameButton3", buttons_[2]);
}

void QuestMenuTipScript::OnStart() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    // The callback is looked up by index at the click, so InitUI can replace callbacks_ without
    // binding the buttons again.
    buttons_[i]->on_click.Add(this, [this, i] { callbacks_[i](); });
  }
}

void QuestMenuTipScript::InitUI(Vec2 position, const Action& first, const Action& second,
                                const Action& third) {
  Node& panel = GetNode();
  PlayTipPop(panel);
  callbacks_ = {first, second, third};
  buttons_[2]->GetNode().SetActive(static_cast<bool>(third));
  RebuildLayoutNow(panel);

  panel.SetWorldPosition(position);
  Vec2 place = panel.Position();
  place.x = std::clamp(place.x, -kFurthestAside, kFurthestAside);
  // A height of 300 becomes 80 and -300 becomes -80, while 10 stays as it is.
  if (std::abs(place.y) >= kMiddleBand) place.y -= std::copysign(kShift, place.y);
  panel.SetPosition(place);
}
