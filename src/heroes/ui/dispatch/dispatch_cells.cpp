/*
 * Draws the cells of the dispatch windows: a reward, a task row, the conditions a hero may meet,
 * and the stars of a level. Cells are filled through SetData and can be filled again, so reward
 * and condition cells end their old click handlers before adding new ones. A task row works in a
 * loop: a tap opens the detail window or sends the request for the reward, and the
 * OnTakeDispatchReward event then plays the reward and hides the row. Conditions are made by type
 * through BaseConditionComponent::Make and share its check mark, tip and matching.
 */
#include "heroes/ui/dispatch/dispatch_cells.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/element_badge.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_task_refresh.h"
#include "config/tables/conf_ui_help.h"
#include "core/application_cmd.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/dispatch_task_key.h"
#include "home/ui/resource_harvest_manager.h"
#include "items/model/item_data.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

namespace {

constexpr Vec2 kTipRise{0, 1};
constexpr int kFlyingIcons = 5;

// A task's id as the requests name it.
int IdOf(const DispatchTask& task) { return static_cast<int>(task.TaskGUID); }
constexpr char kExperienceIcon[] = "Ui_send_frame_001";
// In the order of the relation numbers, which start at 1, so relation 1 uses entry 0.
constexpr std::array kRelationTips = {"dispatch_ui_title_red", "dispatch_ui_title_green",
                                      "dispatch_ui_title_blue", "dispatch_ui_title_purple",
                                      "dispatch_ui_title_gold"};
// The keys of the star and rank tips run on from each other: stars 1 to 5, then ranks.
constexpr int kRankTipOffset = 5;

// Lights the children from the front: a count of 3 among five lights the first three. Zero or less
// hides all of them, and a count above the number of children lights every one.
void ShowFirst(const Ref<Node>& holder, int count) {
  int index = 0;
  for (const Ref<Node>& child : holder->Children()) child->SetActive(index++ < count);
}

}  // namespace

// --- The reward ---

void HeroDispatchTaskItemIconScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Icon", imgIcon);
  fields("GameButton_Tips", btnTips);
  fields("Text_Count", txtCount);
  fields("Rect_Stars", starParent);
}

void HeroDispatchTaskItemIconScript::ShowStars(int count) {
  HOTFIX(this, count);
  ShowFirst(starParent, count);
}

void HeroDispatchTaskItemIconScript::ShowCount(int count) {
  HOTFIX(this, count);
  // Only the latest count runs up, not one that a later choice of heroes replaced.
  count_tween_.Kill();
  // Before any hero is placed there is no grade to earn by, and a count of none would read as a
  // reward of nothing.
  if (count < 1) return txtCount->SetText(kNoGradeYet);
  // The starting figure of the run-up; without animation the next line replaces it at once.
  txtCount->SetText("0");
  if (!isExpAnimated) return txtCount->SetText(NumHelper::WholeNumber(count));
  // The callback holds its own reference to the label instead of going through this cell.
  count_tween_ = Tween::Value(0, static_cast<float>(count), kCountSeconds,
                              {txtCount.Get(), [label = txtCount](float value) {
                                 // A float cannot hold every int: 2147483647 becomes 2147483648,
                                 // which no longer fits. The saturating cast keeps such a value
                                 // within int.
                                 label->SetText(NumHelper::WholeNumber(SaturateCast<int>(value)));
                               }});
}

