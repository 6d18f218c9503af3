/*
 * Runs three windows around the chat: the blocked players, the report of one chat line, and the
 * rules. The block list keeps its entries in the shared NewChatModel: opening empties them and
 * requests them again, and the rows are built once CHAT_ROOM_BLACK_LIST is notified. The report
 * window takes its line as window data, shows it on opening, and sends the report together with a
 * request to block the writer. Unblocking first passes through a confirmation dialog.
 */
#include "social/ui/chat/chat_block_windows.h"

#include "config/tables/conf_hero.h"
#include "core/language_manager.h"
#include "core/timer_manager.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "heroes/ui/hero_display.h"
#include "net/net.h"
#include "protocol/social.pb.h"
#include "script/hot_fix.h"
#include "social/model/chat_net_manager.h"
#include "social/model/chat_text.h"
#include "social/model/new_chat_model.h"
#include "social/ui/chat/chat_rows.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/rendering/ui_color.h"

namespace {

constexpr int kLoadingClock = 9;

NewChatModel& Chat() { return NewChatModel::Instance(); }

}  // namespace

// --- The block list ---

void ChatBlockListItem::SetItemData(const msg::DPelChatUserInfo& itemData, int itemIndex) {
  HOTFIX(this, itemData, itemIndex);
  // A copy, because the confirmation dialog is built from it later, when the row is tapped.
  user_ = itemData;
  // The name was chosen by another player, so any tags in it are shown as typed.
  mNameText->SetRich(false);
  mNameText->SetText(itemData.getName());
  mItemDataIndex = itemIndex;
  // Filling the same row again would otherwise add a second listener, and one tap would ask twice.
  mUnBlockBtn->ClearAllListener();
  mUnBlockBtn->AddListener({this, [this](GameButton&) { AskToUnblock(); }});
}

void ChatBlockListItem::AskToUnblock() {
  HOTFIX(this);
  // The confirm action captures this number and not the row, so it still works if the list drops
  // or refills the row while the dialog is up.
  const uint64_t uid = user_.getUid();
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{
          .TitleID = Tr("unblock_player_panel_title_001"),
          .InfoID = Tr("unblock_player_panel_desc_001", EscapeMarkup(user_.getName())),
          .NotarizeAc = {Owner::Forever(),
                         [uid] {
                           // Only sends the request; the row stays until the list is next redrawn
                           // from the model.
                           ChatNetManager::RequestModifyBlackList(
                               static_cast<int>(BlackListChange::kRemove), uid);
                           WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                         }},
          .NotarizeID = "block_player_panel_btn_002",
          .CancelID = "block_player_panel_btn_001"});
}

void ChatBlockListItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mNameText", mNameText);
  fields("mUnBlockBtn", mUnBlockBtn);
}

void Window_ChatBlockListScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(GameButton_Ok, "content/gameButton_OK");
  Bind(mListView, "content/ScrollView_Block");
  Bind(loadingObj, "content/Rect_Loading");
  Bind(noBlockText, "content/ScrollView_Block/text_NoBlock");
  noBlockText->SetTint(UIColor::blue1);
  OnClick("content/Rect_Top/gameButton_Close", &Window_ChatBlockListScript::closeUI);
  OnClick(GameButton_Ok, &Window_ChatBlockListScript::closeUI);
  // Starts with no rows. Later counts come from OnGetBlackList, and the list gets each row from
  // OnGetItemByIndex.
  mListView->Init(0, Handle<Ref<Node>(int)>(&Window_ChatBlockListScript::OnGetItemByIndex));
}

void Window_ChatBlockListScript::OnOpen() {
  HOTFIX(this);
  // Registered before the request goes out, so that the reply cannot come while nothing listens.
  Listen(ApplicationCMD::CHAT_ROOM_BLACK_LIST, &Window_ChatBlockListScript::OnGetBlackList);
  SendGetBlackListMsg();
}

void Window_ChatBlockListScript::OnClose() {
  HOTFIX(this);
  // Drops the rows, so that the next opening does not begin with the old ones while the reply is
  // awaited.
  mListView->SetCount(0);
}

void Window_ChatBlockListScript::SendGetBlackListMsg() {
  HOTFIX(this);
  Chat().blackUserList.clear();
  ChatNetManager::RequestGainBlackList();
}

// Redraws from the shared model, both on the notification and at the end of SetLoadingState. The
// "no block" text shows exactly when the model's list is empty.
void Window_ChatBlockListScript::OnGetBlackList() {
  HOTFIX(this);
  noBlockText->GetNode().SetActive(Chat().blackUserList.empty());
  mListView->SetCount(static_cast<int>(Chat().blackUserList.size()));
  mListView->Refresh();
}

Ref<Node> Window_ChatBlockListScript::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  const auto& users = Chat().blackUserList;
  // The model can shrink after the count was set, since SendGetBlackListMsg clears it without
  // touching the view; such an index gets no row.
  if (index < 0 || index >= std::ssize(users)) return nullptr;
  const Ref<ChatBlockListItem> row = mListView->NewRow<ChatBlockListItem>("ItemTemplate1");
  row->SetItemData(users[index], index);
  return Ref<Node>(row->GetNode());
}

// Switching on acts at once. Switching off waits for a timer, whose completion hides the
// indicator, enables the OK button and redraws the list.
void Window_ChatBlockListScript::SetLoadingState(bool show) {
  HOTFIX(this, show);
  if (show) {
    loadingObj->SetActive(true);
    GameButton_Ok->SetButtonEnable(false);
    return;
  }
  TimerManager::Add(kLoadingClock, 0.1F, 0.3F, 1, 1000)->OnComplete.Add(WhileOpen(), [this] {
    loadingObj->SetActive(false);
    GameButton_Ok->SetButtonEnable(true);
    OnGetBlackList();
  });
}

