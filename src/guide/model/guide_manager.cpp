/*
 * Runs a guide as a chain of configured steps, one at a time. nowId names the step that is due and
 * nowData holds the row last presented; Update calls CheckGuide, which presents a step when the
 * two differ. Next, Skip and SetGuideId therefore change nowId and leave the screen to the next
 * Update. Other code registers the node and callback of a step with Add, and a step that needs a
 * node waits for it. RemoveGuide ends a guide, and Clear also forgets the registrations and the
 * saved progress.
 */
#include "guide/model/guide_manager.h"

#include "battle/model/edit_team_new_model.h"
#include "common/jump_manager.h"
#include "config/config_extend.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/lookups/guide_rows.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_hero.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "core/notification_manager.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "guide/offline/guide_msg_intercept.h"
#include "guide/offline/guide_offline_manager.h"
#include "home/model/building_types.h"
#include "hotupdate/script.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "platform/sdk_constants.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "protocol/system.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/black_transitions_manager.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/ui_ids.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

// A value of skipId that ends the guide instead of naming a step.
constexpr int kSkipEndsGuide = 1;

// The kinds of step, by what they show and wait for.
enum class eGuideType : uint8_t {
  // The values count from 0 and are matched with `type` in the step rows, so their order is part
  // of the data format.
  Freedom,
  Dialog,
  BlackTransitions,
  MoveToGrid,
  ButtonClick,
  TransparentCover,
  BlackBgTextDesc,
  MoveToBuilding,
  JumpChapter,
  OpenChangeName,
  BattleOperate,
  HideBattle,
  BlackBgTextGuideTarget,
};

// A type outside the list ends in the default branch of Present, which just puts up the cover.
eGuideType KindOf(const ConfGuideClient& row) { return static_cast<eGuideType>(row.type & 0xff); }

// The server may end the tutorial up to here.
constexpr int kLastAbandonableStep = 430003;
// Its text panel lets taps through to the thing it describes.
constexpr int kSeeThroughTextStep = 1080001;
// Home map objects whose size follows the map's zoom.
constexpr std::string_view kZoomedTarget = "Wasteland";
constexpr float kDefaultTextY = -160;
constexpr float kShortFade = 0.1F;
constexpr float kLongFade = 0.5F;
constexpr float kFadeBack = 0.16F;
constexpr int kFadeSortingOrder = 52;
constexpr int kCoverClockDelay = 1000;

// The steps after which the battle's next move is shown by a step of its own.
constexpr int kBeforeMatchSteps[] = {20007, 60007, 140003, 200003, 200008};
constexpr int kMatchSteps[] = {300001, 380001};

// Steps that do something as they are entered.
constexpr int kHomecomingSteps[] = {30002, 50002, 70002, 150002, 210002, 260002, 390002, 1051002};
constexpr int kAfterSummonSteps[] = {130002, 170001, 1051006};
constexpr int kAfterNamingStep = 90002;
constexpr int kAfterLocalBattlesStep = 200010;
constexpr int kTeamUpStep = 290003;
constexpr int kTeamedUpStep = 290006;
constexpr int kBattleItemStep = 1020002;

// A function guide whose target has gone since it was shown, for this long, is put away: its window
// was closed by one that the guide did not lead to (a battle's result that comes up as the city
// comes to rest, say), and no tap could pass the step.
constexpr double kTargetGoneSeconds = 3;

void Report(const std::vector<int>& points) {
  for (const int point : points) GuideManager::SendGuideEvent(point);
}

// The dataDotEnd points of a step are sent when it is entered; its dataDotStart points follow from
// CheckGuide once it is shown.
void ReportEntry(int step) {
  if (const auto row = ConfGuideClient::Get(step)) Report(row->dataDotEnd);
}

// From here on the login no longer preloads the first battle.
void RemoveBeforLoadGuideBattle() { Service<Preferences>().SetInt("BeforLoadGuideBattle", 1); }

bool IsPupilInFirstTeam() {
  return std::ranges::any_of(EditTeamNewModel::Instance().GetTeamHeroList(TeamType::NormalTeam),
                             [](const HeroPtr& hero) {
                               return hero && hero->ConfHero->sn == GuideId::Instance().Guide_Hero2;
                             });
}

}  // namespace

void GuideManager::SetOverlayMaker(GuideOverlayMaker maker) {
  HOTFIX(nullptr, maker);
  Service<GuideOverlayMaker>() = std::move(maker);
}

