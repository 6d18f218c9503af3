/*
 * Runs the chapter task window, its rows and its scene header, and the card that announces a new
 * chapter. They all read the report held by ChapterMissionModel, which may be null, so each reader
 * tests it first. The window keeps a sorted copy of the tasks, and a scrolling list draws it
 * through a small pool of reused rows. Claims only send a request; the screen changes when a sync
 * notification arrives, upon which the window sorts and fills itself again. OnData must run before
 * OnOpen, because OnOpen draws the list that OnData builds.
 */
#include "campaign/ui/chapter_tasks/chapter_mission_windows.h"

#include <algorithm>
#include <limits>

#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/level_up.h"
#include "campaign/model/world_map_model.h"
#include "campaign/ui/tasks/mission_windows.h"
#include "common/goto_util.h"
#include "config/tables/conf_chapter_info.h"
#include "config/tables/conf_chapter_reward.h"
#include "config/tables/conf_chapter_task.h"
#include "config/tables/conf_hero.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/ui/hero_display.h"
#include "items/model/drop_helper.h"
#include "items/ui/box_reward.h"
#include "script/hot_fix.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/guide_post_event.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kPoolSize = 10;
constexpr Vec2 kRowSize{1080, 250};
// Stands in for the order of a task without a table row, so that it sorts behind the others of its
// group.
constexpr int kWithoutRow = 999999999;
// The new chapter's card lets the input that brought it, the tap on the reward's OK or a Back,
// go by before a tap closes it; the player's next tap closes it at once.
constexpr float kCloseGuard = 0;
// The two flips are read from different places in bubbleType: this one from the first entry, the
// next from the second.
constexpr int kFlippedDown = 1;
constexpr int kFlippedAcross = 4;

void SetShown(const Ref<Node>& node, bool shown) { node->SetActive(shown); }
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  part->GetNode().SetActive(shown);
}

const msg::SCSyncChapterInfo* Report() { return ChapterMissionModel::Instance().ChapterInfo(); }

// As the chapter's marker on its map numbers it.
std::string NumberOf(int chapter) {
  return std::to_string(WorldMapModel::Instance().ChapterNumber(chapter));
}

// Keeps the table's order, on which GetConfChapterInfo depends to pick the first of equal scenes.
// A chapter without rows gives an empty list.
std::vector<const ConfChapterInfo*> ScenesOf(int chapter) {
  std::vector<const ConfChapterInfo*> scenes;
  for (const ConfChapterInfo& row : ConfChapterInfo::array()) {
    if (row.chapter == chapter) scenes.push_back(&row);
  }
  return scenes;
}

}  // namespace

// ---- A task

void ChapterMissionItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("imageIcon", imageIcon);
  fields("taskDesc", taskDesc);
  fields("textProgress", textProgress);
  fields("slider", slider);
  fields("gameButtonGo", gameButtonGo);
  fields("gameButtonGetAward", gameButtonGetAward);
  fields("rectReward", rectReward);
  fields("completeObj", completeObj);
}

void ChapterMissionItemScript::OnStart() {
  HOTFIX(this);
  gameButtonGo->onEnableClick().Add({this, &ChapterMissionItemScript::OnGo});
  gameButtonGetAward->onEnableClick().Add({this, &ChapterMissionItemScript::OnClaim});
  for (const Ref<GameButton>& button : {gameButtonGo, gameButtonGetAward}) {
    // The press notes which task the row held at that moment. OnGo and OnClaim pass the number it
    // holds at the click to Takes and do nothing if that refuses, so a row refilled in between
    // can't act on the wrong task.
    button->OnButtonPointerDown = {this, [this] { taps_.Pressed(_chapterTaskInfo.getSn()); }};
  }
  // A claimed task shows a check in its button's place; tapped, it says the reward is claimed.
  UIEventListener::Get(completeObj)->onClick = {
      this, [] { TipManager::ShowErrorTip("chapter_mission_task_claimed"); }};
}

