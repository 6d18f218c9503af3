// The artifact offer lays out two or three rewards in a group of their own.
#include "core/language_manager.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "shop/gifts/desc_of.h"
#include "shop/gifts/family_windows.h"
#include "shop/gifts/offer_rewards.h"
#include "shop/model/gift_model.h"
#include "ui/framework/window_registry.h"

namespace {

using W = WindowType;
using gift_windows::DescOf;
using offer_rewards::Line;

class Window_ArtifactGiftScript final : public GiftOfferWindow {
 public:
  Window_ArtifactGiftScript() : GiftOfferWindow(DescOf(W::Window_ArtifactGift)) {}

 private:
  static constexpr int kTwo = 1, kThree = 2;
  static constexpr float kTwoScale = 1.4F, kThreeScale = 1.2F;

  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    if (!view.offer.sell) return;
    const auto drop = GiftModel::Instance().GetGiftDrop(view.offer.Sn());
    if (!drop) return;
    const int gems = drop->getDiamond();
    std::vector<Line> bonuses = offer_rewards::Bonuses(*drop);
    const size_t n = bonuses.size() + (gems > 0 ? 1 : 0);
    // Two: the gems as a line and one cell; three: a cell each. Any other count shows none.
    if (n == 2) {
      offer_rewards::ShowGemsAndOneCell(view, kTwo, gems, std::move(bonuses), kTwoScale);
    } else if (n == 3) {
      offer_rewards::ShowGroup(view, kThree);
      constexpr int kToken = 1, kGem = 1;
      if (gems > 0) bonuses.insert(bonuses.begin(), Line{kToken, kGem, gems});
      bonuses.resize(std::min<size_t>(bonuses.size(), 3));
      offer_rewards::Fill(view.items[kThree], view.item[kThree], bonuses, kThreeScale);
    } else {
      offer_rewards::ShowGroup(view, -1);
    }
  }
};

}  // namespace

namespace gift_windows {

void RegisterGiftTypeWindows() { BindWindow<Window_ArtifactGiftScript>(W::Window_ArtifactGift); }

}  // namespace gift_windows
