// The frame of every gift offer window: it chooses the held offers that its descriptor names, shows
// each in an offer view (title, discount, stock, count-down, rewards, price), counts down, sells
// them in the store, for gems or for nothing, and lets the next pop-up come when it closes. The
// windows differ only in their descriptors, so each class is a name over this one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/icons/icon_type.h"
#include "config/table_text.h"
#include "shop/gifts/gift_offer.h"
#include "ui/framework/ui_window.h"

class AwardItemScript1;
class GameButton;
class HeroDisplayHandlePool;
class Image;
class Label;
class Toggle;
class UILayoutResize;
class VirtualList;

struct OfferWindowDesc {
  // Where the offers come from.
  enum class Source {
    kKind,      // The offers of `kind`: the last by priority that has stock.
    kDataKind,  // The same, of the kind that the window is opened with, else `kind`.
    kParamSn,   // The offer that the window's GiftOfferParam names.
    kPaged,     // Every offer of the kind behind numbered tabs.
    kTiers,     // Tabs of tiers, and the last offer of the kind as a bottom offer for gems.
    kSlots,     // The first `pages` offers of the kind side by side.
    kShowList,  // The offers that the server wants shown, side by side; the rest blocked.
    kFirstPay,  // The first-pay offer: to the shop before paying, a claim afterwards.
  };
  // The two settings of the frame.
  enum class Side {
    kPopUp,     // Every 10th frame in whole seconds; follows the server's changes.
    kShowcase,  // Every 30th frame, truncated; shows the offer as it was opened.
  };
  enum class Rewards {
    kGroups,         // Gems alone, gems and cells, or cells alone.
    kGroupsNoCells,  // The same without the third: cells always go with the gem text.
    kCells,          // The gem text and the cells.
    kTokens,         // Every part of the drop as a cell, gems first.
    kGems,           // The gem text alone.
    kTiers,          // As kGroups, and without gems a fourth with the first thing featured.
    kBonuses,        // The bonuses alone, without the gems.
    // The items in a row, then the heroes in rows beneath, the fewest stars and relations first.
    kTraining,
    // A line for each reward, with its name and count: the gems first, then the bonuses.
    kEntries,
    kOwn,  // The window draws them itself, after the frame.
  };
  // How the row colours the title and the second title drawn beneath it.
  enum class TitleLook {
    // The title in the first two colours, outlined in the third; beneath, the fourth outlined in
    // the fifth.
    kGradient,
    // The title all in the first colour, outlined in the third; beneath, all in the second with
    // no outline.
    kSolid,
    // The title keeps the template's colours; beneath, a dark red.
    kDarkUnder,
  };
  enum class Closing { kHide, kRemember, kDispose };
  // When a close is reported: at every close, only when the window hides itself (its close
  // button, or the end of its offer), or never.
  enum class CloseReport { kOnClose, kOnHide, kNone };
  enum class AfterGemShop { kReopen, kElementGift };
  struct PopUp {
    int kind = 0;  // 0 for any kind.
    int type = 0;
  };
  struct Tabs {
    std::string without_offer = "Ui_Sell_frame_198";
    std::string with_offer = "Ui_Sell_frame_197";
    bool effect_at_origin = false;  // Else it keeps its offset under the new tab.
    std::string outline;            // Of an announced time.
    // Each tab stands for one alternative: it shows the last thing its offer holds, the first tab
    // is chosen at every opening and change, and an offer that holds fewer than two has no tab.
    bool alternatives = false;
    // Tabs past the announced offers keep the text they had, else it is emptied.
    bool keep_past_announced = false;
    IconType icons = IconType::Gift;  // Where the two pictures are found.
  };

