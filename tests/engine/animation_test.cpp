/*
 * Steps the engine through tweens, clips, skeleton animations and particles, and checks what they
 * leave on their nodes. Time moves by Run; callbacks write words with Note, and TakeNotes hands
 * back those gathered since it was last asked, so the order of events is checked as well as their
 * number.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/node_tweens.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton_body.h"
#include "tests/engine/input_support.h"
#include "tests/support/log_check.h"

namespace {

struct Reveal final : Component, ClipEventHandler {
  // A clip's track reaches the float by this name: "Phase=0:1 1:0" takes phase from 1 to 0.
  void Describe(Fields& fields) override { fields("Phase", phase); }
  void OnClipEvent(const ClipEvent& event) override { heard += event.name + event.argument; }

  float phase = 0;
  std::string heard;
};

class AnimationTest : public PlayedTest {
 protected:
  // Quarter seconds, which add up exactly.
  static void Run(float seconds) {
    // Time is rounded up to whole steps: Run(0.75F) takes three, Run(0.3F) would take two.
    for (; seconds > 0; seconds -= 0.25F) Service<Engine>().Step(0.25);
  }

  Ref<Node> node_ = Pane(nullptr, "Card", {100, 100});
};

TEST_F(AnimationTest, NodeTweensStartFromWhatTheyFindAndEndWithTheNode) {
  Tween::Sequence(this)
      .Then(TweenPosition(node_, {100, 0}, 0.5F))
      .Then(TweenPath(node_, {{100, 30}, {110, 30}}, 1).SetEase(Ease::kLinear))
      .With(TweenScale(node_, 3, 2).SetEase(Ease::kLinear))
      .Call({this, [this] { Note("done"); }});
  // Half a second goes to the move, half to what follows. The path is 30 + 10 = 40 long, so its
  // middle is 20 up the first leg; the scale is a quarter of the way from 1 to 3.
  Run(1);
  EXPECT_EQ(node_->Position(), Vec2(100, 20));
  EXPECT_EQ(node_->Scale(), Vec2(1.5F));

  const Tween fade = TweenAlpha(node_->Get<Image>(), 0, 1);
  KillTweens(node_);
  EXPECT_FALSE(fade.IsActive());
  TweenGroupAlpha(node_, 0, 1).OnComplete({this, [this] { Note("faded"); }});
  // The fade on the node ends unheard, while the sequence, which belongs to the test, still gets
  // to its call.
  node_->Destroy();
  Run(2);
  EXPECT_EQ(TakeNotes(), "done");
}

TEST_F(AnimationTest, AClipDrivesPropertiesAndFieldsAndRaisesItsEvents) {
  const Ref<Node> glow = Pane(node_, "Soft Glow", {10, 10});
  const Ref<Reveal> reveal = node_->Add<Reveal>();
  Attach<AnimationClip>(node_, {{"id", "in"},
                                {"tracks", "x=0:0 1:80, Soft Glow.alpha=0:1 1:0, Phase=0:1 1:0"},
                                {"events", "0:a, 0.6:b:!, 1:c"}});
  const Ref<ClipPlayer> player = Build<ClipPlayer>(node_, {{"autoplay", "true"}});
  player->on_finished.Add(this, [this](std::string id) { Note(id); });
  // Building the player with autoplay already applies the clip's values at time 0, before a single
  // step.
  EXPECT_EQ(reveal->phase, 1);
  Run(0.75F);
  EXPECT_EQ(std::tuple(node_->Position().x, glow->Get<Image>()->Alpha(), reveal->phase),
            std::tuple(60, 0.25F, 0.25F));
  Run(2);
  EXPECT_EQ(reveal->heard, "ab!c");
  EXPECT_EQ(TakeNotes(), "in");
  player->Rewind();
  EXPECT_EQ(node_->Position().x, 0);
}

TEST_F(AnimationTest, AClipsEventMayStartAnotherAndABrokenTrackHoldsNothingUp) {
  Attach<AnimationClip>(node_,
                        {{"id", "a"}, {"tracks", "Gone.x=0:0"}, {"events", "0.5:next, 0.5:x"}});
  Attach<AnimationClip>(node_,
                        {{"id", "b"}, {"events", "0:tick"}, {"length", "0.6"}, {"loop", "true"}});
  const Ref<ClipPlayer> player = node_->Add<ClipPlayer>();
  player->on_finished.Add(this, [this] { Note("finished"); });
  player->on_event.Add(this, [&](const ClipEvent& event) {
    Note(event.name);
    if (event.name == "next") player->Play("b");
  });
  ExpectError("Gone");
  ExpectError("no clip 'c'");
  player->Play("a");
  EXPECT_FALSE(player->Play("c"));
  // "next" comes at 0.5 and puts "b" in the place of "a", whose event "x" and end are then not
  // heard. In the 1.5 seconds left "b" ticks at 0, 0.6 and 1.2 of its own time.
  Run(2);
  EXPECT_EQ(TakeNotes(), "next tick tick tick");
}

TEST_F(AnimationTest, ABodyCompletesItsAnimationsUnlessFrozen) {
  const auto body = Build<SkeletonBody>(Node::Create("Body"), {{"animations", "idle:1, hit:0.5"}});
  body->on_completed.Add(this, [this](std::string name) { Note(name); });
  Run(2);
  body->Play("hit", false);
  body->SetFrozen(true);
  Run(2);
  EXPECT_EQ(TakeNotes(), "idle idle");
  body->SetFrozen(false);
  Run(2);
  EXPECT_EQ(TakeNotes(), "hit");
}

TEST_F(AnimationTest, ParticlesAreDrawnAndOutliveTheirEmitter) {
  const auto effect = Build<ParticleEffect>(
      Node::Create("Sparks"), {{"delay", "0.5"}, {"burst", "3"}, {"rate", "4"}, {"loop", "true"}});
  Run(0.25F);
  EXPECT_TRUE(effect->Particles().empty());
  // Half a second past the delay there are the burst of 3 and 4 * 0.5 = 2 more, with four vertices
  // each.
  Run(0.75F);
  EXPECT_EQ(effect->CurrentMesh().Vertices().size(), 5U * 4);
  Run(5);
  effect->emitter.loop = false;
  Run(1);
  EXPECT_TRUE(effect->IsPlaying());
  Run(1);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_TRUE(effect->CurrentMesh().Vertices().empty());
}

}  // namespace
