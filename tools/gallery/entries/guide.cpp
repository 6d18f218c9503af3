#include <map>

#include "common/tool_funcs.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_summon_groups.h"
#include "guide/model/guide_manager.h"
#include "heroes/params.h"
#include "sandbox/server/rules/home.h"
#include "summon/params.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kMineTokenStep = 1110003;

GuideMaskOverlay& Mask() { return *GuideManager::Instance().Mask(); }

// The overlays as the steps of each kind lay them out. Each showing starts from a clear mask.
void PointAtHeroCard(Driver& player) {
  Mask().Clear();
  player.Open(WindowType::WINDOW_HEROLIST);
  const Ref<Node> grid = player.Find<ScrollViewLoop>("scrollViewLoop_HeroLoopList")->Content();
  const Ref<Node> card = grid->ChildAt(0);
  Mask().SetMask(card, true, 1, true, eGuideBattleOperate::None);
  Mask().SetArrow(card, 0);
  Mask().SetText1("guide_point_heroes", -560);
}

void ExplainMenuButton(Driver& player) {
  Mask().Clear();
  const Ref<Node> button = player.Find("GameButton_heroes");
  // Below the castle that the words introduce, above the button that they point out.
  Mask().SetText2("guide_explain_menu", -200, true);
  Mask().SetMask(button, true, 1, false, eGuideBattleOperate::None);
}

void ShowBoardMove(Driver& player) {
  Mask().Clear();
  player.OpenScreen(ScreenType::BATTLE_SCREEN,
                    ToolFuncs::HashMap("Data", GuideId::Guide_BattleLevelInfo1, "battleType", 1));
  // The sample battle shows its board, and only its board, while a tutorial battle runs.
  const Ref<Node> page = player.Find("Rect_Own")->Parent();
  page->Child("Well_Enemies")->SetActive(false);
  page->Child("Rect_Own")->SetActive(false);
  page->Child("Text_Choose")->SetActive(false);
  page->Child("Buttons")->SetActive(false);
  const Ref<Node> board = page->Child("Board/Cell_2_2");
  board->Parent()->SetActive(true);
  player.Settle();
  Mask().SetMask(board, true, 1, true, eGuideBattleOperate::L_R);
  Mask().SetHand(board, eGuideBattleOperate::L_R);
  Mask().SetText1("guide_show_move", -160);
}

// The talent guide as its rows play it, on the college's menu at its step on the talents.
void ShowCollegeTalents(Driver& player) {
  constexpr int kTalentGuide = 1060001;
  constexpr int kTalentStep = 1060004;
  GuideManager& guide = GuideManager::Instance();
  guide.SetGuideId(kTalentGuide);
  player.WaitUntil([&] { return guide.Id() == kTalentGuide + 1 && guide.GetGuideTf(); },
                   "the college's step");
  player.Wait(0.5);
  player.Click(guide.GetGuideTf());
  player.WaitUntil([&] { return guide.Id() == kTalentStep && guide.GetGuideTf(); },
                   "the talents' step");
  player.Wait(1);
}

void BuildACollege(Driver& player) {
  constexpr int kStrongholdSlot = 1001;
  constexpr int kStrongholdLevel10 = 110;
  constexpr int kCollegeSlot = 1037;
  constexpr int kCollege = 1101;
  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel10);
    sandbox::PlaceBuilding(account, kCollegeSlot, kCollege);
  });
}

// A text box of the mine war's guide over what it explains, as its row lays it out.
void ExplainMineToken(Driver& player) {
  Mask().Clear();
  player.Open(WindowType::Window_MineWarReady);
  player.Settle();
  GuideManager::Instance().SetGuideId(kMineTokenStep);
  player.Settle();
}

// The choice pool's guide at its step on the list of heroes, whose names the frame goes round.
void PointAtPoolHeroes(Driver& player) {
  constexpr int kPickStep = 1200002;
  Mask().Clear();
  player.Open(WindowType::Window_SummonOptionalHeros,
              SummonOptionalHerosParam{.pos_Index = 1,
                                       .confSummonGroups = ConfSummonGroups::Get(10001),
                                       .OpenHeroInfoType = OpenHeroInfoType::FromSummonNormal});
  player.Settle();
  GuideManager::Instance().SetGuideId(kPickStep);
  player.Settle();
}

// A dialog step as its row would give it.
const ConfGuideClient& DialogRow(int msgPos) {
  static std::map<int, ConfGuideClient> rows;
  ConfGuideClient& row = rows[msgPos];
  row.sn = 1000 + msgPos;
  row.type = 1;
  row.msgPos = msgPos;
  row.msg = msgPos == 3 ? "guide_tell_story" : "guide_greet_player";
  row.msgPosY = 250;
  row.roleName = "hero_name_2101";
  row.heroSn = 2101;
  row.roleScale = 1.4F;
  row.dialogAnim = 1;
  row.skipId = msgPos == 1 ? 1 : 0;
  return row;
}

GalleryEntry::Steps Talk(int msgPos) {
  return [msgPos](Driver& player) {
    GuideDialogOverlay& dialog = *GuideManager::Instance().Dialog();
    dialog.Close();
    dialog.SetDialog(&DialogRow(msgPos));
    player.Settle();
  };
}

}  // namespace

void AddGuideEntries(Gallery& gallery) {
  gallery.Other("guide-mask", PointAtHeroCard).Variant("button");
  gallery.Other("guide-mask", ExplainMenuButton).Variant("text");
  gallery.Other("guide-mask", ShowBoardMove).Variant("board");
  gallery.Other("guide-mask", ShowCollegeTalents).Variant("talents").Given(BuildACollege);
  gallery.Other("guide-mask", ExplainMineToken).Variant("mine-war");
  gallery.Other("guide-mask", PointAtPoolHeroes).Variant("pool-heroes");
  gallery.Other("guide-dialog", Talk(1)).Variant("left");
  gallery.Other("guide-dialog", Talk(2)).Variant("right");
  gallery.Other("guide-dialog", Talk(3)).Variant("middle");
}
