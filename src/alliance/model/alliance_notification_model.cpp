/*
 * Turns alliance error codes, server notices and titan hunt results into toasts, dialogs and
 * windows. Error codes find their text keys in one table, and the alliance dialogs are filled by
 * two builders that open the same window type. The only state held here is one waiting text:
 * ShowOverMainWindow stores it while the main window is closed, and TakeWaitingNotice hands it out
 * and empties it. Whether the player has an alliance is asked of AllianceModel at the moment a
 * window is about to open.
 */
#include "alliance/model/alliance_notification_model.h"

#include <algorithm>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "config/config_extend.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/rich_text.h"
#include "protocol/codec.h"
#include "protocol/league.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/text_util.h"

namespace {

using enum AllianceError;

// A row with a single string fills the toast key, because tip comes before dialog. A row that has
// only a dialog text must therefore give "" first, as CreateError5 does.
struct TextKeys {
  AllianceError code;
  const char* tip = "";
  const char* dialog = "";
};

// A code needs a row here to show any text. The search takes the first match, so a second row for
// the same code would never be used.
constexpr TextKeys kTexts[] = {
    {CreateError1, "alliance_join_error_tips_004"},
    {CreateError2, "alliance_name_erroe_desc_002", "alliance_name_erroe_desc_002"},
    {CreateError3, "alliance_name_erroe_desc_003", "alliance_name_erroe_desc_003"},
    {CreateError4, "alliance_description_erroe_desc_001", "alliance_description_erroe_desc_001"},
    {CreateError5, "", "alliance_setting_featured_error_001"},
    {CreateError6, "", "Function_close_text_tips"},
    {JoinError1, "", "alliance_join_message_erroe_desc_001"},
    {TitanError1, "titan_active_close_txt"},
    {TitanError2, "titan_active_open_txt"},
    {TitanError4, "alliance_kick_txt"},
    {Error1, "alliance_join_error_tips_003"},
    {Error2, "alliance_join_error_tips_002"},
    {Error3, "alliance_join_error_tips_001"},
    {Error4, "alliance_request_join_tips_003"},
    {Error5, "alliance_request_join_tips_004"},
    {Error6, "alliance_operation_error_tips_001"},
    {Error7, "without_permission_tips_001"},
    {Error8, "alliance_kick_tips_001"},
    {Error9, "alliance_promote_tips_001"},
    {Error10, "alliance_demote_tips_001"},
    {Error11, "alliance_recall_tips_001"},
    {Error12, "alliance_meaber_error_tips_001"},
    {Error13, "alliance_promote_error_tips_001"},
    {Error14, "alliance_transfer_tips_001"},
    {Error15, "alliance_accept_tips_001"},
    {Error16, "alliance_accept_error_tips_001"},
    {Error17, "alliance_reject_tips_001"},
    {Error18, "alliance_accept_error_tips_001"},
    {Error19, "alliance_application_error_001"},
    {Error20, "alliance_transfer_error_tips_001"},
    {Error21, "alliance_recall_panel_desc_003"},
    {Error22, "alliance_recall_error_tips_002"},
    {Error23, "alliance_recall_error_tips_001"},
};

// Returns a copy of the row, or a row with two empty keys for a code the table lacks, so callers
// can read tip and dialog without a null test.
TextKeys KeysOf(AllianceError code) {
  const auto* found = std::ranges::find(kTexts, code, &TextKeys::code);
  return found == std::end(kTexts) ? TextKeys{code} : *found;
}

}  // namespace

void AllianceNotificationModel::ShowErrorTip(AllianceError code) {
  HOTFIX(nullptr, code);
  // This text has a number to fill in, so it can't be shown from its bare key like the others.
  if (code == Error21) return TipManager::ShowErrorTip(RecallTooSoonText(), 0, false);
  TipManager::ShowErrorTip(KeysOf(code).tip);
}

// Error21's table row supplies the key, so the toast and any other caller of this method share one
// wording.
std::string AllianceNotificationModel::RecallTooSoonText() {
  HOTFIX_RETURN(nullptr);
  constexpr int64_t kDay = 24LL * 60 * 60 * 1000;
  const int64_t needed = ConfigExtend::GetInteger("RECELL_LEADER_NEED_JOIN_TIME");
  // Rounds up to whole days, with the configured time in milliseconds. 25 hours is 90,000,000,
  // which gives 176,399,999 / 86,400,000 = 2 days, while exactly 24 hours stays at 1. Plain
  // division would tell the player 1 day for 25 hours.
  return Tr(KeysOf(Error21).tip, (needed + kDay - 1) / kDay);
}

