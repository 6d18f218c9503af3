#include <gmock/gmock.h>

#include "assets/update/update_host.h"
#include "campaign/reward_box.h"
#include "campaign/ui/energy/ad_windows.h"
#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "engine/controls/button.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "items/params.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/battle.h"
#include "shop/params.h"
#include "tests/support/played_game.h"
#include "tools/gallery/checks.h"
#include "ui/framework/notch.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/tips/toast.h"

namespace {

constexpr Vec2 kCorner{20, 600};  // Beside any dialog.
constexpr Vec2 kTopOfScreen{0, 4.5F};

class Tips : public PlayedGame {
 protected:
  Action Count() {
    return {Owner::Forever(), [this] { ++calls_; }};
  }

  // The driver's own Click would wait for the catcher to go away.
  void TapThroughCatcher(const Target& target) {
    player.ClickAt(ScreenCentreOf(*player.Find(target)));
  }

  int calls_ = 0;
};

TEST_F(Tips, ATapElsewhereClosesATipAndReachesTheButtonBeneath) {
  AskToConfirm("Title", "Question", Count());
  player.Wait(1);
  TipManager::ShowCommonTip("Food", "Tasty", kTopOfScreen);
  TapThroughCatcher("GameButton_Notarize");
  EXPECT_FALSE(player.SeesText("Tasty"));
  EXPECT_EQ(calls_, 1);
}

// Every tip closes alike on a tap on itself, and the tap ends there: what the tip covers, a
// button say, is not pressed.
TEST_F(Tips, ATapOnATipClosesItAndReachesNothingBeneath) {
  struct Case {
    const char* tip;
    int slot;
    void (*show)(Vec2 over);
  };
  const Case cases[] = {
      {"CommonTips", TipsType::CommonTips,
       [](Vec2 over) { TipManager::ShowCommonTip("Food", "Tasty", over); }},
      {"AllianceTips", TipsType::AllianceTips,
       [](Vec2 over) { TipManager::ShowAllianceTip("Food", "Tasty", over); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    calls_ = 0;
    AskToConfirm("Title", "Question", Count());
    player.Wait(1);
    const Ref<Node> button = player.Find("GameButton_Notarize");
    c.show(button->WorldPosition());
    const Rect tip = player.Find(c.tip)->CanvasRect();
    const Rect under = tip.Intersection(button->CanvasRect());
    ASSERT_FALSE(under.IsEmpty());
    player.ClickAt(CanvasToScreen(under.Center()));
    player.Settle();
    EXPECT_FALSE(TipManager::IsShown(c.slot));
    EXPECT_FALSE(TipManager::TipBack()->IsActive());
    EXPECT_EQ(calls_, 0);
    player.Click("GameButton_Notarize");
    EXPECT_EQ(calls_, 1);
  }
}

TEST_F(Tips, ATapOnTheBlockerClosesTheTipFirstAndTheWindowNext) {
  player.Open(WindowType::Window_TwiceNotarize2, TwiceNotarize2Param{});
  TipManager::ShowCommonTip("Food", "Tasty", kTopOfScreen);
  player.ClickAt(kCorner);
  EXPECT_FALSE(TipManager::IsShown(TipsType::CommonTips));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TwiceNotarize2));

  player.ClickAt(kCorner);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceNotarize2));
}

TEST_F(Tips, TheCommonTipIsOnePanelThatKeepsItsPivotAndStaysOnScreen) {
  TipManager::ShowCommonTip("Food", "Tasty", {9, 1}, 0.2F, true);
  const Ref<Node> panel = TipManager::Panel(TipsType::CommonTips);
  EXPECT_EQ(panel->Position(), Vec2(panel->Size().x / 2, 192 - 64));

  TipManager::ShowCommonTip("Iron", "Heavy", {-9, -1}, 0.5F, true);
  player.Wait(1);
  EXPECT_EQ(player.Count("CommonTips"), 1);
  EXPECT_EQ(player.TextOf("CommonTips/Text_Info"), "Heavy");
  EXPECT_EQ(panel->Pivot(), Vec2(0.5F, 0.2F));
  EXPECT_EQ(panel->Position().y, -192 + 400);
  EXPECT_GE(panel->CanvasRect().min.x, -ScreenSize().x / 2);
}

