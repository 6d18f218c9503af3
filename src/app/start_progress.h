// How the start window's bar moves: it hurries through the stages that are over, and creeps through
// the current one in about ten seconds.
#pragma once

#include <cstdint>
#include <string>

enum class InitializeState : std::uint8_t;

class StartProgress {
 public:
  // The bar moves once a frame, and `frame_seconds` is how long one is taken to last.
  explicit StartProgress(float frame_seconds = 0);

  // From 0 to 1.
  float Value() const { return current_progress_; }
  void Reset();

  // `tables` is the downloaded fraction of the table update. False when the bar stayed where it
  // was.
  bool Advance(InitializeState state, float tables);

 private:
  float fast_step_;
  float current_progress_ = 0;
};

// "1023B", "1.00KB", "2.50MB", "1.00GB".
std::string GetSizeShow(std::int64_t bytes);