void HeroDispatchTaskItemIconScript::SetData(const DispatchTask::TaskReward& reward,
                                             bool animated) {
  HOTFIX(this, reward, animated);
  // Has to be set before the switch, because ShowCount reads it for an experience reward.
  isExpAnimated = animated;
  // Drops the click handler of the previous reward. Otherwise a refilled cell would open the old
  // tip along with the new one.
  tip_.End();
  const Ref<Node> cell = GetNode();
  // Captures the node and not the reward, and works out the position at the tap, so the tip
  // follows a cell that has been scrolled.
  const auto show_common_tip = [cell](std::string title, std::string text) {
    TipManager::ShowCommonTip(title, text, cell->WorldPosition() + kTipRise);
  };
  switch (reward.type) {
    case DispatchTask::TaskReward::kResource: {
      const auto resource = ConfGameResource::Get(reward.itemId);
      ShowSlot(btnTips->GetNode().Get<Image>(), RewardKind::kToken, reward.itemId);
      // Without a table row the cell shows the default icon, and help below is null, so a tap
      // opens nothing.
      SetIcon(imgIcon, IconType::Token, resource ? resource->resIcon : "default");
      txtCount->SetText("x" + NumHelper::WholeNumber(reward.Count));
      ShowStars(0);
      const auto help = resource ? ConfUiHelp::Get(resource->tipsId) : nullptr;
      btnTips->on_click.Add({tip_, [=] {
                               if (help) show_common_tip(Tr(help->title), Tr(help->content));
                             }});
      break;
    }
    case DispatchTask::TaskReward::kItem: {
      const auto item = ConfItem::Get(reward.itemId);
      ShowSlot(btnTips->GetNode().Get<Image>(), RewardKind::kItem, reward.itemId);
      SetIcon(imgIcon, IconType::Item, item ? item->icon : "default");
      txtCount->SetText("x" + NumHelper::WholeNumber(reward.Count));
      ShowStars(item ? item->star : 0);
      // Number and count are copied, because the reward is only a reference and the tap may come
      // after it is gone. The item for the tip is built at the tap.
      btnTips->on_click.Add({tip_, [cell, sn = reward.itemId, count = reward.Count] {
                               auto shown = std::make_shared<ItemData>();
                               shown->InitDataBySn(sn, count);
                               TipManager::ShowItemTip(shown, cell->WorldPosition());
                             }});
      break;
    }
    case DispatchTask::TaskReward::kExperience:
      SetIcon(imgIcon, IconType::Public, kExperienceIcon);
      // Goes through ShowCount and not straight to the label, as this count can run up and has its
      // own text for none.
      ShowCount(reward.Count);
      btnTips->on_click.Add(
          {tip_, [=] { show_common_tip("", Tr(DispatchTaskKey::task_detail_exp_tips)); }});
      break;
    default: break;
  }
}

void HeroDispatchTaskItemIconScript::RevertStatus() {
  HOTFIX(this);
  txtCount->SetText("0");
}

// --- A row of the list ---

void HeroDispatchTaskItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("IconItem", IconItem);
  fields("GameButton_Dispatch", btnDispatch);
  fields("GameButton_Fetch", btnFetchReward);
  fields("GameButton_Dispatch/Text", txtDispatch);
  fields("GameButton_Fetch/Text", txtFetch);
  fields("Text_DurationTitle", txtTitle);
  fields("Text_Duration", txtTime);
  fields("Text_Progress", txtProgress);
  fields("Slider_Progress", progress);
  fields("Rect_Duration", durationGroup);
  fields("Rect_Progress", progressGroup);
  fields("Text_TaskDes", txtTaskDes);
  fields("Rect_Stars", starParent);
}

void HeroDispatchTaskItemScript::OnCreate() {
  HOTFIX(this);
  txtDispatch->SetText(Tr(DispatchTaskKey::task_item_button_dispatch));
  txtFetch->SetText(Tr(DispatchTaskKey::task_item_button_reward));
  // Bound once for the life of the row. The handlers read task when they run, so SetData can swap
  // it without binding again.
  btnDispatch->on_click.Add({this, &HeroDispatchTaskItemScript::OnDispatch});
  btnFetchReward->on_click.Add({this, &HeroDispatchTaskItemScript::OnFetch});
  for (const Ref<GameButton>& button : {btnDispatch, btnFetchReward}) {
    button->OnButtonPointerDown = {this, [this] {
                                     // Notes which task the row held as the finger went down.
                                     // OnDispatch and OnFetch ask taps_ again with the task held
                                     // at the click, since SetData may have put another one in the
                                     // row meanwhile.
                                     if (task) taps_.Pressed(IdOf(*task));
                                   }};
  }
  Listen<int>(ApplicationCMD::OnTakeDispatchReward, {this, &HeroDispatchTaskItemScript::OnTaken});
}

