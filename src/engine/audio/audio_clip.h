// A decoded sound.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Mixer;
struct Mix_Chunk;

class AudioClip {
 public:
  // Ogg Vorbis or WAV, told apart by content. Throws std::runtime_error for anything else.
  AudioClip(std::string name, std::string_view encoded);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // In seconds.
  float Length() const { return length_; }

 private:
  friend class AudioChannel;

  std::string name_;
  std::shared_ptr<Mixer> mixer_;
  Mix_Chunk* samples_ = nullptr;
  float length_ = 0;
};
