#include "assets/asset_resource_manager.h"
#include "config/tables/conf_troops.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"
#include "troops/model/troop_level_up.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/params.h"
#include "troops/ui/troop_bag_card.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/layer_manager.h"

namespace {

constexpr int kList = WindowType::Window_TroopList;

// Enough four-star troops for the conversion tab, and a legend that has grown.
void GiveBarracks(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int sn : {4101, 4401, 4501}) {
      msg::DTroop troop = sandbox::NewTroop(sn);
      troop.setLevel(20);
      troop.setIsNew(false);
      sandbox::Troops::Add(account, troop);
    }
    msg::DTroop legend = sandbox::NewTroop(5301);
    legend.setLevel(24);
    legend.setGrade(2);
    legend.setIsNew(false);
    sandbox::Troops::Add(account, legend);
  });
}

TroopPtr Owned(int sn, int level, int grade = 0, bool locked = false, int exp = 0) {
  msg::DTroop troop = sandbox::NewTroop(sn);
  troop.setId(900001);
  troop.setLevel(level);
  troop.setExp(exp);
  troop.setGrade(grade);
  troop.setLocked(locked);
  return TroopData::From(troop);
}

void AddInfo(Gallery& gallery) {
  constexpr int kInfo = WindowType::Window_TroopInfo;
  using enum OpenTroopInfoType;
  const auto variant = [&](const char* name, auto make_param) {
    auto& entry = gallery.Window(kInfo, [=](Driver& player) { player.Open(kInfo, make_param()); });
    if (name) entry.Variant(name);
  };
  variant(nullptr, [] { return TroopInfoParam{Owned(5301, 24, 2), FromBag}; });
  variant("four-star", [] { return TroopInfoParam{Owned(4201, 12, 1, true), FromBag}; });
  variant("summon", [] { return TroopInfoParam{TroopData::Preview(5101), FromSummon}; });
  variant("trainer", [] { return TroopInfoParam{Owned(4690, 1), FromBag}; });
  variant("basic", [] { return TroopInfoParam{TroopData::Preview(3), None, 1201}; });
  gallery
      .Window(kInfo,
              [](Driver& player) {
                player.Open(kInfo, TroopInfoParam{Owned(5301, 24, 2), FromBag});
                player.Click("Rect_LengendTroopProperty1/Rect_Buff1");
              })
      .Variant("tip")
      .Once();
}

TroopPtr StoredTroop(int sn, int level) {
  for (const TroopPtr& troop : TroopModel::Instance().GetAllValues()) {
    if (troop->ConfTroops->sn == sn && troop->Level == level) return troop;
  }
  return nullptr;
}

// Opens the window for a stored troop and picks the first materials, as a player would.
GalleryEntry::Steps LevelUp(int sn, int level, int picks) {
  return [=](Driver& player) {
    player.Open(WindowType::Window_TroopLevelUp, TroopParam{StoredTroop(sn, level)});
    for (int i = 0; i < picks; ++i)
      player.Click(fmt::format("TroopsItem_New[{}]/GameButton_Bg", i + 1));
    player.Wait(1);
  };
}

void GiveMaterials(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int sn : {3101, 2101, 2690, 4690}) {
      msg::DTroop troop = sandbox::NewTroop(sn);
      troop.setLevel(1);
      troop.setIsNew(false);
      sandbox::Troops::Add(account, troop);
    }
  });
}

// A troop of level `from` fed the level-one troops `eaten`, grown as the server would grow it:
// the levels the experience pays below the cap, the rest in the bar, the gains of those levels.
GalleryEntry::Steps Result(int sn, int from, std::vector<int> eaten) {
  return [=](Driver& player) {
    const TroopPtr before = Owned(sn, from);
    TroopList materials;
    for (const int material : eaten) materials.push_back(Owned(material, 1));
    const int cap = TroopLevelCap(BarracksLevel(), before->Star).value_or(from);
    const TroopLevelUpPreview grown = PreviewTroopLevelUp(*before, materials, cap - from);
    auto& level_up = TroopSelection::Instance().level_up;
    level_up.ReturnTroopDatas = materials;
    level_up.addbuff = TroopBuffGains(*before->ConfTroops, from, grown.change);
    player.Open(WindowType::Window_TroopLevelUpResult,
                TroopResultParam{before, Owned(sn, from + grown.change, 0, false, grown.rest)});
  };
}

// Midway through the show of three troops spent.
void ShowAnimation(Driver& player) {
  player.Open(
      WindowType::Window_TroopAnimation,
      TroopAnimationParam{.TroopData = Owned(5301, 16),
                          .TroopLevelEats = {Owned(4690, 1), Owned(2690, 1), Owned(3301, 1)}});
  player.Wait(1.2);
}

// Bag cards of a legend, a four-star troop, a basic one and a trainer, and a legend at its best.
void ShowBagCards(Driver&) {
  const Ref<Node> sheet =
      InstantiateUI("Items/CellSheet", LayerManager::GetLayerContainer(LayerType::TipLayer));
  for (const TroopPtr& troop :
       {Owned(5301, 16, 2), Owned(4201, 12, 1), TroopData::Preview(3), Owned(4690, 1)}) {
    TroopsItemForBagScript::GetTroopsItemForBag(sheet->Child("Lines"))->InitUI(troop);
  }
  const Ref<Node> best =
      InstantiateUI("TroopsItemForBagItem/TroopPropertyRect", sheet->Child("Lines"));
  best->Require<TroopPropertyRect>()->Init(*ConfTroops::Get(5301));
}

