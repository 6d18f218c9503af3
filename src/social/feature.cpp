/*
 * Connects the chat, mail, invite and ranking code to the rest of the program. RegisterSocial is
 * the way in: it lets RegisterChat and RegisterMail register components, tip panels and windows,
 * then exposes model data and requests by name to the hot-update layer, adds the message handlers,
 * and hands over the chat login and the session reset. It sends no request itself; functions are
 * passed on as callables for others to run later, and the answers come back through the handlers
 * added here.
 */
#include "social/feature.h"

#include <vector>

#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_param.h"
#include "net/net_host.h"
#include "social/model/chat_model.h"
#include "social/model/chat_net_manager.h"
#include "social/model/email_model.h"
#include "social/model/invite_model.h"
#include "social/model/new_chat_model.h"
#include "social/model/other_player_info_model.h"
#include "social/model/rank_net_manager.h"
#include "social/model/sc_pelchat_handler.h"
#include "social/params.h"
#include "social/ui/chat/chat_block_windows.h"
#include "social/ui/chat/chat_room_list_window.h"
#include "social/ui/chat/chat_rows.h"
#include "social/ui/chat/chat_tips.h"
#include "social/ui/chat/chat_window.h"
#include "social/ui/invite/invite_windows.h"
#include "social/ui/mail/mail_detail_windows.h"
#include "social/ui/mail/mail_window.h"
#include "social/ui/rank/rank_rows.h"
#include "ui/framework/tip_panels.h"
#include "ui/framework/window_registry.h"

namespace {

// What the layer's screens read to show the latest lines, and when to ask for them.
void ExposeChatModel() {
  using Rooms = NewChatModel::ChatRooms;
  const std::string model = "NewChatModel.";
  Expose(model + "isChatLoginResult", &NewChatModel::isChatLoginResult);
  // The lists and flags are declared in the ChatRooms base, so a pointer such as
  // &Rooms::isNeedRequest has the base as its class. Naming NewChatModel explicitly ties the entry
  // to the model; deduction from the pointer alone would give the base.
  Expose<NewChatModel>(model + "isNeedRequest", &Rooms::isNeedRequest);
  Expose<NewChatModel>(model + "roomType", &Rooms::roomType);
  Expose<NewChatModel>(model + "roomInfo", &Rooms::roomInfo);
  Expose<NewChatModel>(model + "oriRoomChatList", &Rooms::oriRoomChatList);
  Expose<NewChatModel>(model + "chatRoomMessageInfoList", &Rooms::chatRoomMessageInfoList);
  Expose<NewChatModel>(model + "mainUIChatMsgList", &Rooms::mainUIChatMsgList);
  Expose<NewChatModel>(model + "allianceOriChatList", &Rooms::allianceOriChatList);
  Expose<NewChatModel>(model + "allianceChatList", &Rooms::allianceChatList);
  // The accessor reads with at(), so an index outside mainUIChatMsgList throws std::out_of_range;
  // callers have to stay below the size of that list.
  Expose<NewChatModel>(model + "GetMainChatMsgItemDataByIndex",
                       &Rooms::GetMainChatMsgItemDataByIndex);
  // Registered without a class prefix, and RegisterSocial registers the same name for
  // MedalRankItem. The two entries differ in the type of the row they act on.
  ExposeMethod("SetItemData", &ChatListItemMain::SetItemData);
  // ShowText's result is handed to the row's own StartRoutine, so one call by name starts it, and
  // the caller gets nothing back.
  ExposeMethod("ShowText", [](ChatListItemMain& row) { row.StartRoutine(row.ShowText()); });
}

void RegisterChat() {
  // The string is the key and does not follow the class: renaming the C++ type leaves it as it is,
  // so both have to be kept in step by hand.
  RegisterComponent<ChatSendScript>("ChatSendScript");
  RegisterComponent<ChatListItem>("ChatListItem");
  RegisterComponent<ChatListNoticeItem>("ChatListNoticeItem");
  RegisterComponent<ChatListItemSystem>("ChatListItemSystem");
  RegisterComponent<ChatListItemMain>("ChatListItemMain");
  RegisterComponent<ChatTipScript>("ChatTipScript");
  RegisterComponent<ChatSetTipScript>("ChatSetTipScript");
  RegisterComponent<ChatEmoji>("ChatEmoji");
  RegisterComponent<ChatEmojiItem>("ChatEmojiItem");
  RegisterComponent<ChatRoomListItem>("ChatRoomListItem");
  RegisterComponent<ChatRoomSubListItem>("ChatRoomSubListItem");
  RegisterComponent<ChatBlockListItem>("ChatBlockListItem");
  TipPanels& panels = TipPanels::Instance();
  // A member function is bound here, not an object, so no panel is passed in while registering.
  panels.chat.Bind(&ChatTipScript::InitCommonTipUI);
  panels.chat_set.Bind(&ChatSetTipScript::InitCommonTipUI);
  panels.chat_emoji.Bind(&ChatEmoji::InitCommonTipUI);
  BindWindow<Window_ChatScript>(WindowType::Window_Chat);
  BindWindow<Window_ChatRoomListScript>(WindowType::Window_ChatRoomList);
  BindWindow<Window_ChatBlockListScript>(WindowType::Window_ChatBlockList);
  BindWindow<Window_ChatReportScript>(WindowType::Window_ChatReport);
  BindWindow<Window_ChatRuleScript>(WindowType::Window_ChatRule);
}

// Besides mail, this covers the rows and windows for friends and invite rewards.
void RegisterMail() {
  RegisterComponent<EmailItemScript>("EmailItemScript");
  RegisterComponent<SocialItemScript>("SocialItemScript");
  RegisterComponent<InviteRewardItem>("InviteRewardItem");
  BindWindow<Window_EmailScript>(WindowType::Window_Email);
  BindWindow<Window_NormalEmailScript>(WindowType::Window_NormalEmail);
  BindWindow<Window_AwardEmailScript>(WindowType::Window_AwardEmail);
  BindWindow<Window_Friend>(WindowType::Window_Friend);
  BindWindow<Window_FriendReward>(WindowType::Window_FriendReward);
}

}  // namespace

