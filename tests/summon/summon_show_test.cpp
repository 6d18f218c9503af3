// The reveal of a summon and the list after it, as a player meets them.
#include "summon/ui/summon_show_window.h"

#include "engine/base/geometry.h"
#include "engine/controls/scrollbar.h"
#include "engine/graphics/image.h"
#include "engine/scene/node.h"
#include "hotupdate/expose.h"
#include "protocol/summon.pb.h"
#include "script/script_convert.h"
#include "summon/model/summon_model.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_data.h"
#include "ui/framework/window_manager.h"

namespace {

using SummonShow = PlayedGame;

msg::DBonus Entry(SummonBonusType type, int sn, int amount = 1) {
  msg::DBonus bonus;
  bonus.setType(static_cast<int>(type));
  bonus.setAmountType(sn);
  bonus.setAmount(amount);
  return bonus;
}

void Summoned(std::vector<msg::DBonus> entries) {
  msg::SCSummonHero reply;
  for (const auto& each : entries) reply.addResult(each);
  reply.setFreeSummonTime(0);
  reply.setSpecWeight(false);
  SummonModel::Instance().InitSCSummonHero(reply);
}

TEST_F(SummonShow, RevealsEachEntryAndThenListsThemAll) {
  using enum SummonBonusType;
  Summoned({Entry(Hero, 5501), Entry(Troop, 3101), Entry(Item, 5001, 4)});
  player.WaitForWindow(WindowType::Window_SummonShow);
  EXPECT_FALSE(player.Sees("PropertyUI/Obj"));
  // The first entry waits, gathers and bursts before it shows.
  player.Wait(Window_SummonShow::firstTime + Window_SummonShow::SecondTime +
              Window_SummonShow::ThirdTime + 0.5);
  EXPECT_TRUE(player.Sees("RectPos/PosObj"));
  EXPECT_EQ(player.TextOf("PropertyUI/Obj/NameText"), "Aurelian Dawnward");
  EXPECT_EQ(player.TextOf("PropertyUI/Obj/TitleText"), "Legendary");

  // Taps cut the waits short; the list opens once, after the last entry.
  for (int i = 0; i < 12 && !player.IsOpen(WindowType::Window_SummonShowList); ++i) {
    player.Click("ClickBtn");
    player.Wait(0.5);
  }
  ASSERT_TRUE(player.IsOpen(WindowType::Window_SummonShowList));
  EXPECT_EQ(player.Count("ScrollViewLoop/Item"), 3);
  EXPECT_EQ(player.TextOf("Text_ItemNum"), "x4");

  const size_t asked = player.Server().Requests<msg::CSSummonInfoNew>().size();
  player.Click("GameButton_Confirm");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonShowList));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonShow));
  EXPECT_EQ(player.Server().Requests<msg::CSSummonInfoNew>().size(), asked + 1);
}

// Each hero stands alone: the figure of the one before leaves with it.
// From a pool, by taps, to the list of what came: a single card stands in the middle of the panel,
// and ten fill the row from its left.
TEST_F(SummonShow, TheListCentresFewCardsAndFillsItsRowWithMany) {
  player.Click("GameButton_summon");
  player.Click("Window_SummonFirst/GameButton_Ok");
  player.Click("text=Tavern of Legends");
  for (const char* button : {"OneBtn", "TenBtn"}) {
    player.Click(button);
    player.Click("GameButton_Confirm");
    player.WaitForWindow(WindowType::Window_SummonShow);
    for (int i = 0; i < 40 && !player.IsOpen(WindowType::Window_SummonShowList); ++i) {
      player.Click("ClickBtn");
      player.Wait(0.5);
    }
    ASSERT_TRUE(player.IsOpen(WindowType::Window_SummonShowList)) << button;
    player.Wait(1);
    const Rect panel = player.Find("Window_SummonShowList/Content")->CanvasRect();
    const Rect row = player.Find("Window_SummonShowList/ScrollViewLoop")->CanvasRect();
    const Rect first = player.Find("ScrollViewLoop/Item[0]")->CanvasRect();
    if (std::string_view(button) == "OneBtn") {
      EXPECT_NEAR(first.Center().x, panel.Center().x, 2);
    } else {
      EXPECT_NEAR(first.min.x, row.min.x, 2);
      EXPECT_GT(row.Width(), 3 * first.Width());
      // The row ends between cards, so none stands cut at its edge.
      for (int i = 0; i < player.Count("ScrollViewLoop/Item"); ++i) {
        const Rect card = player.Find(fmt::format("ScrollViewLoop/Item[{}]", i))->CanvasRect();
        const Rect seen = card.Intersection(row);
        EXPECT_TRUE(seen.IsEmpty() || seen.Width() > card.Width() - 1) << i;
      }
    }
    player.Click("Window_SummonShowList/GameButton_Confirm");
    player.WaitForWindow(WindowType::Window_SummonTavernInfo);
  }
}

