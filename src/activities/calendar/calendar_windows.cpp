/*
 * Runs four gift calendar windows with one frame class, where a constant design picks the cells,
 * the reward layout, the styling and whether there is a second offer. OnInit collects the reward
 * lists and must come before ShowInfo, which does the main work. ShowInfo reads today's entry from
 * the activity model, lays out the cells, then keeps a sell row and the remaining stock in today_
 * and bottom_. The price, reward and payment methods read those two and the same entry. It runs on
 * opening and again at each refresh message, so every step has to clear or reuse what the previous
 * run left. A frame timer renews the countdown and closes the window once the time has run out.
 */
#include "activities/calendar/calendar_windows.h"

#include <algorithm>

#include "activities/calendar/calendar_cells.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/pools/pool_instantiater.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_sell.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_group.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "protocol/shop.pb.h"
#include "script/hot_fix.h"
#include "shop/model/shop_gems_item.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

using Design = CalendarDesign;

// How the offer is paid for. A store offer opens a recharge order; the other two go out as a gift
// request, and only gems are confirmed first.
enum SellType { kStore = 1, kGems = 2, kFree = 3 };
enum Status { kToday = 2, kTodayTaken = 3 };

// Counted in frames and not in seconds: at 60 frames a second the text is renewed twice a second,
// at 30 once.
constexpr int kFramesBetweenCountDowns = 30;
constexpr int kDecorations = 6;
constexpr int kBuyPressed = 50101;
// Gems arrive as a plain amount beside the bonus list. This type and id let them be drawn by the
// same reward cell as the bonuses.
constexpr int kTokenCell = 1;
constexpr int kGemsId = 1;
constexpr int kGemCard = 1;
constexpr int kAnniversaryCells = 7;
constexpr float kItemInCardScale = 1.56F;
constexpr float kChristmasItemInCardScale = 1.3F;
// Given for a canvas 1080 high; SetAward scales it to the real reference canvas, so a height of
// 2160 would turn -98 into -196.
constexpr float kUpperPartDrop = -98;
constexpr float kReferenceHeight = 1080;
constexpr std::string_view kTallTitleBg = "Ui_Sell_frame_213";
// The frame of a shared day is its number of cells times this width, less the gap: three cells
// give 3 * 138 - 10 = 404.
constexpr float kSharedCellWidth = 138;
constexpr float kSharedFrameGap = 10;
constexpr Vec2 kSharedFrameOffset{-64, -65};

Color Html(std::string_view text) { return TextUtil::GetColorFromHtml(text); }
void Tint(const Ref<Image>& image, std::string_view html) { image->SetTint(Html(html)); }

ShopPackage EntryOf(int sn) { return ShopModel::Instance().GetShopGemsItem(sn); }

// Gems take one cell of their own whatever their amount, so five bonuses with gems make six cells.
int CellsOf(const msg::DDropInfo& drop) {
  return drop.bonus_size() + (drop.getDiamond() > 0 ? 1 : 0);
}

// The reward list that holds so many cells in the window with a second offer.
int GetRewardParentIndex(int count) {
  // Up to five cells the list number is the count itself; 6 to 12 cells share list 6 and anything
  // above goes to list 7. A count of 0 gives 0, which names no list, so the caller deals with it.
  if (count < 6) return count;
  return count <= 12 ? 6 : 7;
}

// For columns of a sell row that run in parallel but may differ in length: an index past the end
// gives the fallback instead of reading outside the list.
template <class List, class T>
T At(const List& list, std::size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

}  // namespace

// ---- The four designs

namespace {

// Its main parts sit under "Top/" and the second offer under "Bottom/". Without a sell row for
// today, the countdown, price and rewards are not refreshed either.
constexpr Design kNewCalendar{.kind = ActivityType::CommonCalendarGift,
                              .popUp = MessageQueueType::CalendarGift,
                              .prefix = "Top/",
                              .rewards = Design::Rewards::kNewCalendar,
                              .secondOffer = true,
                              .needsRowForRest = true,
                              .coloursCountDown = true};
// Has the same activity kind and pop-up message as the design above, so both windows show the same
// days and differ only in layout.
constexpr Design kCalendar{.kind = ActivityType::CommonCalendarGift,
                           .popUp = MessageQueueType::CalendarGift,
                           .coloursCountDown = true};
// The two false flags keep UpdateUIWidget away from ItemDesc2 and CalendarPosBg, while the scale
// of each decoration is taken from the row.
constexpr Design kAnniversary{.kind = ActivityType::AnniversaryGift,
                              .popUp = MessageQueueType::AnniversaryGift,
                              .cells = Design::Cells::kAnniversary,
                              .secondLine = false,
                              .calendarBg = false,
                              .scalesDecorations = true,
                              .fitsTitleBg = true,
                              .hidesEmptyStock = true};
// With themeFromTexts the row changes only the descriptions and the titles; UpdateUIWidget returns
// before the backgrounds and decorations, and the stock text keeps its own colour.
constexpr Design kChristmas{.kind = ActivityType::ChristmasGift,
                            .popUp = MessageQueueType::ChristmasGift,
                            .cells = Design::Cells::kChristmas,
                            .rewards = Design::Rewards::kChristmas,
                            .coloursCountDown = true,
                            .themeFromTexts = true};

}  // namespace