// A tip without a title is just its text: no blank band and no divider above it.
TEST_F(Tips, ATipWithoutATitleIsJustItsText) {
  struct Kind {
    int slot;
    std::string name;
    void (*show)(const std::string& title);
  };
  const Kind kinds[] = {
      {TipsType::CommonTips, "CommonTips",
       [](const std::string& title) { TipManager::ShowCommonTip(title, "Heavy", {0, 0}); }},
      // Its dividers part the sections of an item, and stay hidden for a text alone.
      {TipsType::ItemTips, "ItemTips",
       [](const std::string& title) { TipManager::ShowBigCommonTip(title, "Heavy", {0, 0}); }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    float heights[2] = {};
    Vec2 places[2];
    for (const bool titled : {true, false}) {
      kind.show(titled ? "Iron" : "");
      player.Wait(1);
      EXPECT_EQ(player.TextOf(kind.name + "/Text_Info"), "Heavy");
      EXPECT_EQ(player.Sees(kind.name + "/Text_Name"), titled);
      EXPECT_EQ(player.Sees(kind.name + "/Divider"), titled && kind.slot == TipsType::CommonTips);
      heights[titled] = TipManager::Panel(kind.slot)->Size().y;
      places[titled] = TipManager::Panel(kind.slot)->Position();
    }
    EXPECT_LT(heights[false], heights[true]);
    EXPECT_EQ(places[false], places[true]);
  }
}

// A tip that points at something near the screen's edge moves in by as much as it stands out,
// clear of a notch, and one that fits stays where it was put.
TEST_F(Tips, APointingTipMovesWhollyOntoTheScreenAndOtherwiseKeepsItsPlace) {
  Notch& notch = Service<Notch>();
  const Notch before = notch;
  notch.present = true;
  const Rect screen{-ScreenSize() * 0.5F, ScreenSize() * 0.5F};
  const auto summon_at = [](Vec2 at) {
    TipManager::ShowSummonTip("Drop Rates", "Rare: 70%", "", "", "", "", at, 1);
    return TipManager::Panel(TipsType::SummonTips);
  };
  const auto drop_at = [](Vec2 at) {
    TipManager::ShowDropProbabilityTip("Chances", "Gems: 5%", "Food: 95%", at, 0.5F);
    return TipManager::Panel(TipsType::DropProbabilityTips);
  };

  Ref<Node> tip = summon_at({0.5F, 1});
  player.Wait(1);
  EXPECT_EQ(tip->CanvasPosition(), Vec2(96, 192));

  tip = summon_at({9, 9});
  player.Wait(1);
  EXPECT_NEAR(tip->CanvasRect().max.x, screen.max.x, 0.5F);
  EXPECT_NEAR(tip->CanvasRect().max.y, screen.max.y - notch.top, 0.5F);

  tip = drop_at({-9, -9});
  player.Wait(1);
  EXPECT_NEAR(tip->CanvasRect().min.x, screen.min.x, 0.5F);
  EXPECT_NEAR(tip->CanvasRect().min.y, screen.min.y + notch.bottom, 0.5F);
  notch = before;
}

// The chances of a bag's places stand above its rewards' own, a line between; a bag without
// places shows its rewards' chances right below the title.
TEST_F(Tips, ADropTipWithoutPlacesShowsNoGapAboveItsRewards) {
  for (const auto& [places, shown] : {std::pair{"Place 2: 25.0%", true}, {"", false}}) {
    TipManager::ShowDropProbabilityTip("Chances", places, "Gems: 5%", {0, 0}, 0.5F);
    const Ref<Node> tip = TipManager::Panel(TipsType::DropProbabilityTips);
    EXPECT_EQ(tip->Find("Text_Info2")->IsActive(), shown) << places;
    EXPECT_EQ(tip->Find("Divider")->IsActive(), shown) << places;
    EXPECT_TRUE(tip->Find("Text_Info3")->IsActive());
  }
}

TEST_F(Tips, AnUpdateDialogYieldsOnlyToItsButton) {
  UpdateHost::Instance().ShowRetryDialog(Count());
  player.Back();
  player.ClickAt(kCorner);
  EXPECT_TRUE(TipManager::IsShown(TipsType::Dialog));
  EXPECT_FALSE(player.Sees("Window_Dialog/GameButton_Close"));

  player.Click("Window_Dialog/GameButton_Notarize");
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(TipManager::IsShown(TipsType::Dialog));

  ShowFunctionClosed();
  player.Back();
  EXPECT_FALSE(TipManager::IsShown(TipsType::Dialog));
}

TEST_F(Tips, TheSystemDialogIsAPanelOfItsOwnWhoseCloseButtonAlwaysWorks) {
  TipManager::Dialog("Title", "From the client", kOkKey, Count(), true);
  TipManager::SystemDialog("Title", "From the server", kOkKey, {}, false);
  player.ClickAt(kCorner);
  EXPECT_TRUE(player.SeesText("From the server"));

  player.Click("Window_SystemDialog/GameButton_Close");
  EXPECT_FALSE(player.SeesText("From the server"));
  player.Click("Window_Dialog/GameButton_Notarize");
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(player.SeesText("From the client"));

  player.ClickAt(kCorner);
  EXPECT_FALSE(player.SeesText("From the client"));
}

TEST_F(Tips, ATemplateThatFailsLeavesItsSlotForAnotherTry) {
  ExpectError("Tips/Missing");
  TipManager::addUIElement(TipsType::BreakTaskTips, "Tips/Missing", LayerType::TipLayer);
  EXPECT_FALSE(TipManager::uiMap().contains(TipsType::BreakTaskTips));
  TipManager::addUIElement(TipsType::BreakTaskTips, "Tips/CommonTips", LayerType::TipLayer);
  EXPECT_TRUE(TipManager::Panel(TipsType::BreakTaskTips));
}

class Toasts : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    player.Wait(1);
  }

  int Lines() const { return player.Count("Window_DriftMessage/MessageTra/Group_Message"); }
};

