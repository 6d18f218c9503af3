#include "social/ui/chat/chat_window.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "alliance/model/alliance_model.h"
#include "config/config_extend.h"
#include "config/tables/conf_chat_room.h"
#include "config/tables/conf_chat_room_language.h"
#include "config/tables/conf_emoji.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "core/sound_manager.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/material.h"
#include "engine/scene/routine.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "player/model/ban_model.h"
#include "script/hot_fix.h"
#include "social/model/chat_net_manager.h"
#include "social/model/chat_text.h"
#include "social/model/new_chat_model.h"
#include "social/ui/chat/chat_rows.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/utf16.h"

namespace {

constexpr int kLoadingClock = 9;
constexpr int kTabSound = 2002;
constexpr float kFlickerSpeed = 1.5F;
constexpr float kBlendRate = 0.5F;
constexpr float kAtEnd = 0.05F;
constexpr int kFewCharactersLeft = 4;
constexpr std::string_view kBlendRateName = "_BlendRate";
constexpr unsigned kPlayerLine = 0;

NewChatModel& Chat() { return NewChatModel::Instance(); }

bool IsOwn(const msg::DPelChatMessageInfo& line) {
  return std::cmp_equal(line.uidinfo().getUid(), PlayerFacts::Instance().id());
}

std::string AllianceNoticeKey() {
  return Format("AllianceMeeageChat_{0}", PlayerFacts::Instance().id());
}

// The codes that the player edits in place of the emoji.
std::vector<std::string> EmojiCodes() {
  std::vector<std::string> codes;
  for (const ConfEmoji& row : ConfEmoji::array()) codes.push_back(row.imageTxt);
  return codes;
}

// Only one arrow flickers at a time.
Ref<Image>& FlickerImage() {
  static Ref<Image> image;
  return image;
}

}  // namespace

// --- The send button's lock ---

void ChatSendScript::OnStart() {
  HOTFIX(this);
  sendBtn = GetNode().Require<GameButton>();
}

void ChatSendScript::StartInvoke(std::string text) {
  if (!sendBtn) sendBtn = GetNode().Require<GameButton>();
  inputStr = std::move(text);
  sendBtn->SetButtonEnable(false);
  locked_ = true;
  enablePending_ = true;
  pending_.End();
  ::StartRoutine(Owner(pending_), [this]() -> Routine {
    co_await Seconds(kLockSeconds);
    locked_ = false;
    if (enablePending_) EnableBtn();
    on_unlocked.Emit();
  });
}

// The button stays locked for the rest of the second; only its re-enable is called off.
void ChatSendScript::StopInvoke() {
  HOTFIX(this);
  enablePending_ = false;
}

void ChatSendScript::EnableBtn() {
  HOTFIX(this);
  if (!inputStr.empty()) sendBtn->SetButtonEnable(true);
}

// --- The window ---

float Window_ChatScript::FlickerRate(double seconds) {
  HOTFIX_RETURN(nullptr, seconds);
  const double wave = std::exp(std::sin(seconds * kFlickerSpeed * std::numbers::pi)) - 0.36787945;
  return static_cast<float>(wave * 0.4 * kBlendRate + 1);
}

