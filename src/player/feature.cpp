/*
 * Connects the player's models to the rest of the client. RegisterPlayer adds the UI and the
 * message handlers, then fills the slots through which core and network code ask about the player,
 * and publishes the same models to scripts by name. No player data is copied at registration: the
 * lambdas fetch the singletons when they are called, so an answer follows whatever the last login
 * or reset left there.
 */
#include "player/feature.h"

#include "core/player_facts.h"
#include "core/session_reset.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_event.h"
#include "hotupdate/expose_field.h"
#include "net/net_host.h"
#include "player/model/ban_model.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/profile_draft.h"
#include "player/model/sc_account_handler.h"
#include "player/model/sc_common_handler.h"
#include "player/ui/registration.h"

namespace {

PlayerModel& Player() { return PlayerModel::Instance(); }

void AnswerPlayerFacts() {
  PlayerFacts& facts = PlayerFacts::Instance();
  facts.id = [] { return Player().ID(); };
  facts.level = [] { return Player().Level(); };
  facts.gem = [] { return Player().Gem(); };
  facts.create_time = [] { return Player().createTime(); };
  // Seconds from the synchronised clock, which lives in PlayerInfoModel and not in the player's
  // record.
  facts.server_timestamp = [] { return PlayerInfoModel::Instance().CurrentTimestamp(); };
  facts.music_setting = [] { return Player().MusicSetting(); };
  facts.sound_setting = [] { return Player().SoundSetting(); };
  // The return type is spelled out because the two returns differ in type, nullopt and a string.
  // An empty setting is reported as no value, so a caller need not test for an empty string.
  facts.language_setting = []() -> std::optional<std::string> {
    if (Player().LanguageSetting().empty()) return std::nullopt;
    return Player().LanguageSetting();
  };
  facts.set_language_setting = [](const std::string& id) { Player().SetLanguageSetting(id); };
}

void AnswerTheSession() {
  const Owner forever = Owner::Forever();
  // Assigns the struct whole, so a slot left out of this list falls back to its default instead of
  // keeping an earlier function.
  NetHost::Instance().player = {
      .set_uid = {forever, [](const std::string& account) { Player().SetUid(account); }},
      .sdk_id = {forever, [] { return Player().SdkId(); }},
      .lobby_token = {forever, [] { return Player().lobbyToken(); }},
      .login_token = {forever, [] { return Player().loginToken(); }},
      .clear_invite_code = {forever, [] { Player().SetInviteCode(""); }},
  };
}

// The strings are the names that scripts use, so renaming a C++ member must leave its string as it
// is.
void ExposeToScripts() {
  Expose("PlayerModel.ID", &PlayerModel::ID);
  Expose("PlayerModel.Name", &PlayerModel::Name);
  Expose("PlayerModel.HeadName", &PlayerModel::HeadName);
  Expose("PlayerModel.Level", &PlayerModel::Level);
  Expose("PlayerModel.SetGlobalRank", &PlayerModel::SetGlobalRank);
  Expose("PlayerModel.Exp", &PlayerModel::Exp);
  Expose("PlayerModel.MaxExp", &PlayerModel::MaxExp);
  Expose("PlayerModel.IsVip", &PlayerModel::IsVip);
  Expose("PlayerModel.GetTokForString", &PlayerModel::GetTokForString);
  Expose("PlayerModel.GetTokText", &PlayerModel::GetTokText);
  Expose("PlayerModel.GetTokMax", &PlayerModel::GetTokMax);
  Expose("PlayerInfoModel.CurrentTimestamp", &PlayerInfoModel::CurrentTimestamp);
  Expose("PlayerInfoModel.Login", &PlayerInfoModel::Login);
  Expose("PlayerInfoModel.onlineTime", &PlayerInfoModel::onlineTime);
  Expose("PlayerInfoModel.SetOnlineTime", &PlayerInfoModel::SetOnlineTime);
  ExposeField("PlayerInfoModel.HonorSection", &PlayerInfoModel::HonorSection);
  ExposeField("PlayerInfoModel.lastProtectTime", &PlayerInfoModel::lastProtectTime);
  Expose("PlayerInfoModel.newTopics", &PlayerInfoModel::newTopics);
  Expose("PlayerInfoModel.cancelTopic", &PlayerInfoModel::cancelTopic);
  // The client raises neither of these; the layer may, with Invoke.
  for (const auto& [name, event] :
       {std::pair{"PlayerInfoModel.OnLogin", &PlayerInfoModel::OnLogin},
        {"PlayerInfoModel.OnCreatePlayer", &PlayerInfoModel::OnCreatePlayer}}) {
    // The auto& matters: plain auto would return the signal by value, and a listener must be
    // attached to the model's own signal. The member pointer is captured by value because the
    // loop's variables are gone by the time the lambda runs.
    ExposeEvent(name, [event]() -> auto& { return PlayerInfoModel::Instance().*event; });
    Expose(std::string(name) + ".Invoke", [event] { (PlayerInfoModel::Instance().*event).Emit(); });
  }
  Expose("PlayerAvatarModel.AvatarInfo", &PlayerAvatarModel::AvatarInfo);
  Expose("PlayerAvatarModel.HeadSprite", &PlayerAvatarModel::HeadSprite);
  Expose("PlayerAvatarModel.HeadBgSprite", &PlayerAvatarModel::HeadBgSprite);
  Expose("PlayerAvatarModel.HeadPinSprite", &PlayerAvatarModel::HeadPinSprite);
}

// The player's record survives this: ClearSessionData empties only a few session fields, and
// level, resources and settings stay until the next login overwrites them.
void ForgetSession() {
  Player().ClearSessionData();
  BanModel::Clear();
  ProfileDraft::Clear();
}

}  // namespace

void RegisterPlayer() {
  RegisterPlayerUi();
  MessageManger::Add<SCAccountHandler>();
  MessageManger::Add<SCCommonHandler>();
  SessionReset::Add(ForgetSession);
  AnswerPlayerFacts();
  AnswerTheSession();
  ExposeToScripts();
}
