#include "sandbox/server/units.h"
#include "tools/gallery/gallery.h"
#include "troops/model/troop_model.h"
#include "troops/params.h"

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

TroopPtr Owned(int sn, int level, int grade = 0, bool locked = false) {
  msg::DTroop troop = sandbox::NewTroop(sn);
  troop.setId(900001);
  troop.setLevel(level);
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

void OpenList(Driver& player, TroopListFromType from) {
  player.Open(kList, TroopListParam{from, true});
}

}  // namespace

void AddTroopsEntries(Gallery& gallery) {
  AddInfo(gallery);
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
