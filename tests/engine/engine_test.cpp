/*
 * These tests drive the engine from outside: they queue SDL events or change nodes and settings,
 * advance it with RunFrame, Run or Step, then check what it shows, stores or reports. Events are
 * queued first because they take effect in the RunFrame or Run that follows. Engine, Input,
 * Preferences and AppFolders are reached through Service, and the callbacks are added before the
 * frame whose calls they record. One test stands apart and checks only how a window size is parsed
 * from text.
 */
#include "engine/engine.h"

#include <SDL.h>

#include <functional>

#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/app_folders.h"
#include "tests/engine/drawing_support.h"

namespace {

// SDL copies the event into its queue, so the local may go out of scope; the engine sees the
// change on its next RunFrame or Run.
void PushWindowEvent(SDL_WindowEventID change) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
  SDL_PushEvent(&event);
}

TEST(Engine, AWideWindowKeepsThePortraitCanvas) {
  Engine& engine = Service<Engine>();
  engine.Open({.width = 800, .height = 480});
  // Positions count from the centre of a 1080 by 1920 canvas. The right edge is 536 + 8 / 2 = 540
  // and the top is 956 + 4 = 960, so the box fills the top right corner exactly.
  MakeBox(nullptr, {8, 8}, {536, 956})->Add<Image>();

  SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN,
                             .button = SDL_BUTTON_LEFT,
                             .state = SDL_PRESSED,
                             .x = 500,
                             .y = 40}};
  SDL_PushEvent(&press);
  engine.RunFrame(0.01);
  EXPECT_TRUE(Service<Input>().PointerHeld());
  // At 480 pixels high the canvas is drawn at a quarter of its size, 270 wide, leaving bars of
  // (800 - 270) / 2 = 265 at each side. So x is (500 - 265) * 4 = 940, and y, which counts up from
  // the bottom, is (480 - 40) * 4 = 1760.
  EXPECT_EQ(Service<Input>().PointerPosition(), Vec2(940, 1760));

  const Bitmap shot = engine.Screenshot();
  // The screenshot holds the canvas without the side bars.
  ASSERT_EQ(shot.Width(), 270);
  // The box is 8 / 4 = 2 pixels wide here, covering columns 268 and 269 of the top row; column 267
  // is already background.
  EXPECT_EQ(shot.At(269, 0), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(shot.At(267, 0), (Pixel{0, 0, 0, 255}));

  // Losing focus lets go of a held pointer although no button release was ever sent.
  engine.SetFocused(false);
  engine.Step();
  EXPECT_FALSE(Service<Input>().PointerHeld());
}

TEST(WindowPixels, ReadsAWidthAndAHeightAndSaysWhatIsWrongWithAnythingElse) {
  const WindowPixels size = WindowPixels::Parse("720x960");
  EXPECT_EQ(size.width, 720);
  EXPECT_EQ(size.height, 960);
  // Both limits are themselves accepted: 180 is the least and 16384 the greatest.
  EXPECT_EQ(WindowPixels::Parse("180x16384").height, 16384);
  // The text is split at its first x, so a second one spoils the height. A minus sign still makes
  // a whole number, and one too large for an int does too; both are refused for their range
  // instead.
  const std::pair<std::string_view, std::string_view> wrong[] = {
      {"720", "no x"},
      {"720*960", "no x"},
      {"x960", "width is not a whole number"},
      {"720x", "height is not a whole number"},
      {"72.5x960", "width is not a whole number"},
      {"720x960 ", "height is not a whole number"},
      {"720x960x2", "height is not a whole number"},
      {"-720x960", "width is not from 180 to 16384"},
      {"179x960", "width is not from 180 to 16384"},
      {"720x99999999999", "height is not from 180 to 16384"},
  };
  for (const auto& [text, why] : wrong) {
    try {
      WindowPixels::Parse(text);
      ADD_FAILURE() << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(why)) << text;
    }
  }
}

TEST(Engine, ReportsPauseAndQuitOnceAndKeepsWhyItEnds) {
  Engine& engine = Service<Engine>();
  engine.Open({});
  std::string heard;
  engine.on_pause.Add(Owner::Forever(),
                      [&](bool paused) { heard += paused ? "pause " : "resume "; });
  engine.on_quit.Add(Owner::Forever(), [&] { heard += "quit"; });

  // Maximizing must report nothing: a stray "resume" would show up at the front of the heard text.
  PushWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  engine.RunFrame(0.01);
  EXPECT_TRUE(engine.IsPaused());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  // Run returns because the quit is already queued, behind the restore that ends the pause.
  engine.Run();
  // The first reason stands: this later call neither replaces it nor makes on_quit fire again.
  engine.Quit("the test is over");
  engine.Step();
  EXPECT_EQ(heard, "pause resume quit");
  EXPECT_EQ(engine.QuitReason(), "the window was closed or the process told to stop");
}

TEST(Engine, ASettingIsOnTheDiskSoonAfterItChangesAndWhenTheGamePauses) {
  Engine& engine = Service<Engine>();
  Preferences& preferences = Service<Preferences>();
  // A fresh Preferences reads the file itself, so the answer does not come from the values the
  // service holds in memory. A setting not yet saved reads as 0.
  const auto on_disk = [] {
    return Preferences(Service<AppFolders>().Data() / "preferences.json").GetInt("volume");
  };
  preferences.SetInt("volume", 3);
  engine.Step(Preferences::kSaveDelay / 2);
  EXPECT_EQ(on_disk(), 0);
  // Ten tenths on top of the earlier half make 1.5 delays since the change, well past the moment
  // of saving.
  for (int frame = 0; frame < 10; ++frame) engine.Step(Preferences::kSaveDelay / 10);
  EXPECT_EQ(on_disk(), 3);

  preferences.SetInt("volume", 4);
  // Pausing writes at once, with no Step in between.
  engine.SetPaused(true);
  EXPECT_EQ(on_disk(), 4);
}

