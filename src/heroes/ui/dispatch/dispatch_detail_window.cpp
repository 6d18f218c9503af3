/*
 * Runs the window where the player fills a dispatch task's slots with heroes, together with the
 * sliding hero picker it opens. The chosen hero ids live in the model's shared UIModel, reached
 * through Choice(), and the cards, power, experience and condition marks are all drawn from it. A
 * tap on a slot, a pick from the list or the one-key button changes slots through FillSlot, and
 * Refresh then redraws what depends on them. The task must be set on the shared choice before
 * anything else is set up, and closing clears that choice again.
 */
#include "heroes/ui/dispatch/dispatch_detail_window.h"

#include "config/tables/conf_hero.h"
#include "core/application_cmd.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/text/label.h"
#include "heroes/model/dispatch_task_key.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_sort.h"
#include "heroes/ui/dispatch/dispatch_cells.h"
#include "heroes/ui/growth/material_list.h"
#include "heroes/ui/hero_item.h"
#include "heroes/ui/hero_sort_buttons.h"
#include "heroes/ui/raids_hero_item.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr char kPanel[] = "Rect_HeroBottom/Image_Bg";
constexpr char kSend[] = "Rect_MainPanel/Rect_Bottom/GameButton_Send";
constexpr char kConditionList[] = "Rect_MainPanel/Rect_Hero/Rect_Bottom/Image/Rect_List";
constexpr char kConditionTemplates[] = "Rect_MainPanel/Rect_Hero/Rect_Bottom/Rect_Templates";
constexpr char kRewards[] = "Rect_MainPanel/Rect_Top/Rect_Reward/RewardList";
constexpr char kForce[] = "Rect_MainPanel/Rect_txt/txt_storage";
constexpr char kScore[] = "Rect_MainPanel/Rect_txt/txt_score";
constexpr int kSlotGuideStep = 1180002;
constexpr int kConditionGuideStep = 1180003;
constexpr int kLeastCards = 15;

// The order in which a slotted hero is credited with a condition of each kind.
constexpr DispatchConditionType kCreditOrder[] = {
    DispatchConditionType::Relation, DispatchConditionType::Class, DispatchConditionType::Star,
    DispatchConditionType::Rank};

// Evolution level conditions reuse the relation template. A type with no template gives nullptr,
// which SetUpConditions takes as a sign to log and skip it.
const char* TemplateOf(int type) {
  switch (static_cast<DispatchConditionType>(type)) {
    case DispatchConditionType::Relation:
    case DispatchConditionType::EvolutionLevel: return "Item_relation";
    case DispatchConditionType::Class: return "Item_Profession";
    case DispatchConditionType::Star: return "Item_Star";
    case DispatchConditionType::Rank: return "Item_Rank";
  }
  return nullptr;
}

// Sorts by the keys in the order given, later ones settling ties in earlier ones, with strongest
// first as the fallback for other types. Heroes already used in another task then go behind the
// free ones, whatever the sort.
HeroList SortForDispatch(const HeroList& heroes, HeroListSortType type) {
  using enum HeroSortKey;
  HeroList sorted;
  switch (type) {
    case HeroListSortType::Element:
      sorted = SortHeroesBy(heroes, {kElement, kStrongest, kName});
      break;
    case HeroListSortType::Name: sorted = SortHeroesBy(heroes, {kName, kStrongest}); break;
    case HeroListSortType::Class: sorted = SortHeroesBy(heroes, {kClass, kStrongest}); break;
    default: sorted = SortHeroesBy(heroes, {kStrongest, kElement, kName}); break;
  }
  return PutFirst(sorted, [](const HeroData& hero) {
    return !DispatchModel::Instance().IsUseInOtherTask(hero.ID);
  });
}

// Looked up anew at each use, so the picker, the slots and the conditions work on the same choice
// and keep no copies of it.
DispatchModel::UIModelData& Choice() { return DispatchModel::Instance().UIModel; }

}  // namespace

// --- The picker ---

