// A text, under its title if it has one, beside the control that was tapped. Shown by
// TipManager::ShowCommonTip.
#pragma once

#include <string>

#include "engine/scene/node.h"

class Label;

// The little spring with which a tip appears.
void PlayTipPop(Node& panel);

class CommonTipsScript final : public Component {
 public:
  void InitCommonTipUI(const std::string& titleID, const std::string& infoID, Vec2 position,
                       bool autoAdjust);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Name;
  Ref<Node> Divider;
  Ref<Label> Text_Info;
};
