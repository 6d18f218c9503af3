/*
 * Hooks the activities up to the rest of the program: message handlers, resets for a new session,
 * scene components, windows, and the functions and data that scripts reach by name. Server
 * messages go through the handlers into singleton models, and the exposed lambdas read those
 * models afresh at each call, holding nothing themselves. Enum keys and small structs become plain
 * integers and named values here, so the exposed names and map keys form a contract with the
 * scripts.
 */
#include "activities/feature.h"

#include "activities/boon/puzzle_window.h"
#include "activities/calendar/calendar_cells.h"
#include "activities/calendar/calendar_windows.h"
#include "activities/model/activity_model.h"
#include "activities/model/power_exemption_model.h"
#include "activities/model/sc_activity_handler.h"
#include "activities/model/sc_game_func_handler.h"
#include "activities/season_pass/battle_pass_model.h"
#include "activities/season_pass/pass_button.h"
#include "activities/season_pass/pass_cells.h"
#include "activities/season_pass/pass_window.h"
#include "activities/season_pass/pass_windows.h"
#include "activities/sign_in/sign_in_model.h"
#include "activities/sign_in/sign_in_windows.h"
#include "activities/tarot/tarot_cells.h"
#include "activities/tarot/tarot_draw_window.h"
#include "activities/tarot/tarot_record_window.h"
#include "activities/tarot/tarot_select_window.h"
#include "config/tables/conf_sell.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_field.h"
#include "protocol/battle.pb.h"
#include "ui/framework/window_registry.h"