// May run again: overlays that are still alive are kept, and those missing or gone are made anew.
// Without a maker the pointers stay null, which is why their users test them. CheckGuideId comes
// last, with the overlays and hero kinds in place.
void GuideManager::Init() {
  HOTFIX(this);
  const GuideOverlayMaker& make = Service<GuideOverlayMaker>();
  if ((!guideMask || !guideMask->IsAlive()) && make.mask) {
    guideMask = make.mask();
    if (guideMask) guideMask->Clear();
  }
  if ((!guideDialog || !guideDialog->IsAlive()) && make.dialog) {
    guideDialog = make.dialog();
    if (guideDialog) guideDialog->Close();
  }
  if (make.debug) make.debug();
  GuideId& ids = GuideId::Instance();
  ids.Guide_Hero0 = ConfigExtend::GetInteger("GUIDE_STEP_FIGHT1_HERO_ID");
  ids.Guide_Hero1 = ConfigExtend::GetInteger("GUIDE_STEP_HERO_CHANGE_ID");
  ids.Guide_Hero2 = ConfigExtend::GetInteger("GUIDE_STEP_HERO_LEVEL_UP_ID");
  ids.Guide_HeroList = ConfigExtend::GetIntegerArr("GUIDE_STEP_HERO_MATERIAL_ID");
  CheckGuideId();
}

void GuideManager::Update() {
  HOTFIX(this);
  if (guideMask) guideMask->UpdatePos();
  GuideMsgIntercept::Update();
  CheckGuide();
}

void GuideManager::CheckGuide() {
  HOTFIX(this);
  if (!IsGuide()) return;
  // The usual frame: the step is already on screen. Present can set nowData back to null to fail
  // this test and be called again.
  if (nowData && nowData->sn == nowId) return CheckTargetStillThere();
  nowData = ConfGuideClient::Get(nowId);
  if (!nowData) {
    // A chain that leads nowhere would block the player at every login.
    LogError("引导步骤{}没有配置，结束引导", nowId);
    return RemoveGuide();
  }
  if (nowId <= kLastAbandonableStep &&
      ApplicationModel::Instance().BEGINNER_GUIDE_SPECIAL_CONTROL()) {
    return AbandonTutorial(true);
  }
  // A handle of its own, as Present, or a Next that ends the guide, may set nowData to null while
  // the row is still in use.
  const auto row = nowData;
  if (guideMask) guideMask->TransparentCover();
  if (KindOf(*row) == eGuideType::BlackTransitions) {
    // With another transition under way no second fade is started, and the chain moves on at once.
    if (BlackTransitionsManager::Instance().State != TransitionsState::None) return Next();
    // The fade gets Next as a callback, so the step ends through it and Present is not called.
    BlackTransitionsManager::Instance().ShowBlackAutoHide(
        {this, &GuideManager::Next}, nullptr, row->maskType == 1 ? kShortFade : kLongFade, 0,
        kFadeBack, kFadeSortingOrder);
  } else {
    if (guideMask) guideMask->Clear();
    if (guideDialog && guideDialog->IsOpen()) {
      // A dialog that follows a dialog reuses the open window; before other kinds it is closed.
      KindOf(*row) == eGuideType::Dialog ? guideDialog->Clear() : guideDialog->Close();
    }
    Present(*row);
  }
  // Null here means that the step waits for its target or that the guide has ended. A waiting step
  // reports its start in the frame that shows it.
  if (nowData) Report(row->dataDotStart);
}

// targetGoneSince is -1 while the target is there. If it goes at 10 s and is back at 12 s, the
// count starts afresh; if it stays away, the guide is removed in the first frame at or after 13 s.
void GuideManager::CheckTargetStillThere() {
  HOTFIX(this);
  // The first tutorial leads through windows of its own and waits for them.
  if (KindOf(*nowData) != eGuideType::ButtonClick || !IsAccwiz()) return;
  if (GetGuideTf()) {
    targetGoneSince = -1;
    return;
  }
  const double now = Clock::Time();
  if (targetGoneSince < 0) targetGoneSince = now;
  if (now - targetGoneSince < kTargetGoneSeconds) return;
  LogInfo("Guide step {} lost its target {} s ago; the guide is put away", nowId,
          kTargetGoneSeconds);
  RemoveGuide();
}