// The window classes differ only by the design passed here. The designs are constants that live as
// long as the program, so they outlast every window.
Window_CalendarNewGift::Window_CalendarNewGift() : CalendarGiftWindow(kNewCalendar) {}
Window_CalendarGift::Window_CalendarGift() : CalendarGiftWindow(kCalendar) {}
Window_AnniversaryGift::Window_AnniversaryGift() : CalendarGiftWindow(kAnniversary) {}
Window_ChristmasGift::Window_ChristmasGift() : CalendarGiftWindow(kChristmas) {}

// ---- The frame

Ref<Node> CalendarGiftWindow::Part(std::string_view path) const {
  // Puts the design's prefix before the path, so "Stock_text" becomes "Top/Stock_text" in the new
  // calendar. Parts under "Bottom/" must be fetched with Child instead, since the prefix would
  // spoil their path.
  HOTFIX_RETURN(this, path);
  return Child(std::string(design_.prefix) + std::string(path));
}

template <class T>
Ref<T> CalendarGiftWindow::Part(std::string_view path) const {
  HOTFIX_RETURN(this, path);
  return Child<T>(std::string(design_.prefix) + std::string(path));
}

void CalendarGiftWindow::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  // This node is the template that reward cells are copied from. It stays hidden itself, which is
  // why each copy is switched on explicitly after it is added.
  Part("RewardBg/Item")->SetActive(false);
  const Ref<Node> rewards = Part("RewardBg");
  // Takes AwardList1, AwardList2 and so on until a number is missing, so a gap in the numbering
  // would leave out all later lists. The number becomes the key that ShowList and ShowGemCard look
  // up.
  for (int list = 1; const Ref<Node> holder = FindChild(Format("AwardList{0}", list), rewards);
       ++list) {
    _gridsDic[list] = holder;
  }
  // These cells already stand in the window's template, so they are looked up once here and never
  // created. Positions count from 1, as in ShowCalendar.
  if (design_.cells == Design::Cells::kAnniversary) {
    for (int position = 1; position <= kAnniversaryCells; ++position) {
      const auto cell =
          Part<AnniversaryGiftItem>(Format("CalendarPosList/AnniversaryGiftItem ({0})", position));
      cell->GetNode().SetActive(true);
      anniversaryItems_[position] = cell;
    }
  }
}

void CalendarGiftWindow::OnOpen() {
  HOTFIX(this);
  OnClick(Part<GameButton>("GameButton_Close"), &CalendarGiftWindow::CloseUI);
  OnClick(Part<GameButton>("GameButton_Buy"), &CalendarGiftWindow::PayEvent);
  // A disabled buy button reports its taps through a separate event, which lets a sold-out or
  // claimed offer still answer the player.
  On(Part<GameButton>("GameButton_Buy")->onUnEnableClick(), &CalendarGiftWindow::SayWhyNotForSale);
  OnClick(Part<GameButton>("GameButton_DiamondBuy"), &CalendarGiftWindow::PayEvent);
  if (design_.secondOffer)
    OnClick(Child<GameButton>("Bottom/GameButton_BottomBuy"), &CalendarGiftWindow::PayEventBottom);
  if (design_.cells == Design::Cells::kChristmas)
    OnClick(Child("CalendarFrameBg/Image_Icon"), &CalendarGiftWindow::OnClickGift);
  ShowInfo();
  // Despite its name, the message refreshes all four designs, for instance to bring in a new day
  // or a changed stock.
  Listen(ApplicationCMD::RefreshChristmasGift, &CalendarGiftWindow::ShowInfo);
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kFramesBetweenCountDowns == 0) UpdateTxt();
  });
}

void CalendarGiftWindow::OnClose() {
  HOTFIX(this);
  // The sell row may be missing, for example when ShowInfo closed the window before it found one;
  // then no showing is reported.
  if (today_.sell)
    DataCollectionManager::Instance().SpecialSellShowCollection(today_.sell->sn, 0, 0, 1, 0, 0);
  // The window's own message is removed before the queue is checked, so the check does not come
  // upon it again.
  MessageQueueManager::Instance().RemoveMessage(design_.popUp);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
}

void CalendarGiftWindow::CloseUI() {
  HOTFIX(this);
  WindowManager::HideWindow(Id());
}

