#include <fmt/core.h>

#include <string>

#include "activities/calendar/calendar_cells.h"
#include "activities/model/activity_model.h"
#include "activities/params.h"
#include "activities/sign_in/sign_in_model.h"
#include "assets/asset_resource_manager.h"
#include "battle/params.h"
#include "campaign/map_params.h"
#include "campaign/params.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "guide/model/guide_manager.h"
#include "protocol/activities.pb.h"
#include "protocol/battle_pass.pb.h"
#include "protocol/gifts.pb.h"
#include "protocol/recharge.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/tarot.h"
#include "sandbox/server/sandbox.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "tools/gallery/entries/calendar_days.h"
#include "tools/gallery/entries/pop_ups.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/message_queue_manager.h"

namespace {

using W = WindowType;

constexpr int kBoonMapLevel = 12501;
constexpr int kPuzzleGuideStep = 1210002;

// Days 1 and 2 claimed, day 3 open, day 4 counting down, the rest locked.
void SignInMidWeek(Driver& player) {
  msg::SCSevenDailyInit days;
  for (int sn = 1; sn <= SignInModel::kDays; ++sn) {
    msg::DSevenDailyInfo& day = *days.add_infos();
    day.setSn(sn);
    day.setDroppId(700 + sn);
    day.setStatus(sn <= 2 ? SignInModel::Got : sn == 3 ? SignInModel::Ready : SignInModel::Locked);
    day.setParam(0);
  }
  player.Give([&](sandbox::Player& account) {
    account.State<msg::SCSevenDailyInit>("seven daily") = days;
  });
  player.Push(days);
}

// Past the first chapter, where the activities begin, as the next login finds it; its pop-ups
// are seen and closed.
void PassFirstChapter(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (int level = 10101; level <= 10106; ++level) sandbox::PassLevel(account, level);
  });
  player.Restart();
  CloseLoginPopUps(player);
}

// Past the first map, where the boon of the second begins, as the next login finds it.
void ReachTheBoonsMap(Driver& player) {
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 24); });
  player.Restart();
  CloseLoginPopUps(player);
}

// The winter calendar's second day, which sells for gems; the first went by untaken.
void WinterCalendarNextDay(Driver& player) {
  PassFirstChapter(player);
  MoveToTheCalendarsNextDay(player, ActivityType::ChristmasGift);
}

// Ten pieces of the puzzle won.
void PuzzleUnderWay(Driver& player) {
  ReachTheBoonsMap(player);
  player.Give([](sandbox::Player& account) {
    auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
    for (int piece = 1; piece <= 10; ++piece) boon.mutable_info()->add_puzzles(piece);
    boon.mutable_info()->setRewardChapter(2511);
    account.Send(boon);
  });
}

void PuzzleClaimable(Driver& player) {
  ReachTheBoonsMap(player);
  player.Give([](sandbox::Player& account) {
    auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
    for (int piece = 1; piece <= 24; ++piece) boon.mutable_info()->add_puzzles(piece);
    boon.mutable_info()->setPuzzleReward(3);
    account.Send(boon);
  });
}

void PuzzleClaimed(Driver& player) {
  ReachTheBoonsMap(player);
  player.Give([](sandbox::Player& account) {
    auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
    for (int piece = 1; piece <= 24; ++piece) boon.mutable_info()->add_puzzles(piece);
    boon.mutable_info()->setPuzzleReward(4);
    account.Send(boon);
  });
}

// Three of the six tarot rewards picked, one suit full.
void TarotHalfPicked(Driver& player) {
  PassFirstChapter(player);
  for (const int sn : {101, 103, 201}) ActivityModel::Instance().SetSelectRewardList(1, sn);
}

// The six rewards chosen, then dealt with two cards turned.
void TarotChosen(Driver& player) {
  PassFirstChapter(player);
  player.Give([](sandbox::Player& account) {
    auto& tarot = account.State<msg::SCActivityTarotInit>("tarot");
    for (const int sn : {101, 103, 203, 204, 301, 302}) tarot.mutable_tarot()->add_selectsns(sn);
    account.Send(tarot);
  });
}

