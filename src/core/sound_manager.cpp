/*
 * Plays music and effects by looking up a table row, loading the clip and handing it to the audio
 * pool. A request waits in a list under its asset path until a load of that path ends, with the
 * volume worked out when it was made. The volumes follow the player's settings through signals
 * joined in the constructor.
 */
#include "core/sound_manager.h"

#include "config/tables/conf_audio.h"
#include "core/client_data.h"
#include "core/event_helper.h"
#include "core/log_collector.h"
#include "engine/base/guard.h"
#include "engine/scene/node.h"

namespace {

constexpr std::string_view kMusicFolder = "assets/gameassets/music/";
constexpr std::string_view kSoundFolder = "assets/gameassets/sound/";

// The table holds percent: 80 gives 0.8.
float RowVolume(const ConfAudio& row) { return static_cast<float>(row.soundValue) / 100; }

Ptr<const ConfAudio> FindSound(int sound_id) {
  const auto row = ConfAudio::Get(sound_id);
  if (!row) Log::Error(fmt::format("无效的AudioID：{}", sound_id));
  return row;
}

}  // namespace

SoundManager::SoundManager() {
  // Both volumes start at 0, so they are read once here; the signals below only report later
  // changes.
  RefreshMusicVolume();
  RefreshSoundVolume();
  ClientData& settings = ClientData::Instance();
  settings.OnMusicMuteChange.Add(this, &SoundManager::RefreshMusicVolume);
  settings.OnMusicVolumeChange.Add(this, &SoundManager::RefreshMusicVolume);
  settings.OnSoundMuteChange.Add(this, &SoundManager::RefreshSoundVolume);
  settings.OnSoundVolumeChange.Add(this, &SoundManager::RefreshSoundVolume);
  settings.SetMusicMuteEvent.Add(this, &SoundManager::SetMusicMute);
}

void SoundManager::PlayMusic(int sound_id) {
  if (const auto row = ConfAudio::Get(sound_id)) {
    // The row's volume scales the player's: a row of 80 at a music volume of 0.5 plays at 0.4. An
    // unknown id is passed over without the log entry that FindSound makes.
    Play(row->fileName, {Kind::kMusic, RowVolume(*row) * music_volume_, row->loop == 1});
  }
}

void SoundManager::PlayMusic(std::string_view file_name, bool loop) {
  Play(file_name, {Kind::kMusic, music_volume_, loop});
}

void SoundManager::PlaySound(int sound_id, std::optional<SoundPlayType> type) {
  if (const auto row = FindSound(sound_id)) {
    Play(row->fileName, {.kind = Kind::kSound,
                         .volume = RowVolume(*row) * sound_volume_,
                         .type = type.value_or(static_cast<SoundPlayType>(row->addSelf))});
  }
}

void SoundManager::StopSound(int sound_id) {
  if (const auto row = FindSound(sound_id)) AudioSourcePool.StopSound(row->fileName);
}

void SoundManager::SetMusicVolume(float volume) {
  // Kept for requests still to come, while the pool is told the same value.
  music_volume_ = volume;
  AudioSourcePool.SetMusicVolume(volume);
}

void SoundManager::SetSoundVolume(float volume) {
  sound_volume_ = volume;
  AudioSourcePool.SetSoundVolume(volume);
}

void SoundManager::SetMusicMute(bool mute) {
  // Muting leaves the saved volume alone, so unmuting can read it back from the settings.
  SetMusicVolume(mute ? 0 : ClientData::Instance().MusicVolume());
}

Ref<Node> SoundManager::GetSoundEffectObj(const std::string& name) {
  if (!sound_root_) sound_root_ = Node::Create("SoundManager");
  const Ref<Node> existing = sound_root_->FindPath(name);
  return existing ? existing : Node::Create(name, sound_root_);
}

// The root node itself stays, so GetSoundEffectObj can hang new nodes on it.
void SoundManager::Clear() {
  loads_.End();
  waiting_.clear();
  if (sound_root_) sound_root_->DestroyChildren();
}

void SoundManager::Play(std::string_view file_name, PlayParam param) {
  const bool is_music = param.kind == Kind::kMusic;
  const ClientData& settings = ClientData::Instance();
  const auto& load = AudioClipSource::Instance().load;
  if (file_name.empty() || !load) return;
  // Checked when the request is made, not when the clip arrives.
  if (is_music ? settings.MusicIsMute() : settings.SoundIsMute()) return;

  const std::string path =
      std::string(is_music ? kMusicFolder : kSoundFolder) + AsciiToLower(file_name);
  // Queued before the load starts, so that a load which finishes at once still finds its request.
  waiting_[path].push_back(param);
  load(path, {loads_, [this, path](const auto& clip) { OnClipLoaded(path, clip); }});
}

void SoundManager::OnClipLoaded(const std::string& path,
                                const AudioSourcePlayerScript::Clip& clip) {
  // Takes the whole list, leaving an empty one. If two requests for a path each started a load,
  // the first to finish plays both and the second finds nothing left to play.
  const std::vector<PlayParam> requests = std::exchange(waiting_[path], {});
  if (!clip) {
    const std::string message = fmt::format("未知的音乐资源:{}", path);
    LogWarning("{}", message);
    return EventHelper::DoException(message);
  }
  for (const PlayParam& request : requests) {
    // Each request has its own guard, so one that throws does not keep the others from playing.
    Guarded(path, [&] {
      if (request.kind == Kind::kMusic) {
        AudioSourcePool.PlayMusic(clip, request.volume, request.loop);
      } else {
        AudioSourcePool.PlaySound(clip, request.volume, request.type);
      }
    });
  }
}

void SoundManager::RefreshMusicVolume() { SetMusicMute(ClientData::Instance().MusicIsMute()); }

void SoundManager::RefreshSoundVolume() {
  const ClientData& settings = ClientData::Instance();
  SetSoundVolume(settings.SoundIsMute() ? 0 : settings.SoundVolume());
}