void CalendarGiftWindow::ShowInfo() {
  HOTFIX(this);
  ActivityModel& model = ActivityModel::Instance();
  todayGiftInfo = model.TodayGrid(design_.kind);
  const std::vector<ActivityModel::Grid>* grids = model.Grids(design_.kind);
  // Without an entry for today or a list of days there is nothing to show, so the window closes
  // instead of standing half filled.
  if (!todayGiftInfo || !grids) return CloseUI();
  ShowCalendar(*grids);
  // Must follow ShowCalendar, which records the start, length and state of the shared day and
  // creates the cells that the frame is placed over.
  if (design_.cells == Design::Cells::kChristmas) ShowSharedDay();

  // Replaces the whole struct, so that the stock of an earlier day is not carried over when this
  // day has no sell row.
  today_ = {.sell = ConfSell::Get(todayGiftInfo->getSn())};
  if (today_.sell) {
    const ConfSell& sell = *today_.sell;
    // What is left is the row's limit less what was bought: a limit of 1 with 1 bought gives 0,
    // which SetPriceText and PayEvent treat as not for sale.
    today_.instock = sell.limitNum - todayGiftInfo->getBuyedAmount();
    UpdateUIWidget(sell);
    const Ref<Label> stock = Part<Label>("Stock_text");
    stock->SetText(Tr("sell_panel_in_stock_txt_001", today_.instock));
    if (!design_.themeFromTexts) stock->SetTint(Html(sell.stockColor));
    if (design_.hidesEmptyStock) stock->GetNode().SetActive(today_.instock > 0);
    SetEffectObj(sell.dalyEffectName);
  }
  if (today_.sell || !design_.needsRowForRest) {
    UpdateTxt();
    SetPriceText();
    SetAward();
  }
  if (!design_.secondOffer) return;

  const auto& extras = todayGiftInfo->getGiftList();
  if (extras.empty()) return ShowBottom(false);
  // Only the first extra gift is offered in the lower part; further ones are not shown.
  const msg::DDailyGiftInfo& second = *extras.begin();
  bottom_ = {.sell = ConfSell::Get(second.getSn())};
  if (bottom_.sell) {
    const ConfSell& sell = *bottom_.sell;
    bottom_.instock = sell.limitNum - second.getBuyedAmount();
    const Ref<Label> stock = Child<Label>("Bottom/Stock_text_Bottom");
    stock->SetText(Tr("sell_panel_in_stock_txt_001", bottom_.instock));
    stock->SetTint(Html(sell.stockColor));
    SetIcon(Child<Image>("Bottom/Bg_bottom"), IconType::Gift, sell.bgImageFrame2, &NeedUnload());
    if (!sell.rewardTitleColor.empty())
      Tint(Child<Image>("Bottom/RewardBg_Bottom"), sell.rewardTitleColor);
  }
  // Done even without a sell row: SetBottomPriceText then disables the button, and the rewards
  // come from the server's entry, which needs no row.
  ShowBottom(true);
  SetBottomPriceText();
  SetBottomAward();
}

// One cell per position; positions past the last day are hidden, so that a shorter calendar
// shows none of a longer one's days.
void CalendarGiftWindow::ShowCalendar(const std::vector<ActivityModel::Grid>& grids) {
  HOTFIX(this, grids);
  const Ref<Node> holder = Part("CalendarPosList");
  int position = 1;
  theLastOneGiftSn = 0;
  // Cleared on each run, or a shared day from an earlier list would keep its frame when the new
  // list has none.
  shareGiftStartPos = shareGiftCount = shareGiftState = 0;
  for (const ActivityModel::Grid& grid : grids) {
    const auto& dates = grid->getGridNum();
    const int count = static_cast<int>(dates.size());
    // A grid with several dates takes as many positions in a row. With grids of 1, 1 and 3 dates
    // the shared day starts at position 3, counts 3, and the next grid begins at 6. If several
    // grids are shared, the last one is remembered.
    if (count > 1) {
      shareGiftStartPos = position;
      shareGiftCount = count;
      shareGiftState = grid->getStatus();
    }
    const ShopPackage entry = EntryOf(grid->getSn());
    const bool isFree = entry && entry->sellType == kFree;
    for (int i = 0; i < count; ++i) {
      const int at = position + i;
      if (design_.cells == Design::Cells::kAnniversary) {
        const auto cell = anniversaryItems_.find(at);
        // Positions beyond the cells of the template are skipped, before theLastOneGiftSn is set,
        // so only days that have a cell can count as the last.
        if (cell == anniversaryItems_.end()) continue;
        if (entry) theLastOneGiftSn = entry->sn;
        cell->second->SetData(*(dates.begin() + i), at, grid->getSn(), grid->getStatus(), isFree);
        continue;
      }
      // Overwritten by each listed day, so after the loop it names the last one. UpdateTxt
      // compares today's offer with it to choose the countdown's label.
      if (entry) theLastOneGiftSn = entry->sn;
      // The lookup makes an empty slot for a new position, filled just below. Later refreshes find
      // the cell there and only give it new data.
      Ref<CalendarGiftItem>& cell = pos_itemDict[at];
      if (!cell) {
        cell = design_.cells == Design::Cells::kChristmas
                   ? Ref<CalendarGiftItem>(ChristmasGiftItem::GetItem(holder))
                   : CalendarGiftItem::GetItem(holder);
      }
      cell->GetNode().SetActive(true);
      // This overload takes no sell row number, because Christmas cells have fixed art. The last
      // argument tells the cell that it is one of several positions of a shared day.
      if (design_.cells == Design::Cells::kChristmas) {
        cell->SetData(*(dates.begin() + i), at, grid->getStatus(), isFree, count != 1);
      } else {
        cell->SetData(*(dates.begin() + i), at, grid->getSn(), grid->getStatus(), isFree);
      }
    }
    position += count;
  }
  for (auto& [at, cell] : pos_itemDict) {
    if (at >= position) cell->GetNode().SetActive(false);
  }
  // The layout is settled at once because ShowSharedDay reads the cells' positions straight
  // afterwards; without this a new cell might not yet be in its place.
  if (design_.cells != Design::Cells::kAnniversary) RebuildLayoutNow(*holder);
}

