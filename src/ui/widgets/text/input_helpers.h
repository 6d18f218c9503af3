// Components for the node of an <Input>.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "util/regex.h"

// Limits the length of what is typed, and turns each run of white space into one blank.
class ValidateInput final : public Component {
 public:
  // In text units, as the server counts them: "Grüße" is 5, "龙" and "?" are 2 each.
  static int GetLength(std::string_view text);
  // Whether a character may be typed after `text`: while it is below `limit`, so that a character
  // worth 2 may take it one unit over. Below 1 is no limit.
  static bool Admits(std::string_view text, int limit);
  // In text units; below 1 is no limit.
  void SetLimitLength(int length);

  void Describe(Fields& fields) override;

  Callback<void(int used, int left)> OnCharactersLeft;

 private:
  void OnCreate() override;
  void Tidy(const std::string& text);
  void Report(std::string_view text) const;

  int m_LimitLength = 24;
  Regex white_space_{R"(\s+)"};
};

// Makes the field a multi-line one in which Enter submits, as long as somebody listens.
class InputFieldSubmit final : public Component {
 public:
  Signal<std::string> onSubmit;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { while_enabled_.End(); }

  Scope while_enabled_;
};
