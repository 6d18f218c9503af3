#include "engine/engine.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/audio/audio_channel.h"
#include "engine/backend/picture_file.h"
#include "engine/backend/window_events.h"
#include "engine/base/clock.h"
#include "engine/base/heap_trim.h"
#include "engine/graphics/batcher.h"
#include "engine/http/http_client.h"
#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/device.h"

using std::chrono::steady_clock;

struct Engine::Output {
  explicit Output(const DisplayOptions& options)
      : display(options, Service<Scene>().Root().Size()), events(display) {}

  Display display;
  WindowEvents events;
  Batcher batcher;
};

Engine::Engine() = default;
Engine::~Engine() = default;

void Engine::Open(const DisplayOptions& options) {
  output_.reset();
  output_ = std::make_unique<Output>(options);
  Scene::MarkChanged();
  if (!options.headless) Service<Device>().graphics_name = output_->display.RendererName();
}

std::optional<Vec2> Engine::ScreenPixels() const {
  if (!output_) return std::nullopt;
  return output_->display.PixelSize();
}

// The canvas is as large as the scene's root, which the game may size once the display is open.
Engine::Output& Engine::OpenOutput() {
  if (!output_) Open({});
  output_->display.SetCanvasSize(Service<Scene>().Root().Size());
  return *output_;
}

void Engine::Run() {
  steady_clock::time_point last_frame = steady_clock::now();
  steady_clock::time_point due = last_frame;
  while (!quit_announced_) {
    const steady_clock::time_point now = steady_clock::now();
    RunFrame(std::chrono::duration<double>(now - std::exchange(last_frame, now)).count());
    // Counting from when the frame was due keeps oversleeping from lowering the rate.
    const auto period = steady_clock::duration(std::chrono::seconds(1)) / frame_rate_;
    due = std::clamp(due + period, now, now + period);
    if (!quit_announced_) WaitUntil(due);
  }
}

void Engine::WaitUntil(steady_clock::time_point time) {
  if (!paused_) output_->display.PrepareAhead(time);
  if (paused_) {
    // The frame rate is very low now, and restoring the window must not have to wait for it.
    output_->events.Wait(std::chrono::ceil<std::chrono::milliseconds>(time - steady_clock::now()));
  } else if (HttpClient* http = FindService<HttpClient>(); http && http->Busy()) {
    http->AdvanceUntil(time);
  } else {
    std::this_thread::sleep_until(time);
  }
}

void Engine::RunFrame(double seconds) {
  ReadWindowEvents();
  Simulate(seconds);
  // A frame in which nothing changed would show the same picture again, at the cost of drawing it,
  // unless the last one was drawn only where it changed: then it is drawn whole once.
  Scene& scene = Service<Scene>();
  bool presented = false;
  // A change too small to move a pixel leaves the picture as it was, and it is shown again only
  // when the window may need it, as when it was uncovered or restored.
  if (!paused_ && (scene.HasChanged() || output_->display.IsApproximate())) {
    const bool drawn = Draw(/*only_changes=*/scene.HasChanged());
    scene.ClearChanged();
    if (drawn || std::exchange(show_again_, false)) {
      output_->display.Present();
      ++presented_frames_;
      presented = true;
    }
  }
  EndFrame();
  // What the frame let go of is gone by then, such as the pictures of a window that it closed.
  if (presented) on_presented.Emit();
}

void Engine::Step(double seconds) {
  Simulate(seconds);
  EndFrame();
}

void Engine::ReadWindowEvents() {
  WindowEvents& events = OpenOutput().events;
  Input& input = Service<Input>();
  events.AcceptText(input.WantsText());
  while (std::optional<WindowEvents::Event> event = events.Poll()) {
    Scene::MarkChanged();
    show_again_ = true;
    if (auto* played = std::get_if<InputEvent>(&*event)) {
      input.Feed(std::move(*played));
    } else {
      Handle(std::get<WindowEvent>(*event));
    }
  }
}

void Engine::Handle(WindowEvent event) {
  switch (event) {
    // The window's close and an interrupt or a stop sent to the process both ask this.
    case WindowEvent::kCloseRequested:
      return Quit("the window was closed or the process told to stop");
    case WindowEvent::kMinimised: return SetPaused(true);
    case WindowEvent::kRestored: return SetPaused(false);
    case WindowEvent::kFocusGained: return SetFocused(true);
    case WindowEvent::kFocusLost: return SetFocused(false);
    case WindowEvent::kTexturesLost: return output_->display.ForgetTextures();
    case WindowEvent::kExposed: return;  // Reading it marked the frame.
  }
}

void Engine::Simulate(double seconds) {
  Scene& scene = Service<Scene>();
  Clock::Advance(seconds);
  Service<Input>().Dispatch();
  if (HttpClient* http = FindService<HttpClient>()) http->Poll();
  scene.Update();
  Service<Tweens>().Step();
  scene.LateUpdate();
  FlushLayout();
}

bool Engine::Draw(bool only_changes) {
  Output& output = OpenOutput();
  const PixelRect viewport = output.display.Viewport();
  return output.display.Draw(
      output.batcher.Build(Service<Scene>().Root(), {viewport.width, viewport.height}),
      only_changes);
}

void Engine::EndFrame() {
  Service<Scene>().EndFrame();
  // The display's copies of the textures that the freed nodes held go with them, and not at the
  // next frame drawn, which may be long in coming.
  if (output_) output_->display.ForgetDeadTextures();
  AudioChannel::StartDecoded();
  TrimTheHeapIfWorthIt();
  if (Preferences* preferences = FindService<Preferences>()) preferences->SaveIfDue();
  if (quitting_ && !std::exchange(quit_announced_, true)) on_quit.Emit();
}

Bitmap Engine::Screenshot() {
  FlushLayout();
  Draw();
  return output_->display.Capture();
}

bool Engine::SaveScreenshot(const std::filesystem::path& file) {
  return SavePng(Screenshot(), file);
}

void Engine::SetPaused(bool paused) {
  if (!paused) {
    Scene::MarkChanged();
    show_again_ = true;
  }
  if (std::exchange(paused_, paused) == paused) return;
  // A paused game may be ended without a word.
  if (Preferences* preferences = FindService<Preferences>(); preferences && paused) {
    preferences->Save();
  }
  on_pause.Emit(paused);
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) {
    // The button's release will go to another window.
    Input& input = Service<Input>();
    input.Feed(PointerInput{PointerInput::kCancel, input.PointerPosition()});
  }
  on_focus.Emit(focused);
}

void Engine::Quit(std::string_view why) {
  if (std::exchange(quitting_, true)) return;
  quit_reason_ = why;
}
