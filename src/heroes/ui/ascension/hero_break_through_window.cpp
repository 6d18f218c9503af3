/*
 * Draws one hero before and after its next break-through and sends the request when the player
 * confirms. ShowHero takes the hero and initUI computes preview_ once, from which the panels, the
 * task, the costs and the button are then filled. The costs are kept in HeroSelection, outside the
 * window, and are cleared and refilled each time a hero is shown. Whether the button may send is
 * settled last, from the task in preview_ and from isItemEnough, which initItemBox sets.
 */
#include "heroes/ui/ascension/hero_break_through_window.h"

#include "common/icon_util.h"
#include "config/tables/conf_break_through_task.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_skill.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_selection.h"
#include "items/ui/item_box.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr int kHeroListLevel = 1;
constexpr Vec2 kPassiveSkillTip{-197, -6};
constexpr Vec2 kQuestionTipOffset{-1.3F, 0.8F};
constexpr char kQuestion[] = "Image_Bottom/Rect_BreakTask/Image_Bg/GameButton_Question";

}  // namespace

void Window_HeroBreakThrough::OnInit() {
  HOTFIX(this);
  Bind(GameButton_BreakThrough, "GameButton_BreakThrough");
  // Passes a reference into preview_, not a number. initUI assigns a new preview to the same
  // member, so a tap on the new skill reads the level of the hero shown at that time.
  BindComparisonTips(preview_.skill_level);
  OnClick("Rect_Top/gameButton_Close", &Window_HeroBreakThrough::closeUI);
  OnClick("GameButton_BreakThrough", &Window_HeroBreakThrough::HeroBreakThrough);
  OnClick("Image_PassiveSkillBg/Image_SkillIcon",
          &Window_HeroBreakThrough::onClickBreakPassiveSkill);
  OnClick(kQuestion, &Window_HeroBreakThrough::onClickBreakTaskQuestion);
}

void Window_HeroBreakThrough::OnData() {
  HOTFIX(this);
  TakeHero();
  // Shown anew while open, it shows the hero that it was given.
  if (IsOpen()) ShowHero();
}

void Window_HeroBreakThrough::OnOpen() {
  HOTFIX(this);
  ShowHero();
  WindowManager::HideWindow(WindowType::WINDOW_HEROINFO);
}

void Window_HeroBreakThrough::ShowHero() {
  HOTFIX(this);
  // The list is shared through HeroSelection. It is cleared before TakeHero, which throws on a
  // missing hero, so the costs of the last hero never stay behind.
  HeroSelection::Instance().break_through.ReqBaseDatas.clear();
  TakeHero();
  initUI();
}

void Window_HeroBreakThrough::initUI() {
  HOTFIX(this);
  // Comes first, as the steps below read preview_. setIsCanBreakThrough has to follow initItemBox,
  // which decides isItemEnough.
  preview_ = PreviewBreakThrough(*hero_);
  ShowFood();
  initOld();
  initNew();
  // initItemBox only adds boxes, so those of the previous hero have to go first.
  Child("Image_Bottom/Rect_Item/Rect_ItemBox")->DestroyChildren();
  initBreakThroughInfo();
  initItemBox();
  setIsCanBreakThrough();
}

void Window_HeroBreakThrough::ShowRankAndBreakMarks(std::string_view panel) {
  HOTFIX(this, panel);
  Node& marks = *Child(In(panel, "Rect_HeroInfo/Rect_Rank/Image_RankBg"));
  // Both the rank marks and the break marks are children of this node. All are put out, and the
  // loops below light those that apply.
  for (const Ref<Node>& mark : marks.Children()) mark->SetActive(false);
  float y = 0;
  for (int i = 1; i <= hero_->ConfHero->maxTitle; ++i) {
    // A mark that the layout lacks is passed over, here and in the loop for the break marks.
    for (const char* name : {"Image_Black{0}", "Image_Yellow{0}"}) {
      if (const Ref<Node> mark = marks.FindPath(Format(name, i))) mark->SetActive(true);
    }
    if (const Ref<Node> lit = marks.FindPath(Format("Image_Yellow{0}", i))) {
      // Ends up as the height of the highest-numbered yellow mark found, which is the base that
      // the break marks are placed from.
      y = lit->LocalPosition().y;
    }
  }
  // Compares the text, not the address, since panel is a string_view. Only the new panel goes on
  // to light break marks.
  if (panel != kNew) return;
  // The new break-through is shown with those before it.
  for (int i = 1; i <= hero_->Dhero->getBreakCount() + 1; ++i) {
    for (const char* name : {"Image_BreakBg{0}", "Image_Break{0}"}) {
      const Ref<Node> mark = marks.FindPath(Format(name, i));
      if (!mark) continue;
      mark->SetActive(true);
      // Each height is counted from y and not from where the mark stands, so drawing again does
      // not shift it. With y at 40, marks 1, 2 and 3 stand at 63, 86 and 109. If y is 0, as when
      // no yellow mark was found, the marks keep the heights of the layout.
      if (y != 0) {
        mark->SetLocalPosition({mark->LocalPosition().x,
                                y + RECT_IMAGE_BREAK_BG_POS_INTERSPACE * static_cast<float>(i)});
      }
    }
  }
}

