/*
 * Shows a price or a word on the button. The tint alone tells whether the player can pay; the
 * enabled state is left as it was.
 */
#include "ui/widgets/buttons/price_button.h"

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "util/num_helper.h"

void PriceButton::SetPrice(int64_t amount, bool affordable) {
  Show(NumHelper::WholeNumber(amount), true, affordable);
}

// Sets icon, text and tint together, so that nothing of an earlier price remains when the button
// turns to a word.
void PriceButton::Show(std::string_view text, bool with_icon, bool affordable) {
  icon_->GetNode().SetActive(with_icon);
  price_->SetText(text);
  price_->SetTint(affordable ? plain_color_ : short_color_);
}

void PriceButton::Describe(Fields& fields) {
  GameButton::Describe(fields);
  fields("Image_Icon", icon_);
  fields("Text_Price", price_);
  fields("price-color", plain_color_);
  fields("short-color", short_color_);
}
