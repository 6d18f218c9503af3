/*
 * Checks easing functions and curves at worked points, then runs tweens frame by frame. The
 * fixture moves the clock and steps the shared Tweens service, while callbacks write into its
 * fields, which the tests compare after each run. No time passes unless a test advances it.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/animation/curve.h"
#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "tests/support/log_check.h"

namespace {

TEST(Ease, MatchesKnownPoints) {
  const struct {
    const char* name;
    float t;
    float expected;
  } cases[] = {{"linear", 0.3F, 0.3F},
               {"out-quad", 0.5F, 0.75F},
               {"in-out-cubic", 0.25F, 0.0625F},
               {"out-sine", 1.0F / 3, 0.5F},
               {"in-out-circ", 0.8F, 0.9583F},
               {"out-back", 0.58F, 1.1F},
               {"out-bounce", 0.2F, 0.3025F},
               {"out-bounce", 1.5F / 2.75F, 0.75F},
               {"in-expo", 0, 0},
               {"out-elastic", 1, 1}};
  for (const auto& [name, t, expected] : cases) {
    EXPECT_NEAR(Eased(ParseEase(name).value(), t), expected, 1e-3) << name;
  }
  EXPECT_EQ(ParseEase("in-out-back"), Ease::kInOutBack);
  EXPECT_FALSE(ParseEase("out-"));
}

TEST(Curve, BlendsStepsAndHoldsItsEnds) {
  // Before time 1 the first value holds, and after 4 the last. Of the two keys at 2 the later
  // counts, giving a jump from 20 to 0. An ease shapes the stretch that leads to its key: at 3,
  // halfway, out-quad gives 0.75 * 8 = 6.
  const Curve curve = Curve::Parse("1:10 2:20 2:0 4:8:out-quad");
  for (const auto [time, value] : {std::pair(0.F, 10), {1.5F, 15}, {2, 0}, {3, 6}, {9, 8}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
  for (const char* bad : {"1", "1:x", "nan:1", "0:1:wobbly"}) {
    EXPECT_THROW(Curve::Parse(bad), std::invalid_argument) << bad;
  }
}

class TweenTest : public testing::Test, public Object {
 protected:
  // Quarter seconds, which add up exactly.
  static void Run(float seconds) {
    // Time is rounded up to whole frames; the clock must move before the step that reads it.
    for (; seconds > 0; seconds -= 0.25F) {
      Clock::Advance(0.25);
      Service<Tweens>().Step();
    }
  }

  Tween Linear(float& target, float to, float seconds) {
    return Tween::Value(0, to, seconds, {this, [&target](float value) { target = value; }})
        .SetEase(Ease::kLinear);
  }
  Action Note(char letter) {
    return {this, [this, letter] { notes_ += letter; }};
  }

  // Tweens made by Linear start from 0, so -1 shows that one has not written yet.
  float a_ = -1;
  float b_ = -1;
  std::string notes_;
};

TEST_F(TweenTest, WaitsLoopsAndCompletesOnce) {
  const Tween tween =
      Linear(a_, 8, 1).SetDelay(0.5F).SetLoops(2, LoopStyle::kPingPong).OnComplete(Note('!'));
  // The delay ends in the second frame, which writes 0. Each quarter second then moves by 2, up to
  // 8 and back.
  for (const float expected : {-1, 0, 2, 4, 6, 8, 6, 4, 2}) {
    Run(0.25F);
    EXPECT_EQ(a_, expected);
  }
  EXPECT_TRUE(tween.IsActive());
  Run(2);
  EXPECT_EQ(a_, 0);
  EXPECT_EQ(notes_, "!");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, SequenceMadeEmptyStartsInTheNextFrameAndGoesOnWhenExtended) {
  Tween sequence = Tween::Sequence(this);
  Service<Tweens>().Step();
  sequence.Call(Note('a')).Then(Linear(a_, 4, 1)).With(Linear(b_, 4, 0.5F)).Wait(0.5F);
  sequence.Call(Note('b'));
  Service<Tweens>().Step();
  EXPECT_EQ(notes_, "");

  Run(0.25F);
  // With starts b_ alongside a_, so in one frame they cover a quarter and a half of their times.
  // The Wait then holds 'b' back until 1.5 seconds.
  EXPECT_EQ(std::tuple(notes_, a_, b_), std::tuple("a", 1, 2));
  Run(1);
  EXPECT_EQ(std::tuple(notes_, a_, b_), std::tuple("a", 4, 4));
  Run(5);
  EXPECT_EQ(notes_, "ab");

  sequence.Then(Linear(b_, 40, 1));
  // The added part counts from when it was added, not from the sequence's start: 40 * 0.25 = 10.
  Run(0.25F);
  EXPECT_EQ(std::tuple(notes_, b_), std::tuple("ab", 10));
}

TEST_F(TweenTest, SequenceMakesItsCallsInEveryRoundAndWhenCompleted) {
  Tween sequence = Tween::Sequence(this).Call(Note('a')).Then(Linear(a_, 4, 0.6F)).Call(Note('b'));
  sequence.SetLoops(Tween::kForever).OnComplete(Note('!'));
  Run(1.5F);
  // Rounds of 0.6 seconds end between frames, yet no call is lost: 1.5 seconds hold two full
  // rounds and the 'a' of a third.
  EXPECT_EQ(notes_, "ababa");
  sequence.Complete();
  EXPECT_EQ(std::tuple(notes_, a_), std::tuple("ababab!", 4));
}

TEST_F(TweenTest, EndsWithItsOwnerOrAKillEvenInMidFrame) {
  auto owner = std::make_unique<Object>();
  Scope while_open;
  Tween::Sequence(owner.get()).Call({this, [&] { owner.reset(); }}).Call(Note('x'));
  Linear(a_, 4, 1).EndWith(while_open).OnComplete(Note('y'));
  // This sequence was made before the b_ tween, so its kill at 0.5 comes before b_ moves again and
  // b_ stays at 1.
  Tween::Sequence(this).Wait(0.5F).Call({this, [] { Service<Tweens>().KillAll(); }});
  Linear(b_, 4, 1).OnComplete(Note('z'));
  Run(0.25F);
  while_open.End();
  Run(2);
  EXPECT_EQ(std::tuple(notes_, a_, b_), std::tuple("", 1, 1));
  EXPECT_EQ(Service<Tweens>().ActiveCount(), 0);
}

TEST_F(TweenTest, CanRestartOrReplaceItselfOnCompletion) {
  Tween tween = Linear(a_, 4, 0.5F);
  tween.OnComplete({this, [&] {
                      notes_ += '!';
                      // The first end, at 0.5, restarts it; the second, at 1, puts a new tween in
                      // its place, which has run a quarter by 1.25.
                      notes_.size() < 2 ? tween.Restart() : void(tween = Linear(b_, 4, 1));
                    }});
  Run(1.25F);
  EXPECT_EQ(std::tuple(notes_, b_), std::tuple("!!", 1));
}

TEST_F(TweenTest, OneThatThrowsIsReportedOnceAndSparesTheRest) {
  int calls = 0;
  Tween::Value(0, 1, 1,
               {this, [&] { throw std::runtime_error("broken " + std::to_string(++calls)); }});
  Linear(a_, 4, 1);
  ExpectError("broken 1");
  Run(1);
  EXPECT_EQ(std::tuple(calls, a_), std::tuple(1, 4));
}

}  // namespace
