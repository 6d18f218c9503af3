#include "ui/widgets/text/input_helpers.h"

#include <algorithm>

#include "engine/controls/edit_box.h"
#include "engine/scene/fields.h"

int ValidateInput::GetLength(std::string_view text) {
  constexpr unsigned char kFirstTrailByte = 0x80;
  constexpr unsigned char kFirstLeadByte = 0xC0;
  int length = 0;
  for (const unsigned char byte : text) {
    if (byte == '?' || byte >= kFirstLeadByte) {
      length += 2;
    } else if (byte < kFirstTrailByte) {
      ++length;
    }
  }
  return length;
}

void ValidateInput::SetLimitLength(int length) {
  m_LimitLength = length;
  Report(GetNode().Require<EditBox>()->Text());
}

void ValidateInput::OnCreate() {
  const Ref<EditBox> box = GetNode().Require<EditBox>();
  box->AddCheck({this, [this](const std::string& text, int, char32_t typed) {
                   return m_LimitLength < 1 || GetLength(text) < m_LimitLength ? typed : U'\0';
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
  GetNode().Require<EditBox>()->AddCheck({while_enabled_, check});
}