void ChapterMissionItemScript::HoldTaps() {
  HOTFIX(this);
  taps_.Moved();
}

// Runs again each time the list hands this row a task, so whatever the last task left behind has
// to be replaced or cleared here.
void ChapterMissionItemScript::InitUI(const msg::DChapterTaskInfo& taskInfo) {
  HOTFIX(this, taskInfo);
  // A copy, because the window replaces its task list on a sync while the row's buttons still need
  // their task.
  _chapterTaskInfo = taskInfo;
  _confChapterTask = ConfChapterTask::Get(taskInfo.getSn());
  // Exactly one of the three parts shows. Claimed outranks done: a task with both flags set shows
  // the check, not the claim button.
  const bool claimed = taskInfo.getIsAward();
  const bool done = taskInfo.getCanAward();
  SetShown(gameButtonGo, !done && !claimed);
  SetShown(gameButtonGetAward, done && !claimed);
  SetShown(completeObj, claimed);
  rectReward->DestroyChildren();
  if (!_confChapterTask) return LogError("_confChapterTask is null:{0}", taskInfo.getSn());
  const ConfChapterTask& row = *_confChapterTask;
  SetIcon(imageIcon, IconType::MissionIcon, row.icon);
  taskDesc->SetText(Tr(row.description, row.objectiveValue));
  // The server's count as it is, also past the goal; the bar stops full.
  const int64_t current = taskInfo.getCurrentValue();
  textProgress->SetText(FormatShown("{0}/{1}", current, row.objectiveValue));
  // The cast keeps the fraction, so 3 of 4 gives 0.75 where whole numbers would give 0. A goal of
  // 0 leaves the bar empty instead of dividing by it.
  slider->SetValue(row.objectiveValue > 0
                       ? static_cast<float>(current) / static_cast<float>(row.objectiveValue)
                       : 0);
  _dataList = DropHelper::GetReqBaseDatas(row.dropId);
  for (const ReqBaseData& reward : _dataList) {
    const Ref<AwardForMission> cell = AwardForMission::GetAwardForMission(rectReward);
    cell->Init(reward);
    cell->GetNode().SetActive(true);
  }
}

void ChapterMissionItemScript::OnGo() {
  HOTFIX(this);
  if (!taps_.Takes(_chapterTaskInfo.getSn())) return;
  if (!_confChapterTask) return LogError("_confChapterTask is null:{0}", _chapterTaskInfo.getSn());
  const ConfChapterTask& row = *_confChapterTask;
  // The task window's own type goes along with the target, followed by the task's goal and
  // parameters from its table row.
  GotoUtil::GotoWindow(WindowType::Window_ChapterMission, row.turnToType, row.turnTo,
                       row.triggerGuide, row.objectiveValue, row.objectiveParam2);
}

void ChapterMissionItemScript::OnClaim() {
  HOTFIX(this);
  if (!taps_.Takes(_chapterTaskInfo.getSn())) return;
  // Nothing on the row changes here. It keeps its claim button until OnChapterMissionSync makes
  // the window fill its rows again.
  ChapterMissionModel::Instance().CSChapterTaskAward(_chapterTaskInfo.getSn());
}

// ---- The top

void ChapterMissionTop::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("heroDisplayTemplate", heroDisplayTemplate);
  fields("chapterNumText", chapterNumText);
  fields("chapterName", chapterName);
  fields("chapterBg", chapterBg);
  fields("heroPictureParent", heroPictureParent);
  fields("bubbleBg", bubbleBg);
  fields("bubbleText", bubbleText);
  fields("leftArrowBtn", leftArrowBtn);
  fields("rightArrowBtn", rightArrowBtn);
}

void ChapterMissionTop::OnEnable() {
  HOTFIX(this);
  // Ending the scope before binding keeps one handler on each arrow, however often the header is
  // switched off and on.
  arrows_.End();
  leftArrowBtn->onEnableClick().Add({arrows_, [this] { Browse(true); }});
  rightArrowBtn->onEnableClick().Add({arrows_, [this] { Browse(false); }});
}

