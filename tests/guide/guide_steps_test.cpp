#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <utility>

#include "common/tool_funcs.h"
#include "config/game_config.h"
#include "config/tables/conf_guide_client.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/notification_manager.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "guide/ui/guide_battle_check.h"
#include "guide/ui/guide_mask_window.h"
#include "player/model/player_model.h"
#include "protocol/guide.pb.h"
#include "tests/support/guide_hints.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

GuideManager& Guide() { return GuideManager::Instance(); }

Ref<Node> Overlay(std::string_view path) {
  return LayerManager::GetLayerContainer(LayerType::GuideLayer)->Child(path);
}

// The guide's first text box, and the place to ask of it for its row to run over a node's middle.
struct FirstHint {
  GuideMaskOverlay& mask = *Guide().Mask();
  Ref<Node> hint = Overlay("GuideText1");
  Ref<Node> box = Overlay("GuideText1/Image");

  float RowOver(const Node& node) const {
    mask.SetText1("guide_next", 0);
    return node.CanvasRect().Center().y - (hint->CanvasRect().Center().y - hint->Position().y);
  }
};

class GuideSteps : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    SetRows<ConfGuideClient>(
        "sn,nextId,skipId,type,msg,msgPos,msgPosY,transparentCoverTime,operateType,startPos\n"
        // A button to tap, then free play.
        "1500001,1500002,0,4,guide_next,0,0,0,0,\n"
        "1500002,0,0,0,,0,0,0,0,\n"
        // A dialog that can be skipped, and a narration that cannot.
        "1500011,1500012,1500013,1,guide_next,1,0,0,0,\n"
        "1500012,0,0,1,guide_skip,3,100,0,0,\n"
        "1500013,0,0,0,,0,0,0,0,\n"
        // Waiting behind the cover, for a clock and then for a feature.
        "1500021,1500022,0,5,,0,0,2.5,0,\n"
        "1500022,0,0,5,,0,0,0,0,\n"
        // A chain that leads nowhere.
        "1500031,1599999,0,0,,0,0,0,0,\n"
        // A tutorial battle: a move on the board, then the battle ends the step.
        "1500041,40001,0,1,guide_next,2,0,0,0,\n"
        "40001,40002,0,10,guide_next,0,0,0,1,3|2\n"
        "40002,0,0,11,,0,0,0,0,\n"
        "10000,10001,10001,1,guide_next,3,0,0,0,\n"
        "10001,0,0,1,guide_next,3,0,0,0,\n");
  }

  // A button whose tap is what the step asks for.
  Ref<Node> OfferCloseButton(int step) {
    player.Open(WindowType::Window_GiftCode);
    const Ref<Node> close = player.Find("GameButton_Close");
    close->Require<GameButton>()->on_click.Add(Owner::Forever(),
                                               [] { GuideManager::Instance().NextIfGuide(); });
    if (step > 0) Guide().Add(step, close);
    return close;
  }
};

TEST_F(GuideSteps, AButtonStepCoversAllUntilItsTargetComesAndThenOnlyItTakesTaps) {
  Guide().SetGuideId(1500001);
  player.Settle();
  EXPECT_TRUE(Overlay("TransparentCover")->IsActiveInTree());
  Guide().Next();
  EXPECT_EQ(Guide().Id(), 1500001) << "not presented while its target is missing";

  const Ref<Node> close = OfferCloseButton(0);
  EXPECT_FALSE(player.CanClick("GameButton_Close"));
  Guide().Add(1500001, close);
  player.Settle();
  EXPECT_TRUE(player.CanClick("GameButton_Close"));
  EXPECT_FALSE(player.CanClick("Input_Field_CDKey")) << "the mask lies over the rest";
  EXPECT_TRUE(Overlay("GuideArrow")->IsActiveInTree());
  EXPECT_TRUE(player.Sees("GuideText1"));

  player.Click("GameButton_Close");
  EXPECT_EQ(Guide().Id(), 1500002);
  EXPECT_FALSE(Overlay("TransparentCover")->IsActiveInTree());
  EXPECT_FALSE(Overlay("MaskBg")->IsActiveInTree());
  player.Open(WindowType::Window_GiftCode);
  EXPECT_TRUE(player.CanClick("Input_Field_CDKey")) << "input is free again";
}