Window_HeroSelect::Window_HeroSelect(UIWindow& view, Click click)
    : view_(view), itemClick(std::move(click)) {
  panel_ = view_.Child(kPanel);
  // The resting place is read once here, and both the slide in Open and the reset in Close are
  // measured from it. The panel must therefore stand at rest whenever a picker is built.
  shown_place_ = panel_->Position();
  scrollViewLoop_HeroLoopList = view_.Child<ScrollViewLoop>("scrollViewLoop_HeroLoopList");
  scrollViewLoop_HeroLoopList->OnUpdateItem = {
      life_, [this](int index, Ref<Node> item) { UpdateHeroItemInfo(index, std::move(item)); }};
  // Subscriptions are tied to life_ because OnClose destroys the picker while the buttons belong
  // to the view.
  const auto bind = [&](std::string_view name, auto action) {
    view_.Child<GameButton>(name)->on_click.Add({life_, action});
  };
  bind(std::string(kPanel) + "/Rect_SortList/gameButton_SortSelect", [this] { sortList(); });
  bind("gameButton_SortBg", [this] { closeSort(); });
  // Each sort button has a plain and a highlighted form, and both are bound so that a tap works
  // whichever one is showing.
  for (const auto& [type, button] : kHeroSortButtons) {
    bind(button, [this, type] { SortBy(type); });
    bind(Highlighted(button), [this, type] { SortBy(type); });
  }
  if (const Ref<Node> target = view_.FindChild("HeroListGuideRect")) {
    GuideFacts::Instance().Add(kGuideStep, target);
  }
  panel_->SetActive(false);
}

// Gathers the heroes afresh and fills the list before the panel appears. A second call while the
// picker is open does nothing, so tapping another empty slot neither restarts the slide nor
// rebuilds the list.
void Window_HeroSelect::Open(bool animated) {
  HOTFIX(this, animated);
  if (opened) return;
  opened = true;
  heroDatas.clear();
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    // Heroes without a config row, or whose row has exp equal to 1, are never offered.
    if (hero->ConfHero && hero->ConfHero->exp != 1) heroDatas.push_back(hero);
  }
  SortBy(heroListSortType);
  panel_->SetActive(true);
  // The unanimated path ends here, so only a finished slide moves the guide on.
  if (!animated) return panel_->SetPosition(shown_place_);
  panel_->SetPosition(shown_place_ - Vec2{0, kHiddenDrop});
  TweenPosition(panel_, shown_place_, kSlideSeconds)
      .OnComplete({life_, [] { GuideFacts::Instance().NextIfGuide(); }});
}

void Window_HeroSelect::Close() {
  HOTFIX(this);
  opened = false;
  // The slide has to stop before the position is reset, or it would go on moving the panel.
  // Resetting matters because the next picker reads this position as its resting place.
  KillTweens(panel_);
  panel_->SetPosition(shown_place_);
  panel_->SetActive(false);
}

// Re-sorts the heroes that Open has already filtered, so a change of order does not look at the
// model's hero list again. The type is stored before closeSort, which passes it to the sort menu.
void Window_HeroSelect::SortBy(HeroListSortType type) {
  HOTFIX(this, type);
  heroDatas = SortForDispatch(heroDatas, type);
  heroListSortType = type;
  SetHeroList();
  closeSort();
}

void Window_HeroSelect::SetHeroList() {
  HOTFIX(this);
  if (heroDatas.empty()) return;
  const int count = static_cast<int>(heroDatas.size());
  SetUpMaterialList(*scrollViewLoop_HeroLoopList, count);
  ScrollViewLoop& list = *scrollViewLoop_HeroLoopList;
  // Cards already in the list count towards the number needed, so reopening or re-sorting adds
  // only what is lacking. With 8 heroes there are at least 8 cards; with 40 the loop stops at 15
  // and the scroll list reuses them.
  while (list.Content()->ChildCount() < std::min(count, kLeastCards)) {
    HeroItem_New::GetHeroItem(list.Content())->GetNode().SetActive(true);
  }
  list.InitScrollView(0, true, true);
  list.ResetScrollPosition();
}

