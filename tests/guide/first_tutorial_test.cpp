// A newcomer plays the first tutorial on the sample rows with real taps, from its first dialog to
// the city that it leaves behind.
#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "campaign/model/mission_model.h"
#include "config/tables/conf_guide_client.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/graphics/screen.h"
#include "engine/layout/fitters.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "guide/model/guide_id.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "home/model/home_model.h"
#include "items/model/item_model.h"
#include "items/model/req_base_data.h"
#include "player/model/player_model.h"
#include "protocol/guide.pb.h"
#include "sandbox/server/world.h"
#include "tests/support/growth_hand_over.h"
#include "tests/support/guide_hints.h"
#include "tests/support/played_game.h"
#include "tools/driver/target.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

constexpr int kLastStep = 430001;
constexpr int kStrongholdAfter = 106;
constexpr int kUpgradeButton = 220005;
constexpr int kLevelUpButton = 320006;
constexpr int kAscendButton = 360003;
constexpr int kLevelUpResultOk = 320008;
constexpr int kPupil = 900001;
constexpr int kClaimTask = 420003;
constexpr int kFirstChapterBattle = 200001;
constexpr int kFirstResultOk = 200008;
constexpr int kAfterFirstBattle = 210002;
constexpr int kMostSteps = 120;
constexpr char kDialogNext[] = "Window_GuideDialog/RightLowerNext/NextBtn";
constexpr char kName[] = "Wendelin";
constexpr char kAvatar[] = "Sorceress";
constexpr int kAvatarChoices = 6;
constexpr int kGreetingStep = 90002;
constexpr int kChoosePool = 120003;
constexpr int kChooseHeroPool = 160003;
constexpr int kArrowClearSteps[] = {120005, 200008, 320001, 320002, 360002, 360003, 420003, 420004};

enum Kind { kDialog = 1, kButtonClick = 4, kOpenChangeName = 9, kBattleOperate = 10 };

GuideManager& Guide() { return GuideManager::Instance(); }

// The number in a shown amount, whatever groups its digits.
int64_t AmountIn(std::string_view text) {
  int64_t amount = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') amount = amount * 10 + (c - '0');
  }
  return amount;
}

class FirstTutorial : public testing::Test {
 protected:
  explicit FirstTutorial(std::string language = "en", std::string_view avatar = kAvatar)
      : player({}, std::move(language)), avatar_(avatar) {}

  void SetUp() override {
    player.Server().GetWorld().first_tutorial = true;
    if (window_) player.UseWindow(*window_);
    player.LogIn();
  }

