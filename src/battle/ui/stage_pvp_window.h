// A campaign outpost: another player holds it. The window finds who, and leads on to the fight;
// an outpost the player already holds is only reported.
#pragma once

#include "battle/raid_params.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Label;
class PlayerEnergyScript;

class Window_StagePvpScript final : public UIWindow {
 public:
  using Param = StagePvpParam;

  // The matching that the outpost asks for.
  static constexpr int kOutpostBattle = 2;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void onNext();
  void SendPvpMatch() const;
  void PvpMatchResult();

  Ref<PlayerEnergyScript> mPlayerEnergyScript;
  Ref<GameButton> GameButton_Next;
  Ref<Label> buttonText;
  Ref<Label> contentText;
  Ref<Label> tipBottomText;
  Param param;
};
