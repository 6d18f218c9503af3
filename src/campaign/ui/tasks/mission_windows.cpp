/*
 * Shows the task list, the window that claims a task's rewards, and the tip that skips a box
 * mission for gems. Window_MissionScript sorts the model's tasks into missionDatas and spreads
 * them over a small pool of rows, which it fills again when the model reports a change. A row's
 * claim button opens the reward window with a callback bound to the task's number, and OK or back
 * in that window runs it. Reward cells share their filling in MissionRewardCell and differ in
 * amount text and tips. Icons are recorded in unload tables that are emptied when a cell or row is
 * disabled.
 */
#include "campaign/ui/tasks/mission_windows.h"

#include <algorithm>
#include <utility>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/level_up.h"
#include "campaign/model/world_map_model.h"
#include "common/gem_dialogs.h"
#include "common/jump_manager.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_task.h"
#include "config/tables/conf_ui_help.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/offline/guide_offline_manager.h"
#include "items/model/drop_helper.h"
#include "items/model/item_model.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/tips/common_tips.h"
#include "util/num_helper.h"

namespace {

constexpr int kPoolSize = 9;
constexpr Vec2 kRowSize{1040, 320};
constexpr int kMainTask = 1;
constexpr int kPinned = 2;
constexpr int kGroupWithoutCount = 5;
constexpr int kClaimGuideTask = 21601;
constexpr int kGoSteps[] = {170002, 420005};
constexpr int kClaimStep = 420003;
constexpr int kOkStep = 420004;
constexpr int kClosingClick = 1;
constexpr std::string_view kAwardTemplate = "Window_Mission/AwardForMission";
constexpr std::string_view kItemBoxTemplate = "Window_Mission/ItemBoxForMission";

void SetShown(const Ref<Node>& node, bool shown) { node->SetActive(shown); }
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  part->GetNode().SetActive(shown);
}

// The common tip hangs from its point, which suits the controls that open it downwards. The row's
// reward opens it upwards, and hanging from a point just above the reward it would cover it: lift
// it so that its lower edge rests there instead. Where the screen leaves no room above, as for the
// first row under the window's title, it hangs below the reward, as far under the reward's middle
// as the point was above it. Only this tip moves; its pivot, which the next tip keeps, stays as it
// was.
// How far above a row's reward its gem tip points, in world units.
constexpr float kGemTipLift = 0.7F;

void StandOnItsPoint(const Ref<Node>& tip, Vec2 reward, float lift) {
  if (!tip) return;
  // A node's lower edge lies its height times its pivot below its position. A tip 200 high with
  // pivot 1 rises by 200, and its lower edge lands on the point; with pivot 0 it would not move.
  tip->SetPosition(tip->Position() + Vec2{0, tip->Size().y * tip->Pivot().y});
  const Rect above = TipManager::FullSizeRect(*tip);
  if (above.max.y <= TipManager::OnScreenArea().max.y) return;
  const Ref<Node> parent = tip->Parent();
  if (!parent) return;
  // The fallback mirrors the point: the tip's upper edge goes as far below the reward as the point
  // was above it, converted from world to canvas units.
  const float top = (reward.y - lift) * kCanvasUnitsPerWorldUnit;
  const Vec2 drop{0, top - above.max.y};
  // The drop is measured on the canvas, but Position is in the parent's space. It is converted as
  // a vector, so the parent's scale counts and its own place does not. With the upper edge at 1000
  // and a wanted 600, the canvas drop is -400.
  tip->SetPosition(tip->Position() + parent->ToCanvas().Inverse().ApplyToVector(drop));
  TipManager::KeepOnScreen(*tip);
}

// A resource reward's tip: the gems' for gems, and for food, iron or experience that resource's own
// help, which the tip would otherwise call gems.
constexpr int kGemResource = 1;

