#include "social/feature.h"

#include "core/session_reset.h"
#include "net/net_host.h"
#include "social/model/chat_model.h"
#include "social/model/chat_net_manager.h"
#include "social/model/email_model.h"
#include "social/model/new_chat_model.h"
#include "social/model/other_player_info_model.h"
#include "social/model/rank_net_manager.h"
#include "social/model/sc_pelchat_handler.h"

void RegisterSocial() {
  MessageManger::Add<SCPelchatHandler>();
  MessageManger::Add<SCChatHandler>();
  MessageManger::Add<SCMailHandler>();
  MessageManger::Add<SCRankingHandler>();
  NetHost::Instance().game.request_chat_login = {Owner::Forever(),
                                                 &ChatNetManager::RequestChatLogin};
  SessionReset::Add([] {
    NewChatModel::Instance().ClearAllData();
    OtherPlayerInfoModel::Clear();
  });
}
