#include "engine/engine.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/app_folders.h"
#include "tests/engine/drawing_support.h"

namespace {

void PushWindowEvent(SDL_WindowEventID change) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
  SDL_PushEvent(&event);
}

TEST(Engine, AWideWindowKeepsThePortraitCanvas) {
  Engine& engine = Service<Engine>();
  engine.Open({.width = 800, .height = 480});
  MakeBox(nullptr, {8, 8}, {536, 956})->Add<Image>();

  SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN,
                             .button = SDL_BUTTON_LEFT,
                             .state = SDL_PRESSED,
                             .x = 500,
                             .y = 40}};
  SDL_PushEvent(&press);
  engine.RunFrame(0.01);
  EXPECT_TRUE(Service<Input>().PointerHeld());
  EXPECT_EQ(Service<Input>().PointerPosition(), Vec2(940, 1760));

  const Bitmap shot = engine.Screenshot();
  ASSERT_EQ(shot.Width(), 270);
  EXPECT_EQ(shot.At(269, 0), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(shot.At(267, 0), (Pixel{0, 0, 0, 255}));

  engine.SetFocused(false);
  engine.Step();
  EXPECT_FALSE(Service<Input>().PointerHeld());
}

TEST(Engine, ReportsPauseAndQuitOnce) {
  Engine& engine = Service<Engine>();
  engine.Open({});
  std::string heard;
  engine.on_pause.Add(Owner::Forever(),
                      [&](bool paused) { heard += paused ? "pause " : "resume "; });
  engine.on_quit.Add(Owner::Forever(), [&] { heard += "quit"; });

  PushWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  engine.RunFrame(0.01);
  EXPECT_TRUE(engine.IsPaused());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  engine.Run();
  engine.Quit();
  engine.Step();
  EXPECT_EQ(heard, "pause resume quit");
}

TEST(Engine, ASettingIsOnTheDiskSoonAfterItChangesAndWhenTheGamePauses) {
  Engine& engine = Service<Engine>();
  Preferences& preferences = Service<Preferences>();
  const auto on_disk = [] {
    return Preferences(Service<AppFolders>().Data() / "preferences.json").GetInt("volume");
  };
  preferences.SetInt("volume", 3);
  engine.Step(Preferences::kSaveDelay / 2);
  EXPECT_EQ(on_disk(), 0);
  for (int frame = 0; frame < 10; ++frame) engine.Step(Preferences::kSaveDelay / 10);
  EXPECT_EQ(on_disk(), 3);

  preferences.SetInt("volume", 4);
  engine.SetPaused(true);
  EXPECT_EQ(on_disk(), 4);
}

TEST(Engine, LayoutSeesTheLateUpdatesOfItsFrame) {
  class Counter final : public Label {
    void OnLateUpdate() override { SetText(Text() + "0"); }
  };
  const Ref<Counter> label = MakeBox(nullptr, {kAuto, kAuto})->Add<Counter>();
  for (int frame = 0; frame < 3; ++frame) Service<Engine>().Step();
  EXPECT_EQ(label->Text(), "000");
  EXPECT_NEAR(label->GetNode().Size().x, label->PreferredWidth(), 0.01);
}

}  // namespace
