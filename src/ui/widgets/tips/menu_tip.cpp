/*
 * Shows three buttons at a given place and runs the actions passed for that showing. The click
 * handlers are added once, in OnStart, and look up callbacks_ when clicked, so InitUI only has to
 * replace the actions; an empty one does nothing.
 */
#include "ui/widgets/tips/menu_tip.h"

#include <algorithm>

#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/tips/common_tips.h"

namespace {

// Outside this band around the middle of the screen, the tip moves towards it.
constexpr float kMiddleBand = 20;
constexpr float kShift = 220;

}  // namespace

void MenuTipScript::Describe(Fields& fields) {
  fields("GameButton1", buttons_[0]);
  fields("GameButton2", buttons_[1]);
  fields("GameButton3", buttons_[2]);
}

void MenuTipScript::OnStart() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->on_click.Add(this, [this, i] {
      if (callbacks_[i]) callbacks_[i]();
    });
  }
}

void MenuTipScript::InitUI(Vec2 position, const Action& first, const Action& second,
                           const Action& third) {
  Node& panel = GetNode();
  PlayTipPop(panel);
  callbacks_ = {first, second, third};
  // Done before the layout is rebuilt, so that a hidden button is already out of it.
  if (shape_.hide_idle_third) buttons_[2]->GetNode().SetActive(static_cast<bool>(third));
  RebuildLayoutNow(panel);

  panel.SetWorldPosition(position);
  Vec2 place = panel.Position();
  place.x = std::clamp(place.x, -shape_.furthest_aside, shape_.furthest_aside);
  // A y of 100 becomes -120, one of -100 becomes 120, and 15 stays.
  if (std::abs(place.y) >= kMiddleBand) place.y -= std::copysign(kShift, place.y);
  panel.SetPosition(place);
}
