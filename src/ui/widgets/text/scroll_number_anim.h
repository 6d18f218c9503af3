// Rolls the number on its node's label to a new value, in whole steps.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

class Label;

class ScrollNumberAnim : public Component {
 public:
  void Begin(double start_number, double end_number, float seconds, std::string str_ext = "",
             Action play_end = nullptr, Callback<void(double)> step = nullptr,
             bool is_update_text = true);
  // From the present number.
  void StartPlay(double end_number, float seconds);

  void Describe(Fields& fields) override;

  // Doubles, because a large float no longer changes when a step is added to it.
  double CurNumber = 0;
  double EndNumber = 0;
  int NumberDecimal = 1;  // Steps per unit.
  std::string StrStart;
  std::string StrExt;
  Callback<std::string(double)> NumberModFn;
  Callback<void(double)> StepFunc;
  Action PlayEnd;  // Once for each play.
  bool IsUpdateText = false;
  bool IsEndDestory = true;  // The component then removes itself.
  bool IsStart = false;

 protected:
  std::string FormatNumber(double number) const;
  void Write(const std::string& number);

 private:
  void OnUpdate() override;
  // True once the end is reached.
  bool Advance();

  double SubNumber = 0;  // The steps of the whole play, with their sign.
  float PlayTime = 1;
};

// Also shows the change, in green or red, on "Text_Change".
class ScrollNumberChangeAnim final : public ScrollNumberAnim {
 public:
  // While hidden, these two jump.
  void StartPlayAnim(double end_number, float seconds);
  void StartPlayAnimPercent(double end_number, float seconds);
  void SetCurNumber(double value);
  void SetCurNumPercent(double value);
  // Hides the change.
  void ChangeEnd();

  void Describe(Fields& fields) override;

 private:
  void Roll(double end_number, float seconds, void (ScrollNumberChangeAnim::*jump)(double));
  void RestAt(double value);

  Ref<Label> Text_Change;
};
