// The frame loop, reached through Service<Engine>(). A frame is: input, finished HTTP requests,
// updates, tweens, late updates, layout, drawing, and the end of the frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/display.h"
#include "engine/base/signal.h"

enum class WindowEvent;

class Engine {
 public:
  static constexpr int kDefaultFrameRate = 60;

  Engine();
  ~Engine();

  // Opens the display, in place of any earlier one. Throws when it cannot.
  void Open(const DisplayOptions& options);
  // The size of the open display's picture in pixels; nothing while none is open.
  std::optional<Vec2> ScreenPixels() const;

  // Plays in real time until Quit, or until the window is closed.
  void Run();
  // One frame of that, without the wait for the next.
  void RunFrame(double seconds);
  // One frame that draws nothing and needs no display, `seconds` after the last.
  void Step(double seconds = 1.0 / kDefaultFrameRate);

  // The scene as it is now. These open a headless display if none is open.
  Bitmap Screenshot();
  bool SaveScreenshot(const std::filesystem::path& file);

  // How many frames Run has drawn and shown; those in which nothing changed are not.
  std::int64_t PresentedFrames() const { return presented_frames_; }

  // The most frames a second; zero or less restores the default.
  int FrameRate() const { return frame_rate_; }
  void SetFrameRate(int rate) { frame_rate_ = rate > 0 ? rate : kDefaultFrameRate; }

  // The window calls these three, and so may a test. A paused game runs on, but is not drawn.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Why is kept from the first call, so that the game can say why it ended.
  void Quit(std::string_view why);

  bool IsPaused() const { return paused_; }
  bool IsFocused() const { return focused_; }
  bool IsQuitting() const { return quitting_; }
  const std::string& QuitReason() const { return quit_reason_; }

  Signal<bool> on_pause;
  Signal<bool> on_focus;
  Signal<> on_quit;  // Once, at the end of the frame in which Quit was called.
  // Each time Run has shown a new picture in the window, once the frame has ended.
  Signal<> on_presented;

 private:
  struct Output;

  Output& OpenOutput();
  void ReadWindowEvents();
  void Handle(WindowEvent event);
  void Simulate(double seconds);
  // Whether anything was drawn.
  bool Draw(bool only_changes = false);
  void EndFrame();
  void WaitUntil(std::chrono::steady_clock::time_point time);

  std::unique_ptr<Output> output_;
  int frame_rate_ = kDefaultFrameRate;
  bool paused_ = false;
  // The window may have lost its picture: show it again even if it did not change.
  bool show_again_ = false;
  bool focused_ = true;
  bool quitting_ = false;
  std::string quit_reason_;
  bool quit_announced_ = false;
  std::int64_t presented_frames_ = 0;
};