TEST_F(GuideSteps, TheMaskFollowsItsTargetAndFitsItsHole) {
  const Ref<Node> close = OfferCloseButton(1500001);
  Guide().SetGuideId(1500001);
  player.Settle();
  const Ref<Node> hole = Overlay("MaskTarget");
  const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.5F; };
  EXPECT_TRUE(near(hole->CanvasRect().Center(), close->CanvasRect().Center()));
  EXPECT_TRUE(near(hole->CanvasRect().Size(), close->CanvasRect().Size()));

  close->SetPosition(close->Position() + Vec2{-120, -200});
  player.Step();
  EXPECT_TRUE(near(hole->CanvasRect().Center(), close->CanvasRect().Center()));

  // A move on the board: a wide hole, shifted the way the move goes.
  Guide().Mask()->SetMask(close, true, 1, true, eGuideBattleOperate::L_R);
  EXPECT_TRUE(near(hole->CanvasRect().Size(), {300, 150}));
  EXPECT_TRUE(near(hole->CanvasRect().Center(), close->CanvasRect().Center() + Vec2{65, 0}));
  close->SetPosition(close->Position() + Vec2{0, 50});
  player.Step();
  EXPECT_FALSE(near(hole->CanvasRect().Center(), close->CanvasRect().Center() + Vec2{65, 0}))
      << "a gesture's hole stays where the cell was";
}

// The city and its bars hidden, so that nothing stands beside a target of a test but what it lays
// there itself.
void HideTheCity(bool hidden = true) {
  for (const LayerType layer : {LayerType::ScreenLayer, LayerType::FaceLayer})
    LayerManager::GetLayerContainer(layer)->SetActive(!hidden);
}

TEST_F(GuideSteps, TheArrowStandsAtTheEdgeItComesFrom) {
  HideTheCity();
  const Ref<Node> target =
      Node::Create("Target", LayerManager::GetLayerContainer(LayerType::WindowLayer));
  target->SetSize({200, 100});
  target->SetPivot({0.5F, 0.25F});
  Guide().Mask()->SetMask(target, true, 1, true, eGuideBattleOperate::None);
  const Ref<Node> arrow = Overlay("GuideArrow/Arrow");
  const Rect bounds = target->CanvasRect();
  const Vec2 middle = bounds.Center();
  // Where its tip stands, whatever the target's pivot; one from a corner stands off the target.
  for (const auto [rotate, tip] : {std::pair{0.0F, std::optional{Vec2{middle.x, bounds.max.y}}},
                                   {45.0F, std::nullopt},
                                   {90.0F, Vec2{bounds.min.x, middle.y}},
                                   {180.0F, Vec2{middle.x, bounds.min.y}},
                                   {-90.0F, Vec2{bounds.max.x, middle.y}}}) {
    Guide().Mask()->SetArrow(target, rotate);
    EXPECT_FLOAT_EQ(Overlay("GuideArrow")->Rotation(), rotate);
    if (tip) {
      // Just off the edge, by the few units that its picture is wider than its sweep.
      EXPECT_NEAR(arrow->CanvasPosition().x, tip->x, 8) << rotate;
      EXPECT_NEAR(arrow->CanvasPosition().y, tip->y, 8) << rotate;
    }
    const Rect image = Overlay("GuideArrow/Arrow/Image")->CanvasRect();
    EXPECT_FALSE(image.Overlaps({bounds.min + Vec2(1), bounds.max - Vec2(1)})) << rotate;
  }
  Guide().Mask()->Clear();
  EXPECT_FALSE(Overlay("GuideArrow")->IsActiveInTree());
  target->Destroy();
  HideTheCity(false);
}

