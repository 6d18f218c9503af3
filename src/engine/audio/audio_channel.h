// Plays one clip at a time. The music is one channel; effects take as many as they need.
#pragma once

#include <memory>

class AudioClip;
class Mixer;

// What it reports follows the game's clock, so it is the same with or without a sound device.
class AudioChannel {
 public:
  AudioChannel() = default;
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // Replaces whatever is playing. A loop of a clip that is still decoding is heard once the clip
  // has decoded; anything else waits for it here.
  void Play(std::shared_ptr<const AudioClip> clip, bool loop = false);
  // Also lets go of the clip.
  void Stop();
  bool IsPlaying() const;
  bool IsLooping() const { return loop_; }
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  // From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // Once a frame: starts what waits for its clip to decode.
  static void StartDecoded();

 private:
  void Start();
  void ApplyVolume() const;

  std::shared_ptr<const AudioClip> clip_;
  int voice_ = 0;  // The mixer's, borrowed while there is a clip.
  double ends_at_ = 0;
  float volume_ = 1;
  bool loop_ = false;
  bool waiting_ = false;
};