void GuideManager::Present(const ConfGuideClient& row) {
  HOTFIX(this, row);
  const auto cover = [this] {
    if (guideMask) guideMask->TransparentCover();
  };
  // The field is inverted: 0 asks for the black mask.
  const bool isBlack = row.blaskMask == 0;
  const Ref<Node> target = GetGuideTf();
  switch (KindOf(row)) {
    case eGuideType::Freedom:
    case eGuideType::BlackTransitions: break;
    case eGuideType::Dialog:
      if (guideDialog) guideDialog->SetDialog(nowData);
      break;
    case eGuideType::MoveToGrid:
      cover();
      JumpManager::Instance().Jump(eJumpType::HomeGrid, {row.jumpGridId, row.jumpType == 2});
      break;
    case eGuideType::ButtonClick:
      if (!target) {
        // Tried again each frame, until the window that holds the target has laid it out.
        nowData = nullptr;
        return cover();
      }
      target->SetActive(true);
      if (guideMask) {
        const auto& move = GlobalConstants::Instance().ScreenMoveCtl;
        // The zoom is read when the step is shown; without a ScreenMoveCtl it counts as 1.
        const float scale = target->Name() == kZoomedTarget && move ? move->CurrentScale : 1;
        guideMask->SetMask(target, isBlack, scale, true, eGuideBattleOperate::None);
        guideMask->SetArrow(target, static_cast<float>(row.arrowRotate));
      }
      ShowMessage(row);
      break;
    case eGuideType::TransparentCover:
      cover();
      // A time of 0 starts no clock, and the cover stays until something else calls Next.
      if (row.transparentCoverTime > 0) StartCoverClock(row.transparentCoverTime);
      break;
    case eGuideType::BlackBgTextDesc:
      if (!guideMask) break;
      guideMask->SetText2(row.msg, static_cast<float>(row.msgPosY), isBlack);
      // Unlike BlackBgTextGuideTarget, this kind does without a target and is not tried again.
      if (target) {
        guideMask->SetMask(target, isBlack, 1, nowId == kSeeThroughTextStep,
                           eGuideBattleOperate::None);
      }
      break;
    case eGuideType::MoveToBuilding:
      cover();
      JumpManager::Instance().Jump(eJumpType::HomeBuilding,
                                   {static_cast<eBuildingType>(row.jumpBuilding), false});
      break;
    case eGuideType::JumpChapter:
      JumpManager::Instance().Jump(eJumpType::MapS1Chapter,
                                   {row.jumpChapter, false, row.jumpType == 0});
      // The jump is the whole step, so the chain moves on at once. CheckGuide has set nowData by
      // now, without which Next does nothing.
      Next();
      break;
    case eGuideType::OpenChangeName:
      WindowManager::ShowWindow(WindowType::Window_SetName, SetNameParam{.IconName = row.dialogBg});
      break;
    case eGuideType::BattleOperate: PresentGesture(row); break;
    case eGuideType::HideBattle:
      cover();
      Notify(ApplicationCMD::Guide_HideBattleMatch);
      break;
    case eGuideType::BlackBgTextGuideTarget:
      if (!target) {
        nowData = nullptr;
        return cover();
      }
      if (guideMask) {
        guideMask->SetText2(row.msg, static_cast<float>(row.msgPosY), isBlack);
        guideMask->SetMask(target, isBlack, 1, false, eGuideBattleOperate::None);
      }
      break;
    default: cover();
  }
}

// Turns the row into a start and an end cell, kept in guideBattleData for IsCanMove. From (3, 4),
// L_R ends at (4, 4) and T_B at (3, 5), while a click ends where it starts. Missing coordinates
// count as 0. The data stays set after the step, until another gesture or RemoveGuide.
void GuideManager::PresentGesture(const ConfGuideClient& row) {
  HOTFIX(this, row);
  GuideBattleData& gesture = guideBattleData ? *guideBattleData : guideBattleData.emplace();
  gesture.type = static_cast<eGuideBattleOperate>(row.operateType & 0xff);
  gesture.start = {row.startPos.empty() ? 0.0F : static_cast<float>(row.startPos[0]),
                   row.startPos.size() < 2 ? 0.0F : static_cast<float>(row.startPos[1])};
  gesture.end = gesture.start;
  switch (gesture.type) {
    case eGuideBattleOperate::L_R: gesture.end.x += 1; break;
    case eGuideBattleOperate::R_L: gesture.end.x -= 1; break;
    case eGuideBattleOperate::T_B: gesture.end.y += 1; break;
    case eGuideBattleOperate::B_T: gesture.end.y -= 1; break;
    default: break;
  }
  // The board belongs to the battle, which says where its cells are.
  const auto found = RunSlot("MainSysModel.GetItemRectTransform", static_cast<int>(gesture.start.x),
                             static_cast<int>(gesture.start.y));
  const Ref<Node> cell = found ? FromScript<Ref<Node>>(*found) : nullptr;
  if (cell && guideMask) {
    guideMask->SetMask(cell, row.blaskMask == 0, 1, true, gesture.type);
    if (gesture.type == eGuideBattleOperate::Click) {
      guideMask->SetArrow(cell, static_cast<float>(row.arrowRotate));
    } else {
      guideMask->SetHand(cell, gesture.type);
    }
  }
  // Without a cell the text alone is shown, and the board stays free to play.
  ShowMessage(row);
}