// A word repeated within a second is said once; another word, the answer to another tap, always.
TEST_F(Toasts, EachKindSaysAWordAtMostOnceASecondAndThenGoesAway) {
  TipManager::ShowErrorTip("First");
  TipManager::ShowUseItemTip("icon_resource_gem", "+7");
  player.Wait(0.6);
  TipManager::ShowErrorTip("First");
  TipManager::ShowErrorTip("Second");
  player.Wait(0.5);
  TipManager::ShowErrorTip(kCancelKey);
  EXPECT_EQ(Lines(), 3);
  EXPECT_TRUE(player.SeesText("First"));
  EXPECT_TRUE(player.SeesText("+7"));
  EXPECT_TRUE(player.SeesText("Second"));
  EXPECT_TRUE(player.SeesText("Cancel"));

  player.Wait(3.3);
  EXPECT_FALSE(player.SeesText("First"));
  EXPECT_TRUE(player.SeesText("Cancel"));
  player.Wait(1.5);
  EXPECT_FALSE(TipManager::IsShown(TipsType::ErrorTips));
}

TEST_F(Toasts, StayWhollyReadableForThreeSecondsAndThenFade) {
  TipManager::ShowErrorTip("Du kannst diesen Helden erst ab Festungsstufe 10 weiterentwickeln.", 0,
                           false);
  const Ref<CanvasGroup> line = player.Find<CanvasGroup>("MessageTra/Group_Message");
  player.Wait(2.9);
  ASSERT_TRUE(line);
  EXPECT_FLOAT_EQ(line->Alpha(), 1);
  EXPECT_TRUE(player.SeesText("Festungsstufe 10"));
  player.Wait(0.6);
  ASSERT_TRUE(line);
  EXPECT_LT(line->Alpha(), 1);
  player.Wait(1);
  EXPECT_FALSE(line);
}

TEST_F(Toasts, OneThatComesJustAsTheLastEndsIsShownInFull) {
  TipManager::ShowErrorTip("First");
  const Ref<Node> first = player.Find("MessageTra/Group_Message");
  for (int frame = 0; first && frame < 600; ++frame) player.Step();
  TipManager::ShowErrorTip("Second");
  player.Wait(1);
  EXPECT_TRUE(player.SeesText("Second"));
}

TEST_F(Toasts, HiddenLinesDoNotComeBackWithTheNext) {
  TipManager::ShowErrorTip("First");
  player.Wait(1);
  TipManager::HideAllTips();
  TipManager::ShowErrorTip("Second");
  EXPECT_EQ(Lines(), 1);
}

// Whether the words are drawn, and nothing of the window layer after them in the frame's order.
bool DrawnAboveTheWindows(std::string_view words) {
  DrawOrder order;
  const Node& windows = *LayerManager::GetLayerContainer(LayerType::WindowLayer);
  std::optional<size_t> toast;
  size_t last_window = 0;
  const auto entries = order.Collect(Service<Scene>().Root());
  for (size_t index = 0; index < entries.size(); ++index) {
    const Node& node = entries[index].graphic->GetNode();
    if (node.IsWithin(windows)) last_window = index;
    const Label* label = node.Peek<Label>();
    if (label && label->Text() == words) toast = index;
  }
  return toast && *toast > last_window;
}

TEST_F(Toasts, AreDrawnAboveTheOpenWindowsAndTheirShade) {
  player.Open(WindowType::Window_TwiceNotarize2, TwiceNotarize2Param{});
  AskToConfirm("Title", "Question", Action{});
  player.Wait(1);
  TipManager::ShowErrorTip("On top", 0, false);
  player.Wait(0.2);
  EXPECT_TRUE(DrawnAboveTheWindows("On top"));
  EXPECT_TRUE(player.SeesText("On top"));
}