void ChapterMissionTop::OnDisable() {
  HOTFIX(this);
  arrows_.End();
}

// Steps one scene from the one shown. With none in that direction, or before any scene was set, it
// hides the arrow that was tapped.
void ChapterMissionTop::Browse(bool isLeft) {
  HOTFIX(this, isLeft);
  const Ptr<const ConfChapterInfo> next =
      _confChapterInfo ? HasNext(isLeft, *_confChapterInfo) : nullptr;
  if (next) return SetTop(next);
  SetShown(isLeft ? leftArrowBtn : rightArrowBtn, false);
}

// Jumps to the scene that the tasks done have reached, so a sync also takes a player who was
// paging back to that scene. If no scene is reached yet, the one shown stays.
void ChapterMissionTop::SetData() {
  HOTFIX(this);
  const msg::SCSyncChapterInfo* report = Report();
  if (!report) return;
  chapterNumText->SetText(NumberOf(report->getChapterId()));
  if (const auto scene = GetConfChapterInfo(report->getChapterId(),
                                            ChapterMissionModel::Instance().CompleteMissionNum)) {
    SetTop(scene);
  }
}

// Takes the highest threshold not above the count: with scenes at 0, 3 and 6 and four tasks done,
// it returns the one at 3. The strict comparison keeps the first row when two share a threshold.
// The result is null when all thresholds lie higher.
Ptr<const ConfChapterInfo> ChapterMissionTop::GetConfChapterInfo(int chapterId, int taskFinishNum) {
  HOTFIX_RETURN(nullptr, chapterId, taskFinishNum);
  const ConfChapterInfo* found = nullptr;
  for (const ConfChapterInfo* row : ScenesOf(chapterId)) {
    if (row->taskFinshNum > taskFinishNum) continue;
    if (!found || row->taskFinshNum > found->taskFinshNum) found = row;
  }
  return found;
}

// Finds the nearest threshold strictly below or above the current one: from 3 among 0, 3 and 6,
// left gives 0 and right gives 6. Scenes that share the current threshold are skipped. Tasks done
// play no part, so the arrows also reach scenes still to come.
Ptr<const ConfChapterInfo> ChapterMissionTop::HasNext(bool isLeft, const ConfChapterInfo& curConf) {
  HOTFIX_RETURN(nullptr, isLeft, curConf);
  const ConfChapterInfo* found = nullptr;
  for (const ConfChapterInfo* row : ScenesOf(curConf.chapter)) {
    const bool beyond = isLeft ? row->taskFinshNum < curConf.taskFinshNum
                               : row->taskFinshNum > curConf.taskFinshNum;
    if (!beyond) continue;
    const bool closer = !found || (isLeft ? row->taskFinshNum > found->taskFinshNum
                                          : row->taskFinshNum < found->taskFinshNum);
    if (closer) found = row;
  }
  return found;
}

