// Every gift offer window is a name over the one frame, set apart by its descriptor.
#include "shop/gifts/gift_windows.h"

#include <algorithm>
#include <map>

#include "assets/icons/icon_dictionaries.h"
#include "common/element_badge.h"
#include "config/tables/conf_mail.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/component_registry.h"
#include "engine/text/label.h"
#include "hotupdate/expose.h"
#include "hotupdate/script.h"
#include "items/ui/award_item.h"
#include "script/hot_fix.h"
#include "shop/gifts/award_entry.h"
#include "shop/gifts/challenge_windows.h"
#include "shop/gifts/climb_window.h"
#include "shop/gifts/family_windows.h"
#include "shop/gifts/offer_rewards.h"
#include "shop/gifts/offer_window.h"
#include "shop/gifts/train_gift_cells.h"
#include "shop/model/gift_model.h"
#include "shop/model/gift_type.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_registry.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

using D = OfferWindowDesc;
using S = D::Source;
using W = WindowType;
using R = D::Rewards;
using T = MessageQueueType;

constexpr int kOptionalOpenGuide = 1080001;
constexpr size_t kDiamondCells = 3;
constexpr int kOptionalBuyGuide = 1080002;

// Descriptors, config rows and the functions below carry kinds and pop-ups as plain ints, so the
// enums are converted in one place.
constexpr int K(GiftType kind) { return static_cast<int>(kind); }
constexpr int P(T type) { return static_cast<int>(type); }

// The fields that each family shares.
D PopUpOffer(int id, GiftType kind) {
  // Fields not named here keep the defaults of OfferWindowDesc. Designated initializers must
  // follow the order in which the struct declares its fields.
  return {.id = id, .source = S::kKind, .kind = K(kind), .side = D::Side::kPopUp};
}
D ShowcaseOffer(int id, GiftType kind, S source = S::kParamSn) {
  // Most callers take the default source; the monthly offer passes its kind instead. A sold-out
  // button is not greyed in this family unless an entry in the table turns that back on, as the
  // starter offer does.
  return {.id = id,
          .source = source,
          .kind = K(kind),
          .side = D::Side::kShowcase,
          .closing = D::Closing::kRemember,
          .grey_sold_out = false,
          .pay_report = true};
}
// The gem offers and the starter offer: the stock line, tinted, stays at 0.
D GemOffer(int id, GiftType kind) {
  D desc = ShowcaseOffer(id, kind);
  desc.stock_at_zero = true;
  desc.stock_tint = "#EEBBBB";
  return desc;
}
// Offers of a kind side by side, each with its own rewards, stock and price.
D Listed(int id, GiftType kind, int slots) {
  // Starts from the pop-up family and replaces its source, so a field added to PopUpOffer reaches
  // the listed windows, the side windows and the festivals as well.
  D desc = PopUpOffer(id, kind);
  desc.source = S::kSlots;
  desc.pages = slots;
  desc.rewards = R::kTokens;
  desc.pay_report = true;
  return desc;
}
// Their close is reported by their button and by the end of their offer, not by a tap beside them.
D Paged(int id, GiftType kind, T pop_up, int pages) {
  // Pages count from 0 in announce_upto: four pages give 3, the last one.
  return {.id = id,
          .source = S::kPaged,
          .kind = K(kind),
          .pop_ups = {{0, P(pop_up)}},
          .pages = pages,
          .announce_upto = pages - 1,
          .rewards = R::kGroups,
          .close_report = D::CloseReport::kOnHide};
}
// Opened with their kind, each with one row of rewards laid out by the window.
D Challenge(int id, GiftType kind) {
  // The pop-up type passed here has no effect, because pop_ups is emptied below. Paged is called
  // for its other fields, and an entry that needs a pop-up has to set it again afterwards.
  D desc = Paged(id, kind, T::ChallengeGift, 4);
  desc.kind_as_data = true;
  desc.rewards = R::kOwn;
  // The window takes its kind's pop-up from the queue itself.
  desc.pop_ups = {};
  return desc;
}
// Listed fixes the source at kSlots and turns the pay report on; both are replaced here. Festival,
// built on this, turns the report on again.
D Side(int id, GiftType kind, int slots, S source) {
  D desc = Listed(id, kind, slots);
  desc.source = source;
  desc.pay_report = false;
  return desc;
}
// Five pages with 4 as the last announced one, the same value that Paged derives from the count.
// Source and rewards are what set a tower apart from the other paged windows.
D Tower(int id, GiftType kind, T pop_up) {
  D desc = Paged(id, kind, pop_up, 5);
  desc.source = S::kTiers;
  desc.rewards = R::kTiers;
  desc.announce_upto = 4;
  return desc;
}
// Sold in the store and still on sale once sold out: the stock line reads 0, the button buys at
// its price, and a close is reported when the window hides itself.
D StoreOffer(int id, GiftType kind, R rewards, bool pay_report) {
  // Built on the pop-up family, so the source is the kind. The large cell scale is given to
  // kTokens only; windows that draw cells in another way start without a scale and set one in
  // their entry if they need it.
  D desc = PopUpOffer(id, kind);
  desc.rewards = rewards;
  desc.grey_sold_out = false;
  desc.stock_at_zero = true;
  desc.close_report = D::CloseReport::kOnHide;
  desc.pay_report = pay_report;
  desc.first_held = true;
  // Every part of the drop in a large cell.
  if (rewards == R::kTokens) desc.cell_scales = {1.4F};
  return desc;
}
// Sold out, they keep their price and their stock line, which reads 0; the window draws the
// rewards.
D Training(int id, GiftType kind) {
  // HeroUltimateTrainGift starts here too but replaces kOwn by kTraining, so a change to the
  // rewards in this function does not reach it.
  D desc = ShowcaseOffer(id, kind);
  desc.rewards = R::kOwn;
  desc.stock_at_zero = true;
  return desc;
}
// Three offers of a festival side by side, each drawn smaller; the window ends with the first.
D Festival(int id, GiftType kind) {
  // Side switches the pay report off, so it has to be switched on after that call and not before.
  D desc = Side(id, kind, 3, S::kSlots);
  desc.cell_scales = {0.7F, 0.65F, 0.6F};
  desc.kind_as_data = true;
  desc.log_handlers = true;
  desc.pay_report = true;
  desc.lead_slot_ends = true;
  desc.close_report = D::CloseReport::kOnHide;
  return desc;
}
// Heroes and items: the titles solid in the row's colours over its offer picture.
void HeroTraining(D& desc) {
  // A named function instead of a lambda, because two entries of the table pass it to With.
  desc.title_look = D::TitleLook::kSolid;
  desc.row_background = true;
}
// Of the kind that it is opened with; some sell for gems, and report the purchase either way.
D ElementOffer(int id, GiftType kind) {
  // Serves the element window and the four event windows that are appended at the end of the
  // table, so a change here reaches all five.
  D desc = StoreOffer(id, kind, R::kTokens, true);
  desc.source = S::kDataKind;
  desc.gem_reports = true;
  desc.gems_at_price_id = true;
  desc.cell_scales.clear();  // The window lays out its own.
  desc.background_tint = D::Tint::kBackground;
  // The band behind the rewards.
  desc.tints = {{"bg/Image5", &ConfSell::rewardTitleColor}};
  return desc;
}
template <class F>
D With(D desc, F change) {
  // Works on its own copy and runs after the family function has filled it, so what an entry sets
  // wins over the family's value. That also lets an entry be written as one expression inside the
  // list.
  change(desc);
  return desc;
}

