// The alliance offer: what the offer gives the buyer, above what the alliance's mail then brings
// each member. Each block shows one reward large, or several in cells, and has a tip.
#include <algorithm>
#include <array>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_mail.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "script/hot_fix.h"
#include "shop/gifts/desc_of.h"
#include "shop/gifts/family_windows.h"
#include "shop/gifts/offer_rewards.h"
#include "shop/gifts/offer_window.h"
#include "shop/model/gift_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_registry.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/text_util.h"

namespace {

using W = WindowType;
using offer_rewards::Line;
using offer_rewards::ResourceIcon;

using gift_windows::DescOf;

constexpr int kToken = 1;
// Two places for the title of the mail block, which moves to make room for the block above it: y
// 188 under a single reward, 109 under a row of cells.
constexpr Vec2 kTitleBelowOne{0, 188};
constexpr Vec2 kTitleBelowMany{0, 109};

// One block of rewards: a single one shown large, or a holder for cells in five sizes.
struct Block {
  Ref<Node> single;
  Ref<Label> text;
  Ref<Image> image;
  Ref<Node> effect;
  Ref<Node> several;
  // Ordered by capacity, 3, 5, 8, 12 and 16 cells; Cells picks one by its index.
  std::array<Ref<Node>, 5> holders;

  void Bind(const ViewBase& view, const std::string& diamond, const std::string& rewards) {
    HOTFIX(this, view, diamond, rewards);
    single = view.Child(diamond);
    text = view.Child(diamond + "/Text")->Require<Label>();
    image = view.Child(diamond + "/Image")->Require<Image>();
    effect = view.Child(diamond + "/Rect_Effect");
    several = view.Child(rewards);
    // The order has to match the indices that Cells assigns to `at`, and the number of names the
    // size of `holders`.
    const char* names[] = {"Rect_ThreeContent", "Rect_FiveContent", "Rect_EightContent",
                           "Rect_TwelveContent", "Rect_SixteenContent"};
    for (size_t i = 0; i < holders.size(); ++i) holders[i] = view.Child(rewards + "/" + names[i]);
  }

  // Leaves the `single` node itself active, because the block's tip button and title hang under
  // the same node and must stay visible beside the cells. The label is emptied and not hidden;
  // when `shown` is true, the caller still has to write its text.
  void ShowSingle(bool shown) const {
    HOTFIX(this, shown);
    image->GetNode().SetActive(shown);
    effect->SetActive(shown);
    if (!shown) text->SetText("");
  }

  // The holder and the cells' scale by how many entries there are, `five` the scale of four or
  // five; the entries from `from` on take a cell each.
  void Cells(const std::vector<Line>& lines, size_t from, const Ref<Node>& cell, float five) const {
    HOTFIX(this, lines, from, cell, five);
    for (const Ref<Node>& holder : holders) holder->SetActive(false);
    // The size is chosen by all entries, also those before `from` that get no cell. With 6 entries
    // and `from` 1, the holder for eight is taken at scale 0.5 and five cells are added. No
    // entries, or more than 16, keep the first holder at scale 1.
    const size_t n = lines.size();
    size_t at = 0;
    float scale = 1;
    if (n >= 1 && n <= 3) {
      scale = 0.9F;
    } else if (n >= 4 && n <= 5) {
      at = 1, scale = five;
    } else if (n >= 6 && n <= 8) {
      at = 2, scale = 0.5F;
    } else if (n >= 9 && n <= 12) {
      at = 3, scale = 0.5F;
    } else if (n >= 13 && n <= 16) {
      at = 4, scale = 0.4F;
    }
    const Ref<Node>& holder = holders[at];
    // Cells of an earlier draw would otherwise pile up. Only the chosen holder is emptied; the
    // others may keep old cells, but they were switched off above.
    holder->DestroyChildren();
    for (size_t i = from; i < n; ++i) offer_rewards::Add(holder, cell, lines[i], scale);
    several->SetActive(true);
    holder->SetActive(true);
  }
};

class Window_AllianceGift final : public GiftOfferWindow {
 public:
  Window_AllianceGift() : GiftOfferWindow(DescOf(W::Window_AllianceGift)) {}

 private:
  void OnInit() override {
    HOTFIX(this);
    // The base sets itself up first, then the paths of this window are looked up.
    GiftOfferWindow::OnInit();
    up_.Bind(*this, "RewardBg/Diamond1", "RewardBg/Rect_RewardsUp");
    mail_.Bind(*this, "RewardBg/Diamond2", "RewardBg/Rect_Rewards");
    Bind(top_amount_, "RewardBg/Rect_RewardsUp/Rect_OneContent/Text_TopAmount");
    Bind(top_icon_, "RewardBg/Rect_RewardsUp/Rect_OneContent/Image_Top");
    Bind(mail_title_, "RewardBg/Diamond2/Title");
    // The pattern for the cells of both blocks. It lies beside the holders and not inside one, so
    // emptying a holder does not destroy it. It is hidden so that it does not show as a cell of
    // its own.
    Bind(cell_, "RewardBg/Rect_Rewards/AwardItem");
    cell_->SetActive(false);
    // The path is given twice: once to find the button, once so that ShowTip can place the tip
    // next to it.
    OnClick("RewardBg/Diamond1/Tip",
            [this] { ShowTip("RewardBg/Diamond1/Tip", &ConfSell::itemDesc); });
    OnClick("RewardBg/Diamond2/Tip",
            [this] { ShowTip("RewardBg/Diamond2/Tip", &ConfSell::itemDesc2); });
  }

  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    const auto& row = view.offer.sell;
    if (!row) return;
    offer_rewards::TintStock(view);
    // The title in two layers: below in the fourth colour, above in the first two, both outlined
    // and underlaid in the fifth.
    const auto html = [](const std::string& text) { return TextUtil::GetColorFromHtml(text); };
    if (!row->nameColor5.empty()) {
      view.title->SetOutlineColor(html(row->nameColor5));
      for (const Ref<Label>& layer : {view.title, view.title_under}) {
        if (layer) SetUnderlay(*layer, html(row->nameColor5));
      }
    }
    // Without a drop for this offer the upper block stays as it was; the mail block is drawn
    // either way, as it depends on the row alone.
    if (const auto drop = GiftModel::Instance().GetGiftDrop(row->sn)) DrawUp(*drop);
    DrawMail(*row);
  }

