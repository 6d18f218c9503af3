/*
 * Registers the windows and tips for using items, opening reward boxes and showing reward cells.
 * Most entries go through OpenWith, which stores a ready parameter and opens the window with it.
 * Reward boxes are filled from lists of goods turned into drop info, so they show rewards without
 * granting them to the account. A few states can be reached only by playing them out, such as
 * using an item over a full granary, or dragging the rewards once they have come to rest.
 */
#include "assets/asset_resource_manager.h"
#include "campaign/model/world_map_model.h"
#include "campaign/params.h"
#include "campaign/reward_box.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "items/model/item_use.h"
#include "items/params.h"
#include "items/ui/award_item.h"
#include "items/ui/item_box.h"
#include "sandbox/server/player.h"
#include "shop/params.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/face_manager.h"
#include "util/num_helper.h"

namespace {

using sandbox::Goods;
using W = WindowType;

constexpr int kRaidFlask = 4002;
constexpr int kOrbPouch = 4105;
constexpr int kFoodCart = 4202;
constexpr int kHarvestBell = 4221;
constexpr int kBoost = 4301;

// The parameter is built once at registration and copied into the steps, so it must not depend on
// what the account holds when they run.
GalleryEntry::Steps OpenWith(int window, Payload data) {
  return [=](Driver& player) { player.Open(window, data); };
}

GalleryEntry::Steps Use(int window, int sn) { return OpenWith(window, UseItemParam{sn}); }

GalleryEntry::Steps OpenBox(int window, FromType source, const sandbox::GoodsList& goods) {
  // The goods are converted here and now, so the caller's list may go out of scope before the
  // steps run. ToDropInfo is found through the type of goods; a bare braced list has no type,
  // which is why the tarot function below writes sandbox:: before it.
  return OpenWith(window, RewardBoxParam{.FromType = source, .DDropInfo = ToDropInfo(goods)});
}

// A tarot card of 500,000 food turned with room for 20,000 of it.
void OpenTarotRewardPartlyLost(Driver& player) {
  player.Open(
      W::Window_SummonBoxGetReward,
      RewardBoxParam{.FromType = FromType::FROM_TAROT,
                     .DDropInfo = sandbox::ToDropInfo({Goods::Food(20'000)}),
                     .NoteText = Tr("tarot_food_lost_txt", NumHelper::WholeNumber(480'000))});
}

// A tarot card of 50,000 iron turned over a full store: nothing of it is paid.
void OpenTarotRewardAllLost(Driver& player) {
  // No drop info is set, so the box has no rewards and the note alone tells what happened.
  player.Open(
      W::Window_SummonBoxGetReward,
      RewardBoxParam{.FromType = FromType::FROM_TAROT,
                     .NoteText = Tr("tarot_iron_lost_txt", NumHelper::WholeNumber(50'000))});
}

// Meant to be more food than the stores hold, so that food from an item finds no room.
void FillTheGranary(Driver& player) {
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Food(1'000'000)}); });
}

// Opens the first use window and taps its button. The entry is registered for Window_BagUseItem2,
// which has to come up as the answer to that tap, and it needs FillTheGranary to have run.
void OverfillTheGranary(Driver& player) {
  player.Open(W::Window_BagUseItem1, UseItemParam{kFoodCart});
  player.Click("GameButton_Use");
}

void PreviewFirstChest(Driver& player) {
  player.Open(W::Window_ChapterBox,
              ChapterBoxParam{WorldMapModel::Instance().GetChapterInfo(1), true});
}

void ShowBoostTip(Driver& player) {
  // The boost has to be running before its badge can be tapped, so the item is really used here,
  // and the account changes with it.
  SendItemUse(kBoost, 1);
  UIFaceManager::Show();
  player.Settle();
  player.Wait(4.5);  // Till the toast that the boost began is gone.
  player.Click("Rect_AddResItem");
}

void ShowCells(Driver&) {
  using Kind = RewardKind;
  const RewardEntry rewards[] = {
      {Kind::kToken, 1, 300},  {Kind::kToken, 2, 150000},  {Kind::kExp, 0, 40},
      {Kind::kAvatar, 208, 1}, {Kind::kItem, 101, 12},     {Kind::kItem, 2011, 3},
      {Kind::kItem, 4001, 2},  {Kind::kItem, 5001, 10},    {Kind::kItem, 4102, 1},
      {Kind::kHero, 5101, 1},  {Kind::kHero, 3301, 2},     {Kind::kTroop, 4201, 1},
      {Kind::kTroop, 1, 1},    {Kind::kArtifact, 5301, 1}, {Kind::kArtifact, 3401, 1}};
  const Ref<Node> sheet =
      InstantiateUI("Items/CellSheet", LayerManager::GetLayerContainer(LayerType::TipLayer));
  // Goes through the fifteen rewards twice, which makes thirty cells: scale 1.0 goes under "Large"
  // and 0.55 under "Small".
  for (const float scale : {1.0F, 0.55F}) {
    for (const auto& [type, id, num] : rewards) {
      InstantiateUI("Items/AwardItem", sheet->Child(scale < 1 ? "Small" : "Large"))
          ->Require<AwardItemScript1>()
          ->SetItemData(type, id, num, scale);
    }
  }
  // Cost cells are a different kind from the reward cells above and have a place of their own on
  // the sheet. The 999 tries a three-digit need.
  for (const ReqBaseData& cost :
       {ReqBaseData(2003, 1, IconType::Item), ReqBaseData(2102, 999, IconType::Item),
        ReqBaseData(1, 50, IconType::Token)}) {
    ItemBoxScript::GetItem(sheet->Child("Costs"))->Init(cost, ShowTextType::ShowHaveAndNeed);
  }
}

void AddUseEntries(Gallery& gallery) {
  gallery.Window(W::Window_BagUseItem1, Use(W::Window_BagUseItem1, kFoodCart));
  gallery.Window(W::Window_BagUseItem1, Use(W::Window_BagUseItem1, kOrbPouch)).Variant("orbs");
  gallery.Window(W::Window_BagUseItem2, OverfillTheGranary).Given(FillTheGranary);
  gallery.Window(W::Window_BagUseItem3, Use(W::Window_BagUseItem3, kHarvestBell))
      .Given(FillTheGranary);
  gallery.Window(W::Window_AddItem, Use(W::Window_AddItem, kRaidFlask));
  gallery.Other("boost-badge", ShowBoostTip).Once();
}

void AddBoxEntries(Gallery& gallery) {
  // A plain local will do, as it is passed by value to OpenBox and no lambda here captures it.
  const int box = W::Window_SummonBoxGetReward;
  const sandbox::GoodsList few = {Goods::Gems(300), Goods::Item(5001, 2)};
  const sandbox::GoodsList many = {Goods::Gems(300),  Goods::Food(150000),   Goods::Item(2102, 2),
                                   Goods::Hero(5101), Goods::Troop(4301, 3), Goods::Artifact(5501)};
  gallery.Window(box, OpenBox(box, FromType::FROM_GIFT, many)).ShotAfter(8);
  // Has no ShotAfter, unlike the entry above with its 8, so that the box is caught while its
  // rewards are still coming.
  gallery.Window(box, OpenBox(box, FromType::FROM_USE_CODE_GIFT, few)).Variant("revealing");
  gallery.Window(box, OpenTarotRewardPartlyLost).Variant("lost").ShotAfter(3);
  gallery.Window(box, OpenTarotRewardAllLost).Variant("all-lost").ShotAfter(3);
  gallery.Window(W::Window_ChapterBox, PreviewFirstChest);
  gallery
      .Window(W::Window_ChapterBoxGetReward,
              OpenBox(W::Window_ChapterBoxGetReward, FromType::FROM_STAGE_LEVEL, few))
      .ShotAfter(3);
  // A name too long for its place, in German, beside short ones.
  const sandbox::GoodsList long_name = {Goods::Gems(300), Goods::Item(2001, 5),
                                        Goods::Item(5001, 2)};
  gallery
      .Window(W::Window_ChapterBoxGetReward,
              OpenBox(W::Window_ChapterBoxGetReward, FromType::FROM_STAGE_LEVEL, long_name))
      .Variant("long-name")
      .ShotAfter(3);
  // The first chapter's chest, at rest once its hero has come in last.
  const sandbox::GoodsList first_chest = {
      Goods::Gems(50),      Goods::Food(2000),    Goods::Iron(2000), Goods::Exp(50),
      Goods::Item(5001, 1), Goods::Item(4001, 1), Goods::Hero(3301)};
  gallery
      .Window(W::Window_ChapterBoxGetReward,
              OpenBox(W::Window_ChapterBoxGetReward, FromType::FROM_STAGE_LEVEL, first_chest))
      .Variant("first-chest")
      .ShotAfter(10);
  // The same chest as its hero, the last to come in, is in view with its flash over.
  gallery
      .Window(W::Window_ChapterBoxGetReward,
              OpenBox(W::Window_ChapterBoxGetReward, FromType::FROM_STAGE_LEVEL, first_chest))
      .Variant("first-chest-hero")
      .ShotAfter(5.5);
  // A later chapter's chest: six rewards, the last of them an item.
  const sandbox::GoodsList third_chest = {Goods::Gems(100),     Goods::Food(4000),
                                          Goods::Iron(4000),    Goods::Exp(100),
                                          Goods::Item(5001, 2), Goods::Item(4001, 1)};
  gallery
      .Window(W::Window_ChapterBoxGetReward,
              OpenBox(W::Window_ChapterBoxGetReward, FromType::FROM_STAGE_LEVEL, third_chest))
      .Variant("third-chest")
      .ShotAfter(10);
  // A chest of five, dragged to its end once it rests.
  const sandbox::GoodsList second_chest = {Goods::Gems(80), Goods::Food(3000), Goods::Iron(3000),
                                           Goods::Exp(100), Goods::Item(5001, 2)};
  gallery
      .Window(W::Window_ChapterBoxGetReward,
              [=](Driver& player) {
                OpenBox(W::Window_ChapterBoxGetReward, FromType::FROM_STAGE_LEVEL,
                        second_chest)(player);
                // The drag must wait until the rewards rest, and ShotAfter(2) below counts on top
                // of this wait.
                player.Wait(10);
                player.Drag("Rect_Rewards", {-400, 0});
              })
      .Variant("second-chest-end")
      .ShotAfter(2);
  // The texts are looked up inside the steps, so they come in the language set when the window
  // opens.
  gallery.Window(W::Window_GetAward, [](Driver& player) {
    player.Open(W::Window_GetAward, GetAwardParam{.Title = Tr("putchase_completed_txt"),
                                                  .IconType = IconType::Item,
                                                  .IconName = "icon_item_5001",
                                                  .Count = "10",
                                                  .Name = Tr("item_name_5001"),
                                                  .ItemSn = 5001});
  });
}

}  // namespace

void AddItemsEntries(Gallery& gallery) {
  AddUseEntries(gallery);
  AddBoxEntries(gallery);
  // The cells sit on a sheet in the tip layer, not in a window, hence Other.
  gallery.Other("reward-cells", ShowCells).Once();
  gallery.Other("item-tip", [](Driver&) { TipManager::ShowItemTip(nullptr, {0, 0}, kBoost); });
  gallery.Other("drop-chances", [](Driver&) {
    // As a gift bag's help shows it, in the picture's language.
    TipManager::ShowDropProbabilityTip(
        Tr("summon_probability_tips_title_001"),
        Tr("giftbag_descriptionIn_24", 1, FormatShown("{0:N1}", 100.0)),
        fmt::format("3 x {} : {}\n{} : {}", Tr("item_name_101"), ShownPercent(95, 1),
                    Tr("item_name_2102"), ShownPercent(5, 1)),
        {0, 0});
  });
}