void Window_ChatBlockListScript::closeUI() {
  HOTFIX(this);
  // OnOpen does not reset this text, so it is hidden here; otherwise a reopened window would claim
  // an empty list before the reply.
  noBlockText->GetNode().SetActive(false);
  WindowManager::HideWindow(WindowType::Window_ChatBlockList);
}

// --- The report ---

int ReportReason::First(const std::array<bool, 4>& on) {
  HOTFIX_RETURN(nullptr, on);
  for (int i = 0; i < std::ssize(on); ++i) {
    if (on[i]) return i + 1;
  }
  return 1;
}

void Window_ChatReportScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  for (int i = 0; i < std::ssize(toggles_); ++i) {
    // toggles_ and kToggles share one index, which is also the one that First turns into the
    // report type.
    Bind(toggles_[i], ReportReason::kToggles[i]);
    // The new value is ignored and all toggles are read again, because switching one off may leave
    // another on.
    On(toggles_[i]->on_changed, [this](bool) { UpdateReportStatus(); });
  }
  Bind(nameText, "content/name");
  Bind(warnText, "content/warning");
  Bind(msgText, "content/Image/msg");
  Bind(GameButton_Report, "content/gameButton_Report");
  Bind(GameButton_Info, "content/info_btn");
  nameText->SetTint(UIColor::org1);
  warnText->SetTint(UIColor::org1);
  for (const char* path : {"content/type", "content/msg_report", "content/tip1"}) {
    Child<Label>(path)->SetTint(UIColor::blue1);
  }
  nameText->SetRich(false);
  // The line as the chat shows it: its emoji drawn, and any other mark-up as it was written.
  msgText->SetRich(true);
  msgText->SetSprites(ChatEmojiSprites());
  // Sets the button and the warning for the state before any toggle has changed.
  UpdateReportStatus();
  OnClick("content/Rect_Top/gameButton_Close", &Window_ChatReportScript::closeUI);
  OnClick("content/gameButton_Cancel", &Window_ChatReportScript::closeUI);
  OnClick(GameButton_Report, &Window_ChatReportScript::OnReport);
  OnClick(GameButton_Info, &Window_ChatReportScript::OnReportInfo);
}

void Window_ChatReportScript::OnData() {
  HOTFIX(this);
  // A copy, so the report stays complete even if the chat list changes while the window is open.
  if (const auto* message = Data().If<msg::DPelChatMessageInfo>()) mItemData = *message;
}

void Window_ChatReportScript::OnOpen() {
  HOTFIX(this);
  msgText->SetText(mItemData ? ChatText::ForDisplay(mItemData->getContent()) : "");
  nameText->SetText(mItemData ? mItemData->uidinfo().getName() : "");
}

void Window_ChatReportScript::OnClose() {
  HOTFIX(this);
  // Cleared for the next showing, so that the reasons chosen for one line do not carry over to
  // another.
  for (const Ref<Toggle>& toggle : toggles_) toggle->SetOn(false);
}

void Window_ChatReportScript::UpdateReportStatus() {
  HOTFIX(this);
  // One reason is enough. The button and the warning are opposites: the warning shows exactly
  // while the report cannot be sent.
  const bool chosen = std::ranges::any_of(toggles_, [](const Ref<Toggle>& t) { return t->IsOn(); });
  GameButton_Report->SetButtonEnable(chosen);
  warnText->GetNode().SetActive(!chosen);
}

void Window_ChatReportScript::OnReport() {
  HOTFIX(this);
  if (mItemData) {
    std::array<bool, 4> on{};
    for (int i = 0; i < std::ssize(toggles_); ++i) on[i] = toggles_[i]->IsOn();
    msg::CSReportChat report;
    report.setTargetId(static_cast<int64_t>(mItemData->uidinfo().getUid()));
    report.setReportType(ReportReason::First(on));
    // Sends the content as received, not the ForDisplay form that the window shows.
    report.setChatContent(mItemData->getContent());
    Net::Send(report, false);
    // Reporting also blocks the writer, and here without the confirmation that the line's pop-up
    // asks for.
    ChatNetManager::RequestModifyBlackList(static_cast<int>(BlackListChange::kAdd),
                                           mItemData->uidinfo().getUid());
  }
  closeUI();
  TipManager::ShowErrorTip("report_user_tips_desc_001");
}

void Window_ChatReportScript::OnReportInfo() {
  HOTFIX(this);
  TipManager::ShowCommonTip(Tr("report_user_panel_desc_001"), Tr("report_user_panel_tips_000"),
                            GameButton_Info->GetNode().WorldPosition() - Vec2{0, 0.3F}, 0.5F,
                            false);
}

void Window_ChatReportScript::closeUI() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_ChatReport);
}

// --- The rules ---

void Window_ChatRuleScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(heroDisplayHandlePool, "content/HeroBodyMask/GPos/HeroBodyPos/Image_Body");
  Child<Label>("content/rule_title")->SetTint(UIColor::white1);
  Child<Label>("content/rule")->SetTint(UIColor::white1);
  OnClick("content/gameButton_OK", &UIWindow::Close);
}

void Window_ChatRuleScript::OnOpen() {
  HOTFIX(this);
  // Tables without the hero show the rules alone.
  const auto hero = ConfHero::Get(kRuleHero);
  // Set both ways on each opening, so the picture's area follows whether the hero's row exists.
  Child("content/HeroBodyMask")->SetActive(static_cast<bool>(hero));
  if (hero) heroDisplayHandlePool->SetData(hero);
}