// A tarot of four cards: two picks from the first suit and one from each other, one card turned.
void TarotFourDealt(Driver& player) {
  PassFirstChapter(player);
  player.Give([](sandbox::Player& account) {
    auto& tarot = sandbox::LayOutFourCards(account);
    msg::DActivityTarot& day = *tarot.mutable_tarot();
    for (const int sn : {101, 103, 203, 301}) day.add_selectsns(sn);
    day.setIsStart(1);
    for (const int sn : {0, 0, 203, 0}) day.add_opensns(sn);
    day.setUseFlopCount(1);
    day.setCostKeys(1);
    day.setBroadCount(1);
    day.setGainKeys(1);
    account.Send(tarot);
  });
}

// A video's key has turned one card; since then 120 gems were gained, which finish the first task
// of 50 and bring a second key, not yet counted up on the bar.
void TarotGemsGained(Driver& player) {
  TarotChosen(player);
  player.Give([](sandbox::Player& account) {
    auto& tarot = account.State<msg::SCActivityTarotInit>("tarot");
    msg::DActivityTarot& day = *tarot.mutable_tarot();
    day.setIsStart(1);
    for (const int sn : {0, 203, 0, 0, 0, 0}) day.add_opensns(sn);
    day.setUseFlopCount(1);
    day.setCostKeys(1);
    day.setBroadCount(1);
    day.setDayGainDiamond(120);
    day.setGainKeys(2);
    account.Send(tarot);
  });
}

// The same, with the gems already counted up on the bar: one key is left.
void TarotDealt(Driver& player) {
  TarotGemsGained(player);
  ActivityModel::Instance().SetLastPlayAnimDiamond(120);
}

// Gems beyond every task won and counted up: the description counts down to the new cards.
void TarotEveryTaskDone(Driver& player) {
  TarotGemsGained(player);
  player.Give([](sandbox::Player& account) {
    auto& tarot = account.State<msg::SCActivityTarotInit>("tarot");
    tarot.mutable_tarot()->setDayGainDiamond(1060);
    account.Send(tarot);
  });
  ActivityModel::Instance().SetLastPlayAnimDiamond(1060);
}

// The last season left 120 pass experience unspent, which waits in this one.
void PassExperienceKept(Driver& player) {
  player.Give([](sandbox::Player& account) {
    account.State<msg::DActivityBattlepass>("season pass").setStoreExp(120);
  });
  player.Restart();
}

// A battle of the boon's map, won, up to its result.
void WinABoonBattle(Driver& player) {
  player.Open(W::Window_EditTeam,
              EditTeamParamMain{.CombatLevelsID = kBoonMapLevel, .teamId = 1, .isFillItem = true});
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click("GameButton_Win");
}

void OpenPassRewards(Driver& player) {
  player.Open(W::Window_BattlePass, BattlePassParam{.MenuType = BattlePassMenuType::MT_Rewards});
}

// Level 2 reached with 30 experience towards the next; the free reward of level 1 is claimed.
void PassAtLevelTwo(Driver& player) {
  player.Give([](sandbox::Player& account) {
    auto& pass = account.State<msg::DActivityBattlepass>("season pass");
    pass.setLevel(2);
    pass.setExp(30);
    msg::DActivityBattlepassRewardInfo& claimed = *pass.add_rewardinfo();
    claimed.setLevel(1);
    claimed.setFlag(1);
  });
  player.Restart();
}

// The next level bought from the marker, up to the reply, as its unlock plays; shown once, as it
// spends the level.
void BuyPassLevel(Driver& player) {
  OpenPassRewards(player);
  player.Wait(1);
  // The list keeps spare rows unseen; the marker shows under the level reached.
  for (int row = 0; row < 12; ++row) {
    const std::string marker = fmt::format("Rect_Rewards/ListView/Item2[{}]/Rect_Bottom", row);
    if (!player.Sees(marker)) continue;
    player.Click(marker + "/Group_Bottom/GameButton_Buy");
    break;
  }
  player.WaitForWindow(W::Window_TwiceTokenConfirm1);
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCActivityBattlepassBuyLevelExp>();
}