void Window_ChatScript::OnInit() {
  HOTFIX(this);
  Bind(gameButton_Send, "bottom/gameButton_Send");
  chatSend = gameButton_Send->GetNode().Require<ChatSendScript>();
  Bind(inputField, "bottom/inputField");
  Bind(char_left, "bottom/char_left");
  Bind(emoji, "bottom/emoji");
  Bind(gameButton_Setting, "gameButton_Setting");
  Bind(Toggle_Global, "Toggle_Group_Top/Toggle_Global");
  Bind(Toggle_Alliance, "Toggle_Group_Top/Toggle_Alliance");
  Bind(select, "select");
  Bind(roomLabel, "select/room");
  Bind(ScrollView_Chat, "ScrollView_Chat");
  Bind(Alliance_ScrollView_Chat, "Alliance_ScrollView_Chat");
  Bind(text_NoBlock, "text_NoBlock");
  Bind(Rect_Loading, "Rect_Loading");
  Bind(arrow, "arrow");
  char_left->GetNode().SetActive(false);
  text_NoBlock->SetTint(UIColor::blue1);
  inputField->TextLabel()->SetSprites(ChatEmojiSprites());
  // A Backspace beside an emoji takes the whole emoji, not a character of its code.
  inputField->SetWholePieces(EmojiCodes());

  OnClick("GameButton_Close", &Window_ChatScript::closeUI);
  OnClick(gameButton_Send, &Window_ChatScript::onSendChatMsg);
  On(gameButton_Send->onUnEnableClick(), &Window_ChatScript::OnSendBtnLocked);
  On(chatSend->on_unlocked, &Window_ChatScript::UpdateSendBtn);
  OnClick(gameButton_Setting, &Window_ChatScript::OnClickSetting);
  OnClick(roomLabel, &Window_ChatScript::OnClickLanguageSelect);
  // The rest of the bar too: its "Room:" and its caret say that it opens the rooms.
  OnClick(select, &Window_ChatScript::OnClickLanguageSelect);
  OnClick(emoji, &Window_ChatScript::OnClickEmojiBtn);
  OnClick(arrow, &Window_ChatScript::OnArrowClickEvent);
  OnClick(Toggle_Alliance, &Window_ChatScript::OnAllianceToggleClick);
  On(Toggle_Global->on_changed,
     [this](bool on) { OnTabChanged(*Toggle_Global, on, ChatType::ROOMCHAT); });
  On(Toggle_Alliance->on_changed,
     [this](bool on) { OnTabChanged(*Toggle_Alliance, on, ChatType::ALLIANCECHAT); });
  On(inputField->on_changed, &Window_ChatScript::OnChatInputValueChanged);
  On(inputField->on_edit_begun, &Window_ChatScript::OnChatInputSelect);
  On(inputField->on_edit_ended, [this](const std::string&) { OnChatInputEndEdit(); });
  // Also while the window is hidden, which keeps what the field holds.
  Listen(ApplicationCMD::CHAT_ALLIANCE_ROOM_CHANGED, &Window_ChatScript::OnAllianceRoomChanged);

  ScrollView_Chat->Init(0, Handle<Ref<Node>(int)>(&Window_ChatScript::OnGetWorldRow));
  Alliance_ScrollView_Chat->Init(0, Handle<Ref<Node>(int)>(&Window_ChatScript::OnGetAllianceRow));
}

void Window_ChatScript::OnOpen() {
  HOTFIX(this);
  RunTimer::Instance().OnUpdate.Add(WhileOpen(), [this] { OnUpdate(); });
  Listen(ApplicationCMD::CHAT_ROOM_GAIN_MESSAGE_LIST, &Window_ChatScript::OnGetAllRoomMsgInfo);
  Listen(ApplicationCMD::CHAT_ROOM_ADD_MESSAGE, &Window_ChatScript::OnAddRoomMsgInfo);
  Listen(ApplicationCMD::CHAT_ROOM_ALLIANCE_GAIN_MESSAGE_LIST,
         &Window_ChatScript::OnGetAllianceAllRoomMsgInfo);
  Listen(ApplicationCMD::CHAT_ROOM_ALLIANCE_ADD_MESSAGE,
         &Window_ChatScript::OnAddAllianceRoomMsgInfo);
  Listen(ApplicationCMD::CHAT_ROOM_BLACK_LIST, &Window_ChatScript::UpdateBlackList);
  Listen<int>(ApplicationCMD::CHAT_CLICK_EMOJI, &Window_ChatScript::OnClickEmoji);
  Listen<Payload>(ApplicationCMD::CHAT_TYPED_AT_EMOJI, &Window_ChatScript::OnTypedAtEmoji);
  Listen(ApplicationCMD::CHAT_ROOM_CHANGED, &Window_ChatScript::OnChatRoomChange);
  Listen(ApplicationCMD::CHAT_CLEAR_INPUT_MESSAGE, &Window_ChatScript::OnClearChatInput);

  charLength = ConfigExtend::GetInteger("CHAT_CHARACTER_NUMBER");
  inputField->SetCharacterLimit(charLength);
  UpdateSendBtn();
  ShowRoomOfMember();
}