  // Does what the current step asks, as a player would, and waits until the step changes.
  void Play() {
    const int step = Guide().Id();
    const auto row = ConfGuideClient::Get(step);
    ASSERT_TRUE(row) << "step " << step << " has no row";
    switch (row->type) {
      case kDialog: player.Click(kDialogNext); break;
      case kBattleOperate:
        player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); },
                         "the cell of step " + std::to_string(step));
        player.Wait(0.5);
        // A move on the board is read against the whole board.
        ExpectTipsClear(step, Guide().GetGuideTf()->Parent().Get());
        player.Click(Format("Board/Cell_{0}_{1}", row->startPos.at(0), row->startPos.at(1)));
        break;
      case kButtonClick:
        player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); },
                         "the target of step " + std::to_string(step));
        player.Wait(0.5);  // As long as a player takes to see what the hand points at.
        ExpectTipsClear(step);
        if (step == kChoosePool || step == kChooseHeroPool)
          guide_hints::ExpectShownWholeInList(player, "Window_Summon/ScrollView",
                                              Guide().GetGuideTf(), step);
        player.Click(Guide().GetGuideTf());
        break;
      case kOpenChangeName:
        player.WaitForWindow(WindowType::Window_SetName);
        ChooseAvatar(avatar_);
        player.Type("InputField_Name", name_);
        player.Click("GameButton_ConFirm");
        break;
      default: break;  // The step goes on by itself.
    }
    player.WaitUntil([step] { return Guide().Id() != step; },
                     "step " + std::to_string(step) + " to be done", 60);
  }

  void ChooseAvatar(std::string_view name) {
    for (int i = 1; i <= kAvatarChoices; ++i) {
      const std::string item = Format("Rect_Head/HeadItem{0}", i);
      if (player.TextOf(item + "/Text_Name") == name) return player.Click(item);
    }
    ADD_FAILURE() << "no avatar " << name;
  }

  // A tip leaves its target, the texts that it carries (a caption below a round button, a price
  // above it) and the arrow that points at it to be seen; on the battle board, all of `board`.
  void ExpectTipsClear(int step, const Node* board = nullptr) {
    Node& target = *Guide().GetGuideTf();
    const Rect arrow = guide_hints::ArrowSweep(player);
    std::vector<std::pair<std::string, Rect>> kept{{"the target", target.CanvasRect()},
                                                   {"the arrow", arrow}};
    target.Walk([&](Node& node) {
      const auto* label = node.Peek<Label>();
      if (node.IsActiveInTree() && label && !label->Text().empty())
        kept.emplace_back("the target's \"" + label->PlainText() + "\"", node.CanvasRect());
    });
    for (const char* tip : guide_hints::kBoxes) {
      if (!player.Sees(tip)) continue;
      const Rect box = player.Find(tip)->CanvasRect();
      for (const auto& [what, rect] : kept)
        EXPECT_FALSE(box.Overlaps(rect)) << tip << " covers " << what << " at step " << step;
    }
    guide_hints::ExpectWordsInSight(player, step, target, arrow, true, board);
    ExpectArrowClear(step, target, arrow);
    ExpectFrameRoundItsTexts(step, target);
    guide_hints::ExpectFrameRoundItsBadges(player, step, target);
  }

  // Where the lines of a label are drawn, in canvas space.
  static Rect Drawn(const Label& label) {
    const PlacedText placed{label.Shown(), label.GetNode().LocalRect(), label.Alignment()};
    std::optional<Rect> all;
    for (const TextLine& line : placed.layout.lines) {
      if (line.width <= 0) continue;
      const Vec2 corner = placed.CornerOf(line);
      const Rect drawn = label.GetNode().ToCanvas().Apply(
          Rect{corner - Vec2(0, line.Height()), corner + Vec2(line.width, 0)});
      all = all ? Rect{glm::min(all->min, drawn.min), glm::max(all->max, drawn.max)} : drawn;
    }
    return all.value_or(Rect{});
  }

  // The frame round the target goes round the texts that the target carries, a caption below a
  // round button or a price above it, and through none of them.
  void ExpectFrameRoundItsTexts(int step, Node& target) {
    constexpr char kFrame[] = "Window_GuideMask/MaskTarget/BlackM";
    if (!player.Sees(kFrame)) return;
    const Rect frame = player.Find(kFrame)->CanvasRect();
    target.Walk([&](Node& node) {
      const auto* label = node.Peek<Label>();
      if (!IsShown(node) || !label || label->Text().empty()) return;
      const Rect text = Drawn(*label);
      if (text.IsEmpty() || !frame.Overlaps(text)) return;
      EXPECT_EQ(frame.Intersection(text), text)
          << "the frame cuts \"" << label->PlainText() << "\" at step " << step;
    });
  }

  // The arrow hides none of the window's texts, such as a count beside the button it points at.
  // Where a step points at a button that pays or shows what was won, or beside the facts of a
  // hero, the hint and the frame around the target do not either: the name of the summoned hero,
  // the names of the loot, the rewards of a task, a skill's description. Only what is drawn
  // counts: a faded-out text is not hidden by them.
  void ExpectArrowClear(int step, Node& target, Rect arrow) {
    const bool all = std::ranges::count(kArrowClearSteps, step) > 0;
    std::vector<std::pair<std::string, Rect>> covers{{"the arrow", arrow}};
    if (all) {
      std::vector<const char*> drawn{"Window_GuideMask/MaskTarget/BlackM"};
      // Where no place near the target leaves every word, its box stands near and covers some.
      if (std::ranges::count(guide_hints::kHintsOverWords, step) == 0)
        drawn.insert(drawn.end(), std::begin(guide_hints::kBoxes), std::end(guide_hints::kBoxes));
      for (const char* cover : drawn) {
        if (player.Sees(cover)) covers.emplace_back(cover, player.Find(cover)->CanvasRect());
      }
    }
    auto& window = const_cast<Node&>(LayerManager::WindowOf(target));
    for (const Ref<Label>& label : AllShown<Label>(window)) {
      const Node& node = label->GetNode();
      if (label->Text().empty() || node.IsWithin(target)) continue;
      for (const auto& [what, rect] : covers)
        EXPECT_FALSE(rect.Overlaps(guide_hints::LettersOf(*label)))
            << what << " covers \"" << label->PlainText() << "\" at step " << step;
    }
  }

  std::vector<int> PlayToTheEnd() {
    std::vector<int> passed;
    for (int i = 0; i < kMostSteps && Guide().IsGuide(); ++i) {
      passed.push_back(Guide().Id());
      Play();
      if (testing::Test::HasFatalFailure()) break;
    }
    return passed;
  }

  Driver player;
  std::string_view avatar_;
  std::string name_ = kName;
  std::optional<WindowPixels> window_;
};

