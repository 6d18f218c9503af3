#include "app/start_up.h"

#include <SDL.h>

#include "app/app_manager.h"
#include "assets/download/path_manager.h"
#include "engine/controls/slider.h"
#include "engine/engine.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/input/event_router.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"
#include "player/model/player_model.h"
#include "protocol/session.pb.h"
#include "sandbox/in_process.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/world.h"
#include "tests/sandbox/read_only_disk.h"
#include "tests/support/german_world.h"
#include "tests/support/played_game.h"
#include "tests/support/temp_dir.h"
#include "ui/framework/layer_manager.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class StartUp : public UnstartedGame {
 protected:
  void SkipTheUpdate() {
    player.UseSettings(R"({"GameConfig": {"HideSDKLogin": true, "IsCheckUpdate": false}})");
  }
  void PublishBundle(size_t bytes) {
    player.Server().Updates().PublishBundle("assets/gameassets/news.bundle",
                                            std::string(bytes, 'x'));
  }
  sandbox::HttpServer& Http() { return player.Server().Http(); }
};

// The game as it plays when no backend is named: against the servers of its own process, whose
// saved game is `file`. Gives what the start window says of the file once it has had the time to
// log in, and has not, nor shown a bar that would say it loads.
std::string SaidOf(Driver& player, const std::filesystem::path& file) {
  ExpectError("the accounts cannot be opened");
  const Scope launch;
  player.on_launch.Add(
      launch, [&] { sandbox::PlayAgainst(sandbox::StartBesideTheClient({.database = file})); });
  player.Launch();
  player.WaitUntil([&] { return player.Sees("Window_Dialog"); }, "the dialog");
  player.Wait(15);
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_LOGIN));
  EXPECT_THAT(player.Sdk().Calls("initsdk"), IsEmpty());
  EXPECT_FALSE(player.Sees("Slider_Loding"));
  EXPECT_EQ(player.TextOf("Window_Dialog/Text_Title"), "Save Not Opened");
  return player.TextOf("Window_Dialog/Text_Info");
}

TEST_F(StartUp, TheBarRunsToItsEndAndThenTheLoginOpens) {
  player.Launch();
  const Ref<Slider> bar = player.Find<Slider>("Slider_Loding");
  EXPECT_FALSE(player.Sees("GameButton_Service"));
  player.WaitUntil([&] { return bar->Value() > 0.5F; });
  EXPECT_THAT(player.TextOf("Text_State"), MatchesRegex(R"(Loading    5[0-9]\.[0-9]{2}%)"));
  player.WaitUntil([&] { return bar->Value() > 0.98F; });
  EXPECT_TRUE(player.Sees("GameButton_Service"));
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_LOGIN));

  player.WaitUntil([&] { return player.IsOpen(WindowType::WINDOW_LOGIN); });
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_START));
}

TEST_F(StartUp, ADeveloperBuildAsksNoServer) {
  SkipTheUpdate();
  player.Launch();
  player.WaitForWindow(WindowType::WINDOW_LOGIN);
  EXPECT_THAT(Http().Calls(sandbox::UpdateService::kVersionPath), IsEmpty());
  EXPECT_THAT(Http().Calls("/api"), IsEmpty());
}

TEST_F(StartUp, AFailedPlatformLoginCanBeTriedAgain) {
  player.Sdk().Script("devicelogin", "OnLoginFailed");
  player.Launch();
  player.Click("text=OK");
  player.LogIn();
  EXPECT_EQ(player.Sdk().Calls("devicelogin").size(), 2);
}

// Starting again at once after a refused login would be refused again, for as long as the cause
// lasts: the second refusal is told, and the player tries again when ready.
TEST_F(StartUp, ALoginRefusedAgainIsToldAndTriedAgainOnlyWhenThePlayerAsks) {
  constexpr char kReason[] = "The server cannot save anything right now.";
  msg::SCLoginResult refusal;
  refusal.setResultCode(-2);
  refusal.setResultReason(kReason);
  for (int i = 0; i < 3; ++i) player.Server().Script<msg::CSLogin>(refusal);
  const auto logins = [&] { return player.Server().Requests<msg::CSLogin>().size(); };
  ExpectError("OnSCLoginResult Fail");
  player.Launch();
  player.WaitUntil([&] { return player.Sees("Window_Dialog"); }, "the dialog");
  EXPECT_EQ(player.TextOf("Window_Dialog/Text_Title"), "Cannot Log In");
  EXPECT_EQ(player.TextOf("Window_Dialog/Text_Info"), kReason);
  player.Wait(30);
  EXPECT_EQ(logins(), 2);

  player.Click("text=Try Again");
  player.WaitUntil([&] { return logins() == 3 && player.Sees("Window_Dialog"); }, "the dialog");
  player.Click("text=Try Again");
  player.LogIn();
  EXPECT_EQ(logins(), 4);
}

