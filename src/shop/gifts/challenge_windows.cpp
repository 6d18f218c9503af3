/*
 * Draws the challenge, tavern and artifact offers on top of the common offer window. The first two
 * share one class that fills a row with gems and up to two cells; the tavern overrides only the
 * numbers of the layout. The artifact window instead lists a whole drop and restyles its frames
 * and tabs from the offer's row. In each, OnInit finds the nodes once, and OnDrawn then fills them
 * from the offer shown, so it must cope with what an earlier offer left there.
 */
#include "shop/gifts/challenge_windows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "script/hot_fix.h"
#include "shop/gifts/gift_windows.h"
#include "shop/gifts/offer_window.h"
#include "shop/model/gift_model.h"
#include "shop/model/gift_type.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_registry.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

using W = WindowType;

// How the row of rewards is laid out for a number of things shown, the gems counting as one.
struct RowLayout {
  float spacing;
  // The local x of the whole row; its y is kept.
  float x;
  float cells;  // The scale of the first cell, or of both.
  float gems;
};

constexpr int kArtifactCells = 8;  // The cells' layout of the artifact offers' list.

// The result of Find is dereferenced at once, so every id passed here needs a descriptor.
const OfferWindowDesc& DescOf(int id) { return *gift_windows::Find(id); }

// The challenge offer shows the gems and the first two things of its offer in one row, spaced
// and scaled by how many of them there are.
class Window_ChallengeGift : public GiftOfferWindow {
 public:
  // The id is a parameter so that a derived window can bring its own descriptor.
  explicit Window_ChallengeGift(int id = W::Window_ChallengeGift) : GiftOfferWindow(DescOf(id)) {}

 protected:
  virtual RowLayout LayoutOf(int shown) const {
    // Methods with a result use HOTFIX_RETURN, void ones HOTFIX. Both take the arguments in the
    // order of the signature, so a changed signature means changing this line too.
    HOTFIX_RETURN(this, shown);
    switch (shown) {
      case 1: return {220, 0, 1.65F, 1.5F};
      case 3: return {130, 70, 1.2F, 1.1F};
      // Two things land here, as do none and more than three.
      default: return {220, 70, 1.4F, 1.25F};
    }
  }
  virtual bool ScalesBothCells() const {
    HOTFIX_RETURN(this);
    // The second cell then keeps the scale it already has.
    return false;
  }

  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    Bind(row_, "Offer/Rect_Reward/Items");
    Bind(gems_, "Offer/Rect_Reward/Items/Diamond");
    Bind(gem_text_, "Offer/Rect_Reward/Items/Diamond/Text");
    Bind(cells_[0], "Offer/Rect_Reward/Items/Item1");
    Bind(cells_[1], "Offer/Rect_Reward/Items/Item2");
  }

  void OnDrawn() override {
    HOTFIX(this);
    const GiftOffer& offer = ShownOffer();
    if (!offer.sell) return;
    // Without a reward the row stays as it was.
    const auto drop = GiftModel::Instance().GetGiftDrop(offer.Sn());
    if (!drop) return;
    const int gems = drop->getDiamond();
    gems_->SetActive(gems > 0);
    const auto& keys = offer.sell->itemDesc;
    // With a key, the amount is put into the translated text; without one, the bare number is
    // shown.
    gem_text_->SetText(keys.empty() ? NumHelper::WholeNumber(gems) : Tr(keys.front(), gems));
    const auto& bonuses = drop->getBonus();
    for (size_t k = 0; k < cells_.size(); ++k) {
      // Cell k needs at least k + 1 bonuses. With one bonus the first cell is filled and the
      // second hidden, so nothing from an earlier offer shows through.
      cells_[k]->GetNode().SetActive(std::ssize(bonuses) > static_cast<int>(k));
      if (std::ssize(bonuses) <= static_cast<int>(k)) continue;
      const msg::DBonus& bonus = bonuses.Get(static_cast<int>(k));
      cells_[k]->SetItemData(bonus.getType(), bonus.getAmountType(), bonus.getAmount(), 1,
                             AwardItemScript1::kDefaultLayout);
    }
    // All bonuses count, also those beyond the two cells. Gems and one bonus make 2, gems and two
    // bonuses 3; gems and three bonuses make 4 and take the default layout.
    const RowLayout layout = LayoutOf((gems > 0 ? 1 : 0) + bonuses.size());
    row_->SetSpacing(layout.spacing);
    Node& row = row_->GetNode();
    row.SetLocalPosition({layout.x, row.LocalPosition().y});
    cells_[0]->GetNode().SetScale(layout.cells);
    if (ScalesBothCells()) cells_[1]->GetNode().SetScale(layout.cells);
    gems_->SetScale(layout.gems);
    // Comes last, as the arrangement depends on the spacing, the scales and which nodes are
    // active, all set above.
    RebuildLayoutNow(row);
  }

  // The pop-up of the kind shown, which the close takes from the queue; 0 for a kind that
  // has none.
  int GetMessageQueueType() const {
    HOTFIX_RETURN(this);
    switch (static_cast<GiftType>(Kind())) {
      case GiftType::ChallengeGift: return static_cast<int>(MessageQueueType::ChallengeGift);
      case GiftType::TavernChallengeGift:
        return static_cast<int>(MessageQueueType::TavernChallengeGift);
      case GiftType::ArtifactChallengeGift:
        return static_cast<int>(MessageQueueType::ArtifactChallengeGift);
      default: LogUtil::LogError("不支持未定义的礼包类型"); return 0;
    }
  }

  void OnClose() override {
    HOTFIX(this);
    // The type is worked out from the kind of offer before the base closes the window. With 0 the
    // queue is left alone.
    if (const int type = GetMessageQueueType(); type != 0)
      MessageQueueManager::Instance().RemoveMessage(type);
    GiftOfferWindow::OnClose();
  }

 private:
  Ref<Row> row_;
  Ref<Node> gems_;
  Ref<Label> gem_text_;
  std::array<Ref<AwardItemScript1>, 2> cells_;
};