class FirstTutorialInGerman : public FirstTutorial {
 protected:
  FirstTutorialInGerman() : FirstTutorial("de", "Zauberin") {}
};

TEST_F(FirstTutorial, RunsFromItsFirstDialogToACityThatKeepsWhatItGave) {
  ASSERT_EQ(Guide().Id(), GuideId::GuideStartId);
  const std::vector<int> passed = PlayToTheEnd();
  ASSERT_FALSE(passed.empty());
  EXPECT_EQ(passed.back(), kLastStep);
  EXPECT_FALSE(Guide().IsGuide());
  for (const int step : {20001, 90001, 120004, 200001, 220006, 320006, 360003, 420003})
    EXPECT_THAT(passed, testing::Contains(step));
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSComleteNewGuide>().size(), 1u);
  EXPECT_TRUE(PlayerModel::Instance().finishOfflineGuide());

  player.Restart();
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_EQ(PlayerModel::Instance().Name(), kName);
  EXPECT_EQ(HomeModel::Instance().StrongholdLevel(), kStrongholdAfter % 100);
  EXPECT_TRUE(HeroModel::Instance().GetDataByKey(kPupil));
}

// The naming takes a name that another player bears, as nothing is sent before the end; the end
// is refused as a rename would be, and the player chooses again in the rename window, which is
// free for it, once the tutorial has gone on to its end.
TEST_F(FirstTutorial, ANameThatAnotherPlayerBearsIsChosenAgainAtTheEnd) {
  name_ = "Edric the Bold";
  const std::string before = PlayerModel::Instance().Name();
  const int free_renames = PlayerModel::Instance().FreeCnTimes();
  PlayToTheEnd();
  EXPECT_FALSE(Guide().IsGuide());
  player.Settle();
  EXPECT_TRUE(PlayerModel::Instance().finishOfflineGuide());
  EXPECT_EQ(PlayerModel::Instance().Name(), before);
  EXPECT_TRUE(player.SeesText(Tr("UI_Window_SetNameScript_01")));
  ASSERT_TRUE(player.IsOpen(WindowType::Window_ChangeName));
  EXPECT_EQ(player.TextOf("InputField_Name"), name_);

  player.Type("InputField_Name", "Edric the Brave");
  player.Click("GameButton_Notarize");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_ChangeName));
  EXPECT_EQ(PlayerModel::Instance().Name(), "Edric the Brave");
  EXPECT_EQ(PlayerModel::Instance().FreeCnTimes(), free_renames) << "the rename is still to come";
  player.Restart();
  EXPECT_EQ(PlayerModel::Instance().Name(), "Edric the Brave");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_ChangeName));
}

// The tutorial raises the hero in the roster itself before the result opens, and keeps no
// experience at a level that cannot be left, as the server does not.
TEST_F(FirstTutorial, TheLevelUpResultShowsWhatTheFeedingGave) {
  constexpr const char* kGains[] = {"Text_AddLevel", "Text_AddAtt", "Text_AddDef", "Text_AddHp",
                                    "Text_AddExp"};
  while (Guide().IsGuide() && Guide().Id() != kLevelUpButton) Play();
  ASSERT_EQ(Guide().Id(), kLevelUpButton);
  std::vector<std::string> foreseen;
  for (const char* gain : kGains) foreseen.push_back(player.TextOf(gain));
  EXPECT_EQ(foreseen.front(), "(+4)");

  while (Guide().IsGuide() && Guide().Id() != kLevelUpResultOk) Play();
  ASSERT_EQ(Guide().Id(), kLevelUpResultOk);
  player.WaitForWindow(WindowType::Window_HeroLevelUpResult);
  EXPECT_EQ(player.TextOf("Text_HeroLevel"), "10");
  for (size_t i = 0; i < std::size(kGains); ++i) {
    EXPECT_EQ(player.TextOf(kGains[i]), foreseen[i]) << kGains[i];
    EXPECT_NE(player.TextOf(kGains[i]), "(+0)") << kGains[i];
  }
}

