/*
 * Draws a gift whose rewards open day by day, and sells it while it is not bought. FillContent is
 * the hub: it runs on opening and again whenever the list's update is announced, and sets price,
 * hero, list and layout by the model's state. The list asks OnGetItemByIndex for its cells; each
 * cell copies its day, builds its rewards and refreshes its own count-down. The window's separate
 * count-down to the end of the sale runs through ticking_. Claiming only sends a request, so a
 * cell changes when the list is filled again.
 */
#include "shop/ui/seven_day_gift_window.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/tables/conf_hero.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/controls/virtual_list.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/hero_data.h"
#include "heroes/params.h"
#include "heroes/ui/hero_display.h"
#include "items/model/drop_helper.h"
#include "items/ui/award_item.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "shop/model/seven_day_gift_model.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/time_helper.h"

namespace {

// Count-down texts are refreshed once in 30 frames, which at 60 frames a second is twice a second.
constexpr int kDayFrames = 30;
constexpr int kBuyPressed = 50101;
constexpr int kHeroKind = 3;
constexpr float kGemScale = 1.2F;
constexpr float kFontSize = 60;
// Ids of the cells whose type is 1; goods carry the type and id of their bonus instead.
enum Token { kGem = 1, kFood = 2, kIron = 3, kRecruit = 4, kExp = 101 };

SevenDayGiftModel& Gift() { return SevenDayGiftModel::Instance(); }

struct DayReward {
  int type = 0;
  int id = 0;
  int num = 0;
  float scale = 1;
};

// A day's reward cell by cell: the gems first and larger, the other tokens, then the goods by kind
// and, within a kind, from the highest id down; each hero a cell of its own.
std::vector<DayReward> RewardsOf(int dropId) {
  // A drop that cannot be found gives a day with no cells.
  const std::optional<msg::DDropInfo> drop = DropHelper::GetDropInfo(dropId);
  if (!drop) return {};
  std::vector<DayReward> rewards;
  if (drop->getDiamond() > 0) rewards.push_back({1, kGem, drop->getDiamond(), kGemScale});
  if (drop->getFood() > 0) rewards.push_back({1, kFood, drop->getFood()});
  if (drop->getIron() > 0) rewards.push_back({1, kIron, drop->getIron()});
  if (drop->getFarmer() > 0) rewards.push_back({1, kRecruit, drop->getFarmer()});
  if (drop->getExp() > 0) rewards.push_back({1, kExp, drop->getExp()});
  std::vector<msg::DBonus> bonuses(drop->getBonus().begin(), drop->getBonus().end());
  // The list is sorted as a copy, leaving the drop as it was. Bonuses of type 3 with ids 7 and 9
  // follow those of type 2, and 9 comes before 7.
  std::ranges::sort(bonuses, [](const msg::DBonus& a, const msg::DBonus& b) {
    return a.getType() != b.getType() ? a.getType() < b.getType()
                                      : a.getAmountType() > b.getAmountType();
  });
  for (const msg::DBonus& bonus : bonuses) {
    if (bonus.getType() == kHeroKind) {
      // An amount of 2 becomes two cells that each count 1; an amount of 0 adds none.
      for (int i = 0; i < bonus.getAmount(); ++i)
        rewards.push_back({kHeroKind, bonus.getAmountType(), 1});
    } else {
      rewards.push_back({bonus.getType(), bonus.getAmountType(), bonus.getAmount()});
    }
  }
  return rewards;
}

}  // namespace

// ---- A day

void SevenDayGiftItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("txtIndex", txtIndex);
  fields("txtFetched", txtFetched);
  fields("btnGetReward", btnGetReward);
  fields("txtGetReward", txtGetReward);
  fields("_tranAwardParent", _tranAwardParent);
  fields("rewardTemplate", rewardTemplate);
}