// The tavern's row has a table of its own, and scales both cells alike.
class Window_TavernChallengeGift final : public Window_ChallengeGift {
 public:
  Window_TavernChallengeGift() : Window_ChallengeGift(W::Window_TavernChallengeGift) {}

 private:
  RowLayout LayoutOf(int shown) const override {
    HOTFIX_RETURN(this, shown);
    switch (shown) {
      case 1: return {220, 0, 1.65F, 1.5F};
      // Two things stay centred at x 0 and smaller, 1.2 against the 1.4 and x 70 of the base
      // table.
      case 2: return {220, 0, 1.2F, 1.1F};
      case 3: return {130, 0, 1.2F, 1.1F};
      default: return {220, 70, 1.4F, 1.25F};
    }
  }
  bool ScalesBothCells() const override {
    HOTFIX_RETURN(this);
    return true;
  }
};

// The artifact offers list every reward of their row's drop, and take their tabs' art and their
// frames from the row.
class Window_ArtifactChallengeGift final : public GiftOfferWindow {
 public:
  Window_ArtifactChallengeGift() : GiftOfferWindow(DescOf(W::Window_ArtifactChallengeGift)) {}

  const OfferWindowDesc::Tabs& TabLook() const override {
    // Until Restyle has found a style, the tabs of the descriptor apply. The result is a
    // reference, so the changed look has to live in a member.
    return look_ ? *look_ : GiftOfferWindow::TabLook();
  }

