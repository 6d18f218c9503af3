/*
 * Opens and closes small windows through the window manager and checks which are active, how their
 * nodes are stacked and what the windows were told. Each window is a Probe that writes its
 * lifecycle calls to a shared Journal, which a test reads and empties through Notes(). Loading
 * takes time, so Open() settles the engine, while tests about loading call ShowWindow directly and
 * act before settling. The last test stands apart and checks the canvas size worked out for a
 * screen shape.
 */
#include <gmock/gmock.h>

#include "app/features.h"
#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/system/device.h"
#include "tests/assets/bundle_fixture.h"
#include "tests/support/log_check.h"
#include "ui/framework/scene_object_util.h"
#include "ui/framework/ui_window.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum Id { kPage = 1, kOtherPage, kPopUp, kStubborn, kBroken, kMissing, kDialog, kClearDialog };

constexpr char kEvent[] = "Test_EVENT";
constexpr Vec2 kOnButton{0, 0};
constexpr Vec2 kOutside{500, 900};

// Kept as a service and not in the window, so the notes can be read whatever becomes of the window
// or its nodes.
struct Journal {
  std::vector<std::string> lines;
};

class Probe final : public UIWindow {
 public:
  std::function<void()> on_open;

 private:
  void Note(const char* line) { Service<Journal>().lines.emplace_back(line); }

  // Needs a child named "Close"; the layout "Bare" has none, which is how kBroken fails to open.
  void OnInit() override { CloseOnClick("Close"); }
  void OnData() override {
    Note("data");
    // Runs again each time an open window gets new data, yet one event must be heard once.
    Listen(kEvent, [this] { Note("heard"); });
  }
  void OnOpen() override {
    Note("open");
    if (on_open) on_open();
  }
  // A window's nodes must still exist while it is told of its closing; the other wording would
  // make the comparison fail.
  void OnClose() override { Note(ViewRoot() ? "close" : "close without nodes"); }
};

class Navigator : public BundleFixture {
 protected:
  Navigator() {
    RegisterFeatures();
    Package("ui/probe.xml",
            R"(<Node name="Probe" anchor="fill"><Image name="Close" size="200 200"/></Node>)");
    // A page covers the screen with a picture of its own; a dialog has none.
    Package("ui/page.xml",
            R"(<Image name="Page" anchor="fill"><Image name="Close" size="200 200"/></Image>)");
    Package("ui/bare.xml", R"(<Node name="Bare"/>)");
    Add({.Id = kPage, .ResourcePath = "Page", .Level = 1});
    Add({.Id = kOtherPage, .ResourcePath = "Page", .Level = 1});
    Add({.Id = kPopUp,
         .ResourcePath = "Probe",
         .Level = 2,
         .HasModal = true,
         .ModalAutoHide = true});
    Add({.Id = kStubborn, .ResourcePath = "Probe", .Level = 3, .HasModal = true});
    Add({.Id = kBroken, .ResourcePath = "Bare"});
    Add({.Id = kMissing, .ResourcePath = "Absent"});
    Add({.Id = kDialog, .ResourcePath = "Probe", .Level = 2});
    Add({.Id = kClearDialog, .ResourcePath = "Probe", .Level = 2, .IsClear = true});
  }

  static void Add(WindowRegistration row) {
    // Every row makes a Probe, which Window() relies on for its cast.
    row.Create = [] { return std::make_shared<Probe>(); };
    WindowManager::RegistWindow(std::move(row));
  }
  static void Open(int id) {
    WindowManager::ShowWindow(id);
    Settle();
  }
  static void Tap(Vec2 point) {
    // Press and release go into separate frames, as the engine steps after each.
    for (const auto action : {PointerInput::kDown, PointerInput::kUp}) {
      Service<Input>().Feed(PointerInput{action, CanvasToScreen(point)});
      Service<Engine>().Step();
    }
  }
  static Ref<Probe> Window(int id) { return WindowManager::GetWindow(id).As<Probe>(); }
  static std::vector<int> Stack() { return WindowManager::Navigator().ActiveWindows(); }
  static Ref<Node> Beneath(int id) {
    // Siblings are drawn in order, so the one before the window's root lies directly beneath it.
    // The lowest window has none.
    const Ref<Node> root = Window(id)->ViewRoot();
    return root->SiblingIndex() == 0 ? nullptr : root->Parent()->ChildAt(root->SiblingIndex() - 1);
  }
  static bool IsDimmed(int id) {
    const Ref<Node> under = Beneath(id);
    return under && under->Name() == "ModalBlocker" && under->IsActive();
  }
  static std::vector<std::string> Notes() { return std::exchange(Service<Journal>().lines, {}); }
};

