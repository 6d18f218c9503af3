// The days of a gift calendar: the date of each position, and the look of its day's offer as the
// server sets the day's status. A tap on a day to come or gone says so.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ptr.h"
#include "engine/scene/component.h"

class GameButton;
class Image;
class Label;
struct ConfSell;

// The tap on a day: a toast for one to come or one gone.
void OnClickCalendarDay(int state);

// The cell of the calendar windows. Its art comes from the day's sell row; ChristmasGiftItem has
// fixed art instead, and a mode for the positions of a day that covers several.
class CalendarGiftItem : public Component {
 public:
  static Ref<CalendarGiftItem> GetItem(Ref<Node> parent);
  // `giftSn` is the day's sell row; without one, today's of the common calendar lends its look.
  void SetData(int gird, int pos, int giftSn, int state, bool isFree);
  void SetData(int gird, int pos, int state, bool isFree, bool shareGift);
  void OnClickThis();
  void Describe(Fields& fields) override;

  int gird = 0;
  int pos = 0;
  int state = 0;

  Ref<Image> Image_Icon;
  Ref<Node> todayEffectGo;
  Ref<Node> todayOpenEffectGo;
  Ref<Node> BgGo;
  Ref<Image> Image_Bg;  // Not on the Christmas cells.
  Ref<Node> FrameGo;
  Ref<Label> Text_Grid;
  Ref<GameButton> GameButton;

 protected:
  struct Art {
    std::string_view normal, open, missed;
    std::string_view date_colour;
    std::string_view tint;  // Of the background; none when empty.
  };
  void Show(const Art& art, bool isFree);
  void Listen();

  bool listening_ = false;
};

class ChristmasGiftItem final : public CalendarGiftItem {
 public:
  static Ref<ChristmasGiftItem> GetItem(Ref<Node> parent);
};

// The anniversary's cells, seven in its window's template: a badge for a free day, a mark for a
// taken one, and the art the other way round from the other calendars.
class AnniversaryGiftItem final : public Component {
 public:
  void SetData(int gird, int pos, int giftSn, int state, bool isFree);
  void SetGridState(bool isNormal, const ConfSell& confSell);
  void OnClickThis();
  void Describe(Fields& fields) override;

  int gird = 0;
  int pos = 0;
  int state = 0;

  std::vector<Ref<Node>> todayEffectGos;
  Ref<Node> Shadow_Bg;
  Ref<Image> Image_Bg;
  Ref<Node> SceneObject_Right;
  Ref<Node> SceneObject_Free;
  Ref<Label> Text_Grid;
  Ref<GameButton> GameButton;

 private:
  bool listening_ = false;
};

// A day of the alliance's calendar: a picture for a day gone, today and a day to come, from the
// day's sell row, with the day's number and the mark of a free day.
class AllianceCalendarGiftItem final : public Component {
 public:
  static Ref<AllianceCalendarGiftItem> GetItem(Ref<Node> parent);
  // What the day of sale number `sellSn` pays, a reward cell for each thing with its stars, under
  // `holder`.
  static void ShowRewards(Ref<Node> holder, int sellSn);
  // `gird` and `giftSn` name the day to the calendar; the cell shows `pos`. A day for gems that
  // can still be had shows its price where a free one says it is free.
  void SetData(Ptr<const ConfSell> confSell, int gird, int pos, int giftSn, int state, bool isFree);
  void OnClickThis() const;
  void Describe(Fields& fields) override;

  int state = 0;

 private:
  void OnCreate() override;

  Ref<Image> outday, today, futureday;
  Ref<Label> Day, DayText;
  Ref<Node> FreeImg, FreeText;
  Ref<Node> PriceImg;
  // The tick of a day whose gift is taken.
  Ref<Node> TakenImg;
  Ref<Label> PriceText;
  Ref<GameButton> btn;
  std::string futureColor;
};
