/*
 * Lists the heroes an heir can inherit from and previews the outcome of the one chosen. OnData
 * checks the heir, hands it to the model and builds the sorted list; OnOpen draws the heir alone,
 * after which ResetSelect may restore an earlier choice. A press on a card runs ClickHeroItem,
 * which records the source, fills the new side of the panels and swaps the header for the confirm
 * bar. Confirming passes heir and source on to the next window, while closing or going back
 * returns to the heir's info.
 */
#include "heroes/ui/inheritance/hero_inheritance_show_window.h"

#include <algorithm>

#include "battle/model/edit_team_new_model.h"
#include "common/common_util.h"
#include "config/tables/conf_hero.h"
#include "core/language_manager.h"
#include "heroes/model/hero_inheritance_model.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/growth/material_list.h"
#include "heroes/ui/hero_display.h"
#include "heroes/ui/hero_item.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

using Window = Window_HeroInheritanceShow;
using enum OpenHeroInfoType;

constexpr int kHeroListLevel = 1;
constexpr Vec2 kHelpTip{-213, 750};

HeroInheritanceModel& Model() { return HeroInheritanceModel::Instance(); }

}  // namespace

Window::Window_HeroInheritanceShow()
    : panels_(*this, {.normal = "Rect_Main/Image_Bg", .broken = "Rect_MainHeroBreak/Image_Bg"}) {}

void Window::OnInit() {
  HOTFIX(this);
  Bind(scrollViewLoop_HeroLoopList, "scrollViewLoop_HeroLoopList");
  scrollViewLoop_HeroLoopList->OnUpdateItem =
      Handle<void(int, Ref<Node>)>(&Window::UpdateHeroItemInfo);
  panels_.BindTips();
  OnClick("Image_Bgbb/Rect_Top/GameButton_Close", &Window::closeUI);
  // The confirm bar that takes the header's place keeps its way back.
  OnClick("Image_Bgbb/Rect_Top2/Image_BgOK/GameButton_Close", &Window::closeUI);
  OnClick("Image_Bgbb/Rect_Top/GameButton_Tip",
          [] { TipManager::ShowBigCommonTip("", Tr("UI_inherited_dec_01"), kHelpTip); });
  OnClick("Image_Bgbb/Rect_Top2/Image_BgOK/GameButton_OK", &Window::OnInheritanceClick);
}

void Window::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  if (!param.HeroData || !param.HeroData->ConfHero) {
    throw std::invalid_argument("Inheritance needs an heir that has a table row");
  }
  // Set before setData, whose fitness test asks the model too. The result window reads this same
  // field as the heir before the inheritance.
  Model().InheritanceHeroData = param.HeroData;
  selectHeroData = nullptr;
  setData();
}

void Window::OnOpen() {
  HOTFIX(this);
  const HeroPtr& heir = param.HeroData;
  const Ref<HeroDisplayHandle> figure = Child<HeroDisplayHandle>("Rect_BodyParent/Figure");
  figure->SetData(heir->ConfHero);
  panels_.ShowOld(heir);
  Child("Image_Bgbb/Rect_Top")->SetActive(true);
  Child("Image_Bgbb/Rect_Top2")->SetActive(false);
  // No source is chosen yet, so null hides both layouts and the heir's figure stands alone until
  // ClickHeroItem.
  panels_.ShowLayout(nullptr);
  WindowManager::HideWindow(WindowType::WINDOW_HEROLIST);
  // Runs last, because a restored choice replaces the header, layout and figure set above.
  ResetSelect();
}

void Window::OnClose() {
  HOTFIX(this);
  Child<HeroDisplayHandle>("Rect_BodyParent/Figure")->Dispose();
  panels_.Clear();
  Model().ResetData();
  OnCloseClearRes();
}

// A hero that fails stays in the list, only behind the fit ones. ResetSelect applies the test
// again, since a hero may have been locked or put in a team after it was chosen.
bool Window::IsEligible(const HeroData& hero) const {
  HOTFIX_RETURN(this, hero);
  return !EditTeamNewModel::Instance().IsInAllianceWarDefTeam(hero.ID, true) && !hero.IsLock &&
         hero.ConfHero->exp != 1 && !HeroData::IsInTeam(hero) && Model().CompareRemainData(hero);
}