// A toast that still rises as a page opens over the city, as the watchtower's does after a tap on
// a full store's bubble, stays in front of the page's panels into its fade.
TEST_F(Toasts, StayAboveAPageOpenedAfterThem) {
  TipManager::ShowErrorTip("Your iron storage is full.", 0, false);
  player.Wait(0.3);
  player.Open(WindowType::Window_WatchTower);
  for (const double wait : {0.2, 2.8}) {
    player.Wait(wait);
    EXPECT_TRUE(DrawnAboveTheWindows("Your iron storage is full.")) << "after " << wait << " s";
  }
  EXPECT_TRUE(player.Find("Window_WatchTower/Rect_Top/BuildingInfo/Plate")->IsActiveInTree());
}

// A line shown while another still rises, however many rows each has, never lies over it: both
// stay whole and readable, a different word 0.2 s later as the same one 1.2 s later.
TEST_F(Toasts, ANewLineNeverCoversOneStillShowing) {
  const char* const full = "Das ist schon voll, hier gibt es nichts zu kaufen.";
  const char* const other = "Du kannst diesen Helden erst ab Festungsstufe 10 stärken.";
  const struct {
    const char* first;
    const char* second;
    double apart;
  } cases[] = {{other, full, 0.2}, {full, full, 1.2}};
  const auto covered = [] {
    Problems problems;
    CheckCoveredTexts(Service<Scene>().Root(), problems);
    return std::ranges::count_if(problems, [](const std::string& problem) {
      return problem.find("Group_Message") != problem.npos;
    });
  };
  for (const auto& [first, second, apart] : cases) {
    SCOPED_TRACE(testing::Message() << apart << " s apart");
    TipManager::ShowErrorTip(first, 0, false);
    player.Wait(apart);
    TipManager::ShowErrorTip(second, 0, false);
    const Ref<Node> tra = player.Find("Window_DriftMessage/MessageTra");
    ASSERT_EQ(tra->ChildCount(), 2);
    const Ref<Node> older = tra->Children().front();
    const Ref<Node> newer = tra->Children().back();
    int frames_together = 0;
    float tallest = 0;
    for (int frame = 0; older && newer && frame < 600; ++frame) {
      const Rect a = older->CanvasRect();
      const Rect b = newer->CanvasRect();
      const bool meet = a.min.y < b.max.y && b.min.y < a.max.y;
      EXPECT_FALSE(meet) << "frame " << frame << ": " << a.min.y << ".." << a.max.y << " and "
                         << b.min.y << ".." << b.max.y;
      if (meet) break;
      if (frame % 15 == 0) {
        EXPECT_EQ(covered(), 0) << "frame " << frame;
        const Rect screen = Service<Scene>().Root().CanvasRect();
        EXPECT_GE(b.min.y, screen.min.y);
      }
      ++frames_together;
      tallest = std::max({tallest, a.Size().y, b.Size().y});
      player.Step();
    }
    EXPECT_GT(frames_together, 150);
    // Of several rows each, taller than the way a line rises in 1.2 s.
    EXPECT_GT(tallest, 300 / 4 * 1.2);
    player.Wait(5);
    EXPECT_EQ(Lines(), 0);
  }
}

// A burst of toasts stacks down to the screen's edge; where no room is left, the lines a new one
// would cover end, and no two lines showing ever meet.
TEST_F(Toasts, ABurstStaysOnTheScreenWithoutLinesMeeting) {
  const Rect screen = Service<Scene>().Root().CanvasRect();
  for (int toast = 0; toast < 12; ++toast) {
    TipManager::ShowErrorTip("Nachricht " + std::to_string(toast) +
                                 ": das ist schon voll, hier gibt es nichts zu kaufen.",
                             0, false);
    for (int frame = 0; frame < 3; ++frame) {
      const auto lines = player.Find("Window_DriftMessage/MessageTra")->Children();
      for (size_t one = 0; one < lines.size(); ++one) {
        const Rect a = lines[one]->CanvasRect();
        EXPECT_GE(a.min.y, screen.min.y) << toast;
        for (size_t two = one + 1; two < lines.size(); ++two) {
          const Rect b = lines[two]->CanvasRect();
          EXPECT_FALSE(a.min.y < b.max.y && b.min.y < a.max.y)
              << toast << ": " << one << ", " << two;
        }
      }
      player.Step();
    }
  }
  EXPECT_LT(player.Find("Window_DriftMessage/MessageTra")->ChildCount(), 12);
  EXPECT_TRUE(player.SeesText("Nachricht 11: das ist schon voll, hier gibt es nichts zu kaufen."));
}