// The one table of windows. Find, WindowOfKind and DescOf hand out ids, pointers or references
// from it, so an offer window without an entry here can be neither looked up nor constructed.
// Order counts: where two entries share a kind, a scan by kind stops at the first.
const std::vector<D>& Descriptors() {
  // Built on the first call and constant from then on. Pointers and references into the vector
  // stay good for that reason; adding or removing an entry later could move the elements away
  // under them.
  static const std::vector<D> all = [] {
    std::vector<D> list = {
        With(GemOffer(W::Window_NewbieGift, GiftType::NewbieGift),
             [](D& d) {
               d.frames = 1;
               d.vouchers = true;
               // Overrides the family, which leaves a sold-out button ungreyed.
               d.grey_sold_out = true;
               d.close_report = D::CloseReport::kOnHide;
               d.dispose_on_close = true;
             }),
        With(GemOffer(W::Window_Diamond1Gift, GiftType::Diamond1Gift),
             [](D& d) {
               d.vouchers = true;
               d.grey_sold_out = true;
               d.max_cells = kDiamondCells;
               d.dispose_on_close = true;
               d.gem_picture = true;
               d.count_icons = true;
               d.background_tint = D::Tint::kBackground;
             }),
        With(GemOffer(W::Window_Diamond2Gift, GiftType::Diamond2Gift),
             [](D& d) {
               d.rewards = R::kGems;
               d.gem_picture = true;
               d.row_background = true;
             }),
        With(GemOffer(W::Window_Diamond3Gift, GiftType::Diamond3Gift),
             [](D& d) {
               d.max_cells = kDiamondCells;
               d.gem_picture = true;
               d.row_background = true;
             }),
        With(GemOffer(W::Window_Diamond4Gift, GiftType::Diamond4Gift),
             [](D& d) {
               d.rewards = R::kEntries;
               d.frame_icons = IconType::Gift;
               d.row_background = true;
               // Its upper title keeps the template's outline; the lower one takes the row's.
               d.title_outline = false;
             }),
        With(GemOffer(W::Window_TokenGift, GiftType::TokenGift),
             [](D& d) {
               d.rewards = R::kGems;
               d.row_background = true;
             }),
        With(ShowcaseOffer(W::Window_HeroAscendedGift, GiftType::HeroAscendedGift),
             [](D& d) {
               d.rewards = R::kEntries;
               d.background_tint = D::Tint::kBackground;
               d.frame_icons = IconType::Gift;
               // Four nodes, each with its own colour column of the row shown.
               d.tints = {{"bg/describe_bg", &ConfSell::rewardTitleColor},
                          {"bg/hero_bg", &ConfSell::bgEffectColor},
                          {"bg/image_effect", &ConfSell::bgEffectColor2},
                          {"bg/name_bg", &ConfSell::nameBgImageColor}};
             }),
        With(Listed(W::Window_CollectionGift, GiftType::CollectionGift, 3),
             [](D& d) {
               // Listed turned the report on; this window goes without it.
               d.pay_report = false;
               d.close_report = D::CloseReport::kOnHide;
               d.lead_slot_ends = true;
               d.cell_scales = {1.05F, 0.75F, 0.68F};
             }),
        With(StoreOffer(W::Window_MopItemGift, GiftType::MopItemGift, R::kTokens, false),
             [](D& d) {
               d.log_handlers = true;
               d.background_tint = D::Tint::kTitleBackground;
               // Its gems, as the row's first picture shows them.
               d.avatar = "Diamond";
               d.avatar_picture = 0;
             }),
        With(Training(W::Window_HeroTrainGift, GiftType::HeroTrainGift), HeroTraining),
        With(Training(W::Window_HeroGift, GiftType::HeroGift), HeroTraining),
        With(Listed(W::Window_NewYearsGift, GiftType::NewYearsGift, 5),
             [](D& d) {
               d.vouchers = true;
               d.pay_report = false;
               d.close_report = D::CloseReport::kOnHide;
               d.lead_slot_ends = true;
               d.cap_by_slot = true;
               d.cell_scales = {0.8F};
               d.stock_colour = "#9feb30";
               d.stock_at_zero = true;
               d.bare_discount = true;
               d.dispose_on_close = true;
             }),
        With(StoreOffer(W::Window_TalentGift, GiftType::TalentGift, R::kTokens, true),
             [](D& d) { d.background_tint = D::Tint::kBackground; }),
        ElementOffer(W::Window_ElementGift, GiftType::ElementGift),
        Festival(W::Window_SpringFestivalGift, GiftType::SpringFestivalGift),
        Festival(W::Window_BlackFridayGift, GiftType::BlackFridayGift),
        // Its frame is of the gift pictures, and its text takes the row's colours.
        With(ShowcaseOffer(W::Window_MonthlyGift, GiftType::MonthlyGift, S::kKind),
             [](D& d) {
               // The entry passes kKind to ShowcaseOffer, so this window starts from its kind and
               // not from a sale number like the rest of the showcase family.
               d.first_held = true;
               d.vouchers = true;
               d.stock_at_zero = true;
               d.frame_icons = IconType::Gift;
               d.desc_colours = true;
               d.gem_picture = true;
               d.count_icons = true;
               d.stays_without_offer = true;
               d.background_tint = D::Tint::kBackground;
               d.second_background = "bg/Bg1";
               d.tints = {{"bg/Bg3", &ConfSell::rewardTitleColor},
                          {"bg/Rect_Effect/Image_Bg1", &ConfSell::bgEffectColor, true},
                          {"bg/Rect_Effect/Image_Bg2", &ConfSell::bgEffectColor2, true}};
             }),
        With(Listed(W::Window_DuplexGift, GiftType::DuplexGift, 2),
             [](D& d) {
               d.pay_report = false;
               d.close_report = D::CloseReport::kOnHide;
               d.lead_slot_ends = true;
               d.cell_scales = {0.9F, 0.78F};
             }),
        With(PopUpOffer(W::Window_CarnivalGift, GiftType::CarnivalGift),
             [](D& d) {
               d.rewards = R::kTokens;
               d.pay_report = true;
               d.close_report = D::CloseReport::kOnHide;
               d.grey_sold_out = false;
               d.stock_at_zero = true;
               d.cell_scales = {1.4F};
               d.gems_alone_special = true;
               // This window starts from PopUpOffer and not from StoreOffer, so the store family's
               // settings that it shares, such as the scale of 1.4 and the stock line at 0, are
               // repeated here and must be changed in both places.
               d.upper_title = true;
               d.title_look = D::TitleLook::kSolid;
               d.first_held = true;
             }),
        With(StoreOffer(W::Window_ValhollGift1, GiftType::ValhollGift1, R::kCells, false),
             [](D& d) { d.max_cells = 1; }),
        With(StoreOffer(W::Window_ValhollGift2, GiftType::ValhollGift2, R::kCells, false),
             [](D& d) {
               d.max_cells = 3;
               d.cell_scales = {0.9F};
             }),
        With(Paged(W::Window_S2ChallengeGift, GiftType::S2ChallengeGift, T::S2ChallengeGift, 5),
             [](D& d) {
               d.rewards = R::kGroupsNoCells;
               // Sets two tab fields by name and leaves the others at their defaults. An entry
               // that assigns a whole braced list, as the ones below do, replaces all of them.
               d.tabs.without_offer = "Ui_Sell_frame_114";
               d.tabs.with_offer = "Ui_Sell_frame_115";
             }),
        Paged(W::Window_S3ChallengeGift, GiftType::S3ChallengeGift, T::S3ChallengeGift, 4),
        With(Paged(W::Window_S4ChallengeGift, GiftType::S4ChallengeGift, T::S4ChallengeGift, 4),
             [](D& d) { d.tabs = {"Ui_Sell_frame_227", "Ui_Sell_frame_226", true, ""}; }),
        With(Paged(W::Window_S5ChallengeGift, GiftType::S5ChallengeGift, T::S5ChallengeGift, 4),
             [](D& d) { d.tabs = {"Ui_Sell_frame_198", "Ui_Sell_frame_197", true, "#0B1022"}; }),
        Challenge(W::Window_ChallengeGift, GiftType::ChallengeGift),
        Challenge(W::Window_TavernChallengeGift, GiftType::TavernChallengeGift),
        // Not a challenge window by class, it names its pop-up here.
        With(Challenge(W::Window_ArtifactChallengeGift, GiftType::ArtifactChallengeGift),
             [](D& d) { d.pop_ups = {{0, P(T::ArtifactChallengeGift)}}; }),
        With(StoreOffer(W::Window_ResourcesGift, GiftType::ResourcesGift, R::kTokens, true),
             [](D& d) {
               d.vouchers = true;
               d.background_tint = D::Tint::kBackground;
             }),
        With(Training(W::Window_MilitaryExpGift, GiftType::MilitaryExpGift),
             [](D& d) {
               d.vouchers = true;
               d.title_look = D::TitleLook::kDarkUnder;
               d.dispose_on_close = true;
             }),
        With(Listed(W::Window_OptionalGift, GiftType::OptionalGift, 7),
             [](D& d) {
               // Replaces the kSlots that Listed has set: the seven offers become pages behind
               // tabs, and with announce_upto at 0 the last announced page is the first one.
               d.source = S::kPaged;
               d.announce_upto = 0;
               d.vouchers = true;
               d.pay_report = false;
               d.close_report = D::CloseReport::kOnHide;
               d.cell_scales = {1};
               d.few_cells_scale = 1.3F;
               d.tabs.alternatives = true;
               d.open_guide = kOptionalOpenGuide;
               d.buy_guide = kOptionalBuyGuide;
               d.help_title = "ascension_meterials_offer_tips_title";
               d.help_text = "ascension_meterials_offer_tips_desc";
               d.dispose_on_close = true;
               // Its frame and background are of the gift pictures, both counted for release.
               d.frame_icons = IconType::Gift;
               d.row_background = true;
               d.count_icons = true;
             }),
        With(StoreOffer(W::Window_ArtifactGift, GiftType::ArtifactGift, R::kOwn, false),
             [](D& d) {
               d.vouchers = true;
               d.log_handlers = true;
               d.closing = D::Closing::kDispose;
             }),
        With(ShowcaseOffer(W::Window_FantasticOpening, GiftType::FantasticOpening),
             [](D& d) {
               d.max_cells = 3;
               d.stock_at_zero = true;
               d.row_background = true;
               d.gem_picture = true;
             }),
        With(PopUpOffer(W::Window_FirstPayGift, GiftType::FirstPay),
             [](D& d) {
               d.source = S::kFirstPay;
               // Set by hand, because this entry does not come from Paged, which would fill the
               // pop-up in.
               d.pop_ups = {{0, P(T::FirstPayGift)}};
               d.closing = D::Closing::kDispose;
               d.row_title_colours = false;
               d.close_report = D::CloseReport::kOnHide;
             }),
        With(Listed(W::Window_OneYearGift, GiftType::OneYearGift, 3),
             [](D& d) {
               d.pay_report = false;
               d.close_report = D::CloseReport::kOnHide;
               d.lead_slot_ends = true;
               d.cell_scales = {0.6F};
               d.log_handlers = true;
               d.first_slot_claimed = true;
             }),
        With(StoreOffer(W::Window_AllianceGift, GiftType::AllianceGift, R::kOwn, false),
             [](D& d) {
               d.vouchers = true;
               d.closing = D::Closing::kDispose;
             }),
        With(StoreOffer(W::Window_PubGift, GiftType::PubGift, R::kOwn, false),
             [](D& d) {
               d.vouchers = true;
               d.closing = D::Closing::kDispose;
               d.background_tint = D::Tint::kBackground;
               d.tints = {{"bg/Rect_Effect1/Image_Bg1", &ConfSell::bgEffectColor},
                          {"bg/Rect_Effect2/Image_Bg1", &ConfSell::bgEffectColor},
                          {"bg/Rect_Effect1/Image_Bg2", &ConfSell::bgEffectColor2},
                          {"bg/Rect_Effect2/Image_Bg2", &ConfSell::bgEffectColor2}};
             }),
        With(StoreOffer(W::Window_ResourcesFoodGift, GiftType::ResourcesFoodGift, R::kTokens, true),
             [](D& d) {
               d.title_picture = IconType::Token;
               d.background_tint = D::Tint::kBackground;
             }),
        With(StoreOffer(W::Window_ResourcesIronGift, GiftType::ResourcesIronGift, R::kTokens, true),
             [](D& d) {
               d.title_picture = IconType::Token;
               d.background_tint = D::Tint::kBackground;
             }),
        With(StoreOffer(W::Window_ResourcesOreGift, GiftType::ResourcesOreGift, R::kOwn, true),
             [](D& d) {
               d.title_picture = IconType::Gift;
               d.background_tint = D::Tint::kBackground;
             }),
        With(Side(W::Window_ClimbGift, GiftType::ClimbGift, 5, S::kShowList),
             [](D& d) {
               // The window of this id is Window_ClimbGiftScript, which does not derive from
               // GiftOfferWindow and has its own constant for this colour. A new colour has to be
               // set in both places; the entry is what lets Find, Show and WindowOfKind reach the
               // window.
               d.stock_colour = "#ADFF31";
               d.close_report = D::CloseReport::kOnHide;
             }),
        With(Training(W::Window_HeroUltimateTrainGift, GiftType::HeroUltimateTrainGift),
             [](D& d) {
               // Replaces the family's kOwn, and the title comes from a fixed key, so the row's
               // title colours are switched off with it.
               d.rewards = R::kTraining;
               d.title_key = "hero_exp_gift_name_001";
               d.row_title_colours = false;
               d.closing = D::Closing::kDispose;
               d.close_report = D::CloseReport::kNone;
             }),
        With(StoreOffer(W::Window_VipGift, GiftType::VipGift, R::kTokens, true),
             [](D& d) {
               // StoreOffer works by kind; this window needs the sale number that it is opened
               // with.
               d.source = S::kParamSn;
               d.title_key = "vip_gift_name";
               d.row_title_colours = false;
               d.open_effect = false;
             }),
        With(Tower(W::Window_RadodivTowerGift, GiftType::RadodivTowerGift, T::RadodivTowerGift),
             [](D& d) { d.after_gem_shop = D::AfterGemShop::kElementGift; }),
        With(Tower(W::Window_NewRadodivTowerGift, GiftType::NewRadodivTowerGift,
                   T::NewRadodivTowerGift),
             [](D& d) { d.tabs.keep_past_announced = true; }),
        With(ShowcaseOffer(W::Window_MythologyGift, GiftType::MythologyGift),
             [](D& d) {
               d.vouchers = true;
               d.max_cells = 5;
               d.stock_at_zero = true;
               d.row_background = true;
               d.background_tint = D::Tint::kBackground;
               d.gem_picture = true;
               d.tints = {{"bg/Rect_Effect/Image_Bg1", &ConfSell::bgEffectColor},
                          {"bg/Rect_Effect/Image_Bg2", &ConfSell::bgEffectColor2}};
               d.avatar = "Img_Avatar";
             }),
        // Their tabs differ in art; on both the selection sits at the selected tab's middle.
        // A tap beside them closes them without a report; their button reports.
        With(Paged(W::Window_MysteriousGift, GiftType::MysteriousGift, T::MysteriousGift, 3),
             [](D& d) {
               d.tabs = {"Ui_Sell_frame_227", "Ui_Sell_frame_226", true, ""};
               d.close_report = D::CloseReport::kOnHide;
             }),
        With(Paged(W::Window_BalanceBattleGift, GiftType::MysteriousGift, T::MysteriousGift, 3),
             [](D& d) {
               // Has the same kind as the entry above, where a scan by kind would stop.
               // WindowOfKind therefore reaches this window through kColumnWindows and not through
               // the table.
               d.tabs = {"Ui_Sell_frame_198", "Ui_Sell_frame_197", true, ""};
               d.close_report = D::CloseReport::kOnHide;
             }),
    };
    // The four event offers are the element window with another default kind.
    const std::pair<int, GiftType> events[] = {
        {W::Window_S2EventGift, GiftType::S2EventGift},
        {W::Window_MonthEventGift, GiftType::MonthEventGift},
        {W::Window_TavernEventGift, GiftType::TavernEventGift},
        {W::Window_RadodivEventGift, GiftType::RadodivEventGift}};
    // Each event gets an entry with its own id and kind, so WindowOfKind can find it, although one
    // class draws them all.
    for (const auto& [id, kind] : events) {
      list.push_back(ElementOffer(id, kind));
    }
    return list;
  }();
  return all;
}