// The fit heroes first; each group by team, power, element and name.
void Window::setData() {
  HOTFIX(this);
  const HeroData& heir = *param.HeroData;
  HeroList fit;
  HeroList others;
  for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
    if (hero->ID == heir.ID || HeroModel::IsTrainerCard(hero)) continue;
    // The table decides who can be a source: only heroes whose sn equals the heir's heroInherited
    // are listed, fit or not.
    if (hero->ConfHero->sn != heir.ConfHero->heroInherited) continue;
    (IsEligible(*hero) ? fit : others).push_back(hero);
  }
  for (HeroList* group : {&fit, &others}) {
    // Power is negated so that the ascending sort puts the strongest first: 1200 and 900 compare
    // as -1200 and -900. Heroes equal in all four keys keep the order the model gave them.
    std::ranges::stable_sort(*group, {}, [](const HeroPtr& hero) {
      return std::tuple(HeroData::TeamSort(*hero), -hero->FightNum, hero->ConfHero->relation,
                        hero->Name);
    });
  }
  heroDatasNoMy = std::move(fit);
  heroDatasNoMy.insert(heroDatasNoMy.end(), others.begin(), others.end());
  Child("Image_Bgbb/Rect_SortList/Text_NoTip")->SetActive(heroDatasNoMy.empty());
  initHeroList();
}

void Window::initHeroList() {
  HOTFIX(this);
  CommonUtil::SetHeroListSortType(HeroListSortType::Power);
  const int count = static_cast<int>(heroDatasNoMy.size());
  ScrollViewLoop& list = *scrollViewLoop_HeroLoopList;
  SetUpMaterialList(list, count);
  list.InitScrollView(0, true, false);
  list.ResetScrollPosition();
}

void Window::UpdateHeroItemInfo(int index, Ref<Node> item) {
  HOTFIX(this, index, item);
  // A card whose index lies past the last hero is hidden: with 7 heroes, index 6 is drawn and
  // index 7 is not.
  const bool shown = index < std::ssize(heroDatasNoMy);
  item->SetActive(shown);
  if (!shown) return;
  item->Require<HeroItem_New>()->IniUI(heroDatasNoMy[static_cast<size_t>(index)],
                                       {.context = FormHeroInheritance, .show_team = true},
                                       Handle<void(const HeroPtr&)>(&Window::ClickHeroItem));
}

void Window::ClickHeroItem(const HeroPtr& hero) {
  HOTFIX(this, hero);
  // Stored first, because RefreshUI picks the layout from selectHeroData.
  selectHeroData = hero;
  panels_.ShowNew(param.HeroData, hero);
  RefreshSelectState();
  RefreshUI();
}

// The recycled cards show the model's choice, whichever hero each holds now.
void Window::RefreshSelectState() {
  HOTFIX(this);
  scrollViewLoop_HeroLoopList->RefreshList();
}

void Window::RefreshUI() {
  HOTFIX(this);
  Child("Image_Bgbb/Rect_Top2")->SetActive(true);
  Child("Image_Bgbb/Rect_Top")->SetActive(false);
  panels_.ShowLayout(selectHeroData.get());
  Child("Rect_BodyParent")->SetActive(!selectHeroData);
}

// Coming back from the inheritance itself, the pair chosen there is shown again, as long as the
// source is still the player's and still fit.
void Window::ResetSelect() {
  HOTFIX(this);
  Child("Rect_BodyParent")->SetActive(true);
  const HeroPtr& chosen = param.UseHeroData;
  if (!chosen) return;
  // Fetched again by ID, since the hero passed in may be out of date or no longer owned.
  const HeroPtr owned = HeroModel::Instance()[chosen->ID];
  if (!owned || !IsEligible(*owned)) return;
  // The cards draw the model's choice, so it is set before ClickHeroItem redraws the list.
  Model().AddData(owned);
  Model().remainID = owned->ID;
  ClickHeroItem(owned);
}

void Window::closeUI() {
  HOTFIX(this);
  const HeroPtr heir = param.HeroData;
  Close();
  // OnOpen hid the hero list, so leaving has to show it again before the heir's info window opens.
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
  WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO, HeroInfoParam{heir, FromHeroList});
}

void Window::OnInheritanceClick() {
  HOTFIX(this);
  if (!selectHeroData) return;
  // Built before Close, so the pair holds both heroes however the closing treats this window's
  // fields.
  const HeroInheritanceParam pair{param.HeroData, selectHeroData};
  Close();
  WindowManager::ShowWindow(WindowType::Window_HeroInheritance, pair);
}

void Window_HeroInheritanceShow::OnBack() {
  HOTFIX(this);
  closeUI();
}