// A step that pays takes what its window shows from what the top bar shows, at once, and the
// server holds the same once the tutorial is done. The ascension's materials leave the bag alike.
TEST_F(FirstTutorial, WhatAStepChargesIsChargedAndShown) {
  const auto held = [] {
    const PlayerModel& me = PlayerModel::Instance();
    return std::pair{me.Food(), me.Mineral()};
  };
  const auto shown = [&] {
    return std::pair{AmountIn(player.TextOf("Rect_Food/Text_Amount")),
                     AmountIn(player.TextOf("Rect_Mineral/Text_Amount"))};
  };
  // Item sn to the count that the bag should hold once the ascension has taken what it named.
  std::map<int, int> bag;
  const auto in_bag = [&] {
    std::map<int, int> counts;
    for (const auto& [sn, count] : bag) counts[sn] = ItemModel::Instance().GetNumByID(sn);
    return counts;
  };
  int paid = 0;
  for (int i = 0; i < kMostSteps && Guide().IsGuide(); ++i) {
    const int step = Guide().Id();
    std::pair<int64_t, int64_t> cost{0, 0};
    if (step == kUpgradeButton) cost.second = AmountIn(player.TextOf("Text_NeedTokNum"));
    if (step == kLevelUpButton) cost.first = AmountIn(player.TextOf("Text_CostNums"));
    if (step == kAscendButton) {
      const auto& sheet = HeroSelection::Instance().ascension.ReqBaseDatas;
      cost.first = sheet.at(0).NeedNum;
      for (const ReqBaseData& material : sheet | std::views::drop(1)) {
        EXPECT_GT(material.NeedNum, 0) << material.ListID;
        bag[material.ListID] = ItemModel::Instance().GetNumByID(material.ListID) - material.NeedNum;
      }
      EXPECT_FALSE(bag.empty()) << "the ascension's sheet names no material";
    }
    const auto before = held();
    Play();
    if (testing::Test::HasFatalFailure()) return;
    if (cost == std::pair<int64_t, int64_t>{0, 0}) continue;
    ++paid;
    EXPECT_GT(cost.first + cost.second, 0) << step;
    EXPECT_EQ(held(), std::pair(before.first - cost.first, before.second - cost.second)) << step;
    EXPECT_EQ(in_bag(), bag) << step;
  }
  EXPECT_EQ(paid, 3);
  const auto end = held();
  player.WaitUntil([&] { return shown() == end; }, "the top bar to show what is held");
  player.Settle();
  EXPECT_EQ(in_bag(), bag) << "once the tutorial is done";
  player.Restart();
  EXPECT_EQ(held(), end);
  EXPECT_EQ(in_bag(), bag) << "after a restart";
}

// A restart in the middle of the tutorial plays its steps again on the server's bag, which takes
// the ascension's materials once, as before the restart.
TEST_F(FirstTutorial, TheAscensionsMaterialsAreTakenOnceOverARestart) {
  std::map<int, int> bag;
  while (Guide().IsGuide() && Guide().Id() != kAscendButton) Play();
  ASSERT_EQ(Guide().Id(), kAscendButton);
  for (const ReqBaseData& material :
       HeroSelection::Instance().ascension.ReqBaseDatas | std::views::drop(1)) {
    bag[material.ListID] = ItemModel::Instance().GetNumByID(material.ListID) - material.NeedNum;
  }
  ASSERT_FALSE(bag.empty());
  Play();
  const auto in_bag = [&] {
    std::map<int, int> counts;
    for (const auto& [sn, count] : bag) counts[sn] = ItemModel::Instance().GetNumByID(sn);
    return counts;
  };
  EXPECT_EQ(in_bag(), bag);
  // A step or two later, the resume no longer goes back to before the ascension.
  const int rank = HeroModel::Instance().GetDataByKey(kPupil)->Dhero->getRank();
  Play();
  Play();
  player.Restart();
  ASSERT_TRUE(Guide().IsGuide());
  ASSERT_EQ(HeroModel::Instance().GetDataByKey(kPupil)->Dhero->getRank(), rank) << Guide().Id();
  EXPECT_EQ(in_bag(), bag) << Guide().Id();
}