// Unlike Find, this throws for an unknown id. A window class whose entry is missing from the table
// thus fails as it is constructed and never runs on an empty descriptor.
const D& DescOf(int id) {
  const auto found = gift_windows::Find(id);
  if (!found) throw std::out_of_range(fmt::format("no gift offer window {}", id));
  return *found;
}

// Each class keeps its name and passes its descriptor.
#define GIFT_WINDOW(Class, Id)                           \
  class Class final : public GiftOfferWindow {           \
   public:                                               \
    Class() : GiftOfferWindow(DescOf(WindowType::Id)) {} \
  };
// These classes add nothing to GiftOfferWindow but the choice of descriptor. Class and id are
// separate arguments because they can differ, as for Window_MopItemGiftScript and
// Window_MopItemGift.
GIFT_WINDOW(Window_Diamond1Gift, Window_Diamond1Gift)
GIFT_WINDOW(Window_Diamond2Gift, Window_Diamond2Gift)
GIFT_WINDOW(Window_Diamond3Gift, Window_Diamond3Gift)
// The token offer names its gems, and shows each thing of the drop that the server sent with the
// offer in an item cell of its own; it shows no cell of a drop that it would only guess.
class Window_TokenGift final : public GiftOfferWindow {
 public:
  Window_TokenGift() : GiftOfferWindow(DescOf(WindowType::Window_TokenGift)) {}

