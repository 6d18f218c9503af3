#include "assets/asset_resource_manager.h"
#include "config/tables/conf_summon_groups.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/virtual_list.h"
#include "heroes/params.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "summon/model/summon_model.h"
#include "summon/params.h"
#include "summon/ui/summon_preview_cards.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_type.h"

namespace {

msg::DBonus Entry(SummonBonusType type, int sn, int amount = 1) {
  msg::DBonus bonus;
  bonus.setType(static_cast<int>(type));
  bonus.setAmountType(sn);
  bonus.setAmount(amount);
  return bonus;
}

// A ten summon of every kind of entry, as the model keeps it after the reply.
std::vector<msg::DBonus> TenSummon() {
  using enum SummonBonusType;
  return {Entry(Hero, 5501), Entry(Troop, 5301),   Entry(Artifact, 4201), Entry(Item, 5001, 3),
          Entry(Hero, 3101), Entry(Hero, 2401),    Entry(Troop, 2101),    Entry(Hero, 4301),
          Entry(Hero, 1201), Entry(Artifact, 5401)};
}

// Ten troops of a troop pool, and ten heroes of a hero pool: names short and long, one of them
// with a hyphen, and heroes' names of two words and of three.
std::vector<msg::DBonus> TenTroops() {
  std::vector<msg::DBonus> ten;
  for (const int sn : {4201, 4101, 2401, 5501, 2501, 2301, 5401, 4301, 2101, 5301}) {
    ten.push_back(Entry(SummonBonusType::Troop, sn));
  }
  return ten;
}

std::vector<msg::DBonus> TenHeroes() {
  std::vector<msg::DBonus> ten;
  for (const int sn : {1101, 2101, 5401, 3101, 1501, 4201, 2501, 5201, 3201, 1201}) {
    ten.push_back(Entry(SummonBonusType::Hero, sn));
  }
  return ten;
}

GalleryEntry::Steps Reveal(msg::DBonus entry, int window = WindowType::Window_SummonShow,
                           SummonTypeEnum kind = SummonTypeEnum::Hero) {
  return [entry, window, kind](Driver& player) {
    SummonModel& model = SummonModel::Instance();
    model.CurSummonType = kind;
    model.SummonShowList = {entry};
    model.SummonResultList = {entry};
    player.Open(window);
  };
}

// The three cards of a pool's carousel: a troop and an artifact off its centre, a hero at it.
void ShowPreviewCards(Driver& player) {
  const Ref<Node> sheet = InstantiateUI("Window_Summon/SummonCardSheet",
                                        LayerManager::GetLayerContainer(LayerType::TipLayer));
  const auto troop = sheet->Child("Troop")->Require<SummonTroopItem>();
  const auto hero = sheet->Child("Hero")->Require<SummonCardItem>();
  const auto artifact = sheet->Child("Artifact")->Require<SummonArtifactItem>();
  troop->Init(5301, 2001);
  hero->Init(5501, 3001, true);
  artifact->Init(4201);
  player.Wait(0.5);
  troop->UpdateColor(0.6F);
  hero->UpdateColor(1);
  artifact->UpdateColor(0.6F);
}

// Every pool of the table, as the server lists them, and then the window of one of them.
GalleryEntry::Steps OpenPool(int sn, std::function<void(msg::DSummonInfo&)> adjust = {}) {
  return [sn, adjust](Driver& player) {
    msg::SCSummonInfo info;
    info.setMonthHeroSn(1);
    for (const ConfSummonGroups& row : ConfSummonGroups::array()) {
      msg::DSummonInfo& pool = info.addSummons();
      pool.setSummonSn(row.sn);
      pool.setCanFree(row.canFree);
      pool.setSignBoxTimes(25);
      pool.setLeftZuvevuvBoxs(3);
      pool.setLeftAtlasBoxs(3);
      pool.setLeftDragoniaBoxs(3);
      pool.setLeftDreamBoxs(3);
      pool.setLeftSuperElementBoxs(3);
      pool.setLeftFiveStarTroopBoxs(3);
      if (row.sn == sn && adjust) adjust(pool);
    }
    SummonModel& model = SummonModel::Instance();
    model.InitSummonInfo(info);
    const auto& pools = model.SummonInfo->getSummons();
    const auto at = std::ranges::find(pools, sn, &msg::DSummonInfo::getSummonSn);
    model.CurSummonType = SummonTypeEnum(ConfSummonGroups::Get(sn)->mutex);
    player.Open(PoolWindowOf(ConfSummonGroups::Get(sn)->mutex),
                static_cast<int>(std::distance(pools.begin(), at)));
    player.Wait(0.5);
  };
}

}  // namespace

