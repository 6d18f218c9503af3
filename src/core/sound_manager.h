// Music and sound effects by audio table id: SoundManager::Instance().PlaySound(1001).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/audio_source_player.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"

class Node;

// Where clips come from; the asset loader fills it in. Until then nothing plays.
struct AudioClipSource final : SimpleSingleton<AudioClipSource> {
  // Given null when the clip cannot be loaded.
  using Done = Callback<void(std::shared_ptr<const AudioClip>)>;

  // `path` is lower case and has no extension: "assets/gameassets/sound/click".
  std::function<void(const std::string& path, Done done)> load;
};

// A request made while the player has that kind of audio switched off is dropped.
class SoundManager final : public SimpleSingleton<SoundManager> {
 public:
  SoundManager();

  void PlayMusic(int sound_id);
  void PlayMusic(std::string_view file_name, bool loop);
  void StopMusic() { AudioSourcePool.StopMusic(); }

  // `type` overrides the row's way of meeting a copy that still plays.
  void PlaySound(int sound_id, std::optional<SoundPlayType> type = {});
  void StopSound(int sound_id);

  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  void SetMusicMute(bool mute);

  // A named node that belongs to the manager, made at first request.
  Ref<Node> GetSoundEffectObj(const std::string& name);
  // Drops the waiting requests and those nodes.
  void Clear();

  AudioSourcePlayerScript AudioSourcePool;

 private:
  enum class Kind { kMusic, kSound };

  struct PlayParam {
    Kind kind;
    float volume;
    bool loop = false;
    SoundPlayType type = SoundPlayType::Add;
  };

  void Play(std::string_view file_name, PlayParam param);
  void OnClipLoaded(const std::string& path, const AudioSourcePlayerScript::Clip& clip);
  void RefreshMusicVolume();
  void RefreshSoundVolume();

  float music_volume_ = 0;
  float sound_volume_ = 0;
  // By path. The first load of a path to finish serves them all.
  StringMap<std::vector<PlayParam>> waiting_;
  Scope loads_;
  Ref<Node> sound_root_;
};