 private:
  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    Bind(items_, "Offer/Rect_Reward/Items");
    Bind(item_, "Offer/Rect_Reward/Item1");
    // Only a pattern for the list that OnDrawn fills, so it is not shown itself.
    item_->SetActive(false);
    Bind(outer_, "Rect_Bg/Image1");
    Bind(inner_, "Rect_Bg/Image2");
    Bind(background_, "Image_Background");
    Bind(grid_, "Image_BGGrid");
    // Pages are numbered from 1 in the node names, hence the loop from 1 up to and including the
    // last.
    for (int page = 1; page <= Descriptor().pages; ++page)
      labels_.push_back(Child<Label>(Format("Button_Group/Page{0}/Label", page)));
  }

  void OnDrawn() override {
    HOTFIX(this);
    const auto& row = ShownOffer().sell;
    if (!row) return;
    // Needs the row alone and comes before the images, so the tabs get their look even when the
    // columns below are empty.
    Restyle(*row);
    const IconType frames = Descriptor().frame_icons;
    // An empty column leaves the frame as it is. Only the background is switched off when its
    // column is empty.
    if (!row->bgImageFrame.empty()) SetIcon(outer_, frames, row->bgImageFrame);
    if (!row->bgImageFrame2.empty()) SetIcon(inner_, frames, row->bgImageFrame2);
    background_->GetNode().SetActive(!row->bgImage.empty());
    if (!row->bgImage.empty()) SetIcon(background_, IconType::Gift, row->bgImage);
    if (!row->bgImageFrameColor2.empty())
      inner_->SetTint(TextUtil::GetColorFromHtml(row->bgImageFrameColor2));
    if (!row->bgImageColor.empty()) {
      // One colour serves both the grid and the labels on the page buttons.
      const Color colour = TextUtil::GetColorFromHtml(row->bgImageColor);
      grid_->SetTint(colour);
      for (const Ref<Label>& label : labels_) label->SetTint(colour);
    }
    AwardItemHelper::UpdateAwardList(row->dropId, items_, item_, kArtifactCells);
  }

  // The row's third value names the tabs' art; any other leaves them as they are.
  void Restyle(const ConfSell& row) {
    HOTFIX(this, row);
    using Tabs = OfferWindowDesc::Tabs;
    struct Art {
      int key;
      IconType icons;
      const char* with_offer;
      const char* without_offer;
    };
    static constexpr Art kArt[] = {{1, IconType::Gift, "Ui_Sell_frame_226", "Ui_Sell_frame_227"},
                                   {2, IconType::Gift, "Ui_Sell_frame_115", "Ui_Sell_frame_114"},
                                   {3, IconType::Gift, "Ui_Sell_frame_197", "Ui_Sell_frame_198"},
                                   {4, IconType::Public, "Ui_shop_frame_11", "Ui_shop_frame_10"},
                                   {5, IconType::Gift, "Ui_Sell_frame_228", "Ui_Sell_frame_229"}};
    // A text that is no number becomes 0, which no entry has as its key, so it ends in the return
    // below. "4" picks the fourth entry, the only one whose art comes from the Public icons.
    const int key = ParseNumber<int>(row.value3).value_or(0);
    const auto art = std::ranges::find(kArt, key, &Art::key);
    if (art == std::end(kArt)) return;
    // A copy, since the descriptor is not this window's to change. It starts from the descriptor
    // each time and not from the last look, so the tab settings not replaced here keep their
    // described values.
    Tabs look = Descriptor().tabs;
    look.icons = art->icons;
    look.with_offer = art->with_offer;
    look.without_offer = art->without_offer;
    look_ = look;
    // Selected again only after look_ is set, so that TabLook already returns the new art. Pages
    // count from 1; a lower number means there is no page to select again.
    if (CurrentPage() >= 1) SelectPage(CurrentPage());
  }

  Ref<Node> items_;
  Ref<Node> item_;
  Ref<Image> outer_, inner_, background_, grid_;
  std::vector<Ref<Label>> labels_;
  // Empty until a row names a known style; a later row without one keeps the last.
  std::optional<OfferWindowDesc::Tabs> look_;
};

}  // namespace

namespace gift_windows {

// Binds each class to the same window type whose descriptor its constructor looks up; the two have
// to agree.
void RegisterChallengeWindows() {
  BindWindow<Window_ChallengeGift>(W::Window_ChallengeGift);
  BindWindow<Window_TavernChallengeGift>(W::Window_TavernChallengeGift);
  BindWindow<Window_ArtifactChallengeGift>(W::Window_ArtifactChallengeGift);
}

}  // namespace gift_windows
