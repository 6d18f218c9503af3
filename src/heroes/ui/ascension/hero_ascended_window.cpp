/*
 * Compares a hero with its next rank, shows the price and sends the ascension by one of several
 * ways: a plain request, an exchange that covers missing food, or a locally made answer in the
 * offline guide. ShowHero redraws everything, and initUI works out the costs first and then the
 * flags that the tap handlers test. The cost list and the mark for a normal ascension are shared
 * through HeroSelection. With by_item_ set, a second button leads to the window that spends an
 * item instead.
 */
#include "heroes/ui/ascension/hero_ascended_window.h"

#include "assets/update/game_resource_id.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_upgrade.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/guide_offline_manager.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/sc_hero_handler.h"
#include "home/params.h"
#include "items/ui/item_box.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kGuideStep = 360003;
constexpr int kGuideMilestone = 1401;
constexpr int kHeroListLevel = 1;

}  // namespace

void HeroAscensionWindow::OnInit() {
  HOTFIX(this);
  Bind(GameButton_Ascend, "GameButton_Ascend");
  BindComparisonTips(preview_.skill_level);
  OnClick("Rect_Top/gameButton_Close", &HeroAscensionWindow::closeUI);
  OnClick("GameButton_Ascend", &HeroAscensionWindow::heroUpgradeRank);
  // Grey while the hero lacks the level or the materials; a tap then says which.
  On(GameButton_Ascend->onUnEnableClick(), &HeroAscensionWindow::heroUpgradeRank);
  // Without the item button nothing below may be bound; the later uses of Rect_AscendItem are
  // guarded by the same flag.
  if (!by_item_) return;
  // Grey while there is no writ or the hero lacks the level; a tap then says which.
  OnClick("Rect_AscendItem", &HeroAscensionWindow::heroAscendByItem);
  On(Child<GameButton>("Rect_AscendItem")->onUnEnableClick(), [this] { heroAscendByItem(); });
}

void HeroAscensionWindow::OnData() {
  HOTFIX(this);
  TakeHero();
  HeroSelection::Instance().IsNormalAscended = false;
  // Null when there is no item to spend. The count, the button state and the tap all go by this
  // stored value, so it is looked up again whenever data arrives.
  itemData = FirstAscensionItem();
  // Shown anew while open, as after a visit to the shop, it shows the hero that it was given.
  if (IsOpen()) ShowHero();
}

void HeroAscensionWindow::OnOpen() {
  HOTFIX(this);
  ShowHero();
  // Paired with the Remove in OnClose, so that the guide does not keep a button of a closed
  // window.
  GuideManager::Instance().Add(kGuideStep, Child("GameButton_Ascend"));
  WindowManager::HideWindow(WindowType::WINDOW_HEROINFO);
}

void HeroAscensionWindow::ShowHero() {
  HOTFIX(this);
  // Needed for a hero at its last rank: initUI then returns before initItemBox, and the costs of
  // the hero shown before would remain in the shared list.
  HeroSelection::Instance().ascension.ReqBaseDatas.clear();
  TakeHero();
  initUI();
}

void HeroAscensionWindow::initUI() {
  HOTFIX(this);
  // A hero at its last rank has nothing to become: no new side, and no ascension.
  preview_ = PreviewAscension(*hero_);
  Child("Rect_NewHeroInfo")->SetActive(static_cast<bool>(preview_.row));
  Child("Image_Bottom")->SetActive(static_cast<bool>(preview_.row));
  if (!preview_.row) {
    ShowFood();
    ShowPanel(kOld);
    Child("Text_Info")->SetActive(false);
    // setIsCanUp is not reached on this path, so the flags of the hero shown before must be
    // cleared here.
    isCanUpgradeRank = isCanUpgradeRankByItem = false;
    if (by_item_) Child("Rect_AscendItem")->SetActive(false);
    return GameButton_Ascend->SetButtonEnable(false);
  }
  preview_ = ShowAscensionNeeds();

  // The tutorial hides the way by item, which leaves it a single ascend button.
  const bool by_item = by_item_ && !GuideManager::Instance().IsGuide() &&
                       ApplicationModel::Instance().HeroAscendedByItemSwitch();
  if (by_item_) Child("Rect_AscendItem")->SetActive(by_item);
  if (by_item) {
    // The stock stands against the one that is needed: three items read 3/1 in green, none reads
    // 0/1 in red.
    Child<Label>("Rect_AscendItem/Text_ItemNum")
        ->SetText(itemData ? FormatShown("<color=#45E34E>{0}</color>/{1}", itemData->Num, 1)
                           : FormatShown("<color=#F65356>{0}</color>/{1}", 0, 1));
  }
  ShowAscension(preview_);
  // Old boxes go first because initItemBox adds new ones each time; a redraw would otherwise
  // double them.
  Child("Image_Bottom/Rect_ItemBox")->DestroyChildren();
  initItemBox();
  setIsCanUp();
}

void HeroAscensionWindow::initItemBox() {
  HOTFIX(this);
  std::vector<ReqBaseData>& costs = HeroSelection::Instance().ascension.ReqBaseDatas;
  // Fills the whole list anew and sets isItemEnough in the same call, so this must run before
  // setIsCanUp.
  costs = AscensionCosts(*preview_.row, &isItemEnough);
  const Ref<Node> holder = Child("Image_Bottom/Rect_ItemBox");
  for (size_t i = 0; i < costs.size(); ++i) {
    const Ref<ItemBoxScript> box = ItemBoxScript::GetItem(holder);
    // The first cost shows only the amount needed; the others also show what the player has.
    box->Init(costs[i], i == 0 ? ShowTextType::ShowNeed : ShowTextType::ShowHaveAndNeed);
    box->GetNode().SetActive(true);
  }
}