// Each kind's line shows up near the middle of the screen, at the height asked for, and rises.
TEST_F(Toasts, ShowUpNearTheMiddleOfTheScreenAtTheHeightAskedFor) {
  const struct {
    const char* panel;
    std::function<void(float)> show;
    float start;
  } kinds[] = {
      {"Window_DriftMessage", [](float height) { TipManager::ShowErrorTip("A", height, false); },
       -100},
      {"Window_DriftImageMessage",
       [](float height) { TipManager::ShowRevertEnergyTip("B", "+4", "1", height, false); }, -100},
      {"Window_DriftItemMessage",
       [](float height) { TipManager::ShowUseItemTip("icon_resource_gem", "+7", height); }, 200},
  };
  for (const float height : {0.0F, 400.0F}) {
    for (const auto& [panel, show, start] : kinds) {
      SCOPED_TRACE(testing::Message() << panel << " at " << height);
      show(height);
      // The newest line: an older one still showing moves to the new height with it.
      const Ref<Node> line = player.Find(std::string(panel) + "/MessageTra")->Children().back();
      EXPECT_NEAR(line->CanvasPosition().y, height + start, 1);
      EXPECT_NEAR(line->CanvasPosition().x, 0, 1);
      player.Wait(1);
      EXPECT_GT(line->CanvasPosition().y, height + start + 20);
    }
  }
  // Over a page, whose words fill the screen, it passes as over the city.
  player.Open(WindowType::WINDOW_HEROLIST);
  player.Wait(4);
  TipManager::ShowErrorTip("A", 0, false);
  player.Wait(0.5);
  EXPECT_NEAR(player.Find("Window_DriftMessage/MessageTra/Group_Message")->CanvasPosition().y,
              -100 + 300 * 0.5F / 4, 1);
}

// A toast over a dialog, in each language, whose words differ in length.
class ToastOverADialog : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { player.LogIn(); }

  // Steps until the toast has gone: the first words of the dialog it covered on the way, and when;
  // only those that `counted` accepts, where given.
  std::string WordsUnderTheToast(const Ref<Node>& toast, const Ref<Node>& dialog,
                                 const std::function<bool(const Label&)>& counted = {}) {
    const Rect screen{-ScreenSize() * 0.5F, ScreenSize() * 0.5F};
    // A button's words are read on its face.
    const auto read_at = [&](const Label& label) {
      for (const Node* at = &label.GetNode(); at != dialog.Get(); at = at->PeekParent()) {
        if (at->Peek<Button>()) return DrawnPicture(*at);
      }
      return DrawnText(label);
    };
    std::string covered;
    for (frames = 0; toast; ++frames, player.Step()) {
      const Rect line = toast->CanvasRect();
      EXPECT_EQ(line.Intersection(screen), line) << "off the screen";
      for (const Ref<Label>& label : dialog->GetAllInChildren<Label>()) {
        if (!label->GetNode().IsActiveInTree() || label->PlainText().empty()) continue;
        if (counted && !counted(*label)) continue;
        if (covered.empty() && read_at(*label).Overlaps(line)) {
          covered = fmt::format("\"{}\", {} frames on", label->PlainText(), frames);
        }
      }
    }
    return covered;
  }

  Driver player{{}, GetParam()};
  int frames = 0;
};

// Every question the game asks in its two-button dialog has a title its ribbon holds: a long one
// may give up a little of its size to fit, never so much that it reads as small print.
class DialogTitles : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { player.LogIn(); }

  Driver player{{}, GetParam()};
};

TEST_P(DialogTitles, FitTheirRibbonNearlyAtFullSize) {
  constexpr std::string_view kTitles[] = {
      "Function_close_title",
      "UI_Artifact_Panel_Evolve_btn",
      "UI_Window_Artifact_TwiceNotarize_05",
      "UI_Window_TwiceNotarize_10",
      "UI_Window_TwiceNotarize_12",
      "UI_Window_disenchant_title",
      "UI_Windows_Minewar_entrance_title",
      "UI_Windows_Minewar_team_back_title",
      "UI_inherited_title_05",
      "alliance_war_out_tips_title",
      "barracks_level_up_panel_title_001",
      "block_player_panel_title_001",
      "building_convert_panel_title",
      "defeated_panel_title_001",
      "game_setting_btn_006",
      "hero_full_title_001",
      "insufficient_castle_level_title_001",
      "insufficient_resources_title_001",
      "invalit_name_error_title_001",
      "minewar_special_active_open_title_002",
      "not_enough_trainee_title_001",
      "out_or_storage_title_001",
      "player_info_panel_desc_005",
      "promote_class_title",
      "promote_level_title",
      "raid_no_opponents_title_001",
      "resource_artifact_not_enough",
      "shop_main_ui_title_001",
      "stop_crafting_title_001",
      "stop_training_artifact_title_001",
      "unblock_player_panel_title_001",
      "use_item_desc_error_title",
      "use_relic_panel_tital",
  };
  for (const std::string_view key : kTitles) {
    player.Open(WindowType::Window_TwiceNotarize, TwiceNotarizeParam{.TitleID = Tr(key)});
    const Ref<Label> title = player.Find<Label>("Window_TwiceNotarize/Text_Title");
    EXPECT_GE(title->Shown().scale, kLeastTitleScale) << key << ": " << title->PlainText();
    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
    player.Settle();
  }
}