void SevenDayGiftItem::SetData(const msg::DSevenDailyInfo& day, int index) {
  HOTFIX(this, day, index);
  // Kept as a copy, because later ticks and taps read the status, time and serial from it.
  info = day;
  txtIndex->SetText(std::to_string(index + 1));
  txtFetched->GetNode().SetActive(false);
  btnGetReward->GetNode().SetActive(false);
  // Both flags are cleared before any caption is fitted: FitCaption reads them, here and from the
  // neighbouring cells, and a value left from an earlier day would put this label in the wrong
  // group.
  counting_ = false;
  shows_count_down_ = false;
  if (info.getStatus() == SevenDayGiftModel::kLocked) {
    btnGetReward->GetNode().SetActive(true);
    btnGetReward->SetButtonEnable(false);
    txtGetReward->SetText(Tr("UI_gift_btn_unlock"));
    FitCaption();
  } else {
    const bool claimed = info.getStatus() == SevenDayGiftModel::kClaimed;
    txtFetched->GetNode().SetActive(claimed);
    if (claimed) txtFetched->SetText(Tr("signIn7_12"));
    btnGetReward->GetNode().SetActive(!claimed);
    const bool due = info.getParam() / 1000 <= PlayerInfoModel::Instance().CurrentTimestamp();
    btnGetReward->SetButtonEnable(info.getStatus() == SevenDayGiftModel::kClaimable && due);
    UpdateTimeButton();
    // Set after UpdateTimeButton, which clears it for a day already due; such a day is refreshed
    // once more on a later tick and then stops.
    counting_ = true;
  }
  // SetData can run again on the same cell, so the old handlers go first; otherwise one tap would
  // send several claims.
  btnGetReward->on_click.Clear();
  btnGetReward->on_click.Add(this, &SevenDayGiftItem::OnBtnGetRewardClick);
  btnGetReward->onUnEnableClick().Clear();
  btnGetReward->onUnEnableClick().Add(this, &SevenDayGiftItem::SayWhyNotYet);
  // A claimed day shows a label in the button's place; tapped, it says the day is claimed.
  UIEventListener::Get(Ref<Node>(&txtFetched->GetNode()))->onClick = {
      this, [] { TipManager::ShowErrorTip("seven_day_claimed_tips"); }};
  UpdateAwardList();
}

void SevenDayGiftItem::OnUpdate() {
  HOTFIX(this);
  if (counting_ && Clock::Frame() % kDayFrames == 0) UpdateTimeButton();
}

void SevenDayGiftItem::UpdateTimeButton() {
  HOTFIX(this);
  // The day's time is in milliseconds and the player's clock in seconds. A param of 1090900 at
  // time 1000 gives 1090 - 1000 = 90 seconds; the odd 900 ms are dropped.
  const int64_t seconds = info.getParam() / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
  if (btnGetReward->IsButtonEnable != (seconds <= 0)) btnGetReward->SetButtonEnable(seconds <= 0);
  shows_count_down_ = seconds > 0;
  if (shows_count_down_) {
    txtGetReward->SetText(TimeHelper::ToTimeText4(SaturateCast<int>(seconds)));
  } else {
    txtGetReward->SetText(Tr("reward_box_btn_001"));
    // Once the day is due its caption no longer changes, so the ticking stops until SetData starts
    // it again.
    counting_ = false;
  }
  FitCaption();
}

// Must run after the caption is set and shows_count_down_ is up to date. With no count-down, or no
// parent to search, the label is fitted alone.
void SevenDayGiftItem::FitCaption() {
  HOTFIX(this);
  std::vector<Ref<Label>> count_downs;
  const Ref<Node> list = GetNode().Parent();
  if (!shows_count_down_ || !list) {
    count_downs.push_back(txtGetReward);
    return FitLabelsAlike(count_downs);
  }
  // Each count-down refits the whole group, since a text that grows or shrinks can change the size
  // they all share. Inactive cells are left out, so they cannot shrink the visible ones.
  for (const Ref<Node>& cell : list->Children()) {
    const Ref<SevenDayGiftItem> day = cell->Get<SevenDayGiftItem>();
    if (day && day->shows_count_down_ && cell->IsActive()) count_downs.push_back(day->txtGetReward);
  }
  FitLabelsAlike(count_downs);
}

// A grey day says why it cannot be claimed yet: the gift is not bought, or its day has not come.
void SevenDayGiftItem::SayWhyNotYet() {
  HOTFIX(this);
  if (info.getStatus() == SevenDayGiftModel::kLocked) {
    return TipManager::ShowErrorTip("seven_day_gift_locked_tips");
  }
  const int64_t seconds = info.getParam() / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
  // The button is refreshed only every 30 frames, so it may still be grey just after the time has
  // come; a tap then says nothing.
  if (seconds <= 0) return;
  // The count-down text ends in a blank, made to stand before the next word on its button.
  const std::string wait(Trim(TimeHelper::ToTimeText4(SaturateCast<int>(seconds))));
  // The text is already translated and holds the wait, so it is passed as text and not as a key to
  // look up.
  TipManager::ShowErrorTip(Tr("seven_day_gift_wait_tips", wait), 0, /*isKey=*/false);
}