void AllianceNotificationModel::ShowErrorTwiceNotarize(AllianceError code) {
  HOTFIX(nullptr, code);
  const char* key = KeysOf(code).dialog;
  // Codes that only have a toast text carry an empty dialog key. The test keeps that empty key
  // away from Tr, and the dialog then opens with an empty body.
  ShowNotice(*key ? Tr(key) : "");
}

void AllianceNotificationModel::ShowNotice(std::string text) {
  HOTFIX(nullptr, text);
  // Title and body go in as finished text, but the button label goes in as a key. Passing a
  // translated label here would break that contract.
  ShowAllianceTwiceNotarizeOneOK(Tr("player_info_panel_desc_005"), std::move(text), kOkKey);
}

void AllianceNotificationModel::ShowAllianceTwiceNotarizeOneOK(std::string title, std::string desc,
                                                               std::string OKId) {
  // The arguments are read here before they are moved into the window's parameter below. After the
  // moves the strings no longer have a dependable content.
  HOTFIX(nullptr, title, desc, OKId);
  WindowManager::ShowWindow(WindowType::Window_AllianceTwiceNotarize,
                            AllianceTwiceNotarizeParam{
                                .TitleID = std::move(title),
                                .InfoID = std::move(desc),
                                .OKID = std::move(OKId),
                                .OpenType = OpenAllianceTwiceNotarizeType::OneOK,
                            });
}

// Differs from the one-button form in OpenType and in the two callbacks. The cancel callback may
// be left out, in which case a null action is handed to the window.
void AllianceNotificationModel::ShowAllianceTwiceNotarizeOneTwoButton(
    std::string title, std::string desc, std::string notarizeId, std::string cancelId,
    Action notarizeCallback, Action cancelCallback) {
  HOTFIX(nullptr, title, desc, notarizeId, cancelId, notarizeCallback, cancelCallback);
  WindowManager::ShowWindow(WindowType::Window_AllianceTwiceNotarize,
                            AllianceTwiceNotarizeParam{
                                .TitleID = std::move(title),
                                .InfoID = std::move(desc),
                                .NotarizeAc = std::move(notarizeCallback),
                                .CancelAc = std::move(cancelCallback),
                                .NotarizeID = std::move(notarizeId),
                                .CancelID = std::move(cancelId),
                                .OpenType = OpenAllianceTwiceNotarizeType::TwoButton,
                            });
}

namespace {

// Returns a reference to one static string, so there is room for a single notice. Storing a second
// before the first is taken replaces it.
std::string& WaitingNotice() {
  static std::string text;
  return text;
}

// A parameter the server did not send becomes an empty string, so a short notice leaves a gap in
// the sentence instead of reading past the list. Size tags are filtered before the markup is
// escaped, while the filter can still see them as tags.
std::string Param(const msg::SCLeagueNotice& notice, int index) {
  return index < notice.getParams().size()
             ? EscapeMarkup(TextUtil::FilterFontSizeTag(notice.getParams().Get(index), true))
             : "";
}

void OpenMainWindow(AllianceMenuType menu) {
  WindowManager::ShowWindow(WindowType::Window_Alliance, AllianceMenuParam{menu});
}

// Runs when the player presses the button, not when the dialog opens. The player may have left the
// alliance in between, and then nothing opens.
void OpenWarTabIfStillIn() {
  if (AllianceModel::Instance().HasLeague()) OpenMainWindow(AllianceMenuType::War);
}

}  // namespace

void AllianceNotificationModel::ShowOverMainWindow(std::string text) {
  HOTFIX(nullptr, text);
  // With the window already open, the notice can follow the tab switch directly and nothing has to
  // wait.
  if (WindowManager::IsOpen(WindowType::Window_Alliance)) {
    OpenMainWindow(AllianceMenuType::Members);
    return ShowAllianceTwiceNotarizeOneOK(Tr("player_info_panel_desc_005"), std::move(text),
                                          kOkKey);
  }
  // Stored before the window is asked to open, so that the text is already there if the window
  // takes it while opening.
  WaitingNotice() = std::move(text);
  OpenMainWindow(AllianceMenuType::Members);
}