// So do the titles of the box that shows a reward: its own, one for each kind of reward, and those
// that the features which pay through it give it, a gem bag's name among them.
TEST_P(DialogTitles, OfTheRewardBoxFitItsRibbonNearlyAtFullSize) {
  std::vector<std::string> titles = {
      Tr("common_rewards_title_txt"),
      Tr("video_panel_title_001"),
      Tr("signIn7_14"),
      Tr("gift_num_title1"),
      Tr("alchemy_trans_desc_26"),
      Tr("Ranking_list_Reward_title"),
      Tr("bonus_ascension_material_chest_txt"),
      Tr("summon_reward_title_001"),
      Tr("chapter_task_reward_title"),
      Tr("chapter_mission_reward_title"),
      Tr("alliance_war_chest_title"),
      Tr("ui_battlepass_rewards_level_reward_title"),
  };
  for (const ConfGiftBag& bag : ConfGiftBag::array()) titles.push_back(Tr(bag.name));
  for (const std::string& text : titles) {
    player.Open(WindowType::Window_SummonBoxGetReward,
                RewardBoxParam{.FromType = FromType::FROM_ALLIANCEWAR, .TitleText = text});
    const Ref<Label> title = player.Find<Label>("Window_SummonBoxGetReward/Text_Title");
    EXPECT_GE(title->Shown().scale, kLeastTitleScale) << title->PlainText();
    WindowManager::HideWindow(WindowType::Window_SummonBoxGetReward);
    player.Settle();
  }
}

// And an item's name, which the bag's sheets bear on their ribbon: the question it asks before an
// item is used on a hero, and the sheet of an item used from the bag.
TEST_P(DialogTitles, OfTheBagsItemSheetsFitTheirRibbonNearlyAtFullSize) {
  player.Give([](sandbox::Player& account) {
    for (const ConfItem& item : ConfItem::array())
      account.Grant({sandbox::Goods::Item(item.sn, 1)});
  });
  for (const ConfItem& item : ConfItem::array()) {
    player.Open(WindowType::Window_TwiceNotarize, TwiceNotarizeParam{.TitleID = Tr(item.name)});
    const Ref<Label> asked = player.Find<Label>("Window_TwiceNotarize/Text_Title");
    EXPECT_GE(asked->Shown().scale, kLeastTitleScale) << item.name << ": " << asked->PlainText();
    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
    player.Open(WindowType::Window_AddItem, UseItemParam{item.sn});
    const Ref<Label> sheet = player.Find<Label>("Window_AddItem/Text_Title");
    EXPECT_GE(sheet->Shown().scale, kLeastTitleScale) << item.name << ": " << sheet->PlainText();
    WindowManager::HideWindow(WindowType::Window_AddItem);
    player.Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, DialogTitles, testing::Values("de", "en"));

// After a lost battle the video gives the battle's energy back; its toast comes as the window
// that suggests growing stronger opens, and neither hides the other's words while it rises.
using EnergyToast = ToastOverADialog;

TEST_P(EnergyToast, LeavesTheWordsOfTheWindowAfterALostBattleReadable) {
  // As the battle of level 10203, lost, leaves it.
  player.Give([](sandbox::Player& account) {
    account.Human().setPveEnergy(10);
    sandbox::EnergyOfLostBattle(account) = 4;
  });
  player.Open(WindowType::Window_PveGiveUpAd, PveGiveUpAdParam{.Id = 10203});
  player.WaitUntil([&] { return !player.Sees("content/GameButton_OK/rotator"); });
  player.Click("content/GameButton_OK");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); });
  player.Click("Button_CloseAd");
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  const Ref<Node> toast = player.Find("Window_DriftImageMessage/MessageTra/Group_Message");
  ASSERT_TRUE(toast);
  const Ref<Node> dialog = WindowManager::GetWindow(WindowType::Window_TwiceNotarize)->ViewRoot();
  // Once the dialog has opened and the toast has made way.
  player.Wait(0.4);
  EXPECT_TRUE(player.SeesText("+4"));
  EXPECT_EQ(WordsUnderTheToast(toast, dialog), "") << "under the toast";
  EXPECT_GT(frames, 120);
}