// The frame over the positions of a day that covers several; hidden when no day does.
void CalendarGiftWindow::ShowSharedDay() {
  HOTFIX(this);
  const Ref<Node> frame = Child("CalendarFrameBg");
  const auto start = pos_itemDict.find(shareGiftStartPos);
  // The last position of the shared day: a start of 3 and a count of 3 give 5. With no shared day
  // the start is 0, and the check below hides the frame.
  const auto end = pos_itemDict.find(shareGiftStartPos + shareGiftCount - 1);
  if (shareGiftStartPos <= 0 || start == pos_itemDict.end() || end == pos_itemDict.end())
    return frame->SetActive(false);
  frame->SetActive(true);
  // From the first of the day's cells, wherever the grid has put it; in the parent's own space, as
  // the window may still be growing in.
  const Ref<Node> parent = frame->Parent();
  frame->SetLocalPosition(parent->FromCanvas(start->second->GetNode().CanvasPosition()) +
                          kSharedFrameOffset);
  frame->SetWidth(static_cast<float>(shareGiftCount) * kSharedCellWidth - kSharedFrameGap);
  const Ref<Node> today = Child("CalendarFrameBg/Image_Icon/effect_xmasGift_1");
  const Ref<Node> taken = Child("CalendarFrameBg/Image_Icon/effect_xmasGift_2");
  // Both effects go off first, since a refresh can move the day from state 2 to state 3 and the
  // earlier effect would otherwise stay on.
  today->SetActive(false);
  taken->SetActive(false);
  const Ref<Image> icon = Child<Image>("CalendarFrameBg/Image_Icon");
  // States 1 and 2 share a picture, as do 3 and 5; only 2 and 3 add an effect. A state outside 1
  // to 5 leaves the picture as it was.
  switch (shareGiftState) {
    case 1: SetIcon(icon, IconType::Gift, "Ui_Sell_frame_48", &NeedUnload()); break;
    case 2:
      SetIcon(icon, IconType::Gift, "Ui_Sell_frame_48", &NeedUnload());
      today->SetActive(true);
      break;
    case 3:
      SetIcon(icon, IconType::Gift, "Ui_Sell_frame_49", &NeedUnload());
      taken->SetActive(true);
      break;
    case 4: SetIcon(icon, IconType::Gift, "Ui_Sell_frame_50", &NeedUnload()); break;
    case 5: SetIcon(icon, IconType::Gift, "Ui_Sell_frame_49", &NeedUnload()); break;
    default: break;
  }
}

void CalendarGiftWindow::OnClickGift() const {
  HOTFIX(this);
  // The icon on the frame stands for all the cells of the shared day, so a tap on it uses the
  // state that ShowCalendar kept for them.
  OnClickCalendarDay(shareGiftState);
}