TEST_F(StartUp, ADownloadShowsItsBytes) {
  PublishBundle(2 << 20);
  Http().Script("news.bundle", sandbox::HttpFault::Stall);
  player.SetAnswerTime(10ms);
  player.Launch();
  player.WaitUntil([&] { return player.SeesText("Downloading 1.00MB of 2.00MB"); });
  EXPECT_NEAR(player.Find<Slider>("Slider_Loding")->Value(), 0.5, 0.01);
}

TEST_F(StartUp, TheStoredManifestGivesWayOnlyToAGoodOne) {
  PublishBundle(10);
  player.LogIn();
  const std::string file = CPathManager::Instance().outerResourcesPath + "/assetbundles";
  const std::string good = ReadFile(file);
  const auto start_with = [&](std::string_view stored) {
    player.Quit();
    WriteFileAtomically(file, stored);
    player.Launch();
    player.Settle();
    return ReadFile(file);
  };
  // An archive may be followed by padding.
  const std::string older = good + '\0';

  ExpectError("Download Error:");
  Http().Script("assetbundles/assetbundles", sandbox::HttpReply{.status = 500});
  EXPECT_EQ(start_with(older), older);

  ExpectError("manifest");
  Http().Script("assetbundles/assetbundles", sandbox::HttpReply{.body = "<html>Sign in</html>"});
  EXPECT_EQ(start_with(older), older);

  EXPECT_EQ(start_with(older), good);
}

TEST_F(StartUp, TheChosenLanguageIsThereFromTheFirstWindowOn) {
  LaunchAgainIn(player, "de");
  EXPECT_TRUE(player.SeesText("Hisse dein Banner"));
}

TEST_F(StartUp, ADenseScreenNeedsALongerMoveToDrag) {
  for (const auto [dpi, threshold] : {std::pair{480.0F, 30}, {120.0F, 10}}) {
    const Scope launch;
    player.on_launch.Add(launch, [dpi] { Service<Device>().screen_dpi = dpi; });
    player.Launch();
    EXPECT_EQ(Service<EventRouter>().DragThreshold(), threshold);
    player.Quit();
  }
}

TEST_F(StartUp, ASavedGameThatCannotBeOpenedIsSaidSoInTheWindowAndLeftAsItIs) {
  const TempDir folder;
  const std::filesystem::path file = folder / "sandbox.db";
  const std::string damaged(8192, 'x');
  WriteFileAtomically(file, damaged);
  const std::string said = SaidOf(player, file);
  EXPECT_THAT(said, HasSubstr("Your saved game could not be opened: its file is damaged."));
  EXPECT_THAT(said, HasSubstr("Bring the file back from a backup"));
  EXPECT_THAT(said, HasSubstr(file.string()));
  player.Back();
  EXPECT_TRUE(player.Sees("Window_Dialog"));
  player.Click("Window_Dialog/GameButton_Notarize");
  EXPECT_TRUE(Service<Engine>().IsQuitting());
  player.Quit();
  EXPECT_EQ(ReadFile(file), damaged);

  // The game started twice: the first one holds the file.
  std::filesystem::remove(file);
  const sandbox::Sandbox first({.database = file});
  EXPECT_THAT(SaidOf(player, file), HasSubstr("the game is running already"));
}

