/*
 * Plays small effect templates through the pools, the gfx manager and the particle manager, and
 * checks how long they last, at which order they draw and what they leave behind. Some templates
 * are packaged by the fixture and loaded from bundles, others are parsed straight from XML. Time
 * moves by Step, at 0.1 seconds a frame, so the frame counts in the tests follow from the
 * durations in the templates. The last tests cover the looks and shaders that graphics get from
 * ShaderManager.
 */
#include "assets/asset_resource_manager.h"
#include "assets/effects/effect_object.h"
#include "assets/effects/gfx_manager.h"
#include "assets/effects/particle_manager.h"
#include "assets/effects/particle_managers.h"
#include "assets/effects/shader_manager.h"
#include "assets/items/asset_item_managers.h"
#include "assets/pools/pool_instantiater.h"
#include "core/timer_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/template/template.h"
#include "engine/text/label.h"
#include "tests/assets/bundle_fixture.h"
#include "tests/support/log_check.h"

namespace {

class Effects : public BundleFixture {
 protected:
  Effects() {
    // The longer part lasts 0.2 + 0.25 = 0.45 seconds, between the fourth and the fifth frame.
    // Only "Sorted" has a canvas order of its own, which the order test relies on. The same
    // template is packaged as an effect and as a body, so that a difference between them comes
    // from the way they are fetched.
    const std::string spark = R"(
        <Node name="spark">
          <Particles name="Sorted" duration="0.2" lifetime="0.25"><Canvas order="100"/></Particles>
          <Particles name="Plain" duration="0.1" lifetime="0.1"/>
        </Node>)";
    Package("effectforui/spark.xml", spark);
    Package("skeleton/knight.xml", spark);
  }

  static Ref<Node> Build(const std::string& xml) {
    return Instantiate(Template::Parse(xml, "test"));
  }
  static int OrderOf(const Ref<Node>& effect, std::string_view part) {
    return effect->Child<ParticleEffect>(part)->SortingOrder();
  }
};

TEST_F(Effects, PlayLengthFollowsParticlesAndClips) {
  const std::string timing = R"( delay="0.5" duration="2" lifetime="1" )";
  const std::string clip = R"(<ClipPlayer/><AnimationClip id="a" length="1"/>)";
  // Delay, duration and lifetime add up to 0.5 + 2 + 1 = 3.5 in the second case, and an emission
  // rate makes it 4.5. A loop that emits has no end and gives -1, while one that is inactive or
  // does not emit gives 0. The looping "fire_totem" is still measured as 3.5. One clip of a second
  // raises 3.5 to 4.5, but with a second clip of 3 seconds the answer is 3, less than the
  // particles alone.
  const std::pair<std::string, float> cases[] = {
      {R"(<Particles name="a")" + timing + R"(rate="10"/>)", 4.5F},
      {R"(<Particles name="a")" + timing + "/>", 3.5F},
      {R"(<Particles name="a" loop="true"/>)", -1},
      {R"(<Particles name="a" loop="true" emits="false"/>)", 0},
      {R"(<Node name="a"><Particles name="b" loop="true" active="false"/></Node>)", 0},
      {R"(<Particles name="fire_totem")" + timing + R"(loop="true"/>)", 3.5F},
      {R"(<Particles name="a")" + timing + ">" + clip + "</Particles>", 4.5F},
      {R"(<Particles name="a")" + timing + ">" + clip +
           R"(<AnimationClip id="b" length="3"/></Particles>)",
       3},
  };
  for (const auto& [xml, length] : cases) {
    EXPECT_FLOAT_EQ(ParticleManagers::GetParticleTimeLength(Build(xml)), length) << xml;
  }
}

TEST_F(Effects, APooledEffectReturnsAfterEachShowingUnlessItsOwnerControlsIt) {
  // The second round shows that the end is timed afresh for a reused effect: still active at 0.4
  // seconds, gone at 0.5.
  for (int showing = 0; showing < 2; ++showing) {
    const Ref<Node> spark = PoolInstantiater::GetPoolObject("spark");
    Step(4);
    EXPECT_TRUE(spark->IsActive());
    Step();
    EXPECT_FALSE(spark->IsActive());
  }
  // With audoVisible off the caller shows the effect itself, and nothing takes it back even after
  // a full second.
  const Ref<Node> spark = PoolInstantiater::GetPoolObject("spark", {.audoVisible = false});
  spark->SetActive(true);
  Step(10);
  EXPECT_TRUE(spark->IsActive());
}

TEST_F(Effects, AnEffectIsRaisedOnceAndABodyEachTime) {
  Ref<Node> spark, knight;
  for (const int order : {5, 9}) {
    // Both refs are empty in the first round, so UnSpawn has to accept an empty ref. In the second
    // round it returns the nodes, which lets the pool hand them out again with the order they
    // already carry.
    PoolInstantiater::UnSpawn(spark);
    PoolInstantiater::UnSpawn(knight);
    spark = PoolInstantiater::GetPoolObject("spark", {.orderlayer = order});
    knight = PoolInstantiater::GetPoolSkeletonObject("knight", {.orderlayer = order});
  }
  // The effect keeps its first raise, 100 + 5, and ignores the 9. The body adds both, 100 + 5 + 9.
  // "Plain" has no canvas order and stays at 0 until it is set directly.
  EXPECT_EQ(OrderOf(spark, "Sorted"), 105);
  EXPECT_EQ(OrderOf(knight, "Sorted"), 114);
  EXPECT_EQ(OrderOf(spark, "Plain"), 0);
  spark->Get<EffectObject>()->setParticleSystemSortingLayerByActor2(22);
  EXPECT_EQ(OrderOf(spark, "Plain"), 22);
}

