/*
 * Checks which pooled objects stay alive, and for how long: the copies handed out, the pool that
 * made them and the bundle behind it. The scene tests spawn and return through PoolInstantiater,
 * inspect the same pool through the PoolManager singleton, and let frames pass with Step where a
 * return or a cull is delayed. The rest cover free lists, a cache and a stopwatch that need
 * neither bundle nor scene.
 */
#include <gmock/gmock.h>

#include "assets/pools/cache_item.h"
#include "assets/pools/effect_pool_manager.h"
#include "assets/pools/pool_instantiater.h"
#include "assets/pools/pool_manager.h"
#include "assets/pools/small_pools.h"
#include "assets/pools/stopwatch_item.h"
#include "engine/base/clock.h"
#include "tests/assets/bundle_fixture.h"
#include "tests/support/log_check.h"

namespace {

using testing::ElementsAre;

class Pools : public BundleFixture {
 protected:
  Pools() { Package("effectforui/glow.xml", R"(<Node name="glow"/>)"); }

  static std::shared_ptr<Pool> PoolOf(std::string_view name) {
    return PoolManager::SingleTon()->FindPool(name);
  }
};

TEST_F(Pools, ReuseCopiesUntilAForcedReturnOfTheLast) {
  const Ref<Node> holder = Node::Create("Holder");
  std::vector<Ref<Node>> out;
  for (int i = 0; i < 3; ++i) {
    out.push_back(PoolInstantiater::GetPoolObject("glow", {.prenum = 2, .parent = holder}));
  }
  EXPECT_EQ(holder->ChildCount(), 3);
  EXPECT_TRUE(out[0]->Child("glow(Clone)")->IsActiveInTree());
  EXPECT_EQ(PoolOf("glow")->GetTotalCount(), 3);

  PoolInstantiater::UnSpawn(out[0]);
  PoolInstantiater::UnSpawn(out[1]);
  // out[1] is already back, so this second return must not lower the count again: three copies
  // out, two returned, out[2] left, hence 1.
  PoolInstantiater::UnSpawn(out[1], true);
  EXPECT_FALSE(out[1]->IsActive());
  EXPECT_EQ(PoolOf("glow")->RefCount(), 1);
  // Destroys an idle copy behind the pool's back. The next request has to pass over it and find
  // out[0].
  out[1]->Destroy();
  EXPECT_EQ(PoolInstantiater::GetPoolObject("glow"), out[0]);

  PoolInstantiater::UnSpawn(out[0], true);
  // The pool outlives the forced return of out[0] because out[2] is still in use, and so the
  // bundle keeps its one reference. Once the delayed return brings back the last copy, the pool,
  // its copies and the bundle go together.
  PoolInstantiater::UnSpawnAfter(0.15F, out[2]);
  EXPECT_EQ(References("effectforui/glow"), 1);
  Step(2);
  EXPECT_FALSE(PoolOf("glow"));
  EXPECT_EQ(holder->ChildCount(), 0);
  EXPECT_EQ(OpenBundles(), 0);
}

TEST_F(Pools, AMissingEffectIsAnEmptyNodeAndStrangersAreLeftAlone) {
  EXPECT_FALSE(PoolInstantiater::GetPoolObject("-1"));
  const Ref<Node> blank = PoolInstantiater::GetPoolObject("absent", {.isShow = false});
  EXPECT_EQ(blank->Name(), "absent");
  EXPECT_FALSE(blank->IsActive());

  const Ref<Node> stranger = Node::Create("Stranger");
  PoolInstantiater::UnSpawn(stranger, true);
  EXPECT_TRUE(stranger->IsActive());

  ExpectError("这个pool 没有资源: void");
  EXPECT_FALSE(PoolInstantiater::Spawn(true, "void", {}, {}, 0, 1));
}

TEST_F(Pools, ClearingSparesNamedPoolsAndThoseInUse) {
  PoolInstantiater::GetPoolObject("glow");
  for (const char* name : {"kept", "kept", "idle"}) PoolInstantiater::AddPoolEff(name, 3, true);
  // One pool for each outcome: "glow" stays because its copy is out, "kept" because it is named,
  // and "idle" goes. Adding "kept" twice fills one pool, 3 + 3 = 6.
  PoolManager::SingleTon()->ClearResExceptNames({"kept"});
  EXPECT_TRUE(PoolOf("glow"));
  EXPECT_EQ(PoolOf("kept")->GetTotalCount(), 6);
  EXPECT_FALSE(PoolOf("idle"));

  PoolManager::SingleTon()->ClearRes();
  EXPECT_EQ(PoolManager::SingleTon()->GetNode().ChildCount(), 0);
}

TEST_F(Pools, AGroupReusesItsOldestCopyAtTheLimitAndCullsIdleOnes) {
  EffectPoolManager& effects = EffectPoolManager::Instance();
  EXPECT_FALSE(effects.GetEffectObject("spark"));
  effects.InitEffectPool({Prototype::Blank("spark")}, nullptr);
  // A later call with no prototypes must leave the earlier ones in place, or the spawns of "spark"
  // below would find nothing.
  effects.InitEffectPool({}, nullptr);
  EXPECT_EQ(effects.GetEffectObject("smoke").Name(), "smoke");
  const Ref<Node> oldest = effects.effectPool->Spawn("spark");
  for (int i = 0; i < 5; ++i) EXPECT_NE(effects.effectPool->Spawn("spark"), oldest);
  // Six copies are out and none came back, so the seventh request gets the first copy again.
  EXPECT_EQ(effects.effectPool->Spawn("spark"), oldest);

  const Ref<SpawnPool> group = SpawnPool::Create("Culled", {Prototype::Blank("a")},
                                                 {.cull_above = 1, .cull_delay = 0.15F}, nullptr);
  // Both spawns are evaluated before the loop body runs, so the second cannot reuse the first and
  // two idle copies exist for the cull to reduce to one.
  for (const Ref<Node>& copy : {group->Spawn("a"), group->Spawn("a")}) group->Despawn(copy);
  EXPECT_EQ(group->GetNode().ChildCount(), 2);
  Step(2);
  EXPECT_EQ(group->GetNode().ChildCount(), 1);
}

struct Token final : IPoolObj<int> {
  explicit Token(int key = 0) : key_(key) {}
  int key() const override { return key_; }
  void reset() override {}

