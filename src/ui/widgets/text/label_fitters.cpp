#include "ui/widgets/text/label_fitters.h"

#include <algorithm>

#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/layout/fitters.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "util/utf16.h"

namespace {

constexpr float kDigitWidth = 27.5F;
constexpr float kNumberMargin = 5;

}  // namespace

void LanguageRichTextLineSpacing::OnCreate() {
  Listen(ApplicationCMD::SETTING_LANGUAGE_CHANGE, {this, &LanguageRichTextLineSpacing::UpdateText});
  UpdateText();
}

void LanguageRichTextLineSpacing::UpdateText() {
  const Ref<Label> label = GetNode().Get<Label>();
  if (!label) return;
  const std::optional<std::string> language = PlayerFacts::Instance().language_setting();
  float spacing = otherLineSpacing;
  if (language == "Chinese") spacing = chineseLineSpacing;
  if (language == "Japanese" || language == "Russian") spacing = japaneseLineSpacing;
  label->SetLineSpacing(spacing * label->FontSize() / 100);
}

void LanguageRichTextLineSpacing::Describe(Fields& fields) {
  fields("chinese", chineseLineSpacing);
  fields("japanese", japaneseLineSpacing);
  fields("other", otherLineSpacing);
}

void TextCustomPreferredSize::OnStart() {
  Listen(ApplicationCMD::SETTING_LANGUAGE_CHANGE,
         {this, &TextCustomPreferredSize::SetPreferredWidth});
  SetPreferredWidth();
}

void TextCustomPreferredSize::SetPreferredWidth() {
  const Ref<Label> label = Text_Level ? Text_Level : GetNode().Get<Label>();
  if (!label) return;
  const float width = std::min(label->PreferredWidth(), PreferredWidth);
  GetNode().GetOrAdd<LayoutElement>()->SetPreferredWidth(width);
}

void TextCustomPreferredSize::Describe(Fields& fields) {
  fields.Optional("Text_Level", Text_Level);
  fields("limit", PreferredWidth);
}

void MedalNumAutoSize::ReSize() {
  const Ref<Label> label = GetNode().GetInChildren<Label>();
  const float width = kDigitWidth * static_cast<float>(Utf16Length(label->Text())) + kNumberMargin;
  label->GetNode().SetWidth(width);
  label->GetNode().GetOrAdd<LayoutElement>()->SetPreferredWidth(width);
}

void ShrinkToWidth::OnEnable() {
  fitted_width_ = -1;
  Fit();
}

void ShrinkToWidth::Fit() {
  const Ref<Label> label = GetNode().Get<Label>();
  if (!label) return;
  if (full_size_ <= 0) full_size_ = label->FontSize();
  const float width = GetNode().LocalRect().Width();
  if (width == fitted_width_ && label->Text() == fitted_text_) return;
  fitted_width_ = width;
  fitted_text_ = label->Text();
  // The width of a line grows with its font size.
  const float needed = label->PreferredWidth() * full_size_ / std::max(label->FontSize(), 1.0F);
  // A text that a smaller type would not show whole either keeps the type of those beside it.
  const float scale = needed > width && needed > 0 ? width / needed : 1.0F;
  label->SetFontSize(full_size_ * (scale >= lowest_scale_ ? scale : 1.0F));
}

void ShrinkToWidth::Describe(Fields& fields) { fields("floor", lowest_scale_); }