TEST_F(Effects, ARegisteredEffectRemovesItselfWhenItHasPlayed) {
  const std::string xml = R"(<Particles name="a" duration="1"><ParticleManager/></Particles>)";
  const Ref<ParticleManager> first = Build(xml)->Get<ParticleManager>();
  const Ref<ParticleManager> second = Build(xml)->Get<ParticleManager>();
  Step();
  EXPECT_EQ(second->Id, "ParticleManager11");

  int completions = 0;
  // The two calls differ in the first flag. With false the effect destroys itself after playing;
  // with true it stays until ClearAll. One completion arrives for the pair.
  first->Play({this, [&] { ++completions; }}, false, false);
  second->Play({this, [&] { ++completions; }}, true, false);
  // 25 frames are 2.5 seconds, well past the duration of 1. The timers are updated by hand beside
  // the frames.
  for (int frame = 0; frame < 25; ++frame) {
    Step();
    TimerManager::Update();
  }
  EXPECT_EQ(completions, 1);
  // A Ref tests false once its object is destroyed, although the variable itself was not changed.
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  ParticleManager::ClearAll();
  EXPECT_FALSE(second);
}

TEST_F(Effects, APlayedEffectFadesAndGivesBackOnlyItsOwnReference) {
  GfxManager& gfx = GfxManager::Instance();
  auto& cache = AssetItemManager_ParticleForUI::Instance();
  const Ref<Node> root = Node::Create("Root");
  const int id = gfx.PlayGfx("spark", AssetType::ParticleForUI,
                             {.bindTo = root, .offset = {3, 4}, .scale = 2}, 5);
  Step(10);
  // The offset lands on the root of the effect, the scale on its particle node. After a second the
  // effect is still there, though its particles last 0.45 seconds.
  EXPECT_EQ(root->Child("spark")->LocalPosition(), Vec2(3, 4));
  EXPECT_EQ(root->Child("Plain")->Scale(), Vec2(2, 2));
  // The test takes a reference of its own. Once the effect has given back its one, a count of
  // exactly 1 must be left; a second release would take this one too.
  cache.GetAssetItem("spark");

  gfx.StopGfx(id);
  EXPECT_FALSE(gfx.isActive(id));
  // The id is inactive at once, but the node stays for the fade: still there after 0.9 seconds,
  // gone after 1.1.
  Step(9);
  EXPECT_EQ(root->ChildCount(), 1);
  Step(2);
  EXPECT_EQ(root->ChildCount(), 0);
  ASSERT_TRUE(cache.HasAssetItem("spark"));
  EXPECT_EQ(cache.Find("spark")->getReferenceCount(), 1);
}

TEST_F(Effects, APlayedEffectEndsWithoutItsFileOrItsRoot) {
  GfxManager& gfx = GfxManager::Instance();
  const Ref<Node> root = Node::Create("Root");
  // Read while the root still exists, because the parent is searched later for an effect that
  // outlived its root.
  const Ref<Node> scene = root->Parent();
  const int orphan = gfx.PlayGfx("spark", AssetType::ParticleForUI, {.bindTo = root}, 0);
  const int absent = gfx.PlayGfx("absent", AssetType::ParticleForUI, {}, 0);
  // The root goes before any frame has run, so the load of "spark" finishes with nothing to bind
  // to. It must then neither show up in the scene nor keep its bundle open.
  root->Destroy();
  AllowErrors("async load resources failed");
  ExpectError("gfx absent created failed !");
  Step(5);
  EXPECT_FALSE(gfx.isActive(orphan));
  EXPECT_FALSE(gfx.isActive(absent));
  EXPECT_FALSE(scene->Find("spark"));
  EXPECT_EQ(OpenBundles(), 0);
}

TEST_F(Effects, ALookReachesShownPicturesButNotLabels) {
  const Ref<Node> card = Build(R"(
      <Image name="Card">
        <Image name="Face"/><Image name="Hidden" active="false"/><Label name="Text"/>
      </Image>)");
  const auto material = [&](const char* name) { return card->Child<Graphic>(name)->GetMaterial(); };
  ShaderManager::SetEffect(card, ShaderType::ColorFill);
  // Count leaves the material in place, unlike None below, which removes it.
  ShaderManager::SetEffect(card, ShaderType::Count);
  EXPECT_TRUE(material("Face")->HasKeyword("_STRAIGHT_ALPHA_INPUT"));
  // The parent and the child get separate materials, not one shared between them.
  EXPECT_NE(material("Face"), card->Get<Graphic>()->GetMaterial());
  EXPECT_FALSE(material("Hidden"));
  EXPECT_FALSE(material("Text"));
  ShaderManager::SetEffect(card, ShaderType::None);
  EXPECT_FALSE(material("Face"));
}

TEST_F(Effects, ContentCanNameFurtherShaders) {
  Package("firstload/shadersholder.xml", R"(<ShadersHolder name="a" List="Glow=UI/White"/>)");
  // Packaging the holder is not enough: its "name=shader" entries count once InitShaders has read
  // them, so the first lookup fails and reports it.
  ExpectError("###shader not find Glow");
  EXPECT_FALSE(ShaderManager::FindShader("Glow"));
  ShaderManager::InitShaders();
  EXPECT_EQ(ShaderManager::FindShader("Glow"), FindShader(kWhiteShader));
}

}  // namespace