// A disk that cannot be written is not one that is damaged: what is in the file stays there, to
// be played on once it can be written again.
TEST_F(StartUp, ASavedGameOnADiskThatCannotBeWrittenIsSaidSoAndKeptWhole) {
  const TempDir folder;
  const std::filesystem::path file = folder / "sandbox.db";
  int64_t account = 0;
  {
    sandbox::Sandbox saved({.database = file});
    sandbox::World& world = saved.GetWorld();
    world.Transact([&] {
      sandbox::Player& player = world.AddPlayer();
      account = player.Id();
      player.Number("visits") = 3;
    });
  }
  const std::string before = ReadFile(file);
  {
    const ReadOnlyDisk read_only(folder.Path());
    const std::string said = SaidOf(player, file);
    EXPECT_THAT(said,
                HasSubstr("Your saved game could not be opened: its file cannot be written."));
    EXPECT_THAT(said, HasSubstr("Make the file and its folder writable"));
    player.Quit();
  }
  EXPECT_EQ(ReadFile(file), before);
  sandbox::Sandbox again({.database = file});
  again.GetWorld().Transact(
      [&] { EXPECT_EQ(again.GetWorld().Find(account)->Number("visits"), 3); });
}

// Where a press at a pixel of the window lands on the canvas, in screen space.
Vec2 PressAt(int x, int y) {
  SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN,
                             .button = SDL_BUTTON_LEFT,
                             .state = SDL_PRESSED,
                             .x = x,
                             .y = y}};
  SDL_PushEvent(&press);
  SDL_Event release = press;
  release.button.type = SDL_MOUSEBUTTONUP;
  release.button.state = SDL_RELEASED;
  SDL_PushEvent(&release);
  // A press and its release come in frames of their own.
  do {
    Service<Engine>().RunFrame(Driver::kFrame);
  } while (Service<Input>().HasQueuedEvents());
  return Service<Input>().PointerPosition();
}

// The canvas has the window's shape, within the shapes that it follows; beyond them it keeps the
// nearest, with bars. The start window spans it to the corners, and a press there reaches them.
TEST_F(StartUp, TheCanvasTakesTheShapeOfTheWindow) {
  struct Case {
    WindowPixels window;
    Vec2 canvas;
    int bar;  // above and below the canvas, in pixels
  };
  for (const auto& [window, canvas, bar] :
       {Case{{720, 960}, {1440, 1920}, 0}, Case{{540, 1042}, {1080, 2084}, 0},
        Case{{540, 1188}, {1080, 2084}, 73}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    player.UseWindow(window);
    player.Launch();
    EXPECT_EQ(glm::round(ScreenSize()), canvas);
    EXPECT_EQ(glm::round(LayerManager::UIRootObject()->Size()), canvas);
    EXPECT_EQ(glm::round(LayerManager::GetLayerContainer(LayerType::WindowLayer)->Size()), canvas);

    const Vec2 top_left = PressAt(0, bar);
    EXPECT_NEAR(top_left.x, 0, 1);
    EXPECT_NEAR(top_left.y, canvas.y, 1);
    const Vec2 bottom_right = PressAt(window.width, window.height - bar);
    EXPECT_NEAR(bottom_right.x, canvas.x, 1);
    EXPECT_NEAR(bottom_right.y, 0, 1);
    for (const Vec2 corner : {top_left + Vec2(2, -2), bottom_right + Vec2(-2, 2)}) {
      const Ref<Node> hit = Raycast(corner);
      ASSERT_TRUE(hit);
      EXPECT_EQ(LayerManager::WindowOf(*hit).Name(), "StartWindow");
    }
    EXPECT_EQ(Service<Engine>().Screenshot().Height(), window.height - 2 * bar);
    player.Quit();
  }
}

TEST(AppManager, OnlyASlowPhoneGetsFewerFrames) {
  const struct {
    Platform platform;
    int mhz, cores, rate;
  } kCases[] = {{Platform::Android, 2600, 4, 60},
                {Platform::Android, 1900, 8, 60},
                {Platform::Android, 1899, 8, 45},
                {Platform::Android, 2500, 4, 45},
                {Platform::Linux, 800, 1, 60}};
  Device& device = Service<Device>();
  for (const auto& [platform, mhz, cores, rate] : kCases) {
    device.platform = platform;
    device.processor_mhz = mhz;
    device.processor_count = cores;
    AppManager::Initialize(60);
    EXPECT_EQ(Service<Engine>().FrameRate(), rate) << mhz << " MHz, " << cores << " cores";
  }
}

}  // namespace