  int id = 0;
  Source source = Source::kKind;
  int kind = 0;
  Side side = Side::kPopUp;
  int frames = 0;              // Between two count-down steps; 0 for the side's.
  std::vector<PopUp> pop_ups;  // Removed from the queue on close.
  int pages = 1;               // Tabs or slots.
  int announce_upto = 3;       // Announced offers fill the tabs while no more are held.
  bool kind_as_data = false;   // The pop-up opens the window with its kind as its data.
  Rewards rewards = Rewards::kCells;
  size_t max_cells = 0;  // 0 for no limit; the cells past it are not shown.
  Closing closing = Closing::kHide;
  CloseReport close_report = CloseReport::kOnClose;
  AfterGemShop after_gem_shop = AfterGemShop::kReopen;
  bool vouchers = false;
  bool grey_sold_out = true;      // Sold out, the button reads so; else it keeps its price.
  bool stock_at_zero = false;     // The stock text stays once sold out, reading 0 or below.
  bool lead_slot_ends = false;    // Side by side, the window ends with its first slot's offer.
  std::string stock_colour;       // Of the number in the stock text.
  std::string title_key;          // A fixed title in the place of the row's name.
  bool row_title_colours = true;  // The title takes the row's gradient and outline.
  bool title_outline = true;      // Of those, the outline too.
  TitleLook title_look = TitleLook::kGradient;
  bool row_background = false;  // The background shows the offer picture that the row names.
  // The row's colour that tints the background, where the row gives one.
  enum class Tint { kNone, kBackground, kTitleBackground };
  Tint background_tint = Tint::kNone;
  // Where the header picture that the row names is found; none for a window without one.
  std::optional<IconType> title_picture;
  bool desc_colours = false;  // The offer's text takes the row's colour and outline.
  bool open_effect = true;    // The window scales in as it opens.
  // The tip of the help button.
  std::string help_title, help_text;
  bool pay_report = false;        // The store's pay entry report before a purchase.
  bool gem_reports = false;       // A purchase for gems is reported as one in the store is.
  bool gems_at_price_id = false;  // Sold for gems unless in the store, at the price id.
  IconType frame_icons = IconType::Summon;
  Tabs tabs;
  // Guides that the window starts once for each player: at its opening, and at a buy tap, which
  // then buys nothing.
  int open_guide = 0;
  int buy_guide = 0;
  // The scale of the reward cells of each offer side by side; the last serves the rest.
  std::vector<float> cell_scales;
  bool cap_by_slot = false;  // The n-th offer side by side shows at most n cells.
  // Side by side, the first offer sold out reads claimed, whatever it sold for.
  bool first_slot_claimed = false;
  std::string stock_tint;           // Of the whole stock line.
  bool gems_alone_special = false;  // A drop of gems alone shows as the shop's heap of gems.
  bool bare_discount = false;       // The discount reads as its percentage alone.
  float few_cells_scale = 0;        // Of three cells or fewer, in the place of `cell_scales`.
  bool upper_title = false;
  // Of the kind's held offers the first, in the place of the last with stock.
  bool first_held = false;
  bool log_handlers = false;  // Each tap on its close and buy buttons writes a line naming it.
  // The view is thrown away at every close, so that the next opening starts from the template.
  bool dispose_on_close = false;
  // The row's first picture shows its gems, from the shop's dictionary.
  bool gem_picture = false;
  // The dictionaries of the frame and the gem picture are counted in the window's unload record.
  bool count_icons = false;
  // Opened on no offer, it shows none and stays open until the player closes it.
  bool stays_without_offer = false;
  // A part of the offer's view tinted in one of its row's colours: only where the row gives one,
  // or always, white for none.
  struct RowTint {
    std::string path;
    const TableText ConfSell::* colour = nullptr;
    bool always = false;
  };
  std::vector<RowTint> tints;
  // Where the row's background picture shows a second time, from the dictionary that its reward
  // title background names, counted for release; empty for none.
  std::string second_background;
  // Where one of the row's pictures shows, from the shop's dictionary; empty for none.
  std::string avatar;
  size_t avatar_picture = 1;  // Which of them, from 0.
};