// Swaps the stored text for an empty one, so a second call returns "". An empty result means that
// no notice is waiting.
std::string AllianceNotificationModel::TakeWaitingNotice() {
  HOTFIX_RETURN(nullptr);
  return std::exchange(WaitingNotice(), {});
}

void AllianceNotificationModel::ShowAllianceTwiceNotarize(const msg::SCLeagueNotice& notice) {
  HOTFIX(nullptr, notice);
  LogDebug("#dizi# {}", MessageToJson(notice));
  // Stays empty for the cases that show their own window and for unknown types, which is how the
  // shared dialog after the switch is skipped.
  std::string message;
  switch (static_cast<AllianceNotice>(notice.getType())) {
    case AllianceNotice::kAccepted:
      // A toast of the time before, such as one that asks the player to join first, goes with it.
      TipManager::HideErrorTip();
      ShowOverMainWindow(Tr("alliance_join_completion_desc_001", Param(notice, 0)));
      break;
    case AllianceNotice::kRemoved: {
      // The sentence needs both values. If only one arrives, both are left blank, so a lone value
      // can't land in the wrong place.
      const bool both = notice.getParams().size() >= 2;
      message = Tr("alliance_kick_panel_desc_002", both ? Param(notice, 0) : "",
                   both ? Param(notice, 1) : "");
      // Opened before the dialog at the end of the method, so the notice about the removal comes
      // after this window.
      WindowManager::ShowWindow(WindowType::Window_AllianceCreated, notice);
      break;
    }
    case AllianceNotice::kLeaderRecalled:
      message = Tr("alliance_recall_panel_desc_002", Param(notice, 0));
      break;
    case AllianceNotice::kLeftWar:
      WindowManager::ShowWindow(
          WindowType::Window_RedTwiceNotarize,
          RedTwiceNotarizeParam{.TitleID = Tr("alliance_war_out_tips_title"),
                                .InfoID = Tr("alliance_war_out_tips_desc_002"),
                                .YesAc = {Owner::Forever(), &OpenWarTabIfStillIn},
                                .YesID = Tr("alliance_setting_panel_btn_001"),
                                .NoID = Tr("UI_Window_TwiceNotarize_04")});
      break;
    default: break;
  }
  if (!message.empty())
    ShowAllianceTwiceNotarizeOneOK(Tr("player_info_panel_desc_005"), message, kOkKey);
  // Reached for every notice type, including unknown ones.
  WindowManager::HideWindow(WindowType::Window_AllianceRecommend);
}

// The level is tested before membership, so a player below it gets the notice even when in an
// alliance. With a needed level of 10, level 9 gets the notice and level 10 passes. The payload is
// used only by the window for players without an alliance.
void AllianceNotificationModel::ShowAllianceWindow(Payload data) {
  HOTFIX(nullptr, data);
  const int level = AllianceModel::GetOpenAllianceNeedLevel();
  if (PlayerFacts::Instance().level() < level) {
    return ShowNotice(Tr("alliance_unlock_panel_desc_001", level));
  }
  if (!AllianceModel::Instance().HasLeague()) {
    return WindowManager::ShowWindow(WindowType::Window_AllianceCreated, std::move(data));
  }
  OpenMainWindow(AllianceMenuType::Members);
}

void AllianceNotificationModel::ShowAllianceTitanHuntResult(Payload data) {
  HOTFIX(nullptr, data);
  WindowManager::ShowWindow(WindowType::Window_AllianceTitanHuntResult, std::move(data));
}

// Unlike the single result, which opens its window at once, this goes into the message queue. The
// payload is wrapped in a list of one element.
void AllianceNotificationModel::ShowAllianceTitanHuntResults(Payload data) {
  HOTFIX(nullptr, data);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::AllianceTitanHuntResults, true,
                                             Payload::List{std::move(data)});
}

void AllianceNotificationModel::MarkBoardUnread() {
  HOTFIX(nullptr);
  // The player's id is part of both keys, so accounts on one device keep separate marks: id 42
  // resets AllianceMeeage_42 and AllianceMeeageChat_42. A changed spelling would lose touch with
  // values already saved.
  for (const char* key : {"AllianceMeeage_{0}", "AllianceMeeageChat_{0}"}) {
    Service<Preferences>().SetInt(Format(key, PlayerFacts::Instance().id()), 0);
  }
}