// Where a button stands on the side that the step's arrow comes from, such as the next card of a
// list, the arrow comes from a clear side, the opposite first; with buttons all round, it still
// stands off its target; on a target too small to hold it, it comes from its step's side, smaller,
// to fit between the target and the neighbour there, as between the buttons of two rows.
TEST_F(GuideSteps, TheArrowComesFromAClearSideOrStaysOffItsTarget) {
  HideTheCity();
  const Ref<Node> window = LayerManager::GetLayerContainer(LayerType::WindowLayer);
  const Ref<Node> target = Node::Create("Target", window);
  constexpr float kNear = 240;  // From the target's middle to a neighbour's.
  const std::pair<const char*, Vec2> sides[] = {
      {"below", {0, -kNear}}, {"above", {0, kNear}}, {"right", {kNear, 0}}, {"left", {-kNear, 0}}};
  const auto neighbour = [&](const char* name, Vec2 at) {
    const Ref<Node> button = Node::Create(name, window);
    button->SetSize({200, 100});
    button->SetPosition(at);
    button->Add<Image>();
    button->Add<GameButton>();
  };
  struct Case {
    int neighbours;  // The first of `sides` that hold a button.
    float rotate;    // Where the step's arrow comes from, and then where it comes from.
    std::optional<float> from;
    float height = 400;  // The target's; it is 200 wide.
    bool smaller = false;
  };
  for (const Case& c : {Case{0, 180, 180}, Case{1, 180, 0}, Case{2, 180, 270}, Case{3, 180, 90},
                        Case{4, 180, std::nullopt}, Case{4, 180, 180, 100, true}}) {
    target->SetSize({200, c.height});
    for (int i = 0; i < c.neighbours; ++i) neighbour(sides[i].first, sides[i].second);
    Guide().Mask()->SetArrow(target, c.rotate);
    player.Step();
    const Rect swept = Overlay("GuideArrow/Arrow/Sweep")->CanvasRect();
    const Rect bounds = target->CanvasRect();
    EXPECT_FALSE(swept.Overlaps({bounds.min + Vec2(1), bounds.max - Vec2(1)})) << c.neighbours;
    if (c.from) {
      for (int i = 0; i < c.neighbours; ++i)
        EXPECT_FALSE(swept.Overlaps(window->Child(sides[i].first)->CanvasRect()))
            << c.neighbours << " the arrow lies over the button " << sides[i].first;
      EXPECT_EQ(Overlay("GuideArrow")->Scale().x < 1, c.smaller) << c.neighbours;
      EXPECT_FLOAT_EQ(Overlay("GuideArrow")->Rotation(), *c.from) << c.neighbours;
    }
    Guide().Mask()->Clear();
    for (int i = 0; i < c.neighbours; ++i) window->Child(sides[i].first)->Destroy();
    player.Step();
  }
  target->Destroy();
  HideTheCity(false);
}

// A hint stands beside its target, within half its height of it, wherever its step puts it, and
// off the target and the words in sight. What it draws, a box that fits its words, is what counts.
TEST_F(GuideSteps, AHintStandsBesideItsTargetOffTheWords) {
  OfferCloseButton(0);
  FirstHint first;
  auto& [mask, hint, box] = first;
  const Ref<Node> text = player.Find("Text_Des");
  for (const char* target : {"Input_Field_CDKey", "Text_Des"}) {
    const Ref<Node> node = player.Find(target);
    mask.SetMask(node, true, 1, true, eGuideBattleOperate::None);
    for (const char* asked : {"Text_Des", "Image_Gift", "Input_Field_CDKey"}) {
      mask.SetText1("guide_next", first.RowOver(*player.Find(asked)));
      const Rect at = box->CanvasRect();
      EXPECT_FALSE(at.Overlaps(node->CanvasRect())) << target << " " << asked;
      EXPECT_FALSE(at.Overlaps(guide_hints::LettersOf(*text->Get<Label>()))) << target << asked;
      EXPECT_LE(guide_hints::GapBetween(at, node->CanvasRect()), at.Height() / 2)
          << target << " " << asked;
    }
  }
}

// The hint of a button on a dialog stays within the dialog's frame or wholly off the dialog, and
// near the button where a clear place is much nearer than the step's.
TEST_F(GuideSteps, AHintStaysOffItsDialogsFrameAndNearItsTarget) {
  const Ref<Node> close = OfferCloseButton(0);
  FirstHint first;
  auto& [mask, hint, box] = first;
  mask.SetMask(close, true, 1, true, eGuideBattleOperate::None);
  const Rect panel = player.Find("Image_Bg1")->CanvasRect();
  const Rect inside{panel.min + Vec2(10), panel.max - Vec2(10)};
  struct Case {
    const char* asked_over;
    const char* where;
  };
  for (const auto& [asked_over, where] :
       {Case{"GameButton_Close", "across the dialog's top edge"},
        Case{"Text_Des", "over the words far below the button"}}) {
    mask.SetText1("guide_next", first.RowOver(*player.Find(asked_over)));
    const Rect at = box->CanvasRect();
    EXPECT_TRUE(inside.Intersection(at) == at || !panel.Overlaps(at)) << where;
    EXPECT_FALSE(at.Overlaps(close->CanvasRect())) << where;
    EXPECT_LT(guide_hints::GapBetween(at, close->CanvasRect()), 120) << where;
  }
}

