// What the taps on a HeroItem_New do.

#include "config/tables/conf_hero.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "heroes/model/hero_card_facts.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/hero_item.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

using enum OpenHeroInfoType;

void HeroItem_New::OnCreate() {
  HOTFIX(this);
  // GameButton_HeroInfo leads to the pick in OnClickHero; the info window opens from
  // GameButton_Question.
  GameButton_HeroInfo->on_click.Add(this, &HeroItem_New::OnClickHero);
  GameButton_Question->on_click.Add(this, &HeroItem_New::ShowHeroInfo);
  GameButton_Down->on_click.Add(this, &HeroItem_New::DownTeam);
  Image_NoDataBtn->on_click.Add(this, &HeroItem_New::ClickNoData);
  if (GameButton_VersionTip) GameButton_VersionTip->on_click.Add(this, &HeroItem_New::OnClickTip);
}

// The order of the checks carries the rules: a covered card turns taps away first, an empty slot
// ignores them, and the hero list and level-up come before the trainer test, so a trainer card can
// be tapped there but in no other context.
void HeroItem_New::OnClickHero() {
  HOTFIX(this);
  if (Image_NoTouch->IsActive()) {
    LogUtil::LogInfo("#Error# Image_NoTouch.activeSelf = ture");
    if (openHeroInfoType == FromDispatch) TipManager::ShowErrorTip(kHeroDispatchedKey);
    return;
  }
  if (!HeroData) return;
  if (openHeroInfoType == FromHeroList) return RunAction(HeroData);
  if (openHeroInfoType == FromHeroLevelUp) return PickMaterial(HeroSelection::Instance().level_up);
  if (HeroModel::IsTrainerCard(HeroData)) return;
  switch (openHeroInfoType) {
    case FromHeroBreakLevelUp: return PickMaterial(HeroSelection::Instance().break_level_up);
    case FromEditTeam:
    case FromDispatch: return RunAction(HeroData);
    // A filled raid slot. An empty one has already returned at the HeroData check and reaches
    // ClickNoData through Image_NoDataBtn.
    case FromRaids: return ClickNoData();
    case FromHeroBreakUp: return PickToResolve();
    case FormHeroInheritance: return PickToInherit();
    case FormEvolution: return PickToEvolveWith();
    default: return;
  }
}

void HeroItem_New::PickMaterial(HeroSelection::Materials& materials) {
  HOTFIX(this, materials);
  if (!ClickAciton) return;
  // The size tells whether ToggleMaterial added or removed: 2 to 3 is a pick and lights the card,
  // 3 to 2 undoes one. A refusal leaves the highlight as it was.
  const size_t before = materials.ReturnHeroDatas.size();
  if (const PickRefusal refusal = ToggleMaterial(materials, HeroData)) {
    return TipManager::ShowErrorTip(*refusal);
  }
  ShowEffect(materials.ReturnHeroDatas.size() > before);
  RunAction(HeroData);
}

void HeroItem_New::PickToResolve() {
  HOTFIX(this);
  std::vector<int>& chosen = HeroSelection::Instance().SelectHeroDatas;
  // std::erase returns how many it removed, so 0 means the hero was not chosen and now is. With
  // {4, 7}, a tap on 7 leaves {4}; a tap on 9 lights the card and gives {4, 7, 9}.
  ShowEffect(std::erase(chosen, ID()) == 0);
  if (_effectState) chosen.push_back(ID());
  RunAction(HeroData);
}

void HeroItem_New::PickToInherit() {
  HOTFIX(this);
  if (!ClickAciton) return;
  const auto& inheritance = HeroCardFacts::Instance().inheritance;
  // Here a tap only adds: a hero already held stays, yet the action still runs.
  if (!inheritance.holds(*HeroData)) {
    ShowEffect(true);
    inheritance.add(HeroData);
  }
  RunAction(HeroData);
}

void HeroItem_New::PickToEvolveWith() {
  HOTFIX(this);
  if (const PickRefusal refusal = RefuseEvolutionPick(*HeroData, _effectState)) {
    // An empty refusal turns the tap away without a tip.
    if (!refusal->empty()) TipManager::ShowErrorTip(*refusal);
  } else if (HeroData->Dhero->getRank() > 1 && !_effectState) {
    // Asked only when picking a hero of rank 2 or more; taking the pick back goes straight to the
    // action.
    ShowEvolutionChoice();
  } else {
    RunAction(HeroData);
  }
}

// The dialog keeps its own hero, as the list may refill this card meanwhile.
void HeroItem_New::ShowEvolutionChoice() {
  HOTFIX(this);
  constexpr int kDialog = WindowType::Window_TwiceNotarize;
  const auto close = [] { WindowManager::HideWindow(kDialog); };
  // Handed over as CancelAc, while NotarizeAc only closes the dialog. It captures copies and not
  // the card, as these callbacks are not bound to the card's life.
  const auto pick = [close, action = ClickAciton, hero = HeroData] {
    action(hero);
    close();
  };
  WindowManager::ShowWindow(
      kDialog, TwiceNotarizeParam{.TitleID = Tr("UI_Artifact_Panel_Evolve_btn"),
                                  .InfoID = Tr("UI_hero_evolve_tips_desc"),
                                  .NotarizeAc = {Owner::Forever(), close},
                                  .CancelAc = {Owner::Forever(), pick},
                                  .NotarizeID = "level_up_high_rarity_btn_001",
                                  .CancelID = "level_up_high_rarity_btn_002",
                                  .OpenType = OpenTwiceNotarizeType::TwoButton_Ok_Cancel});
}

// Both are copies, since the action may refill the card.
void HeroItem_New::RunAction(HeroPtr hero) const {
  HOTFIX(this, hero);
  const HeroAction action = ClickAciton;
  action(hero);
}

void HeroItem_New::ShowHeroInfo() {
  HOTFIX(this);
  if (!IsGuideRunning()) OpenInfo(None, CurteamID);
}

void HeroItem_New::DownTeam() {
  HOTFIX(this);
  // Passes null in place of a hero, so an action given for FromEditTeam must accept null; in the
  // other contexts the hero passed is never null.
  if (openHeroInfoType == FromEditTeam) RunAction(nullptr);
}

void HeroItem_New::ClickNoData() {
  HOTFIX(this);
  if (openHeroInfoType == FromRaids) ClickNoDataAction();
}

void HeroItem_New::OnClickTip() {
  HOTFIX(this);
  constexpr Vec2 kBelow{0, -0.8F};
  constexpr float kCentred = 0.5F;
  TipManager::ShowCommonTip("", Tr("hero_blank_tips"),
                            GameButton_VersionTip->GetNode().WorldPosition() + kBelow, kCentred);
}