std::pair<std::string, std::string> TokenTipTexts(int resource) {
  if (resource != kGemResource) {
    // A resource without a row, or whose tipsId leads to no help entry, falls through to the gem
    // texts.
    if (const auto row = ConfGameResource::Get(resource)) {
      if (const auto help = ConfUiHelp::Get(row->tipsId))
        return {Tr(help->title), Tr(help->content)};
    }
  }
  return {Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems")};
}

eJumpType MapJump(int map) {
  switch (map) {
    case 2: return eJumpType::MapS2Chapter;
    case 3: return eJumpType::MapS3Chapter;
    case 4: return eJumpType::MapS4Chapter;
    case 5: return eJumpType::MapS5Chapter;
    // Also taken for 0, which OnGo passes when a task names no map.
    default: return eJumpType::MapS1Chapter;
  }
}

}  // namespace

// ---- Reward cells

void MissionRewardCell::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Icon", Image_Icon);
  fields("Text_Nums", Text_Nums);
  fields("GameButton_Tips", GameButton_Tips);
  fields("Rect_Stars", Rect_Stars);
}

void MissionRewardCell::OnStart() {
  HOTFIX(this);
  GameButton_Tips->onEnableClick().Add({this, [this] {
                                          // ShowTip reads *reqBaseData without a test of its own,
                                          // so a cell that Init has not filled must stop here.
                                          if (reqBaseData)
                                            ShowTip(GameButton_Tips->GetNode().WorldPosition());
                                        }});
}

void MissionRewardCell::Init(const ReqBaseData& data) {
  HOTFIX(this, data);
  reqBaseData = data;
  // A cell of the row is filled again for another task's rewards: nothing of the last one stays.
  const Ref<Image> slot = GameButton_Tips->GetNode().Get<Image>();
  SetIcon(slot, IconType::Item, "reward_slot_0", &m_needUnload);
  // Other kinds of reward have no item row and are given 0 stars, which also replaces the stars of
  // an item shown here before.
  const Ptr<const ConfItem> item =
      data.IconType == IconType::Item ? ConfItem::Get(data.ListID) : nullptr;
  ShowStars(Rect_Stars, item ? item->star : 0);
  // A hero photo gets a common avatar icon and no amount, and keeps the plain slot set above.
  if (data.IconType == IconType::HeroPhoto) {
    SetIcon(Image_Icon, IconType::Item, "icon_item_avatar", &m_needUnload);
    Text_Nums->SetText("");
    return;
  }
  ShowSlot(slot, data, &m_needUnload);
  SetIcon(Image_Icon, data.IconType, data.IconName, &m_needUnload);
  // The wording of the amount, like the tip, comes from the derived cell.
  Text_Nums->SetText(AmountText(data.NeedNum));
}

Ref<AwardForMission> AwardForMission::GetAwardForMission(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI(kAwardTemplate, parent)->Require<AwardForMission>();
}

std::string AwardForMission::AmountText(int amount) const {
  HOTFIX_RETURN(this, amount);
  return FormatShown("<color={0}>x</color>{1}", "#bbd7ee", amount);
}

void AwardForMission::ShowTip(Vec2 at) const {
  HOTFIX(this, at);
  const ReqBaseData& reward = *reqBaseData;
  switch (reward.IconType) {
    case IconType::Token: {
      const auto [title, text] = TokenTipTexts(reward.ListID);
      TipManager::ShowCommonTip(title, text, at + Vec2{0, kGemTipLift}, 0.5F);
      // Runs after ShowCommonTip, because it moves the panel that call has just placed. It is
      // given the reward's own position and the same lift, from which it works out the place
      // below.
      StandOnItsPoint(TipManager::Panel(TipsType::CommonTips), at, kGemTipLift);
      break;
    }
    case IconType::Item:
      TipManager::ShowItemTip(ItemModel::Instance()[reward.ListID], at - Vec2{0, 2.3F},
                              reward.ListID, true);
      break;
    case IconType::HeroPhoto: TipManager::HeadItemTips(reward.ListID, at); break;
    default: break;
  }
}

Ref<ItemBoxForMission> ItemBoxForMission::GetItemBoxForMission(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI(kItemBoxTemplate, parent)->Require<ItemBoxForMission>();
}

std::string ItemBoxForMission::AmountText(int amount) const {
  HOTFIX_RETURN(this, amount);
  return "x" + NumHelper::WholeNumber(amount);
}