  int key_;
};

TEST(SmallPools, NeverHandOutWhatIsStillHeldOrBeyondTheirCap) {
  StackObjPool<Token> stack(2);
  const auto still_held = std::make_shared<Token>(2);
  stack.recycle(std::make_shared<Token>(1));
  stack.recycle(still_held);
  // The token still held occupies the second place, so this one finds the stack full and is
  // dropped. Allocation then yields 1 and passes over 2.
  stack.recycle(std::make_shared<Token>(3));
  EXPECT_EQ(stack.alloc()->key(), 1);
  EXPECT_FALSE(stack.alloc());

  ObjArrayPool keyed(2, 2);
  const auto first = std::make_shared<Token>(1);
  keyed.recycle(first);
  // With room for two under a key, the third token of key 1 is dropped, and key 2 lies outside the
  // range 0 to 1. The token of key 0 waits for the collection below.
  for (const int key : {1, 1, 0, 2}) keyed.recycle(std::make_shared<Token>(key));
  EXPECT_EQ(keyed.alloc(1), first);
  EXPECT_TRUE(keyed.alloc(1));
  EXPECT_FALSE(keyed.alloc(1));
  EXPECT_FALSE(keyed.alloc(2));
  ObjPoolGCHolder::Instance().GC();
  EXPECT_FALSE(keyed.alloc(0));
}

TEST(SmallPools, TheFreeListOfATypeDisposesOfTheEleventh) {
  // A type local to this test has a free list of its own, so the count starts from empty.
  struct Buffer {
    void Init() {}
    void Reset() {}
    void Dispose() { ++*disposed; }
    int* disposed;
  };
  int disposed = 0;
  for (int i = 0; i < 11; ++i) TypedPoolManager<Buffer>::Put(std::make_unique<Buffer>(&disposed));
  EXPECT_EQ(disposed, 1);
  EXPECT_EQ(TypedPoolManager<Buffer>::Get()->disposed, &disposed);
}

TEST(SmallPools, ACacheSendsItsSurplusToBeDestroyed) {
  CacheItem<int> cache("rows", 2);
  std::vector<int> destroyed;
  std::string error;
  // Overwrites instead of appending, so the expectations also prove that the surplus arrives in a
  // single report.
  cache.OnNeedDestoryItems.Add(Owner::Forever(), [&](const std::vector<int>& x) { destroyed = x; });
  cache.OnError.Add(Owner::Forever(), [&](const std::string& text) { error = text; });

  cache.AddCache({1, 2, 3, 4, 5});
  EXPECT_THAT(destroyed, ElementsAre(4, 5));
  EXPECT_EQ(cache.OutCache(), 1);
  EXPECT_EQ(cache.OutCache(), 2);
  cache.InCache(9);
  EXPECT_EQ(error, "对象池:rows 放回了不是池内对象");
  // The idle 3 is given up first, then 1 and 2, although they are handed out.
  cache.RemoveCache(3);
  EXPECT_THAT(destroyed, ElementsAre(3, 1, 2));
}

TEST(Stopwatch, CountsOnlyWhileItRuns) {
  Clock::SetUnixMillis(0);
  StopwatchItem watch(StopwatchUseType::HalfTheFrame, false);
  Clock::Advance(1);
  // The second before this call does not count. 11 ms are within the limit and 12 ms are over it;
  // after Stop the check answers false, while the 12 ms remain readable.
  watch.Start();
  Clock::Advance(0.011);
  EXPECT_FALSE(watch.CheckTimeOver());
  Clock::Advance(0.001);
  EXPECT_TRUE(watch.CheckTimeOver());
  watch.Stop();
  Clock::Advance(1);
  EXPECT_FALSE(watch.CheckTimeOver());
  EXPECT_EQ(watch.ElapsedMilliseconds(), 12);
}

}  // namespace