void AddSummonEntries(Gallery& gallery) {
  using enum SummonBonusType;
  constexpr int kShow = WindowType::Window_SummonShow;
  // Past the wait, the gathering light, the burst and the fade, to the revealed entry.
  constexpr double kRevealed = 6.3;
  gallery.Window(kShow, Reveal(Entry(Hero, 5501))).ShotAfter(kRevealed);
  gallery.Window(kShow, Reveal(Entry(Troop, 5301))).ShotAfter(kRevealed).Variant("troop");
  gallery.Window(kShow, Reveal(Entry(Item, 5001, 3))).ShotAfter(kRevealed).Variant("item");
  gallery.Window(kShow, Reveal(Entry(Hero, 3101))).ShotAfter(4).Variant("gathering");
  // The shows of the season pools, on their own gates.
  gallery
      .Window(
          WindowType::Window_SummonShowS3,
          Reveal(Entry(Hero, 4301), WindowType::Window_SummonShowS3, SummonTypeEnum::Zuvevuv_S3))
      .ShotAfter(kRevealed);
  gallery
      .Window(WindowType::Window_SummonShowS4,
              Reveal(Entry(Troop, 4201), WindowType::Window_SummonShowS4, SummonTypeEnum::SummonS4))
      .ShotAfter(kRevealed);
  gallery
      .Window(WindowType::Window_SummonShowS5,
              Reveal(Entry(Hero, 5201), WindowType::Window_SummonShowS5, SummonTypeEnum::SummonS5))
      .ShotAfter(kRevealed);
  gallery.Window(WindowType::Window_Summon);
  // A VIP's two free summons of the day, and hero tokens that pay for a summon of other pools.
  gallery
      .Window(WindowType::Window_Summon,
              [](Driver& player) {
                constexpr int64_t kMonthMs = 30LL * 24 * 3600 * 1000;
                player.Give([](sandbox::Player& account) {
                  account.Human().setVipExpireTime(account.Now() + kMonthMs);
                  account.Human().setVipSn(201);
                  account.Grant({sandbox::Goods::Item(5001, 100)});
                });
                player.Open(WindowType::Window_Summon);
                // To the end of the list, where the common pool is.
                const Ref<VirtualList> list = player.Find<VirtualList>("Window_Summon/ScrollView");
                list->JumpTo(list->Count() - 1);
                player.Wait(0.5);
              })
      .Variant("vip");
  gallery.Window(WindowType::Window_SummonZuvevuvInfo, OpenPool(8001));
  // The pool's window with one of its buttons tapped and what it opens come in.
  const auto tapped = [](int sn, std::string button) {
    return [sn, button = std::move(button)](Driver& player) {
      OpenPool(sn)(player);
      player.Click(button);
      player.Wait(0.5);
    };
  };
  // The box tip, which says what a full box holds.
  const auto box_tip = [&tapped](int sn) { return tapped(sn, "Rect_Box/DropBoxDesc"); };
  gallery.Window(WindowType::Window_SummonZuvevuvInfo, box_tip(8001)).Variant("box-tip");
  gallery.Window(WindowType::Window_SummonS4, box_tip(11001)).Variant("box-tip");
  gallery.Window(WindowType::Window_SummonSuperElement, box_tip(15001)).Variant("box-tip");
  gallery
      .Window(WindowType::Window_SummonSuperElement, tapped(15001, "Rect_Top/GameButton_Details"))
      .Variant("details");
  gallery.Window(WindowType::Window_SummonS5, box_tip(13001)).Variant("box-tip");
  gallery.Window(WindowType::Window_SummonAtlanInfo, box_tip(5001)).Variant("box-tip");
  gallery.Window(WindowType::Window_LegendTroopInfo, box_tip(19001)).Variant("box-tip");
  gallery.Window(WindowType::Window_SummonRadodivTowerInfo, OpenPool(9001));
  gallery.Window(WindowType::Window_SummonS4, OpenPool(11001));
  gallery.Window(WindowType::Window_SummonS5, OpenPool(13001));
  gallery.Window(WindowType::Window_SummonInfo, OpenPool(3001));
  // The day's free summon taken, and the next one some hours away, as the server would send it.
  constexpr int64_t kNextFreeMs = 5LL * 3600 * 1000;
  gallery
      .Window(
          WindowType::Window_SummonInfo,
          OpenPool(1001, [](msg::DSummonInfo& pool) { pool.setNextFreeSummonTime(kNextFreeMs); }))
      .Variant("common");
  // A VIP's two free summons of the day, both still to take.
  gallery
      .Window(WindowType::Window_SummonInfo,
              OpenPool(1001, [](msg::DSummonInfo& pool) { pool.setLeftFreeTimes(2); }))
      .Variant("free");
  // The common pool turned to a troop, which shows what it is at its best.
  gallery
      .Window(WindowType::Window_SummonInfo,
              [](Driver& player) {
                OpenPool(1001, [](msg::DSummonInfo& pool) {
                  pool.setNextFreeSummonTime(kNextFreeMs);
                })(player);
                const Ref<VirtualList> carousel =
                    player.Find<VirtualList>("Window_SummonInfo/ScrollView");
                for (int turns = 0; turns < 8 && !player.Sees("Rect_Down/Rect_TroopProperty");
                     ++turns) {
                  carousel->SnapTo(carousel->Nearest() + 1);
                  carousel->FinishSnap();
                  player.Wait(0.5);
                }
              })
      .Variant("troop");
  // A pool of troops only: its cards and the stats under them are a troop's.
  gallery.Window(WindowType::Window_SummonInfo, OpenPool(2001)).Variant("troops");
  gallery.Window(WindowType::Window_SummonTavernInfo, OpenPool(7001));
  // The question before gems pay for ten summons, which names the pool.
  gallery
      .Window(WindowType::Window_TwiceTokenConfirm,
              [](Driver& player) {
                OpenPool(7001)(player);
                player.Click("Rect_Down/TenBtn");
                player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
              })
      .Variant("summon-ten");
  gallery.Window(WindowType::Window_SummonAtlanInfo, OpenPool(5001));
  // Hero tokens enough for a summon, as a full box pays them: the single summon takes them.
  gallery
      .Window(WindowType::Window_SummonAtlanInfo,
              [](Driver& player) {
                player.Give([](sandbox::Player& account) {
                  account.Grant({sandbox::Goods::Item(5001, 129)});
                });
                OpenPool(5001)(player);
              })
      .Variant("tokens");
  // The rate tip, opened from its button at the top right.
  gallery.Window(WindowType::Window_SummonAtlanInfo, tapped(5001, "Rect_Top/DropTipBtn"))
      .Variant("rate-tip")
      .Once();
  gallery.Window(WindowType::Window_SummonArtifactInfo, OpenPool(6001));
  // Tokens enough for ten summons: the toggle for summoning many with them shows.
  gallery
      .Window(WindowType::Window_SummonArtifactInfo,
              [](Driver& player) {
                player.Give([](sandbox::Player& account) {
                  account.Grant({sandbox::Goods::Item(5003, 1200)});
                });
                OpenPool(6001)(player);
              })
      .Variant("tokens");
  gallery.Window(WindowType::Window_SummonSuperElement, OpenPool(15001));
  gallery.Window(WindowType::Window_SummonMystery, OpenPool(12001));
  gallery.Window(WindowType::Window_LegendTroopInfo, OpenPool(19001));
  gallery.Window(WindowType::Window_SummonOptional, OpenPool(10001));
  gallery.Window(WindowType::Window_SummonFirst, [](Driver& player) {
    OpenPool(7001)(player);
    player.Open(WindowType::Window_SummonFirst);
  });
  const auto open_picker = [](Driver& player) {
    player.Open(WindowType::Window_SummonOptionalHeros,
                SummonOptionalHerosParam{.pos_Index = 1,
                                         .confSummonGroups = ConfSummonGroups::Get(10001),
                                         .OpenHeroInfoType = OpenHeroInfoType::FromSummonNormal});
  };
  gallery.Window(WindowType::Window_SummonOptionalHeros, open_picker);
  // The first hero tapped: its card marked and shown above the list.
  gallery
      .Window(WindowType::Window_SummonOptionalHeros,
              [open_picker](Driver& player) {
                open_picker(player);
                player.Click("scrollViewLoop_HeroLoopList/Item[0]/GameButton_HeroInfo");
              })
      .Variant("picked");
  gallery
      .Window(WindowType::Window_Summon,
              [](Driver& player) {
                msg::SCSummonInfo info;
                info.setMonthHeroSn(1);
                info.setYearHeroSn(1);
                msg::DSummonInfo& pool = info.addSummons();
                pool.setSummonSn(3001);
                pool.setCanFree(false);
                SummonModel::Instance().InitSummonInfo(info);
                player.Open(WindowType::Window_Summon, SummonHubParam{.NoRequest = true});
              })
      .Variant("year");
  // A tavern pool leads when no Atlan pool does.
  gallery
      .Window(WindowType::Window_Summon,
              [](Driver& player) {
                msg::SCSummonInfo info;
                info.setMonthHeroSn(1);
                msg::DSummonInfo& pool = info.addSummons();
                pool.setSummonSn(7001);
                pool.setCanFree(false);
                SummonModel::Instance().InitSummonInfo(info);
                player.Open(WindowType::Window_Summon, SummonHubParam{.NoRequest = true});
                player.Wait(0.5);
              })
      .Variant("tavern");
  gallery
      .Other("summon-rate-tip",
             [](Driver& player) {
               TipManager::ShowSummonTip(Tr("summon_rate_title"),
                                         Tr("summon_rate_desc", ShownNumberText("70%"),
                                            ShownNumberText("25%"), ShownNumberText("5%")),
                                         Tr("summon_month_rate_title"),
                                         Tr("summon_month_rate_desc", ShownNumberText("1.5%")), "",
                                         "", {0, 0}, 0.5F);
               player.Wait(0.5);
             })
      .Once();
  gallery.Other("summon-preview-cards", ShowPreviewCards).Once();
  gallery.Window(WindowType::Window_SummonShowList, [](Driver& player) {
    SummonModel::Instance().SummonResultList = TenSummon();
    player.Open(WindowType::Window_SummonShowList);
  });
  for (const auto& [suffix, ten] : {std::pair{"troops", TenTroops()}, {"heroes", TenHeroes()}}) {
    gallery
        .Window(WindowType::Window_SummonShowList,
                [ten](Driver& player) {
                  SummonModel::Instance().SummonResultList = ten;
                  player.Open(WindowType::Window_SummonShowList);
                })
        .Variant(suffix);
  }
  gallery
      .Window(WindowType::Window_SummonShowList,
              [](Driver& player) {
                SummonModel::Instance().SummonResultList = TenTroops();
                player.Open(WindowType::Window_SummonShowList);
              })
      .Given([](Driver&) { PlayerModel::Instance().SetColorBlindness(true); })
      .Variant("colour-blind");
}
