/*
 * Runs single UI widgets through simulated touches, keys and frames, and checks what they show and
 * report. A test puts a widget on a pane, first adding by name the child labels, sliders or
 * markers it works on, then feeds input or calls the widget, lets frames pass and reads the nodes
 * back. Callbacks leave words with Note, and TakeNotes hands back those left since the last call,
 * joined by spaces, so one comparison covers order, number and silence. Several tables run their
 * rows against the same widget, so what one row leaves behind is where the next begins.
 */
#include <fmt/format.h>

#include "engine/animation/node_tweens.h"
#include "engine/animation/particle_effect.h"
#include "engine/base/clock.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/slider.h"
#include "engine/graphics/material.h"
#include "engine/graphics/raycast.h"
#include "tests/engine/input_support.h"
#include "tests/support/log_check.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/guide_post_event.h"
#include "ui/framework/touch_event.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/bars/slider_progress.h"
#include "ui/widgets/bars/slider_progress_script.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/polygon_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/rendering/hollow_out_mask.h"
#include "ui/widgets/rendering/ui_mask.h"
#include "ui/widgets/text/count_down_label.h"
#include "ui/widgets/text/count_down_time.h"
#include "ui/widgets/text/input_helpers.h"
#include "ui/widgets/text/label_fitters.h"
#include "ui/widgets/text/scroll_number_anim.h"

namespace {

class Widgets : public PlayedTest {
 protected:
  // The member node is initialised before this body runs, so the pane already exists when the
  // tables load, and no member initialiser may count on those tables.
  Widgets() { LoadSampleTables(); }

  // The word is captured by value, so the callback can outlive the argument. Passing this as the
  // owner ties the callback to the fixture whose notes it writes.
  Action Noting(std::string word) {
    return {this, [this, word] { Note(word); }};
  }
  // The label starts empty, so text read from it later was put there by the test or by a widget.
  // Tests add such child labels before building the widget, which gets no reference to them.
  static Ref<Label> Text(Ref<Node> parent, std::string name) {
    const Ref<Label> label = MakeLabel(parent, {200, 50}, "");
    label->GetNode().SetName(std::move(name));
    return label;
  }

