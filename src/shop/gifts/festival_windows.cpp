// The festival offers: three offers of the kind side by side. One class serves both festivals,
// each under its own id, kind and template.
#include "shop/gifts/desc_of.h"
#include "shop/gifts/family_windows.h"
#include "ui/framework/window_registry.h"

namespace {

using W = WindowType;
using gift_windows::DescOf;

class Window_SpringFestivalGift final : public GiftOfferWindow {
 public:
  explicit Window_SpringFestivalGift(int id = W::Window_SpringFestivalGift)
      : GiftOfferWindow(DescOf(id)) {}
};

}  // namespace

namespace gift_windows {

void RegisterFestivalWindows() {
  BindWindow<Window_SpringFestivalGift>(W::Window_SpringFestivalGift);
  BindWindow<Window_SpringFestivalGift>(W::Window_BlackFridayGift, W::Window_BlackFridayGift);
}

}  // namespace gift_windows