void ChapterMissionTop::SetTop(Ptr<const ConfChapterInfo> confChapterInfo) {
  HOTFIX(this, confChapterInfo);
  if (!confChapterInfo) return;
  // Browse steps from this scene, so it has to follow what is on screen.
  _confChapterInfo = confChapterInfo;
  const ConfChapterInfo& row = *confChapterInfo;
  chapterName->SetText(Tr(row.chapterName));
  chapterBg->SetScale(row.backPngScale);
  const Vec2 pivot{0.5F, static_cast<float>(row.backPngPivot)};
  chapterBg->SetPivot(pivot);
  // The pivot is used as the second anchor too, while the first anchor keeps its value from the
  // layout. The position set next is measured against both.
  chapterBg->SetAnchors(chapterBg->AnchorMin(), pivot);
  chapterBg->SetPosition({row.backPngXPos, row.backPngYpos});

  const Ref<Node> bubble = bubbleBg->GetNode();
  SetShown(bubble, !row.bubbleText.empty());
  if (!row.bubbleText.empty()) {
    bubble->SetSize({row.bubbleWidth, row.bubbleHeight});
    bubble->SetPosition({row.bubbleXPos, row.bubbleYPos});
    bubbleText->SetText(Tr(row.bubbleText));
    const std::vector<int>& type = row.bubbleType;
    // Either flip may be missing from a short list, and then counts as none. A bubbleType of {1,
    // 4} gives a scale of -1 both ways.
    const Vec2 flip{type.size() > 1 && type[1] == kFlippedAcross ? -1.0F : 1.0F,
                    !type.empty() && type[0] == kFlippedDown ? -1.0F : 1.0F};
    bubble->SetScale(flip);
    // The text takes the bubble's flip a second time to undo it: -1 times -1 is 1, so it stays
    // readable in a mirrored bubble.
    bubbleText->GetNode().SetScale(flip);
  }

  for (size_t i = 0; i < row.heroImg.size(); ++i) {
    // Displays are added when a scene has more heroes than any before it and are then kept. After
    // a scene with three heroes, one with a single hero reuses the first and the loop below hides
    // the other two.
    if (i >= _heroDisplayHandles.size()) {
      _heroDisplayHandles.push_back(
          CanvasUIHelper::AddChild(heroPictureParent, heroDisplayTemplate->GetNode())
              ->Require<HeroDisplayHandle>());
    }
    const Ref<HeroDisplayHandle>& display = _heroDisplayHandles[i];
    display->GetNode().SetActive(true);
    const auto hero = ConfHero::Get(row.heroImg[i]);
    if (hero) {
      display->SetData(hero);
    } else {
      LogError("confHero is null:{0}", row.heroImg[i]);
    }
    // The layout lists run parallel to heroImg and may be shorter. A missing coordinate counts as
    // 0, but a missing scale as 1, since 0 would make the hero vanish.
    const auto at = [](const std::vector<float>& values, size_t index) {
      return index < values.size() ? values[index] : 0.0F;
    };
    const float scale = i < row.scale.size() ? row.scale[i] : 1;
    const bool mirrored = i < row.isMirror.size() && row.isMirror[i] == 1;
    display->GetNode().SetPosition({at(row.xPos, i), at(row.yPos, i)});
    // Only the width changes sign: a mirrored hero at scale 0.8 gets {-0.8, 0.8}.
    display->GetNode().SetScale(Vec2{mirrored ? -scale : scale, scale});
  }
  for (size_t i = row.heroImg.size(); i < _heroDisplayHandles.size(); ++i) {
    _heroDisplayHandles[i]->GetNode().SetActive(false);
  }
  SetShown(leftArrowBtn, static_cast<bool>(HasNext(true, row)));
  SetShown(rightArrowBtn, static_cast<bool>(HasNext(false, row)));
}

// ---- The window

std::vector<msg::DChapterTaskInfo> WindowChapterMissionScript::SortedTasks() {
  const msg::SCSyncChapterInfo* report = Report();
  if (!report) return {};
  // Sorts a copy, so the model's report keeps the order in which it came.
  std::vector<msg::DChapterTaskInfo> tasks(report->getChapterTaskInfos().begin(),
                                           report->getChapterTaskInfos().end());
  const auto order = [](const msg::DChapterTaskInfo& task) {
    const auto row = ConfChapterTask::Get(task.getSn());
    if (!row) LogError("confChapterTask is null :{0}", task.getSn());
    // False sorts before true, hence the negated second key. A done task gives {false, false,
    // order}, an open one {false, true, order}, and a claimed one starts with true and goes last.
    return std::tuple{task.getIsAward(), !task.getCanAward(), row ? row->order : kWithoutRow};
  };
  // Stable, so tasks with equal keys, such as several without a table row, keep the report's order
  // and don't swap places at each sync.
  std::ranges::stable_sort(tasks, {}, order);
  return tasks;
}

