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

void OpenList(Driver& player, TroopListFromType from) {
  player.Open(kList, TroopListParam{from, true});
}

}  // namespace

void AddTroopsEntries(Gallery& gallery) {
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