 private:
  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    reward_parent_ = Child("Offer/reward/RewardParent");
    common_item_ = Child("Offer/reward/CommonItem");
    // The pattern stays hidden; OnDrawn copies it and switches the copies on.
    common_item_->SetActive(false);
  }

  void OnDrawn() override {
    HOTFIX(this);
    // Emptied before the first return, so an offer that is no longer held leaves no cells behind,
    // and a redraw does not add a second set.
    reward_parent_->DestroyChildren();
    const GiftOffer& offer = ShownOffer();
    // The drop is read only past this test: a record can come without one, and then the row stays
    // empty.
    if (!offer.IsHeld() || !offer.info->getDropInfo()) return;
    // A drop without gems shows no heap of none; below a heap the cells stand lower.
    const bool gems = offer.info->dropinfo().getDiamond() > 0;
    // The heap is only ever hidden here; showing it is left to the frame. The group may be missing
    // from the template, hence the test of the reference.
    if (const Ref<Node> heap = View(0).groups[0]; heap && !gems) heap->SetActive(false);
    // Set on every drawing, in both directions, because the node keeps its position: after an
    // offer with gems, at -260, one without has to return to 0.
    reward_parent_->SetPosition({0, gems ? kBelowGems : 0});
    for (const msg::DBonus& bonus : offer.info->dropinfo().getBonus()) {
      const Ref<TrainGiftPropItem> cell =
          CanvasUIHelper::AddChild<TrainGiftPropItem>(reward_parent_, common_item_);
      cell->Init();
      cell->SetData(bonus.getAmountType(), bonus.getAmount());
      // Switched on last, so the pattern's own contents do not show before the data is in.
      cell->GetNode().SetActive(true);
    }
  }

  static constexpr float kBelowGems = -260;
  Ref<Node> reward_parent_, common_item_;
};
// The ascension offer describes itself by its first reward line, and wears its ribbon.
class Window_HeroAscendedGift final : public GiftOfferWindow {
 public:
  Window_HeroAscendedGift() : GiftOfferWindow(DescOf(WindowType::Window_HeroAscendedGift)) {}