// The rewards of level 2, whose row is the only one with its rewards to claim, in their box.
void ClaimPassLevel(Driver& player) {
  OpenPassRewards(player);
  player.Wait(1);
  for (int row = 0; row < 12; ++row) {
    const std::string claim =
        fmt::format("Rect_Rewards/ListView/Item2[{}]/Rect_Claim/GameButton_Claim", row);
    if (!player.Sees(claim)) continue;
    player.Click(claim);
    break;
  }
  player.WaitForWindow(W::Window_SummonBoxGetReward);
}

// The paid tier held at level 1 with 60 experience towards the next, past the first chapter; the
// logging-in and battle quests of the day are claimed.
void PassOwnedQuestsClaimed(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (int level = 10101; level <= 10106; ++level) sandbox::PassLevel(account, level);
    auto& pass = account.State<msg::DActivityBattlepass>("season pass");
    pass.setPayFlag(1);
    pass.setLevel(1);
    pass.setExp(60);
  });
  player.Restart();
  CloseLoginPopUps(player);
  player.Give([](sandbox::Player& account) {
    auto& pass = account.State<msg::DActivityBattlepass>("season pass");
    for (auto& quest : *pass.mutable_questinfo()) {
      if (quest.getQuestSn() != 101 && quest.getQuestSn() != 103) continue;
      quest.setProcess(quest.getQuestSn() == 101 ? 1 : 5);
      quest.setFlag(1);
    }
  });
  player.Restart();
  CloseLoginPopUps(player);
}

// The paid tier held at level 7, the rewards of levels 1 and 2 claimed and those of 3 to 7 waiting:
// the list opens on level 5, and the panel under it slides in to name level 5.
void PassOwnedAtLevelSeven(Driver& player) {
  player.Give([](sandbox::Player& account) {
    auto& pass = account.State<msg::DActivityBattlepass>("season pass");
    pass.setPayFlag(1);
    pass.setLevel(7);
    pass.setExp(10);
    for (int level = 1; level <= 2; ++level) {
      msg::DActivityBattlepassRewardInfo& claimed = *pass.add_rewardinfo();
      claimed.setLevel(level);
      claimed.setFlag(3);
    }
  });
  player.Restart();
}

void ShowPuzzle(Driver& player) {
  player.Open(W::Window_PuzzleGift);
  player.Click("GameButton_ShowPuzzle");
}

// The puzzle with its tutorial's word on the pieces in their places.
void WithThePuzzleGuidesWord(Driver& player) {
  player.Open(W::Window_PuzzleGift);
  GuideManager::Instance().SetGuideId(kPuzzleGuideStep);
  player.Settle();
}

}  // namespace

// The alliance calendar's days in each state: to come, today, today taken, gone and gone taken,
// the first of them free.
void ShowAllianceDays(Driver& player) {
  const Ref<Node> sheet =
      InstantiateUI("Items/CellSheet", LayerManager::GetLayerContainer(LayerType::TipLayer));
  const int states[] = {1, 2, 3, 4, 5};
  for (int day = 0; day < std::ssize(states); ++day) {
    AllianceCalendarGiftItem::GetItem(sheet->Child("Large"))
        ->SetData(nullptr, day, day + 1, 0, states[day], day == 0);
  }
  player.Settle();
}

