// What the driver does to the screen, and what it reads from it.
#include "engine/controls/scroll_view.h"
#include "engine/engine.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/text/label.h"
#include "tools/driver/driver.h"
#include "ui/framework/window_manager.h"

namespace {

// A target that pulses never rests, and is pressed as it is after this time.
constexpr double kLongestRestWait = 0.75;
// At the default frame length the moves of a drag take ten sixtieths, about 0.17 seconds of game
// time.
constexpr int kDragFrames = 10;
constexpr double kRestBeforeRelease = 0.4;
constexpr int kMostScrolls = 100;

// Goes on past matches that are covered or hidden, so of several nodes with the same name the
// first that can take a press is used, which need not be the first match.
std::optional<Vec2> FirstPointToPress(const Target& target) {
  for (const Ref<Node>& node : target.Matches()) {
    if (const std::optional<Vec2> point = PointToPress(*node)) return point;
  }
  return std::nullopt;
}

// Speaks of the first match alone, and tests only its centre, whereas PointToPress has tried
// several points on every match. The checks go from the broadest reason to the narrowest, and each
// relies on the one before having passed.
std::string WhyOutOfReach(const Target& target) {
  const std::vector<Ref<Node>> matches = target.Matches();
  if (matches.empty()) return "no such node is active";
  const Node& node = *matches.front();
  if (!IsShown(node)) return node.Path() + " is off the screen, clipped or faded out";
  const Ref<Node> cover = Raycast(ScreenCentreOf(node));
  return cover ? "a press on it goes to " + cover->Path() : "nothing there takes a press";
}

}  // namespace

// The navigator may give another id for the window asked for, and the wait is for that one.
void Driver::Open(int window, Payload data) {
  BeginAction();
  WindowManager::ShowWindow(window, std::move(data));
  WaitForWindow(WindowManager::Navigator().GetRealWindowId(window));
}

void Driver::OpenScreen(int screen, Payload data) {
  BeginAction();
  ScreenManager::ShowScreen(screen, std::move(data));
  WaitForScreen(screen);
}

// Both conditions write the point they find to `point`, so the last check made leaves the newest
// position there. A target at rest moves by less than half a screen unit in a frame. Never coming
// to rest is no failure: the result of the second PlayUntil is ignored.
Vec2 Driver::Reach(const Target& target) {
  std::optional<Vec2> point;
  const auto is_found = [&] { return (point = FirstPointToPress(target)).has_value(); };
  const auto is_at_rest = [&] {
    const Vec2 before = point.value_or(Vec2{});
    Step();
    // is_found has to come first, as it renews `point` and makes sure that there is one to
    // dereference.
    return is_found() && glm::distance(before, *point) < 0.5F;
  };
  // The check for rest plays a frame of its own each time, so it is given only half of the limit.
  if (PlayUntil(is_found, kPatience)) PlayUntil(is_at_rest, kLongestRestWait / 2);
  // Looks once more, since the target may have been covered or have gone while it was coming to
  // rest.
  if (!is_found())
    Fail(fmt::format("cannot reach {}: {}", target.Describe(), WhyOutOfReach(target)));
  return *point;
}

// Gives every pointer event a frame of its own, so that a press and its release never fall into
// the same one.
void Driver::Point(PointerInput::Action action, Vec2 screen_point) {
  Service<Input>().Feed(PointerInput{action, screen_point});
  Step();
}

// Reach plays its frames before ClickAt begins the action. Messages handled while the target was
// awaited are therefore forgotten, and a WaitFor after the click finds only what came from the
// press onwards.
void Driver::Click(const Target& target) { ClickAt(Reach(target)); }

void Driver::ClickAt(Vec2 screen_point) {
  BeginAction();
  Point(PointerInput::kDown, screen_point);
  Point(PointerInput::kUp, screen_point);
  Settle();
}

void Driver::Hold(const Target& target, double seconds) {
  HoldWhile(target, [this, seconds] { Wait(seconds); });
}

// The pointer is released at the point found at the start, even if the node has moved or gone by
// then.
void Driver::HoldWhile(const Target& target, FunctionRef<void()> meanwhile) {
  const Vec2 point = Reach(target);
  BeginAction();
  Point(PointerInput::kDown, point);
  meanwhile();
  Point(PointerInput::kUp, point);
  Settle();
}

void Driver::Drag(const Target& target, Vec2 by) {
  const Vec2 from = Reach(target);
  DragAt(from, from + by);
}