TEST_F(Navigator, WindowsStackReplaceAndCloseByLevelAndByTheBackKey) {
  Open(kPage);
  Open(kPopUp);
  EXPECT_THAT(Stack(), ElementsAre(kPage, kPopUp));
  // A window of level 1 replaces the page of its own level and also closes the pop-up of level 2
  // above it.
  Open(kOtherPage);
  EXPECT_THAT(Stack(), ElementsAre(kOtherPage));

  Open(kPopUp);
  EXPECT_TRUE(WindowManager::HidePopWindow());
  EXPECT_EQ(WindowManager::PreviousWindow(), kPopUp);
  Tap(kOnButton);
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_FALSE(WindowManager::HidePopWindow());
}

TEST_F(Navigator, TheBlockerLiesBeneathTheTopModalWindowAndClosesOnlyPopUps) {
  // The second round starts with the page still open and shows that the blocker works again after
  // it has been hidden.
  for (int round = 0; round < 2; ++round) {
    Open(kPage);
    Open(kPopUp);
    Open(kStubborn);
    const Ref<Node> top = Window(kStubborn)->ViewRoot();
    EXPECT_EQ(top->Parent()->ChildAt(top->SiblingIndex() - 1)->Name(), "ModalBlocker");
    // The top window has a blocker but no ModalAutoHide, so this tap closes nothing and does not
    // reach the pop-up's blocker either. Once the button has closed that window, the same tap
    // closes the pop-up.
    Tap(kOutside);
    EXPECT_THAT(Stack(), ElementsAre(kPage, kPopUp, kStubborn));
    Tap(kOnButton);
    Tap(kOutside);
    EXPECT_THAT(Stack(), ElementsAre(kPage));
  }
}

TEST_F(Navigator, EveryDialogDimsWhatLiesBeneathItUnlessItIsClearOrAPage) {
  Open(kPage);
  EXPECT_FALSE(IsDimmed(kPage));
  Open(kDialog);
  EXPECT_TRUE(IsDimmed(kDialog)) << "without a blocker of its own";
  EXPECT_FALSE(Beneath(kDialog)->Get<Image>()->IsRaycastTarget()) << "taps beside it go on";

  // Also of level 2, so it takes the place of kDialog.
  Open(kClearDialog);
  EXPECT_FALSE(IsDimmed(kClearDialog));
  Tap(kOnButton);
  Open(kPopUp);
  EXPECT_TRUE(IsDimmed(kPopUp));
  EXPECT_TRUE(Beneath(kPopUp)->Get<Image>()->IsRaycastTarget());
}

TEST_F(Navigator, AScreenThatOpensOrClosesBeneathAModalWindowLeavesItsBlocker) {
  // Screens and windows are registered apart, so the id may equal that of a window.
  ScreenManager::RegistScreen({.Id = kPage,
                               .Create = [] { return std::make_shared<UIScreen>(); },
                               .ResourcePath = "Probe"});
  Open(kPopUp);
  const Ref<Node> top = Window(kPopUp)->ViewRoot();
  for (const bool show : {true, false}) {
    show ? ScreenManager::ShowScreen(kPage) : ScreenManager::HideScreen(kPage);
    Settle();
    const Ref<Node> under = top->Parent()->ChildAt(top->SiblingIndex() - 1);
    EXPECT_EQ(under->Name(), "ModalBlocker");
    EXPECT_TRUE(under->IsActive()) << (show ? "shown" : "hidden");
  }
  Tap(kOutside);
  EXPECT_THAT(Stack(), IsEmpty());
  EXPECT_FALSE(SceneObjectUtil::FindChild(top->Parent(), "ModalBlocker")->IsActive());
}