void HeroDispatchTaskItemScript::SetData(DispatchTaskPtr data, int index, Vec2 target) {
  HOTFIX(this, data, index, target);
  targetPos = target;
  // Must not be null: the lines below use it without a test.
  task = std::move(data);
  txtTaskDes->SetText(Tr(task->Title()));
  ShowFirst(starParent, task->Level());
  txtTitle->SetText(Tr("UI_dispatch_desc_004"));
  txtTime->SetText(task->DurationString());
  UpdateState();
  // Rows show their rewards without the run-up.
  IconItem->SetData(task->Reward, false);
  // Only the first row offers its dispatch button to the tutorial as the place for that step.
  if (index == 0) GuideFacts::Instance().Add(kFirstRowGuideStep, btnDispatch->GetNode());
}

void HeroDispatchTaskItemScript::HoldTaps() {
  HOTFIX(this);
  taps_.Moved();
}

// Finds one scale that serves the titles of all the given tasks, measured on this row's label.
// Passing the result to FitTitle of each row keeps their titles the same size. Null tasks are
// passed over.
float HeroDispatchTaskItemScript::TitleScale(std::span<const DispatchTaskPtr> tasks) {
  HOTFIX_RETURN(this, tasks);
  std::vector<std::string> titles;
  for (const DispatchTaskPtr& it : tasks) {
    if (it) titles.push_back(Tr(it->Title()));
  }
  return AlikeScale(*txtTaskDes, titles);
}

void HeroDispatchTaskItemScript::FitTitle(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> title[] = {txtTaskDes};
  FitLabelsAlike(title, scale);
}

void HeroDispatchTaskItemScript::UpdateState() {
  HOTFIX(this);
  // OnUpdate can run before the row has been given a task.
  if (!task) return;
  // An end time of 0 means that the task is not running: the row then shows how long it would
  // take. Otherwise it shows the progress.
  durationGroup->SetActive(task->EndTime() == 0);
  progressGroup->SetActive(task->EndTime() != 0);
  btnDispatch->GetNode().SetActive(task->CanDispatch());
  btnFetchReward->GetNode().SetActive(task->CanFetch());
  txtProgress->SetText(task->LastTimeString());
  const int duration = task->Duration();
  // The share already done: with 900 of 3600 left, the bar stands at 0.75. A duration of 0 gives a
  // full bar and avoids dividing by zero.
  progress->SetValueSilently(
      duration > 0 ? 1 - static_cast<float>(task->LastTime()) / static_cast<float>(duration) : 1);
}

void HeroDispatchTaskItemScript::OnUpdate() {
  HOTFIX(this);
  // The state depends on the clock, so it is refreshed regularly, but not on each frame, as it
  // rewrites texts.
  if (Clock::Frame() % kFramesPerUpdate == 0) UpdateState();
}

void HeroDispatchTaskItemScript::OnDispatch() {
  HOTFIX(this);
  // A tap counts only if taps_ accepts it for the task that the row holds now.
  if (!task || !taps_.Takes(IdOf(*task))) return;
  WindowManager::ShowWindow(WindowType::Window_HeroDispatchDetail, task);
  GuideFacts::Instance().NextIfGuide();
}

void HeroDispatchTaskItemScript::OnFetch() {
  HOTFIX(this);
  // Only sends the request. The row stays until OnTaken hears that the reward was taken.
  if (task && taps_.Takes(IdOf(*task))) SendTakeDispatchReward(*task);
}