void CalendarGiftWindow::UpdateUIWidget(const ConfSell& sell) {
  HOTFIX(this, sell);
  if (design_.themeFromTexts) {
    // A row without descriptions shows none, rather than reading past its list.
    const Ref<Label> first = Child<Label>("ItemDesc1");
    const Ref<Label> second = Child<Label>("ItemDesc2");
    first->GetNode().SetActive(!sell.itemDesc.empty());
    if (!sell.itemDesc.empty()) first->SetText(Tr(sell.itemDesc[0]));
    second->GetNode().SetActive(sell.itemDesc.size() > 1);
    if (sell.itemDesc.size() > 1) second->SetText(Tr(sell.itemDesc[1]));
    // One title made of three labels, the first two being children of the third. All need the same
    // text, as each adds a different part of the look: gradient, outline or tint.
    const Ref<Label> title1 = Child<Label>("Text_Title3/Text_Title1");
    const Ref<Label> title2 = Child<Label>("Text_Title3/Text_Title2");
    const Ref<Label> title3 = Child<Label>("Text_Title3");
    for (const Ref<Label>& title : {title1, title2, title3}) title->SetText(Tr(sell.name));
    title1->SetGradient(Html(sell.nameColor1), Html(sell.nameColor2));
    title2->SetTint(Html(sell.nameColor4));
    title2->SetOutlineColor(Html(sell.nameColor5));
    title3->SetTint(Html(sell.nameColor5));
    return;
  }
  const Ref<Label> first = Part<Label>("ItemDesc1");
  first->SetText(Tr(sell.dalyRewardTitle));
  first->SetTint(Html(sell.dalyRewardTitleColor1));
  first->SetOutlineColor(Html(sell.dalyRewardTitleColor2));
  if (design_.secondLine) {
    const Ref<Label> second = Part<Label>("ItemDesc2");
    second->SetText(Tr(sell.dalySRewardTitle));
    second->SetTint(Html(sell.dalySRewardTitleColor1));
    second->SetOutlineColor(Html(sell.dalySRewardTitleColor2));
  }
  const Ref<Label> title = Part<Label>("Text_Title");
  title->SetText(Tr(sell.name));
  title->SetGradient(Html(sell.nameColor1), Html(sell.nameColor2));
  title->SetOutlineColor(Html(sell.nameColor3));
  const Ref<Image> titleBg = Part<Image>("TitleImage");
  if (design_.fitsTitleBg) {
    // A picture that the row names and the gift pictures hold; the size follows the picture shown,
    // which may be an earlier day's.
    if (!sell.rewardTitleBg.empty()) {
      const auto named = Icons().GetIconSprite(IconType::Gift, sell.rewardTitleBg, &NeedUnload());
      if (named && named->name == sell.rewardTitleBg) titleBg->SetSprite(named);
    }
    const auto shown = titleBg->GetSprite();
    const bool tall = shown && shown->name == kTallTitleBg;
    // Position and height change together to suit the taller picture. Both are set in either case,
    // so a refresh can go back from tall to normal; x is kept.
    Node& node = titleBg->GetNode();
    node.SetLocalPosition({node.LocalPosition().x, tall ? 718.33F : 624});
    node.SetHeight(tall ? 319.53F : 246);
  }
  Tint(Part<Image>("Bg"), sell.bgImageColor);
  SetIcon(Part<Image>("BgKuangImage"), IconType::Gift, sell.bgImageFrame, &NeedUnload());
  Tint(titleBg, sell.nameBgImageColor);
  SetIcon(Part<Image>("SecondBg"), IconType::Gift, sell.bgImage, &NeedUnload());
  if (design_.calendarBg) Tint(Part<Image>("CalendarPosBg"), sell.dalyAreaBgColor);
  Tint(Part<Image>("RewardBg"), sell.rewardTitleColor);
  Tint(Part<Image>("RewardBg/AwardList1/Image_Add"), sell.dalyAddImageColor);
  UpdateDecorations(sell);
}

// A coordinate that the row leaves out reads 0.
void CalendarGiftWindow::UpdateDecorations(const ConfSell& sell) {
  HOTFIX(this, sell);
  for (int i = 0; i < kDecorations; ++i) {
    // The nodes count from 1 and the row's lists from 0, so Decorate1 takes entry 0. A row with
    // four pictures hides Decorate5 and Decorate6.
    const Ref<Image> decoration = Part<Image>(Format("DecorateList/Decorate{0}", i + 1));
    const auto at = static_cast<std::size_t>(i);
    decoration->GetNode().SetActive(at < sell.dalyDecorateImage.size());
    if (at >= sell.dalyDecorateImage.size()) continue;
    SetIcon(decoration, IconType::Gift, sell.dalyDecorateImage[at], &NeedUnload());
    decoration->GetNode().SetLocalPosition(
        {At(sell.dalyDecorateImageX, at, 0.0F), At(sell.dalyDecorateImageY, at, 0.0F)});
    if (design_.scalesDecorations)
      decoration->GetNode().SetScale(At(sell.dalyDecorateImageScale, at, 1.0F));
  }
}

