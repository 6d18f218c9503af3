/*
 * Fills the day cells of the gift calendars and answers taps on them. A SetData call gives a cell
 * its day and status; the cell keeps the status, finds its art in the sale table or in fixed
 * names, and switches its pictures, colours and effects to match. The kept status is also what a
 * tap reads, through the click handler that the cells share. Cells can be filled again and again,
 * so a filling has to undo what an earlier status switched on.
 */
#include "activities/calendar/calendar_cells.h"

#include "activities/model/activity_model.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_sell.h"
#include "core/log_util.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "script/hot_fix.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

// Callers pass these as plain ints, so the numbers must stay in step with theirs. The order
// matters too: the anniversary cell takes everything above kTodayTaken, that is 4 and 5, for a
// past day.
enum Status { kNoOffer = 0, kComing = 1, kToday = 2, kTodayTaken = 3, kPast = 4, kPastTaken = 5 };

constexpr int kGemSale = 2;  // A package sold for gems.
constexpr std::string_view kFreeColor = "#FFF1A5";
constexpr std::string_view kCoolColor = "#7AB6DB";
constexpr std::string_view kWhiteText = "#FFFFFF";
constexpr std::string_view kFutureText = "#c3f9ff";

// The Christmas calendar's own art.
constexpr std::string_view kNormalFrame = "Ui_Sell_frame_48";
constexpr std::string_view kOpenFrame = "Ui_Sell_frame_49";
constexpr std::string_view kMissedFrame = "Ui_Sell_frame_50";

// Anniversary colours.
constexpr std::string_view kNormalColor = "#2C4078";
constexpr std::string_view kNormalOutline = "#305399";
constexpr std::string_view kExColor = "#D5E6FF";
constexpr std::string_view kExOutline = "#295BAA";

Color Html(std::string_view text) { return TextUtil::GetColorFromHtml(text); }

// The day's row, or that of today's day of the calendar when the day names none.
Ptr<const ConfSell> SellOf(int giftSn, ActivityType fallback) {
  if (const auto row = ConfSell::Get(giftSn)) return row;
  // Reached when the table has no row for the day's own number; today's grid then lends its row,
  // so the cell still gets a picture.
  if (const ActivityModel::Grid today = ActivityModel::Instance().TodayGrid(fallback)) {
    if (const auto row = ConfSell::Get(today->getSn())) return row;
  }
  // Logged only when both lookups fail, and it names the number asked for, not today's. Callers
  // must expect null.
  LogUtil::LogErrorFormat("confSell is null,sellSn ={0}", giftSn);
  return nullptr;
}

}  // namespace

// Only days that cannot be had yet or any more get a tip. For today, taken or not, and for a day
// without an offer, nothing happens here.
void OnClickCalendarDay(int state) {
  if (state == kComing) return TipManager::ShowErrorTip("Winter_calender_offer_future");
  if (state == kPast || state == kPastTaken)
    TipManager::ShowErrorTip("Winter_calender_offer_passed");
}

// ---- The calendar's cells

void CalendarGiftItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Icon", Image_Icon);
  fields("todayEffectGo", todayEffectGo);
  fields("todayOpenEffectGo", todayOpenEffectGo);
  fields("BgGo", BgGo);
  fields("Image_Bg", Image_Bg);
  fields("FrameGo", FrameGo);
  fields("Text_Grid", Text_Grid);
  fields("GameButton", GameButton);
}

Ref<CalendarGiftItem> CalendarGiftItem::GetItem(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Gift/CalendarGiftItem", parent)->Require<CalendarGiftItem>();
}

Ref<ChristmasGiftItem> ChristmasGiftItem::GetItem(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Gift/ChristmasGiftItem", parent)->Require<ChristmasGiftItem>();
}

void CalendarGiftItem::Listen() {
  HOTFIX(this);
  // SetData comes through here at each filling; the flag keeps the button to one listener.
  if (listening_) return;
  listening_ = true;
  // The member GameButton hides the class of the same name, hence the leading colons on the
  // parameter's type.
  GameButton->AddListener({this, [this](::GameButton&) { OnClickThis(); }});
}

void CalendarGiftItem::SetData(int grid, int position, int giftSn, int status, bool isFree) {
  HOTFIX(this, grid, position, giftSn, status, isFree);
  gird = grid;
  pos = position;
  state = status;
  Listen();
  // The status is kept and the button connected before this lookup, so a cell without a row still
  // answers taps, while its look stays as it was.
  const auto row = SellOf(giftSn, ActivityType::CommonCalendarGift);
  if (!row) return;
  Show({row->dalyNormalImage, row->dalyOpenImage, row->dalyExImage, row->dalyDateColor,
        row->dalyBgColor},
       isFree);
}

