/*
 * Draws up to five offers side by side and sells them. UpdateData copies the gift model's records
 * into the slots and picks the record that drives the count-down; UpdateView then draws title,
 * hero, rewards, buttons and time from those slots, so it relies on an UpdateData before it. An
 * update message repeats both steps while the window is open. A frame callback checks the time
 * again and closes the window once that record has ended or none is left.
 */
#include "shop/gifts/climb_window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/ui/hero_display.h"
#include "items/ui/award_item.h"
#include "platform/analytics/data_collection_manager.h"
#include "script/hot_fix.h"
#include "shop/gifts/gift_offer.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "shop/model/gift_type.h"
#include "shop/model/shop_net_manager.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_registry.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

// The template nodes are bound as Items/Item1 to Items/Item5, so a larger count needs more nodes;
// a sale number past the fifth place gets no slot.
constexpr int kSlots = 5;
constexpr int kFrames = 10;  // Between two steps of the count-down.
constexpr float kCellScale = 0.75F;
// The one sellType for which Buy sends an order; a package of another type still shows its price.
constexpr int kStoreSale = 1;
const char* const kStockColour = "#ADFF31";
const char* const kUnderTitleBottom = "#913B11";

Color Html(std::string_view html) { return TextUtil::GetColorFromHtml(html); }

class Window_ClimbGiftScript final : public UIWindow {
 private:
  // The nodes are bound once in OnInit, while the offer is replaced by each UpdateData.
  struct Slot {
    Ref<Node> root;
    Ref<Node> content;
    Ref<Label> stock;
    Ref<GameButton> buy;
    Ref<Label> price;
    Ref<Node> blocker;
    // The row and package of the sale number shown there, with its record while it is on sale.
    GiftOffer offer;
  };

  void OnInit() override {
    HOTFIX(this);
    UseScaleBackEffect();
    Bind(frame_, "Image3");
    Bind(background_, "Image2");
    Bind(time_, "Time/Item/Text");
    Bind(hero_, "Model/Figure");
    Bind(title_under_, "Title/TitleDiText");
    Bind(title_, "Title/TitleUpText");
    Bind(cell_, "Items/Item");
    // Only a pattern for SetAwardItems, which copies it and switches each copy on.
    cell_->SetActive(false);
    for (int i = 0; i < kSlots; ++i) {
      Slot& slot = slots_.at(i);
      const std::string at = Format("Items/Item{0}", i + 1);
      Bind(slot.root, at);
      Bind(slot.content, at + "/Scroll View/Viewport/Content");
      Bind(slot.stock, at + "/StockText");
      Bind(slot.buy, at + "/GameButton");
      Bind(slot.price, at + "/GameButton/Text");
      Bind(slot.blocker, at + "/ModalBlocker");
      // Captures the slot's index and not its offer, so a tap buys what the slot holds at that
      // moment, after any number of updates.
      OnClick(slot.buy, [this, i] { Buy(slots_.at(i).offer); });
    }
    OnClick("GameButton_Close", &Window_ClimbGiftScript::HideWindow);
  }

  void OnData() override {
    HOTFIX(this);
    UpdateData();
  }

  void OnOpen() override {
    HOTFIX(this);
    On(RunTimer::Instance().OnUpdate, [this] {
      // With 10 the time is checked on frames 0, 10, 20 and so on, so the window closes at most
      // nine frames after the end is reached.
      if (Clock::Frame() % kFrames == 0) SetEndTime();
    });
    // Unlike the other offers, this one reads its offers again.
    Listen(ApplicationCMD::MAIN_UI_GIFT_UPDATE, [this] {
      UpdateData();
      UpdateView();
    });
    UpdateView();
  }

  void OnClose() override {
    HOTFIX(this);
    // The mark is cleared as it is tested. If it kept the old number, SetModel would take the same
    // hero for already loaded at the next opening and leave the figure empty.
    if (std::exchange(hero_shown_, 0) != 0) hero_->DestroySkeleton();
    // A climb pop-up still queued stays queued.
    MessageQueueManager::Instance().CheckMessageQueue(Id());
  }

