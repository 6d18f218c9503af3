// The sound device and its pool of voices, for clips and channels alone.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Where there is no sound device it mixes into nothing, so clips still decode and have a length.
class Mixer {
 public:
  // Opened at first use, and closed once the services and the last clip have let go of it.
  static std::shared_ptr<Mixer> Shared();
  // Begins to open the device on a thread of its own: loading the sound library, and finding that a
  // machine has none, or opening the one it has, can take a tenth of a second. The first use then
  // waits only for what is left.
  // Only once the display is open, which initialises the library's other parts.
  static void OpenAhead();

  // The system's device, or why it could not be opened.
  struct Opened {
    bool open = false;
    std::string problem;
  };
  // Takes over the device, or opens one that plays into nothing.
  explicit Mixer(Opened device);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The pool grows on demand.
  int TakeVoice();
  void ReturnVoice(int voice) { idle_voices_.push_back(voice); }

  float Seconds(size_t sample_bytes) const;

 private:
  std::vector<int> idle_voices_;
  int voice_count_ = 0;
  int bytes_per_second_ = 0;
};
