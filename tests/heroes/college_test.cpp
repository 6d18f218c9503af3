// The college of the city leads to talents, to the resolving of heroes and to dispatch.
#include "config/tables/conf_dispatch_task.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/ui/hero_item.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"

namespace {

// The number is repeated in the path of kBuilding below, so the two must change together.
constexpr int kSlot = 1015;
constexpr int kCollege = 1101;
constexpr int kStrongholdSlot = 1001;
// The closed test subtracts 5 from this and places building 105 instead of 110.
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
  // The operate menu has to be open before its button can be tapped, and the further half second
  // gives it time to come to rest.
  void Choose(const char* action) {
    player.Click(kBuilding);
    player.WaitForWindow(WindowType::Window_BuildingOperate);
    player.Wait(0.5);
    player.Click(action);
  }
};

TEST_F(College, IsClosedBelowTheStrongholdLevelOfTalents) {
  player.Give([](sandbox::Player& account) {
    // This replaces the stronghold that SetUp put in the same slot, while the college stays where
    // it is.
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
    // The hero list comes last in the table and must stay open, because the rest of the test works
    // in it.
    if (window == WindowType::WINDOW_HEROLIST) break;
    player.Back();
    // The closed window has to be gone before the next round taps the building again.
    player.Settle();
  }
  // In the list's talent mode, a hero of rank 2 or more opens its talents.
  for (const Ref<Node>& card : player.Find("scrollViewLoop_HeroLoopList/Content")->Children()) {
    const auto item = card->Get<HeroItem_New>();
    // Inactive cards, cards without a hero and heroes below rank 2 are passed over. The first card
    // that fits ends the test, so reaching the end of the loop is a failure.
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

// Heroes back from a task call from the college on the full background, whatever else waits.
TEST_F(College, ItsBalloonIsFullWhileATaskCanBeFetched) {
  player.Settle();
  const auto college_balloon = [&]() -> Ref<Node> {
    for (const Ref<Node>& balloon : player.Find("BuildingBalloonContainer")->Children()) {
      // Several balloons may hang in the container, and the icon's sprite tells which one is the
      // college's.
      const auto icon = balloon->Child<Image>("Icon")->GetSprite();
      if (icon && icon->name == "Ui_building_btn_send_86") return balloon;
    }
    return nullptr;
  };
  // The task is built on a pointer to this row and goes into the model's list, so the row is
  // static to outlive the test body.
  static const ConfDispatchTask row{};
  const auto back_home = std::make_shared<DispatchTask>(&row);
  back_home->TaskState = DispatchTask::State::Doing;
  // An end time of 1 has long passed, so a task still marked Doing can be fetched.
  back_home->SetEndTime(1);
  ASSERT_TRUE(back_home->CanFetch());
  DispatchModel::Instance().TaskList = {back_home};
  player.Wait(0.5);
  const Ref<Node> balloon = college_balloon();
  ASSERT_TRUE(balloon);
  EXPECT_EQ(balloon->Child<Image>("Bg")->GetSprite()->name, "Ui_building_btn_res_full");
}

}  // namespace