 private:
  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    Bind(ribbon_, "flag/tip");
  }

  void OnDrawn() override {
    HOTFIX(this);
    const auto& row = ShownOffer().sell;
    if (!row) return;
    // An empty column clears the label instead of skipping it; otherwise the text of an earlier
    // row would stay. The label itself may be missing from the template.
    if (View(0).desc) View(0).desc->SetText(row->itemDesc.empty() ? "" : Tr(row->itemDesc.front()));
    if (ribbon_) ribbon_->SetText(row->ribbonDesc.empty() ? "" : Tr(row->ribbonDesc));
  }

  Ref<Label> ribbon_;
};
// These two have a step of their own after the look-up, with no body: the script layer may give
// it one.
#define GIFT_WINDOW_WITH_INIT_DATA(Class, Id)            \
  class Class final : public GiftOfferWindow {           \
   public:                                               \
    Class() : GiftOfferWindow(DescOf(WindowType::Id)) {} \
    void OnInit() override {                             \
      HOTFIX(this);                                      \
      GiftOfferWindow::OnInit();                         \
      InitData();                                        \
    }                                                    \
    void InitData() { HOTFIX(this); }                    \
  };
GIFT_WINDOW_WITH_INIT_DATA(Window_CollectionGiftScript, Window_CollectionGift)
GIFT_WINDOW(Window_MopItemGiftScript, Window_MopItemGift)
GIFT_WINDOW(Window_NewYearsGift, Window_NewYearsGift)
GIFT_WINDOW(Window_TalentGift, Window_TalentGift)
GIFT_WINDOW(Window_DuplexGift, Window_DuplexGift)
GIFT_WINDOW(Window_CarnivalGift, Window_CarnivalGift)
GIFT_WINDOW(Window_ValhollGift2, Window_ValhollGift2)
GIFT_WINDOW(Window_S2ChallengeGift, Window_S2ChallengeGift)
GIFT_WINDOW(Window_S3ChallengeGift, Window_S3ChallengeGift)
GIFT_WINDOW(Window_S4ChallengeGift, Window_S4ChallengeGift)
GIFT_WINDOW(Window_S5ChallengeGift, Window_S5ChallengeGift)
GIFT_WINDOW(Window_OptionalGift, Window_OptionalGift)
GIFT_WINDOW(Window_FirstPayGift, Window_FirstPayGift)
GIFT_WINDOW_WITH_INIT_DATA(Window_OneYearGiftScript, Window_OneYearGift)
GIFT_WINDOW(Window_ResourcesFoodGift, Window_ResourcesFoodGift)
GIFT_WINDOW(Window_ResourcesIronGift, Window_ResourcesIronGift)
GIFT_WINDOW(Window_RadodivTowerGift, Window_RadodivTowerGift)
GIFT_WINDOW(Window_NewRadodivTowerGift, Window_NewRadodivTowerGift)
#undef GIFT_WINDOW

// The starter offers show a poster: three pictures of what they hold, and seven lines about it.
class Window_NewbieGift final : public GiftOfferWindow {
 public:
  Window_NewbieGift() : GiftOfferWindow(DescOf(WindowType::Window_NewbieGift)) {}

