// One frame of a fling through ten million rows, against the same through a hundred.

#include "engine/controls/virtual_list.h"
#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"

namespace {

constexpr float kSpeed = 6000;
// The fling turns round this many rows from the middle, short of the ends of the shorter list.
constexpr int kSwing = 35;

Ref<VirtualList> MakeList(int count) {
  const Ref<Node> node = Node::Create("List");
  node->SetSize({1000, 1600});
  const Ref<Node> row = Node::Create("Item", node);
  row->SetSize({1000, 160});
  row->Add<Image>();
  Node::Create("Text", row)->Add<Label>();

  const Ref<VirtualList> list = node->Add<VirtualList>();
  list->Init<Node>(count, "Item", {list, [](Node& cell, int index) {
                                     cell.Child<Label>("Text")->SetText(std::to_string(index % 97));
                                   }});
  return list;
}

void Fling(benchmark::State& state, int count) {
  const Ref<VirtualList> list = MakeList(count);
  const int middle = count / 2;
  list->JumpTo(middle);
  float speed = kSpeed;
  for (auto _ : state) {
    if (list->Nearest() > middle + kSwing) speed = -kSpeed;
    if (list->Nearest() < middle - kSwing) speed = kSpeed;
    list->SetVelocity({0, speed});
    Service<Engine>().Step();
  }
  ShutDownServices();
}

BENCHMARK_CAPTURE(Fling, baseline, 100);
BENCHMARK_CAPTURE(Fling, ten_million_rows, 10'000'000);
[[maybe_unused]] const int kLongListLimit = RatioLimit("Fling/ten_million_rows", 1.2);

}  // namespace
