/*
 * Fills the notice from the message that HeroBreakThroughModel holds. OnData turns the hero
 * numbers of that message into table rows, OnOpen ties the toggles to those rows, and a toggle
 * that is switched on sets mCurSelectHero and redraws through UpdateView. Toggle, row and
 * mCurSelectHero share one zero-based index, so the row list has to be complete before AddListener
 * runs. The figure comes later, from an asynchronous load that is bound to loading_model_.
 */
#include "heroes/ui/ascension/hero_break_through_notify_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/items/asset_item_managers.h"
#include "common/icon_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_open.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_break_through_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/text_util.h"

namespace {

constexpr int kToggles = 4;
constexpr Vec2 kRuleTipOffset{-1.3F, 0.8F};
constexpr char kTitleOutline[] = "#321510";
constexpr char kQuestion[] = "Rect_Root/Rect_BreakTask/Image_DescBg/GameButton_Question";

}  // namespace

void Window_HeroBreakThroughNotify::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Rect_Model, "Rect_Root/Rect_Model");
  // Emptied first, so that running this again would not append four more toggles behind the first
  // four.
  mHeroToggleList.clear();
  // The node names count from 1 and the list from 0: Toggle_Hero1 becomes entry 0.
  for (int i = 1; i <= kToggles; ++i) {
    mHeroToggleList.push_back(
        Child<Toggle>("Rect_Root/Toggle_Group/Toggle_Hero" + std::to_string(i)));
  }
  OnClick("Rect_Root/GameButton_Close", &Window_HeroBreakThroughNotify::HideWindow);
  OnClick("Rect_Root/Rect_BreakTask/GameButton_Confirm",
          &Window_HeroBreakThroughNotify::OnConfirmClick);
  OnClick(kQuestion, &Window_HeroBreakThroughNotify::OnQuestionClick);
}

void Window_HeroBreakThroughNotify::OnData() {
  HOTFIX(this);
  const msg::SCHeroBreakFuncNotice& notice =
      HeroBreakThroughModel::Instance().mSCHeroBreakFuncNotice;
  // An empty notice changes nothing: the rows and the selection of the notice before it stay.
  if (notice.getHeroSns().empty()) return;
  mHeroBreakOpenList.clear();
  mHeroSnList.assign(notice.getHeroSns().begin(), notice.getHeroSns().end());
  for (const int sn : mHeroSnList) {
    const auto row = ConfHeroBreakOpen::Get(sn);
    if (!row) {
      LogError("英雄突破推送，heroBreakOpen配置为空,hero sn is = {}", sn);
      // A hero without a row is skipped, so the rows close up: of three heroes whose second has no
      // row, the third becomes row 1 and takes the second toggle. Positions in mHeroSnList and
      // mHeroBreakOpenList can therefore differ.
      continue;
    }
    mHeroBreakOpenList.push_back(row);
  }
  // A later notice may list fewer heroes; each opening starts at the first.
  mCurSelectHero = 0;
}

void Window_HeroBreakThroughNotify::OnOpen() {
  HOTFIX(this);
  AddListener();
  UpdateView();
}

void Window_HeroBreakThroughNotify::AddListener() {
  HOTFIX(this);
  // One toggle for each hero that is shown; a fifth has none.
  const size_t shown = std::min(mHeroBreakOpenList.size(), mHeroToggleList.size());
  for (size_t i = 0; i < mHeroToggleList.size(); ++i) {
    // Set silently, so that no listener redraws here. The first toggle matches mCurSelectHero,
    // which OnData resets to 0, and OnOpen draws once afterwards.
    mHeroToggleList[i]->SetOnSilently(i == 0);
    if (i >= shown) continue;
    On(mHeroToggleList[i]->on_changed, [this, i](bool on) {
      // Switching to another hero can also report the old toggle going off; only the one going on
      // selects.
      if (!on) return;
      mCurSelectHero = static_cast<int>(i);
      UpdateView();
    });
  }
}