void HeroAscensionWindow::setIsCanUp() {
  HOTFIX(this);
  const int level = hero_->HeroLevel;
  Child("Text_Info")->SetActive(level < preview_.row->upgradeLevel);
  // Despite its name this is the level test alone. The normal ascension uses it as well, to tell a
  // missing level from missing materials.
  isCanUpgradeRankByItem = level >= preview_.row->upgradeLevel;
  isCanUpgradeRank = isItemEnough && isCanUpgradeRankByItem;
  // In the tutorial the button stays enabled even when the hero falls short, and heroUpgradeRank
  // has a branch for that tap.
  GameButton_Ascend->SetButtonEnable(isCanUpgradeRank || GuideManager::Instance().IsGuide());
  if (by_item_) {
    // Materials play no part here: the item takes their place, but the level is still required.
    Child<GameButton>("Rect_AscendItem")->SetButtonEnable(itemData && isCanUpgradeRankByItem);
  }
}

void HeroAscensionWindow::closeUI() {
  HOTFIX(this);
  Close();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
}

void HeroAscensionWindow::heroUpgradeRank() {
  HOTFIX(this);
  // Comes first because the row is read below, and a hero at its last rank has none.
  if (!preview_.row) return TipManager::ShowErrorTip("promote_item_des4");
  HeroSelection::Instance().IsNormalAscended = true;
  if (!isCanUpgradeRank) {
    // Only the tutorial can press the button then, and it pays nothing; to anyone else a tap on
    // the grey button says what is missing.
    if (!GuideManager::Instance().IsGuide()) {
      // The level is named before the materials, so a hero short of both hears about the level
      // first.
      if (!isCanUpgradeRankByItem) {
        return TipManager::ShowErrorTip(
            Tr("UI_Window_HeroAscension_05", preview_.row->upgradeLevel), 0, false);
      }
      return TipManager::ShowErrorTip("hero_ascension_lack_materials");
    }
    // This call does more than ask: when it gives true, the ascension has already been carried out
    // locally and no request may follow.
    if (IsUseLocalData()) return;
    GuideManager::SetGuideSpecialId(kGuideMilestone);
    return SendUpgradeRank(hero_->ID);
  }
  const int food = preview_.row->upgradeFood;
  // Food is tested apart from the flags, since a shortage can be bought off. With 5000 needed and
  // 3200 in hand, the lack is 1800, and the gem price is worked out for those 1800 only.
  if (haveTok < food) {
    const int lack = food - haveTok;
    WindowManager::ShowWindow(
        WindowType::Window_TwiceTokenConfirmForConstrust,
        PayWithItemsParam{
            .ConfGameResourceSn = GameResourceID::FOOD,
            .NeedGemNum = PlayerModel::GetLackTokForGem(lack, PlayerModel::Instance().TableFood),
            .NeedTokenNum = food,
            .LackTokenNum = lack,
            .ac2 = {this, [this] { showThis(); }},
            .Callback = {this, [this](const ItemUses& items) { cSExchangeFunc(items); }}});
    // Nothing is sent yet. If the player pays, cSExchangeFunc sends the exchange request, which
    // takes the place of the plain one.
    return;
  }
  if (!IsUseLocalData()) SendUpgradeRank(hero_->ID);
}

// Gives false, with nothing done, unless the offline guide is using local data and the hero has a
// record. Otherwise it raises a copy of the record and passes an answer made from it to the
// handler of a successful ascension.
bool HeroAscensionWindow::IsUseLocalData() {
  HOTFIX_RETURN(this);
  if (!GuideOfflineManager::Instance().IsUseLocalData() || !hero_->Dhero) return false;
  msg::DHero copy = AscendedCopy(*hero_->Dhero);
  SCHeroHandler::SCHeroUpgradeRankSucceed(GuideOfflineManager::GetSCHeroUpgradeRank(copy));
  return true;
}

void HeroAscensionWindow::heroAscendByItem() {
  HOTFIX(this);
  if (!ApplicationModel::Instance().HeroAscendedByItemSwitch()) return;
  // The item is checked before the level, as in the window that this opens.
  if (!itemData) return TipManager::ShowErrorTip("promote_item_des3");
  if (!isCanUpgradeRankByItem) return TipManager::ShowErrorTip("promote_item_des");
  // The false says that the hero list did not open it, so closing that window leads to the plain
  // list and not to the item mode.
  WindowManager::ShowWindow(WindowType::Window_HeroAscendedByItem,
                            HeroAscendedByItemParam{false, hero_, itemData});
}

void HeroAscensionWindow::cSExchangeFunc(const ItemUses& listUseItems) {
  HOTFIX(this, listUseItems);
  // Sends the chosen items along with the hero's id, so that buying the food and ascending travel
  // as one request.
  SendUpgradeRankWithExchange(hero_->ID, listUseItems);
}

void HeroAscensionWindow::showThis() {
  HOTFIX(this);
  // Uses the window's own id, so each variant of this class reopens as itself, with the same hero.
  // If it is still open, OnData redraws it.
  WindowManager::ShowWindow(Id(), Param{hero_});
}

void HeroAscensionWindow::OnClose() {
  HOTFIX(this);
  GuideManager::Instance().Remove(kGuideStep);
  ClearPanels();
  OnCloseClearRes();
}

void HeroAscensionWindow::OnBack() {
  HOTFIX(this);
  closeUI();
}