void GuideManager::ShowMessage(const ConfGuideClient& row) {
  HOTFIX(this, row);
  if (row.msg.empty() || !guideMask) return;
  // A 0 in the row means the default of -160, so 0 itself cannot be asked for.
  guideMask->SetText1(row.msg, row.msgPosY == 0 ? kDefaultTextY : static_cast<float>(row.msgPosY));
}

void GuideManager::StartCoverClock(float seconds) {
  HOTFIX(this, seconds);
  coverClock.End();
  const auto clock =
      TimerManager::Add(ClockType::TransparentCoverTime, seconds, -1, 1, kCoverClockDelay);
  // The clock outlives its step; what it ends is whatever step is current then.
  clock->OnComplete.Add({coverClock, [this] {
                           // Asked when the time is up, so that a step of another kind reached
                           // meanwhile is not passed by mistake.
                           if (IsTransparentCover()) Next();
                         }});
}

bool GuideManager::IsTransparentCover() const {
  HOTFIX_RETURN(this);
  // Looks nowId up instead of using nowData, which lags behind until the next CheckGuide.
  const auto row = ConfGuideClient::Get(nowId);
  return row && KindOf(*row) == eGuideType::TransparentCover;
}

// True on the step before a gesture as well as on the gesture itself, as long as
// IsLocalGuideBattle holds.
bool GuideManager::IsMatchOperate() const {
  HOTFIX_RETURN(this);
  if (!IsLocalGuideBattle() || !nowData) return false;
  if (KindOf(*nowData) == eGuideType::BattleOperate) return true;
  const auto next = ConfGuideClient::Get(nowData->nextId);
  return next && KindOf(*next) == eGuideType::BattleOperate;
}

bool GuideManager::IsNextMatchOperate() const {
  HOTFIX_RETURN(this);
  if (IsLocalGuideBattle() && nowData) {
    if (const auto next = ConfGuideClient::Get(nowData->nextId)) {
      const eGuideType kind = KindOf(*next);
      return kind == eGuideType::BattleOperate || kind == eGuideType::HideBattle ||
             std::ranges::count(kBeforeMatchSteps, next->sn) > 0;
    }
  }
  // Reached when no next row was found or the local battles are over. kMatchSteps lie beyond those
  // battles, as 300001 is above 220001.
  return std::ranges::count(kMatchSteps, nowId) > 0;
}

// False for the two cells of the stored gesture and true for the others: after L_R from (3, 4), it
// is false for (3, 4) and (4, 4). Outside the local battles, or before a gesture, each cell gives
// true.
bool GuideManager::IsCanMove(int x, int y) const {
  HOTFIX_RETURN(this, x, y);
  if (!IsLocalGuideBattle() || !guideBattleData) return true;
  const auto is = [x, y](Vec2 cell) {
    return static_cast<int>(cell.x) == x && static_cast<int>(cell.y) == y;
  };
  return !is(guideBattleData->start) && !is(guideBattleData->end);
}

