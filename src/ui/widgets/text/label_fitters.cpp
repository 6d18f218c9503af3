/*
 * Sizes labels to the room they have. FitLabelsAlike brings labels back to their own sizes, finds
 * the smallest scale among them and draws all with it; AlikeSize remembers both sizes between
 * calls. FitShrunkAlike does the same through ShrinkToWidth, which fits one label by itself but
 * accepts a cap. The other components set line spacing or widths from the language or the text.
 */
#include "ui/widgets/text/label_fitters.h"

#include <algorithm>
#include <vector>

#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "util/utf16.h"

namespace {

constexpr float kDigitWidth = 27.5F;
constexpr float kNumberMargin = 5;

void Collect(Node& node, std::string_view name, const Node& container,
             std::vector<Ref<Label>>& labels) {
  if (&node != &container && !node.IsActive()) return;
  if (node.Name() == name) {
    if (const Ref<Label> label = node.Get<Label>()) labels.push_back(label);
  }
  for (const Ref<Node>& child : node.Children()) Collect(*child, name, container, labels);
}

}  // namespace

namespace {

using Fitted = std::vector<std::pair<Ref<Label>, Ref<AlikeSize>>>;

// The labels at their own sizes.
Fitted AtOwnSize(std::span<const Ref<Label>> labels) {
  Fitted fitted;
  for (const Ref<Label>& label : labels) {
    if (!label) continue;
    const Ref<AlikeSize> size = label->GetNode().GetOrAdd<AlikeSize>();
    // A size other than the one last drawn was set from elsewhere and becomes the new own size.
    // With own 30 and drawn 24, a label still at 24 goes back to 30, while one now at 28 takes 28.
    // Otherwise repeated fits would shrink a label further each time.
    if (size->own <= 0 || label->FontSize() != size->drawn) size->own = label->FontSize();
    label->SetFontSize(size->own);
    fitted.emplace_back(label, size);
  }
  return fitted;
}

void DrawAt(const Fitted& fitted, float scale) {
  for (const auto& [label, size] : fitted) {
    size->drawn = size->own * scale;
    label->SetFontSize(size->drawn);
  }
}

}  // namespace

void FitLabelsAlike(std::span<const Ref<Label>> labels) {
  const Fitted fitted = AtOwnSize(labels);
  // Starting at 1 keeps labels from growing. Scales of 1, 0.8 and 0.9 draw all three at 0.8 of
  // their own sizes.
  float least = 1;
  for (const auto& [label, size] : fitted) least = std::min(least, label->Shown().scale);
  DrawAt(fitted, least);
}

void FitLabelsAlike(std::span<const Ref<Label>> labels, std::span<const std::string> texts) {
  // The first label stands for the rest when the texts are measured, so this suits labels of equal
  // size and room.
  if (labels.empty() || !labels.front()) return;
  FitLabelsAlike(labels, AlikeScale(*labels.front(), texts));
}

void FitLabelsAlike(std::span<const Ref<Label>> labels, float scale) {
  DrawAt(AtOwnSize(labels), scale);
}

float AlikeScale(Label& label, std::span<const std::string> texts) {
  // A cell made just now has no width yet to fit the texts in.
  FlushLayout();
  const float drawn = label.FontSize();
  const Ref<Label> probe[] = {Ref<Label>(&label)};
  const Fitted fitted = AtOwnSize(probe);
  const std::string shown = label.Text();
  float least = 1;
  for (const std::string& text : texts) {
    label.SetText(text);
    least = std::min(least, label.Shown().scale);
  }
  // Measuring changed both text and size, so both are put back; a label found shrunk stays shrunk
  // until it is fitted anew.
  label.SetText(shown);
  fitted.front().second->drawn = drawn;
  label.SetFontSize(drawn);
  return least;
}

void FitShrunkAlike(std::span<const Ref<Label>> labels) {
  FlushLayout();
  std::vector<Ref<ShrinkToWidth>> fitters;
  for (const Ref<Label>& label : labels) {
    if (label) {
      if (const Ref<ShrinkToWidth> fitter = label->GetNode().Get<ShrinkToWidth>())
        fitters.push_back(fitter);
    }
  }
  float least = 1;
  for (const Ref<ShrinkToWidth>& fitter : fitters) {
    // Lifts an earlier cap and forces a fresh measurement. The common scale is known only after
    // this loop, so the caps are set in a second one.
    fitter->DrawAtMost(1);
    least = std::min(least, fitter->NeededScale());
  }
  for (const Ref<ShrinkToWidth>& fitter : fitters) fitter->DrawAtMost(least);
}

void FitLabelsAlike(Node& container, std::string_view name) {
  FlushLayout();
  std::vector<Ref<Label>> labels;
  Collect(container, name, container, labels);
  FitLabelsAlike(labels);
}

void AlikeSize::Describe(Fields& fields) {
  fields("own", own);
  fields("drawn", drawn);
}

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
  // Spacing is a percentage of the font size: 20 at size 30 gives 6. It is worked out at creation
  // and on a language change, not when the font size changes.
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
  // Estimated from UTF-16 units rather than measured: "128" gives 27.5 * 3 + 5 = 87.5.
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
  // Taken once, before the first shrinking; later sizes are products of this one.
  if (full_size_ <= 0) full_size_ = label->FontSize();
  const float width = GetNode().LocalRect().Width();
  if (width == fitted_width_ && label->Text() == fitted_text_) return;
  fitted_width_ = width;
  fitted_text_ = label->Text();
  // The width of a line grows with its font size.
  const float needed = label->PreferredWidth() * full_size_ / std::max(label->FontSize(), 1.0F);
  // A text that a smaller type would not show whole either keeps the type of those beside it.
  const float scale = needed > width && needed > 0 ? width / needed : 1.0F;
  // Size 30, text 200 wide, room 150: the scale is 0.75 and the type 22.5. With a floor of 0.8 the
  // type would stay at 30, and NeededScale would return 1.
  needed_scale_ = scale >= lowest_scale_ ? scale : 1.0F;
  label->SetFontSize(full_size_ * std::min(needed_scale_, most_scale_));
}

float ShrinkToWidth::NeededScale() {
  Fit();
  return needed_scale_;
}

void ShrinkToWidth::DrawAtMost(float scale) {
  most_scale_ = scale;
  // Width and text may be unchanged, and Fit would then return before applying the new cap. No
  // width equals -1.
  fitted_width_ = -1;
  Fit();
}

void ShrinkToWidth::Describe(Fields& fields) { fields("floor", lowest_scale_); }