// A task's reward whose experience raises the level: the toast that says it was claimed comes as
// the celebration opens, whose rays reach past the screen's sides, and rises clear of its words.
using LevelUpToast = ToastOverADialog;

TEST_P(LevelUpToast, LeavesTheWordsOfTheCelebrationReadable) {
  player.Open(WindowType::Window_PlayerLevelUp, PlayerLevelUpParam{});
  TipManager::ShowErrorTip("mail_main_panel_desc_004", 0, true);
  const Ref<Node> toast = player.Find("Window_DriftMessage/MessageTra/Group_Message");
  ASSERT_TRUE(toast);
  const Ref<Node> dialog = WindowManager::GetWindow(WindowType::Window_PlayerLevelUp)->ViewRoot();
  player.Wait(0.4);
  EXPECT_EQ(WordsUnderTheToast(toast, dialog), "") << "under the toast";
  EXPECT_GT(frames, 120);
}

// A flask drunk from the sheet that says the energy ran out before a battle: its toast still rises
// as the battle screen opens, and passes over the screen's words but never over its headings.
using FlaskToast = ToastOverADialog;

TEST_P(FlaskToast, KeepsClearOfTheHeadingsOfTheBattleScreen) {
  player.Give([](sandbox::Player& account) {
    account.Human().setPveEnergy(0);
    account.Grant({sandbox::Goods::Item(4001, 1)});  // A world energy flask.
  });
  player.Restart();
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Click("Item[0]/GameButton_Atk");
  player.WaitForWindow(WindowType::Window_LevelInfo);
  player.Click("GameButton_Next");
  player.WaitForWindow(WindowType::Window_EditTeam);
  player.Click("GameButton_Battle");
  player.WaitForWindow(WindowType::Window_OutOfPveEnergy);
  player.Click("Window_OutOfPveEnergy/GameButton_Use");
  player.Click("Window_AddVit/GameButton_Use");
  const Ref<Node> toast = player.Find("Window_DriftItemMessage/MessageTra/Group_Message");
  ASSERT_TRUE(toast);
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  ASSERT_TRUE(toast);
  const Ref<Node> screen = player.Find("Screen_Battle");
  // Once the toast has made way.
  player.Wait(0.3);
  EXPECT_EQ(WordsUnderTheToast(toast, screen, IsHeading), "") << "under the toast";
  EXPECT_GT(frames, 60);
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, FlaskToast, testing::Values("de", "en"));
INSTANTIATE_TEST_SUITE_P(InEachLanguage, LevelUpToast, testing::Values("de", "en"));
INSTANTIATE_TEST_SUITE_P(InEachLanguage, EnergyToast, testing::Values("de", "en"));

// A message that comes while the connection is being restored rises clear of the tip that says
// so, which lies in front of it, and keeps clear of it wherever the tip is shown.
TEST_F(Toasts, RiseClearOfTheReconnectingTip) {
  TipManager::WifiTips();
  TipManager::ShowErrorTip("network_request_unanswered", 0, true);
  player.Wait(0.4);
  const Ref<Node> plate = player.Find("Window_WifiTip/Image_Plate");
  const Ref<Node> toast = player.Find("Window_DriftMessage/MessageTra/Group_Message");
  ASSERT_TRUE(plate && toast);
  int frames = 0;
  int covering = 0;
  for (; toast; ++frames, player.Step()) {
    if (toast->CanvasRect().Overlaps(plate->CanvasRect())) ++covering;
  }
  EXPECT_EQ(covering, 0) << "of " << frames << " frames";
  EXPECT_GT(frames, 120);
}

// The texts of `dialog` that the tip saying the connection is being restored lies over, and a
// failure where the tip is not wholly on the screen.
std::vector<std::string> WordsUnderTheReconnectingTip(Driver& player, const Node& dialog) {
  const Ref<Node> plate = player.Find("Window_WifiTip/Image_Plate");
  if (!plate) return {"no tip"};
  const Rect tip = plate->CanvasRect();
  const Rect screen{-ScreenSize() * 0.5F, ScreenSize() * 0.5F};
  EXPECT_EQ(tip.Intersection(screen), tip) << "off the screen";
  std::vector<std::string> covered;
  for (const Ref<Label>& label : const_cast<Node&>(dialog).GetAllInChildren<Label>()) {
    if (!label->GetNode().IsActiveInTree() || label->PlainText().empty()) continue;
    if (DrawnText(*label).Overlaps(tip)) covered.push_back(label->PlainText());
  }
  return covered;
}

