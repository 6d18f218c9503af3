/*
 * Reads and writes device settings through the preferences service, while the mute states come
 * from the player's facts. A volume is stored before its signal fires, because the signal carries
 * no value and listeners have to read it back.
 */
#include "core/client_data.h"

#include <string>

#include "core/player_facts.h"
#include "engine/storage/preferences.h"

namespace {

// Neither value is 0, the fallback of Read, so a player without a stored choice gets no label.
constexpr int kLabelOn = 1;
constexpr int kLabelOff = 2;

Preferences& Store() { return Service<Preferences>(); }

// The id keeps players apart: id 42 gives "EnemyHpLabel42".
std::string EnemyHpLabelKey() {
  return std::string(ClientData::EnemyHpLabel) + std::to_string(PlayerFacts::Instance().id());
}

}  // namespace

float ClientData::MusicVolume() const { return Store().GetFloat(PlayerKey_MusicVolume, 1); }
float ClientData::SoundVolume() const { return Store().GetFloat(PlayerKey_SoundVolume, 1); }

void ClientData::SetMusicVolume(float volume) {
  Store().SetFloat(PlayerKey_MusicVolume, volume);
  OnMusicVolumeChange.Emit();
}

void ClientData::SetSoundVolume(float volume) {
  Store().SetFloat(PlayerKey_SoundVolume, volume);
  OnSoundVolumeChange.Emit();
}

// The player's setting says whether music is on, hence the negation.
bool ClientData::MusicIsMute() const { return !PlayerFacts::Instance().music_setting(); }
bool ClientData::SoundIsMute() const { return !PlayerFacts::Instance().sound_setting(); }

bool ClientData::IsEnemyHpLabel() const { return Read(EnemyHpLabelKey()) == kLabelOn; }

void ClientData::SetBattleHp(bool show_label) {
  Store().SetInt(EnemyHpLabelKey(), show_label ? kLabelOn : kLabelOff);
}

int ClientData::Read(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }

void ClientData::Save(std::string_view key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}