// The list of an artifact summon names what came: one artifact, or artifacts.
TEST_F(SummonShow, TheTitleOfAnArtifactSummonCountsWhatCame) {
  SummonModel& model = SummonModel::Instance();
  model.CurSummonType = SummonTypeEnum::Artifact;
  const std::pair<int, const char*> cases[] = {{1, "Artifact Summoned"}, {3, "Artifacts Summoned"}};
  for (const auto& [count, title] : cases) {
    model.SummonResultList.assign(count, Entry(SummonBonusType::Artifact, 3501));
    player.Open(WindowType::Window_SummonShowList);
    player.Settle();
    EXPECT_EQ(player.TextOf("Content/Rect_Top/Text_Title"), title) << count;
    player.Click("GameButton_Confirm");
  }
}

// Ten cards do not fit the panel: the bar under the row says how much of it is in view, and the
// row brings in the rest. A single card needs no bar.
TEST_F(SummonShow, ARowOfMoreCardsThanFitShowsItsBar) {
  using enum SummonBonusType;
  SummonModel& model = SummonModel::Instance();
  model.SummonResultList.assign(9, Entry(Troop, 3101));
  model.SummonResultList.push_back(Entry(Hero, 5501));
  player.Open(WindowType::Window_SummonShowList);
  player.Settle();
  ASSERT_TRUE(player.Sees("ScrollViewLoop/HorizontalBar/HandleArea/Handle"));
  const Ref<Scrollbar> bar = player.Find<Scrollbar>("ScrollViewLoop/HorizontalBar");
  EXPECT_NEAR(bar->HandleSize(), 3.0 / 10, 0.01);
  const Rect row = player.Find("ScrollViewLoop")->CanvasRect();
  EXPECT_GE(bar->GetNode().CanvasRect().min.x, row.min.x - 1);
  EXPECT_LE(bar->GetNode().CanvasRect().max.x, row.max.x + 1);
  EXPECT_FALSE(player.SeesText("Aurelian Dawnward"));
  for (int i = 0; i < 12 && bar->Value() > 0.01; ++i) player.Drag("ScrollViewLoop", {-200, 0});
  EXPECT_TRUE(player.SeesText("Aurelian Dawnward"));
  EXPECT_LT(bar->Value(), 0.01) << "the handle has come to the row's end";
  player.Click("GameButton_Confirm");

  model.SummonResultList = {Entry(Hero, 5501)};
  player.Open(WindowType::Window_SummonShowList);
  player.Settle();
  EXPECT_FALSE(player.Sees("ScrollViewLoop/HorizontalBar"));
}

TEST_F(SummonShow, ANewHeroReplacesTheFigureOfTheOneBefore) {
  Summoned({Entry(SummonBonusType::Hero, 5501), Entry(SummonBonusType::Hero, 1101)});
  player.WaitForWindow(WindowType::Window_SummonShow);
  const auto figures = [this] {
    int shown = 0;
    for (const Ref<Node>& child : player.Find("RectPos/PosObj/PosObj2")->Children()) {
      shown += child->IsActive() ? 1 : 0;
    }
    return shown;
  };
  player.Wait(Window_SummonShow::firstTime + Window_SummonShow::SecondTime +
              Window_SummonShow::ThirdTime + 0.5);
  const std::string first = player.TextOf("PropertyUI/Obj/NameText");
  EXPECT_EQ(figures(), 1);
  const auto second_shown = [&] {
    return player.Sees("PropertyUI/Obj/NameText") &&
           player.TextOf("PropertyUI/Obj/NameText") != first;
  };
  for (int i = 0; i < 20 && !second_shown(); ++i) {
    player.Click("ClickBtn");
    player.Wait(0.5);
  }
  ASSERT_TRUE(second_shown());
  EXPECT_EQ(figures(), 1);
}