void HeroDispatchTaskItemScript::OnTaken(const int& id) {
  HOTFIX(this, id);
  // The event reaches every listening row, so each one looks for its own task. The id is widened
  // to 64 bits for this, which leaves TaskGUID uncut.
  if (!task || int64_t{id} != task->TaskGUID) return;
  const DispatchTask::TaskReward& reward = task->Reward;
  const Ref<Node> start = btnFetchReward->GetNode();
  // Resources 1 to 3 have a target on the main screen, and resource 2 flies to MainFood. The range
  // test keeps at() below from throwing; other resources and experience play nothing.
  if (reward.type == DispatchTask::TaskReward::kResource && reward.itemId >= 1 &&
      reward.itemId <= 3) {
    constexpr std::array kTargets = {eHarvestTarget::MainGem, eHarvestTarget::MainFood,
                                     eHarvestTarget::MainIron};
    ResourceHarvestManager::Instance().Play(kTargets.at(reward.itemId - 1), reward.Count, start,
                                            {0, 0}, kFlyingIcons);
  } else if (reward.type == DispatchTask::TaskReward::kItem) {
    if (const auto item = ConfItem::Get(reward.itemId)) {
      ResourceHarvestManager::Instance().Play(start->WorldPosition(), targetPos, IconType::Item,
                                              item->icon, kFlyingIcons);
    }
  }
  // Hidden whether or not anything flew. The flight starts from the fetch button, so it is set off
  // before this.
  GetNode().SetActive(false);
}

// --- Conditions ---

BaseConditionComponent::BaseConditionComponent(Ref<Node> node) : root(std::move(node)) {
  // A node may come without a button; SetData tests for that before it binds the tap.
  btnTip = root->Get<GameButton>();
}

// Picks the class that draws and explains this kind of condition. A type outside the enumeration
// gives null, which the caller has to handle.
std::unique_ptr<BaseConditionComponent> BaseConditionComponent::Make(int type, Ref<Node> root) {
  HOTFIX_RETURN(nullptr, type, root);
  switch (static_cast<DispatchConditionType>(type)) {
    case DispatchConditionType::Relation:
      return std::make_unique<ConditionRelationComponent>(std::move(root));
    case DispatchConditionType::Class:
      return std::make_unique<ConditionProfessionComponent>(std::move(root));
    case DispatchConditionType::Star:
      return std::make_unique<ConditionStarComponent>(std::move(root));
    case DispatchConditionType::Rank:
      return std::make_unique<ConditionRankComponent>(std::move(root));
    case DispatchConditionType::EvolutionLevel:
      return std::make_unique<ConditionEvolutionLevelComponent>(std::move(root));
  }
  return nullptr;
}

void BaseConditionComponent::SetData(std::shared_ptr<const Condition> data) {
  HOTFIX(this, data);
  condition = std::move(data);
  mark = root->Child("img_mark");
  // A refilled cell starts unchecked, whatever the previous condition had reached.
  Check(false);
  clicks_.End();
  // Calls OnClick on the object itself, so that the tap shows the tip of the concrete kind of
  // condition.
  if (btnTip) btnTip->on_click.Add({clicks_, [this] { OnClick(); }});
}

void BaseConditionComponent::Check(bool checked) {
  HOTFIX(this, checked);
  if (mark) mark->SetActive(checked);
}

bool BaseConditionComponent::IsChecked() const {
  HOTFIX_RETURN(this);
  // The visible mark is the only record of the state. A node without a mark never counts as
  // checked.
  return mark && mark->IsActive();
}

void BaseConditionComponent::ShowTip(const std::string& title, const std::string& text) const {
  HOTFIX(this, title, text);
  // Placed by the mark, so SetData must have run and found one.
  TipManager::ShowCommonTip(title, text, mark->WorldPosition() + kTipRise);
}

void BaseConditionComponent::ShowLast(const Ref<Node>& holder, int count) {
  HOTFIX(nullptr, holder, count);
  const std::vector<Ref<Node>> children = holder->Children();
  const int total = static_cast<int>(children.size());
  // Lights the children from the back, the reverse of ShowFirst. With five children and a count of
  // 2, only indices 3 and 4 pass the test, as 5 - 3 is 2 and 5 - 4 is 1.
  for (int i = 0; i < total; ++i) children[i]->SetActive(count >= total - i);
}

void ConditionRelationComponent::SetData(std::shared_ptr<const Condition> data) {
  HOTFIX(this, data);
  // Runs first because it stores the condition. data has been moved from afterwards, so the value
  // is read from condition.
  BaseConditionComponent::SetData(std::move(data));
  sn = condition->value;
  const auto conf = ConfRelation::Get(sn);
  if (!conf) return LogError("relation config is null , sn = {}", sn);
  SetElementBadge(root->Child("img_relation")->Require<Image>(), conf->sn, conf->cardIElement);
}