// The parts that show one offer, under a holder of the window's template.
struct OfferView {
  void Bind(const ViewBase& view, const std::string& holder);
  void Draw(const OfferWindowDesc& desc, bool gems_price);
  // The hero that the offer shows off, placed and scaled as its row says.
  void DrawHero(Owner owner);
  void ReleaseHero();
  void DrawTime(const OfferWindowDesc& desc) const;
  void DrawVouchers() const;
  void Empty() const;
  bool PaysWithVouchers() const;

  Ref<Node> root;
  Ref<Label> title, stock, time, price, desc, discount;
  Ref<Label> tip;          // A line under the rewards that the row may give.
  Ref<Label> title_under;  // A second title drawn beneath the first, in the row's other colours.
  Ref<Node> hot;
  Ref<Image> frame;
  Ref<Image> background;
  Ref<Image> title_picture;
  Ref<GameButton> buy, voucher;
  Ref<Label> voucher_price;
  Ref<UILayoutResize> voucher_row;
  static constexpr int kGroups = 4;
  Ref<Node> groups[kGroups];
  Ref<Label> gem_texts[2];
  Ref<Node> items[kGroups], item[kGroups];
  Ref<Node> featured, featured_item;  // Of the fourth group.
  Ref<Node> heroes;                   // The rows of heroes of the third group, if it has them.
  Ref<Node> entries, entry;           // The lines of the third group, if it has them.
  Ref<Node> backdrops;                // Behind few bonuses.
  Ref<Node> gem_icon;                 // On the button of an offer for gems.
  Ref<Image> gems_big, gems_small;    // The gems of the first and second groups.
  Ref<Label> sold_out;
  Ref<Node> hero_anchor;
  Ref<HeroDisplayHandlePool> hero;
  Ref<Image> stand_in;  // In the hero's place when the offer pays none.
  int hero_shown = 0;
  float cell_scale = 1;
  size_t max_cells = 0;        // 0 for the descriptor's.
  bool reads_claimed = false;  // Sold out, its button reads claimed, not sold out.
  GiftOffer offer;
  // Of alternatives, the first: it gives the look and the end time whichever is chosen.
  GiftOffer lead;
  Ptr<const ConfSell> face;
};

class GiftOfferPage;

class GiftOfferWindow : public UIWindow {
 public:
  explicit GiftOfferWindow(const OfferWindowDesc& desc) : desc_(desc) {}
  ~GiftOfferWindow() override;

  const OfferWindowDesc& Descriptor() const { return desc_; }
  // Opened by the player, from the offer column or a button, or unasked, as a pop-up.
  enum class Opening { kAsked, kPopUp };
  // The data that opens the window on its first held offer; none when nothing of it is held, and
  // none for the first-pay offer's pop-up once the player has asked not to be reminded: the tick
  // stops the pop-up only, and the column still offers what can be bought or claimed.
  static std::optional<Payload> OpeningData(const OfferWindowDesc& desc, int kind = 0,
                                            Opening opening = Opening::kAsked);

  // For the tabs.
  bool SelectPage(int page);
  int CurrentPage() const { return current_page_; }
  // How the tabs look; a window may restyle them by its offer.
  virtual const OfferWindowDesc::Tabs& TabLook() const { return desc_.tabs; }
  void UpdateGiftData();
  int GiftCount() const;
  Ref<Node> SelectionEffect() const { return selection_effect_; }

 protected:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  const GiftOffer& ShownOffer() const { return views_.front().offer; }
  OfferView& View(size_t index) { return views_.at(index); }
  size_t ViewCount() const { return views_.size(); }
  // The kind of the offers shown: the window's data, or else its own.
  int Kind() const;
  // After every drawing of the offers, for a look of a window's own.
  virtual void OnDrawn() {}