// A move on the battle's board needs the whole board in view, not only the stone that moves.
TEST_F(GuideSteps, AHintOfABoardMoveKeepsClearOfTheBoard) {
  player.OpenScreen(ScreenType::BATTLE_SCREEN,
                    ToolFuncs::HashMap("Data", GuideId::Guide_BattleLevelInfo1, "battleType", 1));
  // While a tutorial battle runs, its page shows the board alone.
  const Ref<Node> page = player.Find("Rect_Own")->Parent();
  for (const char* part : {"Well_Enemies", "Rect_Own", "Text_Choose", "Buttons"})
    page->Child(part)->SetActive(false);
  const Ref<Node> board = page->Child("Board");
  board->SetActive(true);
  player.Settle();
  auto& mask = *Guide().Mask();
  const Ref<Node> stone = board->Child("Cell_2_2");
  mask.SetMask(stone, true, 1, true, eGuideBattleOperate::L_R);
  mask.SetHand(stone, eGuideBattleOperate::L_R);
  mask.SetText1("guide_show_move", -160);
  const Ref<Node> hint = Overlay("GuideText1/Image");
  EXPECT_FALSE(hint->CanvasRect().Overlaps(board->CanvasRect()));
  EXPECT_TRUE(player.Sees("GuideText1"));
}

TEST_F(GuideSteps, ADialogGoesOnOrSkipsAndANarrationHasNoSkip) {
  Guide().SetGuideId(1500011);
  player.Settle();
  EXPECT_TRUE(player.Sees("LeftUpperDialog"));
  EXPECT_FALSE(player.Sees("RightUpperDialog"));
  EXPECT_TRUE(player.Sees("LeftLowerSkip"));
  player.Click("RightLowerNext/NextBtn");
  EXPECT_EQ(Guide().Id(), 1500012);
  EXPECT_TRUE(player.Sees("MiddleDialog"));
  EXPECT_FALSE(player.Sees("LeftUpperDialog"));
  EXPECT_FALSE(player.Sees("LeftLowerSkip"));
  player.Click("BgImage/Top");
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_FALSE(player.Sees("Window_GuideDialog"));

  Guide().SetGuideId(1500011);
  player.Settle();
  player.Click("SkipBtn");
  EXPECT_EQ(Guide().Id(), 1500013);
}

// The speaker stands across from the box, at the row's scale; the slide that brings it keeps its
// own.
TEST_F(GuideSteps, TheSpeakerStandsAcrossFromTheBoxAtItsScale) {
  SetRows<ConfGuideClient>(
      "sn,nextId,type,msg,msgPos,roleName,heroSn,roleScale,rolePosX\n"
      "1500051,0,1,guide_next,1,hero_name_2101,2101,0.8,120\n");
  Guide().SetGuideId(1500051);
  player.Settle();
  EXPECT_EQ(Overlay("Window_GuideDialog/RightRole/Anim/Image_Body")->Scale(), Vec2(0.8F));
  EXPECT_EQ(Overlay("Window_GuideDialog/RightRole/Anim")->Scale(), Vec2(1));
}

TEST_F(GuideSteps, ACoverStepEndsWithItsClockOrWaitsForAFeature) {
  Guide().SetGuideId(1500021);
  player.Wait(2.3);
  EXPECT_EQ(Guide().Id(), 1500021);
  EXPECT_FALSE(player.CanClick("GameButton_heroes"));
  player.Wait(0.5);
  EXPECT_EQ(Guide().Id(), 1500022);
  player.Wait(5);
  EXPECT_EQ(Guide().Id(), 1500022) << "no time of its own";
  Guide().Next();
  EXPECT_FALSE(Guide().IsGuide());
}