void ConditionRelationComponent::OnClick() {
  HOTFIX(this);
  // Relation 1 reads entry 0 and relation 5 reads entry 4. A number outside that range opens no
  // tip.
  if (sn >= 1 && sn <= static_cast<int>(kRelationTips.size()))
    ShowTip("", Tr(kRelationTips[sn - 1]));
}

void ConditionProfessionComponent::SetData(std::shared_ptr<const Condition> data) {
  HOTFIX(this, data);
  BaseConditionComponent::SetData(std::move(data));
  sn = condition->value;
  const auto conf = ConfClass::Get(sn);
  if (!conf) return LogError("class is null , sn = {}", sn);
  SetIcon(root->Child("img_relation")->Require<Image>(), IconType::Talent, conf->icon);
}

void ConditionProfessionComponent::OnClick() {
  HOTFIX(this);
  // The row is looked up again at the tap; if there is none, as SetData may have logged, nothing
  // opens.
  if (const auto conf = ConfClass::Get(sn)) ShowTip(Tr(conf->name), Tr(conf->description));
}

void ConditionStarComponent::SetData(std::shared_ptr<const Condition> data) {
  HOTFIX(this, data);
  BaseConditionComponent::SetData(std::move(data));
  ShowLast(root->Child("Rect_Star"), condition->value);
}

void ConditionStarComponent::OnClick() {
  HOTFIX(this);
  // The number of stars completes the key: 3 stars ask for UI_dispatch_conditions_003.
  ShowTip("", Tr(Format("UI_dispatch_conditions_00{0}", condition->value)));
}

void ConditionRankComponent::SetData(std::shared_ptr<const Condition> data) {
  HOTFIX(this, data);
  BaseConditionComponent::SetData(std::move(data));
  ShowLast(root->Child("Image_RankBg"), condition->value);
}

void ConditionRankComponent::OnClick() {
  HOTFIX(this);
  // Rank 2 becomes 7 and asks for UI_dispatch_conditions_007, past the five star keys.
  ShowTip("", Tr(Format("UI_dispatch_conditions_00{0}", condition->value + kRankTipOffset)));
}

// --- A level ---

LevelDisplay::LevelDisplay(Ref<Node> node, const ConfTaskRefresh& row) : root(std::move(node)) {
  txtLevel = root->Child("txt_title")->Require<Label>();
  txtSubTitle = root->Child("txt_subTitle")->Require<Label>();
  for (int r = 0; r < kRows; ++r) {
    std::vector<Ref<Node>>& line = stars.emplace_back();
    for (const Ref<Node>& star : root->Child(Format("Star{0}", r + 1))->Children()) {
      // All stars start dark, because SetData only ever lights them.
      star->SetActive(false);
      line.push_back(star);
    }
  }
  SetData(row);
}

void LevelDisplay::SetData(const ConfTaskRefresh& row) {
  HOTFIX(this, row);
  txtLevel->SetText(Tr(DispatchTaskKey::task_detail_level_display_level_format, row.dispatchLevel));
  txtSubTitle->SetText(Tr(DispatchTaskKey::task_detail_level_display_subtitle));
  // Bounded by the rows on screen and by the entries in the table, so neither list is read past
  // its end.
  const size_t rows = std::min<size_t>(kRows, row.lowerLevel.size());
  for (size_t r = 0; r < rows; ++r) {
    // A negative entry is raised to 0 before it becomes unsigned, where it would turn into a huge
    // number and light the whole row. With five stars, entries of 3, -1 and 9 light 3, 0 and 5.
    const size_t lit = std::min<size_t>(stars[r].size(), std::max(row.lowerLevel[r], 0));
    for (size_t i = 0; i < lit; ++i) stars[r][i]->SetActive(true);
  }
}

bool BaseConditionComponent::Match(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  // Without a condition no hero matches.
  return condition && condition->Match(hero);
}