void Window_HeroSelect::RefreshHeroList() {
  HOTFIX(this);
  scrollViewLoop_HeroLoopList->RefreshList();
}

// The list may ask for an index past the last hero. Such a card is hidden and given a null hero,
// so it keeps nothing from its earlier use.
void Window_HeroSelect::UpdateHeroItemInfo(int index, Ref<Node> item) {
  HOTFIX(this, index, item);
  const bool shown = index < std::ssize(heroDatas);
  item->SetActive(shown);
  item->Require<HeroItem_New>()->IniUI(shown ? heroDatas[static_cast<size_t>(index)] : nullptr,
                                       {.context = OpenHeroInfoType::FromDispatch},
                                       {life_, [this](const HeroPtr& hero) { itemClick(hero); }});
}

void Window_HeroSelect::sortList() {
  HOTFIX(this);
  ShowSortMenu(view_, true, heroListSortType);
}
void Window_HeroSelect::closeSort() {
  HOTFIX(this);
  ShowSortMenu(view_, false, heroListSortType);
}

// --- The window ---

void Window_HeroDispatchTaskDetail::OnInit() {
  HOTFIX(this);
  Bind(HeroPos, "Rect_MainPanel/Rect_Hero/Rect_Hero");
  OnClick("Rect_MainPanel/GameButton_Close", [this] { WindowManager::HideWindow(Id()); });
  OnClick("Rect_MainPanel/Rect_Bottom/GameButton_OneKey", &Window_HeroDispatchTaskDetail::OneKey);
  OnClick(kSend, &Window_HeroDispatchTaskDetail::Dispatch);
  // A tap on the disabled send button explains itself with a tip instead of being ignored.
  On(Child<GameButton>(kSend)->onUnEnableClick(),
     [] { TipManager::ShowErrorTip(DispatchTaskKey::task_detail_cannot_dispatch); });
  OnClick("Rect_MainPanel/Rect_txt/GameButton_RankTip", [this] {
    TipManager::ShowCommonTip("", Tr("UI_dispatch_tips_004"),
                              Child("Rect_MainPanel/Rect_txt/GameButton_RankTip")->WorldPosition());
  });
  OnClick(kForce, &Window_HeroDispatchTaskDetail::OneKey);
  // The templates serve only as sources for Clone in SetUpConditions, which activates each copy
  // itself.
  Child(kConditionTemplates)->SetActive(false);
}

void Window_HeroDispatchTaskDetail::OnOpen() {
  HOTFIX(this);
  const DispatchTaskPtr* given = Data().If<DispatchTaskPtr>();
  // Comes first because the rewards, power, slots and conditions below all read the task from
  // Choice(). Without a task the title is blank and no picker is made, which is why other methods
  // test window_HeroSelect before using it.
  Choice().SetCurrentTask(given ? *given : nullptr);
  const DispatchTaskPtr& task = Choice().CurrentTask();
  Child<Label>("Rect_MainPanel/Text_Title")->SetText(task ? Tr(task->Title()) : "");
  if (task) {
    ShowRewards();
    ShowPower(false);
    SetUpSlots();
    SetUpConditions();
    window_HeroSelect = std::make_unique<Window_HeroSelect>(
        *this, Window_HeroSelect::Click(
                   Handle<void(const HeroPtr&)>(&Window_HeroDispatchTaskDetail::OnPicked)));
  }
  Listen(ApplicationCMD::HERO_DISPATCH_UPDATE_CONDITION,
         &Window_HeroDispatchTaskDetail::CheckConditions);
  Child<Label>("Rect_MainPanel/Rect_Top/txt_title")
      ->SetText(Tr(DispatchTaskKey::task_detail_reward_title));
  Child<Label>(std::string(kPanel) + "/Rect_SortList/Text")
      ->SetText(Tr(DispatchTaskKey::task_detail_hero_list_title));
  Child<Label>("Rect_MainPanel/Rect_Bottom/GameButton_OneKey/Text")
      ->SetText(Tr(DispatchTaskKey::task_detail_btn_onekey));
  Child<Label>(std::string(kSend) + "/Text")->SetText(Tr(DispatchTaskKey::task_detail_btn_send));
  GuideFacts& guide = GuideFacts::Instance();
  if (!HeroPos.empty()) guide.Add(kSlotGuideStep, HeroPos.front()->GetNode());
  guide.Add(kConditionGuideStep, Child(kConditionList));
  guide.NextIfGuide();
}

