/*
 * Draws, times and sells gift offers for windows that differ by the fields of a descriptor, from
 * one poster to tabs or slots side by side. OnInit binds an OfferView for each place an offer can
 * stand, OnData reads the payload, and OnOpen runs Choose, UpdateView and SetEndTime in that
 * order, since each reads what the step before left in the views. Choose takes offers from
 * GiftModel, UpdateView draws them, and SetEndTime repeats on a frame cadence and closes the
 * window once its offers have ended. A change of the offers by the server goes through the same
 * steps again. Buy presses carry the view's index to BuyCollection, which orders in the store,
 * claims, or spends gems.
 */
#include "shop/gifts/offer_window.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "assets/icons/icon_dictionaries.h"
#include "assets/record_unload_assets_table.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_sell.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_group.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "heroes/ui/hero_display.h"
#include "items/ui/award_item.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/shop.pb.h"
#include "script/hot_fix.h"
#include "shop/gifts/award_entry.h"
#include "shop/gifts/offer_rewards.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "shop/ui/shop_cells.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

using Desc = OfferWindowDesc;

// Compared with the sellType of packages and recharge package rows, so the numbers must stay those
// of the data.
enum SellType { kStore = 1, kGems = 2, kFree = 3 };
constexpr int kHeroReward = 3;
constexpr int kPayPressed = 50101;
// Frames between two checks of the count-down where the descriptor gives no cadence: a pop-up
// looks every 10 frames, a showcase every 30.
constexpr int kPopUpFrames = 10;
constexpr int kShowcaseFrames = 30;
constexpr float kSelectedTab = 133;
constexpr float kTab = 120;
constexpr float kSelectedFront = 1;
constexpr float kFront = 0.8F;
constexpr std::string_view kTabAside = "#A8ACC0";  // The tint of the tabs not chosen.
constexpr float kTabReward = 0.7F;
constexpr int kTabRewardLayout = 4;
// One node for the whole window. The chosen tab takes it over as its parent, so it marks one tab
// at a time.
const char* const kSelectionEffect = "effect_S2ChallengeGift_2";
// Holds the background effects, by the names that the rows give.
const char* const kEffectHolder = "Rect_Effect_Parent";
const char* const kTabRow = "Button_Group";
constexpr size_t kSpreadAlternatives = 5;  // Past this many the tabs spread out.
constexpr float kSpreadSpacing = 6;
// Negative, so neighbouring tabs draw together by this much instead of standing apart.
constexpr float kCloseSpacing = -240;
// Between the reward cells of a window that draws few of them larger.
constexpr float kFewCellsSpacing = 10;
constexpr float kManyCellsSpacing = -30;
// Device-wide: 0 once the player asked not to be reminded of the first-pay offer.
const char* const kRemindFirstPay = "SHOW_FIRST_PAY";
const char* const kRemindFirstPayReward = "SHOW_FIRST_PAY_GET_REWARD";
constexpr float kFirstPayHeroScale = 1.3F;

// The choice not to be reminded is kept apart for the time before and after the first payment. A
// player who silenced the offer before paying is still told of the reward that waits after it.
const char* RemindKey() {
  return GiftModel::Instance().alreadyFirstPay ? kRemindFirstPayReward : kRemindFirstPay;
}

// The opening test, the drawn time and the closing test all take their rounding from here. With
// different roundings, a window could be opened for an offer that its own first count-down check
// holds to be over.
GiftOffer::Rounding RoundingOf(const Desc& desc) {
  return desc.side == Desc::Side::kPopUp ? GiftOffer::Rounding::kWhole
                                         : GiftOffer::Rounding::kTruncate;
}

Color Html(std::string_view html) { return TextUtil::GetColorFromHtml(html); }

constexpr const char* kDarkTitle = "#4a100e";

// The names by which a window that logs its taps calls its buy buttons.
constexpr const char* kButtonHandlers[] = {"OnOneButtonClick", "OnTwoButtonClick",
                                           "OnThreeButtonClick"};
constexpr const char* kConfirmHandler = "OnConfirmClick";  // Of a window of one offer.

void LogHandler(std::string_view handler) { LogUtil::LogFormat("{0}", handler); }

// The last by priority that still has stock; the last of all when none has.
std::optional<msg::DGiftInfo> LastInStock(const GiftModel::Offers& offers) {
  // Walks from the back, so with stocks of 2, 1 and 0 the third is passed over and the second is
  // returned.
  for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
    if (!GiftOffer::Of(*it).SoldOut()) return *it;
  }
  // back() must not be called on an empty list. Choose turns the empty answer into an offer that
  // is not held, which is drawn as nothing for sale.
  return offers.empty() ? std::nullopt : std::optional(offers.back());
}

// Gems are the pair of type 1 and token 1. IsGems recognises that pair, and the entries layout
// builds a line of gems from it.
constexpr int kTokenReward = 1;
constexpr int kGemsToken = 1;

bool IsGems(const CustomizedGiftPackageDropData& line) {
  return line.type == kTokenReward && line.amountType == kGemsToken;
}

// `special_gems` shows the gems as the shop's heap of them.
void FillCells(const Ref<Node>& parent, const Ref<Node>& cell,
               std::vector<CustomizedGiftPackageDropData> lines, size_t max_cells, float scale = 1,
               bool special_gems = false, int show_type = AwardItemScript1::kDefaultLayout) {
  // Templates differ in the parts they have, and a missing holder or cell means that nothing is
  // drawn there.
  if (!parent || !cell) return;
  // Each redraw fills the holder anew, or cells would pile up. For the same reason `cell` must not
  // itself stand inside `parent`: it would go with the rest before it is copied.
  parent->DestroyChildren();
  // A copy of a hidden template starts hidden too, so each award is switched on after it is added.
  cell->SetActive(false);
  // A cap of 0 means no cap. Otherwise the first lines are kept: 5 lines with a cap of 3 lose the
  // last two.
  if (max_cells > 0 && lines.size() > max_cells) lines.resize(max_cells);
  for (const CustomizedGiftPackageDropData& line : lines) {
    const Ref<AwardItemScript1> award = CanvasUIHelper::AddChild<AwardItemScript1>(parent, cell);
    award->GetNode().SetActive(true);
    award->SetItemData(line.type, line.amountType, line.amount, scale, show_type,
                       special_gems && IsGems(line));
  }
}

// The heroes of a training offer show their stars and count beneath, their picture smaller.
constexpr int kTrainedHeroLayout = 7;
// The scale of the whole content of a trained hero's cell. The count inside it is scaled by the
// inverse, so changing this number leaves the count's size alone.
constexpr float kTrainedHeroContent = 0.75F;
// The layout puts the count of such a hero over the smaller picture; its words come down by this
// much, to have their middle on the picture's lower edge as the count of every other cell has.
constexpr float kTrainedHeroCountDrop = 8;

// A training offer draws these two types in separate rows. Bonuses of another type, and gems, do
// not appear there.
constexpr int kItemBonus = 2;
constexpr int kHeroBonus = 3;

// The bonuses of one type, in the drop's order.
std::vector<CustomizedGiftPackageDropData> OfType(
    const std::vector<CustomizedGiftPackageDropData>& lines, int type) {
  std::vector<CustomizedGiftPackageDropData> kept;
  std::ranges::copy_if(lines, std::back_inserter(kept),
                       [type](const auto& line) { return line.type == type; });
  return kept;
}