TEST_F(Navigator, NewDataDoublesNoListenerAndClosingEndsThem) {
  Open(kPage);
  // The window is already open: it gets its data again but no second "open".
  Open(kPage);
  NotifyImmediate(kEvent);
  WindowManager::HideWindow(kPage, true);
  NotifyImmediate(kEvent);
  EXPECT_THAT(Notes(), ElementsAre("data", "open", "data", "heard", "close"));
  EXPECT_FALSE(Window(kPage)->IsLoaded());
  EXPECT_EQ(References("ui/probe"), 0);
}

TEST_F(Navigator, ACloseDuringLoadingIsHonouredAndSoIsAReopening) {
  WindowManager::ShowWindow(kPage);
  // Comes before the window has loaded. The window still opens once and then closes, so its calls
  // stay paired.
  WindowManager::HideWindow(kPage);
  Settle();
  EXPECT_THAT(Notes(), ElementsAre("data", "open", "close"));
  EXPECT_FALSE(WindowManager::IsActive(kPage));

  WindowManager::ShowWindow(kPopUp);
  WindowManager::HideWindow(kPopUp);
  Open(kPopUp);
  EXPECT_TRUE(WindowManager::IsOpen(kPopUp));
}

// A window asked for in a closing one's stead may still be loading when the player opens another.
// The one that the player asked for since stays open, above it, and takes the next tap and the
// back key; the late one is seen once it closes.
TEST_F(Navigator, AWindowThatEndsItsLoadingLateLeavesOneAskedForSinceOpenAndAboveIt) {
  struct Case {
    int late;
    int since;
  };
  const Case cases[] = {
      {kOtherPage, kPage},  // Of one level, which would have replaced it.
      {kDialog, kPopUp},    // The same, with a blocker that belongs beneath the later one.
      {kStubborn, kPage},   // Of a lower level, which it would have covered.
  };
  for (const auto& [late, since] : cases) {
    const std::string what = fmt::format("{} late, {} since", late, since);
    // Opening and closing it once leaves it loaded, so that ShowWindow below opens it at once
    // while the late one is still loading.
    Open(since);
    WindowManager::HideWindow(since);
    Settle();
    WindowManager::ShowWindow(late);
    // If the late window were already loaded, the case would not test what it is meant to.
    ASSERT_TRUE(WindowManager::Navigator().IsLoading(late)) << what;
    WindowManager::ShowWindow(since);
    ASSERT_TRUE(WindowManager::IsOpen(since)) << what;
    Settle();
    EXPECT_TRUE(WindowManager::IsOpen(late)) << what;
    EXPECT_TRUE(WindowManager::IsOpen(since)) << what;
    EXPECT_GT(Window(since)->ViewRoot()->SiblingIndex(), Window(late)->ViewRoot()->SiblingIndex())
        << what;
    if (WindowManager::GetWindowData(since)->HasModal) EXPECT_TRUE(IsDimmed(since)) << what;
    // Both windows have their button in the middle, so the tap shows which one is on top.
    Tap(kOnButton);
    EXPECT_THAT(Stack(), ElementsAre(late)) << what;
    EXPECT_TRUE(WindowManager::HidePopWindow()) << what;
    EXPECT_THAT(Stack(), IsEmpty()) << what;
    WindowManager::DisposeWindow(late);
    Settle();
  }
}

TEST_F(Navigator, AWindowThatCannotOpenGoesBackToClosedAndClosesNoOther) {
  Open(kPage);
  AllowErrors();
  ExpectError("has no child \"Close\"");
  ExpectError("UIView load error: Absent");
  // kBroken loads but fails in OnInit, and kMissing has no layout to load. Both name no level, and
  // the page stays open through either failure.
  for (const int id : {kBroken, kMissing}) {
    Open(id);
    EXPECT_FALSE(WindowManager::IsActive(id));
    EXPECT_THAT(Stack(), ElementsAre(kPage));
  }
}