void Window_HeroDispatchTaskDetail::OnClose() {
  HOTFIX(this);
  for (const Ref<Node>& cell : Child(kRewards)->Children()) {
    cell->Require<HeroDispatchTaskItemIconScript>()->RevertStatus();
  }
  // Close runs before the picker is destroyed so that the panel is put back at rest and hidden,
  // ready for the picker made at the next opening.
  if (window_HeroSelect) window_HeroSelect->Close();
  window_HeroSelect.reset();
  Choice().ClearUIData();
  Conditions.clear();
  power_tween_.Kill();
}

// The first cell holds the task's own reward and the second the experience. Any further cells stay
// hidden.
void Window_HeroDispatchTaskDetail::ShowRewards() {
  HOTFIX(this);
  const std::vector<Ref<Node>> cells = Child(kRewards)->Children();
  for (const Ref<Node>& cell : cells) cell->SetActive(false);
  if (cells.empty()) return;
  cells[0]->SetActive(true);
  cells[0]->Require<HeroDispatchTaskItemIconScript>()->SetData(Choice().CurrentTask()->Reward,
                                                               false);
  ShowExperience(false);
}

void Window_HeroDispatchTaskDetail::ShowExperience(bool animated) {
  HOTFIX(this, animated);
  const std::vector<Ref<Node>> cells = Child(kRewards)->Children();
  if (cells.size() < 2) return;
  const DispatchModel::UIModelData& choice = Choice();
  const DispatchTask::TaskReward experience{
      .type = DispatchTask::TaskReward::kExperience,
      .Count = choice.ShowForce() >= 1 ? choice.ShowExp() : 0};
  cells[1]->Require<HeroDispatchTaskItemIconScript>()->SetData(experience, animated);
  cells[1]->SetActive(true);
}

void Window_HeroDispatchTaskDetail::ShowPower(bool animated) {
  HOTFIX(this, animated);
  const DispatchModel::UIModelData& choice = Choice();
  if (!choice.CurrentTask()) return;
  const int power = choice.ShowForce();
  // The new power is remembered on both paths, so the next animated call starts from what was last
  // asked for. Going from 1200 to 1500, the label counts up from 1200, and removing that hero
  // counts back down from 1500.
  const int from = std::exchange(n_forceFromValue, power);
  const Ref<Label> force = Child<Label>(kForce);
  const Ref<Label> score = Child<Label>(kScore);
  if (!animated) {
    power_tween_.Kill();
    score->SetText(Tr(DispatchTaskKey::task_detail_score_key, "--"));
    force->SetText(Tr(DispatchTaskKey::task_detail_force_key, power));
    return;
  }
  score->SetText(Tr(DispatchTaskKey::task_detail_score_key, power < 1 ? "--" : choice.ShowRank()));
  // The running count is stopped first, since two tweens would write different numbers to the same
  // label.
  power_tween_.Kill();
  power_tween_ = Tween::Value(
      static_cast<float>(from), static_cast<float>(power), kPowerSeconds,
      {WhileOpen(), [force](float value) {
         force->SetText(Tr(DispatchTaskKey::task_detail_force_key, SaturateCast<int>(value)));
       }});
}

// Hides all the cards, then shows and empties one per slot of the task. FillSlot with a null hero
// also gives the card its click handler, so it is needed even for slots that are already empty.
void Window_HeroDispatchTaskDetail::SetUpSlots() {
  HOTFIX(this);
  const int slots = Choice().CurrentTask()->HeroPosCount();
  for (const auto& card : HeroPos) card->GetNode().SetActive(false);
  for (int i = 0; i < slots && i < std::ssize(HeroPos); ++i) {
    HeroPos[static_cast<size_t>(i)]->GetNode().SetActive(true);
    FillSlot(HeroPos[static_cast<size_t>(i)], nullptr);
  }
  if (slots > std::ssize(HeroPos)) LogError("The task has {} slots, more than its window", slots);
  CurPos = HeroPos.empty() ? nullptr : HeroPos.front();
}