 private:
  void Choose(bool keep_tab = false);
  void ChooseTab(bool keep_tab);
  void AnnounceTabs();
  void UpdateView();
  void SetEndTime();
  void DrawHeader(const ConfSell& lead);
  void DrawModel(const ConfSell& lead);
  void DrawGemPicture(const ConfSell& lead);
  void DrawRowPictures(const ConfSell& lead);
  void ReleaseModel();
  void OnUpdateGift();
  void BuyCollection(size_t view);
  void SayWhyNotForSale(size_t view) const;
  void BuyTier(size_t view);
  void BuyWithVouchers(size_t view);
  void HideWindow();
  void Report(int click_close, int click_buy) const;
  // The views whose offers a close report may name, in order.
  std::span<const OfferView> ReportedViews() const;
  OfferView& Shown() { return views_.front(); }
  bool IsFirstPaid() const;
  // `ended` runs when the guide it started ends.
  bool CheckGuide(int guide, Action ended = {});
  void DrawFirstPay();
  Ref<Node> FirstPayRow(int index);

  const OfferWindowDesc& desc_;
  std::vector<OfferView> views_;
  std::vector<std::unique_ptr<GiftOfferPage>> pages_;
  Ref<Node> selection_effect_;
  // The background effects that the lead offer's row names; once shown, they stay.
  std::map<std::string, Ref<Node>, std::less<>> effects_;
  std::vector<GiftOffer> list_;  // The held offers behind the tabs.
  int current_page_ = 0;
  int data_kind_ = 0;
  int param_sn_ = 0;
  int last_shown_ = 0;    // The sale number that a close reports once nothing is shown.
  bool claimed_ = false;  // A claim closes the window without a close report.
  bool idle_ = false;     // Opened on no offer, it counts nothing down.
  // A title and count-down over offers side by side, drawn from the first; optional.
  Ref<Label> header_title_, header_under_, header_time_, header_desc_;
  Ref<Label> header_plain_;  // A third title of the plain name, where the template has one.
  Ref<Image> header_tint_;   // Tinted in the first offer's background colour.
  // The window's own background and frame, as the first offer's row names them.
  Ref<Image> header_background_, header_frame_;
  Ref<HeroDisplayHandlePool> model_;  // The first offer's hero, where the template has a place.
  Ref<Image> model_stand_in_;         // In the hero's place when the first offer pays none.
  int model_shown_ = 0;
  // The first-pay offer's parts.
  Ref<VirtualList> drop_list_;
  Ref<AwardItemScript1> hero_cell_;
  Ref<Toggle> spam_;
  // Shown while the opening guide runs; a tap on it leads the guide on.
  Ref<GameButton> guide_bright_;
};

// A numbered tab of a paged offer window: it shows whether an offer is behind it, or when the next
// one opens. A tap on it selects it.
class GiftOfferPage {
 public:
  GiftOfferPage(GiftOfferWindow& window, Ref<Node> tab, int index);
  void SetPageText(int64_t open_time);
  void SelectPage(int selected, int held);
  // For an alternative: the tab shows its offer's last bonus, or hides without one.
  void ShowAlternative(const GiftOffer* offer);

 private:
  GiftOfferWindow& window_;
  Ref<Node> tab_;
  Ref<Image> background_;
  Ref<Node> front_;
  Ref<Label> text_;
  Ref<AwardItemScript1> reward_;
  Ref<Label> name_;  // Of an alternative's pick.
  Ref<Node> opens_;  // Says that the time is when the offer opens.
  int index_ = 0;
};

// The tabs of every paged window are this one class, set apart by the window's descriptor.
using S2ChallengeGiftPage = GiftOfferPage;
using S3ChallengeGiftPage = GiftOfferPage;
using S4ChallengeGiftPage = GiftOfferPage;
using S5ChallengeGiftPage = GiftOfferPage;
using ChallengeGiftPage = GiftOfferPage;
using RadodivTowerGiftPage = GiftOfferPage;
using NewRadodivTowerGiftPage = GiftOfferPage;
using MysteriousGiftPage = GiftOfferPage;
using BalanceBattleGiftPage = GiftOfferPage;