  // The pane is centred on the canvas origin, so it reaches 200 units left and right and 100 up
  // and down. The points that the tests press are chosen against those edges.
  Ref<Node> node = Pane(nullptr, "Widget", {400, 200});
};

// Effects that read a clip range get the mask's rectangle at the end of a frame that marked it,
// and an open range when the list closes.
TEST_F(Widgets, AMaskWritesItsRangeIntoTheEffectsBelowIt) {
  const Ref<Node> mask = Pane(node, "Mask", {400, 200});
  // The two empty markers stand at the corners of the 400 by 200 mask, half its size from the
  // centre. The range is compared with their world positions, not with these local ones.
  Pane(mask, "leftBottom", {0, 0}, {-200, -100});
  Pane(mask, "rightTop", {0, 0}, {200, 100});
  const Ref<ParticleEffect> sparks = Node::Create("Sparks", mask)->Add<ParticleEffect>();
  // The test keeps its own reference to this material and reads the bounds back through it, so the
  // effect has to go on using this very object.
  const auto range = Material::Create(kGreyShader);
  range->SetFloat("_MinX", 0);
  sparks->SetMaterial(range);
  const Ref<UIMask> clip = Build<UIMask>(mask);
  Frames();
  const Vec2 left_bottom = mask->Child("leftBottom")->WorldPosition();
  EXPECT_FLOAT_EQ(range->GetFloat("_MinX"), left_bottom.x);
  EXPECT_FLOAT_EQ(range->GetFloat("_MinY"), left_bottom.y);
  EXPECT_FLOAT_EQ(range->GetFloat("_MaxX"), mask->Child("rightTop")->WorldPosition().x);
  // Clearing takes effect within the call: the open range of -100 to 100 is read with no frame in
  // between. Marking, by contrast, waits for the end of a frame.
  clip->ClearRange();
  EXPECT_EQ(range->GetFloat("_MinX"), -100);
  EXPECT_EQ(range->GetFloat("_MaxY"), 100);
  Frames();
  EXPECT_EQ(range->GetFloat("_MinX"), -100) << "written only when marked";
  clip->RefreshRange();
  Frames();
  EXPECT_FLOAT_EQ(range->GetFloat("_MinX"), left_bottom.x);
}

TEST_F(Widgets, AGameButtonShrinksUnderThePointerUnlessItIsDisabled) {
  const Ref<GameButton> button = node->Add<GameButton>();
  button->on_click.Add(Noting("click"));
  button->onUnEnableClick().Add(Noting("locked"));
  // Half the pane is 200 wide, so a release at 20 is still on the button and clicks, while one at
  // 300 is off it and must only undo the shrinking.
  for (const auto& [release, heard] : {std::pair{Vec2(20, 0), "click"}, {Vec2(300, 0), ""}}) {
    Drag({0, 0}, release);
    // Holds for both rows: once pressed, the button stays small even while the pointer is outside
    // it.
    EXPECT_FLOAT_EQ(node->Scale().x, 0.95F);
    Point(PointerInput::kUp, release);
    Frames(10);
    EXPECT_EQ(node->Scale().x, 1);
    EXPECT_EQ(TakeNotes(), heard);
  }

  // A disabled button turns grey and keeps its size, and its tap goes to the other callback. The
  // notes must hold "locked" alone, with no "click" beside it.
  button->SetButtonEnable(false);
  Drag({0, 0}, {0, 0});
  EXPECT_EQ(node->Scale().x, 1);
  EXPECT_TRUE(node->Get<Image>()->IsGrey());
  Point(PointerInput::kUp, {0, 0});
  EXPECT_EQ(TakeNotes(), "locked");
  button->SetButtonEnable(true);
  EXPECT_FALSE(node->Get<Image>()->IsGrey());
}

// On a starved machine a quick tap's press and release come in two long frames, and the window it
// opens a frame or two later: the press shows in the first of them.
TEST_F(Widgets, AGameButtonShowsAQuickPressAtOnceInLongFrames) {
  node->Add<GameButton>();
  Frames();
  // Feeds one event and steps the engine once by 0.4 s, so that each event gets exactly one long
  // frame.
  const auto frame = [](PointerInput::Action action) {
    Service<Input>().Feed(PointerInput{action, CanvasToScreen({0, 0})});
    Service<Engine>().Step(0.4);
  };
  frame(PointerInput::kDown);
  EXPECT_FLOAT_EQ(node->Scale().x, 0.95F);
  frame(PointerInput::kUp);
  EXPECT_FLOAT_EQ(node->Scale().x, 0.95F) << "easing back starts with the next frame";
  // One long frame is enough to finish easing back, as 0.4 s passes in it.
  Service<Engine>().Step(0.4);
  EXPECT_EQ(node->Scale().x, 1);
}

TEST_F(Widgets, AHeldButtonRepeatsInsteadOfClicking) {
  const Ref<UIButton> button = node->Add<UIButton>();
  button->on_click.Add(Noting("click"));
  // The index tells the repeats apart: they count up from 1, and a 0 follows the last one.
  button->onPress.Add(this, [this](bool, int index) { Note(std::to_string(index)); });
  // Nothing here drags, so a quick slide across the button is still a tap.
  const struct {
    int frames;
    Vec2 slide;
    // A hold of 20 frames is heard as nothing: too long for a click and too short for the first
    // repeat. At 48 frames there are three repeats and the closing 0, still without a click.
    std::string heard;
  } holds[] = {{1, {}, "click"}, {2, {120, 0}, "click"}, {20, {}, ""}, {48, {}, "1 2 3 0"}};
  for (const auto& [frames, slide, heard] : holds) {
    Frames(20);
    Fling({0, 0}, slide, frames);
    EXPECT_EQ(TakeNotes(), heard) << frames << " frames";
  }
}

// A tap that misses a polygon goes down to the one below that contains it, and one that none of
// them contains to what lies below them all.
TEST_F(Widgets, ATapGoesDownToThePolygonThatContainsIt) {
  node->Add<GameButton>()->on_click.Add(Noting("below"));
  // The three panes cover the same square and only their triangles differ, so the shape alone
  // decides which one takes a tap. They are the first children of the node, which gives them the
  // sibling indices 0, 1 and 2.
  for (const char* points : {"-100 -100, 0 -100, 0 0", "0 0, 100 0, 0 100", "0 0, -100 0, 0 100"}) {
    const auto button =
        Build<PolygonButton>(Pane(node, "Region", {200, 200}), {{"points", points}});
    button->onClick = {this, [this](Ref<Node> hit) { Note(std::to_string(hit->SiblingIndex())); }};
  }
  // The first three points lie in triangles 0, 1 and 2 in turn. The last, (90, 90), is inside the
  // square but past the slanted edge of triangle 1, as 90 + 90 is more than 100, so the button
  // below gets it.
  for (const Vec2 point : {Vec2(-20, -80), Vec2(20, 20), Vec2(-20, 20), Vec2(90, 90)}) Tap(point);
  // This slide starts and ends inside triangle 1 yet adds no note: for a polygon, a slide is not a
  // tap.
  Fling({10, 10}, {40, 10});
  EXPECT_EQ(TakeNotes(), "0 1 2 below");
}

// A tutorial's catcher hands a touch down through every layer itself: a tap beside a polygon under
// it reaches what lies below once, and the polygon hands nothing back up to the catcher.
TEST_F(Widgets, ATapHandedDownBesideAPolygonReachesWhatLiesBelowOnce) {
  node->Add<GameButton>()->on_click.Add(Noting("below"));
  Build<PolygonButton>(Pane(node, "Region", {200, 200}), {{"points", "0 0, 100 0, 0 100"}})
      ->onClick = {this, [this](Ref<Node>) { Note("region"); }};
  Pane(nullptr, "Catcher", {2000, 3000})->Add<GuidePostEvent>();
  Frames();
  // The point is inside the polygon's pane but outside its triangle. A second delivery would read
  // "below below", and a wrong hit would add "region".
  Tap({-50, -50});
  EXPECT_EQ(TakeNotes(), "below");
}

TEST_F(Widgets, TweensOvershootOrNotByKindAndReplayWhenShown) {
  const Properties settings = {{"play", "enable"},
                               {"from", "1"},
                               {"to", "3"},
                               {"duration", "0.5"},
                               {"curve", "0:0 0.5:1.5 1:1"}};
  Build<UTweenPosition>(node, settings);
  Build<UTweenWidth>(node, settings);
  Build<UTweenScale>(node, settings)->onFinished.Add(Noting("end"));
  Frames(15);
  // Near the peak the scale runs past its target, towards 1 + 2 * 1.5 = 4. Width and position,
  // given the same settings, are held at 3.
  EXPECT_GT(node->Scale().x, 3.5F);
  EXPECT_EQ(node->Size().x, 3);
  EXPECT_EQ(node->LocalPosition(), Vec2(3));
  Frames(60);
  EXPECT_EQ(node->Scale().x, 3);
  EXPECT_EQ(TakeNotes(), "end");

  node->SetActive(false);
  node->SetActive(true);
  // Showing the node again restarts the tweens, and the start value is in place at once, before
  // any frame passes. Otherwise the old end value would flash up.
  EXPECT_EQ(node->Scale().x, 1);
  // Playing backward swaps the ends: it jumps to 3 at once and then runs to 1.
  node->Get<UTweenPosition>()->PlayBackward();
  EXPECT_EQ(node->LocalPosition(), Vec2(3));
  Frames(60);
  EXPECT_EQ(node->LocalPosition(), Vec2(1));
}

TEST_F(Widgets, RedDotsFollowTheirCountsAndGroups) {
  RedDotManager& dots = RedDotManager::Instance();
  const Ref<Label> number = Text(node, "Text_Num");
  dots.AddGroup(RedDotType::Bag, {RedDotType::Troops, RedDotType::General});
  dots.AddPoint(RedDotType::Bag, Build<RedDot>(node));
  const struct {
    int type, num, state;
    std::string shown;
  } changes[] = {{RedDotType::Troops, 4, RedDotManager::kSubtract, ""},
                 {RedDotType::Troops, 60, RedDotManager::kAdd, "60"},
                 {RedDotType::General, 70, RedDotManager::kSet, "99"},
                 {RedDotType::Troops, 100, RedDotManager::kSubtract, "70"},
                 {RedDotType::General, 0, RedDotManager::kSet, ""}};
  for (const auto& [type, num, state, shown] : changes) {
    dots.SetPoint(type, num, state);
    // A badge with nothing to count hides its node, so a hidden node is read as an empty text,
    // whatever its label still holds.
    EXPECT_EQ(node->IsActive() ? number->Text() : "", shown);
  }
  // The badge is still registered when its node goes. The next change must pass over it and still
  // reach the group's count.
  node->Destroy();
  dots.SetPoint(RedDotType::Troops, 1);
  EXPECT_EQ(dots.GetPoint(RedDotType::Bag), 1);

  // A group inside itself would count for ever.
  ExpectError("would contain itself");
  dots.AddGroup(RedDotType::Hero, {RedDotType::Bag});
  // Hero already holds Bag, and Bag holds Troops, so this would close the circle. It is refused
  // with the expected error, and Hero goes on counting 1 through Bag.
  dots.AddGroup(RedDotType::Troops, {RedDotType::Hero});
  EXPECT_EQ(dots.GetPoint(RedDotType::Hero), 1);
}

// A badge shows the number it is given directly, but the table caps what it hands out; a count
// that is a state picks one of two looks, and the settings' badge says "!".
TEST_F(Widgets, RedDotsShowNumbersStatesAndMarks) {
  RedDotManager& dots = RedDotManager::Instance();
  const Ref<Label> number = Text(node, "Text_Num");
  const Ref<Node> symbol = Pane(node, "Rect_Text_Symbol", {10, 10});
  const Ref<Node> battle = Pane(node, "Rect_Battle", {10, 10});
  const Ref<RedDot> badge = Build<RedDot>(node);
  const struct {
    int type, count;
    std::string text;
    // These are the children's own flags, whatever the badge's: at -3 the badge is hidden while
    // both children stay on. Types that do not choose a look leave the flags as the row before set
    // them, so the order of the rows matters.
    bool shown, symbol_shown, battle_shown;
  } cases[] = {
      {RedDotType::Email, 250, "99", true, true, true},
      {RedDotType::Email, -3, "-3", false, true, true},
      {RedDotType::RaidsBalance, 2, "2", true, false, true},
      {RedDotType::RaidsBalance, 1, "1", true, true, false},
      {RedDotType::AllianceGve, 0, "0", false, false, false},
      {RedDotType::SetNewMainUI, 1, "!", true, false, false},
      {RedDotType::SetNewMainUI, 0, "!", false, false, false},
  };
  for (const auto& [type, count, text, shown, symbol_shown, battle_shown] : cases) {
    dots.AddPoint(type, badge);
    dots.SetPoint(type, count);
    EXPECT_EQ(number->Text(), text) << type << " " << count;
    EXPECT_EQ(node->IsActive(), shown) << type << " " << count;
    EXPECT_EQ(symbol->IsActive(), symbol_shown) << type << " " << count;
    EXPECT_EQ(battle->IsActive(), battle_shown) << type << " " << count;
    // One badge serves all the rows, so it must leave this type before it joins the next, or it
    // would answer to both.
    dots.RemovePoint(type, badge);
  }
  badge->SetData(RedDotType::Email);
  // Given straight to the badge, 150 becomes "99+". The same count set through the manager arrives
  // as a plain 99, so no plus sign appears there.
  badge->RefreshPoint(150);
  EXPECT_EQ(number->Text(), "99+");

  // A group's badge follows any change, and after a reset it follows none while the group stays.
  dots.AddGroup(RedDotType::Quests, {RedDotType::QuestsMineWar});
  dots.AddPoint(RedDotType::Quests, badge);
  // No count stands at 7, so its turning into 0 below proves that the group's badge was refreshed,
  // although Email is not in that group.
  badge->RefreshPoint(7);
  dots.SetPoint(RedDotType::Email, 1);
  EXPECT_EQ(number->Text(), "0");
  dots.Clear();
  dots.SetPoint(RedDotType::QuestsMineWar, 4);
  EXPECT_EQ(number->Text(), "0");
  EXPECT_EQ(dots.GetPoint(RedDotType::Quests), 4);
}

// A window that is kept for its next showing adds its badges again at each opening.
TEST_F(Widgets, ABadgeAddedAgainIsKeptOnceAndGoesWithOneRemoval) {
  RedDotManager& dots = RedDotManager::Instance();
  const Ref<Label> number = Text(node, "Text_Num");
  const Ref<RedDot> badge = Build<RedDot>(node);
  for (int i = 0; i < 3; ++i) dots.AddPoint(RedDotType::Email, badge);
  dots.SetPoint(RedDotType::Email, 2);
  EXPECT_EQ(number->Text(), "2");
  dots.RemovePoint(RedDotType::Email, badge);
  // Had the three additions piled up, two would be left after the removal and the label would
  // change to 5.
  dots.SetPoint(RedDotType::Email, 5);
  EXPECT_EQ(number->Text(), "2");
}

TEST_F(Widgets, AGainBarRunsThroughLevelsBothWaysAndStopsOnlyItself) {
  Pane(node, "Slider", {})->Add<Slider>()->SetValue(0.5F);
  Pane(node, "SliderFill", {});
  const Ref<Slider> front = Pane(node, "Slider_qian", {})->Add<Slider>();
  const Ref<Label> number = Text(node, "Text_Slider");
  const Ref<Label> level = Text(node, "Text_Level");
  const Ref<SliderProgressScript> bar = Build<SliderProgressScript>(node);
  // Each run starts at level 10 with 50 of 100 and ends the given number of levels higher, where a
  // level takes 100 + 10 * levels. Only the first totals are passed, one for each level gained, so
  // levels must not exceed 3.
  const auto preview = [&](int levels, int exp, bool max) {
    const std::vector totals = {100, 110, 120};
    bar->PlayNewAnim(levels, 50, 100, exp, 100 + 10 * levels, 10,
                     {totals.begin(), totals.begin() + levels}, max);
  };
  bar->Init();
  const struct {
    int levels, exp;
    bool max;
    std::string shown;
    // The fraction is exp over the last level's total, as in 30 / 120 = 0.25. At the top level the
    // bar is full and a caption replaces the figures.
    float fraction;
  } picks[] = {{2, 30, false, "12 30/120", 0.25F}, {2, 60, false, "12 60/120", 0.5F},
               {3, 0, true, "13 Max Level", 1},    {2, 90, false, "12 90/120", 0.75F},
               {0, 60, false, "10 60/100", 0.6F},  {1, 11, false, "11 11/110", 0.1F}};
  // The second time round, each pick interrupts another.
  for (const int interrupted_after : {0, 12}) {
    for (const auto& [levels, exp, max, shown, fraction] : picks) {
      // The run to be interrupted gains 2 - levels % 3 levels, always 0 to 2: a pick of 2 cuts
      // into a run of 0, and a pick of 3 or 0 into a run of 2.
      if (interrupted_after > 0) preview(2 - levels % 3, 55, false);
      Frames(interrupted_after);
      preview(levels, exp, max);
      Frames(130);
      EXPECT_EQ(level->Text() + " " + number->Text(), shown);
      EXPECT_FLOAT_EQ(front->Value(), fraction);
    }
  }

  // This tween runs on the bar's own node and lasts far longer than the test, so stopping
  // everything on that node would end it too.
  const Tween other = TweenScale(node, 2, 10);
  preview(2, 0, false);
  bar->StopAnim();
  Frames(60);
  // The bar still stands where the last pick left it, 11 / 110 = 0.1, as the new run was stopped
  // before a frame could move it.
  EXPECT_FLOAT_EQ(front->Value(), 0.1F);
  EXPECT_TRUE(other.IsActive());
}

TEST_F(Widgets, ALevelBarPlaysASegmentForEachLevel) {
  const Ref<Slider> slider = Pane(node, "Slider", {})->Add<Slider>();
  const Ref<Label> number = Text(node, "Text_Value");
  const Ref<Label> level = Text(node, "Text_Level");
  // There are three segments but only two levels, one for each crossing: 100 of 100, then 200 of
  // 200, then 75 of 300, which leaves the bar at a quarter.
  Build<SliderProgress>(node)->Play({100, 200, 75}, {100, 200, 300}, {5, 6}, 0);
  Frames(90);
  EXPECT_EQ(level->Text() + " " + number->Text(), "6 75/300");
  EXPECT_EQ(slider->Value(), 0.25F);
  EXPECT_EQ(level->GetNode().Scale().x, 1);
}

// The number of a first segment goes on from what the bar stands for, so that a run that changes
// nothing never shows another figure, not even for a frame.
TEST_F(Widgets, ALevelBarsNumberStartsFromWhereTheBarStands) {
  const Ref<Slider> slider = Pane(node, "Slider", {})->Add<Slider>();
  const Ref<Label> number = Text(node, "Text_Value");
  Text(node, "Text_Level");
  const Ref<SliderProgress> bar = Build<SliderProgress>(node);
  const struct {
    int from, to, total;
  } runs[] = {{60, 60, 100}, {29, 29, 100}, {57, 57, 100}, {50, 80, 100}, {1, 3, 3}};
  for (const auto& [from, to, total] : runs) {
    SCOPED_TRACE(fmt::format("{} to {} of {}", from, to, total));
    slider->SetValue(static_cast<float>(from) / static_cast<float>(total));
    bar->Play({to}, {total}, {}, 0);
    int lowest = to;
    for (int frame = 0; frame < 90; ++frame) {
      Frames(1);
      // stoi stops at the slash, so "29/100" gives 29. Reading the label after every frame catches
      // a wrong figure that stands for one frame only.
      lowest = std::min(lowest, std::stoi(number->Text()));
    }
    EXPECT_EQ(lowest, from);
    EXPECT_EQ(number->Text(), fmt::format("{}/{}", to, total));
  }
}

TEST_F(Widgets, ARollingNumberEndsExactlyOnce) {
  const Ref<Label> label = Text(node, "Number");
  const auto number = Build<ScrollNumberAnim>(label->GetNode(), {{"one-shot", "false"}});
  // One component serves all four runs: upwards, without change, among large numbers and down past
  // zero. Floats near 50,000,000 are 4 apart, so they could not show each number of the third run.
  for (const auto& [from, to] : {std::pair{0, 100}, {7, 7}, {50'000'000, 50'000'020}, {9, -3}}) {
    // The end is heard first, and then the last step, which shows the final number.
    const Callback<void(double)> step(this, [this, to](double value) {
      // Noted for each step that hands over the final value, so a repeated last step would read
      // "there there". In the run from 7 to 7 every step has that value, so there may be only one.
      if (value == to) Note("there");
    });
    number->Begin(from, to, 1, " gems", Noting("end"), step);
    Frames(120);
    EXPECT_EQ(TakeNotes(), "end there") << from;
    EXPECT_EQ(number->CurNumber, to);
  }
  EXPECT_EQ(label->Text(), "-3 gems");
}

TEST_F(Widgets, CountDownsShowTheSecondsAndEndOnce) {
  // The deadline below is an absolute time, so the clock is set first: 1,002,500 is 2.5 s ahead of
  // it.
  Clock::SetUnixMillis(1'000'000);
  const Ref<Label> timer = Text(node, "Timer");
  Build<CountDownLabel>(timer->GetNode(), {{"format", "minutes"}})
      ->CountDownTo(1'002'500, Noting("over"));
  const Ref<Label> pulse = Text(node, "Pulse");
  Build<CountDownTime>(pulse->GetNode(), {{"seconds", "3"}});
  Frames(90);
  // The notes are added without a space, so an "over" that came too early would spoil the
  // comparison.
  EXPECT_EQ(timer->Text() + " " + pulse->Text() + TakeNotes(), "00:02 2");
  Frames(200);
  EXPECT_EQ(timer->Text() + " " + TakeNotes(), "00:00 over");
  EXPECT_FALSE(pulse->GetNode().IsActive());
}

TEST_F(Widgets, AFieldLimitsAndTidiesWhatIsTypedAndSubmitsOnEnter) {
  Text(node, "Text");
  const Ref<EditBox> box = Build<EditBox>(node);
  Build<ValidateInput>(node, {{"limit", "8"}});
  // The field takes typed text only once it has the focus, which this tap gives it.
  Tap(*node);
  Play(TextInput{"a  ?"});
  Play(TextInput{"b龙龙龙"});
  // The double space shrinks to one, so "a ?" uses 1 + 1 + 2 = 4 of the 8. The b makes 5 and the
  // first wide character 7. The second is still taken, as 7 is below 8, and ends at 9, so the
  // third is refused.
  EXPECT_EQ(box->Text(), "a ?b龙龙");

  node->Add<InputFieldSubmit>()->onSubmit.Add(this, [this](std::string text) { Note(text); });
  Play(KeyInput{Key::kEnter});
  EXPECT_EQ(TakeNotes(), "a ?b龙龙");
  EXPECT_EQ(box->Text(), "a ?b龙龙");
}

// A field counts a character as one, whatever its bytes, and as two when it is drawn two wide or
// is "?". It takes a character while the text is below its limit, so a 2 may end one over it.
TEST_F(Widgets, AFieldCountsWideCharactersTwiceAndAccentedLettersOnce) {
  struct Case {
    int limit;
    const char* typed;
    const char* held;
    int used;
  };
  for (const Case& c :
       {Case{20, "Mühlenbund", "Mühlenbund", 10}, Case{200, "Grüße", "Grüße", 5},
        Case{8, "Größenwahn", "Größenwa", 8}, Case{3, "äöüß", "äöü", 3},
        Case{5, "Привет", "Приве", 5}, Case{4, "Maß?!", "Maß?", 5}, Case{4, "龙龙龙", "龙龙", 4},
        Case{3, "龙龙龙", "龙龙", 4}, Case{5, "ｶﾀカナ한", "ｶﾀカナ", 6}, Case{2, "😀😀", "😀", 2}}) {
    SCOPED_TRACE(c.typed);
    const Ref<Node> field = Pane(nullptr, "Field", {400, 200});
    Text(field, "Text");
    const Ref<EditBox> box = Build<EditBox>(field);
    const Ref<ValidateInput> limit =
        Build<ValidateInput>(field, {{"limit", std::to_string(c.limit)}});
    // No expected value is negative, so -1 makes the test fail if the callback is never called.
    int left = -1;
    limit->OnCharactersLeft = {this, [&left](int, int now) { left = now; }};
    box->Focus();
    Play(TextInput{c.typed});
    EXPECT_EQ(box->Text(), c.held);
    EXPECT_EQ(ValidateInput::GetLength(box->Text()), c.used);
    // A wide last character can take the text one over its limit, and the field then reports 0
    // left, not -1.
    EXPECT_EQ(left, std::max(c.limit - c.used, 0));
    box->Unfocus();
    field->Destroy();
  }
}

TEST_F(Widgets, OnlyTapsInTheHoleGetThroughAMask) {
  const Ref<HollowOutMask> mask = MakeBox(nullptr, {1000, 1000})->Add<HollowOutMask>();
  const Ref<Node> cover = mask->GetNode();
  // Without a target the mask has no hole and takes the tap everywhere.
  EXPECT_EQ(Raycast(CanvasToScreen({0, 0})), cover);
  mask->SetTarget(node);
  EXPECT_EQ(Raycast(CanvasToScreen({0, 0})), node);
  // The hole is as large as the target, which reaches only 100 up from the centre, so 150 is on
  // the cover.
  EXPECT_EQ(Raycast(CanvasToScreen({0, 150})), cover);
  mask->SetRayPenetration(false);
  EXPECT_EQ(Raycast(CanvasToScreen({0, 0})), cover);
}

TEST_F(Widgets, TwoFingersMakeOneGestureAndPressesAreMutedWhileBuildingIsOff) {
  const Ref<TouchEvent> touch = node->Add<TouchEvent>();
  touch->onPress.Add(this, [this](bool down) { Note(down ? "press" : "release"); });
  touch->onDragBegin.Add(Noting("drag"));
  touch->onDragEnd.Add(Noting("dropped"));
  touch->onGestureBegin.Add(Noting("pinch"));
  touch->onGesture.Add(Noting("pinching"));
  touch->onGestureEnd.Add(Noting("pinched"));

  Point(PointerInput::kDown, {-50, 0}, 1);
  Point(PointerInput::kDown, {50, 0}, 2);
  Point(PointerInput::kDown, {0, 60}, 3);  // Starts nothing new, and ends nothing as it lifts.
  Point(PointerInput::kUp, {0, 60}, 3);
  // While two fingers are down, moving one of them is part of the gesture and starts no drag.
  Point(PointerInput::kMove, {-150, 0}, 1);
  Point(PointerInput::kUp, {50, 0}, 2);
  Point(PointerInput::kMove, {-200, 0}, 1);  // One finger left: a drag again.
  Point(PointerInput::kUp, {-200, 0}, 1);
  // Three fingers give one press, with the first down, and one release, with the last up. The
  // gesture ends as soon as one of its two fingers lifts.
  EXPECT_EQ(TakeNotes(), "press pinch pinching pinched drag dropped release");

  // This silences press and release only; dragging is still reported, and its start just once for
  // the two moves.
  touch->SetCouldClickBuild(false);
  Point(PointerInput::kDown, {0, 0}, 1);
  Point(PointerInput::kMove, {100, 0}, 1);
  Point(PointerInput::kMove, {150, 0}, 1);
  Point(PointerInput::kUp, {150, 0}, 1);
  EXPECT_EQ(TakeNotes(), "drag dropped");
}

// Characters count, not bytes: a caption in Chinese is as long as one in English.
TEST_F(Widgets, FittersMeasureTextsInCharacters) {
  const struct {
    std::string text;
    float button_width;
  } cases[] = {{"Upgrade", 350},
               {"Buy for 300", 390},
               {"一二三四五六七八九十一二三四五六", 420},
               {"Collect all the rewards", 450}};
  for (const auto& [text, width] : cases) {
    const Ref<Node> button = Pane(nullptr, "Button", {300, 100});
    Text(button, "Caption")->SetText(text);
    // The caption is set before the fitter is added, as the width is read straight after, with no
    // frame in between.
    button->Add<UIButtonResize>();
    EXPECT_EQ(button->Size().x, width) << text;
  }

  // Both texts have five characters, though the second has 15 bytes, and so must come out equally
  // wide.
  for (const std::string number : {"12345", "龙龙龙龙龙"}) {
    const Ref<Label> label = Text(node, "Medal");
    label->SetText(number);
    label->GetNode().Add<MedalNumAutoSize>()->ReSize();
    EXPECT_FLOAT_EQ(label->GetNode().Size().x, 142.5F) << number;
    label->GetNode().Destroy();
  }
}

}  // namespace
