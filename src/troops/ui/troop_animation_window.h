// The short show after a troop has grown: its picture rises, a token for each troop spent flies in
// and bursts on it, and a last burst ends it. Closing, by the end or the button, runs the callback.
#pragma once

#include "assets/icons/icon_type.h"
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

  // The same show with the parameter's resources as the tokens, one after another from the first;
  // the client itself plays only the troops' tokens.
  void setTroopGradeUpAnimation();
  // The resources' tokens flown so far.
  int Tokenindex = 0;

 private:
  // What a token shows.
  struct Token {
    IconType kind;
    std::string name;
  };

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void OnBlockerClick() override;

  Routine PlaySequence();
  // Each token in turn, then the last burst and the end. `flown` counts them.
  Routine FlyTokens(std::vector<Token> tokens, int* flown);
  Routine fadeToken();
  // Ends when the clip does.
  RoutineWait PlayClip(std::string_view clip);
  void PlayOneEff();
  void PlayLastEff();
  void PlayEffect(std::string_view anchor, std::string_view effect, float scale);
  void closeUI();

  Param param;
  int Troopindex = 0;
  bool closing_ = false;
  Ref<SummonTroopColorControl> summonTroopColorControl;
  Ref<ClipPlayer> mContentRootObjAnim;
  Ref<UTweenPosition> UTweenPositionTok;
};