void ItemBoxForMission::ShowTip(Vec2 at) const {
  HOTFIX(this, at);
  const ReqBaseData& reward = *reqBaseData;
  switch (reward.IconType) {
    case IconType::Token: {
      const auto [title, text] = TokenTipTexts(reward.ListID);
      // This cell's tip opens downwards from one unit below the reward, so it needs no lifting.
      TipManager::ShowCommonTip(title, text, at - Vec2{0, 1}, 0.5F);
      break;
    }
    case IconType::Item:
      TipManager::ShowItemTip(ItemModel::Instance()[reward.ListID], at - Vec2{0, 1});
      break;
    case IconType::HeroPhoto: TipManager::HeadItemTips(reward.ListID, at); break;
    default: break;
  }
}

// ---- A row

void MissionItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("MainTask", MainTask);
  fields("NomalTask", NomalTask);
  fields("Image_MainTask", Image_MainTask);
  fields("Text_MainTaskDesc", Text_MainTaskDesc);
  fields("Text_MainProgress", Text_MainProgress);
  fields("GameButton_Go", GameButton_Go);
  fields("Image_Normal", Image_Normal);
  fields("Text_NormalTaskName", Text_NormalTaskName);
  fields("Text_NormalTaskTitle", Text_NormalTaskTitle);
  fields("Text_NormalTaskDesc", Text_NormalTaskDesc);
  fields("Text_NormalProgressTitle", Text_NormalProgressTitle);
  fields("Text_NormalProgress", Text_NormalProgress);
  fields("GameButton_GetAward", GameButton_GetAward);
  fields("Rect_Reward", Rect_Reward);
}

void MissionItemScript::OnStart() {
  HOTFIX(this);
  GameButton_Go->onEnableClick().Add({this, &MissionItemScript::OnGo});
  GameButton_GetAward->onEnableClick().Add({this, &MissionItemScript::OnGetAward});
  for (const Ref<GameButton>& button : {GameButton_Go, GameButton_GetAward}) {
    // The press hands taps_ the task shown under the finger, and TakesTap hands it the task shown
    // at the click. The list can give the row another task in between, and the click must not act
    // on that one.
    button->OnButtonPointerDown = {this, [this] {
                                     if (MissionData) taps_.Pressed(MissionData->MissionSn);
                                   }};
  }
}

void MissionItemScript::HoldTaps() {
  HOTFIX(this);
  taps_.Moved();
}

bool MissionItemScript::TakesTap() {
  HOTFIX_RETURN(this);
  return taps_.Takes(MissionData ? MissionData->MissionSn : 0);
}

// Fills the row for one task and may be called again for another. A main task uses its own part of
// the row and returns early; the rest sets up progress, rewards and the claim button.
void MissionItemScript::InitUI(MissionPtr missionData) {
  HOTFIX(this, missionData);
  MissionData = std::move(missionData);
  const ConfTask& task = *MissionData->ConfTask;
  const bool main = task.isFixed == kMainTask;
  SetShown(MainTask, main);
  SetShown(NomalTask, !main);
  SetIcon(Image_MainTask, IconType::MissionIcon, task.taskGroupIcon, &m_unloadTable);
  SetIcon(Image_Normal, IconType::MissionIcon, task.taskGroupIcon, &m_unloadTable);
  Text_NormalTaskName->SetText(Tr(task.taskName));
  Text_NormalTaskTitle->SetText(Tr(task.taskTitle));
  if (main) {
    Text_MainTaskDesc->SetText(Tr(task.taskDesc));
    // taskPara1 is looked up as a level, whose stage is the goal shown; without such a level the
    // goal reads 0.
    const auto level = ConfLevelInfo::Get(task.taskPara1);
    // The server's count as it stands, also past the goal.
    Text_MainProgress->SetText(
        FormatShown("{0}/{1}", MissionData->Progress, level ? level->stage : 0));
    for (const int step : kGoSteps) GuideFacts::Instance().Add(step, GameButton_Go->GetNode());
    return;
  }
  const bool done = MissionData->IsCanGet;
  Text_NormalProgressTitle->SetText(done ? "" : Tr("mission_list_desc_001"));
  // This group shows a fixed text in place of a count.
  if (task.taskGroup == kGroupWithoutCount) {
    Text_NormalProgress->SetText(done ? "" : Tr("mission_list_desc_003"));
  } else {
    Text_NormalProgress->SetText(FormatShown("{0}/{1}",
                                             NumHelper::ToNumberString(MissionData->Progress),
                                             NumHelper::ToNumberString(task.targetNum)));
  }
  Text_NormalTaskDesc->SetText(Tr(task.taskDesc, task.targetNum));
  SetShown(GameButton_GetAward, done);
  // Cells are kept and reused, so going from three rewards to one leaves two hidden. Hiding has to
  // come before Init, since disabling a cell unloads the icons it has recorded.
  for (const Ref<Node>& child : Rect_Reward->Children()) child->SetActive(false);
  datas = DropHelper::GetReqBaseDatas(task.dropID);
  for (size_t i = 0; i < datas.size(); ++i) {
    if (i >= _cacheList.size())
      _cacheList.push_back(AwardForMission::GetAwardForMission(Rect_Reward));
    _cacheList[i]->Init(datas[i]);
    _cacheList[i]->GetNode().SetActive(true);
  }
  if (task.sn == kClaimGuideTask)
    GuideFacts::Instance().Add(kClaimStep, GameButton_GetAward->GetNode());
  // Comes last, because it measures the row with its texts, rewards and claim button in place.
  ReachUnderTheRewards(done);
}