void SevenDayGiftItem::UpdateAwardList() {
  HOTFIX(this);
  // Rewards are rebuilt from nothing, so a cell that is given another day keeps none of the former
  // one's.
  _tranAwardParent->DestroyChildren();
  for (const DayReward& reward : RewardsOf(info.getDroppId())) {
    const Ref<AwardItemScript1> cell =
        CanvasUIHelper::AddChild<AwardItemScript1>(_tranAwardParent, rewardTemplate, true);
    cell->GetNode().SetActive(true);
    cell->SetItemData(reward.type, reward.id, reward.num, reward.scale,
                      AwardItemScript1::kDefaultLayout, false, kFontSize);
    // The gems' cell stands larger; its count reads as the others do.
    cell->KeepCountSize();
  }
}

std::optional<float> SevenDayGiftItem::CountScale(std::span<const msg::DSevenDailyInfo> days) {
  HOTFIX_RETURN(this, days);
  // This day's labels only lend their style and room; the texts to be measured come from all the
  // days, including those that have no cell yet.
  const std::vector<Ref<Label>> counts = AwardItemScript1::Counts(*_tranAwardParent);
  if (counts.empty()) return std::nullopt;
  std::vector<std::string> texts;
  for (const msg::DSevenDailyInfo& day : days) {
    for (const DayReward& reward : RewardsOf(day.getDroppId())) {
      std::string text = AwardItemScript1::CountText(reward.type, reward.num);
      // Rewards that write no count have no say in the scale.
      if (!text.empty()) texts.push_back(std::move(text));
    }
  }
  return AlikeScale(*counts.front(), texts);
}

void SevenDayGiftItem::FitCounts(float scale) {
  HOTFIX(this, scale);
  FitLabelsAlike(AwardItemScript1::Counts(*_tranAwardParent), scale);
}

// Sends the day's serial and leaves the cell as it is.
void SevenDayGiftItem::OnBtnGetRewardClick() {
  HOTFIX(this);
  Gift().CSGetReward(info.getSn());
}

// ---- The window

void Window_SevenDayGift::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(btnBuy, "Root/Button_Buy");
  Bind(txtHeroName, "Root/Rect_Top/Text_HeroName");
  Bind(txtPrice, "Root/Button_Buy/Text_Price");
  Bind(txtTimer, "Root/Rect_Top/Time/Item/Text");
  Bind(heroDisplayHandle, "Root/Rect_Top/Mask/Picture");
  Bind(goTimeRoot, "Root/Rect_Top/Time");
  Bind(listView, "Root/ListView");
  // Read once, before FillContent moves the list's bottom for a bought gift; read later, it could
  // be the moved value.
  listBottomWithBuy_ = listView->GetNode().OffsetMin().y;
  OnClick("Root/GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  OnClick(btnBuy, &Window_SevenDayGift::OnBtnBuyClick);
  OnClick("Root/Rect_Top/GameButton_HeroInfo", &Window_SevenDayGift::OnHeroInfoClick);
  Listen(ApplicationCMD::SevenDayGift_UpdateList, &Window_SevenDayGift::FillContent);
}

void Window_SevenDayGift::OnData() {
  HOTFIX(this);
  // May be null when the gift has no row in the table, so each use below checks it first.
  confSell = ConfSell::Get(Gift().GiftSn);
  SevenDayGiftModel::MarkSeen();
}

