// The largest atlas page that the home city draws, its ground: decoded as the game decodes it,
// against libpng's own reader.

#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "engine/backend/picture_file.h"
#include "engine/base/service.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "engine/template/atlas.h"

namespace {

// Empty when the content has not been built.
const std::string& GroundPage() {
  static const std::string kPage = [] {
    try {
      return Bundle::Open(Service<AppFolders>().Content() /
                          "gameassets/android/assetbundles/assets/gameassets/atlas/"
                          "homeground.bundle")
          ->Read(Atlas::PageEntry(0));
    } catch (const StorageError&) {
      return std::string();
    }
  }();
  return kPage;
}

template <class Decode>
void DecodePage(benchmark::State& state, Decode decode) {
  const std::string& page = GroundPage();
  std::string error;
  if (!decode(page, error)) {
    state.SkipWithError(page.empty() ? "the home ground's bundle is not there" : error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(decode(page, error));
}

BENCHMARK_CAPTURE(DecodePage, baseline, DecodePngWithLibpng)
    ->Name("PageDecode/baseline")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodePage, game, DecodePictureQuietly)
    ->Name("PageDecode/Decode")
    ->Unit(benchmark::kMillisecond);
[[maybe_unused]] const int kDecodeLimit = RatioLimit("PageDecode/Decode", 1);

}  // namespace