void MissionItemScript::ReachUnderTheRewards(bool beside_the_claim) {
  HOTFIX(this, beside_the_claim);
  Node& desc = Text_NormalTaskDesc->GetNode();
  // Undoes the widening of an earlier filling first; otherwise the measurement below would start
  // from an already widened box.
  desc.SetOffsets({}, {});
  if (!beside_the_claim) return;
  // The boxes are read straight away, so the layout has to be brought up to date now.
  RebuildLayoutNow(GetNode());
  const Rect goal = desc.CanvasRect();
  const Rect rewards = Rect_Reward->CanvasRect();
  const Rect claim = GameButton_GetAward->GetNode().CanvasRect();
  // Canvas space has y up: the rewards stand above the goal's box, the claim beside it.
  if (rewards.min.y < goal.max.y - 1 || goal.Width() <= 0) return;
  // The space between goal and rewards is kept again before the claim button. With the goal at 100
  // to 500, rewards from 520 and the claim from 800, the gap is 20 and the reach 280.
  const float gap = rewards.min.x - goal.max.x;
  const float reach = claim.min.x - gap - goal.max.x;
  if (reach <= 0) return;
  // Turns the canvas distance into the description's own units. If its local width is 800 where
  // the canvas shows 400, a reach of 280 becomes an offset of 560.
  desc.SetOffsets({}, {reach * desc.LocalRect().Width() / goal.Width(), 0});
}

void MissionItemScript::OnGo() {
  HOTFIX(this);
  if (!TakesTap()) return;
  GuideFacts& guide = GuideFacts::Instance();
  // During a guide the tap moves the guide on and does not jump.
  if (guide.IsGuide()) return guide.Next();
  const std::vector<int>& maps = MissionData->ConfTask->taskPara3;
  const int map = maps.empty() ? 0 : maps.front();
  const ChapterPtr chapter = WorldMapModel::Instance().GetCurChapterInfo(map);
  // Without a current chapter on that map there is nowhere to jump, and the tap has no effect.
  if (!chapter) return;
  JumpManager::Instance().Jump(MapJump(map), {chapter->Id, true});
}

void MissionItemScript::OnGetAward() {
  HOTFIX(this);
  if (!TakesTap()) return;
  // The window claims the task whose rewards it shows. The row is one of a few that the list fills
  // again at every push, which may give it another task before OK is tapped.
  const int sn = MissionData->ConfTask->sn;
  WindowManager::ShowWindow(
      WindowType::Window_MissionGetReward,
      MissionGetRewardParam{.OK = {this, [sn] { Claim(sn); }}, .ReqBaseDatas = datas});
  // Comes after the window is asked for, since that window registers the guide's OK step when it
  // opens.
  GuideFacts::Instance().NextIfGuide();
}

