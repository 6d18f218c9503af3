/*
 * Packs settings from PlayerModel into a CSSetConfig and sends it, each function filling only the
 * fields it is about.
 */
#include "player/model/settings_request.h"

#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"

void SendSettings() {
  const PlayerModel& player = PlayerModel::Instance();
  msg::CSSetConfig request;
  // The language is first mapped to the id that the server uses.
  request.setLang(PlayerModel::serverLanguageId(player.LanguageSetting()));
  request.setMusic(player.MusicSetting());
  request.setAudio(player.SoundSetting());
  request.setPush(player.PushSetting());
  Net::Send(request, false);
}

void SendColorBlindness() {
  msg::CSSetConfig request;
  request.setColorblind(PlayerModel::Instance().ColorBlindnessSetting());
  Net::Send(request, false);
}