// This form needs no sale row: the art is fixed. With shareGift the status has no say in the look,
// only in the answer to a tap.
void CalendarGiftItem::SetData(int grid, int position, int status, bool isFree, bool shareGift) {
  HOTFIX(this, grid, position, status, isFree, shareGift);
  gird = grid;
  pos = position;
  state = status;
  Listen();
  if (shareGift) {
    Text_Grid->SetText(std::to_string(gird));
    BgGo->SetActive(false);
    Image_Icon->GetNode().SetActive(false);
    todayEffectGo->SetActive(false);
    todayOpenEffectGo->SetActive(false);
    FrameGo->SetActive(isFree);
    Text_Grid->SetTint(Html(kWhiteText));
    return;
  }
  Show({kNormalFrame, kOpenFrame, kMissedFrame, kCoolColor, ""}, isFree);
}

// Sets the common parts first and lets the status override them. Both effects go off before the
// switch, so a cell that showed today and now shows another day doesn't keep its glow.
void CalendarGiftItem::Show(const Art& art, bool isFree) {
  HOTFIX(this, art, isFree);
  Text_Grid->SetText(std::to_string(gird));
  BgGo->SetActive(true);
  // Without a colour of its own the background keeps the tint it has.
  if (Image_Bg && !art.tint.empty()) Image_Bg->SetTint(Html(art.tint));
  todayEffectGo->SetActive(false);
  todayOpenEffectGo->SetActive(false);
  FrameGo->SetActive(isFree);
  const auto icon = [this](std::string_view sprite) {
    // A day without an offer and the shareGift look both hide the picture, so it must be switched
    // on again here.
    Image_Icon->GetNode().SetActive(true);
    SetIcon(Image_Icon, IconType::Gift, sprite);
  };
  switch (state) {
    case kNoOffer:
      BgGo->SetActive(false);
      FrameGo->SetActive(false);
      Text_Grid->SetTint(Html(art.date_colour));
      Image_Icon->GetNode().SetActive(false);
      break;
    case kComing:
      // Only a coming day marks a free gift by the colour of its number; from today on the frame
      // alone tells it.
      Text_Grid->SetTint(Html(isFree ? kFreeColor : kWhiteText));
      icon(art.normal);
      break;
    case kToday:
      Text_Grid->SetTint(Html(kWhiteText));
      icon(art.normal);
      todayEffectGo->SetActive(true);
      break;
    case kTodayTaken:
      Text_Grid->SetTint(Html(kWhiteText));
      icon(art.open);
      todayOpenEffectGo->SetActive(true);
      break;
    case kPast:
      // A free day that was missed loses its frame, while one that was taken keeps it: with isFree
      // set, status 4 shows no frame and status 5 does.
      FrameGo->SetActive(false);
      Text_Grid->SetTint(Html(art.date_colour));
      icon(art.missed);
      break;
    case kPastTaken:
      Text_Grid->SetTint(Html(art.date_colour));
      icon(art.open);
      break;
    default: break;
  }
}

// ---- The anniversary's cells

void AnniversaryGiftItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("todayEffectGos", todayEffectGos);
  fields("Shadow_Bg", Shadow_Bg);
  fields("Image_Bg", Image_Bg);
  fields("SceneObject_Right", SceneObject_Right);
  fields("SceneObject_Free", SceneObject_Free);
  fields("Text_Grid", Text_Grid);
  fields("GameButton", GameButton);
}

void AnniversaryGiftItem::SetData(int grid, int position, int giftSn, int status, bool isFree) {
  HOTFIX(this, grid, position, giftSn, status, isFree);
  gird = grid;
  pos = position;
  state = status;
  if (!listening_) {
    listening_ = true;
    GameButton->AddListener({this, [this](::GameButton&) { OnClickThis(); }});
  }
  const auto row = SellOf(giftSn, ActivityType::AnniversaryGift);
  if (!row) return;
  const bool today = state == kToday || state == kTodayTaken;
  for (const Ref<Node>& effect : todayEffectGos) effect->SetActive(today);
  Shadow_Bg->SetActive(!today);
  // On a free day the free mark stands in place of the number.
  Text_Grid->GetNode().SetActive(!isFree);
  SceneObject_Free->SetActive(isFree);
  SceneObject_Right->SetActive(state == kTodayTaken || state == kPastTaken);
  Text_Grid->SetText(std::to_string(gird));
  // Status 4 or 5 gives true and the normal image and colours; 0 to 3 give false and the ex ones.
  // The calendar cell above uses the same ex image for a missed day instead.
  SetGridState(state > kTodayTaken, *row);
}