// The first chapter battle's result shows what the tutorial pays for it, and no more: once its OK
// is tapped, the top bar and the player hold all of it. A newcomer taps OK as soon as the hand
// points at it, so the amounts have counted up to the whole by then.
TEST_F(FirstTutorial, TheFirstVictoryPaysWhatItsResultShows) {
  const PlayerModel& me = PlayerModel::Instance();
  while (Guide().IsGuide() && Guide().Id() != kFirstChapterBattle) Play();
  ASSERT_EQ(Guide().Id(), kFirstChapterBattle);
  const int64_t food = me.Food();
  const int64_t iron = me.Mineral();
  while (Guide().IsGuide() && Guide().Id() != kFirstResultOk) Play();
  ASSERT_EQ(Guide().Id(), kFirstResultOk);
  player.WaitForWindow(WindowType::Window_BattleResult);
  player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); }, "the hand on OK");
  std::vector<int64_t> shown;
  for (const Ref<Node>& cell : player.Find("Window_BattleResult/Rect_Tokens")->Children())
    shown.push_back(AmountIn(player.TextOf(cell->Find("Text_Nums"))));
  EXPECT_FALSE(player.Sees("Window_BattleResult/Rect_Items")) << "the tutorial pays no loot";

  while (Guide().IsGuide() && Guide().Id() != kAfterFirstBattle) Play();
  ASSERT_EQ(Guide().Id(), kAfterFirstBattle);
  std::vector<int64_t> paid{me.Food() - food, me.Mineral() - iron};
  std::erase(paid, 0);
  std::ranges::sort(shown);
  std::ranges::sort(paid);
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown, paid);
  player.WaitUntil(
      [&] {
        return AmountIn(player.TextOf("Rect_Food/Text_Amount")) == me.Food() &&
               AmountIn(player.TextOf("Rect_Mineral/Text_Amount")) == me.Mineral();
      },
      "the top bar to show what is held");
}

// The greeting after naming speaks to whoever the player chose to be.
// The task list that the tutorial opens counts the battles it fought, as the server does at its
// end.
TEST_F(FirstTutorial, TheTasksCountWhatTheTutorialDidAsItGoes) {
  std::map<int, int> shown;
  for (int i = 0; i < kMostSteps && Guide().IsGuide(); ++i) {
    if (Guide().Id() == kClaimTask) {
      for (const MissionPtr& mission : MissionModel::Instance().GetAllValues())
        shown[mission->MissionSn] = mission->Progress;
    }
    Play();
    if (testing::Test::HasFatalFailure()) return;
  }
  ASSERT_FALSE(shown.empty());
  player.Wait(2);
  int compared = 0;
  for (const MissionPtr& mission : MissionModel::Instance().GetAllValues()) {
    const auto mid = shown.find(mission->MissionSn);
    if (mid == shown.end()) continue;
    ++compared;
    EXPECT_EQ(mid->second, mission->Progress) << "task " << mission->MissionSn;
  }
  EXPECT_GE(compared, 3);
}

TEST_F(FirstTutorial, TheGreetingNamesThePlayerWithoutATitle) {
  while (Guide().IsGuide() && Guide().Id() != kGreetingStep) Play();
  ASSERT_EQ(Guide().Id(), kGreetingStep);
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText(kName));
  EXPECT_FALSE(player.SeesText("Lord "));
}

// German texts run longer, and a tablet's window lays the windows out wider; the tips and arrows
// still leave every word to be seen.
class FirstTutorialInEachShape : public FirstTutorial,
                                 public testing::WithParamInterface<std::optional<WindowPixels>> {
 protected:
  FirstTutorialInEachShape() : FirstTutorial("de", "Zauberin") { window_ = GetParam(); }
};

TEST_P(FirstTutorialInEachShape, RunsToItsEndWithNoTipOverAText) {
  const std::vector<int> passed = PlayToTheEnd();
  ASSERT_FALSE(passed.empty());
  EXPECT_EQ(passed.back(), kLastStep);
}

INSTANTIATE_TEST_SUITE_P(InGerman, FirstTutorialInEachShape,
                         testing::Values(std::nullopt, WindowPixels{540, 960},
                                         WindowPixels{720, 960}),
                         [](const auto& info) {
                           return info.param ? std::to_string(info.param->width) + "x" +
                                                   std::to_string(info.param->height)
                                             : std::string("AsDrawn");
                         });