// The first day's effect stays for the window's life; a row without one asks for none.
void CalendarGiftWindow::SetEffectObj(std::string_view name) {
  HOTFIX(this, name);
  // ShowInfo runs again at every refresh, and this check keeps it from adding a second effect. If
  // the pool returned nothing, effectGo stays empty and the next refresh tries again.
  if (effectGo || name.empty()) return;
  effectGo = PoolInstantiater::GetPoolObject(
      name, {.isShow = true, .prenum = 1, .audoVisible = false, .orderlayer = -1});
  if (!effectGo) return;
  effectGo->SetActive(true);
  if (design_.secondOffer) {
    // Placed right after the third decoration among its siblings, so the effect comes between that
    // one and whatever follows it.
    const Ref<Node> third = Part("DecorateList/Decorate3");
    effectGo->SetParent(third->Parent());
    effectGo->SetSiblingIndex(third->SiblingIndex() + 1);
  } else {
    effectGo->SetParent(ViewRoot());
  }
  effectGo->SetScale({1, 1});
  effectGo->SetLocalPosition({0, 0});
  // Registers the pooled object with the window's unload list, beside the icons loaded for it.
  NeedUnload().AddUnloadPoolSceneObject(effectGo);
}

void CalendarGiftWindow::UpdateTxt() {
  HOTFIX(this);
  if (!todayGiftInfo) return CloseUI();
  const ShopPackage entry = EntryOf(todayGiftInfo->getSn());
  const bool last = entry && entry->sn == theLastOneGiftSn;
  // Until the next day's offer, or on the last day until the calendar ends.
  const std::string label = Tr(last ? "advert_end_time_txt" : "advert_next_time_txt");
  // The end time is in milliseconds and the current time in seconds, hence the factor: 90000 ms of
  // difference is 90 seconds left.
  const double left = static_cast<double>(todayGiftInfo->getDispearTime()) * 0.001 -
                      PlayerInfoModel::Instance().CurrentTimestamp();
  const int remaining = SaturateCast<int>(left);
  // At exactly 0 the window still shows the time; it closes at the first update that finds less
  // than 0.
  if (remaining < 0) return CloseUI();
  const std::string time = ShownAfter(label, TimeHelper::ToTimeText4(remaining));
  Part<Label>("Time_bg/time_cd")
      ->SetText(design_.coloursCountDown ? "<color=#828282>" + label + "</color>   " + time
                                         : label + "   " + time);
}

void CalendarGiftWindow::SetPriceText() {
  HOTFIX(this);
  const Ref<GameButton> buy = Part<GameButton>("GameButton_Buy");
  const Ref<GameButton> gems = Part<GameButton>("GameButton_DiamondBuy");
  // Both buttons are hidden first and at most one is shown again below, so an offer missing from
  // the shop leaves neither.
  buy->GetNode().SetActive(false);
  gems->GetNode().SetActive(false);
  const ShopPackage entry = today_.sell ? EntryOf(today_.sell->sn) : nullptr;
  if (!entry) return;
  const bool inStock = today_.instock > 0;
  buy->SetButtonEnable(inStock);
  gems->SetButtonEnable(inStock);
  const Ref<Label> price = Part<Label>("GameButton_Buy/price");
  const auto show_buy = [&](const std::string& text) {
    buy->GetNode().SetActive(true);
    price->SetText(text);
  };
  switch (entry->sellType) {
    case kFree: show_buy(Tr(inStock ? "summon_free_txt_001" : "rewards_Claimed")); break;
    case kGems:
      // A sold-out gem offer uses the ordinary buy button for its text, in disabled form, so a tap
      // on it still reaches SayWhyNotForSale.
      if (!inStock) {
        show_buy(Tr("hero_summon_sold_out_txt"));
        break;
      }
      gems->GetNode().SetActive(true);
      Part<Label>("GameButton_DiamondBuy/LayoutGroup/Text_Buy")->SetText(entry->priceId);
      // The price text may have changed its width, so the group around it is laid out again at
      // once.
      RebuildLayoutNow(*Part("GameButton_DiamondBuy/LayoutGroup"));
      break;
    case kStore: show_buy(inStock ? entry->uiPrice : Tr("hero_summon_sold_out_txt")); break;
    default: break;
  }
}

void CalendarGiftWindow::PayEvent() {
  HOTFIX(this);
  if (today_.sell && today_.instock > 0) Pay(*today_.sell);
}

// A grey offer says why it sells nothing: today's gift is claimed, or sold out.
void CalendarGiftWindow::SayWhyNotForSale() {
  HOTFIX(this);
  const ShopPackage entry = today_.sell ? EntryOf(today_.sell->sn) : nullptr;
  if (!entry || today_.instock > 0) return;
  TipManager::ShowErrorTip(entry->sellType == kFree ? "gift_offer_claimed_tips" : "sell_error_002");
}

void CalendarGiftWindow::PayEventBottom() {
  HOTFIX(this);
  if (bottom_.sell && bottom_.instock > 0) Pay(*bottom_.sell);
}

