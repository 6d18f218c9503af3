// The sound device and its pool of voices, for clips and channels alone.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Where there is no sound device it mixes into nothing, so clips still decode and have a length.
class Mixer {
 public:
  // Opened at first use, and closed once the services and the last clip have let go of it.
  static std::shared_ptr<Mixer> Shared();

  Mixer();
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
