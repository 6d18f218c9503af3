// Includes only point to a lower layer, or stay inside one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Folders not named here are features, which may include each other.
constexpr std::string_view kFoundation[] = {"engine", "protocol", "script", "config", "core",
                                            "util",   "net",      "assets", "ui",     "hotupdate"};
// A folder's place in the list is its layer, from engine at 0 up to hotupdate at 9. All features
// share layer 10, app is 11, and whatever is not under src comes out as 12.
constexpr int kFeatures = std::size(kFoundation);
constexpr int kApp = kFeatures + 1;
constexpr int kOutside = kApp + 1;

// Takes a path relative to src, such as "engine/http/http_client.h", which gives 0. The folder is
// looked up from the working directory, so the test must run where src is.
int LayerOf(const std::filesystem::path& file) {
  const std::string folder = *file.begin();
  if (folder == "app") return kApp;
  // This is above every real layer, so a quoted include that does not start with a folder of src
  // fails the check, even one that names a neighbour by its bare file name.
  if (!is_directory("src" / *file.begin())) return kOutside;
  // For a name not in the list, find returns the end, whose distance is exactly kFeatures.
  return static_cast<int>(std::ranges::find(kFoundation, folder) - std::begin(kFoundation));
}

std::vector<std::string> IncludesOf(const std::filesystem::path& file) {
  constexpr std::string_view kDirective = "#include \"";
  std::vector<std::string> includes;
  std::ifstream source(file);
  for (std::string line; std::getline(source, line);) {
    // Only quoted includes at the very start of a line count; those in angle brackets or indented
    // are passed over.
    if (!line.starts_with(kDirective)) continue;
    line.erase(0, kDirective.size());
    includes.push_back(line.substr(0, line.find('"')));
  }
  return includes;
}

bool IsIn(std::string_view subfolder, const std::filesystem::path& file) {
  // The layer is checked first, so the second part of the path is read only for a path that starts
  // with a feature's folder.
  return LayerOf(file) == kFeatures && *std::next(file.begin()) == subfolder;
}

TEST(Layers, IncludesNeverPointUpwards) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    const auto file = entry.path().lexically_relative("src");
    if (file.extension() != ".h" && file.extension() != ".cpp") continue;
    if (file == "app/main.cpp") continue;  // It starts the sandbox.
    for (const std::string& header : IncludesOf(entry)) {
      // Equal layers pass, which is what lets features include each other.
      EXPECT_LE(LayerOf(header), LayerOf(file)) << file << " includes " << header;
      // Within the features' shared layer there is one more rule: a model folder may not include a
      // ui folder, its own feature's or another's.
      EXPECT_FALSE(IsIn("model", file) && IsIn("ui", header)) << file << " includes " << header;
    }
  }
}

// What core/guide_facts.h offers. A file outside the guide includes the guide's manager only for
// something else, so that asking whether a guide runs, or offering a step's target, ties no feature
// to the guide.
TEST(Layers, FeaturesAskTheGuideThroughItsFacts) {
  const std::set<std::string> offered = {"Id",
                                         "IsGuide",
                                         "IsAccwiz",
                                         "IsForceGuide",
                                         "GetGuideTf",
                                         "Add",
                                         "Remove",
                                         "Contains",
                                         "RefreshGuideTarget",
                                         "TransparentCover",
                                         "Next",
                                         "NextIfGuide",
                                         "SetAccwiz",
                                         "SetLocalAccwiz",
                                         "IsCompleteAccwiz",
                                         "StoryResourceDownload"};
  // The second group is the member's name: "GuideManager::Instance().Next" and
  // "GuideManager::Next" both give "Next". A bare "GuideManager&" gives an empty name, which is
  // not on the list and so counts as a real need.
  const std::regex use(R"(\bGuideManager\b(::Instance\(\)\s*\.\s*|::)?(\w*))");
  const std::regex other(
      R"(\b(GuideId|GuideBattleData|GuideMaskOverlay|GuideDialogOverlay|ConfGuideClient)\b)");
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    const auto file = entry.path().lexically_relative("src");
    if (*file.begin() == "guide" || !entry.is_regular_file()) continue;
    const auto includes = IncludesOf(entry);
    if (std::ranges::find(includes, "guide/model/guide_manager.h") == includes.end()) continue;
    std::ostringstream read;
    read << std::ifstream(entry.path()).rdbuf();
    const std::string text = read.str();
    bool needs_the_guide = std::regex_search(text, other);
    for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it) {
      // One name that is not offered is enough to justify the include. A file that includes the
      // manager without naming it has no such use and fails too.
      needs_the_guide |= !offered.contains((*it)[2].str());
    }
    EXPECT_TRUE(needs_the_guide) << file << " asks only what core/guide_facts.h offers";
  }
}

}  // namespace