// The tip that says the connection is being restored, in front of every window, leaves the words
// of a dialog beneath it readable, as those of a purchase that failed, and goes back to the middle
// of the screen once the dialog has closed.
TEST_F(Toasts, TheReconnectingTipLeavesTheWordsOfADialogBeneathReadable) {
  player.Open(WindowType::Window_RechargeError, RechargeErrorParam{});
  player.Wait(1);
  TipManager::WifiTips();
  player.Wait(0.5);
  const Ref<Node> dialog = WindowManager::GetWindow(WindowType::Window_RechargeError)->ViewRoot();
  EXPECT_THAT(WordsUnderTheReconnectingTip(player, *dialog), testing::IsEmpty()) << "under the tip";
  EXPECT_TRUE(player.SeesText("Purchase Incomplete"));

  WindowManager::HideWindow(WindowType::Window_RechargeError);
  player.Wait(1);
  EXPECT_NEAR(player.Find("Window_WifiTip/Image_Plate")->CanvasRect().Center().y, 0, 1);
}

// So do the dialogs in front of every window, the server's notice and the questions the game
// asks, when the connection drops while one is open.
TEST_F(Toasts, TheReconnectingTipLeavesTheWordsOfATopmostDialogBeneathReadable) {
  using Text = const std::string&;
  struct Case {
    int slot;
    void (*open)(Text, Text, Text, Action, bool);
    void (*hide)();
  };
  for (const Case& dialog :
       {Case{TipsType::SystemDialog, &TipManager::SystemDialog, &TipManager::HideSystemDialog},
        Case{TipsType::Dialog, &TipManager::Dialog, &TipManager::HideDialog}}) {
    SCOPED_TRACE(dialog.slot);
    dialog.open("Maintenance", "The servers will be down for an hour from midnight.", kOkKey,
                {Owner::Forever(), [] {}}, false);
    player.Wait(1);
    TipManager::WifiTips();
    player.Wait(0.5);
    EXPECT_THAT(WordsUnderTheReconnectingTip(player, *TipManager::Panel(dialog.slot)),
                testing::IsEmpty())
        << "under the tip";

    dialog.hide();
    player.Wait(1);
    EXPECT_NEAR(player.Find("Window_WifiTip/Image_Plate")->CanvasRect().Center().y, 0, 1);
    TipManager::HideWifiTips();
  }
}

// The gallery's checks see a message that rises over a dialog's words, and none where it makes
// way; over a page, one over its heading, and none over the rest of its words.
TEST_F(Toasts, TheChecksSeeAMessageOverAWindowsWords) {
  const auto covered_by_the_toast = [](std::string_view words) {
    Problems problems;
    CheckCoveredTexts(Service<Scene>().Root(), problems);
    return std::ranges::count_if(problems, [&](const std::string& problem) {
      return problem.find("Group_Message") != problem.npos && problem.find(words) != problem.npos;
    });
  };
  const auto line = [&] {
    return player.Find("Window_DriftImageMessage/MessageTra/Group_Message");
  };
  player.Open(WindowType::Window_TwiceNotarize,
              TwiceNotarizeParam{.TitleID = "Grow Stronger", .InfoID = "Raise your heroes."});
  player.Wait(1);
  TipManager::ShowRevertEnergyTip("Energy restored", "+4", "1", 0, false);
  player.Wait(0.5);
  EXPECT_EQ(covered_by_the_toast("Raise your heroes."), 0);
  line()->SetCanvasPosition(player.Find("Text_Info")->CanvasRect().Center());
  EXPECT_EQ(covered_by_the_toast("Raise your heroes."), 1);

  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  player.Open(WindowType::WINDOW_HEROLIST);
  player.Wait(1);
  TipManager::ShowRevertEnergyTip("Energy restored again", "+4", "1", 0, false);
  player.Wait(0.5);
  const struct {
    const char* text;
    int seen;
  } cases[] = {{"Window_HeroList/text_HeroNums", 0}, {"Window_HeroList/Text_Title", 1}};
  for (const auto& [text, seen] : cases) {
    SCOPED_TRACE(text);
    const Ref<Label> label = player.Find<Label>(text);
    ASSERT_TRUE(label && line());
    line()->SetCanvasPosition(label->GetNode().CanvasRect().Center());
    EXPECT_EQ(covered_by_the_toast(label->PlainText()), seen);
  }
}

}  // namespace
