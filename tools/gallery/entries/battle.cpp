#include "battle/params.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr int kFirstLevel = 10101;

void OpenForLevel(Driver& player) {
  player.Open(WindowType::Window_EditTeam,
              EditTeamParamMain{.CombatLevelsID = kFirstLevel, .teamId = 1, .isFillItem = true});
}

// Through the editor into the sample battle.
void StartBattle(Driver& player) {
  OpenForLevel(player);
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

void ShowResult(Driver& player, const char* button) {
  StartBattle(player);
  player.Click(button);
  player.WaitForWindow(WindowType::Window_BattleResult);
}

}  // namespace

namespace {

void AddBattleWindows(Gallery& gallery) {
  gallery.Window(WindowType::Window_BuyBattleItem, [](Driver& player) {
    player.Open(WindowType::Window_BuyBattleItem,
                BuyBattleItemParam{.Sn = 202, .ItemSn = 602, .NeedGem = 30});
  });
  gallery.Window(WindowType::Window_BattlePostman);
}

}  // namespace

void AddBattleEntries(Gallery& gallery) {
  AddBattleWindows(gallery);
  gallery.Window(WindowType::Window_EditTeam, OpenForLevel);
  gallery
      .Window(WindowType::Window_EditTeam,
              [](Driver& player) {
                OpenForLevel(player);
                player.Click("Toggle_Troops");
              })
      .Variant("troops");
  gallery
      .Window(WindowType::Window_EditTeam,
              [](Driver& player) {
                OpenForLevel(player);
                player.Click("Toggle_Items");
              })
      .Variant("items");
  gallery.Screen(ScreenType::BATTLE_SCREEN, StartBattle);
  gallery.Window(WindowType::Window_BattleResult,
                 [](Driver& player) { ShowResult(player, "GameButton_Win"); });
  gallery
      .Window(WindowType::Window_BattleResult,
              [](Driver& player) { ShowResult(player, "GameButton_Lose"); })
      .Variant("defeat");
}