void Window_HeroBreakThrough::initOld() {
  HOTFIX(this);
  ShowPanel(kOld);
  ShowRankAndBreakMarks(kOld);
  Child<Label>(In(kOld, "Rect_HeroInfo/Text_HeroLevel"))
      ->SetText(Tr("UI_Window_HeroAscension_02", hero_->HeroLevel));
  // A hero breaks through at its level cap.
  Child<Label>(In(kOld, "Image_Bg/Text_Level"))
      ->SetText(Tr("hero_break_level_cap", hero_->HeroLevel));
  Child<Label>(In(kOld, "Image_Bg/Image_TeamCost/Text_TeamCost"))
      ->SetText(NumHelper::WholeNumber(hero_->TeamCost));
}

void Window_HeroBreakThrough::initNew() {
  HOTFIX(this);
  ShowPanel(kNew);
  ShowRankAndBreakMarks(kNew);
  Child<Label>(In(kNew, "Rect_HeroInfo/Text_HeroLevel"))
      ->SetText(Tr("UI_Window_HeroAscension_02", hero_->HeroLevel));
  // At level 60 with a gain of 5 the label reads 65 and, in the second colour, (+5). The sum is
  // made in 64 bits so that it cannot overflow int.
  const int gain = preview_.level_cap_gain;
  Child<Label>(In(kNew, "Image_Bg/Text_Level"))
      ->SetText(Tr("hero_break_level_cap",
                   FormatShown("<color=#B2FF32>{0}</color> <color=#45E34E>(+{1})</color>",
                               int64_t{hero_->HeroLevel} + gain, gain)));
  // These two calls also write the stats and the skill level of the old panel, which is why
  // initOld does not set them.
  ShowNewStats(preview_.stats);
  ShowNewSkill(preview_.skill_level);
  // The same cost as on the old panel: a break-through leaves it as it is.
  Child<Label>(In(kNew, "Image_Bg/Image_TeamCost/Text_TeamCost"))
      ->SetText(NumHelper::WholeNumber(hero_->TeamCost));
}

void Window_HeroBreakThrough::initBreakThroughInfo() {
  HOTFIX(this);
  IconUtil::SetHeroBreakThroughIcon(Child<Image>("Image_PassiveSkillBg/Image_SkillIcon"),
                                    "icon_breakthrough_1");
  NeedUnload().AddUnloadSprite(IconType::HeroBreakThrough);
  Child<Label>("Image_PassiveSkillBg/Text_SkillDesc")->SetText(Tr("hero_break_passive_skill"));

  Child("Image_Bottom/Rect_BreakTask")->SetActive(preview_.shows_task);
  Child("Image_Bottom")
      ->SetHeight(preview_.shows_task ? RECT_BOTTOM_ORIGINAL_HEIGHT
                                      : RECT_BOTTOM_NO_BREAK_TASKS_HEIGHT);
  // The task block is hidden by now, so its labels may keep their old texts.
  if (!preview_.shows_task) return;
  const std::string state = preview_.task_done
                                ? "<color=#45E34E>" + Tr("hero_break_task_reach") + "</color>"
                                : "<color=#F65356>" + Tr("hero_break_task_noreach") + "</color>";
  // The block can be shown without a task row. Title and description are then blank and the
  // question button is hidden, so no text of an earlier hero remains.
  const auto& task = preview_.task;
  Child<Label>("Image_Bottom/Rect_BreakTask/Text_TaskTitle")
      ->SetText(task ? Tr("hero_break_task", state) : "");
  Child<Label>("Image_Bottom/Rect_BreakTask/Image_Bg/Text_TaskDesc")
      ->SetText(task ? Tr(task->desc) : "");
  Child(kQuestion)->SetActive(static_cast<bool>(task));
}

