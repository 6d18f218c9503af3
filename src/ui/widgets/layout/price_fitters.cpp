/*
 * Four components, each with its own way to fit. UIButtonResize and AdaptiveCostButton estimate
 * from the number of characters, while AdaptiveCostButton1 and UILayoutResize scale a row by
 * measured sizes and so must settle the layout before they read any.
 */
#include "ui/widgets/layout/price_fitters.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "util/utf16.h"

namespace {

constexpr float kTextMargin = 20;
constexpr float kSmallestIcon = 0.7F;
constexpr float kSmallestRow = 0.5F;
constexpr float kRowSlack = 0.05F;

// 20 characters give 420 and 21 give 450; ten or fewer give 350.
float ButtonWidthFor(int characters) {
  if (characters > 20) return 450;
  if (characters > 15) return 420;
  return characters > 10 ? 390 : 350;
}

}  // namespace

void UIButtonResize::OnCreate() {
  mText = GetNode().GetInChildren<Label>();
  if (!mText) return;
  Node& text = mText->GetNode();
  text.SetOffsets({kTextMargin, text.OffsetMin().y}, {-kTextMargin, text.OffsetMax().y});
}

// The width is chosen only here, so a text set while the button is shown counts from the next
// enabling.
void UIButtonResize::OnEnable() {
  if (mText && !mText->Text().empty()) {
    GetNode().SetWidth(ButtonWidthFor(Utf16Length(mText->Text())));
  }
}

void AdaptiveCostButton::Init(std::string desc, std::string cost) {
  desc_ = std::move(desc);
  cost_ = std::move(cost);
  // With the default fields and an icon 60 wide, room is 2 * (300 - 60) = 480. Twelve characters
  // then get size 40 and an icon scale of 40 / 53, about 0.75; eight would get 60, which is cut to
  // 53.
  const float room = widthFontRate * (TotalWidth - Rect_Icon->Size().x);
  // At least 1, so that two empty texts do not divide by zero.
  const auto characters = static_cast<float>(std::max(Utf16Length(desc_ + cost_), 1));
  const auto largest = static_cast<float>(MaxFontSize);
  const float font_size = std::min(std::trunc(room / characters), largest);
  Text_Desc->SetText(desc_);
  Text_Desc->SetFontSize(font_size);
  Text_Cost->SetText(cost_);
  Text_Cost->SetFontSize(font_size);
  Rect_Icon->SetScale(std::max(font_size / largest, kSmallestIcon));
}

void AdaptiveCostButton::OnEnable() {
  if (!desc_.empty() && !cost_.empty()) Init(desc_, cost_);
}

void AdaptiveCostButton::Describe(Fields& fields) {
  fields("Text_Desc", Text_Desc);
  fields("Text_Cost", Text_Cost);
  fields("Rect_Icon", Rect_Icon);
  fields("room", TotalWidth);
  fields("font-rate", widthFontRate);
  fields("max-font-size", MaxFontSize);
}

void AdaptiveCostButton1::Init() {
  FlushLayout();
  const float width =
      Rect_Icon->Size().x + Text_Desc->PreferredWidth() + Text_Cost->PreferredWidth() + 2 * Spacing;
  // With the default room of 276, a row 345 wide is scaled to 0.8. A narrower row is not enlarged,
  // and one wider than 552 stays at 0.5 and overflows.
  Rect_Root->SetScale(std::clamp(WordWidth / width, kSmallestRow, 1.0F));
}

void AdaptiveCostButton1::Describe(Fields& fields) {
  fields("Rect_Root", Rect_Root);
  fields("Text_Desc", Text_Desc);
  fields("Text_Cost", Text_Cost);
  fields("Rect_Icon", Rect_Icon);
  fields("gap", Spacing);
  fields("room", WordWidth);
}

void UILayoutResize::ForceRebuildLayout() {
  Node& row = GetNode();
  RebuildLayoutNow(row);
  if (!m_Text || !m_ImageRect) return;
  const float fit = row.Parent()->Size().x / (m_ImageRect->Size().x + m_Text->Size().x);
  // A row of 250 in a parent of 200 gets 0.8 - 0.05 = 0.75.
  row.SetScale(fit < 1 ? fit - kRowSlack : 1);
}

void UILayoutResize::Describe(Fields& fields) {
  fields.Optional("Text_Price", m_Text);
  fields.Optional("Image_Icon", m_ImageRect);
}