// With bySwitch the end is reported in any case and the current step is skipped as well; otherwise
// it is reported just for an offline guide that is not yet finished.
void GuideManager::AbandonTutorial(bool bySwitch) {
  HOTFIX(this, bySwitch);
  GuideOfflineManager& offline = GuideOfflineManager::Instance();
  if (bySwitch || (offline.IsUseLocalData() && !PlayerModel::Instance().finishOfflineGuide())) {
    offline.OnGuideComplete();
  }
  if (bySwitch) Skip();
  if (IsLocalGuideBattle() && ScreenManager::CurrentScreen() == ScreenType::BATTLE_SCREEN) {
    ScreenManager::HideScreen(ScreenType::BATTLE_SCREEN);
    JumpManager::Instance().EnterHomeScreen(true, true);
  }
  // The id in the key keeps the players on one device apart.
  Service<Preferences>().SetInt(Format("GuideJumpOver_{0}", PlayerModel::Instance().ID()), 1);
  SDKManager::Instance().SubmitData(SDKConstants::EVENT_USERGUIDE_COMPLETE);
  Clear();
}

// A second Add for a step replaces the node, but an empty callback leaves the earlier one in
// place. Call Remove first where that one must go.
void GuideManager::Add(int id, Ref<Node> obj, Action callBack) {
  HOTFIX(this, id, obj, callBack);
  objDic[id] = obj;
  if (callBack) callBackDic[id] = std::move(callBack);
}

void GuideManager::Remove(int id) {
  HOTFIX(this, id);
  objDic.erase(id);
  callBackDic.erase(id);
}

bool GuideManager::Contains(int id) const {
  HOTFIX_RETURN(this, id);
  return objDic.contains(id) && objDic.at(id);
}

Ref<Node> GuideManager::GetGuideTf() const {
  HOTFIX_RETURN(this);
  return Contains(nowId) ? objDic.at(nowId) : nullptr;
}

void GuideManager::GuideCallback() const {
  HOTFIX(this);
  if (callBackDic.contains(nowId)) callBackDic.at(nowId)();
}

void GuideManager::RefreshGuideTarget() {
  HOTFIX(this);
  // Uses the step on screen, nowData, as nowId may already name one that CheckGuide has yet to
  // present.
  if (!nowData || !guideMask || !Contains(nowData->sn)) return;
  // A battle lays its board out after its step was shown: the step's gesture points at the cell
  // now, and its words are placed against the whole board.
  if (KindOf(*nowData) == eGuideType::BattleOperate) return PresentGesture(*nowData);
  guideMask->SetMask(objDic.at(nowData->sn), nowData->blaskMask == 0, 1, true,
                     eGuideBattleOperate::None);
}

void GuideManager::TransparentCover(bool active) {
  HOTFIX(this, active);
  if (!guideMask) return;
  active ? guideMask->TransparentCover() : guideMask->HideTransparentCover();
}

void GuideManager::LetThrough(Ref<Node> area) {
  HOTFIX(this, area);
  if (guideMask) guideMask->LetThrough(std::move(area));
}

// Saves the step before it has been shown. The entry actions in Enter are not run.
void GuideManager::SetGuideId(int guideId) {
  HOTFIX(this, guideId);
  nowId = guideId;
  SendGuideInfoToServer(guideId);
  ReportEntry(guideId);
}

void GuideManager::Next() {
  HOTFIX(this);
  // Does nothing while nowData is null, so a step that waits for its target cannot be passed. The
  // copy keeps the row at hand when Finish sets nowData to null.
  if (const auto step = nowData) {
    // Saves the step just done, before nowId moves on.
    SendGuideInfoToServer(nowId);
    step->nextId == 0 ? Finish(*step) : Enter(step->nextId);
    if (GuideOfflineManager::Instance().IsUseLocalData()) GuideOfflineManager::Instance().OnNext();
  }
}

// Runs what belongs to entering the step. nowData keeps the old row, and that difference makes
// CheckGuide present the new step.
void GuideManager::Enter(int step) {
  HOTFIX(this, step);
  nowId = step;
  targetGoneSince = -1;
  if (step == kAfterLocalBattlesStep) RemoveBeforLoadGuideBattle();
  if (std::ranges::count(kHomecomingSteps, step) > 0) {
    JumpManager::Instance().EnterHomeScreen(false, true);
  } else if (std::ranges::count(kAfterSummonSteps, step) > 0) {
    WindowManager::HideWindow(WindowType::Window_SummonShowList);
  } else if (step == kAfterNamingStep) {
    WindowManager::HideWindow(WindowType::Window_SetName);
  } else if (step == kTeamUpStep && IsPupilInFirstTeam()) {
    // The hero is in the team already, so the chain goes from 290003 straight to 290006.
    SetGuideId(kTeamedUpStep);
  } else if (step == kBattleItemStep &&
             !ItemModel::Instance().HasItemData(GuideId::Guide_BattleItemId)) {
    // Without the item the guide ends here, and the IsGuide test below then keeps the step from
    // being reported.
    RemoveGuide();
  }
  if (IsGuide()) ReportEntry(nowId);
}