 private:
  static constexpr int kPictures = 3;
  // Six lines sit at des1 to des6; the seventh stands apart under the third picture's tip and is
  // bound separately.
  static constexpr int kLines = 7;

  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    for (int i = 0; i < kPictures; ++i) Bind(pictures_[i], Format("gift{0}", i + 1));
    for (int i = 0; i < kLines - 1; ++i) Bind(lines_[i], Format("des{0}", i + 1));
    Bind(lines_[kLines - 1], "gift3_tip/tip");
    Bind(ribbon_, "flag/tip");
    Bind(floor_, "floor");
    Bind(middle_, "middle_bg");
    Bind(frame_, "BgKuangImage");
    Bind(title_, "Title");
    Bind(time_, "Time/Item/Text");
    Bind(background_, "bg");
    Bind(plate_, "describe_bg");
    Bind(hero_glow_, "hero_bg");
    Bind(glows_[0], "Image_Bg1");
    Bind(glows_[1], "Image_Bg2");
  }

  // Counts characters, not bytes: in UTF-8 each byte after a character's first has the top bits
  // 10. For é, the bytes C3 A9, C3 & C0 is C0 and counts, while A9 & C0 is 80 and does not, which
  // makes 1. The mask gives the same result whether char is signed or not.
  static size_t CodePoints(std::string_view text) {
    HOTFIX_RETURN(nullptr, text);
    return std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
  }

  void OnOpen() override {
    HOTFIX(this);
    GiftOfferWindow::OnOpen();
    // After the frame's own step on every frame: a long count-down is drawn smaller.
    On(RunTimer::Instance().OnUpdate, [this] {
      constexpr size_t kLongTime = 7;
      constexpr float kSmall = 30;
      constexpr float kLarge = 40;
      // Runs on each frame, as the text grows shorter while the window is open. A text like
      // 1:00:00 has seven characters and gets 30; 59:59 has five and gets 40.
      time_->SetFontSize(CodePoints(time_->Text()) >= kLongTime ? kSmall : kLarge);
    });
    // Looked at after the frame's OnOpen, which may leave the window closed or without a row; then
    // nothing more is drawn.
    const auto& row = ShownOffer().sell;
    if (!IsOpen() || !row) return;
    // A short column leaves the rest of the poster as the template has it.
    const IconType kinds[kPictures] = {IconType::Shop, IconType::Item, IconType::Item};
    // The loop stops at the shorter of the two, so a row with two pictures fills the first two
    // places and one with five never runs past the third. The first name is looked up among the
    // shop icons, the others among the item icons.
    for (int i = 0; i < kPictures && i < std::ssize(row->itemImage); ++i)
      SetIcon(pictures_[i], kinds[i], row->itemImage[i], &NeedUnload());
    for (int i = 0; i < kLines && i < std::ssize(row->itemDesc); ++i) {
      lines_[i]->SetText(Tr(row->itemDesc[i]));
      if (i >= 1 && i < kLines - 1 && !row->itemDescColor.empty())
        lines_[i]->SetTint(TextUtil::GetColorFromHtml(row->itemDescColor));
    }
    // An empty column keeps the template's ribbon text here, where the ascension offer clears it.
    if (!row->ribbonDesc.empty()) ribbon_->SetText(Tr(row->ribbonDesc));
    // The tints that the row gives; the first glow is half seen.
    constexpr float kFirstGlow = 0.49F;
    // An empty colour leaves the part as the template tints it. A given alpha replaces the
    // colour's own; nullopt keeps the colour as parsed. The part's type is left open so that any
    // class with SetTint will do.
    const auto tint = [](const auto& part, const std::string& html, std::optional<float> alpha) {
      if (html.empty()) return;
      const Color colour = TextUtil::GetColorFromHtml(html);
      part->SetTint(alpha ? colour.WithAlpha(*alpha) : colour);
    };
    tint(background_, row->bgImageColor, std::nullopt);
    tint(plate_, row->rewardTitleColor, std::nullopt);
    tint(hero_glow_, row->bgEffectColor, std::nullopt);
    tint(glows_[0], row->itemImageEffectColor1, kFirstGlow);
    tint(glows_[1], row->itemImageEffectColor2, std::nullopt);
  }

  // Two of the starter offers have a look of their own, title included, which every drawing
  // keeps.
  void OnDrawn() override {
    HOTFIX(this);
    const auto& row = ShownOffer().sell;
    if (!row) return;
    struct TitleFont {
      const char* top;
      const char* bottom;
      const char* outline;
      float width;
    };
    // What sets one sale number apart; applied on top of what the frame has just drawn.
    struct Look {
      int sn;
      bool floor;
      IconType middle_icons;
      const char* middle;
      const char* frame;
      TitleFont title;
    };
    // Found by sale number: 10101 shows the floor node and 10102 hides it. A row that is not
    // listed keeps the frame's own title and the template's pictures, so a new starter offer needs
    // an entry only if it is to look different.
    static constexpr Look kLooks[] = {{10101,
                                       true,
                                       IconType::Public,
                                       "Ui_common_frame_190",
                                       "Ui_Sell_frame_11",
                                       {"#FFFBE6", "#FFC23A", "#6B2A00", 6}},
                                      {10102,
                                       false,
                                       IconType::Gift,
                                       "Ui_Sell_frame_09",
                                       "Ui_Sell_frame_12",
                                       {"#F2FBFF", "#7CCBFF", "#0B2A5A", 6}}};
    for (const Look& look : kLooks) {
      if (look.sn != row->sn) continue;
      floor_->SetActive(look.floor);
      // The middle picture takes its icon set from the table because the two looks differ in it;
      // the frame picture comes from the gift icons for both.
      SetIcon(middle_, look.middle_icons, look.middle, &NeedUnload());
      SetIcon(frame_, IconType::Gift, look.frame, &NeedUnload());
      // Gradient, outline colour and width are set together, so that nothing of the row's own
      // title look shows through.
      title_->SetGradient(TextUtil::GetColorFromHtml(look.title.top),
                          TextUtil::GetColorFromHtml(look.title.bottom));
      title_->SetOutlineColor(TextUtil::GetColorFromHtml(look.title.outline));
      title_->SetOutlineWidth(look.title.width);
    }
  }

  Ref<Image> pictures_[kPictures];
  Ref<Label> lines_[kLines];
  Ref<Label> ribbon_;
  Ref<Node> floor_;
  Ref<Image> middle_;
  Ref<Image> frame_;
  Ref<Label> title_;
  // This class does not write the text; it reads its length and sets the font size to suit.
  Ref<Label> time_;
  Ref<Image> background_, plate_, hero_glow_;
  Ref<Image> glows_[2];
};

// The VIP offer shows a strip of the VIP pass's pictures that scrolls on by itself without end.
class Window_VipGift final : public GiftOfferWindow {
 public:
  Window_VipGift() : GiftOfferWindow(DescOf(WindowType::Window_VipGift)) {}

 private:
  static constexpr int kPictures = 5;
  static constexpr float kStep = 2;      // Canvas units on every second frame.
  static constexpr float kSpacing = 12;  // Between two pictures, as the template has it.

  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    Bind(strip_, "Rect_VipPass/Scroll View");
    // The list has no end and asks for a row by index, which may lie on either side of 0, hence
    // the absolute value. Index 7 gives 7 % 5 + 1 = 3 and so Image3; index -1 gives Image2.
    strip_->Init(VirtualList::kUnbounded,
                 {BindingOwner(), [this](int index) {
                    return strip_->NewRow(Format("Image{0}", std::abs(index) % kPictures + 1));
                  }});
  }

  void OnOpen() override {
    HOTFIX(this);
    GiftOfferWindow::OnOpen();
    // Each opening starts from the first picture again.
    scrolled_ = 0;
    On(RunTimer::Instance().OnUpdate, [this] {
      // The step is taken on even frames only. Until the list has built a row there is no length
      // to measure by, and front() on an empty list would be undefined.
      if (Clock::Frame() % 2 != 0 || strip_->Rows().empty()) return;
      // The distance from one picture's start to the next; it takes the first row's length for all
      // of them, so the pictures have to be equally long.
      const float pitch = strip_->Rows().front().length + kSpacing;
      scrolled_ += kStep;
      const int index = FloorToInt(scrolled_ / pitch);
      // Splits the way travelled into whole pictures and a rest. With a length of 100 the pitch is
      // 112; after 60 steps 120 units are done, so the index is 1 and the offset -(120 - 112) =
      // -8. The rest stays below one pitch, which is why the strip moves on without a jump from
      // one picture to the next.
      strip_->JumpTo(index, -(scrolled_ - static_cast<float>(index) * pitch));
    });
  }

  // The whole way since the opening. It is not wrapped after five pictures; the row builder does
  // that by index.
  float scrolled_ = 0;
  Ref<VirtualList> strip_;
};

// The fourth gem offer describes itself in capitals between two emblems, on a tinted plate.
class Window_Diamond4Gift final : public GiftOfferWindow {
 public:
  Window_Diamond4Gift() : GiftOfferWindow(DescOf(WindowType::Window_Diamond4Gift)) {}

 private:
  void OnInit() override {
    HOTFIX(this);
    GiftOfferWindow::OnInit();
    Bind(plate_, "describe_bg");
    Bind(text_, "describe_bg/desc");
    Bind(icons_[0], "describe_bg/desc_icon1");
    Bind(icons_[1], "describe_bg/desc_icon2");
  }

  // The text and emblems are set once for each opening and not in OnDrawn, so a redraw while the
  // window is open does not renew them.
  void OnOpen() override {
    HOTFIX(this);
    GiftOfferWindow::OnOpen();
    const auto& row = ShownOffer().sell;
    if (!IsOpen() || !row) return;
    if (!row->rewardTitleColor.empty())
      plate_->SetTint(TextUtil::GetColorFromHtml(row->rewardTitleColor));
    // Capitals are made after the translation, since the key has to be looked up as the row spells
    // it.
    if (!row->itemDesc.empty()) text_->SetText(ToUpper(Tr(row->itemDesc.front())));
    for (const Ref<Image>& icon : icons_) {
      // Both emblems take the same picture; without a name they keep the template's.
      if (!row->rewardTitleBg.empty())
        SetIcon(icon, IconType::BattleUIMatch, row->rewardTitleBg, &NeedUnload());
    }
  }