// The fewest stars first, then the lowest relation; a hero without a row goes last.
void SortHeroes(std::vector<CustomizedGiftPackageDropData>& heroes) {
  // Pairs compare by their first number and then by the second: (5, 1), (4, 9), (4, 2) come out as
  // (4, 2), (4, 9), (5, 1). INT_MAX in both places puts a hero without a row behind all that have
  // one.
  const auto key = [](const CustomizedGiftPackageDropData& line) {
    const auto row = ConfHero::Get(line.amountType);
    return row ? std::pair(row->star, row->relation) : std::pair(INT_MAX, INT_MAX);
  };
  // A stable sort, so heroes with equal keys keep the drop's order and do not change places at a
  // redraw.
  std::ranges::stable_sort(heroes, [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

// Holds the bonuses alone. The drop's gems come from getDiamond, and a layout that lists them
// among the cells has to add them itself.
std::vector<CustomizedGiftPackageDropData> BonusLines(const msg::DDropInfo& drop) {
  std::vector<CustomizedGiftPackageDropData> lines;
  for (const msg::DBonus& bonus : drop.getBonus())
    lines.push_back({bonus.getType(), bonus.getAmountType(), bonus.getAmount()});
  return lines;
}

}  // namespace

// ---- One offer

void OfferView::Bind(const ViewBase& view, const std::string& holder) {
  HOTFIX(this, view, holder);
  root = view.Child(holder);
  // For parts that some templates lack: the part becomes null, and code that uses it has to test
  // for that. The title, time, buy button and price are taken with Child instead and used without
  // a test, so every template needs them.
  const auto optional = [this]<class T>(std::string_view path, Ref<T>& part) {
    const Ref<Node> node = root->Find(path);
    part = node ? node->Get<T>() : nullptr;
  };
  title = root->Child<Label>("Title");
  optional("StockText", stock);
  time = root->Child<Label>("Time/Item/Text");
  buy = root->Child<GameButton>("GameButton_Confirm");
  price = root->Child<Label>("GameButton_Confirm/Text");
  optional("Desc", desc);
  // Only the offer's own tip line: the pictures and ribbons of some posters have tips too.
  if (const Ref<Node> line = root->Find("tip"); line && line->PeekParent() == &*root)
    tip = line->Get<Label>();
  optional("TitleDiText", title_under);
  optional("hot_sale/Text", discount);
  optional("BgKuangImage", frame);
  optional("bg", background);
  optional("Image_Title", title_picture);
  optional("VoucherPayItem/GameButton_VoucherBuy", voucher);
  optional("VoucherPayItem/GameButton_VoucherBuy/LayoutGroup/Text_VoucherPrice", voucher_price);
  optional("VoucherPayItem", voucher_row);
  hot = root->Find("hot_sale");
  hero_anchor = root->Find("HeroBodyMask/GPos/HeroBodyPos");
  optional("HeroBodyMask/GPos/HeroBodyPos/Image_Body", hero);
  optional("HeroBodyMask/GPos/HeroBodyPos/StandIn", stand_in);
  // The fourth group sets one reward apart from the rest: its first bonus goes into this holder,
  // with a cell template of its own, and the others into the group's Items.
  featured = root->Find("Rect_Reward/Group4/NoDiamond");
  featured_item = root->Find("Rect_Reward/Group4/Item1");
  if (featured_item) featured_item->SetActive(false);
  backdrops = root->Find("Rect_Reward/Rect_Effect");
  gem_icon = root->Find("GameButton_Confirm/Image");
  optional("Rect_Reward/Group1/Gems", gems_big);
  optional("Rect_Reward/Group2/Diamond/Gem", gems_small);
  optional("GameButton_Confirm/Text_Sold_Out", sold_out);
  // Nodes count from 1 and the array from 0, so groups[2] is Group3. The numbers given to show()
  // in Draw are those of the array.
  for (int g = 0; g < kGroups; ++g) {
    groups[g] = root->Find(Format("Rect_Reward/Group{0}", g + 1));
    if (!groups[g]) continue;
    items[g] = groups[g]->Find("Items");
    item[g] = groups[g]->Find("Item");
    // Just the first two groups have a line of text for the gems.
    if (g < 2) {
      const Ref<Node> text = groups[g]->Find("Diamond/Text");
      gem_texts[g] = text ? text->Get<Label>() : nullptr;
    }
    // The template is a sample to copy, and would otherwise show as an extra reward.
    if (item[g]) item[g]->SetActive(false);
  }
  // The third group can also carry a row of heroes for training offers and a scrolling list for
  // the entries layout.
  if (groups[2]) {
    heroes = groups[2]->Find("Heroes");
    entries = groups[2]->Find("Entries/Viewport/Content");
    entry = groups[2]->Find("Entry");
    if (entry) entry->SetActive(false);
  }
}

// The tests run from the template to the player: a voucher button, the switch, a package with a
// voucher price, and the player's own answer for that price. The package is tested before its
// price is read.
bool OfferView::PaysWithVouchers() const {
  HOTFIX_RETURN(this);
  return voucher && ApplicationModel::Instance().ShopVoucherSwitch() && offer.package &&
         !offer.package->voucherPrice.empty() &&
         PlayerModel::Instance().IsUseVoucherPay(offer.package->voucherPrice);
}

// Takes away what tells of a sale: stock, time, price, button and rewards. The title and pictures
// stay as they were, since Draw returns straight after this.
void OfferView::Empty() const {
  HOTFIX(this);
  if (stock) stock->GetNode().SetActive(false);
  time->SetText("");
  // A slot that the server shows before its offer opens reads as not for sale.
  price->SetText(offer.sell ? Tr("hero_summon_sold_out_txt") : "");
  // A disabled button still reports presses through onUnEnableClick, which leads to
  // SayWhyNotForSale. For a view without a row, that does nothing.
  buy->SetButtonEnable(false);
  if (voucher) voucher->GetNode().SetActive(false);
  for (const Ref<Node>& group : groups) {
    if (group) group->SetActive(false);
  }
}

// Shows the hero that the row names, or in its place a picture of what the drop pays. The owner
// bounds the loading of the body, and UpdateView passes WhileOpen for it.
void OfferView::DrawHero(Owner owner) {
  HOTFIX(this, owner);
  if (!hero) return;
  // Among alternatives, `face` is the first one's row, so the hero stays the same whichever tab is
  // chosen.
  const Ptr<const ConfSell> own = face ? face : offer.sell;
  const auto row = own && own->bgHumanId > 0 ? ConfHero::Get(own->bgHumanId) : nullptr;
  hero->GetNode().SetActive(static_cast<bool>(row));
  offer_rewards::ShowStandIn(stand_in, row || !offer.IsHeld()
                                           ? std::nullopt
                                           : GiftModel::Instance().GetGiftDrop(offer.Sn()));
  hero_anchor->SetActive(row || (stand_in && stand_in->GetNode().IsActive()));
  // With no hero to show, the body of an earlier one is given up, so that the same hero is loaded
  // again when it comes back.
  if (!row) return ReleaseHero();
  const ConfSell& sell = *own;
  // Zero means that the row gives no value and the template's stays. A scale needs both numbers,
  // but a position needs one: (0, 40) is applied as a position, while (0, 1.2) is ignored as a
  // scale.
  if (sell.bgHumanScaleX != 0 && sell.bgHumanScaleY != 0)
    hero_anchor->SetScale({sell.bgHumanScaleX, sell.bgHumanScaleY});
  if (sell.bgHumanPosX != 0 || sell.bgHumanPosY != 0)
    hero_anchor->SetPosition({sell.bgHumanPosX, sell.bgHumanPosY});
  // A redraw of the same hero keeps its body: a second load would place a second one.
  if (std::exchange(hero_shown, row->sn) == row->sn) return;
  // The callback keeps its own reference to the figure and does not touch the view, because OnInit
  // clears and rebuilds the views.
  hero->SetData(row, {std::move(owner), [figure = hero] { figure->SetSkeletonFreeze(false); }});
}

void OfferView::ReleaseHero() {
  HOTFIX(this);
  // Zero stands for no body. Setting it in the same step as the test makes a second release
  // harmless and lets the next DrawHero load again.
  if (hero && std::exchange(hero_shown, 0) != 0) hero->DestroySkeleton();
}

// Fills every part of the view from the offer it holds. A view is drawn again for another tab or
// after a purchase, so a part that depends on the offer has to be set in both directions, shown as
// well as hidden. `gems_price` marks the bottom offer of the tiers.
void OfferView::Draw(const Desc& look, bool gems_price) {
  HOTFIX(this, look, gems_price);
  if (!offer.IsHeld()) return Empty();
  const ConfSell& sell = *offer.sell;
  // Two rows are at work. `own` gives the look: name, colours, pictures and description. `sell`
  // gives the terms: discount and rewards. They differ when alternatives share the face of the
  // first.
  const ConfSell& own = face ? *face : sell;
  const std::string name = Tr(look.title_key.empty() ? own.name : look.title_key);
  title->SetText(look.upper_title ? ToUpper(name) : name);
  if (title_under) title_under->SetText(title->Text());
  // A gradient between two equal colours is a flat colour. An empty colour leaves the one that the
  // template has.
  const auto solid = [](Label& label, const std::string& colour) {
    if (!colour.empty()) label.SetGradient(Html(colour), Html(colour));
  };
  // The name colours of a row mean different things by look. The second is the other end of the
  // title's gradient under kGradient, but the colour of the lower title under kSolid.
  switch (look.title_look) {
    case Desc::TitleLook::kGradient:
      if (look.row_title_colours && !own.nameColor1.empty())
        title->SetGradient(Html(own.nameColor1), Html(own.nameColor2));
      if (look.row_title_colours && look.title_outline && !own.nameColor3.empty())
        title->SetOutlineColor(Html(own.nameColor3));
      // Ends this case when the template has no lower title, as the rest of it styles that label
      // alone.
      if (!title_under) break;
      solid(*title_under, own.nameColor4);
      if (!own.nameColor5.empty()) title_under->SetOutlineColor(Html(own.nameColor5));
      break;
    case Desc::TitleLook::kSolid:
      solid(*title, own.nameColor1);
      if (!own.nameColor3.empty()) title->SetOutlineColor(Html(own.nameColor3));
      if (!title_under) break;
      solid(*title_under, own.nameColor2);
      title_under->SetOutlineWidth(0);
      break;
    case Desc::TitleLook::kDarkUnder:
      if (title_under) solid(*title_under, kDarkTitle);
      break;
  }
  if (look.row_background && background && !own.bgImage.empty())
    SetIcon(background, IconType::Gift, own.bgImage);
  if (background && look.background_tint != Desc::Tint::kNone) {
    const TableText& tint =
        look.background_tint == Desc::Tint::kBackground ? own.bgImageColor : own.nameBgImageColor;
    if (!tint.empty()) background->SetTint(Html(tint));
  }
  for (const Desc::RowTint& tint : look.tints) {
    const Ref<Node> node = root->Find(tint.path);
    const Ref<Image> image = node ? node->Get<Image>() : nullptr;
    // The descriptor names a column of the row by a pointer to member, so one loop can tint
    // different nodes from different columns.
    const TableText& colour = own.*tint.colour;
    // An empty colour normally leaves the image as it is; a tint marked `always` is applied even
    // then.
    if (image && (tint.always || !colour.empty())) image->SetTint(Html(colour));
  }
  if (look.title_picture && title_picture) {
    title_picture->GetNode().SetActive(!own.bgImage.empty());
    if (!own.bgImage.empty()) SetIcon(title_picture, *look.title_picture, own.bgImage);
  }
  if (hot) hot->SetActive(sell.discount >= 1);
  if (discount && sell.discount >= 1) {
    discount->SetText(look.bare_discount ? ShownPercent(sell.discount, 0)
                                         : Tr(sell.discountDesc, sell.discount));
  }
  // An empty description is written too, or the text of the tab shown before would stay.
  if (desc) desc->SetText(own.desc.empty() ? "" : Tr(own.desc));
  if (desc && look.desc_colours) {
    if (!own.descColor.empty()) desc->SetTint(Html(own.descColor));
    if (!own.descColor2.empty()) desc->SetOutlineColor(Html(own.descColor2));
  }
  if (tip) {
    tip->GetNode().SetActive(!own.dalySRewardTitle.empty());
    if (!own.dalySRewardTitle.empty()) {
      tip->SetText(Tr(own.dalySRewardTitle));
      if (!own.dalySRewardTitleColor1.empty()) tip->SetTint(Html(own.dalySRewardTitleColor1));
      if (!own.dalySRewardTitleColor2.empty())
        tip->SetOutlineColor(Html(own.dalySRewardTitleColor2));
    }
  }
  // Side by side, the window wears the first offer's frame; each offer keeps its template's.
  const bool side_by_side =
      look.source == Desc::Source::kSlots || look.source == Desc::Source::kShowList;
  if (frame && !side_by_side && !own.bgImageFrame.empty())
    SetIcon(frame, look.frame_icons, own.bgImageFrame);

  // Stock below 1 means sold out throughout: it decides the button, the price text, the gem
  // picture and the voucher button alike.
  const int remaining = offer.Stock();
  if (stock) {
    // The line goes away at 0 unless the look keeps it, in which case it reads 0.
    stock->GetNode().SetActive(remaining > 0 || look.stock_at_zero);
    const std::string number = std::to_string(remaining);
    stock->SetText(Tr("sell_panel_in_stock_txt_001",
                      look.stock_colour.empty()
                          ? number
                          : FormatShown("<color={0}>{1}</color>", look.stock_colour, number)));
    if (!look.stock_tint.empty()) stock->SetTint(Html(look.stock_tint));
  }
  // DrawVouchers hides this button when vouchers pay. It is switched on first at each redraw, or
  // it would stay hidden for a next offer that cannot be paid with vouchers.
  buy->GetNode().SetActive(true);
  const bool free = offer.package && offer.package->sellType == kFree;
  // Sold out, nothing more can be bought: the button greys, though it may keep its price.
  buy->SetButtonEnable(remaining > 0);
  // The first case that fits wins. Sold out, a free offer reads as claimed, and a paid one as sold
  // out if the look greys it; without that, the paid one falls through and keeps its price on a
  // disabled button.
  if (remaining < 1 && (free || reads_claimed)) {
    price->SetText(Tr("rewards_Claimed"));
  } else if (remaining < 1 && look.grey_sold_out) {
    price->SetText(Tr("hero_summon_sold_out_txt"));
  } else if (const ShopPackage& package = offer.package) {
    if (package->sellType == kFree) {
      price->SetText(Tr("summon_free_txt_001"));
    } else {
      // Gem offers show the package's showPrice, which BuyTier later parses as the amount. The
      // uiPrice is for purchases with money.
      price->SetText(gems_price || package->sellType == kGems ? package->showPrice
                                                              : package->uiPrice);
    }
  }
  // Has to follow the button and price above, since it may hide the button that they have just set
  // up.
  if (voucher) DrawVouchers();
  // The button of an offer for gems shows a gem, or reads sold out.
  if (gem_icon) gem_icon->SetActive(remaining > 0);
  // In templates with this label, it takes the place of the price: one of the two shows at a time.
  if (sold_out) {
    sold_out->GetNode().SetActive(remaining < 1);
    sold_out->SetText(Tr("hero_summon_sold_out_txt"));
    price->GetNode().SetActive(remaining > 0);
  }

  // Without a drop the reward groups are left alone, but the time is still drawn.
  const auto drop = GiftModel::Instance().GetGiftDrop(sell.sn);
  if (!drop) return DrawTime(look);
  const int gems = drop->getDiamond();
  // The first itemDesc of the row is a text that takes the number of gems. A row without one shows
  // the bare number.
  const std::string gem_text =
      sell.itemDesc.empty() ? std::to_string(gems) : Tr(sell.itemDesc.front(), gems);
  for (const Ref<Label>& text : gem_texts) {
    if (text) text->SetText(gem_text);
  }
  // Takes the array's index. An index that no group has, such as -1, hides them all.
  const auto show = [&](int shown) {
    for (int g = 0; g < kGroups; ++g) {
      if (groups[g]) groups[g]->SetActive(g == shown);
    }
  };
  const std::vector<CustomizedGiftPackageDropData> bonuses = BonusLines(*drop);
  // A cap of the view's own, set by its slot, goes before the window's. When both are 0, all the
  // cells are drawn.
  const size_t cap = max_cells != 0 ? max_cells : look.max_cells;
  if (backdrops) backdrops->SetActive(bonuses.size() < 2);
  // The bottom offer of the tiers shows what it holds besides gems.
  switch (gems_price ? Desc::Rewards::kBonuses : look.rewards) {
    // Without gems, three bonuses put the first in the featured place and two in the row, if the
    // template has a fourth group; a single bonus goes to the third group. With 500 gems, the
    // first group shows when there are no bonuses and the second when there are some.
    case Desc::Rewards::kTiers:
      if (gems < 1 && bonuses.size() >= 2 && groups[3]) {
        show(3);
        FillCells(featured, featured_item, {bonuses.front()}, 0);
        // There are at least two bonuses here, so the range after the first is not empty.
        FillCells(items[3], item[3], {bonuses.begin() + 1, bonuses.end()}, cap);
        break;
      }
      if (gems < 1 && groups[2]) {
        show(2);
        FillCells(items[2], item[2], bonuses, cap);
        break;
      }
      show(bonuses.empty() ? 0 : 1);
      FillCells(items[1], item[1], bonuses, cap);
      break;
    case Desc::Rewards::kBonuses:
      show(2);
      FillCells(items[2], item[2], bonuses, cap);
      break;
    case Desc::Rewards::kGroups:
      if (gems < 1 && groups[2]) {
        show(2);
        FillCells(items[2], item[2], bonuses, cap);
        break;
      }
      // With gems, or without a third group, this draws just as the next case does. That case
      // differs in that it does not turn to the third group for an offer without gems.
      [[fallthrough]];
    case Desc::Rewards::kGroupsNoCells:
      show(bonuses.empty() ? 0 : 1);
      FillCells(items[1], item[1], bonuses, cap);
      break;
    case Desc::Rewards::kCells:
      show(1);
      // The text's parent is hidden rather than the text, so that what stands beside the number
      // goes with it.
      if (gem_texts[1]) gem_texts[1]->GetNode().Parent()->SetActive(gems > 0);
      FillCells(items[1], item[1], bonuses, cap, cell_scale);
      break;
    case Desc::Rewards::kTokens: {
      show(2);
      const std::vector<CustomizedGiftPackageDropData> lines = DropLines(drop);
      // Gems are told from a lone item by their type pair, since either would give a single line.
      const bool gems_alone = lines.size() == 1 && IsGems(lines.front());
      constexpr size_t kFewCells = 3;
      // A few_cells_scale of 0 turns this off. When it is set, 3 lines are drawn at that scale
      // with a spacing of 10, and 4 lines at the view's scale with a spacing of -30.
      const bool few = look.few_cells_scale > 0 && lines.size() <= kFewCells;
      const float scale = few ? look.few_cells_scale : cell_scale;
      // Larger cells stand apart; many smaller ones close up.
      if (look.few_cells_scale > 0 && items[2]) {
        if (const Ref<Grid> grid = items[2]->Get<Grid>()) {
          // Just the horizontal spacing changes; the template's vertical one is kept.
          grid->SetSpacing({few ? kFewCellsSpacing : kManyCellsSpacing, grid->Spacing().y});
        }
      }
      FillCells(items[2], item[2], lines, cap, scale, look.gems_alone_special && gems_alone);
      break;
    }
    case Desc::Rewards::kTraining: {
      show(2);
      std::vector<CustomizedGiftPackageDropData> trained = OfType(bonuses, kHeroBonus);
      SortHeroes(trained);
      // The cap holds for the items alone. The heroes are passed 0 and all appear.
      FillCells(items[2], item[2], OfType(bonuses, kItemBonus), cap);
      // Heroes are copied from the same cell template as the items, and layout 7 makes them show
      // their stars.
      FillCells(heroes, item[2], trained, 0, 1, false, kTrainedHeroLayout);
      if (heroes) {
        // Has to run after FillCells, because the cells that it adjusts are the ones just made.
        for (const Ref<Node>& cell : heroes->Children()) {
          const Ref<Node> content = cell->Find("Content");
          if (!content) continue;
          content->SetScale(kTrainedHeroContent);
          // The count keeps the size of every other cell's count.
          if (const Ref<Node> count = content->Find("Rect_Num")) {
            // The count lies inside the content and takes on its scale of 0.75. Times 1 / 0.75,
            // about 1.33, that comes back to 1.
            count->SetScale(1 / kTrainedHeroContent);
            if (const Ref<Node> words = count->Find("Text_Num"))
              words->SetPosition({0, -kTrainedHeroCountDrop});
          }
        }
      }
      break;
    }
    case Desc::Rewards::kEntries: {
      show(2);
      std::vector<RewardData> lines;
      // This list has no separate line for gems, so they go in as its first entry, and are left
      // out when there are none.
      if (gems > 0) lines.push_back({kTokenReward, kGemsToken, gems});
      for (const auto& bonus : bonuses)
        lines.push_back({bonus.type, bonus.amountType, bonus.amount});
      if (!entries || !entry) break;
      entries->DestroyChildren();
      for (const RewardData& line : lines) {
        const Ref<HeroAscendedGiftAwardItem> cell =
            CanvasUIHelper::AddChild<HeroAscendedGiftAwardItem>(entries, entry);
        cell->Show();
        cell->SetData(line);
      }
      break;
    }
    case Desc::Rewards::kGems: show(0); break;
    // Matches no group, so every bound one is hidden and the window's own drawing has the space to
    // itself.
    case Desc::Rewards::kOwn: show(-1); break;
  }
  DrawTime(look);
}

// Among alternatives the lead's end counts, whichever is chosen. Once the time is below 0 the last
// text stays; closing is left to SetEndTime.
void OfferView::DrawTime(const Desc& look) const {
  HOTFIX(this, look);
  const int left = (face ? lead : offer).SecondsLeft(RoundingOf(look));
  if (left >= 0) time->SetText(TimeHelper::ToTimeText4(left));
}

// Called from Draw once `voucher` is known to be there. It swaps the buy button for the voucher
// button and leaves both settings alone when vouchers do not pay.
void OfferView::DrawVouchers() const {
  HOTFIX(this);
  const bool vouchers = PaysWithVouchers();
  const int remaining = offer.Stock();
  voucher->GetNode().SetActive(vouchers);
  if (!vouchers) return;
  buy->GetNode().SetActive(false);
  voucher->SetButtonEnable(remaining > 0);
  voucher_price->SetText(remaining < 1 ? Tr("hero_summon_sold_out_txt")
                                       : offer.package->voucherPrice);
  // The price has just changed its width, and the row is laid out again at once to fit it.
  if (voucher_row) voucher_row->ForceRebuildLayout();
}

// ---- A tab

GiftOfferPage::GiftOfferPage(GiftOfferWindow& window, Ref<Node> tab, int index)
    : window_(window), tab_(std::move(tab)), index_(index) {
  // The index counts from 1, as the tab nodes do, so the tab with index n stands for list_[n - 1].
  background_ = tab_->Child<Image>("Background");
  front_ = tab_->Child("Background/Image");
  text_ = tab_->Child<Label>("Label");
  if (const Ref<Node> reward = tab_->Find("Reward")) reward_ = reward->Get<AwardItemScript1>();
  if (const Ref<Node> name = tab_->Find("Text_Name")) name_ = name->Get<Label>();
  // A numbered tab tells which it is, and that its time is when its offer opens; a tab of an
  // alternative names its pick instead.
  if (const Ref<Node> caption = tab_->Find("Caption")) {
    caption->SetActive(!window_.Descriptor().tabs.alternatives);
    caption->Require<Label>()->SetText(Tr("gift_offer_tab", index_));
  }
  // Lies beneath the label, so it disappears together with it once SelectPage finds an offer for
  // the tab.
  opens_ = text_->GetNode().Find("Opens");
}

// Shows what sets this alternative apart, the last bonus of its drop. A null offer, one without a
// drop, or one with fewer than two bonuses hides the tab.
void GiftOfferPage::ShowAlternative(const GiftOffer* offer) {
  HOTFIX(this, offer);
  const auto& drop = offer && offer->info ? offer->info->getDropInfo() : nullptr;
  const bool shown = drop && drop->getBonus().size() >= 2;
  tab_->SetActive(shown);
  if (!shown || !reward_) return;
  const msg::DBonus& last = *drop->getBonus().rbegin();
  reward_->SetItemData(last.getType(), last.getAmountType(), last.getAmount(), kTabReward,
                       kTabRewardLayout);
  // A choice says what it is.
  if (const auto name = RewardName(last.getType(), last.getAmountType()); name && name_)
    name_->SetText(FormatShown("{0} x{1}", *name, last.getAmount()));
}

void GiftOfferPage::SetPageText(int64_t open_time) {
  HOTFIX(this, open_time);
  if (opens_) opens_->SetActive(open_time >= 1);
  // Zero means that no offer is announced for this tab, and an earlier time has to be wiped.
  if (open_time < 1) return text_->SetText("");
  // The opening time is in milliseconds and the player's clock in seconds: 5,000,000 against a
  // clock of 4,400 leaves 600 seconds. The cast below clamps a span too long for an int instead of
  // wrapping it.
  const int64_t left = open_time / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
  text_->SetText(TimeHelper::ToTimeText10(SaturateCast<int>(left)));
  const std::string& outline = window_.Descriptor().tabs.outline;
  if (!outline.empty()) text_->SetOutlineColor(Html(outline));
}

// Called on each tab at every choice, so that the one left loses its look while the new one gains
// it.
void GiftOfferPage::SelectPage(int selected, int held) {
  HOTFIX(this, selected, held);
  // Offers fill the tabs from the first. With 2 held, tabs 1 and 2 show their picture and tab 3
  // shows its text instead.
  const bool has_offer = held >= index_;
  if (window_.Descriptor().tabs.alternatives) {
    if (const Ref<Node> mark = tab_->Find("Select")) mark->SetActive(selected == index_);
    return;
  }
  text_->GetNode().SetActive(!has_offer);
  front_->SetActive(has_offer);
  const OfferWindowDesc::Tabs& look = window_.TabLook();
  SetIcon(background_, look.icons, has_offer ? look.with_offer : look.without_offer);
  // Only the chosen tab stands out in full colour.
  background_->SetTint(selected == index_ ? kWhite : Html(kTabAside));
  front_->SetScale(selected == index_ ? kSelectedFront : kFront);
  Node& background = background_->GetNode();
  background.SetHeight(selected == index_ ? kSelectedTab : kTab);
  const Ref<Node> effect = window_.SelectionEffect();
  // The effect is shared, so a tab that is not chosen must not touch it, or the last tab of the
  // loop would carry it off.
  if (selected != index_ || !effect) return;
  if (look.effect_at_origin) {
    effect->SetParent(tab_, true);
    effect->SetLocalPosition({0, 0});
  } else {
    effect->SetParent(tab_);
  }
}

// ---- The window

GiftOfferWindow::~GiftOfferWindow() = default;

// A kind that came with the payload goes before the descriptor's own. Zero means that none came.
int GiftOfferWindow::Kind() const {
  HOTFIX_RETURN(this);
  return data_kind_ != 0 ? data_kind_ : desc_.kind;
}

// Counts the offers behind tabs. The bottom offer of the tiers has left the list by then, and
// sources without tabs do not fill it.
int GiftOfferWindow::GiftCount() const {
  HOTFIX_RETURN(this);
  return static_cast<int>(list_.size());
}

bool GiftOfferWindow::IsFirstPaid() const {
  HOTFIX_RETURN(this);
  return GiftModel::Instance().alreadyFirstPay;
}

// Decides before the window exists whether there is something to open it for, and with what
// payload. An empty optional means that it should not open; a returned payload is what OnData
// reads later.
std::optional<Payload> GiftOfferWindow::OpeningData(const OfferWindowDesc& desc, int kind,
                                                    Opening opening) {
  HOTFIX_RETURN(nullptr, desc, kind, opening);
  const int of_kind = kind != 0 ? kind : desc.kind;
  const GiftModel::Offers offers = GiftModel::Instance().GetGiftInfoList(of_kind);
  // An offer bought up is not offered again, in the column or as a pop-up. The first purchase's
  // bonus, once earned, waits for its claim past its end.
  const bool first_pay = desc.source == Desc::Source::kFirstPay;
  const bool earned = first_pay && GiftModel::Instance().alreadyFirstPay;
  // Finds the first offer still running and in stock. The first purchase passes even when sold
  // out, and once earned also after its end.
  const auto running = std::ranges::find_if(offers, [&](const auto& info) {
    const GiftOffer offer = GiftOffer::Of(info);
    return (earned || offer.SecondsLeft(RoundingOf(desc)) >= 0) && (!offer.SoldOut() || first_pay);
  });
  if (running == offers.end()) return std::nullopt;
  switch (desc.source) {
    case Desc::Source::kParamSn: return Payload(GiftOfferParam{running->getSn()});
    case Desc::Source::kDataKind: return Payload(static_cast<GiftType>(of_kind));
    case Desc::Source::kPaged:
    case Desc::Source::kSlots:
      return desc.kind_as_data ? Payload(static_cast<GiftType>(of_kind)) : Payload();
    case Desc::Source::kFirstPay: {
      // A reward already claimed ends the matter, whichever way the window would be opened.
      const auto& claimed = GiftModel::Instance().getRewardList;
      if (std::ranges::find(claimed, running->getSn()) != claimed.end()) return std::nullopt;
      // The reminder counts only for pop-ups, so a player who silenced it can still open the
      // window in another way. A missing setting reads as 1, which means to remind.
      if (opening == Opening::kPopUp && Service<Preferences>().GetInt(RemindKey(), 1) == 0)
        return std::nullopt;
      return Payload();
    }
    default: return Payload();
  }
}

void GiftOfferWindow::OnInit() {
  HOTFIX(this);
  if (desc_.open_effect) UseScaleBackEffect();
  // A view thrown away at its close binds everything anew.
  views_.clear();
  pages_.clear();
  effects_.clear();
  // The figure bound below is a new one. With the old hero still noted as shown, DrawModel would
  // take its body as loaded and leave the figure empty.
  model_shown_ = 0;
  const bool side_by_side =
      desc_.source == Desc::Source::kSlots || desc_.source == Desc::Source::kShowList;
  // One view for each slot when offers stand side by side, two for the tiers (the chosen tab and
  // the bottom offer), and one for everything else.
  const int count = side_by_side ? desc_.pages : desc_.source == Desc::Source::kTiers ? 2 : 1;
  views_.resize(count);
  for (int i = 0; i < count; ++i) {
    const std::string holder = side_by_side ? Format("Slot{0}", i + 1)
                               : i == 0     ? std::string("Offer")
                                            : std::string("Bottom");
    views_[i].Bind(*this, holder);
    if (!desc_.cell_scales.empty())
      views_[i].cell_scale =
          desc_.cell_scales.at(std::min<size_t>(i, desc_.cell_scales.size() - 1));
    if (desc_.cap_by_slot) views_[i].max_cells = i + 1;
    views_[i].reads_claimed = desc_.first_slot_claimed && i == 0;
    // The handlers keep the index and look the view up when pressed, as references into views_
    // would not outlast its rebuilding. Past the third slot, the log repeats the third name.
    OnClick(views_[i].buy, [this, i, count] {
      if (desc_.log_handlers)
        LogHandler(count == 1 ? kConfirmHandler : kButtonHandlers[std::min<size_t>(i, 2)]);
      BuyCollection(i);
    });
    On(views_[i].buy->onUnEnableClick(), [this, i] { SayWhyNotForSale(i); });
    if (views_[i].voucher) OnClick(views_[i].voucher, [this, i] { BuyWithVouchers(i); });
  }
  if (side_by_side) {
    // The header exists just for offers side by side. Each part of it may be missing and is then
    // null.
    const auto label = [this](std::string_view holder, std::string_view path) -> Ref<Label> {
      const Ref<Node> top = FindChild(holder);
      const Ref<Node> node = top ? top->Find(path) : nullptr;
      return node ? node->Get<Label>() : nullptr;
    };
    header_title_ = label("Header", "Title");
    header_under_ = label("Header", "TitleDiText");
    header_plain_ = label("Header", "TitleDiText0");
    header_tint_ = FindChildComponent<Image>("Image1");
    header_background_ = FindChildComponent<Image>("WindowBg");
    header_frame_ = FindChildComponent<Image>("WindowFrame");
    header_time_ = label("HeaderTime", "Item/Text");
    header_desc_ = FindChildComponent<Label>("HeaderDesc");
  }
  if (const Ref<Node> model = FindChild("Model")) {
    if (const Ref<Node> figure = model->Find("Figure"))
      model_ = figure->Get<HeroDisplayHandlePool>();
    if (const Ref<Node> stand_in = model->Find("StandIn")) model_stand_in_ = stand_in->Get<Image>();
  }
  if (desc_.source == Desc::Source::kPaged || desc_.source == Desc::Source::kTiers) {
    selection_effect_ = FindChild(kSelectionEffect);
    for (int page = 1; page <= desc_.pages; ++page) {
      const Ref<Node> tab = Child(Format("Button_Group/Page{0}", page));
      pages_.push_back(std::make_unique<GiftOfferPage>(*this, tab, page));
      // A tab without an offer makes SelectPage answer false, and nothing is redrawn.
      OnClick(tab->Child<GameButton>("Background"), [this, page] {
        if (SelectPage(page)) UpdateGiftData();
      });
    }
  }
  // All the effects start hidden and are kept by node name, so UpdateView can light the one that
  // the row's bgEffect names.
  if (const Ref<Node> holder = FindChild(kEffectHolder)) {
    for (const Ref<Node>& effect : holder->Children()) {
      effect->SetActive(false);
      effects_[std::string(effect->Name())] = effect;
    }
  }
  OnClick("GameButton_Close", [this] {
    if (desc_.log_handlers) LogHandler("OnCloseClick");
    HideWindow();
  });
  // The highlight stays hidden until OnOpen has really started the guide; pressing it moves the
  // guide on.
  if (desc_.open_guide != 0) {
    guide_bright_ = FindChildComponent<GameButton>("GuideBrightButton");
    if (guide_bright_) {
      guide_bright_->GetNode().SetActive(false);
      OnClick(guide_bright_, [] { GuideFacts::Instance().Next(); });
    }
  }
  if (const Ref<GameButton> help = FindChildComponent<GameButton>("GameButton_Help")) {
    OnClick(help, [this, help] {
      constexpr Vec2 kShift{-0.5F, -0.8F};
      constexpr float kPivot = 0.5F;
      TipManager::ShowCommonTip(Tr(desc_.help_title), Tr(desc_.help_text),
                                help->GetNode().WorldPosition() + kShift, kPivot, false);
    });
  }
  if (desc_.source != Desc::Source::kFirstPay) return;
  drop_list_ = FindChildComponent<VirtualList>("Drop_List");
  hero_cell_ = FindChildComponent<AwardItemScript1>("Hero");
  spam_ = FindChildComponent<Toggle>("Spam");
  // The list starts with no rows and asks FirstPayRow for each one after DrawFirstPay has set the
  // count.
  if (drop_list_)
    drop_list_->Init(0, {BindingOwner(), [this](int index) { return FirstPayRow(index); }});
  if (spam_) {
    // A ticked box stores 0, the value that keeps the pop-up away. The key is chosen at the moment
    // of the change, so it follows whether the player has paid by then.
    On(spam_->on_changed, [](bool on) { Service<Preferences>().SetInt(RemindKey(), on ? 0 : 1); });
  }
}

void GiftOfferWindow::OnData() {
  HOTFIX(this);
  // Both are reset first, or an opening without a kind or number would take over those of the one
  // before.
  data_kind_ = 0;
  param_sn_ = 0;
  // Opened without a kind, it is opened with its own; that runs this step again.
  if (desc_.source == Desc::Source::kDataKind && Data().IsEmpty())
    return SetData(Payload(static_cast<GiftType>(desc_.kind)));
  // The kind may arrive as the enum or as a plain number. Both end in data_kind_, from which Kind
  // reads it.
  if (const auto* kind = Data().If<GiftType>()) data_kind_ = static_cast<int>(*kind);
  if (const auto* kind = Data().If<int>()) data_kind_ = *kind;
  if (const auto* param = Data().If<GiftOfferParam>()) param_sn_ = param->giftId;
}

void GiftOfferWindow::OnOpen() {
  HOTFIX(this);
  // A cadence from the descriptor goes first, then the one for the window's side. It must not be
  // 0, as the frame number is divided by it.
  const int cadence = desc_.frames > 0                   ? desc_.frames
                      : desc_.side == Desc::Side::kPopUp ? kPopUpFrames
                                                         : kShowcaseFrames;
  On(RunTimer::Instance().OnUpdate, [this, cadence] {
    if (Clock::Frame() % cadence == 0) SetEndTime();
  });
  // A purchase shows at once: the stock, and a button that greys once sold out.
  Listen(ApplicationCMD::MAIN_UI_GIFT_UPDATE, &GiftOfferWindow::OnUpdateGift);
  // Tabs opened on no offer report none of an earlier opening.
  if (desc_.source == Desc::Source::kPaged) last_shown_ = 0;
  // Choose has to come before the drawing, and the drawing before the count-down: SetEndTime may
  // close the window, and the report on closing reads what was shown last.
  Choose();
  // Without this flag, the first count-down check would close a window that is meant to stay open
  // with no offer. It is settled here at the opening, and later updates of the offers leave it
  // alone.
  idle_ = desc_.stays_without_offer && !Shown().offer.IsHeld();
  UpdateView();
  SetEndTime();
  // An offer that has ended closed the window already: no guide may start on it.
  if (desc_.open_guide == 0 || !IsOpen()) return;
  if (guide_bright_) GuideFacts::Instance().Add(desc_.open_guide, &guide_bright_->GetNode());
  // The guide's highlight shows while the guide runs.
  const Action ended{WhileOpen(), [bright = guide_bright_] {
                       if (bright) bright->GetNode().SetActive(false);
                     }};
  if (CheckGuide(desc_.open_guide, ended) && guide_bright_)
    guide_bright_->GetNode().SetActive(true);
}

// Starts the guide once for each player; false when it did not start.
bool GiftOfferWindow::CheckGuide(int guide, Action ended) {
  HOTFIX_RETURN(this, guide, ended);
  // The player's ID is part of the key, so several players on one device each get the guide.
  const std::string key = Format("OptionalGiftGuide_{0}_{1}", PlayerModel::Instance().ID(), guide);
  if (Service<Preferences>().GetInt(key) == 1) return false;
  // The mark is written after this has succeeded. A guide that could not start is tried again next
  // time.
  if (!GuideFacts::Instance().SetAccwiz(guide, std::move(ended))) return false;
  Service<Preferences>().SetInt(key, 1);
  return true;
}

// Puts an offer into each view by the window's source, and touches nothing on screen but tabs and
// blockers. Places left without an offer get an empty one, which Draw shows as nothing for sale.
// `keep_tab` is for updates while the window is open.
void GiftOfferWindow::Choose(bool keep_tab) {
  HOTFIX(this, keep_tab);
  const GiftModel& model = GiftModel::Instance();
  switch (desc_.source) {
    case Desc::Source::kKind:
    case Desc::Source::kDataKind: {
      const auto chosen = desc_.first_held ? model.GetGiftByTypeValue(Kind())
                                           : LastInStock(model.GetGiftInfoList(Kind()));
      Shown().offer = chosen ? GiftOffer::Of(*chosen) : GiftOffer();
      break;
    }
    case Desc::Source::kParamSn: Shown().offer = GiftOffer::Read(param_sn_); break;
    case Desc::Source::kFirstPay: {
      const GiftModel::Offers offers = model.GetGiftInfoList(Kind());
      // The first offer is taken whether it has stock or not, because its bonus may still wait for
      // a claim.
      Shown().offer = offers.empty() ? GiftOffer() : GiftOffer::Of(offers.front());
      break;
    }
    case Desc::Source::kPaged:
    case Desc::Source::kTiers: {
      list_.clear();
      for (const msg::DGiftInfo& info : model.GetGiftInfoList(Kind()))
        list_.push_back(GiftOffer::Of(info));
      if (desc_.source == Desc::Source::kTiers) {
        // The last offer of the list belongs to the bottom place and leaves the list, so that tabs
        // and counts do not include it: four offers become three tabs and one below.
        views_[1].offer = list_.empty() ? GiftOffer() : list_.back();
        if (!list_.empty()) list_.pop_back();
      }
      ChooseTab(keep_tab);
      break;
    }
    case Desc::Source::kSlots: {
      const GiftModel::Offers offers = model.GetGiftInfoList(Kind());
      for (size_t i = 0; i < views_.size(); ++i)
        views_[i].offer = i < offers.size() ? GiftOffer::Of(offers[i]) : GiftOffer();
      break;
    }
    case Desc::Source::kShowList: {
      // The model gives serial numbers here, not offers, so each is read into an offer of its own.
      const std::vector<int> shown = model.GetShowGiftList(Kind());
      for (size_t i = 0; i < views_.size(); ++i) {
        views_[i].offer = i < shown.size() ? GiftOffer::Read(shown[i]) : GiftOffer();
        if (const Ref<Node> blocker = views_[i].root->Find("Blocker"))
          blocker->SetActive(!views_[i].offer.IsHeld());
      }
      break;
    }
  }
}

// At an opening a tab chosen before stays chosen while it has stock (a tier, even sold out), else
// the last that has stock is shown; after a change of the offers the chosen tab stays.
void GiftOfferWindow::ChooseTab(bool keep_tab) {
  HOTFIX(this, keep_tab);
  // The old offer has to go first, or it would pass for held below although the server may have
  // dropped it.
  Shown().offer.Clear();
  if (desc_.tabs.alternatives) {
    // Few alternatives stand closer together.
    if (const Ref<Row> row = FindChildComponent<Row>(kTabRow))
      row->SetSpacing(list_.size() > kSpreadAlternatives ? kSpreadSpacing : kCloseSpacing);
    for (size_t k = 0; k < pages_.size(); ++k)
      pages_[k]->ShowAlternative(k < list_.size() ? &list_[k] : nullptr);
    // The picks' names are drawn at one size: a long one does not stand smaller than the rest.
    if (const Ref<Node> tabs = FindChild(kTabRow)) FitLabelsAlike(*tabs, "Text_Name");
    // SelectPage(1) below sets the page again when there is a first alternative; with none, the
    // page stays at 0.
    current_page_ = 0;
    // The first alternative leads: its row gives the look and its end the count-down.
    Shown().lead = list_.empty() ? GiftOffer() : list_.front();
    // From here on Draw takes its look from the first row, while price, stock and rewards follow
    // the chosen tab.
    Shown().face = Shown().lead.sell;
    if (!list_.empty()) Shown().offer = list_.front();
    if (!list_.empty()) SelectPage(1);
    return;
  }
  // The list may have become shorter since the tab was chosen: page 3 with two offers left becomes
  // page 2. Page 0 means that none is chosen.
  current_page_ = std::min(current_page_, GiftCount());
  if (current_page_ >= 1) Shown().offer = list_.at(current_page_ - 1);
  // A tier chosen before stays chosen, sold out or not.
  const bool keep = keep_tab || desc_.source == Desc::Source::kTiers;
  if (!Shown().offer.IsHeld() || (Shown().offer.SoldOut() && !keep)) {
    // With nothing held and stocks of 1, 0 and 0, the third offer is taken first as a fallback,
    // the second is passed over, and the first replaces it and ends the walk on page 1. If all are
    // sold out, the fallback stays.
    for (int i = GiftCount() - 1; i >= 0; --i) {
      if (!Shown().offer.IsHeld() || !list_.at(i).SoldOut()) {
        Shown().offer = list_.at(i);
        current_page_ = i + 1;
      }
      if (!list_.at(i).SoldOut()) break;
    }
  }
  // Reads the group of the offer chosen above, so it cannot come earlier.
  AnnounceTabs();
  // With no tier held nothing is selected, and the count-down closes the window.
  if (current_page_ >= 1) SelectPage(current_page_);
}

// Gives the tabs behind the held offers the opening times of offers still to come, those of the
// same group and kind as the one shown.
void GiftOfferWindow::AnnounceTabs() {
  HOTFIX(this);
  if (!Shown().offer.IsHeld() || GiftCount() > desc_.announce_upto) return;
  const GiftModel& model = GiftModel::Instance();
  // Tiers announce those held already too, and with none announced the tabs keep their text.
  const bool tiers = desc_.source == Desc::Source::kTiers;
  std::vector<int> coming;
  for (const int sn : model.GetWillOpenSnList()) {
    const auto row = ConfSell::Get(sn);
    if ((tiers || !model.GetGift(sn)) && row && row->group == Shown().offer.sell->group &&
        row->type == Kind())
      coming.push_back(sn);
  }
  if (tiers && coming.empty()) return;
  // Free tabs take the coming offers in the order of their serial numbers.
  std::ranges::sort(coming);
  for (int page = GiftCount() + 1; page <= std::ssize(pages_); ++page) {
    // With 2 offers held, 4 tabs and one offer coming, tab 3 gets k = 0 and its time. Tab 4 gets k
    // = 1, past the end: it is cleared, or left alone when the look says so.
    const size_t k = page - GiftCount() - 1;
    if (k >= coming.size() && desc_.tabs.keep_past_announced) break;
    pages_.at(page - 1)->SetPageText(k < coming.size() ? model.GetWillOpenGiftTime(coming[k]) : 0);
  }
}

bool GiftOfferWindow::SelectPage(int page) {
  HOTFIX_RETURN(this, page);
  // Refuses a tab without an offer before anything is changed, so the present choice stays.
  if (page > GiftCount() || page < 1) return false;
  current_page_ = page;
  for (const auto& tab : pages_) tab->SelectPage(current_page_, GiftCount());
  return true;
}

// Follows a press on a tab. It uses the offers already read and asks the model for no new list.
void GiftOfferWindow::UpdateGiftData() {
  HOTFIX(this);
  current_page_ = std::min(current_page_, GiftCount());
  if (current_page_ >= 1) Shown().offer = list_.at(current_page_ - 1);
  UpdateView();
}

// Redraws the whole window from the offers in the views. The general drawing comes first, since
// the steps after it overwrite parts of what it set.
void GiftOfferWindow::UpdateView() {
  HOTFIX(this);
  // Notes the first offer with a row, so that Report still has a number to give after the server
  // has taken the offers away.
  for (const OfferView& view : ReportedViews()) {
    if (!view.offer.sell) continue;
    last_shown_ = view.offer.Sn();
    break;
  }
  for (size_t i = 0; i < views_.size(); ++i) {
    const bool bottom = desc_.source == Desc::Source::kTiers && i == 1;
    views_[i].Draw(desc_, bottom);
    views_[i].DrawHero(WhileOpen());
  }
  if (const auto& lead = Shown().face ? Shown().face : Shown().offer.sell) {
    const auto effect = effects_.find(lead->bgEffect);
    if (effect != effects_.end() && effect->second) effect->second->SetActive(true);
    DrawHeader(*lead);
    DrawModel(*lead);
    DrawGemPicture(*lead);
    DrawRowPictures(*lead);
  }
  // Comes after all the shared drawing, so what a window draws here has the last word over it.
  OnDrawn();
  // Has to follow Draw, whose title, price and button state it replaces.
  if (desc_.source == Desc::Source::kFirstPay) DrawFirstPay();
  // The prices of offers side by side are drawn at one size, a long one not smaller than the rest.
  std::vector<Ref<Label>> prices;
  // A price that is not on screen, such as one replaced by a voucher button, must not shrink the
  // others.
  for (const OfferView& view : views_) {
    if (view.price && view.price->GetNode().IsActiveInTree()) prices.push_back(view.price);
  }
  if (prices.size() > 1) {
    // The texts were set a moment ago, and their layout has to be settled before they are fitted
    // to one size.
    FlushLayout();
    FitLabelsAlike(prices);
  }
}

// The hero that the offer gives heads its rows of rewards. Before the first payment the button
// leads to the shop; afterwards it claims.
void GiftOfferWindow::DrawFirstPay() {
  HOTFIX(this);
  const GiftOffer& offer = Shown().offer;
  if (!offer.sell) return;
  const ConfSell& sell = *offer.sell;
  // The title gives the hero's name, and the offer's own name moves to the description.
  if (const auto hero = ConfHero::Get(sell.bgHumanId)) Shown().title->SetText(Tr(hero->name));
  if (Shown().desc) Shown().desc->SetText(Tr(sell.name));
  if (hero_cell_) {
    hero_cell_->SetItemData(kHeroReward, sell.bgHumanId, 1, kFirstPayHeroScale,
                            AwardItemScript1::kDefaultLayout);
  }
  if (drop_list_) drop_list_->SetCount(static_cast<int>(sell.itemDesc.size()));
  // Draw may have greyed the button for lack of stock, but here it leads to the shop or claims the
  // reward, and has to work.
  Shown().buy->SetButtonEnable(true);
  Shown().price->SetText(
      Tr(IsFirstPaid() ? "reward_box_btn_001" : "insufficient_gems_panel_btn_001"));
  // The box is ticked when the stored value is not 1. With nothing stored, the default of 1 leaves
  // it clear.
  if (spam_) spam_->SetOn(Service<Preferences>().GetInt(RemindKey(), 1) != 1);
}

Ref<Node> GiftOfferWindow::FirstPayRow(int index) {
  HOTFIX_RETURN(this, index);
  const GiftOffer& offer = Shown().offer;
  // The list may ask while no offer is there or for a row past the texts; null answers both.
  if (index < 0 || !offer.sell || index >= std::ssize(offer.sell->itemDesc)) return nullptr;
  const Ref<Node> row = drop_list_->NewRow("dropItem");
  row->Require<FirstPayGiftBonusItemScript>()->SetData(index, offer.Sn());
  return row;
}

// The upper title in the first offer's two colours over the lower in its fourth, both outlined in
// its fifth.
void GiftOfferWindow::DrawHeader(const ConfSell& lead) {
  HOTFIX(this, lead);
  if (header_desc_) {
    header_desc_->SetText(lead.desc.empty() ? "" : Tr(lead.desc));
    if (!lead.descColor.empty()) header_desc_->SetTint(Html(lead.descColor));
  }
  if (header_tint_ && !lead.bgImageColor.empty()) header_tint_->SetTint(Html(lead.bgImageColor));
  if (header_background_) {
    header_background_->GetNode().SetActive(!lead.bgImage.empty());
    if (!lead.bgImage.empty()) SetIcon(header_background_, IconType::Gift, lead.bgImage);
  }
  if (header_frame_ && !lead.bgImageFrame.empty())
    SetIcon(header_frame_, IconType::Gift, lead.bgImageFrame);
  // A plain layer, under the other two where the window has one.
  if (header_plain_) header_plain_->SetText(Tr(lead.name));
  // The two layers below the title belong to it, so without a title there is nothing left to draw.
  if (!header_title_) return;
  header_title_->SetText(Tr(lead.name));
  if (!lead.nameColor1.empty())
    header_title_->SetGradient(Html(lead.nameColor1), Html(lead.nameColor2));
  if (!lead.nameColor5.empty()) {
    header_title_->SetOutlineColor(Html(lead.nameColor5));
    SetUnderlay(*header_title_, Html(lead.nameColor5));
  }
  if (!header_under_) return;
  header_under_->SetText(Tr(lead.name));
  if (!lead.nameColor4.empty())
    header_under_->SetGradient(Html(lead.nameColor4), Html(lead.nameColor4));
  if (!lead.nameColor5.empty()) {
    header_under_->SetOutlineColor(Html(lead.nameColor5));
    SetUnderlay(*header_under_, Html(lead.nameColor5));
  }
}

// The hero that the first offer shows off over offers side by side, placed and scaled as its row
// says; a redraw of the same hero keeps its figure.
void GiftOfferWindow::DrawModel(const ConfSell& lead) {
  HOTFIX(this, lead);
  if (!model_) return;
  const auto hero = lead.bgHumanId > 0 ? ConfHero::Get(lead.bgHumanId) : nullptr;
  model_->GetNode().SetActive(static_cast<bool>(hero));
  // Shown in place of the hero when the row names none, and hidden by the empty drop when it does.
  offer_rewards::ShowStandIn(model_stand_in_,
                             hero ? std::nullopt : GiftModel::Instance().GetGiftDrop(lead.sn));
  if (!hero) return ReleaseModel();
  Node& figure = model_->GetNode();
  if (lead.bgHumanScaleX != 0 && lead.bgHumanScaleY != 0)
    figure.SetScale({lead.bgHumanScaleX, lead.bgHumanScaleY});
  if (lead.bgHumanPosX != 0 || lead.bgHumanPosY != 0)
    figure.SetPosition({lead.bgHumanPosX, lead.bgHumanPosY});
  // The new number is stored in the same step as the comparison, so a redraw of the same hero
  // stops here with its figure already placed.
  if (std::exchange(model_shown_, hero->sn) == hero->sn) return;
  model_->SetData(hero, {WhileOpen(), [figure = model_] { figure->SetSkeletonFreeze(false); }});
}

void GiftOfferWindow::DrawGemPicture(const ConfSell& lead) {
  HOTFIX(this, lead);
  // Null when this window does not count its pictures for unloading. Frame and background are
  // counted before the early return below, which concerns the gem picture alone.
  RecordUnloadAssetsTable* record = desc_.count_icons ? &NeedUnload() : nullptr;
  if (record && !lead.bgImageFrame.empty() && Shown().frame)
    record->AddUnloadSprite(desc_.frame_icons);
  if (record && desc_.row_background && Shown().background) record->AddUnloadSprite(IconType::Gift);
  if (!desc_.gem_picture || lead.itemImage.empty() || lead.itemImage[0].empty()) return;
  for (const Ref<Image>& gems : {Shown().gems_big, Shown().gems_small}) {
    if (gems) SetIcon(gems, IconType::Shop, lead.itemImage[0]);
  }
  if (record) record->AddUnloadSprite(IconType::Shop);
}

void GiftOfferWindow::DrawRowPictures(const ConfSell& lead) {
  HOTFIX(this, lead);
  const Ref<Node> root = Shown().root;
  // An empty path in the descriptor means that the window does not have the picture.
  const auto image = [&](const std::string& path) -> Ref<Image> {
    const Ref<Node> node = path.empty() ? nullptr : root->Find(path);
    return node ? node->Get<Image>() : nullptr;
  };
  if (const Ref<Image> second = image(desc_.second_background);
      second && !lead.rewardTitleBg.empty() && !lead.bgImage.empty()) {
    // The row gives both the icon group and the name within it, so both must be filled.
    SetIcon(second, lead.rewardTitleBg, lead.bgImage);
    second->SetTint(kWhite);
    NeedUnload().AddUnloadSprite(lead.rewardTitleBg);
  }
  // The avatar shows only what the row names.
  if (const Ref<Image> avatar = image(desc_.avatar)) {
    const size_t index = desc_.avatar_picture;
    // The index comes from the descriptor and may lie past the pictures that a row gives. The
    // avatar is then hidden, as it is for an empty name.
    const bool named = lead.itemImage.size() > index && !lead.itemImage[index].empty();
    avatar->GetNode().SetActive(named);
    if (named) SetIcon(avatar, IconType::Shop, lead.itemImage[index]);
  }
}

void GiftOfferWindow::ReleaseModel() {
  HOTFIX(this);
  if (model_ && std::exchange(model_shown_, 0) != 0) model_->DestroySkeleton();
}

// Runs at the opening, after updates and on the frame timer. It writes the times and closes the
// window when the offers that count have ended.
void GiftOfferWindow::SetEndTime() {
  HOTFIX(this);
  // An idle window has no offer to count down, and the checks below would take that for an ended
  // one.
  if (idle_) return;
  if (desc_.source == Desc::Source::kFirstPay) {
    // Once paid, the offer waits for its claim.
    if (const Ref<Node> time = Shown().root->Find("Time")) time->SetActive(!IsFirstPaid());
    if (IsFirstPaid()) return;
  }
  // Side by side, one running offer keeps the window open; elsewhere the end of the single counted
  // offer closes it.
  const bool side_by_side =
      desc_.source == Desc::Source::kSlots || desc_.source == Desc::Source::kShowList;
  bool running = false;
  for (size_t i = 0; i < views_.size(); ++i) {
    // The bottom offer of the tiers counts down only when it is drawn.
    if (desc_.source == Desc::Source::kTiers && i == 1) continue;
    const OfferView& view = views_[i];
    // The first slot alone decides here. If it has ended while the second still has 90 seconds,
    // the window closes; without this setting it would stay open.
    if (desc_.lead_slot_ends && i > 0) break;
    if ((view.face ? view.lead : view.offer).SecondsLeft(RoundingOf(desc_)) >= 0) {
      running = true;
      view.DrawTime(desc_);
    } else if (!side_by_side) {
      running = false;
      break;
    }
  }
  // The header repeats the first view's time, which the loop has just brought up to date.
  if (header_time_) header_time_->SetText(Shown().time->Text());
  if (!running) HideWindow();
}

// The server changed its offers: each one shown is read again, and a chosen tab stays chosen.
void GiftOfferWindow::OnUpdateGift() {
  HOTFIX(this);
  // A copy, because Choose overwrites the view's offer and the old serial number is needed below.
  const GiftOffer shown = Shown().offer;
  if (desc_.source == Desc::Source::kParamSn) {
    // A window opened for one serial number keeps to it and does not look for another offer of the
    // kind.
    Shown().offer.Reread();
  } else {
    Choose(/*keep_tab=*/true);
  }
  // Behind tabs, an offer shown that the server took away has ended, whatever came in its place:
  // the count-down closes the window.
  const bool tabbed = desc_.source == Desc::Source::kPaged || desc_.source == Desc::Source::kTiers;
  // The offer chosen in its place is put aside for the one that was taken away, which is read
  // again by its number.
  if (tabbed && shown.IsHeld() && !GiftModel::Instance().GetGift(shown.Sn()))
    Shown().offer = GiftOffer::Read(shown.Sn());
  UpdateView();
  SetEndTime();
}

// A grey buy button says why nothing can be bought: the offer is claimed or sold out.
void GiftOfferWindow::SayWhyNotForSale(size_t index) const {
  HOTFIX(this, index);
  const OfferView& view = views_.at(index);
  // A grey button with stock left, or a place without an offer, has no reason to give.
  if (!view.offer.sell || view.offer.Stock() > 0) return;
  const bool free = view.offer.package && view.offer.package->sellType == kFree;
  TipManager::ShowErrorTip(free || view.reads_claimed ? "gift_offer_claimed_tips"
                                                      : "sell_error_002");
}

void GiftOfferWindow::BuyCollection(size_t index) {
  // Order matters here: the first purchase is settled on its own, then the buying guide may use up
  // the press, then the tiers go their way. What remains is sorted into store, free and gems.
  HOTFIX(this, index);
  OfferView& view = views_.at(index);
  if (desc_.source == Desc::Source::kFirstPay) {
    if (!view.offer.IsHeld()) return;
    // The offer stays open beneath the shop, for when the player comes back from it.
    if (!IsFirstPaid()) {
      WindowManager::ShowWindow(WindowType::Window_Shop, ShopParam{OpenShopType::FirstPay}, nullptr,
                                WindowNavigator::kOverOthers);
      return;
    }
    msg::CSObtainFirstPayGift request;
    request.setSn(view.offer.Sn());
    Net::Send(request, false);
    // Set before the window hides, because both closing reports are left out after a claim.
    claimed_ = true;
    HideWindow();
    return;
  }
  const ShopPackage package = view.offer.package;
  if (!package || !view.offer.IsHeld()) return;
  // The press that starts the guide buys nothing. The guide starts once for each player, so later
  // presses go through.
  if (desc_.buy_guide != 0 && CheckGuide(desc_.buy_guide)) return;
  if (desc_.source == Desc::Source::kTiers) return BuyTier(index);
  // Analytics count all alternatives under the first one's number, while the package bought is
  // that of the chosen tab.
  const int sn = desc_.tabs.alternatives && !list_.empty() ? list_.front().Sn() : view.offer.Sn();
  DataCollectionManager& analytics = DataCollectionManager::Instance();
  const auto report = [&] {
    if (desc_.pay_report) analytics.EnterPayDataCollection(kPayPressed, package->productId, "");
    analytics.SpecialSellBuyCollection(package->sn);
    analytics.SpecialSellShowCollection(sn, 0, 0, 0, /*clickBuy=*/1, 0);
  };
  // The element offers sell for gems, at their price id, when their recharge package row sells
  // them otherwise than in the store; without such a row they sell in the store.
  bool for_gems = package->sellType == kGems;
  bool in_store = package->sellType == kStore;
  if (desc_.gems_at_price_id) {
    // With this setting, the recharge row decides and the package's sellType is overruled. One of
    // the two flags is then set, so the free branch below is out of reach.
    const auto recharge = ConfRechargePackage::Get(view.offer.Sn());
    for_gems = recharge && recharge->sellType != kStore;
    in_store = !for_gems;
  }
  if (in_store) {
    ShopNetManager::RequestRechargeOrder(package->sn);
    return report();
  }
  if (package->sellType == kFree && !for_gems) {
    msg::CSBuyNoRechargeGift claim;
    claim.setSn(package->sn);
    Net::Send(claim, true);
    analytics.EnterPayDataCollection(kPayPressed, package->productId, "");
    analytics.SpecialSellBuyCollection(package->sn);
    analytics.SpecialSellShowCollection(sn, 0, 0, 0, /*clickBuy=*/1, 0);
    return;
  }
  if (for_gems) {
    const int64_t price =
        ParseNumber<int64_t>(desc_.gems_at_price_id ? package->priceId : package->showPrice)
            .value_or(0);
    // A failed check sends no request. The action passed along is the way back to this window with
    // the same payload.
    if (!CheckGems(price, ReopenWindow(Id(), Data()))) return;
  }
  msg::CSBuyNoRechargeGift request;
  request.setSn(package->sn);
  Net::Send(request, true);
  if (desc_.gem_reports) report();
}

// A tier sells in the store, whatever its package says; the bottom offer sells for the gems that
// its package shows, and one whose price is no number cannot be bought.
void GiftOfferWindow::BuyTier(size_t index) {
  // Called from BuyCollection, which has already made sure that the offer is held and has a
  // package, so neither is tested again.
  HOTFIX(this, index);
  const GiftOffer& offer = views_.at(index).offer;
  const ShopPackage& package = offer.package;
  DataCollectionManager& analytics = DataCollectionManager::Instance();
  if (index == 0) {
    ShopNetManager::RequestRechargeOrder(package->sn);
    analytics.SpecialSellBuyCollection(package->sn);
    analytics.SpecialSellShowCollection(offer.Sn(), 0, 0, 0, /*clickBuy=*/1, 0);
    return;
  }
  const std::optional<int64_t> price = ParseNumber<int64_t>(package->showPrice);
  if (!price) return;
  // The way back from the gem dialog is another window for some descriptors, and this one with its
  // payload for the rest.
  const Action back = desc_.after_gem_shop == Desc::AfterGemShop::kElementGift
                          ? ReopenWindow(WindowType::Window_ElementGift)
                          : ReopenWindow(Id(), Data());
  if (!CheckGems(*price, back)) return;
  msg::CSBuyNoRechargeGift request;
  request.setSn(package->sn);
  Net::Send(request, true);
}

// Sends no purchase itself. The voucher window gets the package, together with this window's type
// and data for the way back.
void GiftOfferWindow::BuyWithVouchers(size_t index) {
  HOTFIX(this, index);
  const ShopPackage package = views_.at(index).offer.package;
  if (!package || !views_.at(index).offer.IsHeld()) return;
  WindowManager::ShowWindow(
      WindowType::Window_VoucherPay,
      VoucherPayParam{.ShopGemsItem = package, .BackWindowType = Id(), .WindowData = Data()});
}

void GiftOfferWindow::HideWindow() {
  HOTFIX(this);
  // The timer, an update and the close button can all come here. A second call must not report the
  // closing again.
  if (!IsOpen()) return;
  // Goes out before the window is hidden, unlike the report that OnClose makes for other
  // descriptors.
  if (desc_.close_report == Desc::CloseReport::kOnHide && !claimed_) Report(/*click_close=*/1, 0);
  switch (desc_.closing) {
    case Desc::Closing::kHide: WindowManager::HideWindow(Id()); break;
    case Desc::Closing::kRemember: WindowMemoryManager::HideWindow(Id()); break;
    case Desc::Closing::kDispose: WindowManager::HideWindow(Id(), true); break;
  }
}

// The bottom offer of the tiers is never reported.
std::span<const OfferView> GiftOfferWindow::ReportedViews() const {
  HOTFIX_RETURN(this);
  // Taking the smaller number keeps the span valid while no view has been bound yet. It points
  // into views_ and must not be kept past the next OnInit.
  const size_t count = desc_.source == Desc::Source::kTiers ? 1 : views_.size();
  return std::span(views_).first(std::min(count, views_.size()));
}

// The first offer shown; once the server has taken them all away, the last one that was shown.
void GiftOfferWindow::Report(int click_close, int click_buy) const {
  HOTFIX(this, click_close, click_buy);
  // Of alternatives, the first stands for them all.
  if (desc_.tabs.alternatives && !list_.empty() && list_.front().sell) {
    DataCollectionManager::Instance().SpecialSellShowCollection(list_.front().Sn(), 0, 0,
                                                                click_close, click_buy, 0);
    return;
  }
  // The fallback from the last drawing. The loop replaces it with the first offer that still has a
  // row, and a result of 0 means that there is nothing to report.
  int sn = last_shown_;
  for (const OfferView& view : ReportedViews()) {
    if (!view.offer.sell) continue;
    sn = view.offer.Sn();
    break;
  }
  if (sn != 0)
    DataCollectionManager::Instance().SpecialSellShowCollection(sn, 0, 0, click_close, click_buy,
                                                                0);
}

void GiftOfferWindow::OnClose() {
  HOTFIX(this);
  // Read and cleared in one step, so that a claim silences the report of this closing and not of
  // the next.
  const bool claimed = std::exchange(claimed_, false);
  if (desc_.close_report == Desc::CloseReport::kOnClose && !claimed) Report(/*click_close=*/1, 0);
  // The bodies are given up at each close, and the zeroed numbers make the next opening load them
  // again.
  for (OfferView& view : views_) view.ReleaseHero();
  ReleaseModel();
  // An entry of kind 0 goes with any kind. One with a kind is removed when the window was showing
  // that kind.
  for (const Desc::PopUp& pop_up : desc_.pop_ups) {
    if (pop_up.kind == 0 || pop_up.kind == Kind())
      MessageQueueManager::Instance().RemoveMessage(pop_up.type);
  }
  if (guide_bright_) GuideFacts::Instance().Remove(desc_.open_guide);
  // The queue is looked at after this window's own messages have been taken out of it.
  MessageQueueManager::Instance().CheckMessageQueue(Id());
  // Comes last, because the steps before it still use the views and the figure.
  if (desc_.dispose_on_close) Dispose();
}