// The name that the naming window offers until the player types one speaks the game's language.
TEST_F(FirstTutorialInGerman, TheNameOfferedAtFirstIsGerman) {
  while (Guide().IsGuide() && ConfGuideClient::Get(Guide().Id())->type != kOpenChangeName) Play();
  player.WaitForWindow(WindowType::Window_SetName);
  const std::string offered = player.TextOf("InputField_Name");
  EXPECT_THAT(offered, testing::StartsWith("Wächter"));
  EXPECT_THAT(offered, testing::Not(testing::HasSubstr("Warden")));
}

// The hint calls the pool that it points at by the name on its card.
TEST_F(FirstTutorialInGerman, TheSummonHintNamesThePoolAsItsCardDoes) {
  while (Guide().IsGuide() && Guide().Id() != kChoosePool) Play();
  ASSERT_EQ(Guide().Id(), kChoosePool);
  player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); });
  player.Wait(0.5);
  const std::string card = ToLower(player.TextOf(Guide().GetGuideTf()->Find("TitleText")));
  ASSERT_FALSE(card.empty());
  std::string hint;
  for (const char* tip : {"Window_GuideMask/GuideText1", "Window_GuideMask/GuideText2"}) {
    if (player.Sees(tip)) hint += ToLower(player.TextOf(tip));
  }
  EXPECT_THAT(hint, testing::HasSubstr(card));
}

// The badge on Heroes counts the heroes not looked at yet, from the first the tutorial gives; once
// its hero list has shown them they are new no more, neither after the tutorial nor after a
// restart.
TEST_F(FirstTutorial, TheHeroesItsListShowedStaySeenAndTheBadgeCountsTheOthers) {
  const auto unseen = [] {
    return std::ranges::count_if(HeroModel::Instance().GetAllValues(),
                                 [](const HeroPtr& hero) { return hero->IsNew; });
  };
  bool listed = false;
  for (int i = 0; i < kMostSteps && Guide().IsGuide(); ++i) {
    const int step = Guide().Id();
    Play();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::Hero), unseen())
        << "after step " << step;
    listed = listed || player.IsOpen(WindowType::WINDOW_HEROLIST);
    if (listed && !player.IsOpen(WindowType::WINDOW_HEROLIST))
      EXPECT_EQ(unseen(), 0) << "after step " << step;
  }
  ASSERT_TRUE(listed);
  for (const bool restarted : {false, true}) {
    if (restarted) player.Restart();
    player.Wait(1);
    EXPECT_FALSE(player.Sees("GameButton_heroes/RedDot")) << restarted;
    player.Open(WindowType::WINDOW_HEROLIST);
    EXPECT_FALSE(player.Sees("Rect_New")) << restarted;
    player.Click("gameButton_Close");
  }
}

// A tap within the frame round a ball of the bottom bar, beside the ball itself, where the frame
// takes in its caption and badge, opens what the ball opens.
TEST_F(FirstTutorial, ATapWithinTheFrameReachesItsTarget) {
  constexpr int kOpenPortal = 120002;
  constexpr int kOpenHeroes = 310001;
  constexpr char kFrame[] = "Window_GuideMask/MaskTarget/BlackM";
  for (const int framed : {kOpenPortal, kOpenHeroes}) {
    while (Guide().IsGuide() && Guide().Id() != framed) {
      Play();
      if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(Guide().Id(), framed);
    player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); }, "the target");
    player.Wait(0.5);
    ASSERT_TRUE(player.Sees(kFrame)) << framed;
    const Rect frame = player.Find(kFrame)->CanvasRect();
    const Rect hole = player.Find("Window_GuideMask/MaskTarget")->CanvasRect();
    // Halfway across the widest strip of the frame beyond the hole.
    const float below = hole.min.y - frame.min.y;
    const float above = frame.max.y - hole.max.y;
    const float left = hole.min.x - frame.min.x;
    const float right = frame.max.x - hole.max.x;
    const Vec2 middle = hole.Center();
    Vec2 point{middle.x, hole.max.y + above / 2};
    if (below > std::max({above, left, right})) point = {middle.x, hole.min.y - below / 2};
    if (left > std::max({above, below, right})) point = {hole.min.x - left / 2, middle.y};
    if (right > std::max({above, below, left})) point = {hole.max.x + right / 2, middle.y};
    ASSERT_FALSE(hole.Contains(point)) << framed;
    player.ClickAt(CanvasToScreen(point));
    player.Wait(1);
    EXPECT_NE(Guide().Id(), framed) << "a tap within the frame at step " << framed;
  }
}

