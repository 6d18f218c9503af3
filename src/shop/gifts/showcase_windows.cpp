// The showcase offers: a poster with the gems, a few reward cells, and the stock in its colour.
#include "core/log_util.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "shop/gifts/desc_of.h"
#include "shop/gifts/family_windows.h"
#include "shop/gifts/offer_rewards.h"
#include "shop/model/gift_model.h"
#include "ui/framework/window_registry.h"
#include "util/num_helper.h"

namespace {

using W = WindowType;
using gift_windows::DescOf;

struct ShowcaseLook {
  // A string_view does not own its text, so the colour given must outlive the window that keeps
  // it.
  std::string_view stock_colour;  // Empty for the row's.
  bool plain_gems;                // The gem text is the number alone.
};

// The subclasses differ in their window id and look; the drawing itself is shared here.
class ShowcaseWindow : public GiftOfferWindow {
 public:
  ShowcaseWindow(int id, ShowcaseLook look) : GiftOfferWindow(DescOf(id)), look_(look) {}

 private:
  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    if (!view.offer.sell) return;
    offer_rewards::TintStock(view, look_.stock_colour);
    const auto drop = GiftModel::Instance().GetGiftDrop(view.offer.Sn());
    // The amount is written only when the offer has a drop and the view has this label; otherwise
    // the label keeps its text.
    if (look_.plain_gems && drop && view.gem_texts[1])
      view.gem_texts[1]->SetText(NumHelper::WholeNumber(drop->getDiamond()));
  }

  ShowcaseLook look_;
};

class Window_FantasticOpeningScript final : public ShowcaseWindow {
 public:
  Window_FantasticOpeningScript()
      : ShowcaseWindow(W::Window_FantasticOpening, {offer_rewards::kPaleRed, false}) {}
};
class Window_MonthlyGift final : public ShowcaseWindow {
 public:
  // The empty colour leaves the stock in the row's own, and true asks for the bare gem number.
  Window_MonthlyGift() : ShowcaseWindow(W::Window_MonthlyGift, {{}, true}) {}

 private:
  void OnOpen() override {
    HOTFIX(this);
    // The base opens first, so that View(0) is checked as this opening left it. A missing offer is
    // only logged; the window is not closed here.
    ShowcaseWindow::OnOpen();
    if (!View(0).offer.IsHeld()) LogUtil::LogError("MonthlyGift data is null");
  }
};
class Window_MythologyGift final : public ShowcaseWindow {
 public:
  Window_MythologyGift()
      : ShowcaseWindow(W::Window_MythologyGift, {offer_rewards::kPaleRed, false}) {}
};

}  // namespace

namespace gift_windows {

void RegisterShowcaseWindows() {
  // The class bound here carries a suffix that its window id lacks.
  BindWindow<Window_FantasticOpeningScript>(W::Window_FantasticOpening);
  BindWindow<Window_MonthlyGift>(W::Window_MonthlyGift);
  BindWindow<Window_MythologyGift>(W::Window_MythologyGift);
}

}  // namespace gift_windows