  // Slot p shows the sale number at place p of the server's list, with its offer while that is
  // held; a slot past the list's end shows nothing and sells nothing. The count-down follows the
  // highest slot on sale.
  void UpdateData() {
    HOTFIX(this);
    constexpr int kKind = static_cast<int>(GiftType::ClimbGift);
    m_DGiftInfos = GiftModel::Instance().GetGiftInfoList(kKind);
    m_ShowGiftInfos = GiftModel::Instance().GetShowGiftList(kKind);
    // Cleared first: when no slot turns out to be held, it stays empty and SetEndTime closes the
    // window.
    m_CurDGiftInfo.reset();
    for (int i = 0; i < kSlots; ++i) {
      Slot& slot = slots_.at(i);
      slot.offer =
          i < std::ssize(m_ShowGiftInfos) ? GiftOffer::Read(m_ShowGiftInfos.at(i)) : GiftOffer();
      // Read finds a record by sale number alone, so it is checked against the list of this kind.
      // Without a match the record goes but row and package stay, and the slot is drawn as locked
      // instead of vanishing.
      const bool held = std::ranges::any_of(m_DGiftInfos, [&](const msg::DGiftInfo& info) {
        return info.getSn() == slot.offer.Sn();
      });
      if (!held) slot.offer.info.reset();
      // Each held slot overwrites the choice before it: with slots 0 and 2 held, the record of
      // slot 2 remains.
      if (slot.offer.IsHeld()) m_CurDGiftInfo = slot.offer.info;
    }
  }

  void UpdateView() {
    HOTFIX(this);
    // Without a row in the first slot, title, pictures and hero stay as they are, while the slots
    // and the time are still drawn.
    if (const auto& lead = slots_.front().offer.sell) {
      if (!lead->bgImageFrame.empty()) SetIcon(frame_, IconType::Gift, lead->bgImageFrame);
      if (!lead->bgImage.empty()) SetIcon(background_, IconType::Gift, lead->bgImage);
      const std::string name = Tr(lead->name);
      title_under_->SetText(name);
      title_->SetText(name);
      if (!lead->nameColor4.empty())
        title_under_->SetGradient(Html(lead->nameColor4), Html(kUnderTitleBottom));
      if (!lead->nameColor1.empty())
        title_->SetGradient(Html(lead->nameColor1), Html(lead->nameColor2));
      if (!lead->nameColor5.empty()) {
        title_under_->SetOutlineColor(Html(lead->nameColor5));
        title_->SetOutlineColor(Html(lead->nameColor5));
        SetUnderlay(*title_under_, Html(lead->nameColor5));
        SetUnderlay(*title_, Html(lead->nameColor5));
      }
      SetModel(*lead);
    }
    SetAwardItems();
    SetItemButtons();
    // Comes last because it may close the window.
    SetEndTime();
  }

  // The hero that the first slot shows off; a redraw of the same hero keeps its figure.
  void SetModel(const ConfSell& row) {
    HOTFIX(this, row);
    const auto hero = row.bgHumanId > 0 ? ConfHero::Get(row.bgHumanId) : nullptr;
    hero_->GetNode().SetActive(static_cast<bool>(hero));
    if (!hero) {
      if (std::exchange(hero_shown_, 0) != 0) hero_->DestroySkeleton();
      return;
    }
    Node& figure = hero_->GetNode();
    // Both factors must be set, since a scale of 0 on one axis would flatten the figure. For the
    // position one value is enough: (0, 120) is applied, (0, 0) keeps the template's place.
    if (row.bgHumanScaleX != 0 && row.bgHumanScaleY != 0)
      figure.SetScale({row.bgHumanScaleX, row.bgHumanScaleY});
    if (row.bgHumanPosX != 0 || row.bgHumanPosY != 0)
      figure.SetPosition({row.bgHumanPosX, row.bgHumanPosY});
    // Scale and position are already applied here, so a redraw for the same hero can still move
    // the figure and skips just the loading.
    if (std::exchange(hero_shown_, hero->sn) == hero->sn) return;
    hero_->SetData(hero, {WhileOpen(), [figure = hero_] { figure->SetSkeletonFreeze(false); }});
  }