  void DrawUp(const msg::DDropInfo& drop) {
    HOTFIX(this, drop);
    // Starts from the look with one reward and switches over below if there turn out to be more,
    // so a redraw does not depend on what the last offer left behind.
    up_.ShowSingle(true);
    up_.several->SetActive(false);
    mail_title_->SetPosition(kTitleBelowOne);
    std::vector<Line> lines = offer_rewards::Resources(drop);
    const std::vector<Line> bonuses = offer_rewards::Bonuses(drop);
    if (lines.size() + bonuses.size() >= 2) {
      up_.ShowSingle(false);
      mail_title_->SetPosition(kTitleBelowMany);
      // Resources go before bonuses, so the top reward is a resource whenever there is one. One
      // resource and two bonuses make 3 entries: the resource on top, the bonuses in two cells at
      // scale 0.9.
      lines.insert(lines.end(), bonuses.begin(), bonuses.end());
      // The first is the top reward, the rest go in cells.
      const Line& top = lines.front();
      // The id is tried as an item first and as a resource only if no such item exists. If neither
      // is found, the icon stays as it was.
      if (const auto item = ConfItem::Get(top.amountType)) {
        SetIcon(top_icon_, IconType::Item, item->icon);
      } else if (const std::string_view icon = ResourceIcon(top.amountType); !icon.empty()) {
        SetIcon(top_icon_, IconType::Token, icon);
      }
      top_amount_->SetText(offer_rewards::AmountText(top.amount));
      up_.Cells(lines, 1, cell_, 0.9F);
      return;
    }
    // At most one reward is left at this point, either a bonus or a resource.
    if (bonuses.size() == 1) {
      if (const auto item = ConfItem::Get(bonuses.front().amountType))
        SetIcon(up_.image, IconType::Item, item->icon);
      up_.text->SetText(offer_rewards::AmountText(bonuses.front().amount));
      return;
    }
    // An empty drop still writes an amount, that of a line with 0, so the text of the last offer
    // does not remain.
    const Line single = lines.empty() ? Line{kToken, 0, 0} : lines.front();
    if (const std::string_view icon = ResourceIcon(single.amountType); !icon.empty())
      SetIcon(up_.image, IconType::Token, icon);
    up_.text->SetText(offer_rewards::AmountText(single.amount));
  }

  void DrawMail(const ConfSell& row) {
    HOTFIX(this, row);
    const auto mail = ConfMail::Get(row.value1);
    // Past this line there is at least one number, which the last line of the method relies on.
    if (!mail || mail->dropNumber.empty()) return;
    mail_.ShowSingle(true);
    mail_.several->SetActive(false);
    // The number of ids decides the look. The shortest list then decides the cells: 3 ids, 3 types
    // and 2 numbers give two cells.
    if (mail->dropID.size() >= 2) {
      mail_.ShowSingle(false);
      // Only the entries that all three lists hold.
      const size_t count =
          std::min({mail->dropID.size(), mail->dropType.size(), mail->dropNumber.size()});
      std::vector<Line> lines;
      for (size_t i = 0; i < count; ++i)
        lines.push_back({mail->dropType[i], mail->dropID[i], mail->dropNumber[i]});
      mail_.Cells(lines, 0, cell_, 0.6F);
      return;
    }
    // One id means an item. With no id at all, the first type is read as the resource to show.
    if (mail->dropID.size() == 1) {
      if (const auto item = ConfItem::Get(mail->dropID.front()))
        SetIcon(mail_.image, IconType::Item, item->icon);
    } else if (!mail->dropType.empty()) {
      if (const std::string_view icon = ResourceIcon(mail->dropType.front()); !icon.empty())
        SetIcon(mail_.image, IconType::Token, icon);
    }
    mail_.text->SetText(offer_rewards::AmountText(mail->dropNumber.front()));
  }

  // The title and text of a block's tip are the first two keys of its column.
  void ShowTip(const char* button, TableList<TableText> ConfSell::* keys) {
    HOTFIX(this, button, keys);
    const auto& row = ShownOffer().sell;
    // A tip needs both keys, so a column with fewer than two shows nothing on a click.
    if (!row || ((*row).*keys).size() < 2) return;
    constexpr Vec2 kShift{0.2F, -0.8F};
    constexpr float kPivot = 0.5F;
    TipManager::ShowCommonTip(Tr(((*row).*keys)[0]), Tr(((*row).*keys)[1]),
                              Child(button)->WorldPosition() + kShift, kPivot, false);
  }

  Block up_, mail_;
  Ref<Label> top_amount_;
  Ref<Image> top_icon_;
  Ref<Node> mail_title_;
  Ref<Node> cell_;
};

}  // namespace

namespace gift_windows {

// Lies outside the unnamed namespace so that other files can call it; the class itself stays
// hidden.
void RegisterAllianceWindow() { BindWindow<Window_AllianceGift>(W::Window_AllianceGift); }

}  // namespace gift_windows