void Window_SevenDayGift::FillContent() {
  HOTFIX(this);
  // Without a row, id 0 is looked up; if no hero is found, the name and picture stay as they were.
  const auto hero = ConfHero::Get(confSell ? confSell->bgHumanId : 0);
  if (hero) {
    txtHeroName->SetText(Tr(hero->name));
    heroDisplayHandle->SetData(hero);
  }
  const ShopPackage package =
      confSell ? ShopModel::Instance().GetShopGemsItem(confSell->sn) : nullptr;
  txtPrice->SetText(package ? package->uiPrice : "");
  // Not listed by the store, the gift cannot be paid for.
  btnBuy->SetButtonEnable(package != nullptr);
  const int days = static_cast<int>(Gift().SevenDailyInfos.size());
  // Cleared before the list is filled, because the cells made from here on measure afresh against
  // the current rewards.
  count_scale_.reset();
  // The first filling hands the list its cell maker; later ones only change the count and redraw.
  if (!listView->IsInitialized()) {
    listView->Init(days, Handle<Ref<Node>(int)>(&Window_SevenDayGift::OnGetItemByIndex));
  } else {
    listView->SetCount(days);
    listView->Refresh();
  }
  // FillContent can run many times while the window is open. Ending the old subscription first
  // keeps a single tick per frame, and leaves none once the gift is bought.
  ticking_.End();
  btnBuy->GetNode().SetActive(!Gift().HaveBuyed);
  goTimeRoot->SetActive(!Gift().HaveBuyed);
  // Bought, the days take the room of the buy button, as far from the panel's bottom as from its
  // sides.
  Node& list = listView->GetNode();
  // With the list's left offset at 40, a bought gift gets a bottom offset of 40 too.
  const float bottom = Gift().HaveBuyed ? list.OffsetMin().x : listBottomWithBuy_;
  list.SetOffsets({list.OffsetMin().x, bottom}, list.OffsetMax());
  if (!Gift().HaveBuyed) RunTimer::Instance().OnUpdate.Add(Owner(ticking_), [this] { OnUpdate(); });
}

void Window_SevenDayGift::OnUpdate() {
  HOTFIX(this);
  // The purchase can reach the model before the list is filled again; until then this only keeps
  // the timer hidden.
  if (Gift().HaveBuyed) return goTimeRoot->SetActive(false);
  goTimeRoot->SetActive(true);
  const int left = SevenDayGiftModel::GetLastTime();
  // A time already past is written as zero, not as a negative count.
  txtTimer->SetText(TimeHelper::ToTimeText4(std::max(left, 0)));
  if (left >= 1) return;
  Notify(ApplicationCMD::UPDATE_SevenDayGift_REDDOT);
  // Ended before hiding, so the notice of expiry is not sent again on the next frame.
  ticking_.End();
  WindowManager::HideWindow(Id());
}

Ref<Node> Window_SevenDayGift::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  // The list may ask for an index beyond the days; it gets no cell. std::ssize keeps the
  // comparison signed.
  if (index < 0 || index >= std::ssize(Gift().SevenDailyInfos)) return nullptr;
  const Ref<Node> cell = listView->NewRow("Item");
  if (const auto day = cell->Get<SevenDayGiftItem>()) {
    day->SetData(Gift().SevenDailyInfos[index], index);
    // The list makes its days as they scroll into view: their counts are measured all at once.
    if (!count_scale_) count_scale_ = day->CountScale(Gift().SevenDailyInfos);
    // If this day shows no counts, the scale stays unset: it is drawn at 1 and the next cell tries
    // to measure.
    day->FitCounts(count_scale_.value_or(1));
  }
  return cell;
}

void Window_SevenDayGift::OnBtnBuyClick() {
  HOTFIX(this);
  // Looked up again at the tap, since the store's listing may have changed since the window was
  // filled.
  const ShopPackage package =
      confSell ? ShopModel::Instance().GetShopGemsItem(confSell->sn) : nullptr;
  if (!package) return;
  ShopNetManager::RequestRechargeOrder(package->sn);
  DataCollectionManager& analytics = DataCollectionManager::Instance();
  analytics.EnterPayDataCollection(kBuyPressed, package->productId, "");
  analytics.SpecialSellBuyCollection(package->sn);
  analytics.SpecialSellShowCollection(confSell->sn, 0, 0, 0, /*clickBuy=*/1, 0);
}

void Window_SevenDayGift::OnHeroInfoClick() {
  HOTFIX(this);
  if (!confSell || !ConfHero::Get(confSell->bgHumanId)) return;
  auto hero = std::make_shared<HeroData>();
  hero->InitDataBySn(confSell->bgHumanId, 1, 1, 0);
  WindowManager::ShowWindow(
      WindowType::WINDOW_HEROINFO,
      HeroInfoParam{.HeroData = hero, .OpenHeroInfoType = OpenHeroInfoType::FromRaidsPlayerInfo});
}

void Window_SevenDayGift::OnClose() {
  HOTFIX(this);
  ticking_.End();
  // Seen now, however it was opened: its pop-up does not bring it back at once.
  MessageQueueManager::Instance().RemoveMessage(MessageQueueType::SevenDayGift);
  // Comes after the removal, so that the queue being checked no longer holds this gift's message.
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}

void Window_SevenDayGift::OnOpen() {
  HOTFIX(this);
  FillContent();
}