void WindowChapterMissionScript::OnInit() {
  Bind(_top, "RectTop");
  Bind(_scrollTask, "Scroll_Task");
  Bind(_gameButtonClaim, "Bottom/ClaimBtn");
  Bind(_rewardTitle, "RectChapterReward/RewardTitle");
  Bind(_rewardScript, "Rect_Rewards");
  Bind(row_template_, "Scroll_Task/Viewport/Content/ChapterMissionItem");
  row_template_->SetActive(false);
  // The template has to leave the list's content: SetUI counts the children there to see how many
  // rows exist, and would take the template for one.
  row_template_->SetParent(ViewRoot());
  CloseOnClick("Button/GameButton_Close");
  OnClick(_gameButtonClaim, [] { ChapterMissionModel::Instance().CSChapterAward(); });
  // Grey until every task's reward is claimed, a tap on it says what is missing still.
  On(_gameButtonClaim->onUnEnableClick(), [this] {
    const msg::SCSyncChapterInfo* report = Report();
    if (!report || report->getIsAward()) return;
    const ChapterMissionModel& model = ChapterMissionModel::Instance();
    // With five tasks, all complete but only three claimed, the tip asks to claim them; with four
    // complete it asks to finish the rest. Once the chapter's reward is taken the tap gives no
    // tip.
    const bool all_done = model.CompleteMissionNum >= std::ssize(_reOrderDataList);
    TipManager::ShowErrorTip(all_done ? "chapter_mission_claim_tasks_first"
                                      : "chapter_mission_finish_tasks_first");
  });
}

void WindowChapterMissionScript::OnData() {
  _scrollTask->ResetScrollPosition();
  _reOrderDataList = SortedTasks();
}

void WindowChapterMissionScript::OnOpen() {
  SetUI();
  Listen(ApplicationCMD::OnChapterMissionSync, [this] {
    _reOrderDataList = SortedTasks();
    // Tells UpdateRow that rows change under the player's finger. It is set only while SetUI runs,
    // so rows filled later by scrolling don't hold back taps.
    refilling_ = true;
    SetUI();
    refilling_ = false;
  });
  Listen(ApplicationCMD::OnChapterMission, &WindowChapterMissionScript::ShowReward);
}

// Serves both the opening and each sync, so it must bear being run again: rows are added only up
// to the number wanted, and the callback and texts are simply set anew.
void WindowChapterMissionScript::SetUI() {
  if (!Report()) return;
  _top->SetData();
  _scrollTask->LoopState = true;
  _scrollTask->ChildSize = kRowSize;
  _scrollTask->MaxCount = static_cast<int>(_reOrderDataList.size());
  const Ref<Node> content = _scrollTask->Content();
  // Twenty-five tasks get ten rows, four tasks get four. Rows from an earlier, longer list are not
  // removed; UpdateRow hides one whose index lies past the end.
  const int wanted = std::min<int>(static_cast<int>(_reOrderDataList.size()), kPoolSize);
  while (static_cast<int>(content->Children().size()) < wanted) {
    CanvasUIHelper::AddChild(content, row_template_)->SetActive(true);
  }
  // Set before InitScrollView, so that the first filling already goes through UpdateRow. WhileOpen
  // ties the callback to the time the window is open.
  _scrollTask->OnUpdateItem = {
      WhileOpen(), [this](int index, Ref<Node> row) { UpdateRow(index, std::move(row)); }};
  _scrollTask->InitScrollView(0, true, false);
  ShowReward();
  const ChapterMissionModel& model = ChapterMissionModel::Instance();
  // The last chapter's reward, once claimed, has no next chapter to give way to: its button says so
  // rather than stay lit for a claim that the server refuses.
  const bool claimed = Report()->getIsAward();
  _gameButtonClaim->SetButtonEnable(!claimed && model.CompleteMissionClaimedNum >=
                                                    std::ssize(_reOrderDataList));
  _gameButtonClaim->GetNode().GetInChildren<Label>()->SetText(
      Tr(claimed ? "chapter_mission_claimed" : "chapter_mission_claim"));
}