TEST_F(SummonShow, TheBackKeyIsATapAndNeverClosesTheShow) {
  Summoned({Entry(SummonBonusType::Troop, 5101)});
  player.WaitForWindow(WindowType::Window_SummonShow);
  player.Back();
  player.Wait(Window_SummonShow::ThirdTime + 0.1);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_SummonShow));
  EXPECT_TRUE(player.Sees("ItemTroop"));
  // Five stars: all five figures.
  EXPECT_TRUE(player.Sees("troopImage5"));
}

// A troop stands on a card of its element's colours, with a card for each of its squad.
// A troop's squad stands whole inside its card of the list, the wide squads of many stars too.
TEST_F(SummonShow, EachListedSquadFitsInsideItsCard) {
  using enum SummonBonusType;
  SummonModel::Instance().SummonResultList = {Entry(Troop, 2501), Entry(Troop, 3101),
                                              Entry(Troop, 4101)};
  player.Open(WindowType::Window_SummonShowList);
  player.Settle();
  for (int i = 0; i < 3; ++i) {
    const std::string card = fmt::format("ScrollViewLoop/Item[{}]", i);
    const Rect inside = player.Find(card + "/Image_AvatarBg")->CanvasRect();
    for (const char* figure : {"Troop1", "Troop2", "Troop3"}) {
      const Rect drawn = player.Find(card + "/" + figure)->CanvasRect();
      EXPECT_GE(drawn.min.x, inside.min.x) << card << " " << figure;
      EXPECT_LE(drawn.max.x, inside.max.x) << card << " " << figure;
    }
  }
}

TEST_F(SummonShow, ATroopIsRevealedOnACardOfItsElementWithItsSquad) {
  Summoned({Entry(SummonBonusType::Troop, 4201)});  // Stag Riders: green, four stars.
  player.WaitForWindow(WindowType::Window_SummonShow);
  player.Wait(Window_SummonShow::firstTime + Window_SummonShow::SecondTime +
              Window_SummonShow::ThirdTime + 1.2);
  ASSERT_TRUE(player.Sees("ItemTroop"));
  EXPECT_EQ(player.Find<Image>("ItemTroop/mContentRootObj/Image_Card")->GetSprite()->name,
            "troop_card_green");
  EXPECT_EQ(player.Find<Image>("Squad/troopCard2/troopFrame2")->GetSprite()->name,
            "troop_frame_green");
  EXPECT_TRUE(player.Sees("troopCard4"));
  EXPECT_FALSE(player.Sees("troopCard5"));
}

// The script layer marks a card of the list as an extra summon, and shows it, by name.
TEST_F(SummonShow, TheLayerMarksAListedCardAsAnExtraSummon) {
  SummonModel::Instance().SummonResultList = {Entry(SummonBonusType::Hero, 5501)};
  player.Open(WindowType::Window_SummonShowList);
  const Ref<Node> card = player.Find("ScrollViewLoop/Item[0]");
  ASSERT_TRUE(card);
  const auto call = [&card](const char* name, ScriptValue::List args) {
    const ScriptValue self = ToScript(card);
    const auto [first, last] = Service<ScriptExports>().methods.equal_range(name);
    for (auto method = first; method != last; ++method) {
      if (!method->second.applies_to(self)) continue;
      args.insert(args.begin(), self);
      return method->second.call(args);
    }
    ADD_FAILURE() << "no method " << name;
    return ScriptValue();
  };
  card->SetActive(false);
  call("Show", {});
  call("SetExtraSummonText", {ToScript(true)});
  player.Settle();
  EXPECT_TRUE(player.Sees("ScrollViewLoop/Item[0]/Text_ExtraSummonHero"));
  EXPECT_FALSE(player.Sees("ScrollViewLoop/Item[0]/Text_MonthHero"));
}

}  // namespace