void AnniversaryGiftItem::SetGridState(bool isNormal, const ConfSell& confSell) {
  HOTFIX(this, isNormal, confSell);
  Text_Grid->SetTint(Html(isNormal ? kNormalColor : kExColor));
  Text_Grid->SetOutlineColor(Html(isNormal ? kNormalOutline : kExOutline));
  SetIcon(Image_Bg, IconType::Gift, isNormal ? confSell.dalyNormalImage : confSell.dalyExImage);
}

// ---- The alliance's calendar

void AllianceCalendarGiftItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("outday", outday);
  fields("today", today);
  fields("futureday", futureday);
  fields("Day", Day);
  fields("DayText", DayText);
  fields("FreeImg", FreeImg);
  fields("FreeText", FreeText);
  fields("PriceImg", PriceImg);
  fields("TakenImg", TakenImg);
  fields("PriceText", PriceText);
  fields("btn", btn);
  fields("futureColor", futureColor);
}

Ref<AllianceCalendarGiftItem> AllianceCalendarGiftItem::GetItem(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Gift/AllianceCalendarGiftItem", parent)
      ->Require<AllianceCalendarGiftItem>();
}

void AllianceCalendarGiftItem::ShowRewards(Ref<Node> holder, int sellSn) {
  HOTFIX(nullptr, holder, sellSn);
  // Old cells go first, so that filling the same holder again doesn't add to them.
  holder->DestroyChildren();
  for (const CustomizedGiftPackageDropData& line :
       DropLines(GiftModel::Instance().GetGiftDrop(sellSn))) {
    const Ref<AwardItemScript1> cell =
        InstantiateUI("Items/AwardItem", holder)->Require<AwardItemScript1>();
    cell->SetItemData(line.type, line.amountType, line.amount);
  }
}

void AllianceCalendarGiftItem::OnCreate() {
  HOTFIX(this);
  // Added at creation rather than in SetData, so this cell needs no flag against a second
  // listener.
  btn->AddListener({this, [this](GameButton&) { OnClickThis(); }});
}

void AllianceCalendarGiftItem::SetData(Ptr<const ConfSell> confSell, int gird, int pos, int giftSn,
                                       int status, bool isFree) {
  HOTFIX(this, confSell, gird, pos, giftSn, status, isFree);
  state = status;
  // The number shown is pos, whereas the other calendars show the grid number.
  Day->SetText(NumHelper::WholeNumber(pos));
  Day->GetNode().SetActive(true);
  DayText->GetNode().SetActive(true);
  FreeImg->SetActive(isFree);
  FreeText->SetActive(isFree);
  const auto package = ConfRechargePackage::Get(giftSn);
  const bool open = status == kToday || status == kComing;
  // A price needs a day still open, not free, and a package sold for gems. Status 3 is today but
  // already taken, so it shows the tick and no price.
  const bool priced = !isFree && open && package && package->sellType == kGemSale;
  PriceImg->SetActive(priced);
  if (priced) PriceText->SetText(package->showPrice);
  // A taken day shows a tick, as the other calendars' days do; its picture stays that of its day.
  TakenImg->SetActive(status == kTodayTaken || status == kPastTaken);
  // Without a row the pictures stay as they are, but the rest of the cell still follows the
  // status.
  if (confSell) {
    // A row without a picture leaves the template's.
    const auto paint = [](const Ref<Image>& picture, const std::string& sprite) {
      if (!sprite.empty()) SetIcon(picture, IconType::Gift, sprite);
    };
    // The columns serve other days here than in the calendar cell: the ex image is for past days,
    // the normal one for today and the open one for coming days.
    paint(outday, confSell->dalyExImage);
    paint(today, confSell->dalyNormalImage);
    paint(futureday, confSell->dalyOpenImage);
  }
  const auto show = [&](const Ref<Image>& shown, std::string_view colour) {
    // Exactly one of the three pictures is left on, whichever was showing before.
    for (const Ref<Image>& picture : {outday, today, futureday})
      picture->GetNode().SetActive(picture == shown);
    for (const Ref<Label>& text : {Day, DayText}) text->SetTint(Html(colour));
  };
  switch (state) {
    case kToday:
    case kTodayTaken: show(today, kWhiteText); break;
    case kPast:
    case kPastTaken: show(outday, kWhiteText); break;
    case kComing: show(futureday, kFutureText); break;
    // A status without a case, kNoOffer among them, leaves the picture and text colour of the last
    // filling.
    default: break;
  }
}

// Reads the status at the time of the tap, so the listener added once stays right after later
// fillings.
void CalendarGiftItem::OnClickThis() {
  HOTFIX(this);
  OnClickCalendarDay(state);
}

void AnniversaryGiftItem::OnClickThis() {
  HOTFIX(this);
  OnClickCalendarDay(state);
}

void AllianceCalendarGiftItem::OnClickThis() const {
  HOTFIX(this);
  OnClickCalendarDay(state);
}