// Takes the task's number and no row, so it still works after the row has been given another task.
// With local data the prepared answers go in directly, completion first and then the update;
// otherwise the model makes the request.
void MissionItemScript::Claim(int sn) {
  HOTFIX(nullptr, sn);
  if (GuideOfflineManager::Instance().IsUseLocalData()) {
    MissionModel::Instance().SCMissionComplete(GuideOfflineManager::GetSCMissionComplete(sn));
    return SCMissionHandler::OnSCMissionUpdate(GuideOfflineManager::GetCompleteSCMissionUpdate(sn));
  }
  MissionModel::Instance().CSMissionComplete(sn);
}

// ---- The list

std::vector<MissionPtr> Window_MissionScript::SortedMissions() {
  HOTFIX_RETURN(nullptr);
  // Before the model is initialised the list is simply empty.
  std::vector<MissionPtr> tasks = MissionModel::Instance().IsInit()
                                      ? MissionModel::Instance().GetAllValues()
                                      : std::vector<MissionPtr>{};
  // False sorts before true, so each wish is written as its negation. The order is pass-level
  // tasks, those listed second, pinned ones, claimable ones, then the lower group. With the first
  // three equal, a claimable task of group 9 stands before an unfinished one of group 1.
  const auto rank = [](const MissionPtr& task) {
    const ConfTask& row = *task->ConfTask;
    return std::tuple{row.taskConditon != TaskCondition::kPassLevel,
                      row.taskConditon != TaskCondition::kListedSecond, row.isFixed != kPinned,
                      !task->IsCanGet, row.taskGroup};
  };
  // Stable, so tasks of equal rank keep the model's order and do not change places between
  // updates.
  std::ranges::stable_sort(tasks, {}, rank);
  return tasks;
}

void Window_MissionScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("Rect_Top/GameButton_Close");
  Bind(Scroll_Task, "Scroll_Task");
  Bind(row_template_, "Scroll_Task/Viewport/Content/MissionItem");
  // The list takes every child of its content for a row.
  row_template_->SetActive(false);
  row_template_->SetParent(ViewRoot());
}

void Window_MissionScript::OnData() {
  HOTFIX(this);
  missionDatas = SortedMissions();
  On(MissionModel::Instance().MissionModelUpdate, [this] {
    missionDatas = SortedMissions();
    // Marks the rows filled by this call as changed by an update and not by scrolling; UpdateRow
    // holds taps in the first case alone.
    refilling_ = true;
    initUI();
    refilling_ = false;
  });
}

void Window_MissionScript::initUI() {
  HOTFIX(this);
  Scroll_Task->LoopState = true;
  Scroll_Task->ChildSize = kRowSize;
  Scroll_Task->MaxCount = static_cast<int>(missionDatas.size());
  const Ref<Node> content = Scroll_Task->Content();
  // Forty tasks share nine rows, and four tasks need four. Rows are added but not removed here;
  // when the list gets shorter, UpdateRow hides those it has no task for.
  const int wanted = std::min<int>(static_cast<int>(missionDatas.size()), kPoolSize);
  while (static_cast<int>(content->Children().size()) < wanted) {
    CanvasUIHelper::AddChild(content, row_template_)->SetActive(true);
  }
  Scroll_Task->OnUpdateItem = {
      WhileOpen(), [this](int index, Ref<Node> row) { UpdateRow(index, std::move(row)); }};
  // Started last, once the count, the row size, the rows and the callback that fills them are in
  // place.
  Scroll_Task->InitScrollView(0, true, false);
}

void Window_MissionScript::UpdateRow(int index, Ref<Node> row) {
  HOTFIX(this, index, row);
  if (index >= std::ssize(missionDatas)) return row->SetActive(false);
  const Ref<MissionItemScript> item = row->Require<MissionItemScript>();
  const MissionPtr& task = missionDatas[index];
  // Worked out before InitUI, which replaces the row's task; afterwards the comparison would
  // always find them equal. A hidden or never filled row counts as moved too.
  const bool moved =
      !row->IsActive() || !item->Mission() || item->Mission()->MissionSn != task->MissionSn;
  item->InitUI(task);
  row->SetActive(true);
  if (refilling_ && moved) item->HoldTaps();
}

void Window_MissionScript::OnClose() {
  HOTFIX(this);
  // The guide must not keep pointing at rows of a closed window. These are the steps that InitUI
  // registers, so one added there has to be added here.
  for (const int step : {170002, 420003, 420005}) GuideFacts::Instance().Remove(step);
}