// Skipped, the tutorial shows no hero list: the heroes that it leaves are in the roster and new at
// once, on the badge as after a restart, until the list has been seen.
TEST_F(FirstTutorial, SkippedItLeavesItsHeroesNewUntilTheListIsSeen) {
  const auto roster = [] {
    std::map<int, bool> heroes;
    for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) heroes[hero->ID] = hero->IsNew;
    return heroes;
  };
  const auto badge = [] { return RedDotManager::Instance().GetPoint(RedDotType::Hero); };
  player.Click("Window_GuideDialog/LeftLowerSkip/SkipBtn");
  player.WaitUntil([] { return Guide().Id() == kLastStep; }, "the last dialog");
  Play();
  player.Wait(1);
  const std::map<int, bool> left = roster();
  const int unseen = badge();
  EXPECT_GT(unseen, 0);
  EXPECT_TRUE(player.Sees("GameButton_heroes/RedDot"));
  player.Restart();
  EXPECT_EQ(roster(), left);
  EXPECT_EQ(badge(), unseen);
  player.Open(WindowType::WINDOW_HEROLIST);
  EXPECT_TRUE(player.Sees("Rect_New"));
  player.Click("gameButton_Close");
  EXPECT_FALSE(player.Sees("GameButton_heroes/RedDot"));
  player.Restart();
  EXPECT_FALSE(player.Sees("GameButton_heroes/RedDot"));
  player.Open(WindowType::WINDOW_HEROLIST);
  EXPECT_FALSE(player.Sees("Rect_New"));
}

TEST_F(FirstTutorial, QuittingMidwayResumesAtTheStepsReturn) {
  while (Guide().Id() < 120002) Play();
  const int at = Guide().Id();
  player.Restart();
  EXPECT_EQ(Guide().Id(), ConfGuideClient::Get(at)->returnId);
  EXPECT_EQ(PlayerModel::Instance().Name(), kName);
}

TEST_F(FirstTutorial, TheFirstDialogsSkipCompletesIt) {
  player.Click("Window_GuideDialog/LeftLowerSkip/SkipBtn");
  player.WaitUntil([] { return Guide().Id() == kLastStep; }, "the last dialog");
  Play();
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_EQ(player.Server().Requests<msg::CSComleteNewGuide>().size(), 1u);

  // The stage that the tutorial counts as won is won on the map at once, not at the next login.
  player.Wait(3);
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("Item[1]/GameButton_Atk"));

  player.Restart();
  EXPECT_FALSE(Guide().IsGuide());
}

// From the tap on Ascend until its result is up, something stays over the city every frame: the
// animation hands over to the result, so a tap in between is not left for a window that comes
// later.
void AscendsWithNothingBareBetween(Driver& player, FunctionRef<void()> play) {
  while (Guide().IsGuide() && Guide().Id() != kAscendButton) play();
  ASSERT_EQ(Guide().Id(), kAscendButton);
  player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); }, "the hand on Ascend");
  player.Click(Guide().GetGuideTf());
  ASSERT_TRUE(player.IsOpen(WindowType::Window_HeroAnimation));
  const int bare = FramesBareUntilTheResult(player, WindowType::Window_HeroAscendResult);
  ASSERT_TRUE(player.IsOpen(WindowType::Window_HeroAscendResult));
  EXPECT_EQ(bare, 0);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_HeroAnimation));
  player.WaitUntil([] { return Guide().Id() != kAscendButton + 1; }, "the step of the result");
  player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); }, "the hand on OK");
  EXPECT_TRUE(player.IsOpen(WindowType::Window_HeroAscendResult));
}

TEST_F(FirstTutorial, TheAscensionsResultFollowsItsAnimationWithNothingBareBetween) {
  AscendsWithNothingBareBetween(player, [this] { Play(); });
}

TEST_F(FirstTutorialInGerman, TheAscensionsResultFollowsItsAnimationWithNothingBareBetween) {
  AscendsWithNothingBareBetween(player, [this] { Play(); });
}
}  // namespace