void GuideManager::Finish(const ConfGuideClient& last) {
  HOTFIX(this, last);
  ReportOfflineGuideEnd();
  Report(last.accwizDataDotEnd);
  RemoveGuide();
  SDKManager::Instance().SubmitData(SDKConstants::EVENT_USERGUIDE_COMPLETE);
}

void GuideManager::Skip() {
  HOTFIX(this);
  if (!nowData) return;
  // A skipId of 1 ends the guide; another value is the step to go to. nowId is then set without
  // Enter, so entry actions such as closing a window do not run.
  const bool ends = nowData->skipId == kSkipEndsGuide;
  if (!ends) nowId = nowData->skipId;
  // A skip that ends the tutorial saves its last step, or the tutorial would come back at the next
  // login; and offline it is the tutorial's end, which the server must hear of.
  SendGuideInfoToServer(ends && IsForceGuide() ? GuideChain(nowId).back()->sn : nowId);
  if (!ends) return;
  ReportOfflineGuideEnd();
  RemoveGuide();
}

void GuideManager::ReportOfflineGuideEnd() const {
  HOTFIX(this);
  // The second test keeps an end that is already recorded from being reported again.
  if (GuideOfflineManager::Instance().IsUseLocalData() &&
      !PlayerModel::Instance().finishOfflineGuide()) {
    GuideOfflineManager::Instance().OnGuideComplete();
  }
}

void GuideManager::SkipSendEvent(int id) {
  HOTFIX(nullptr, id);
  const auto from = ConfGuideClient::Get(id);
  if (!from) return;
  // Sends the points in the order of a played step: dataDotEnd on entry, then dataDotStart when
  // shown.
  for (const auto step : GuideChain(from->nextId, from->skipId)) {
    Report(step->dataDotEnd);
    Report(step->dataDotStart);
  }
}

void GuideManager::RemoveGuide() {
  HOTFIX(this);
  // The field is emptied before the call, so a callback that leads back here does not run twice.
  // It runs while nowId still names the step. Outside a function guide the callback is dropped
  // without a call.
  if (IsAccwiz()) EventHelper::Do(std::exchange(accwizeCallback, {}));
  accwizeCallback = {};
  if (guideMask) guideMask->Clear();
  if (guideDialog) guideDialog->Close();
  nowId = 0;
  nowData = nullptr;
  guideBattleData.reset();
  if (UIFaceManager::IsOpen()) UIFaceManager::Show();
  RemoveBeforLoadGuideBattle();
}

void GuideManager::Clear() {
  HOTFIX(this);
  // Emptied before RemoveGuide, which could otherwise run it.
  accwizeCallback = {};
  objDic.clear();
  callBackDic.clear();
  clientSet.reset();
  RemoveGuide();
}

void GuideManager::SendGuideEvent(int sn) {
  HOTFIX(nullptr, sn);
  SDKManager::Instance().SendEvent(sn);
}

void GuideManager::SendGM() {
  HOTFIX(nullptr);
  constexpr int kOperation = 7;
  if (!GameConfigManager::Instance().TestPattern) return;
  msg::CSGmCmd command;
  command.setOperateType(kOperation);
  command.addParams("10104");
  Net::Send(command, true);
}

bool GuideManager::IsForceGuide() const {
  HOTFIX_RETURN(this);
  return IsGuide() && !IsAccwiz();
}

bool GuideManager::IsLocalGuideBattle() const {
  HOTFIX_RETURN(this);
  // Goes by the step number alone, whether or not a battle is on screen, which is why
  // AbandonTutorial asks for the current screen too.
  return IsGuide() && nowId <= GuideId::kLastLocalBattleStep;
}

void GuideManager::NextIfGuide() {
  HOTFIX(this);
  if (IsGuide()) Next();
}

// Null until Init has made the overlay. A later Init may replace it, so callers should ask again
// instead of keeping the pointer.
GuideMaskOverlay* GuideManager::Mask() const {
  HOTFIX_RETURN(this);
  return guideMask.get();
}

GuideDialogOverlay* GuideManager::Dialog() const {
  HOTFIX_RETURN(this);
  return guideDialog.get();
}
