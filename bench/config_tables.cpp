// A table of 100,000 items: loading it against inflating its file, and Get against a std map.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <zlib.h>

#include <random>
#include <unordered_map>

#include "bench/figures.h"
#include "config/config_util.h"
#include "config/table_writer.h"
#include "config/tables/conf_item.h"
#include "engine/storage/deflate.h"

namespace {

constexpr int kRows = 100000;

// Keys come in runs of a hundred, as computed keys do.
int KeyOf(int row) { return row / 100 * 1000 + row % 100; }

const std::string& ItemFile() {
  static const std::string kFile = [] {
    std::mt19937 random(1);
    std::string csv = "sn,name,icon,tips,des,star,type,useType,addNum,p1,order\n";
    for (int row = 0; row < kRows; ++row) {
      csv += fmt::format(
          "{0},item_name_{0},icon_item_{1},item_tips_{0},item_des_{0},{2},{3},{4},{5},{6},{7}\n",
          KeyOf(row), random() % 5000, random() % 6, random() % 12, random() % 32,
          random() % 100000, row % 4 == 0 ? "1|2|3" : "", row);
    }
    return WriteTable(ConfItem::kSchema, std::array{ParseCsv(csv, "Item.csv")});
  }();
  return kFile;
}

void ServeItemFile() {
  ItemFile();
  ConfigUtil::SetSource([](const std::string&) { return TableFile{Inflate(ItemFile())}; });
}

// The best that zlib can do: one call, into a buffer of the right size that is already mapped.
void InflateAlone(benchmark::State& state) {
  std::string file = ItemFile();
  std::string out = Inflate(file);
  for (auto _ : state) {
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(file.data()),
                    .avail_in = static_cast<uInt>(file.size()),
                    .next_out = reinterpret_cast<Bytef*>(out.data()),
                    .avail_out = static_cast<uInt>(out.size())};
    inflateInit2(&stream, -MAX_WBITS);
    benchmark::DoNotOptimize(inflate(&stream, Z_FINISH));
    inflateEnd(&stream);
  }
}

void LoadTable(benchmark::State& state) {
  ServeItemFile();
  for (auto _ : state) {
    ConfItem::Init();
    state.PauseTiming();
    ResetService<TableStore>();
    state.ResumeTiming();
  }
}

template <class Find>
void LookUp(benchmark::State& state, Find find) {
  std::mt19937 random(2);
  std::vector<int> keys(kRows);
  for (int& key : keys) key = KeyOf(static_cast<int>(random() % kRows));
  for (auto _ : state) {
    for (const int key : keys) benchmark::DoNotOptimize(find(key));
  }
}

void FindInMap(benchmark::State& state) {
  std::unordered_map<int, const ConfItem*> map;
  for (int row = 0; row < kRows; ++row) map[KeyOf(row)] = nullptr;
  LookUp(state, [&](int key) { return map.find(key)->second; });
}

void GetRow(benchmark::State& state) {
  ServeItemFile();
  ConfItem::Init();
  LookUp(state, [](int key) { return ConfItem::Get(key).Get(); });
  ResetService<TableStore>();
}

BENCHMARK(InflateAlone)->Name("TableLoad/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTable)->Name("TableLoad/Init")->Unit(benchmark::kMillisecond);
BENCHMARK(FindInMap)->Name("TableGet/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(GetRow)->Name("TableGet/Get")->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const int kLoadLimit = RatioLimit("TableLoad/Init", 3);
[[maybe_unused]] const int kGetLimit = RatioLimit("TableGet/Get", 1);

}  // namespace
