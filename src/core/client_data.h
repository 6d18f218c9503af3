// Settings that live on the device, and the announcements of audio changes.
#pragma once

#include <string_view>

#include "core/singleton.h"
#include "engine/base/signal.h"

class ClientData final : public Singleton<ClientData> {
 public:
  static constexpr std::string_view PlayerKey_MusicVolume = "MusicVolume";
  static constexpr std::string_view PlayerKey_SoundVolume = "SoundVolume";
  static constexpr std::string_view PlayerFightA_LevelId = "PlayerFightA_LevelId";
  static constexpr std::string_view PlayerFightA_GuideId = "PlayerFightA_GuideId";
  static constexpr std::string_view PlayerFightA_FoodNum = "PlayerFightA_FoodNum";
  static constexpr std::string_view PlayerFightA_SteelNum = "PlayerFightA_SteelNum";
  static constexpr std::string_view IsOpenSurvy = "IsOpenSurvy";
  static constexpr std::string_view SummonFreeTime = "SummonFreeTime";
  static constexpr std::string_view SummonFreeTime2 = "SummonFreeTime2";
  static constexpr std::string_view EnemyHpLabel = "EnemyHpLabel";
  // Declared for the script layer; the player model keeps both settings.
  static constexpr std::string_view PlayerKey_MusicIsMute = "MusicIsMute";
  static constexpr std::string_view PlayerKey_SoundIsMute = "SoundIsMute";

  std::string_view ClientVersion() const { return "v0.8.0"; }

  // From 0 to 1.
  float MusicVolume() const;
  float SoundVolume() const;
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);

  // The player model holds these two settings; the setters only announce its change.
  bool MusicIsMute() const;
  bool SoundIsMute() const;
  void SetMusicMute(bool) { OnMusicMuteChange.Emit(); }
  void SetSoundMute(bool) { OnSoundMuteChange.Emit(); }
  // A passing mute, for a pause or an ad.
  void NewSetMusicMute(bool mute) { SetMusicMuteEvent.Emit(mute); }

  // Kept for each player of the device.
  bool IsEnemyHpLabel() const;
  void SetBattleHp(bool show_label);

  // Each of these setters saves the preferences at once.
  int GetFightALevelId() const { return Read(PlayerFightA_LevelId, 1); }
  void SetFightALevelId(int value) { Save(PlayerFightA_LevelId, value); }
  int GetFightAGuideId() const { return Read(PlayerFightA_GuideId); }
  void SetFightAGuideId(int value) { Save(PlayerFightA_GuideId, value); }
  int GetFightAFoodNum() const { return Read(PlayerFightA_FoodNum); }
  void SetFightAFoodNum(int value) { Save(PlayerFightA_FoodNum, value); }
  int GetFightASteelNum() const { return Read(PlayerFightA_SteelNum); }
  void SetFightASteelNum(int value) { Save(PlayerFightA_SteelNum, value); }
  int GetIsOpenSurvy() const { return Read(IsOpenSurvy); }
  void SetIsOpenSurvy(int value) { Save(IsOpenSurvy, value); }
  int GetSummonFreeTime() const { return Read(SummonFreeTime); }
  void SetSummonFreeTime(int value) { Save(SummonFreeTime, value); }
  int GetSummonFreeTime2() const { return Read(SummonFreeTime2); }
  void SetSummonFreeTime2(int value) { Save(SummonFreeTime2, value); }

  Signal<> OnMusicMuteChange;
  Signal<> OnSoundMuteChange;
  Signal<> OnMusicVolumeChange;
  Signal<> OnSoundVolumeChange;
  Signal<bool> SetMusicMuteEvent;

 private:
  static int Read(std::string_view key, int fallback = 0);
  static void Save(std::string_view key, int value);
};