void RegisterSocial() {
  RegisterChat();
  RegisterMail();
  RegisterComponent<MedalRankItem>("MedalRankItem");
  RegisterComponent<TournamentRankItemScript>("TournamentRankItemScript");
  // The type comes in as a plain int and becomes a RankItemType only here, so callers by name have
  // to pass a value of that enum.
  ExposeMethod("SetItemData",
               [](MedalRankItem& row, const msg::DHumanRankingInfo& rank, int index, int type) {
                 row.SetItemData(rank, index, static_cast<RankItemType>(type));
               });
  ExposeMethod("SetNameSize", &MedalRankItem::SetNameSize);
  // The lambda fixes the argument to a vector of ranking records, whatever parameter type
  // NameSizeOf itself declares.
  Expose("MedalRankLook.NameSizeOf", [](const std::vector<msg::DHumanRankingInfo>& rows) {
    return MedalRankLook::NameSizeOf(rows);
  });
  ExposeMethod("Inite", [](TournamentRankItemScript& row, const msg::DHumanRankingInfo& rank) {
    row.Inite(rank);
  });
  Expose("RankNetManager.RequestGlobalRankData", &RankNetManager::RequestGlobalRankData);
  Expose("RankNetManager.RequestLocalRankData", &RankNetManager::RequestLocalRankData);
  Expose("RankNetManager.RequestAllianceRankData", &RankNetManager::RequestAllianceRankData);
  Expose("RankNetManager.RequestAllRankData", &RankNetManager::RequestAllRankData);
  Expose("RankNetManager.RequestMineRankData", &RankNetManager::RequestMineRankData);
  Expose("ChatNetManager.RequestChatMsg", &ChatNetManager::RequestChatMsg);
  ExposeChatModel();
  Expose("EmailModel.GetOperationMail", &EmailModel::GetOperationMail);
  // More than a read: each call also rebuilds the model's totalEmailDatas.
  Expose("EmailModel.GetAllUnReadMail", &EmailModel::GetAllUnReadMail);
  Expose("EmailModel.IsGet", &EmailModel::IsGet);
  Expose("EmailModel.SetIsGet", &EmailModel::SetIsGet);
  ExposeWindowParam<EmailParam>(WindowType::Window_Email, ParamField("type", &EmailParam::type));
  ExposeWindowParam<FriendParam>(WindowType::Window_Friend, ParamField("type", &FriendParam::type));
  Expose("InviteModel.IsInviteAccwiz", &InviteModel::IsInviteAccwiz);
  // SCPelchatHandler takes the answers of the chat connection, while SCChatHandler feeds the older
  // ChatModel from the game connection. Both are needed, as they fill separate models.
  MessageManger::Add<SCPelchatHandler>();
  MessageManger::Add<SCChatHandler>();
  MessageManger::Add<SCMailHandler>();
  MessageManger::Add<SCRankingHandler>();
  // RequestChatLogin is static and uses no object of its own, so the hook has no lifetime to
  // follow and is owned by Owner::Forever().
  NetHost::Instance().game.request_chat_login = {Owner::Forever(),
                                                 &ChatNetManager::RequestChatLogin};
  // Keeps one session's lines, rooms and block list out of the next. Clearing the ChatRooms data
  // also sets isNeedRequest and isFirstInChat back to true, so the lines count as not yet fetched
  // and the notice as not yet added.
  SessionReset::Add([] {
    NewChatModel::Instance().ClearAllData();
    OtherPlayerInfoModel::Clear();
  });
}
