#include "player/feature.h"

#include "core/player_facts.h"
#include "core/session_reset.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"

namespace {

PlayerModel& Player() { return PlayerModel::Instance(); }

void AnswerPlayerFacts() {
  PlayerFacts& facts = PlayerFacts::Instance();
  facts.id = [] { return Player().ID(); };
  facts.level = [] { return Player().Level(); };
  facts.create_time = [] { return Player().createTime(); };
  facts.server_timestamp = [] { return PlayerInfoModel::Instance().CurrentTimestamp(); };
  facts.music_setting = [] { return Player().MusicSetting(); };
  facts.sound_setting = [] { return Player().SoundSetting(); };
  facts.language_setting = []() -> std::optional<std::string> {
    if (Player().LanguageSetting().empty()) return std::nullopt;
    return Player().LanguageSetting();
  };
  facts.set_language_setting = [](const std::string& id) { Player().SetLanguageSetting(id); };
}

}  // namespace

void RegisterPlayer() {
  AnswerPlayerFacts();
  SessionReset::Add([] { Player().ClearSessionData(); });
}