void Window_HeroBreakThrough::initItemBox() {
  HOTFIX(this);
  // Reset before the early return below, so that a hero without a step also ends with a disabled
  // button outside the tutorial.
  isItemEnough = false;
  std::vector<ReqBaseData>& costs = HeroSelection::Instance().break_through.ReqBaseDatas;
  // Without a step in the table there is nothing to pay, and nothing to send.
  if (!preview_.row) return;
  // costs is a reference, so this assignment fills the shared list in HeroSelection as well as
  // feeding the boxes below.
  costs = BreakThroughCosts(*preview_.row, &isItemEnough);
  const Ref<Node> holder = Child("Image_Bottom/Rect_Item/Rect_ItemBox");
  for (const ReqBaseData& cost : costs) {
    const Ref<ItemBoxScript> box = ItemBoxScript::GetItem(holder);
    box->Init(cost, ShowTextType::ShowHaveAndNeed);
    box->GetNode().SetActive(true);
  }
}

void Window_HeroBreakThrough::setIsCanBreakThrough() {
  HOTFIX(this);
  // Both must hold: no task outstanding and enough materials. HeroBreakThrough checks this flag
  // again, because the tutorial enables the button without it.
  isCanBreakThrough = !preview_.needs_task && isItemEnough;
  GameButton_BreakThrough->SetButtonEnable(isCanBreakThrough || GuideFacts::Instance().IsGuide());
}

void Window_HeroBreakThrough::closeUI() {
  HOTFIX(this);
  Close();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
}

void Window_HeroBreakThrough::HeroBreakThrough() {
  HOTFIX(this);
  if (!IsBreakThroughSwitchedOn(hero_->ConfHero->star)) {
    TipManager::ShowErrorTip("hero_break_not_open");
    // Stays disabled until the next initUI decides the button anew.
    GameButton_BreakThrough->SetButtonEnable(false);
    return;
  }
  // The tutorial's button is pressable even then, but it sends nothing.
  if (isCanBreakThrough) SendBreakThrough(hero_->ID);
}

void Window_HeroBreakThrough::onClickBreakPassiveSkill() {
  HOTFIX(this);
  const int sn = hero_->ConfHero->passiveSkill;
  const auto skill = ConfSkill::Get(sn);
  // The empty test has to come before front(), which is undefined on an empty list. Only the first
  // impact supplies the description.
  if (!skill || skill->impactFriend.empty()) {
    return LogError("英雄突破界面，被动技能配置为空或impactFriend数组为空，skillId is {}", sn);
  }
  const auto impact = ConfImpact::Get(skill->impactFriend.front());
  if (!impact) {
    return LogError("英雄突破界面，被动技能impact配置为空，impact sn is {}",
                    skill->impactFriend.front());
  }
  TipManager::ShowBigCommonTip(Tr(skill->name), Tr(impact->impactDes), kPassiveSkillTip);
}

void Window_HeroBreakThrough::onClickBreakTaskQuestion() {
  HOTFIX(this);
  const auto& task = preview_.task;
  if (!task) return;
  // The task's counts are not known here, so each of its numbers reads 0.
  std::string info = Tr(task->explain);
  // With two entries in countDisplay, {0} and {1} both become 0. A placeholder numbered past the
  // end of the list would stay in the text.
  for (size_t i = 0; i < task->countDisplay.size(); ++i) {
    info = ReplaceAll(info, "{" + std::to_string(i) + "}", "0");
  }
  TipManager::ShowSummonTip(Tr("hero_break_task_title"), info, "", "", "", "",
                            Child(kQuestion)->WorldPosition() + kQuestionTipOffset);
}

void Window_HeroBreakThrough::OnClose() {
  HOTFIX(this);
  // Removes the figures and the light copies before the resources behind them are released.
  ClearPanels();
  OnCloseClearRes();
}

void Window_HeroBreakThrough::OnBack() {
  HOTFIX(this);
  closeUI();
}