// The alliance's room only for a member: one who has left comes back to the world's.
void Window_ChatScript::ShowRoomOfMember() {
  HOTFIX(this);
  Toggle_Alliance->SetInteractable(AllianceModel::Instance().HasLeague());
  if (Chat().roomType == ChatType::ALLIANCECHAT && AllianceModel::Instance().HasLeague()) {
    Toggle_Alliance->SetOnSilently(true);
    Toggle_Global->SetOnSilently(false);
    ShowAllianceRoom();
  } else {
    Toggle_Global->SetOnSilently(true);
    Toggle_Alliance->SetOnSilently(false);
    ShowWorldRoom();
  }
  for (Toggle* tab : {Toggle_Global.Get(), Toggle_Alliance.Get()}) {
    tab->GetNode().Child("Label")->SetActive(!tab->IsOn());
    tab->GetNode().Child("Label (1)")->SetActive(tab->IsOn());
  }
}

void Window_ChatScript::OnLaterOpen() { HOTFIX(this); }

void Window_ChatScript::OnClose() {
  HOTFIX(this);
  ListPreferences::SetPreChatType(Chat().roomType);
  UpdateArrow(false);
  arrow->GetNode().SetActive(false);
  StopFlicker();
  ScrollView_Chat->SetCount(0);
  Notify(ApplicationCMD::CHAT_UPDATE_MAIN_MSG);
  RedDotManager::Instance().SetPoint(RedDotType::AllianceChat, 0);
  RedDotManager::Instance().SetPoint(RedDotType::AllianceMeeageChat, 0);
  Notify(ApplicationCMD::ALLIANCE_CHAT_RED, 0);
  TipManager::HideWifiTips();
  OnCloseClearRes();
}

void Window_ChatScript::OnBack() {
  HOTFIX(this);
  closeUI();
}

void Window_ChatScript::closeUI() {
  HOTFIX(this);
  WindowMemoryManager::HideWindow(WindowType::Window_Chat);
}

// --- Rooms ---

void Window_ChatScript::OnTabChanged(Toggle& tab, bool on, int room) {
  HOTFIX(this, tab, on, room);
  tab.GetNode().Child("Label")->SetActive(!on);
  tab.GetNode().Child("Label (1)")->SetActive(on);
  if (!on) return;
  SoundManager::Instance().PlaySound(kTabSound);
  room == ChatType::ROOMCHAT ? ShowWorldRoom() : ShowAllianceRoom();
}

void Window_ChatScript::OnAllianceToggleClick() {
  HOTFIX(this);
  if (AllianceModel::Instance().HasLeague()) return;
  TipManager::ShowCommonTip(Tr("player_info_panel_desc_005"), Tr("alliance_chat_error_desc_001"),
                            Toggle_Alliance->GetNode().WorldPosition() - Vec2{0, 0.8F}, 0.5F,
                            false);
}

// The player has left the alliance, or is in another: a line typed in its room is not for the
// next one, and one who left is taken to the world's room.
void Window_ChatScript::OnAllianceRoomChanged() {
  HOTFIX(this);
  if (Chat().roomType != ChatType::ALLIANCECHAT) return;
  inputField->SetTextSilently("");
  ShowCharactersLeft(0);
  UpdateSendBtn();
  if (IsOpen()) ShowRoomOfMember();
}

void Window_ChatScript::ShowWorldRoom() {
  HOTFIX(this);
  UpdateArrow(true);
  arrow->GetNode().SetActive(false);
  StopFlicker();
  ScrollView_Chat->GetNode().SetActive(true);
  Alliance_ScrollView_Chat->GetNode().SetActive(false);
  select->SetActive(true);
  Chat().roomType = ChatType::ROOMCHAT;
  UpdateChatMsgList();
  UpdateNoBlockText();
}

void Window_ChatScript::ShowAllianceRoom() {
  HOTFIX(this);
  arrow->GetNode().SetActive(false);
  StopFlicker();
  ScrollView_Chat->GetNode().SetActive(false);
  Alliance_ScrollView_Chat->GetNode().SetActive(true);
  select->SetActive(false);
  Chat().roomType = ChatType::ALLIANCECHAT;
  UpdateAllianceMsgList();
  UpdateNoBlockText();
  ShowNewAllianceNotice();
}

