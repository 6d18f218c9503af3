// A frame of 1,000 visible nodes against the bare cost of its draw calls, and an idle frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "bench/figures.h"
#include "engine/engine.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace {

// The card itself, two pictures and a caption: 250 times 4 makes the 1,000 nodes, with the page on
// top.
constexpr int kCards = 250;  // Of four nodes each.
constexpr double kFrame = 1.0 / 60;

// Each thread has its own count, so IdleFrame sees what its own thread allocates and not what
// workers do.
thread_local int64_t allocations = 0;

Ref<Node> AddPicture(Ref<Node> parent, const std::shared_ptr<Sprite>& sprite, Vec2 size) {
  const Ref<Node> node = Node::Create("Picture", parent);
  node->SetSize(size);
  node->Add<Image>()->SetSprite(sprite);
  return node;
}

// Returns the cards' captions.
std::vector<Ref<Label>> BuildCards() {
  const std::shared_ptr<Sprite> icon =
      Sprite::FromTexture(Texture::Create(Bitmap(32, 32, {40, 70, 160, 230})));
  // A copy, so that the border set on it does not reach the icon's sprite as well.
  const auto frame = std::make_shared<Sprite>(*icon);
  frame->border = {8, 8, 8, 8};

  const Ref<Node> page = Node::Create("Page");
  page->SetPlacement(Placement::Stretched());
  page->Add<Grid>()->SetCellSize({106, 76});
  std::vector<Ref<Label>> captions;
  for (int i = 0; i < kCards; ++i) {
    const Ref<Node> card = AddPicture(page, frame, {});
    card->Add<Row>();
    AddPicture(card, icon, {32, 32});
    AddPicture(card, icon, {16, 16});
    const Ref<Node> caption = Node::Create("Caption", card);
    caption->SetAutoSize(true, true);
    captions.push_back(caption->Add<Label>());
    captions.back()->SetFontSize(24);
    captions.back()->SetText(std::to_string(i));
  }
  // ReplayDrawCalls never runs an engine frame, so the cards have to be laid out before its draw
  // list is built.
  FlushLayout();
  return captions;
}

void ReplayDrawCalls(benchmark::State& state) {
  BuildCards();
  {
    Display display({}, kReferenceCanvasSize);
    Batcher batcher;
    // Built once, outside the loop: the baseline times only drawing and presenting a finished
    // list, with no layout or batching in it.
    const DrawList& list = batcher.Build(Service<Scene>().Root(), display.WindowSize());
    for (auto _ : state) {
      display.Draw(list);
      display.Present();
    }
    state.counters["draw calls"] = static_cast<double>(list.batches.size());
  }
  ShutDownServices();
}

// In every frame one caption changes, which makes the whole page lay itself out again.
void BusyFrame(benchmark::State& state) {
  const std::vector<Ref<Label>> captions = BuildCards();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    captions[frame % kCards]->SetText(std::to_string(frame % 997));
    Service<Engine>().RunFrame(kFrame);
  }
  ShutDownServices();
}

void IdleFrame(benchmark::State& state) {
  BuildCards();
  // What the first frames do only once would count against targets of zero, so three frames run
  // before either count is read.
  for (int warm_up = 0; warm_up < 3; ++warm_up) Service<Engine>().RunFrame(kFrame);
  const int layouts_before = LayoutCount();
  const int64_t allocations_before = allocations;
  for (auto _ : state) Service<Engine>().RunFrame(kFrame);
  // Taken before the calls to Figure, whose strings and vectors allocate through the same operator
  // new and would be counted too.
  const int64_t allocated = allocations - allocations_before;
  Figure(state, "allocations", static_cast<double>(allocated),
         "heap allocations in idle frames of 1,000 nodes", 0);
  Figure(state, "layouts", LayoutCount() - layouts_before, "layouts in those frames", 0);
  ShutDownServices();
}

BENCHMARK(ReplayDrawCalls)->Name("Frame1000Nodes/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BusyFrame)->Name("Frame1000Nodes/busy")->Unit(benchmark::kMillisecond);
BENCHMARK(IdleFrame)->Name("Frame1000Nodes/idle")->Unit(benchmark::kMillisecond);
// If replaying the draw calls takes 4 ms, a busy frame with its layout and batching may take about
// 6.
[[maybe_unused]] const int kBusyLimit = RatioLimit("Frame1000Nodes/busy", 1.5);

}  // namespace

// Counts the program's own allocations; those inside SDL do not come through here.
void* operator new(std::size_t size) {
  // This replaces the operator for the whole program, and the standard array form calls it too, so
  // both are counted. The memory comes from malloc, since a new expression in here would call
  // itself.
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Both forms are replaced, because the compiler may call either one, and each must give back to
// free what malloc handed out.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
