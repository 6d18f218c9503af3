// A button that shows what it costs: <PriceButton name="GameButton_Buy" style="price"/>.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/color.h"
#include "ui/widgets/buttons/game_button.h"

class Image;
class Label;

class PriceButton final : public GameButton {
 public:
  // An amount beside the icon. One that the player cannot pay is red, and can still be clicked.
  void SetPrice(int64_t amount, bool affordable = true);
  // Without the icon: a price in money, or a word such as "Free".
  void SetPriceText(std::string_view text) { Show(text, false, true); }

  // For another currency than the template's.
  Ref<Image> Icon() const { return icon_; }

  void Describe(Fields& fields) override;

 private:
  void Show(std::string_view text, bool with_icon, bool affordable);

  Ref<Image> icon_;
  Ref<Label> price_;
  Color plain_color_ = kWhite;
  Color short_color_ = Color::FromRgb(0xFF6B6B);
};
