// The festival offers: three offers of the kind side by side. One class serves both festivals,
// each under its own id, kind and template.
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "shop/gifts/desc_of.h"
#include "shop/gifts/family_windows.h"
#include "ui/framework/window_registry.h"

namespace {

using W = WindowType;
using gift_windows::DescOf;

// The offers carry no discount badge; the first offer's ribbon runs across the title.
class Window_SpringFestivalGift final : public GiftOfferWindow {
 public:
  explicit Window_SpringFestivalGift(int id = W::Window_SpringFestivalGift)
      : GiftOfferWindow(DescOf(id)) {}

 private:
  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    ribbon_ = FindChildComponent<Label>("MegaSale");
  }

  void OnDrawn() override {
    HOTFIX(this);
    for (size_t i = 0; i < ViewCount(); ++i) {
      if (View(i).hot) View(i).hot->SetActive(false);
    }
    const auto& lead = ShownOffer().sell;
    if (ribbon_ && lead) ribbon_->SetText(lead->ribbonDesc.empty() ? "" : Tr(lead->ribbonDesc));
  }

  Ref<Label> ribbon_;
};

}  // namespace

namespace gift_windows {

void RegisterFestivalWindows() {
  BindWindow<Window_SpringFestivalGift>(W::Window_SpringFestivalGift);
  BindWindow<Window_SpringFestivalGift>(W::Window_BlackFridayGift, W::Window_BlackFridayGift);
}

}  // namespace gift_windows