// A new notice comes up as the player enters the alliance's room, once. Not over a line that the
// player is typing: it waits for the next visit to the room.
void Window_ChatScript::ShowNewAllianceNotice() {
  HOTFIX(this);
  const AllianceModel& alliance = AllianceModel::Instance();
  Preferences& preferences = Service<Preferences>();
  if (alliance.HasLeague() && alliance.MyAllianceInfo().IsNewNotice() &&
      preferences.GetInt(AllianceNoticeKey()) == 0 && !inputField->HasFocus()) {
    preferences.SetInt(AllianceNoticeKey(), 1);
    WindowManager::ShowWindow(WindowType::Window_AllianceNotice);
  }
}

// The player took to the field before the notice could come up: it would come over the line
// being typed, so it is called off, and stays new for the next visit.
void Window_ChatScript::PutOffAllianceNotice() {
  HOTFIX(this);
  constexpr int kNotice = WindowType::Window_AllianceNotice;
  if (!WindowManager::IsActive(kNotice) || WindowManager::IsOpen(kNotice)) return;
  WindowManager::HideWindow(kNotice);
  Service<Preferences>().SetInt(AllianceNoticeKey(), 0);
}

void Window_ChatScript::UpdateChatMsgList() {
  HOTFIX(this);
  UpdateNoBlockText();
  if (Chat().roomType == ChatType::ROOMCHAT) UpdateRoomTypeText();
  NewChatModel& chat = Chat();
  if (chat.isFirstInChat) {
    msg::DPelChatMessageInfo notice;
    notice.setRoomId(std::string(NewChatModel::NoticeMsgId));
    notice.mutable_uidinfo()->setUid(0);
    chat.oriRoomChatList.push_back(notice);
    chat.chatRoomMessageInfoList.push_back(notice);
    chat.isFirstInChat = false;
  }
  ScrollView_Chat->SetCount(static_cast<int>(chat.chatRoomMessageInfoList.size()));
  ScrollToEnd(*ScrollView_Chat);
}

void Window_ChatScript::UpdateAllianceMsgList() {
  HOTFIX(this);
  Alliance_ScrollView_Chat->SetCount(static_cast<int>(Chat().allianceChatList.size()));
  ScrollToEnd(*Alliance_ScrollView_Chat);
}

void Window_ChatScript::UpdateBlackList() {
  HOTFIX(this);
  Chat().roomType == ChatType::ROOMCHAT ? UpdateChatMsgList() : UpdateAllianceMsgList();
}

void Window_ChatScript::UpdateNoBlockText() {
  HOTFIX(this);
  const NewChatModel& chat = Chat();
  const bool empty = chat.roomType == ChatType::ROOMCHAT ? chat.chatRoomMessageInfoList.empty()
                     : chat.roomType == ChatType::ALLIANCECHAT ? chat.allianceChatList.empty()
                                                               : true;
  text_NoBlock->GetNode().SetActive(empty);
}

void Window_ChatScript::UpdateRoomTypeText() {
  HOTFIX(this);
  const auto& room = Chat().roomInfo;
  if (!room) return;
  const auto language = ConfChatRoomLanguage::Get(static_cast<int>(room->getRoomType()));
  const auto row = ConfChatRoom::Get(static_cast<int>(room->getRoomSubType()));
  const auto parts = Split(room->getRoomId(), '_');
  roomLabel->SetText(Tr("chat_main_panel_room_title_001", language ? Tr(language->language) : "",
                        row ? Tr(row->chatRoomName) : "") +
                     std::string(parts.size() > 1 ? parts[1] : ""));
}

void Window_ChatScript::StartLoading() {
  HOTFIX(this);
  Rect_Loading->SetActive(true);
}

void Window_ChatScript::EndLoading() {
  HOTFIX(this);
  TimerManager::Add(kLoadingClock, 0.1F, 0.3F, 1, 1000)->OnComplete.Add(WhileOpen(), [this] {
    Rect_Loading->SetActive(false);
    UpdateChatMsgList();
  });
}

void Window_ChatScript::OnChatRoomChange() {
  HOTFIX(this);
  ScrollView_Chat->SetCount(0);
  StartLoading();
}