// ---- The claim

void Window_MissionGetRewardScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("GameButton_OK", &Window_MissionGetRewardScript::RunClaim);
}

void Window_MissionGetRewardScript::OnOpen() {
  HOTFIX(this);
  Child<GameButton>("GameButton_OK")->SetMusicIndex(kClosingClick);
  const Ref<Node> rewards = Child("ScrollViewLoop/Viewport/Content");
  // Cells left from an earlier opening go first, so the rewards shown are those of the present
  // parameter.
  rewards->DestroyChildren();
  if (const Param* param = Data().If<Param>()) {
    for (const ReqBaseData& reward : param->ReqBaseDatas) {
      const Ref<ItemBoxForMission> cell = ItemBoxForMission::GetItemBoxForMission(rewards);
      cell->Init(reward);
      cell->GetNode().SetActive(true);
    }
  }
  // Every reward is seen whole: a row too long for the well is drawn smaller, never cut or pushed
  // out of sight, and it does not move.
  RebuildLayoutNow(*rewards);
  const float room = rewards->Parent()->Size().x;
  const float length = rewards->Size().x;
  // A row 1200 long in a well of 900 is drawn at 0.75; one that fits keeps its full size.
  rewards->SetScale(length > room ? room / length : 1.0F);
  Child<ScrollView>("ScrollViewLoop")->SetDraggable(false);
  GuideFacts::Instance().Add(kOkStep, Child("GameButton_OK"));
}

void Window_MissionGetRewardScript::RunClaim() {
  HOTFIX(this);
  const Param* param = Data().If<Param>();
  // Without a parameter, or with an empty callback, nothing is claimed.
  if (param && param->OK) param->OK();
}

void Window_MissionGetRewardScript::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(kOkStep);
  Dispose();
  // The reward's experience may have raised the player's level.
  ShowPendingLevelUp();
}

// ---- The box missions' tip

void MissionBoxTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("Text_Diamond", Text_Diamond);
  fields("GameButton_Skip", GameButton_Skip);
}

void MissionBoxTipsScript::OnStart() {
  HOTFIX(this);
  GameButton_Skip->onEnableClick().Add({this, &MissionBoxTipsScript::OnSkip});
}

// Despite its name, titleID is shown as it stands, without a lookup, so the caller passes finished
// text. The price and the callback are kept for OnSkip.
void MissionBoxTipsScript::InitCommonTipUI(std::string titleID, Vec2 position, Action callAction,
                                           int cost) {
  HOTFIX(this, titleID, position, callAction, cost);
  PlayTipPop(GetNode());
  Text_Name->SetText(titleID);
  diamond = cost;
  CallBack = std::move(callAction);
  Text_Diamond->SetText(NumHelper::WholeNumber(cost));
  GetNode().SetWorldPosition(position);
  RebuildLayoutNow(GetNode());
}

void MissionBoxTipsScript::OnSkip() {
  HOTFIX(this);
  // The tip goes away on the tap, whether or not the player has enough gems.
  TipManager::HideMissonBosTip();
  if (!CheckGems(diamond)) return;
  // The task's name is copied into the question's function, so the wording does not depend on the
  // tip that was just hidden. The price in the question is the one ConfirmGemCost passes in.
  ConfirmGemCost(diamond, CallBack, nullptr, [task = Text_Name->Text()](int price) {
    return Tr("mission_skip_gem_question", task, NumHelper::WholeNumber(price));
  });
}

// Releases the icons that Init recorded, so a cell must go through Init again before it is shown.
void MissionRewardCell::OnDisable() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}

void ItemBoxForMission::OnDestroy() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}

// UpdateRow calls InitUI before it shows a row again, which loads the icons released here.
void MissionItemScript::OnDisable() {
  HOTFIX(this);
  m_unloadTable.UnloadAll();
}

// Uses the list that OnData has sorted. No update is being handled here, so taps are not held.
void Window_MissionScript::OnOpen() {
  HOTFIX(this);
  initUI();
}

// Going back claims the rewards just as OK does.
void Window_MissionGetRewardScript::OnBack() {
  HOTFIX(this);
  RunClaim();
}
