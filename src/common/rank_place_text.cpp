#include "common/rank_place_text.h"

#include "engine/base/color.h"
#include "engine/text/label.h"

namespace {

struct Lettering {
  Color top, bottom, outline;
};

constexpr Lettering kPodium[] = {
    {Color::FromRgb(0xfff6b0), Color::FromRgb(0xf0a81c), Color::FromRgb(0x6a3c00)},
    {Color::FromRgb(0xffffff), Color::FromRgb(0xa9b8cc), Color::FromRgb(0x34404f)},
    {Color::FromRgb(0xffd9b0), Color::FromRgb(0xc8783a), Color::FromRgb(0x4e260c)},
};
constexpr Lettering kOther = {Color::FromRgb(0xffffff), Color::FromRgb(0xdfe8ff),
                              Color::FromRgb(0x141c33)};
constexpr float kOutlineWidth = 4;

}  // namespace

void RankPlaceText::Apply(Label& text, int place) {
  const Lettering& look = place >= 1 && place <= 3 ? kPodium[place - 1] : kOther;
  text.SetGradient(look.top, look.bottom);
  text.SetOutlineColor(look.outline);
  text.SetOutlineWidth(kOutlineWidth);
}