TEST_F(GuideSteps, AStepWithoutARowEndsTheGuideInsteadOfBlockingInput) {
  Guide().SetGuideId(1500031);
  player.Settle();
  Guide().Next();
  ExpectError("1599999");
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_FALSE(Overlay("TransparentCover")->IsActiveInTree());
}

TEST_F(GuideSteps, ABoardMoveIsShownAndAnsweredForTheBattle) {
  int hidden = 0;
  Listen(ApplicationCMD::Guide_HideBattleMatch, {Owner::Forever(), [&hidden] { ++hidden; }});
  Guide().SetGuideId(40001);
  player.Settle();
  EXPECT_TRUE(Guide().IsMatchOperate());
  EXPECT_TRUE(Guide().IsNextMatchOperate()) << "a battle step follows";
  EXPECT_FALSE(Guide().IsCanMove(3, 2));
  EXPECT_FALSE(Guide().IsCanMove(4, 2));
  EXPECT_TRUE(Guide().IsCanMove(5, 2));
  EXPECT_TRUE(player.Sees("GuideText1"));
  EXPECT_FALSE(Overlay("TransparentCover")->IsActiveInTree()) << "without a board, play is free";

  Guide().Next();
  player.Settle();
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(Overlay("TransparentCover")->IsActiveInTree());
  Guide().Next();
  player.Settle();
  EXPECT_FALSE(Guide().BattleData()) << "the gesture ends with the guide";
  EXPECT_TRUE(Guide().IsCanMove(3, 2));
  EXPECT_FALSE(Guide().IsNextMatchOperate());
  Guide().SetGuideId(300001);
  EXPECT_TRUE(Guide().IsNextMatchOperate());
  Guide().RemoveGuide();
}

TEST_F(GuideSteps, TheDialogStartsATutorialBattleOnce) {
  Guide().SetGuideId(1500041);
  player.Settle();
  player.Click("RightLowerNext/NextBtn");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  EXPECT_EQ(Guide().Id(), 40001);
}

TEST_F(GuideSteps, ABattleLoadThatEndsAfterItsDialogClosedStartsNothing) {
  GuideBattleCheck check;
  check.Open();
  check.toBattleGuideId = 40001;  // As if its load were still under way.
  check.toBattleLevelId = 102;
  check.Close();
  check.handleOnLoadAssetFinished(true);
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_TRUE(player.Server().Requests<msg::CSSaveClientSet>().empty());
  EXPECT_NE(player.Screen(), ScreenType::BATTLE_SCREEN);
}

TEST_F(GuideSteps, TheServerCanEndTheFirstTutorial) {
  ApplicationModel::Instance().SetSwitch({{"beginner_guide_special_control", R"([{"p":"1"}])"}});
  Guide().SetGuideId(10000);
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
  const std::string key = "GuideJumpOver_" + std::to_string(PlayerModel::Instance().ID());
  EXPECT_EQ(Service<Preferences>().GetInt(key), 1);

  Guide().SetGuideId(1500011);
  player.Settle();
  EXPECT_TRUE(Guide().IsGuide()) << "only the first tutorial";
}

TEST_F(GuideSteps, TestersSeeTheStepAndCanLeaveTheTutorial) {
  EXPECT_FALSE(player.Sees("Window_GuideTest"));
  GameConfigManager::Instance().TestPattern = true;
  Guide().Init();
  Guide().SetGuideId(1500001);
  player.Settle();
  EXPECT_THAT(player.TextOf("Text_Id"), testing::HasSubstr("1500001"));
  player.Click("GameButton_Quit");
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_FALSE(player.Sees("Window_GuideTest/Panel"));
}

TEST_F(GuideSteps, ManyDragsOnTheTextPanelTurnTestModeOnWhereTheBuildAllows) {
  const Ref<Node> next = Overlay("GuideText2/NextBtn");
  const auto listener = UIEventListener::Get(next);
  for (int drag = 1; drag < Window_GuideMask::kTestModeDrags; ++drag) {
    listener->onDrag(next, PointerEvent{});
  }
  EXPECT_FALSE(GameConfigManager::Instance().TestPattern);
  listener->onDrag(next, PointerEvent{});
  EXPECT_EQ(GameConfigManager::Instance().TestPattern, kBuildAllowsTestMode);
}

}  // namespace