  Ref<Image> plate_;
  Ref<Label> text_;
  Ref<Image> icons_[2];
};

// The element window serves the four event offers too. Its recharge package row says how an
// offer sells: for gems, it reads its gem price beside a gem; otherwise, though it may still cost
// gems, its store price. The gems and the bonuses take smaller cells than the resources, and the
// event offers draw their bonuses as the gems.
class Window_ElementGift final : public GiftOfferWindow {
 public:
  // The id picks the descriptor, and with it the kind that OnDrawn asks for, so one class can
  // stand behind five window ids.
  explicit Window_ElementGift(int id = WindowType::Window_ElementGift)
      : GiftOfferWindow(DescOf(id)) {}

 private:
  // Runs on top of the frame's drawing and replaces its price, badge and cells. For an offer that
  // is not held it changes nothing.
  void OnDrawn() override {
    HOTFIX(this);
    constexpr int kFree = 3, kGems = 2;
    const GiftOffer& offer = ShownOffer();
    if (!offer.IsHeld()) return;
    // The row may be missing, and then the offer does not count as sold for gems.
    const auto recharge = ConfRechargePackage::Get(offer.Sn());
    const bool for_gems = recharge && recharge->sellType == kGems;
    // Without a package there is no price to read. With a recharge row, sellType 2 shows showPrice
    // and any other type uiPrice; without one, only a package of sellType 3 gets its uiPrice, and
    // the rest keep the text that the frame has set.
    if (offer.package && (recharge || offer.package->sellType == kFree))
      View(0).price->SetText(for_gems ? offer.package->showPrice : offer.package->uiPrice);
    // No discount.
    if (View(0).hot) View(0).hot->SetActive(false);
    if (View(0).gem_icon) View(0).gem_icon->SetActive(for_gems);
    // The row's rewardTitleBg serves as the element's name here. When it is empty, icon and effect
    // are both hidden, and both are shown again as soon as a later row names one.
    const std::string& element = offer.sell->rewardTitleBg;
    const Ref<Image> icon = Child("Offer/ElementIcon")->Require<Image>();
    icon->GetNode().SetActive(!element.empty());
    Child("Offer/Rect_Effect")->SetActive(!element.empty());
    if (!element.empty()) SetElementBadge(icon, element, &NeedUnload());
    const auto drop = GiftModel::Instance().GetGiftDrop(offer.Sn());
    // Returns before the cells are touched, so without a drop those that the frame has drawn stay.
    if (!drop) return;
    constexpr int kCells = 2, kPlain = 1, kGemLike = 9;
    constexpr float kSmall = 0.8F;
    const OfferView& view = View(0);
    // The frame has already filled this group; its cells are removed so that the rewards do not
    // appear twice.
    view.items[kCells]->DestroyChildren();
    // The class serves several kinds, so the bonus layout is chosen by the kind it runs under: 1
    // for the element offer, 9 for the events, the same as for the gems.
    const int bonus_layout = Kind() == K(GiftType::ElementGift) ? kPlain : kGemLike;
    for (const offer_rewards::Line& line : offer_rewards::Resources(*drop)) {
      // amountType 1 marks the gems: they get scale 0.8 and layout 9, any other resource scale 1
      // and layout 1. The bonuses are added in a second loop, so they stand after all resources.
      const bool gems = line.amountType == 1;
      offer_rewards::Add(view.items[kCells], view.item[kCells], line, gems ? kSmall : 1,
                         gems ? kGemLike : kPlain);
    }
    for (const offer_rewards::Line& line : offer_rewards::Bonuses(*drop))
      offer_rewards::Add(view.items[kCells], view.item[kCells], line, kSmall, bonus_layout);
  }
};

// The two mysterious windows close on a tap beside them.
class Window_MysteriousGift : public GiftOfferWindow {
 public:
  explicit Window_MysteriousGift(int id = WindowType::Window_MysteriousGift)
      : GiftOfferWindow(DescOf(id)) {}
  void OnBlockerClick() override {
    HOTFIX(this);
    // Id belongs to the window that is open, so the derived class closes itself and not its base's
    // window.
    WindowManager::HideWindow(Id());
  }
};
class Window_BalanceBattleGift final : public Window_MysteriousGift {
 public:
  Window_BalanceBattleGift() : Window_MysteriousGift(WindowType::Window_BalanceBattleGift) {}
};

// The column opens the balance battle window for the kind that pops up the mysterious one.
const std::map<int, int> kColumnWindows = {
    {K(GiftType::MysteriousGift), W::Window_BalanceBattleGift}};

}  // namespace