void AddActivitiesEntries(Gallery& gallery) {
  gallery.Other("alliance-calendar-days", ShowAllianceDays).Once();
  gallery.Window(W::Window_SignIn);
  gallery.Window(W::Window_SignIn).Given(SignInMidWeek).Variant("mid-week");
  gallery.Window(W::Window_SignInPop).ShotAfter(1);
  gallery.Window(W::Window_PuzzleGift).Given(ReachTheBoonsMap);
  gallery.Screen(ScreenType::HOME_SCREEN).Given(ReachTheBoonsMap).Variant("activities");
  gallery.Window(W::Window_BattlePassGift).Given([](Driver& player) {
    PassFirstChapter(player);
    player.Restart();
    PassFirstChapter(player);
  });
  gallery.Window(W::Window_BattlePassGift).Variant("not-on-sale");
  gallery.Window(W::Window_BattlePassGift)
      .Given([](Driver& player) {
        PassFirstChapter(player);
        ShopNetManager::RequestRechargeOrder(150101);
        player.Click("Button_StoreBuy");
        player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
        // Its rewards, waiting for an idle city, are not what this picture shows.
        ShopModel::Instance().giftQueue.clear();
        MessageQueueManager::Instance().RemoveMessage(MessageQueueType::BuyGiftSuccess);
        WindowManager::HideAllWindow();
        player.Settle();
      })
      .Variant("owned");
  gallery.Window(W::Window_BattlePass);
  gallery.Window(W::Window_BattlePass, OpenPassRewards).Variant("rewards");
  gallery.Window(W::Window_BattlePass, OpenPassRewards).Given(PassAtLevelTwo).Variant("level-2");
  gallery.Window(W::Window_BattlePass, BuyPassLevel)
      .Given(PassAtLevelTwo)
      .Variant("level-bought")
      .Once()
      .ShotAfter(0.6);
  gallery.Window(W::Window_SummonBoxGetReward, ClaimPassLevel)
      .Given(PassAtLevelTwo)
      .Variant("pass-level")
      .Once()
      .ShotAfter(3);
  gallery.Window(W::Window_BattlePass).Given(PassOwnedQuestsClaimed).Variant("owned");
  gallery.Window(W::Window_BattlePass, OpenPassRewards)
      .Given(PassOwnedQuestsClaimed)
      .Variant("owned-rewards");
  gallery.Window(W::Window_BattlePass, OpenPassRewards)
      .Given(PassOwnedAtLevelSeven)
      .Variant("owned-level-7");
  gallery
      .Window(W::Window_BattlePassTwiceNotarize,
              [](Driver& player) {
                player.Open(W::Window_BattlePass);
                player.WaitForWindow(W::Window_BattlePassTwiceNotarize);
              })
      .Given(PassExperienceKept);
  gallery.Window(W::Window_BattlePassOpen, [](Driver& player) {
    player.Open(W::Window_BattlePassOpen,
                BattlePassOpenParam{.TitleText = Tr("ui_battlepass_season_name"),
                                    .DescText = Tr("ui_battlepass_season_subname")});
  });
  for (const int calendar : {W::Window_CalendarNewGift, W::Window_CalendarGift,
                             W::Window_AnniversaryGift, W::Window_ChristmasGift}) {
    gallery.Window(calendar).Given(PassFirstChapter);
  }
  gallery.Window(W::Window_ChristmasGift).Given(WinterCalendarNextDay).Variant("next-day");
  // A day bought for gems asks first.
  gallery
      .Window(W::Window_TwiceTokenConfirm,
              [](Driver& player) {
                player.Open(W::Window_ChristmasGift);
                player.Click("GameButton_DiamondBuy");
                player.WaitForWindow(W::Window_TwiceTokenConfirm);
              })
      .Given(WinterCalendarNextDay)
      .Variant("calendar");
  gallery.Window(W::Window_PuzzleGift).Given(PuzzleUnderWay).Variant("described");
  gallery.Window(W::Window_PuzzleGift, ShowPuzzle).Given(PuzzleUnderWay).Variant("collecting");
  // The tutorial's word on the pieces in their places, beside the board of a puzzle under way.
  gallery.Window(W::Window_PuzzleGift, WithThePuzzleGuidesWord)
      .Given(PuzzleUnderWay)
      .Variant("described-guide")
      .ShotAfter(0.5);
  // Its help over the board, where the "?" stands too low for the help to open below it.
  gallery
      .Window(W::Window_PuzzleGift,
              [](Driver& player) {
                ShowPuzzle(player);
                player.Click("GameButton_Help");
              })
      .Given(PuzzleUnderWay)
      .Variant("help")
      .ShotAfter(0.5);
  // A level of the boon's map, while the boon runs.
  gallery
      .Window(W::Window_LevelInfo,
              [](Driver& player) {
                player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = kBoonMapLevel});
              })
      .Given(ReachTheBoonsMap)
      .Variant("boon");
  gallery.Window(W::Window_PuzzleGift).Given(PuzzleClaimable).Variant("claimable");
  // Its help over the finished board, clear of the claim.
  gallery
      .Window(W::Window_PuzzleGift,
              [](Driver& player) {
                player.Open(W::Window_PuzzleGift);
                player.Click("GameButton_Help");
              })
      .Given(PuzzleClaimable)
      .Variant("claimable-help")
      .ShotAfter(0.5);
  // The tutorial's word on the pieces in their places, over the finished board.
  gallery.Window(W::Window_PuzzleGift, WithThePuzzleGuidesWord)
      .Given(PuzzleClaimable)
      .Variant("claimable-guide")
      .ShotAfter(0.5);
  gallery.Window(W::Window_PuzzleGift, ShowPuzzle).Given(PuzzleClaimed).Variant("claimed");
  // A victory on the boon's map, which tells of the pieces it won.
  gallery.Window(W::Window_BattleResult, [](Driver& player) { WinABoonBattle(player); })
      .Given(PuzzleUnderWay)
      .Variant("boon");
  // The boon's map, where the puzzle's Go leads, with its first chapter open.
  gallery
      .Screen(
          ScreenType::SELECT_GATE_S2,
          [](Driver& player) { player.OpenScreen(ScreenType::SELECT_GATE_S2, WorldMapParam{}); })
      .Given(PuzzleUnderWay)
      .Variant("boon");
  // The pieces won there fly from the chapter that the puzzle's Go led to, back on the map, to
  // the puzzle's entry.
  gallery
      .Screen(ScreenType::SELECT_GATE_S2,
              [](Driver& player) {
                player.Open(W::Window_PuzzleGift);
                player.Click("GameButton_Go");
                player.WaitForScreen(ScreenType::SELECT_GATE_S2);
                player.WaitForWindow(W::Window_ChapterInfo);
                player.Settle();
                WinABoonBattle(player);
                player.WaitForWindow(W::Window_BattleResult);
                player.Click("GameButton_OK");
                player.WaitForWindow(W::Window_ChapterInfo);
                player.Settle();
                player.Click("GameButton_BackMap");
              })
      .Given(PuzzleUnderWay)
      .Variant("pieces-flying")
      .ShotAfter(0.4);
  gallery.Window(W::Window_TarotSelect).Given(PassFirstChapter);
  gallery.Window(W::Window_TarotSelect).Given(TarotHalfPicked).Variant("picking");
  gallery.Window(W::Window_TarotDrawCard).Given(TarotChosen);
  gallery.Window(W::Window_TarotDrawCard).Given(TarotDealt).Variant("dealt");
  gallery.Window(W::Window_TarotDrawCard).Given(TarotEveryTaskDone).Variant("every-task");
  gallery.Window(W::Window_TarotRewardsRecord).Given(TarotDealt);
  gallery.Window(W::Window_TarotDrawCard).Given(TarotFourDealt).Variant("four");
  gallery.Window(W::Window_TarotRewardsRecord).Given(TarotFourDealt).Variant("four");
  gallery
      .Window(W::Window_TarotGainDiamond,
              [](Driver& player) {
                player.Open(W::Window_TarotDrawCard);
                player.WaitForWindow(W::Window_TarotGainDiamond);
              })
      .Given(TarotGemsGained);
}
