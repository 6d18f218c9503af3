// The alliance's tips: a titled bubble beside a control, and the alliance chat's settings.
#pragma once

#include <string>

#include "engine/scene/node.h"

class GameButton;
class Label;

// Shown by TipManager::ShowAllianceTip. It stands where it is shown, but no further from the middle
// than the screen's side, less a margin, or than kMostAside where that is further.
class AllianceTipsScript final : public Component {
 public:
  static constexpr float kMostAside = 240;
  static constexpr float kEdgeMargin = 16;

  void InitTip(const std::string& title, const std::string& desc, Vec2 position);
  void SetPos(Vec2 position);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Title;
  Ref<Label> Text_Info;
};

// Shown by TipManager::ShowAllianceChatSetTip; it leads to the chat's block list.
class AllianceChatSetTipScript final : public Component {
 public:
  void InitCommonTipUI(Vec2 position);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Ref<GameButton> blockPlayerBtn;
};