void Window_ChatScript::OnAddRoomMsgInfo() {
  HOTFIX(this);
  const auto& lines = Chat().chatRoomMessageInfoList;
  UpdateNoBlockText();
  AddOneRow(*ScrollView_Chat, static_cast<int>(lines.size()),
            FirstNewLine(*ScrollView_Chat, lines));
}

void Window_ChatScript::OnAddAllianceRoomMsgInfo() {
  HOTFIX(this);
  const auto& lines = Chat().allianceChatList;
  UpdateNoBlockText();
  AddOneRow(*Alliance_ScrollView_Chat, static_cast<int>(lines.size()),
            FirstNewLine(*Alliance_ScrollView_Chat, lines));
}

// The line after the rows shown; the newest once the full lists have let their oldest go.
const msg::DPelChatMessageInfo* Window_ChatScript::FirstNewLine(
    const VirtualList& list, const std::vector<msg::DPelChatMessageInfo>& lines) {
  HOTFIX_RETURN(nullptr, list, lines);
  const int n = list.Count();
  if (n < 0 || lines.empty()) return nullptr;
  return &lines[std::min<size_t>(n, lines.size() - 1)];
}

// One row more, however many lines came: the arrow tells of the rest. A list that is full keeps
// its count, and its rows move up by one.
void Window_ChatScript::AddOneRow(VirtualList& list, int model_count,
                                  const msg::DPelChatMessageInfo* last) {
  HOTFIX(this, list, model_count, last);
  const int n = list.Count();
  if (!last) return;
  if (n >= static_cast<int>(NewChatModel::MaxLines) && model_count == n) {
    list.Refresh();
  } else if (n < 0 || model_count < n + 1) {
    return;
  } else {
    list.SetCount(n + 1, false);
  }
  if (!isListViewAtEnd && !IsOwn(*last)) {
    UpdateArrow(true);
  } else {
    ScrollToEnd(list);
  }
}

Ref<Node> Window_ChatScript::OnGetWorldRow(int index) {
  HOTFIX_RETURN(this, index);
  const auto& lines = Chat().chatRoomMessageInfoList;
  if (index < 0 || index >= std::ssize(lines)) return nullptr;
  const msg::DPelChatMessageInfo& line = lines[index];
  if (line.getRoomId() == NewChatModel::NoticeMsgId) {
    const Ref<ChatListNoticeItem> row =
        ScrollView_Chat->NewRow<ChatListNoticeItem>("ItemTemplate2");
    row->SetItemData();
    return Ref<Node>(row->GetNode());
  }
  const Ref<ChatListItem> row = ScrollView_Chat->NewRow<ChatListItem>("ChatListItem");
  row->SetItemData(line, index, ChatType::ROOMCHAT);
  return Ref<Node>(row->GetNode());
}

Ref<Node> Window_ChatScript::OnGetAllianceRow(int index) {
  HOTFIX_RETURN(this, index);
  const auto& lines = Chat().allianceChatList;
  if (index < 0 || index >= std::ssize(lines)) return nullptr;
  const msg::DPelChatMessageInfo& line = lines[index];
  if (line.getContentType() != kPlayerLine) {
    const Ref<ChatListItemSystem> row =
        Alliance_ScrollView_Chat->NewRow<ChatListItemSystem>("ItemTemplate3");
    row->SetItemData(line);
    return Ref<Node>(row->GetNode());
  }
  const Ref<ChatListItem> row = Alliance_ScrollView_Chat->NewRow<ChatListItem>("ChatListItem");
  row->SetItemData(line, index, ChatType::ALLIANCECHAT);
  return Ref<Node>(row->GetNode());
}

// --- Typing and sending ---

void Window_ChatScript::OnChatInputValueChanged(const std::string& text) {
  HOTFIX(this, text);
  inputField->SetRich(false);
  ShowCharactersLeft(Utf16Length(text));
  UpdateSendBtn();
}

void Window_ChatScript::ShowCharactersLeft(int length) {
  HOTFIX(this, length);
  const int left = charLength - length;
  char_left->GetNode().SetActive(left < kFewCharactersLeft);
  if (left < kFewCharactersLeft) char_left->SetText(Tr("alliance_creat_panel_desc_001", left));
}