  // Every slot that the server shows lists what its offer holds, gems and goods first.
  void SetAwardItems() {
    HOTFIX(this);
    for (const Slot& slot : slots_) {
      // Old cells go even when the slot has lost its row; otherwise each redraw would add a second
      // set.
      slot.content->DestroyChildren();
      if (!slot.offer.sell) continue;
      for (const auto& line : DropLines(GiftModel::Instance().GetGiftDrop(slot.offer.Sn()))) {
        const Ref<AwardItemScript1> cell =
            CanvasUIHelper::AddChild<AwardItemScript1>(slot.content, cell_);
        cell->GetNode().SetActive(true);
        cell->SetItemData(line.type, line.amountType, line.amount, kCellScale,
                          AwardItemScript1::kDefaultLayout);
      }
    }
  }

  void SetItemButtons() {
    HOTFIX(this);
    for (const Slot& slot : slots_) {
      slot.root->SetActive(static_cast<bool>(slot.offer.sell));
      slot.stock->GetNode().SetActive(false);
      if (!slot.offer.sell) continue;
      const bool on_sale = slot.offer.IsHeld();
      slot.blocker->SetActive(!on_sale);
      // Stock gives 0 for a slot that is not held, so on_sale has to be tested before sold_out to
      // tell a locked slot from an empty one. A limit of 3 with 1 bought leaves 2.
      const int remaining = slot.offer.Stock();
      const bool sold_out = remaining < 1;
      slot.buy->SetButtonEnable(on_sale && !sold_out);
      slot.stock->GetNode().SetActive(on_sale && !sold_out);
      const std::string count = std::to_string(on_sale ? remaining : 0);
      slot.stock->SetText(Tr("sell_panel_in_stock_txt_001",
                             on_sale && !sold_out
                                 ? FormatShown("<color={0}>{1}</color>", kStockColour, count)
                                 : count));
      // A slot not yet on sale is locked, not sold out.
      if (!on_sale) {
        slot.price->SetText(Tr("UI_gift_btn_unlock"));
      } else if (sold_out) {
        slot.price->SetText(Tr("hero_summon_sold_out_txt"));
      } else if (const ShopPackage& package = slot.offer.package) {
        slot.price->SetText(package->uiPrice);
      }
    }
  }

  void SetEndTime() {
    HOTFIX(this);
    if (!IsOpen()) return;
    if (!m_CurDGiftInfo) return HideWindow();
    // SecondsLeft needs nothing but the record, so row and package stay empty.
    GiftOffer offer;
    offer.info = m_CurDGiftInfo;
    const int left = offer.SecondsLeft(GiftOffer::Rounding::kWhole);
    // A remainder of 0 is still shown. An end at 5000 ms is second 5: at second 5 the label shows
    // 0, at second 6 the result is -1 and the window closes.
    if (left < 0) return HideWindow();
    time_->SetText(TimeHelper::ToTimeText4(left));
  }

  void Buy(const GiftOffer& offer) {
    HOTFIX(this, offer);
    const ShopPackage package = offer.package;
    // Stock is not tested here; SetItemButtons disables the button once it is used up.
    if (!package || !offer.IsHeld() || package->sellType != kStoreSale) return;
    ShopNetManager::RequestRechargeOrder(package->sn);
    DataCollectionManager& analytics = DataCollectionManager::Instance();
    analytics.SpecialSellBuyCollection(package->sn);
    analytics.SpecialSellShowCollection(offer.Sn(), 0, 0, 0, /*clickBuy=*/1, 0);
  }

  // The close button and the end of the offers report the close, for the first slot's row.
  void HideWindow() {
    HOTFIX(this);
    if (!IsOpen()) return;
    if (const auto& lead = slots_.front().offer.sell)
      DataCollectionManager::Instance().SpecialSellShowCollection(lead->sn, 0, 0, 1, 0, 0);
    WindowManager::HideWindow(Id());
  }

  Ref<Image> frame_;
  Ref<Image> background_;
  Ref<Label> time_;
  Ref<HeroDisplayHandlePool> hero_;
  // The sn of the hero whose skeleton is loaded, 0 for none.
  int hero_shown_ = 0;
  Ref<Label> title_under_;
  Ref<Label> title_;
  Ref<Node> cell_;
  std::array<Slot, kSlots> slots_;
  GiftModel::Offers m_DGiftInfos;
  std::vector<int> m_ShowGiftInfos;
  std::optional<msg::DGiftInfo> m_CurDGiftInfo;
};

}  // namespace

namespace gift_windows {

void RegisterClimbWindow() { BindWindow<Window_ClimbGiftScript>(WindowType::Window_ClimbGift); }

}  // namespace gift_windows