void RegisterActivities() {
  using Boon = PowerExemptionModel;
  // The handlers only translate messages into calls on the models. Without them the calendars, the
  // tarot, the season pass and the puzzle would receive no server data.
  MessageManger::Add<SCActivityHandler>();
  MessageManger::Add<SCGameFuncHandler>();
  SessionReset::Add(&Boon::Clear);
  // ClearData needs an object, hence the lambda. It fetches the instance when the reset runs, not
  // at registration.
  SessionReset::Add([] { SignInModel::Instance().ClearData(); });
  // Another account may have none of these; the tarot's choice stays, kept per player.
  SessionReset::Add(&BattlePassModel::Clear);
  SessionReset::Add(&ActivityModel::Clear);

  // The string is the key the component is found by, apart from the C++ type. Renaming the class
  // leaves the key alone, while changing the string breaks every lookup that uses the old one.
  RegisterComponent<SignInDailyItem>("SignInDailyItem");
  RegisterComponent<PuzzleItemScript>("PuzzleItemScript");
  // PowerExemptionModel::FirstShowAnim opens the puzzle through this enum value, whose name
  // differs from that of the class bound to it.
  BindWindow<Window_Puzzle>(WindowType::Window_PuzzleGift);
  RegisterComponent<CalendarGiftItem>("CalendarGiftItem");
  RegisterComponent<AllianceCalendarGiftItem>("AllianceCalendarGiftItem");
  // The alliance's calendar window lies in the script layer, which lays out its days.
  Expose("AllianceCalendarGiftItem.GetItem", &AllianceCalendarGiftItem::GetItem);
  Expose("AllianceCalendarGiftItem.ShowRewards", &AllianceCalendarGiftItem::ShowRewards);
  // Scripts pass the number of the sell row, and the wrapper looks the row up because the cell
  // takes the row itself. The cell is the first parameter, so this is called on an object and its
  // name carries no class prefix.
  ExposeMethod("SetData", [](AllianceCalendarGiftItem& cell, int sellSn, int gird, int pos,
                             int giftSn, int state, bool isFree) {
    cell.SetData(ConfSell::Get(sellSn), gird, pos, giftSn, state, isFree);
  });
  RegisterComponent<ChristmasGiftItem>("ChristmasGiftItem");
  RegisterComponent<AnniversaryGiftItem>("AnniversaryGiftItem");
  // The four calendars share the frame CalendarGiftWindow and differ in the design given to its
  // constructor. Each still needs a class of its own, because a window type is bound to a C++
  // type.
  BindWindow<Window_CalendarNewGift>(WindowType::Window_CalendarNewGift);
  BindWindow<Window_CalendarGift>(WindowType::Window_CalendarGift);
  BindWindow<Window_AnniversaryGift>(WindowType::Window_AnniversaryGift);
  BindWindow<Window_ChristmasGift>(WindowType::Window_ChristmasGift);
  RegisterComponent<BattlePassButtonScript>("BattlePassButtonScript");
  ExposeMethod("Show", &BattlePassButtonScript::Show);
  ExposeMethod("Hide", &BattlePassButtonScript::Hide);
  RegisterComponent<BattlePassShopItem>("BattlePassShopItem");
  RegisterComponent<BattlePassChallengsSubItem>("BattlePassChallengsSubItem");
  RegisterComponent<BattlePassChallengsItem1>("BattlePassChallengsItem1");
  RegisterComponent<BattlePassChallengsItem2>("BattlePassChallengsItem2");
  RegisterComponent<BattlePassChallengsItem3>("BattlePassChallengsItem3");
  RegisterComponent<BattlePassRewardsItem1>("BattlePassRewardsItem1");
  RegisterComponent<BattlePassRewardsItem2>("BattlePassRewardsItem2");
  BindWindow<Window_BattlePassScript>(WindowType::Window_BattlePass);
  BindWindow<Window_BattlePassGift>(WindowType::Window_BattlePassGift);
  BindWindow<Window_BattlePassTwiceNotarizeScript>(WindowType::Window_BattlePassTwiceNotarize);
  BindWindow<Window_BattlePassOpenScript>(WindowType::Window_BattlePassOpen);
  BindWindow<Window_SignIn>(WindowType::Window_SignIn);
  BindWindow<Window_SignInPop>(WindowType::Window_SignInPop);
  RegisterComponent<TarotSelectItem>("TarotSelectItem");
  RegisterComponent<TarotSelectGroupItem>("TarotSelectGroupItem");
  RegisterComponent<TarotDrawCardItem>("TarotDrawCardItem");
  RegisterComponent<TarotPlaySound>("TarotPlaySound");
  BindWindow<Window_TarotSelect>(WindowType::Window_TarotSelect);
  BindWindow<Window_TarotDrawCard>(WindowType::Window_TarotDrawCard);
  BindWindow<Window_TarotRewardsRecord>(WindowType::Window_TarotRewardsRecord);
  BindWindow<Window_TarotGainDiamond>(WindowType::Window_TarotGainDiamond);

  using Activities = ActivityModel;
  // Scripts know the enums as integers, so the value is cast on the way in and out. For example,
  // 1003 becomes CommonCalendarGift and yields the number of GiftType::CalendarGift; an unlisted
  // type yields that of GiftType::None.
  Expose("ActivityModel.GetGiftType", [](int type) {
    return static_cast<int>(Activities::GetGiftType(static_cast<ActivityType>(type)));
  });
  Expose("ActivityModel.TarotSwitch", &Activities::TarotSwitch);
  Expose("ActivityModel.OpenTarot", &Activities::OpenTarot);
  Expose("ActivityModel.TarotCanFlop", &Activities::TarotCanFlop);
  Expose("ActivityModel.TarotCanAd", &Activities::TarotCanAd);
  ExposeField("ActivityModel.tarotEndTime", &Activities::tarotEndTime);
  // Builds a new map at each call, so changing the result does not change the model. A calendar
  // ending at 1700000000000 with sn 12 comes out as {1003: {"sn": 12, "calendarGiftEndTime":
  // 1700000000000}}. The time is in milliseconds, and a calendar the server has closed stays
  // listed with 0.
  Expose("ActivityModel.calendarGiftEndTimeDic", [] {
    std::map<int, std::map<std::string, int64_t>> ends;
    for (const auto& [type, data] : Activities::Instance().calendarGiftEndTimeDic) {
      // Both values share one map type, so the 32-bit sn is widened to the 64 bits that the end
      // time needs.
      ends[static_cast<int>(type)] = {{"sn", data.sn},
                                      {"calendarGiftEndTime", data.calendarGiftEndTime}};
    }
    return ends;
  });
  // The map is copied but the days are shared pointers to const data, so a script sees the model's
  // own day objects. A kind that has had no day today is missing from the map rather than present
  // as null.
  Expose("ActivityModel.todayCalendarGiftDic", [] {
    std::map<int, Activities::Grid> today;
    for (const auto& [type, grid] : Activities::Instance().todayCalendarGiftDic)
      today[static_cast<int>(type)] = grid;
    return today;
  });
  // The lists are copies as well. An update puts new day objects into the model's list, so a list
  // fetched earlier keeps showing the old days and has to be fetched again.
  Expose("ActivityModel.calendarGiftDic", [] {
    std::map<int, std::vector<Activities::Grid>> grids;
    for (const auto& [type, list] : Activities::Instance().calendarGiftDic)
      grids[static_cast<int>(type)] = list;
    return grids;
  });

  Expose("PowerExemptionModel.EffectCanShow", &Boon::EffectCanShow);
  Expose("PowerExemptionModel.EndTime", &Boon::EndTime);
  Expose("PowerExemptionModel.FirstShowAnim", &Boon::FirstShowAnim);
  Expose("PowerExemptionModel.GetClearRemain", &Boon::GetClearRemain);
  Expose("PowerExemptionModel.GetRandomIndexByDBattle", &Boon::GetRandomIndexByDBattle);
  Expose("PowerExemptionModel.GetRandomIndexBySn", &Boon::GetRandomIndexBySn);
  // This call changes state: a successful draw uses up ModelChangeState, so asking twice does not
  // give the same wave twice.
  Expose("PowerExemptionModel.GetRandomWaveAmount", &Boon::GetRandomWaveAmount);
  Expose("PowerExemptionModel.IsPowerExemptionActivity", &Boon::IsPowerExemptionActivity);
  Expose("PowerExemptionModel.PuzzleButtonState", &Boon::PuzzleButtonState);
  // What the entry of the season pass needs to know of the season.
  Expose("BattlePassModel.BattlePassData", []() -> std::optional<std::map<std::string, int64_t>> {
    const ::BattlePassData* season = BattlePassModel::Instance().BattlePassData();
    // No season is told apart from a season whose numbers are all 0, so a script has to test for
    // the missing value before reading a key.
    if (!season) return std::nullopt;
    // A copy of the numbers at the time of the call. PayFlag and Level are carried as 64-bit
    // values, since the map has a single value type for them and the times.
    return std::map<std::string, int64_t>{{"Sn", season->Sn},
                                          {"StartTime", season->StartTime},
                                          {"EndTime", season->EndTime},
                                          {"PayFlag", season->PayFlag},
                                          {"Level", season->Level}};
  });
  Expose("BattlePassModel.IsPayFlag", &BattlePassModel::IsPayFlag);
  Expose("BattlePassModel.IsOpenNoticeDue", &BattlePassModel::IsOpenNoticeDue);
  Expose("BattlePassModel.ShowOpenNotice", &BattlePassModel::ShowOpenNotice);
  Expose("BattlePassModel.BATTLEPASS_ICON_APPEAR_LEVEL",
         &BattlePassModel::BATTLEPASS_ICON_APPEAR_LEVEL);
  Expose("BattlePassModel.BATTLEPASS_ICON_APPEAR_BEFORE_SECS",
         &BattlePassModel::BATTLEPASS_ICON_APPEAR_BEFORE_SECS);

  Expose("PowerExemptionModel.mSCRurozuviBoonInfo", &Boon::mSCRurozuviBoonInfo);
  // PowerExemptionModel itself only clears this flag, when it draws a wave. Code outside the model
  // has to set it to true before another wave can be drawn.
  ExposeField("PowerExemptionModel.ModelChangeState", &Boon::ModelChangeState);
  // The model only counts this up, once for each new piece. Whoever shows the pieces has to set it
  // back.
  ExposeField("PowerExemptionModel.puzzleNewCount", &Boon::puzzleNewCount);
  Expose("SignInModel.CanSign", &SignInModel::CanSign);
  Expose("SignInModel.GetCanFetchDailyInfo", &SignInModel::GetCanFetchDailyInfo);
}
