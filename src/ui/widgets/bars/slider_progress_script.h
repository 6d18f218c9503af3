// The experience bar of a level-up window, which previews a gain while the player picks material.
// Each call gives the whole gain so far; the bar runs on through the levels won since the last
// call, or back through those given up.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

class ClipPlayer;
class Label;
class Slider;

class SliderProgressScript final : public Component {
 public:
  // Begins a series of calls, from the value that the window has given `Slider`.
  void Init();
  // `level_totals` has the full experience of each level passed. `end_exp` is that inside the last.
  void PlayNewAnim(int cur_level_change, int start_exp, int start_total_exp, int end_exp,
                   int end_total_exp, int cur_level, std::vector<int> level_totals, bool is_max);
  void StopAnim() { playing_.End(); }

  void Describe(Fields& fields) override;

  Ref<::Slider> Slider;       // Behind: the experience before the gain.
  Ref<::Slider> Slider_qian;  // In front: the one that moves.
  Ref<Node> SliderFill;       // Of the one behind; hidden once a level is passed.
  Ref<Label> Text_Slider;
  Ref<Label> Text_Level;
  Ref<ClipPlayer> Text_AddLevelAnim;
  float totalAnimTime = 0.7F;

 private:
  // The levels that are passed, and then the unfinished one unless it is the highest.
  int SegmentCount() const { return CurLevelChange + (EndTotalExp != 0 ? 1 : 0); }
  float EndFraction() const;

  void Play(bool first);
  void Fill(bool first);
  void OnFilled();
  void Drain();
  void OnDrained();
  void FallToEnd();

  void MoveBar(float to, Action on_arrival);
  void RunNumber(int from, int to, int total);
  void ShowLevel();
  void ShowMaxLevel();

  int CurLevel = 0;
  int CurLevelChange = 0;
  int ChangeLevel = 0;      // Since the last call.
  int CurChangedLevel = 0;  // The segment that is showing.
  int StartExp = 0;
  float start_fraction_ = 0;
  int EndExp = 0;
  int EndTotalExp = 0;  // 0 at the highest level.
  std::vector<int> AddListHeroConf;
  std::vector<int> known_totals_;  // Of the levels that any call of this series has passed.
  bool IsMax = false;
  bool IsMaxLevel = false;  // The bar says so.
  float oneAnimTime = 0;

  Scope playing_;
  Tween number_;
};