// Puts a hero in a card's slot, or empties it when hero is null, storing 0 as the id. The slot
// index is the card's node name: a card named "2" writes slots[2]. A name that is no number or is
// out of range changes nothing. Elsewhere HeroPos[i] is paired with slots[i], so names must follow
// the order of HeroPos. Callers run Refresh afterwards, as the totals and marks are not updated
// here.
void Window_HeroDispatchTaskDetail::FillSlot(const Ref<RaidsHeroItemInfoScript>& card,
                                             const HeroPtr& hero) {
  HOTFIX(this, card, hero);
  const auto index = ParseNumber<int>(card->GetNode().Name());
  std::vector<int>& slots = Choice().HeroPosData;
  if (!index || *index < 0 || *index >= std::ssize(slots)) return;
  slots[static_cast<size_t>(*index)] = hero ? hero->ID : 0;
  card->IniUI(hero, OpenHeroInfoType::FromDispatch, OpenHeroInfoFrom::Own,
              Handle([this, card, slot = *index] {
                // The slot is read at the time of the tap: a filled one is emptied, while an empty
                // one becomes the target for the next pick and opens the picker.
                if (Choice().HeroPosData.at(static_cast<size_t>(slot)) != 0) {
                  FillSlot(card, nullptr);
                  return Refresh();
                }
                CurPos = card;
                if (window_HeroSelect) window_HeroSelect->Open(true);
              }));
}

void Window_HeroDispatchTaskDetail::Refresh() {
  HOTFIX(this);
  ShowPower(true);
  CheckConditions();
  ShowExperience(true);
  if (window_HeroSelect) window_HeroSelect->RefreshHeroList();
  // The next pick goes to the first empty slot: with slots {7, 0, 9} that is HeroPos[1]. When none
  // is empty CurPos stays null, which OnPicked reports as a full team.
  CurPos = nullptr;
  const std::vector<int>& slots = Choice().HeroPosData;
  for (size_t i = 0; i < slots.size() && i < HeroPos.size(); ++i) {
    if (slots[i] == 0) {
      CurPos = HeroPos[i];
      break;
    }
  }
}

void Window_HeroDispatchTaskDetail::SetUpConditions() {
  HOTFIX(this);
  auto ordered = Choice().CurrentTask()->conditions;
  // Higher type numbers come first, and the stable sort keeps conditions of one type in the task's
  // order. The sort works on a copy, so the task itself is unchanged.
  std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) { return a->type > b->type; });
  const Ref<Node> list = Child(kConditionList);
  list->DestroyChildren();
  Conditions.clear();
  const Ref<Node> templates = Child(kConditionTemplates);
  for (const auto& condition : ordered) {
    const char* name = TemplateOf(condition->type);
    if (!name) {
      LogError("新条件？没有找到对应的条件预设 {}", condition->type);
      // A skipped condition never enters Conditions, so it is not counted in the total that the
      // send button is checked against.
      continue;
    }
    const Ref<Node> piece = templates->Child(name)->Clone(list);
    piece->SetActive(true);
    std::unique_ptr<BaseConditionComponent> shown =
        BaseConditionComponent::Make(condition->type, piece);
    shown->SetData(condition);
    Conditions[condition->type].push_back(std::move(shown));
  }
  CheckConditions();
}

