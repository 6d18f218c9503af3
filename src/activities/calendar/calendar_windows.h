// The gift calendars: one window frame for the four designs, each told by a descriptor. A window
// shows the calendar of its activity, today's offer with its stock, price and rewards, and a
// count-down to the next day; it buys the offer, and closes when the day is over.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "activities/model/activity_model.h"
#include "ui/framework/message_queue_type.h"
#include "ui/framework/ui_window.h"

class AnniversaryGiftItem;
class CalendarGiftItem;
class GameButton;
class Image;
class Label;
struct ConfSell;
struct ShopGemsItem;

// What tells the four calendars apart.
struct CalendarDesign {
  enum class Cells { kMade, kChristmas, kAnniversary };
  enum class Rewards { kNewCalendar, kCalendar, kChristmas };

  ActivityType kind = ActivityType::None;
  MessageQueueType popUp = MessageQueueType::CalendarGift;
  std::string_view prefix;  // Of the offer's parts: "Top/" for the window with a second offer.
  Cells cells = Cells::kMade;
  Rewards rewards = Rewards::kCalendar;
  bool secondOffer = false;
  bool needsRowForRest = false;  // Without today's sell row, no count-down, price or rewards.
  bool coloursCountDown = false;
  bool secondLine = true;
  bool calendarBg = true;
  bool scalesDecorations = false;
  bool fitsTitleBg = false;
  bool hidesEmptyStock = false;
  bool themeFromTexts = false;  // The art is the template's; the row gives texts and colours.
};

class CalendarGiftWindow : public UIWindow {
 protected:
  explicit CalendarGiftWindow(const CalendarDesign& design) : design_(design) {}

 private:
  struct Offer {
    Ptr<const ConfSell> sell;
    int instock = 0;
  };

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowInfo();
  void ShowCalendar(const std::vector<ActivityModel::Grid>& grids);
  void ShowSharedDay();
  void UpdateUIWidget(const ConfSell& sell);
  void UpdateDecorations(const ConfSell& sell);
  void SetEffectObj(std::string_view name);
  void UpdateTxt();
  void SetPriceText();
  void SetAward();
  void ShowList(int list, float scale, const msg::DDropInfo& drop);
  void ShowGemCard(const msg::DDropInfo& drop, float x, float itemScale);
  void ShowBottom(bool active);
  void SetBottomPriceText();
  void SetBottomAward();
  void PayEvent();
  void PayEventBottom();
  void SayWhyNotForSale();
  void Pay(const ConfSell& sell);
  void OnClickGift() const;
  void CloseUI();

  Ref<Node> Part(std::string_view path) const;
  template <class T>
  Ref<T> Part(std::string_view path) const;

  const CalendarDesign& design_;
  ActivityModel::Grid todayGiftInfo;
  Offer today_;
  Offer bottom_;
  int theLastOneGiftSn = 0;
  std::map<int, Ref<CalendarGiftItem>> pos_itemDict;
  std::map<int, Ref<AnniversaryGiftItem>> anniversaryItems_;
  std::map<int, Ref<Node>> _gridsDic;
  Ref<Node> effectGo;

  int shareGiftStartPos = 0;
  int shareGiftCount = 0;
  int shareGiftState = 0;
};

class Window_CalendarNewGift final : public CalendarGiftWindow {
 public:
  Window_CalendarNewGift();
};

class Window_CalendarGift final : public CalendarGiftWindow {
 public:
  Window_CalendarGift();
};

class Window_AnniversaryGift final : public CalendarGiftWindow {
 public:
  Window_AnniversaryGift();
};

class Window_ChristmasGift final : public CalendarGiftWindow {
 public:
  Window_ChristmasGift();
};
