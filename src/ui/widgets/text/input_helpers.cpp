/*
 * Hooks two components into the checks that an edit box runs on typed characters. ValidateInput
 * refuses characters at its limit, then tidies and reports on each change; InputFieldSubmit turns
 * a line break into a submit signal.
 */
#include "ui/widgets/text/input_helpers.h"

#include <algorithm>

#include "engine/controls/edit_box.h"
#include "engine/scene/fields.h"
#include "util/utf16.h"

int ValidateInput::GetLength(std::string_view text) { return TextUnits(text); }

bool ValidateInput::Admits(std::string_view text, int limit) {
  return limit < 1 || GetLength(text) < limit;
}

void ValidateInput::SetLimitLength(int length) {
  m_LimitLength = length;
  Report(GetNode().Require<EditBox>()->Text());
}

void ValidateInput::OnCreate() {
  const Ref<EditBox> box = GetNode().Require<EditBox>();
  box->AddCheck({this, [this](const std::string& text, int, char32_t typed) {
                   // Returning 0 drops the character. The limit is read at each check, so a later
                   // SetLimitLength takes effect here.
                   return Admits(text, m_LimitLength) ? typed : U'\0';
                 }});
  box->on_changed.Add(this, &ValidateInput::Tidy);
}

void ValidateInput::Tidy(const std::string& text) {
  const std::string tidy = white_space_.Replace(text, " ");
  Report(tidy);
  GetNode().Require<EditBox>()->SetText(tidy);
}

void ValidateInput::Report(std::string_view text) const {
  const int used = GetLength(text);
  // With a limit of 24 and 25 units used this is 25 - 25 = 0, so the count left is never negative.
  OnCharactersLeft(used, std::max(m_LimitLength, used) - used);
}

void ValidateInput::Describe(Fields& fields) { fields("limit", m_LimitLength); }

void InputFieldSubmit::OnCreate() { GetNode().Require<EditBox>()->SetMultiline(true); }

void InputFieldSubmit::OnEnable() {
  const auto check = [this](const std::string& text, int, char32_t typed) {
    if (typed != U'\n' || onSubmit.Count() == 0) return typed;
    onSubmit.EmitAs("submit", text);
    return U'\0';
  };
  // Tied to a scope that OnDisable ends, so enabling again does not leave two checks that each
  // submit.
  GetNode().Require<EditBox>()->AddCheck({while_enabled_, check});
}