void Window_ChatScript::OnChatInputSelect() {
  HOTFIX(this);
  PutOffAllianceNotice();
  inputField->SetTextSilently(ChatText::ForInput(inputField->Text()));
  inputField->SetRich(false);
}

void Window_ChatScript::OnChatInputEndEdit() {
  HOTFIX(this);
  inputField->SetRich(true);
  inputField->SetTextSilently(ChatText::FromInput(inputField->Text()));
  UpdateSendBtn();
}

void Window_ChatScript::OnClickEmoji(int sn) {
  HOTFIX(this, sn);
  const auto row = ConfEmoji::Get(sn);
  if (!row) return;
  // The emoji counts as the code that the player edits in its place, as the field and the server
  // count it; one that does not fit is left out whole rather than cut, and the player is told what
  // it takes beside what is left. The counter under the field then shows what is left too, even
  // where it would otherwise wait for fewer, so that the two never disagree.
  const std::string text = inputField->Text() + row->spriteCode;
  const int length = ChatText::TypedLength(text);
  if (charLength > 0 && length > charLength) {
    const int takes = ChatText::TypedLength(row->spriteCode);
    const int left = charLength - ChatText::TypedLength(inputField->Text());
    char_left->GetNode().SetActive(true);
    char_left->SetText(Tr("alliance_creat_panel_desc_001", left));
    return TipManager::ShowErrorTip(Tr("chat_main_panel_desc_005", takes, left), 0, false);
  }
  inputField->SetRich(true);
  inputField->SetTextSilently(text);
  ShowCharactersLeft(length);
  UpdateSendBtn();
}

// What the player typed while the emoji panel stood: the panel gives way to the line, which takes
// it at its end, where the emoji went, and goes on taking the keys that follow.
void Window_ChatScript::OnTypedAtEmoji(const Payload& typed) {
  HOTFIX(this, typed);
  TipManager::HideChatEmoji();
  inputField->Focus();
  if (const auto* text = typed.If<std::string>()) inputField->OnText(*text);
  if (const auto* key = typed.If<Key>()) inputField->OnKey(*key);
}

void Window_ChatScript::onSendChatMsg() {
  HOTFIX(this);
  const std::string text = inputField->Text();
  if (text.empty() || chatSend->IsLocked()) return;
  const BanModel& bans = BanModel::Instance();
  if (bans.IsBan(BanType::CHAT)) {
    return TipManager::ShowErrorTip(bans.GetBanReason(BanType::CHAT), 0, false);
  }
  if (!ApplicationModel::Instance().ChatAstrictByItemSwitch() &&
      Chat().roomType == ChatType::ROOMCHAT && !ChatAstrict()) {
    return;
  }
  ChatNetManager::RequestSendChatMessage(Chat().roomType, ChatText::RegexContent(text));
  chatSend->StartInvoke(text);
}

// The grey send button says why: there is nothing to send, or a line went out less than a second
// ago. The line typed stays.
void Window_ChatScript::OnSendBtnLocked() {
  HOTFIX(this);
  if (inputField->Text().empty()) return TipManager::ShowErrorTip("chat_main_panel_desc_003");
  if (chatSend->IsLocked()) TipManager::ShowErrorTip("chat_main_panel_desc_004");
}

// Lit with a line typed, but not within the second after a send.
void Window_ChatScript::UpdateSendBtn() {
  HOTFIX(this);
  gameButton_Send->SetButtonEnable(!inputField->Text().empty() && !chatSend->IsLocked());
}

void Window_ChatScript::OnSubmitMsg(std::string text) {
  HOTFIX(this, text);
  inputField->SetTextSilently(ChatText::FromInput(text));
  UpdateSendBtn();
  onSendChatMsg();
}

void Window_ChatScript::SendGetChatMsg() {
  HOTFIX(this);
  ChatNetManager::RequestGainChatMessage(Chat().roomType);
  gameButton_Send->SetButtonEnable(false);
}

// The player's own line is back: the field is cleared of it, but a line typed since it was sent
// stays, as a slow answer may come after the player has begun the next. The count of characters
// left follows what the field holds now.
void Window_ChatScript::OnClearChatInput() {
  HOTFIX(this);
  chatSend->StopInvoke();
  if (inputField->Text() == chatSend->SentText()) inputField->SetTextSilently("");
  ShowCharactersLeft(ChatText::TypedLength(inputField->Text()));
  UpdateSendBtn();
}