TEST_F(Navigator, AWindowMayBeClosedWhileItPreparesOrOpens) {
  UIWindow::Answer answer;
  // The window can be fetched before it is first opened, so hooks can be set on it. Opening now
  // waits until the test gives the answer.
  Window(kPage)->PrepareAction = [&](UIWindow::Answer given) { answer = given; };
  Open(kPage);
  WindowManager::HideWindow(kPage);
  // The window was closed while it waited, so a late yes must open nothing and hand over no data.
  answer(true);
  EXPECT_THAT(Notes(), IsEmpty());

  // Closes the window from within its own OnOpen. PrepareAction is still set, so this opening
  // needs an answer too.
  Window(kPage)->on_open = [] { Window(kPage)->Close(); };
  Open(kPage);
  answer(true);
  EXPECT_THAT(Notes(), ElementsAre("data", "open", "close"));
  EXPECT_FALSE(WindowManager::IsActive(kPage));
  EXPECT_FALSE(Window(kPage)->IsActive());
}

TEST_F(Navigator, AWindowWhoseOpeningFailsSaysWhichAndStillOpens) {
  // The exception is caught and logged with the window's id, here 7, and the window counts as open
  // all the same.
  Window(kDialog)->on_open = [] { throw std::runtime_error("no hero"); };
  ExpectError(fmt::format("Window id {} open failed, errorStackTrace:no hero", kDialog));
  Open(kDialog);
  EXPECT_TRUE(WindowManager::IsOpen(kDialog));
}

TEST_F(Navigator, APreparedWindowOpensAtOnceAndMemoryLeadsBack) {
  WindowManager::PreInitWindow(kOtherPage, 1);
  Open(kPage);
  // Stores 7 as the data for kPage and opens kOtherPage, which was prepared and so needs no
  // settling. Hiding that one through the same manager brings kPage back with the 7.
  WindowMemoryManager::ShowWindow(kPage, 7, kOtherPage, {});
  EXPECT_TRUE(WindowManager::IsOpen(kOtherPage));
  WindowMemoryManager::HideWindow(kOtherPage);
  EXPECT_THAT(Stack(), ElementsAre(kPage));
  EXPECT_EQ(Window(kPage)->Data().As<int>(), 7);
}

TEST(AspectRatio, TheCanvasGrowsAlongOneAxisWithinBounds) {
  // The canvas starts from 1080 by 1920. A taller screen adds height up to 2376, 2.2 times the
  // width, so 2400 is cut. A wider one adds width up to 1440, three quarters of the height: 1536
  // by 2048 just reaches that, and a landscape screen is held there.
  const std::pair<Vec2, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                         {{1080, 2400}, {1080, 2376}},
                                         {{1536, 2048}, {1440, 1920}},
                                         {{1920, 1080}, {1440, 1920}}};
  for (const auto& [screen, canvas] : cases) {
    AspectRatioInfo info;
    info.CalculationNowResolution(screen);
    EXPECT_EQ(glm::round(info.NowResolution), canvas);
  }
  // Away from Android the tallest shape followed is 1 : 1.93.
  for (const auto [platform, height] : {std::pair(Platform::Android, 2160.0F),
                                        {Platform::WindowsEditor, 2160.0F},
                                        {Platform::Linux, 1080 * 1.93F}}) {
    // Must be set before ForThisPlatform() reads it. The screen is 1 : 2, which Android and
    // WindowsEditor follow to 2160, while Linux stops at 1080 * 1.93, about 2084.
    Service<Device>().platform = platform;
    AspectRatioInfo info = AspectRatioInfo::ForThisPlatform();
    info.CalculationNowResolution({1080, 2160});
    EXPECT_FLOAT_EQ(info.NowResolution.y, height);
  }
}

}  // namespace