void CalendarGiftWindow::Pay(const ConfSell& sell) {
  HOTFIX(this, sell);
  const ShopPackage entry = EntryOf(sell.sn);
  if (!entry) return;
  // The action may run later, after the player confirms, so it captures the shop entry and the
  // row's number by value and does not depend on the sell reference, which a refresh could replace
  // in today_.
  const Action buy(this, [entry, sellSn = sell.sn] {
    if (entry->sellType == kStore) {
      ShopNetManager::RequestRechargeOrder(entry->sn);
    } else {
      msg::CSBuyNoRechargeGift request;
      request.setSn(entry->sn);
      Net::Send(request, true);
    }
    // Reported as soon as the request has been made, without waiting for a reply, so these figures
    // count attempts to buy and not completed purchases.
    DataCollectionManager& analytics = DataCollectionManager::Instance();
    analytics.EnterPayDataCollection(kBuyPressed, entry->productId, "");
    analytics.SpecialSellBuyCollection(entry->sn);
    analytics.SpecialSellShowCollection(sellSn, 0, 0, 0, 1, 0);
  });
  // Free gifts and store offers go ahead at once; for gems the action is handed to the dialog
  // below instead.
  if (entry->sellType != kGems) return buy();
  // Gems are spent only once the player has said so, as everywhere else, to a question that
  // names the gift.
  ConfirmGemCostOver(Id(), ParseNumber<int>(entry->priceId).value_or(0), buy,
                     [gift = Tr(sell.name)](int price) {
                       return Tr("calendar_gift_gem_question", gift, NumHelper::WholeNumber(price));
                     });
}

// ---- Rewards

void CalendarGiftWindow::ShowList(int list, float scale, const msg::DDropInfo& drop) {
  HOTFIX(this, list, scale, drop);
  const auto found = _gridsDic.find(list);
  // A list number that the window does not have shows nothing, and no list is created for it.
  if (found == _gridsDic.end()) return;
  const Ref<Node>& holder = found->second;
  holder->SetActive(true);
  // Removes the cells of an earlier run; otherwise each refresh would add the same rewards again.
  holder->DestroyChildren();
  const Ref<Node> item = Part("RewardBg/Item");
  const auto add = [&](int type, int id, int amount) {
    const auto cell = CanvasUIHelper::AddChild<AwardItemScript1>(holder, item, true);
    cell->GetNode().SetActive(true);
    cell->SetItemData(type, id, amount, scale, AwardItemScript1::kDefaultLayout, false, -1);
  };
  if (drop.getDiamond() > 0) add(kTokenCell, kGemsId, SaturateCast<int>(drop.getDiamond()));
  for (const msg::DBonus& bonus : drop.getBonus())
    add(bonus.getType(), bonus.getAmountType(), SaturateCast<int>(bonus.getAmount()));
}

void CalendarGiftWindow::ShowGemCard(const msg::DDropInfo& drop, float x, float itemScale) {
  HOTFIX(this, drop, x, itemScale);
  // Uses at(), so AwardList1 must exist in any window whose rewards can take this form.
  const Ref<Node>& card = _gridsDic.at(kGemCard);
  card->SetActive(true);
  card->SetLocalPosition({x, card->LocalPosition().y});
  const Ref<Node> slot = Part("RewardBg/AwardList1/ItemPos");
  // Only the item slot is emptied. The card's fixed parts, the plus sign and the gem amount, must
  // survive for the next refresh.
  slot->DestroyChildren();
  Part("RewardBg/AwardList1/Image_Add")->SetActive(drop.bonus_size() > 0);
  Part<Label>("RewardBg/AwardList1/Diamond/Text")
      ->SetText(Tr("shop_recharge_gems_number_001", drop.getDiamond()));
  if (drop.bonus_size() == 0) return;
  // One bonus is enough here: SetAward picks the card only for gems alone or gems with a single
  // item.
  const msg::DBonus& bonus = *drop.getBonus().begin();
  const auto cell = CanvasUIHelper::AddChild<AwardItemScript1>(slot, Part("RewardBg/Item"), true);
  cell->GetNode().SetActive(true);
  cell->SetItemData(bonus.getType(), bonus.getAmountType(), SaturateCast<int>(bonus.getAmount()),
                    itemScale, AwardItemScript1::kDefaultLayout, false, -1);
}