void AddLevelUp(Gallery& gallery) {
  gallery.Other("troop-bag-cards", ShowBagCards).Once();
  gallery.Window(WindowType::Window_TroopAnimation, ShowAnimation);
  constexpr int kResult = WindowType::Window_TroopLevelUpResult;
  gallery.Window(kResult, Result(3101, 1, {4690, 4690}));
  gallery.Window(kResult, Result(5301, 8, {4690, 4690})).Variant("legend");
  gallery.Window(kResult, Result(4201, 8, {3101})).Variant("no-level");
  constexpr int kLevelUp = WindowType::Window_TroopLevelUp;
  // The starting barracks lets a three-star troop reach level 8.
  gallery.Window(kLevelUp, LevelUp(3101, 1, 0)).Given(GiveMaterials);
  gallery.Window(kLevelUp, LevelUp(3101, 1, 2)).Given(GiveMaterials).Variant("picked");
  gallery.Window(kLevelUp, LevelUp(5101, 1, 1)).Given(GiveMaterials).Variant("legend");
}

// The starting legend of level 12, with its twin chosen or not.
GalleryEntry::Steps Evolution(bool pick) {
  return [=](Driver& player) {
    player.Open(WindowType::Window_TroopEvolution, TroopParam{StoredTroop(5101, 12)});
    if (!pick) return;
    const TroopPtr twin = StoredTroop(5101, 1);
    for (const auto& card :
         player.Find("scrollViewLoop_TroopLoopList")->GetAllInChildren<TroopsItem_New>()) {
      if (card->GetNode().IsActive() && card->TroopID() == twin->ID) {
        return player.Click(card->GetNode().Find("GameButton_Bg"));
      }
    }
  };
}

// An evolution as a player starts it, from the barracks, up to the window it waits for.
GalleryEntry::Steps EvolvedFromTheBarracks(int until, float wait = 0) {
  return [=](Driver& player) {
    player.Open(kList, TroopListParam{TroopListFromType::LevelUp, true});
    Evolution(true)(player);
    player.Click("GameButton_Evolution");
    player.WaitForWindow(until);
    if (wait > 0) player.Wait(wait);
  };
}

// The starting four-star troop of level 10, with the first legend chosen, perhaps at its best.
GalleryEntry::Steps Conversion(bool pick, bool best) {
  return [=](Driver& player) {
    player.Open(WindowType::Window_TroopConvert, TroopParam{StoredTroop(4301, 10)});
    if (pick) player.Click("scrollViewLoop_TroopLoopList/TroopsItem_New[0]/GameButton_Bg");
    if (best) player.Click("Toggle_ShowMaxLevelData");
  };
}

void CoolDown(Driver&) {
  PlayerModel::Instance().SetLastTroopTransTime(
      PlayerInfoModel::Instance().CurrentTimestampMiSecond() - 3'600'000);
}

void AddEvolutionAndConversion(Gallery& gallery) {
  constexpr int kEvolution = WindowType::Window_TroopEvolution;
  gallery.Window(kEvolution, Evolution(false));
  gallery.Window(kEvolution, Evolution(true)).Variant("picked");
  gallery.Window(WindowType::Window_TroopEvolutionResult, [](Driver& player) {
    player.Open(WindowType::Window_TroopEvolutionResult,
                TroopResultParam{Owned(5101, 12, 0), Owned(5101, 12, 1)});
  });
  // Evolved as a player evolves, from the barracks: the result over what the player had.
  gallery
      .Window(WindowType::Window_TroopEvolutionResult,
              EvolvedFromTheBarracks(WindowType::Window_TroopEvolutionResult))
      .Variant("evolved")
      .ShotAfter(1)
      .Once();  // A second showing finds the twin spent.
  // The show of an evolution as a player meets it, midway.
  gallery
      .Window(WindowType::Window_TroopAnimation,
              EvolvedFromTheBarracks(WindowType::Window_TroopAnimation, 0.6F))
      .Variant("evolving")
      .Once();  // A second showing finds the twin spent.
  constexpr int kConvert = WindowType::Window_TroopConvert;
  gallery.Window(kConvert, Conversion(false, false));
  gallery.Window(kConvert, Conversion(true, false)).Variant("chosen");
  gallery.Window(kConvert, Conversion(true, true)).Variant("best");
  gallery.Window(kConvert, Conversion(false, false)).Given(CoolDown).Variant("cooling");
  gallery.Window(WindowType::Window_TroopConvertResult, [](Driver& player) {
    player.Open(WindowType::Window_TroopConvertResult,
                TroopResultParam{Owned(4301, 10), Owned(5301, 1)});
  });
}

void OpenList(Driver& player, TroopListFromType from) {
  player.Open(kList, TroopListParam{from, true});
}

}  // namespace

void AddTroopsEntries(Gallery& gallery) {
  AddInfo(gallery);
  AddLevelUp(gallery);
  AddEvolutionAndConversion(gallery);
  gallery.Window(kList);
  gallery.Window(kList, [](Driver& player) { OpenList(player, TroopListFromType::LevelUp); })
      .Given(GiveBarracks)
      .Variant("tabs");
  gallery.Window(kList, [](Driver& player) { OpenList(player, TroopListFromType::Convert); })
      .Given(GiveBarracks)
      .Variant("convert");
  gallery
      .Window(kList,
              [](Driver& player) {
                player.Open(kList);
                player.Click("gameButton_SortSelect");
              })
      .Variant("sort");
  gallery.Window(WindowType::Window_TroopSelectItem, [](Driver& player) {
    player.Open(WindowType::Window_TroopSelectItem,
                TroopParam{TroopModel::Instance().GetAllValues().front()});
  });
}
