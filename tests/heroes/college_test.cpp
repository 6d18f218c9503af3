// The college of the city leads to talents, to the resolving of heroes and to dispatch.
#include "heroes/ui/hero_item.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kSlot = 1015;
constexpr int kCollege = 1101;
constexpr int kStrongholdSlot = 1001;
constexpr int kStrongholdLevel10 = 110;
constexpr char kBuilding[] = "Pos1015/HomeBuilding/Icon";

class College : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // Talents, and with them the college, open at stronghold level 10.
    player.Give([](sandbox::Player& account) {
      sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel10);
      sandbox::PlaceBuilding(account, kSlot, kCollege);
    });
  }
  void Choose(const char* action) {
    player.Click(kBuilding);
    player.WaitForWindow(WindowType::Window_BuildingOperate);
    player.Wait(0.5);
    player.Click(action);
  }
};

TEST_F(College, IsClosedBelowTheStrongholdLevelOfTalents) {
  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel10 - 5);
  });
  player.Click(kBuilding);
  player.WaitForWindow(WindowType::Window_FunctionOpenTip);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_BuildingOperate));
}

TEST_F(College, ItsMenuOpensDispatchResolveAndTheHeroesToTrainInTalents) {
  const std::pair<const char*, int> actions[] = {
      {"Btn_HeroDispatch", WindowType::Window_HeroDispatch},
      {"Btn_TalentBreakUp", WindowType::Window_HeroBreakUp},
      {"Btn_Talent", WindowType::WINDOW_HEROLIST},
  };
  for (const auto& [action, window] : actions) {
    Choose(action);
    player.WaitForWindow(window);
    if (window == WindowType::WINDOW_HEROLIST) break;
    player.Back();
    player.Settle();
  }
  // In the list's talent mode, a hero of rank 2 or more opens its talents.
  for (const Ref<Node>& card : player.Find("scrollViewLoop_HeroLoopList/Content")->Children()) {
    const auto item = card->Get<HeroItem_New>();
    if (!card->IsActive() || !item || !item->HeroData || item->HeroData->Dhero->getRank() < 2)
      continue;
    player.Click(card);
    player.WaitForWindow(WindowType::Window_Talent);
    player.Click("Rect_Top/gameButton_Close");
    EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_HEROLIST));
    return;
  }
  FAIL() << "no hero of rank 2 in the list";
}

}  // namespace
