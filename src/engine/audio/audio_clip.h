// A decoded sound.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class Mixer;
struct Mix_Chunk;
struct SDL_Thread;

// A long clip, such as a piece of music, decodes on a thread of the sound library's own, so that
// loading it holds up no frame. What needs its samples or its length waits for them.
class AudioClip {
 public:
  static constexpr size_t kLongestDecodedInPlace = 32 * 1024;  // encoded bytes

  // Ogg Vorbis or WAV, told apart by content. Throws std::runtime_error for anything else, and for
  // a short clip that does not decode. A long one that does not is reported when it is first
  // needed, and plays as silence.
  AudioClip(std::string name, std::string_view encoded);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // In seconds.
  float Length() const;
  bool IsDecoded() const { return decoded_.load(std::memory_order_acquire); }

 private:
  friend class AudioChannel;

  // Null when it did not decode.
  Mix_Chunk* Samples() const;
  void Decode(std::string_view encoded);
  void AwaitDecoding() const;

  std::string name_;
  std::shared_ptr<Mixer> mixer_;
  // Until it has decoded, for the thread that decodes it.
  mutable std::string encoded_;
  mutable SDL_Thread* decoding_ = nullptr;
  std::atomic<bool> decoded_ = false;
  Mix_Chunk* samples_ = nullptr;
  float length_ = 0;
  std::string problem_;
};