// --- Buttons ---

void Window_ChatScript::OnClickSetting() {
  HOTFIX(this);
  const Vec2 at = gameButton_Setting->GetNode().WorldPosition();
  if (Chat().roomType == ChatType::ROOMCHAT) return TipManager::ShowChatSetTip(at + Vec2{1, -1});
  TipManager::ShowAllianceChatSetTip(at + Vec2{1, -0.6F});
}

void Window_ChatScript::OnClickLanguageSelect() {
  HOTFIX(this);
  if (Chat().roomInfo) WindowManager::ShowWindow(WindowType::Window_ChatRoomList);
}

// The button opens the panel and, tapped again while it stands, closes it.
void Window_ChatScript::OnClickEmojiBtn() {
  HOTFIX(this);
  if (TipManager::ClosedByThePress(TipsType::ChatEmoji)) return;
  TipManager::ShowChatEmoji({0, emoji->GetNode().WorldPosition().y + 1.65F});
}

// --- The arrow ---

VirtualList& Window_ChatScript::ShownList() const {
  return Chat().roomType == ChatType::ALLIANCECHAT ? *Alliance_ScrollView_Chat : *ScrollView_Chat;
}

void Window_ChatScript::ScrollToEnd(VirtualList& list) {
  HOTFIX(nullptr, list);
  if (list.Count() > 0) list.JumpTo(list.Count() - 1);
  list.SetFraction(kVertical, 0);
}

void Window_ChatScript::OnUpdate() {
  HOTFIX(this);
  CheckListViewAtEnd();
  if (isFlicker && FlickerImage() == arrow && flickerMat_) {
    currentBlendRate = FlickerRate(Clock::Time());
    flickerMat_->SetFloat(kBlendRateName, currentBlendRate);
  }
}

void Window_ChatScript::CheckListViewAtEnd() {
  HOTFIX(this);
  const int room = Chat().roomType;
  if (room == ChatType::ROOMCHAT || room == ChatType::ALLIANCECHAT) {
    const VirtualList& list = ShownList();
    if (list.ContentLength(kVertical) >= list.GetNode().Size().y) {
      isListViewAtEnd = list.Fraction(kVertical) <= kAtEnd;
    }
  } else {
    isListViewAtEnd = true;
  }
  UpdateArrow(false);
}

void Window_ChatScript::UpdateArrow(bool isNewMsg) {
  HOTFIX(this, isNewMsg);
  if (isListViewAtEnd) {
    arrow->GetNode().SetActive(false);
    return StopFlicker();
  }
  arrow->GetNode().SetActive(true);
  if (isNewMsg && !isFlicker) StartFlicker();
}

void Window_ChatScript::OnArrowClickEvent() {
  HOTFIX(this);
  StopFlicker();
  arrow->GetNode().SetActive(false);
  VirtualList& list = ShownList();
  const auto& chat = Chat();
  list.SetCount(static_cast<int>(chat.roomType == ChatType::ALLIANCECHAT
                                     ? chat.allianceChatList.size()
                                     : chat.chatRoomMessageInfoList.size()));
  ScrollToEnd(list);
  isListViewAtEnd = true;
}

void Window_ChatScript::StartFlicker() {
  HOTFIX(this);
  isFlicker = true;
  if (!flickerMat_) flickerMat_ = Material::Create(kBlendShader);
  arrow->SetMaterial(flickerMat_);
  currentBlendRate = 1;
  if (!FlickerImage()) FlickerImage() = arrow;
  flickerMat_->SetFloat(kBlendRateName, 1);
}

void Window_ChatScript::StopFlicker() {
  HOTFIX(this);
  isFlicker = false;
  arrow->SetMaterial(nullptr);
  if (FlickerImage() == arrow) FlickerImage() = nullptr;
}

void Window_ChatScript::OnGetAllRoomMsgInfo() {
  HOTFIX(this);
  EndLoading();
}

void Window_ChatScript::OnGetAllianceAllRoomMsgInfo() {
  HOTFIX(this);
  UpdateAllianceMsgList();
}