// Each change must bring the window a new frame, and an idle frame none.
TEST(Engine, ShowsAFrameOnlyWhenSomethingChanged) {
  Engine& engine = Service<Engine>();
  engine.Open({});
  const Ref<Node> box = MakeBox(nullptr, {100, 100});
  const Ref<Image> image = box->Add<Image>();
  const Ref<Label> label = MakeLabel(nullptr, {kAuto, kAuto}, "one");
  const Ref<Node> hidden = MakeBox(nullptr, {10, 10});
  hidden->Add<Image>();
  hidden->SetActive(false);
  // Counts the frames presented over three runs after the change, so a change that went on
  // redrawing without end would be caught by the idle check that follows it.
  const auto frames_after = [&](const std::function<void()>& change) {
    const std::int64_t before = engine.PresentedFrames();
    change();
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame(0.01);
    return engine.PresentedFrames() - before;
  };
  EXPECT_EQ(frames_after([] {}), 1) << "the first frame";
  EXPECT_EQ(frames_after([] {}), 0) << "an idle one";

  // The changes run in this order on the same nodes and build on one another: the hidden node is
  // shown before it is destroyed, and the box keeps its position, size and rotation for the checks
  // after the loop.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a move", [&] { box->SetPosition({5, 0}); }},
      {"a turn", [&] { box->SetRotation(10); }},
      {"a size", [&] { box->SetSize({50, 60}); }},
      {"a fade", [&] { image->SetAlpha(0.5F); }},
      {"a tint", [&] { image->SetTint(kBlack); }},
      {"a material", [&] { image->SetGrey(true); }},
      {"a text", [&] { label->SetText("two"); }},
      {"a node shown", [&] { hidden->SetActive(true); }},
      {"a node added", [&] { MakeBox(nullptr, {5, 5})->Add<Image>(); }},
      {"a node gone", [&] { hidden->Destroy(); }},
      {"the order", [&] { box->MoveToFront(); }},
      {"a group faded", [&] { box->Add<CanvasGroup>()->SetAlpha(0.3F); }},
      {"a graphic disabled", [&] { image->SetEnabled(false); }},
      {"the window", [] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
      {"input",
       [] {
         SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}};
         SDL_PushEvent(&motion);
       }},
  };
  for (const auto& [what, change] : changes) {
    // And perhaps one more, to draw whole what was drawn only where it changed.
    EXPECT_GE(frames_after(change), 1) << what;
    EXPECT_EQ(frames_after([] {}), 0) << "after " << what;
  }
  EXPECT_EQ(frames_after([&] { box->SetPosition({5, 0}); }), 0) << "a move to where it was";
  // Half a pixel of the canvas is a quarter of one on this screen.
  frames_after([&] {
    image->SetEnabled(true);
    box->SetRotation(0);
  });
  EXPECT_EQ(frames_after([&] { box->SetPosition({5.5F, 0}); }), 0) << "a move within a pixel";
  // From 5 to 9 is 4 canvas units, which is 2 pixels on this screen.
  EXPECT_GE(frames_after([&] { box->SetPosition({9, 0}); }), 1) << "a move across pixels";
  EXPECT_EQ(frames_after([] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }), 1)
      << "the window uncovered, with nothing changed";
}

// So that what is resident then is what the picture needs: the nodes that the frame destroyed,
// and the pictures that they alone held, are gone by then.
TEST(Engine, SaysAFrameIsShownOnceWhatItDestroyedIsFreed) {
  Engine& engine = Service<Engine>();
  engine.Open({});
  const Ref<Node> box = MakeBox(nullptr, {100, 100});
  std::shared_ptr<Texture> texture = Texture::Create(Bitmap(8, 8, Pixel{255, 0, 0, 255}));
  const std::weak_ptr<Texture> picture = texture;
  // Moving the pointer in leaves the test only a weak reference, so the picture lives just as long
  // as the box's image holds it.
  box->Add<Image>()->SetSprite(Sprite::FromTexture(std::move(texture)));
  engine.RunFrame(0.01);
  ASSERT_FALSE(picture.expired());
  std::vector<bool> gone_when_shown;
  // Added after the first frame, so the single entry expected below belongs to the frame that
  // destroys the box.
  engine.on_presented.Add(Owner::Forever(), [&] { gone_when_shown.push_back(picture.expired()); });
  box->Destroy();
  engine.RunFrame(0.01);
  EXPECT_EQ(gone_when_shown, std::vector{true});
}

TEST(Engine, LayoutSeesTheLateUpdatesOfItsFrame) {
  // Lengthens its own text on each late update, so a layout done earlier in the frame would
  // measure one character too few.
  class Counter final : public Label {
    void OnLateUpdate() override { SetText(Text() + "0"); }
  };
  const Ref<Counter> label = MakeBox(nullptr, {kAuto, kAuto})->Add<Counter>();
  for (int frame = 0; frame < 3; ++frame) Service<Engine>().Step();
  EXPECT_EQ(label->Text(), "000");
  // After three steps the node must be as wide as "000"; a width left from "00" would fail.
  EXPECT_NEAR(label->GetNode().Size().x, label->PreferredWidth(), 0.01);
}

}  // namespace