void CalendarGiftWindow::SetAward() {
  HOTFIX(this);
  // The gem card is always hidden and never emptied, as its children are fixed parts. The new
  // calendar keeps its other lists active and only clears their cells; the other designs hide
  // every list and let ShowList switch one on.
  for (auto& [list, holder] : _gridsDic) {
    if (list == kGemCard || design_.rewards != Design::Rewards::kNewCalendar) {
      holder->SetActive(false);
    } else {
      holder->DestroyChildren();
    }
  }
  // Without a second offer the lower part is hidden, so the upper part moves down towards the
  // space it leaves; with one it returns to 0.
  const bool second = !todayGiftInfo->getGiftList().empty();
  if (design_.rewards == Design::Rewards::kNewCalendar) {
    const float drop = second ? 0 : kUpperPartDrop * kReferenceCanvasSize.y / kReferenceHeight;
    Child("Top")->SetLocalPosition({0, drop});
  }
  const auto dropInfo = todayGiftInfo->getDropInfo();
  if (!dropInfo) return;
  const msg::DDropInfo& drop = *dropInfo;
  const int cells = CellsOf(drop);
  const bool gems = drop.getDiamond() > 0;
  switch (design_.rewards) {
    case Design::Rewards::kNewCalendar:
      if (drop.bonus_size() <= 1 && gems) return ShowGemCard(drop, 7, kItemInCardScale);
      // A lone item has no list of its own, and the gem card's parts must stay.
      if (cells == 0) return;
      // A single item is raised from list 1 to list 2. Three cells use list 3 at scale 1.2, seven
      // use list 6 at 0.9, and thirteen use list 7 at 0.9.
      return ShowList(std::max(2, GetRewardParentIndex(cells)), cells >= 6 ? 0.9F : 1.2F, drop);
    case Design::Rewards::kCalendar:
      // Gems alone put the card at x 240; with one item beside them it stands at 0. Without gems,
      // or with three or more cells, an ordinary list is used.
      if (gems && cells <= 2) return ShowGemCard(drop, cells == 1 ? 240 : 0, kItemInCardScale);
      return cells > 3 ? ShowList(3, 0.8F, drop) : ShowList(2, 1.2F, drop);
    case Design::Rewards::kChristmas:
      if (cells >= 6) {
        ShowList(3, 0.8F, drop);
        const auto grid = _gridsDic.at(3)->Get<Grid>();
        if (grid) {
          // Thirteen cells or more get a seventh column and overlap by 25 to fit; 6 to 12 cells
          // stay at six columns without overlap. Both values are set each time, as the grid keeps
          // those of the day before.
          grid->SetColumns(cells >= 13 ? 7 : 6);
          grid->SetSpacing(cells >= 13 ? Vec2{-25, 5} : Vec2{0, 5});
        }
        return;
      }
      // Reached with fewer than six cells. List 4 takes three to five cells, and also one or two
      // when there are no gems to fill the card.
      if (!gems || cells > 2) return ShowList(4, 1, drop);
      return ShowGemCard(drop, cells == 1 ? 240 : 0, kChristmasItemInCardScale);
  }
}

// ---- The second offer

void CalendarGiftWindow::ShowBottom(bool active) {
  HOTFIX(this, active);
  // The parts are switched one by one and the Bottom node itself is left alone; the reward list
  // follows its background, being a child of it.
  for (const char* part : {"Bottom/RewardBg_Bottom", "Bottom/Bg_bottom", "Bottom/Stock_text_Bottom",
                           "Bottom/GameButton_BottomBuy/price", "Bottom/GameButton_BottomBuy"}) {
    Child(part)->SetActive(active);
  }
}

void CalendarGiftWindow::SetBottomPriceText() {
  HOTFIX(this);
  const ShopPackage entry = bottom_.sell ? EntryOf(bottom_.sell->sn) : nullptr;
  const Ref<GameButton> buy = Child<GameButton>("Bottom/GameButton_BottomBuy");
  // An offer that the store does not list cannot be paid for.
  if (!entry) return buy->SetButtonEnable(false);
  // Set in both directions, so a button disabled for an earlier offer works again when the new one
  // has stock.
  buy->SetButtonEnable(bottom_.instock > 0);
  Child<Label>("Bottom/GameButton_BottomBuy/price")
      ->SetText(bottom_.instock < 1 ? Tr("hero_summon_sold_out_txt") : entry->uiPrice);
}

void CalendarGiftWindow::SetBottomAward() {
  HOTFIX(this);
  const Ref<Node> holder = Child("Bottom/RewardBg_Bottom/AwardList");
  // Emptied before the checks below, so that an offer without rewards does not keep those of the
  // one before.
  holder->DestroyChildren();
  const auto& extras = todayGiftInfo->getGiftList();
  if (extras.empty()) return;
  const auto drop = extras.begin()->getDropInfo();
  if (!drop) return;
  const Ref<Node> item = Child("Bottom/RewardBg_Bottom/Item");
  // Hidden here and not in OnInit, since only a window with a second offer has this template; each
  // copy is switched on after it is added.
  item->SetActive(false);
  for (const msg::DBonus& bonus : drop->getBonus()) {
    const auto cell = CanvasUIHelper::AddChild<AwardItemScript1>(holder, item, true);
    cell->GetNode().SetActive(true);
    cell->SetItemData(bonus.getType(), bonus.getAmountType(), SaturateCast<int>(bonus.getAmount()),
                      1, AwardItemScript1::kDefaultLayout, false, -1);
  }
}
