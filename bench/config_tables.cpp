// A table of 100,000 items: loading it against inflating its file with the fastest inflate at
// hand, and Get against a std map. Then a row of a table of 1,000,000 items against one of 1,000.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <libdeflate.h>

#include <random>
#include <unordered_map>

#include "bench/figures.h"
#include "config/config_util.h"
#include "config/table_writer.h"
#include "config/tables/conf_item.h"
#include "engine/storage/deflate.h"

namespace {

constexpr int kRows = 100000;
constexpr int kFewRows = 1000;
constexpr int kManyRows = 1000000;

// Keys come in runs of a hundred, as computed keys do.
int KeyOf(int row) { return row / 100 * 1000 + row % 100; }

std::string MakeItemFile(int rows) {
  std::mt19937 random(1);
  std::string csv = "sn,name,icon,tips,des,star,type,useType,addNum,p1,order\n";
  for (int row = 0; row < rows; ++row) {
    csv += fmt::format(
        "{0},item_name_{0},icon_item_{1},item_tips_{0},item_des_{0},{2},{3},{4},{5},{6},{7}\n",
        KeyOf(row), random() % 5000, random() % 6, random() % 12, random() % 32, random() % 100000,
        row % 4 == 0 ? "1|2|3" : "", row);
  }
  return WriteTable(ConfItem::kSchema, std::array{ParseCsv(csv, "Item.csv")});
}

const std::string& ItemFile() {
  static const std::string kFile = MakeItemFile(kRows);
  return kFile;
}

// As the game reads a table: the file is inflated on each load.
void ServeItemFile(const std::string& file) {
  ConfigUtil::SetSource([&file](const std::string&) { return TableFile{InflateToBuffer(file)}; });
}

// The best that libdeflate can do: one call, into a buffer of the right size that is already
// mapped.
void InflateAlone(benchmark::State& state) {
  const std::string& file = ItemFile();
  std::string out = Inflate(file);
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  for (auto _ : state) {
    benchmark::DoNotOptimize(libdeflate_deflate_decompress(decompressor, file.data(), file.size(),
                                                           out.data(), out.size(), nullptr));
  }
  libdeflate_free_decompressor(decompressor);
}

void LoadTable(benchmark::State& state) {
  ServeItemFile(ItemFile());
  for (auto _ : state) {
    ConfItem::Init();
    state.PauseTiming();
    ResetService<TableStore>();
    state.ResumeTiming();
  }
}

// Loads and drops the table of `rows` as often as it takes to read a million rows, so that the
// figures of both sizes are a row's cost times the same count.
void LoadRows(benchmark::State& state, int rows) {
  const std::string file = MakeItemFile(rows);
  ServeItemFile(file);
  for (auto _ : state) {
    for (int read = 0; read < kManyRows; read += rows) {
      ConfItem::Init();
      ResetService<TableStore>();
    }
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
  ServeItemFile(ItemFile());
  ConfItem::Init();
  LookUp(state, [](int key) { return ConfItem::Get(key).Get(); });
  ResetService<TableStore>();
}

BENCHMARK(InflateAlone)->Name("TableLoad/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTable)->Name("TableLoad/Init")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadRows, baseline, kFewRows)->Name("TableRows/baseline")->Iterations(2);
BENCHMARK_CAPTURE(LoadRows, million, kManyRows)->Name("TableRows/million")->Iterations(2);
BENCHMARK(FindInMap)->Name("TableGet/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(GetRow)->Name("TableGet/Get")->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const int kLoadLimit = RatioLimit("TableLoad/Init", 1.2);
[[maybe_unused]] const int kRowsLimit = RatioLimit("TableRows/million", 1.1);
[[maybe_unused]] const int kGetLimit = RatioLimit("TableGet/Get", 1);

}  // namespace