void Driver::DragTo(const Target& target, const Target& destination) {
  const Vec2 from = Reach(target);
  // The destination is looked up after Reach has played its frames, so its centre is current. It
  // only has to be active: it may be covered or still moving, and nothing waits for it to appear.
  DragAt(from, ScreenCentreOf(*Find(destination)));
}

void Driver::DragAt(Vec2 from, Vec2 to) {
  BeginAction();
  Point(PointerInput::kDown, from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Counting from 1 makes the first move a real one and the last land exactly on `to`: from x =
    // 100 to x = 200 the moves go to 110, 120 and so on up to 200.
    Point(PointerInput::kMove, glm::mix(from, to, static_cast<float>(frame) / kDragFrames));
  }
  Wait(kRestBeforeRelease);
  Point(PointerInput::kUp, to);
  Settle();
}

// Waits for the list first, because Find fails at once when there is no such node. Each drag
// covers half the view, so a view 600 high moves by 300 and what was in its far half stays in
// sight for the next look. The drag goes up for a vertical list and left for any other.
void Driver::ScrollTo(const Target& list, const Target& target) {
  Reach(list);
  const Ref<ScrollView> view = Find<ScrollView>(list);
  const Vec2 half = view->GetNode().CanvasRect().Size() * 0.5F;
  const Vec2 by = view->Scrolls(Axis::kVertical) ? Vec2(0, half.y) : Vec2(-half.x, 0);
  // The target is looked for before the limit is tested, so a target in reach costs no drag, and
  // the last drag allowed is still followed by a look.
  for (int scrolls = 0; !CanClick(target); ++scrolls) {
    if (scrolls == kMostScrolls) Fail("scrolled in vain for " + target.Describe());
    Drag(view, by);
  }
}

void Driver::Type(const Target& field, std::string text) {
  Click(field);
  if (!Service<Input>().WantsText()) Fail(field.Describe() + " takes no text");
  ReplaceTyped(std::move(text));
}

void Driver::TypeWithoutClicking(std::string text) {
  BeginAction();
  if (!Service<Input>().WantsText()) Fail("nothing has the focus to take \"" + text + "\"");
  ReplaceTyped(std::move(text));
}

// The old text is selected and deleted before the new one is fed, or the new text would be added
// to it. The three events are fed without a frame between them and take effect in Settle.
void Driver::ReplaceTyped(std::string text) {
  Input& input = Service<Input>();
  input.Feed(KeyInput{Key::kSelectAll});
  input.Feed(KeyInput{Key::kBackspace});
  input.Feed(TextInput{std::move(text)});
  Settle();
}

void Driver::Press(Key key) {
  BeginAction();
  Service<Input>().Feed(KeyInput{key});
  Settle();
}

int Driver::Count(const Target& target) const {
  // No frame is played here, so pending layout is done first; otherwise IsShown would judge by old
  // rectangles.
  FlushLayout();
  return static_cast<int>(std::ranges::count_if(
      target.Matches(), [](const Ref<Node>& node) { return IsShown(*node); }));
}

// The part has to lie within a single label, in the same case; a sentence split over two labels is
// not found.
bool Driver::SeesText(std::string_view part) const {
  return std::ranges::any_of(
      AllShown<Label>(Service<Scene>().Root()),
      [&](const Ref<Label>& label) { return label->PlainText().find(part) != std::string::npos; });
}

bool Driver::CanClick(const Target& target) const { return FirstPointToPress(target).has_value(); }

bool Driver::IsOpen(int window) const { return WindowManager::IsOpen(window); }

int Driver::Screen() const { return ScreenManager::CurrentScreen(); }

// Prefers a node that is shown but falls back on the first active one, so the result may be
// clipped or faded out. Only a target without any active match fails.
Ref<Node> Driver::Find(const Target& target) const {
  const std::vector<Ref<Node>> matches = target.Matches();
  if (matches.empty()) Fail("no active node is " + target.Describe());
  const auto shown =
      std::ranges::find_if(matches, [](const Ref<Node>& it) { return IsShown(*it); });
  return shown == matches.end() ? matches.front() : *shown;
}

std::string Driver::TextOf(const Target& target) const {
  for (const Ref<Label>& label : Find(target)->GetAllInChildren<Label>()) {
    if (label->IsRunning()) return label->PlainText();
  }
  Fail(target.Describe() + " shows no text");
}

std::string Driver::Tree() const { return DescribeTree(Service<Scene>().Root()); }

void Driver::Shot(const std::filesystem::path& file) const {
  // A bare file name has no folder to create.
  if (file.has_parent_path()) create_directories(file.parent_path());
  if (!Service<Engine>().SaveScreenshot(file)) Fail("cannot write " + file.string());
}
