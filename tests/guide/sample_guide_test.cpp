// The sample guide rows must lead a player through without a dead end: a step that points at a
// target nobody registers blocks all input for good.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "config/lookups/guide_rows.h"
#include "config/tables/conf_guide_client.h"
#include "guide/model/guide_id.h"
#include "tests/support/sample_tables.h"

namespace {

constexpr int kButtonClick = 4;
constexpr int kTextOnTarget = 12;
constexpr int kFirstTutorialEnd = 430001;
constexpr int kFunctionGuides[] = {1051001, 1060001, 1080001, 1080002, 1090005, 1110001, 1120001,
                                   1150001, 1180001, 1190003, 1200001, 1210001, 1220001, 1240001,
                                   1280001, 2000001, 2000011, 2000021, 2000031, 2000041, 2000051};

// Every number that the client's features and the sample script layer write out. The guide
// driver's own folder is left out: it names steps without registering anything on them.
const std::set<int>& NumbersInFeatures() {
  static const std::set<int> numbers = [] {
    std::set<int> found;
    for (const char* root : {"src", "sandbox/hot"}) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().generic_string();
        if (!entry.is_regular_file() || path.starts_with("src/guide/")) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string body = text.str();
        for (size_t at = 0; at < body.size();) {
          if (!std::isdigit(static_cast<unsigned char>(body[at]))) {
            ++at;
            continue;
          }
          const size_t end = body.find_first_not_of("0123456789", at);
          const size_t stop = end == std::string::npos ? body.size() : end;
          if (stop - at <= 9) found.insert(std::stoi(body.substr(at, stop - at)));
          at = stop;
        }
      }
    }
    return found;
  }();
  return numbers;
}

void ExpectTargetIsRegistered(const ConfGuideClient& step) {
  if (step.type != kButtonClick && step.type != kTextOnTarget) return;
  EXPECT_TRUE(NumbersInFeatures().contains(step.sn))
      << "step " << step.sn << " points at a target that nothing registers";
}

void ExpectTargetsAreRegistered(int first) {
  for (const auto& step : GuideChain(first)) ExpectTargetIsRegistered(*step);
}

class SampleGuide : public testing::Test {
 protected:
  SampleGuide() { LoadSampleTables(); }
};

TEST_F(SampleGuide, TheFirstTutorialRunsFromItsStartToItsLastDialog) {
  const auto steps = GuideChain(GuideId::GuideStartId);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back()->sn, kFirstTutorialEnd);
  EXPECT_EQ(steps.back()->nextId, 0) << "the chain is cut or loops";
  EXPECT_EQ(steps.front()->skipId, kFirstTutorialEnd) << "a skip must still complete it";

  int previous = 0;
  for (const auto& step : steps) {
    // A resume replays the steps up to where it resumes, which is right only while they rise.
    EXPECT_GT(step->sn, previous) << "the steps fall at " << step->sn;
    EXPECT_LE(step->sn, GuideId::kLastTutorialStep);
    EXPECT_NE(step->skipId, 1) << "a skip of " << step->sn << " would leave it unfinished";
    previous = step->sn;
  }
  // A tutorial resumed at any step also goes on to its end.
  for (const ConfGuideClient& step : ConfGuideClient::array()) {
    if (step.sn < GuideId::GuideStartId || step.sn > GuideId::kLastTutorialStep) continue;
    ExpectTargetIsRegistered(step);
    const auto resumed = GuideChain(step.returnId);
    ASSERT_FALSE(resumed.empty()) << step.sn;
    EXPECT_EQ(resumed.back()->sn, kFirstTutorialEnd) << "a resume at " << step.returnId;
  }
}

TEST_F(SampleGuide, EveryFunctionGuideEndsAndPointsOnlyAtRealTargets) {
  for (const int first : kFunctionGuides) {
    const auto steps = GuideChain(first);
    ASSERT_FALSE(steps.empty()) << first;
    EXPECT_EQ(steps.back()->nextId, 0) << "guide " << first << " is cut or loops";
    for (const auto& step : steps) EXPECT_GT(step->sn, GuideId::kLastTutorialStep) << first;
    ExpectTargetsAreRegistered(first);
  }
}

}  // namespace