void Window_HeroBreakThroughNotify::UpdateView() {
  HOTFIX(this);
  // All go dark first, so toggles beyond the present number of heroes do not linger from a longer
  // notice.
  for (const Ref<Toggle>& toggle : mHeroToggleList) toggle->GetNode().SetActive(false);
  for (size_t i = 0; i < mHeroBreakOpenList.size() && i < mHeroToggleList.size(); ++i) {
    Node& toggle = mHeroToggleList[i]->GetNode();
    toggle.SetActive(true);
    IconUtil::SetHeroBreakThroughIcon(toggle.Child("Image_HeroIcon")->Require<Image>(),
                                      mHeroBreakOpenList[i]->icon);
  }
  // False when no listed hero had a table row; the selection is then 0 and the list is empty.
  const bool has_hero = mCurSelectHero < std::ssize(mHeroBreakOpenList);
  Child("Rect_Root/Rect_BreakTask/Text_Title")->SetActive(has_hero);
  Child("Rect_Root/Rect_BreakTask/Image_DescBg")->SetActive(has_hero);
  // Leaving here keeps the at() below from throwing on an empty list.
  if (!has_hero) return Rect_Model->DestroyChildren();

  const ConfHeroBreakOpen& row = *mHeroBreakOpenList.at(mCurSelectHero);
  const Ref<Label> title = Child<Label>("Rect_Root/Rect_BreakTask/Text_Title");
  title->SetText(Tr("hero_break_title"));
  title->SetOutlineColor(TextUtil::GetColorFromHtml(kTitleOutline));
  const std::pair<const char*, std::string_view> texts[] = {
      {"Image_DescBg/Text_HeroName", row.hintName},
      {"Image_DescBg/Text_TaskDesc", row.hintdesc},
      {"Image_DescBg/Text_TaskDesc2", row.hintdesc2},
  };
  for (const auto& [path, key] : texts) {
    Child<Label>(std::string("Rect_Root/Rect_BreakTask/") + path)->SetText(Tr(key));
  }
  SetModel(row);
}

void Window_HeroBreakThroughNotify::SetModel(const ConfHeroBreakOpen& HeroBreakOpenInfo) {
  HOTFIX(this, HeroBreakOpenInfo);
  // Ends the wait for the previous figure before the next is requested. Without it, switching
  // quickly between two heroes could let both loads finish and put two figures in Rect_Model.
  loading_model_.End();
  Rect_Model->DestroyChildren();
  const int sn = HeroBreakOpenInfo.sn;
  // OnModelLoaded reads the hero's row without testing it, and relies on this check.
  if (!ConfHero::Get(sn)) return;
  AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(
      HeroBreakOpenInfo.model,
      {loading_model_, [this, sn](const LoadAssetItem& item) { OnModelLoaded(item, sn); }});
}

void Window_HeroBreakThroughNotify::OnModelLoaded(const LoadAssetItem& item, int hero_sn) {
  HOTFIX(this, item, hero_sn);
  // The load may bring nothing, and then the place for the figure stays empty.
  if (!item.Item || !item.Obj || !Rect_Model) return;
  const auto hero = ConfHero::Get(hero_sn);
  const Ref<Node> copy = Instantiate(item.Obj, Rect_Model);
  if (!copy) return;
  copy->SetPosition({hero->summonPosX, hero->summonPosY});
  copy->SetScale({hero->summonCardSize, hero->summonCardSize});
  // The copy on screen counts as one more user of the loaded item, and the entry added to
  // NeedUnload is its counterpart.
  item.Item->increaseReferenceCount();
  NeedUnload().AddUnloadAssetItem(item.Obj);
}

void Window_HeroBreakThroughNotify::HideWindow() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_HeroBreakThroughNotify);
}

void Window_HeroBreakThroughNotify::OnConfirmClick() {
  HOTFIX(this);
  HideWindow();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST);
}

void Window_HeroBreakThroughNotify::OnQuestionClick() {
  HOTFIX(this);
  // The list can be empty, and at() would throw then.
  if (mCurSelectHero >= std::ssize(mHeroBreakOpenList)) return;
  TipManager::ShowSummonTip("", Tr(mHeroBreakOpenList.at(mCurSelectHero)->hintrule), "", "", "", "",
                            Child(kQuestion)->WorldPosition() + kRuleTipOffset);
}

void Window_HeroBreakThroughNotify::OnClose() {
  HOTFIX(this);
  // The load is cut off before the figure is destroyed, so that a late result cannot put a new one
  // into the closed window.
  loading_model_.End();
  Rect_Model->DestroyChildren();
  OnCloseClearRes();
}