namespace gift_windows {

// Gives null for an unknown id, which callers have to test. The pointer leads into the static
// table, so it may be kept but must not be deleted.
Ptr<const OfferWindowDesc> Find(int id) {
  const auto& all = Descriptors();
  const auto found = std::ranges::find(all, id, &D::id);
  return found == all.end() ? nullptr : &*found;
}

// True only if the window was really asked to open, so a caller can go on to something else after
// false. The flag tells OpeningData whether the player asked for the window or it popped up by
// itself.
bool Show(int id, bool pop_up) {
  const auto desc = Find(id);
  if (!desc) return false;
  const auto data = GiftOfferWindow::OpeningData(
      *desc, 0, pop_up ? GiftOfferWindow::Opening::kPopUp : GiftOfferWindow::Opening::kAsked);
  // No opening data means there is nothing to show, and the window manager is not called at all.
  if (!data) return false;
  WindowManager::ShowWindow(id, *data);
  return true;
}

// The exceptions come first. For the mysterious kind the table alone would give
// Window_MysteriousGift, its first entry of that kind, while the map gives
// Window_BalanceBattleGift. A kind without a window yields 0, and the callers here treat that as
// none.
int WindowOfKind(int kind) {
  if (kColumnWindows.contains(kind)) return kColumnWindows.at(kind);
  for (const D& desc : Descriptors()) {
    if (desc.kind == kind) return desc.id;
  }
  return 0;
}

bool ShowKind(int kind) {
  const int id = WindowOfKind(kind);
  return id != 0 && Show(id);
}

// Lists each kind once, in the order in which its first offer appears, the left side before the
// right: three offers of one kind still make one entry.
std::vector<int> HeldKinds() {
  std::vector<int> kinds;
  const GiftModel& model = GiftModel::Instance();
  for (const auto& side : {model.GetLeftGift(), model.GetRightGift()}) {
    for (const msg::DGiftInfo& info : side) {
      const int kind = ConfSell::Get(info.getSn())->type;
      // A kind counts only if it is not listed yet, has a window, still has time left or does not
      // run out, and OpeningData finds something to open with. The && chain keeps this order, so
      // the look-up of the window comes before its descriptor is dereferenced.
      if (std::ranges::find(kinds, kind) == kinds.end() && WindowOfKind(kind) != 0 &&
          (SecondsLeft(kind) >= 0 || !RunsOut(kind)) && Find(WindowOfKind(kind)) &&
          GiftOfferWindow::OpeningData(*Find(WindowOfKind(kind))))
        kinds.push_back(kind);
    }
  }
  return kinds;
}

// The shortest time among the offers still running, so the count-down shown for a kind follows the
// offer that ends first.
int SecondsLeft(int kind) {
  int soonest = -1;
  for (const msg::DGiftInfo& info : GiftModel::Instance().GetGiftInfoList(kind)) {
    const int left = GiftOffer::Of(info).SecondsLeft(GiftOffer::Rounding::kWhole);
    // Ended offers are passed over and do not pull the result below 0: 30, -1 and 12 give 12. An
    // offer with 0 seconds still counts as running, and -1 remains only when none does.
    if (left >= 0 && (soonest < 0 || left < soonest)) soonest = left;
  }
  return soonest;
}

// The first held offer speaks for the whole kind. Without an offer or a row the result is empty,
// not an error.
std::string IconOf(int kind) {
  const GiftModel::Offers offers = GiftModel::Instance().GetGiftInfoList(kind);
  const auto row = offers.empty() ? nullptr : ConfSell::Get(offers.front().getSn());
  return row ? row->mainIcon : std::string();
}

std::string CaptionOf(int kind) {
  const GiftModel::Offers offers = GiftModel::Instance().GetGiftInfoList(kind);
  const auto row = offers.empty() ? nullptr : ConfSell::Get(offers.front().getSn());
  // An empty key is not sent to the translation; the caption is then empty too.
  return row && !row->mainIconDesc.empty() ? Tr(row->mainIconDesc) : std::string();
}

// False in one case alone: the first-pay offer after the first payment. HeldKinds then keeps the
// kind whatever its time, and TimeLeftText shows none.
bool RunsOut(int kind) {
  return kind != static_cast<int>(GiftType::FirstPay) || !GiftModel::Instance().alreadyFirstPay;
}

std::string TimeLeftText(int kind) {
  const int left = SecondsLeft(kind);
  // Empty both when no offer is running and when the kind has no end to show; at 0 seconds there
  // is still a text.
  return left >= 0 && RunsOut(kind) ? TimeHelper::ToTimeText4(left) : std::string();
}

// Ids of the table that have no line here are left to the family functions called first. A new
// window needs both its entry in Descriptors and a binding; without the entry its constructor
// throws.
void Register() {
  RegisterTrainingWindows();
  RegisterSingleOfferWindows();
  RegisterAllianceWindow();
  RegisterFestivalWindows();
  RegisterPubWindow();
  RegisterShowcaseWindows();
  RegisterGiftTypeWindows();
  BindWindow<Window_NewbieGift>(W::Window_NewbieGift);
  BindWindow<Window_Diamond1Gift>(W::Window_Diamond1Gift);
  BindWindow<Window_Diamond2Gift>(W::Window_Diamond2Gift);
  BindWindow<Window_Diamond3Gift>(W::Window_Diamond3Gift);
  // Registered under a name as a component, not bound as a window.
  RegisterComponent<HeroAscendedGiftAwardItem>("HeroAscendedGiftAwardItem");
  BindWindow<Window_Diamond4Gift>(W::Window_Diamond4Gift);
  BindWindow<Window_TokenGift>(W::Window_TokenGift);
  BindWindow<Window_HeroAscendedGift>(W::Window_HeroAscendedGift);
  BindWindow<Window_CollectionGiftScript>(W::Window_CollectionGift);
  BindWindow<Window_MopItemGiftScript>(W::Window_MopItemGift);
  BindWindow<Window_NewYearsGift>(W::Window_NewYearsGift);
  BindWindow<Window_TalentGift>(W::Window_TalentGift);
  BindWindow<Window_DuplexGift>(W::Window_DuplexGift);
  BindWindow<Window_CarnivalGift>(W::Window_CarnivalGift);
  BindWindow<Window_ValhollGift2>(W::Window_ValhollGift2);
  BindWindow<Window_S2ChallengeGift>(W::Window_S2ChallengeGift);
  BindWindow<Window_S3ChallengeGift>(W::Window_S3ChallengeGift);
  BindWindow<Window_S4ChallengeGift>(W::Window_S4ChallengeGift);
  BindWindow<Window_S5ChallengeGift>(W::Window_S5ChallengeGift);
  RegisterChallengeWindows();
  RegisterClimbWindow();
  BindWindow<Window_OptionalGift>(W::Window_OptionalGift);
  BindWindow<Window_FirstPayGift>(W::Window_FirstPayGift);
  BindWindow<Window_OneYearGiftScript>(W::Window_OneYearGift);
  BindWindow<Window_ResourcesFoodGift>(W::Window_ResourcesFoodGift);
  BindWindow<Window_ResourcesIronGift>(W::Window_ResourcesIronGift);
  BindWindow<Window_VipGift>(W::Window_VipGift);
  BindWindow<Window_RadodivTowerGift>(W::Window_RadodivTowerGift);
  BindWindow<Window_NewRadodivTowerGift>(W::Window_NewRadodivTowerGift);
  BindWindow<Window_MysteriousGift>(W::Window_MysteriousGift);
  BindWindow<Window_BalanceBattleGift>(W::Window_BalanceBattleGift);
  // Five ids share one class. The id is given twice, once to bind and once for the constructor,
  // whose default would otherwise give every event window the descriptor of Window_ElementGift.
  for (const int id : {W::Window_ElementGift, W::Window_S2EventGift, W::Window_MonthEventGift,
                       W::Window_TavernEventGift, W::Window_RadodivEventGift})
    BindWindow<Window_ElementGift>(id, id);

  // Scripts get a plain yes or no here, not the pointer into the table.
  Expose("GiftWindows.IsGiftWindow", [](int id) { return static_cast<bool>(Find(id)); });
  // The pop-up presenter's way in: an opening the player did not ask for.
  Expose("GiftWindows.Show", [](int id) { return Show(id, true); });
  Expose("GiftWindows.ShowKind", &ShowKind);
  Expose("GiftWindows.HeldKinds", &HeldKinds);
  Expose("GiftWindows.SecondsLeft", &SecondsLeft);
  Expose("GiftWindows.IconOf", &IconOf);
  Expose("GiftWindows.CaptionOf", &CaptionOf);
  Expose("GiftWindows.TimeLeftText", &TimeLeftText);
}

}  // namespace gift_windows
