// The messages and ready-made dialogs of CommonUtil.
#include "alliance/params.h"
#include "common/common_util.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "mines/model/mine_battle_model.h"
#include "net/msg_handler.h"
#include "net/net.h"
#include "platform/sdk_manager.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// A tip leaves the mine's windows open. Both dialogs leave the mine when dismissed, and the last
// also asks for the list again.
enum class Shown { kNot, kAsTip, kAsDialog, kAsDialogThenReload };

struct MineError {
  int code;
  Shown shown;
  const char* text_key = "";
};

// The search takes the first match, so a code may stand here only once; the order is free. Codes
// may share a text and still differ in how it is shown, as 202 and 207 do.
constexpr MineError kMineErrors[] = {
    {101, Shown::kAsDialogThenReload, "UI_Windows_Minewar_msghint_mine_deleted"},
    {102, Shown::kAsDialogThenReload, "UI_Windows_Minewar_msghint_mine_deleted"},
    {201, Shown::kAsDialog, "UI_Windows_Minewar_msg_locked"},
    {202, Shown::kAsDialog, "UI_Windows_Minewar_msghint_myself"},
    {203, Shown::kNot},
    {204, Shown::kAsTip, "UI_Windows_Minewar_msghint_empty_hero"},
    {205, Shown::kAsTip, "UI_Windows_Minewar_msghint_defender_changed"},
    {206, Shown::kAsDialog, "UI_Windows_Minewar_msghint_protected"},
    {207, Shown::kAsTip, "UI_Windows_Minewar_msghint_myself"},
    {210, Shown::kAsDialog, "UI_Windows_Minewar_msghint_defender_changed"},
};

void LeaveMine() {
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  WindowManager::HideWindow(WindowType::Window_MineReadyToBattle);
  Notify(ApplicationCMD::HIDE_MINE_OPERATE);
}

// Asks again for the page the model holds as current, so the player comes back to the same place
// in the list.
void LeaveMineAndReload() {
  LeaveMine();
  MineBattleModel& mines = MineBattleModel::Instance();
  mines.RequestMineInfo(mines.mineListCurPage, false, true, false);
}

void ShowMineDialog(std::string_view text_key, void (*dismiss)()) {
  // One action serves both OK and close, so the player cannot dismiss the dialog without leaving
  // the mine. It is tied to no window, which works because `dismiss` is a plain function with no
  // captured state.
  const Action action(Owner::Forever(), dismiss);
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("UI_Windows_Minewar_entrance_title"),
                                               .InfoID = Tr(text_key),
                                               .OK = action,
                                               .CloseAc = action,
                                               .OKID = kOkKey,
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

}  // namespace

void CommonUtil::ClearRedPoint(int type) {
  HOTFIX(nullptr, type);
  msg::CSClearRedPoint request;
  request.setType(type);
  Net::Send(request, false);
}

// The two parts are joined with nothing between them, so the caller brings any space.
void CommonUtil::PbMsgLog(std::string_view start, std::string_view end) {
  HOTFIX(nullptr, start, end);
  MsgHandler::Log(std::string(start).append(end));
}

void CommonUtil::ReSdkLogin() {
  HOTFIX(nullptr);
  // The dialog is hidden before the login starts, so that one shown by the new attempt is not
  // hidden in its place.
  const auto retry = [] {
    TipManager::HideDialog();
    SDKManager::Instance().Login();
  };
  TipManager::Dialog(Tr("reconnect_message_sign_error"), Tr("reconnect_message_sign_error_desc"),
                     Tr(kOkKey), {Owner::Forever(), retry}, false);
}

void CommonUtil::ShowAllianceTwiceNotarizeOneOK(std::string title, std::string text,
                                                std::string ok_key, Action on_ok) {
  // The hook has to come before the moves below, which give the texts and the action away. The
  // title and text go on as they were passed, without Tr here, and the action is set for OK alone.
  HOTFIX(nullptr, title, text, ok_key, on_ok);
  WindowManager::ShowWindow(WindowType::Window_AllianceTwiceNotarize,
                            AllianceTwiceNotarizeParam{
                                .TitleID = std::move(title),
                                .InfoID = std::move(text),
                                .OK = std::move(on_ok),
                                .OKID = std::move(ok_key),
                                .OpenType = OpenAllianceTwiceNotarizeType::OneOK,
                            });
}

// A code outside the table, such as 999, still opens the dialog and leaves the mine when
// dismissed, while 203 is passed over in silence. Code 101 shows its dialog, then leaves and
// reloads. A new Shown value needs its own case here.
void CommonUtil::ShowMineErrorTip(int error_code) {
  HOTFIX(nullptr, error_code);
  const auto* known = std::ranges::find(kMineErrors, error_code, &MineError::code);
  if (known == std::end(kMineErrors)) return ShowMineDialog("", LeaveMine);
  switch (known->shown) {
    case Shown::kNot: return;
    case Shown::kAsTip: return TipManager::ShowErrorTip(known->text_key);
    case Shown::kAsDialog: return ShowMineDialog(known->text_key, LeaveMine);
    case Shown::kAsDialogThenReload: return ShowMineDialog(known->text_key, LeaveMineAndReload);
  }
}