void WindowChapterMissionScript::UpdateRow(int index, Ref<Node> row) {
  if (index >= std::ssize(_reOrderDataList)) return row->SetActive(false);
  const Ref<ChapterMissionItemScript> item = row->Require<ChapterMissionItemScript>();
  const msg::DChapterTaskInfo& task = _reOrderDataList[index];
  // Must be worked out before InitUI and SetActive, which overwrite the task number and the
  // visibility it compares.
  const bool moved = !row->IsActive() || item->Task().getSn() != task.getSn();
  item->InitUI(task);
  row->SetActive(true);
  if (refilling_ && moved) item->HoldTaps();
}

// Also runs by itself on OnChapterMission, so it reads the report afresh. A chapter without a
// reward row leaves the title and the strip as they were.
void WindowChapterMissionScript::ShowReward() {
  const msg::SCSyncChapterInfo* report = Report();
  if (!report) return;
  const auto reward = ConfChapterReward::Get(report->getChapterId());
  if (!reward) return;
  _rewardTitle->SetText(Tr(reward->text, ChapterMissionModel::Instance().CompleteMissionNum,
                           report->getChapterTaskInfos().size()));
  _curRewardDropId = reward->dropId;
  _rewardScript->OnClickButtonEffectBg(DropHelper::GetDDropInfo(_curRewardDropId));
  _rewardScript->ScrollToStart();
}

// ---- A new chapter

void Window_NewChapterOpen::OnInit() {
  HOTFIX(this);
  Bind(_chapterTitle, "AniObj/panelGroup/DescText");
  Bind(_chapterNum, "AniObj/iconGroup/TitleText");
  Bind(_tapThrough, "TapThrough");
  OnClick("AniObj/panelGroup/GameButton_Close", &Window_NewChapterOpen::CloseUI);
  OnClick("AniObj/iconGroup/GameButton_Medallion", &Window_NewChapterOpen::CloseUI);
  _tapThrough->OnPassed({this, &Window_NewChapterOpen::OnTappedBeside});
}

void Window_NewChapterOpen::OnOpen() {
  HOTFIX(this);
  // The guard goes up before the timer that lifts it. Until then CloseUI returns without doing
  // anything, whether a button or Back called it.
  _canClose = false;
  _tapThrough->GetNode().SetActive(true);
  SetTimeout([this] { _canClose = true; }, kCloseGuard);
  const msg::SCSyncChapterInfo* report = Report();
  if (!report) {
    // CloseUI refuses while the guard is up, so it is lifted by hand to let a card without a
    // report close at once.
    _canClose = true;
    return CloseUI();
  }
  _chapterNum->SetText(NumberOf(report->getChapterId()));
  if (const auto scene = ConfChapterInfo::Get(report->getChapterId()))
    _chapterTitle->SetText(Tr(scene->chapterName));
}

// The tap has gone on to what lay beneath; the card gives way to it once that has run, or, in the
// frame that opened the card, waits for the next.
void Window_NewChapterOpen::OnTappedBeside() {
  HOTFIX(this);
  SetTimeout(
      [this] {
        if (_canClose) return CloseUI();
        // The tap came while the guard was still up, so the layer is switched on again to catch
        // the next one.
        _tapThrough->GetNode().SetActive(true);
      },
      0);
}

void Window_NewChapterOpen::CloseUI() {
  HOTFIX(this);
  if (!_canClose) return;
  // Placed after the guard, so that a refused close doesn't bring up the level-up while the card
  // stays.
  ShowPendingLevelUp();
  WindowManager::HideWindow(WindowType::Window_NewChapterOpen, true);
}

// Goes through CloseUI, so that Back keeps to the guard and shows a pending level-up as the
// buttons do.
void Window_NewChapterOpen::OnBack() {
  HOTFIX(this);
  CloseUI();
}
