/*
 * Fills a tip's labels, lays it out and puts it near a given world position, while a short scale
 * tween makes it pop. The texts come before the layout and the layout before the placing, since
 * the clamp needs the width that the new texts give.
 */
#include "ui/widgets/tips/common_tips.h"

#include <algorithm>

#include "engine/animation/node_tweens.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace {

constexpr float kPopStartScale = 0.85F;
constexpr float kPopSeconds = 0.2F;

// How far an adjusted tip moves towards the middle of the screen.
constexpr float kDropFromAbove = 64;
constexpr float kLiftFromBelow = 400;

}  // namespace

void PlayTipPop(Node& panel) {
  // A tip shown again during its pop would otherwise have two tweens setting its scale.
  KillTweens(panel);
  panel.SetScale(kPopStartScale);
  TweenScale(panel, 1, kPopSeconds).SetEase(Ease::kInOutBack);
}

void CommonTipsScript::Describe(Fields& fields) {
  fields("Text_Name", Text_Name);
  fields("Divider", Divider);
  fields("Text_Info", Text_Info);
}

void CommonTipsScript::InitCommonTipUI(const std::string& titleID, const std::string& infoID,
                                       Vec2 position, bool autoAdjust) {
  Node& panel = GetNode();
  PlayTipPop(panel);
  // Without a title the tip is just its text.
  const bool titled = !titleID.empty();
  Text_Name->GetNode().SetActive(titled);
  Divider->SetActive(titled);
  Text_Name->SetText(titleID);
  Text_Info->SetText(infoID);
  RebuildLayoutNow(panel);

  panel.SetWorldPosition(position);
  Vec2 place = panel.Position();
  const float half_width = panel.Size().x / 2;
  place.x = std::clamp(place.x, -half_width, half_width);
  // A y of 100 becomes 36 and one of -100 becomes 300; 0 counts as below.
  if (autoAdjust) place.y += place.y > 0 ? -kDropFromAbove : kLiftFromBelow;
  panel.SetPosition(place);
}
