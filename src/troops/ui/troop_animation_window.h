// The short show after a troop has grown: its picture rises, a token for each troop spent flies in
// and bursts on it, and a last burst ends it. Closing, by the end or the button, runs the callback.
#pragma once

#include "engine/scene/routine.h"
#include "troops/params.h"
#include "ui/framework/ui_window.h"

class ClipPlayer;
struct SummonTroopColorControl;
class UTweenPosition;

class Window_TroopAnimationScript final : public UIWindow {
 public:
  using Param = TroopAnimationParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  Routine PlaySequence();
  Routine fadeToken();
  // Ends when the clip does.
  RoutineWait PlayClip(std::string_view clip);
  void PlayOneEff();
  void PlayLastEff();
  void PlayEffect(std::string_view anchor, std::string_view effect, float scale);
  void closeUI();

  Param param;
  bool closing_ = false;
  Ref<SummonTroopColorControl> summonTroopColorControl;
  Ref<ClipPlayer> mContentRootObjAnim;
  Ref<UTweenPosition> UTweenPositionTok;
};