// Works out afresh which conditions the slotted heroes meet. Going through the slots in order,
// each hero takes at most one free piece of each kind in kCreditOrder, and a taken piece is closed
// to later heroes. One hero can thus tick a class and a star condition together, but two
// conditions for the same class need two heroes.
void Window_HeroDispatchTaskDetail::CheckConditions() {
  HOTFIX(this);
  const DispatchModel::UIModelData& choice = Choice();
  if (!choice.CurrentTask() || choice.CurrentTask()->conditions.empty()) return;
  size_t total = 0;
  for (auto& [kind, pieces] : Conditions) {
    // All marks are cleared first, so that those earned by a hero since removed do not linger.
    for (auto& piece : pieces) piece->Check(false);
    total += pieces.size();
  }
  std::vector<const BaseConditionComponent*> met;
  for (const int id : choice.HeroPosData) {
    const HeroPtr hero = id ? HeroModel::Instance().GetDataByKey(id) : nullptr;
    // Empty slots, and ids the model no longer knows, earn nothing.
    if (!hero) continue;
    for (const DispatchConditionType kind : kCreditOrder) {
      const auto found = Conditions.find(static_cast<int>(kind));
      if (found == Conditions.end()) continue;
      for (const auto& piece : found->second) {
        if (std::ranges::find(met, piece.get()) != met.end()) continue;
        if (piece->Match(*hero)) {
          met.push_back(piece.get());
          break;
        }
      }
    }
  }
  for (auto& [kind, pieces] : Conditions) {
    for (auto& piece : pieces) {
      if (std::ranges::find(met, piece.get()) != met.end()) piece->Check(true);
    }
  }
  // With three pieces shown, three must be met and the model must also find the number of heroes
  // sufficient.
  Child<GameButton>(kSend)->SetButtonEnable(met.size() == total && choice.IsHeroEnough());
}

// Acts as a toggle on the hero's config sn rather than its id. If a slotted hero has the same sn,
// that slot is emptied and the picked hero is not placed, even when it is a different copy; a
// second tap is needed to place it.
void Window_HeroDispatchTaskDetail::OnPicked(const HeroPtr& hero) {
  HOTFIX(this, hero);
  if (!hero || !hero->ConfHero) return;
  std::vector<int>& slots = Choice().HeroPosData;
  for (size_t i = 0; i < slots.size() && i < HeroPos.size(); ++i) {
    const HeroPtr slotted = slots[i] ? HeroModel::Instance().GetDataByKey(slots[i]) : nullptr;
    if (slotted && slotted->ConfHero && slotted->ConfHero->sn == hero->ConfHero->sn) {
      FillSlot(HeroPos[i], nullptr);
      return Refresh();
    }
  }
  // Catches an id already held in a slot that the loop above could not match, so one hero never
  // fills two slots.
  if (std::ranges::find(slots, hero->ID) != slots.end()) return;
  if (!CurPos) return TipManager::ShowErrorTip(DispatchTaskKey::task_detail_hero_full);
  GuideFacts::Instance().NextIfGuide();
  FillSlot(CurPos, hero);
  Refresh();
}

// Replaces the whole choice with the group the model proposes. The slots are emptied beforehand,
// so when no group is found the player sees a tip and an empty team, not the earlier one.
void Window_HeroDispatchTaskDetail::OneKey() {
  HOTFIX(this);
  for (size_t i = 0; i < Choice().HeroPosData.size() && i < HeroPos.size(); ++i) {
    FillSlot(HeroPos[i], nullptr);
  }
  const std::optional<HeroList> group = DispatchModel::Instance().GetHeroGroup();
  if (!group || group->empty()) {
    TipManager::ShowErrorTip(DispatchTaskKey::task_detail_onekey_error);
  } else {
    for (const HeroPtr& hero : *group) {
      const std::vector<int>& slots = Choice().HeroPosData;
      // The search for a 0 is repeated for each hero because FillSlot has just changed the slots.
      // Heroes beyond the last empty slot are dropped.
      const auto empty = std::ranges::find(slots, 0);
      if (empty == slots.end()) break;
      FillSlot(HeroPos.at(static_cast<size_t>(empty - slots.begin())), hero);
    }
  }
  Refresh();
}

void Window_HeroDispatchTaskDetail::Dispatch() {
  HOTFIX(this);
  // The request has to go out before the window is hidden, because OnClose clears the choice it is
  // made from.
  Choice().RequestDispatch();
  WindowManager::HideWindow(Id());
}
