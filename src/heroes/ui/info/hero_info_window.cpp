/*
 * Runs the hero window from binding to closing. OnInit binds the taps once, OnData takes and
 * checks the hero, OnOpen shows it and OnClose lets it go. The handlers bound here read hero_ when
 * tapped, so one binding serves each hero shown later. ShowHero is the shared path for opening and
 * for new data in an open window, while an update from HeroModel takes the shorter way through
 * refreshUI.
 */
#include "heroes/ui/info/hero_info_window.h"

#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_prospects.h"
#include "heroes/model/talent_model.h"
#include "heroes/ui/hero_display.h"
#include "heroes/ui/info/hero_magnifier.h"
#include "heroes/ui/info/hero_trait_tips.h"
#include "heroes/ui/skills/special_skill_info.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"

namespace {

// Title and text are language keys, translated at the tap and not when the handlers are bound.
struct FigureTip {
  const char* button;
  const char* title;
  const char* text;
  Vec2 place;
};

// Placed in world units from their buttons.
constexpr FigureTip kSmallTips[] = {
    {"Image_Level", "ui_tips_title_Level", "ui_tips_content_Level", {0.5F, 1.15F}},
    {"Rect_Rank", "ui_tips_title_Ascension", "ui_tips_content_Ascension", {-0.51F, 1.15F}},
    {"Image_TalentLevel",
     "ui_tips_title_class_level",
     "ui_tips_content_class_level",
     {-0.51F, 1.15F}},
    {"Image_Hp", "ui_tips_title_Health", "ui_tips_content_Health", {0, 0.8F}},
    {"Image_Attack", "ui_tips_title_Attack", "ui_tips_content_Attack", {0, 0.8F}},
    {"Image_Defence", "ui_tips_title_Defense", "ui_tips_content_Defense", {0, 0.8F}},
};

// Placed on the canvas.
constexpr FigureTip kBigTips[] = {
    {"Image_TeamCost", "ui_tips_title_TeamCost", "ui_tips_content_TeamCost", {-204, 524}},
    {"Rect_Power", "ui_tips_title_Power", "ui_tips_content_Power", {204, 570}},
    {"GameButton_Stars", "ui_tips_title_Rarity", "ui_tips_content_Rarity", {10, 219}},
    {"Image_HeroEvolution",
     "UI_Artifact_Panel_Evolution_txt",
     "UI_hero_Panel_Evolution_desc",
     {-229, 63}},
    {"Image_BalanceIcon",
     "raids_balance_match_popup",
     "raids_balance_match_popup_explain",
     {176, 193}},
};

}  // namespace

void Window_HeroInfoScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(heroDisplayHandle, "Image_Body");
  Bind(specialSkillInfo, "special_skill_pageview");
  magnifier_ = ViewRoot()->Require<HeroMagnifier>();
  OnClick("GameButton_Magnify", [this] { magnifier_->onHandleMagnify(); });
  OnClick("GameButton_Retreat", [this] { magnifier_->onHandleRetreat(); });
  BindButtons();
  BindTips();
}

void Window_HeroInfoScript::BindTips() {
  HOTFIX(this);
  for (const FigureTip& tip : kSmallTips) {
    OnClick(tip.button, [this, tip] {
      // The button's position is read at the tap because UpdateRankPos moves the attack, defence
      // and health figures between two layouts.
      TipManager::ShowCommonTip(Tr(tip.title), Tr(tip.text),
                                Child(tip.button)->WorldPosition() + tip.place);
    });
  }
  for (const FigureTip& tip : kBigTips) {
    OnClick(tip.button,
            [tip] { TipManager::ShowBigCommonTip(Tr(tip.title), Tr(tip.text), tip.place); });
  }
  OnClick("Image_HeroClass", [this] { ShowHeroClassTip(*hero_); });
  OnClick("Image_HeroFamily", [this] { ShowHeroFamilyTip(*hero_); });
  OnClick("Image_HeroRealm", [this] { ShowHeroRealmTip(*hero_); });
}

void Window_HeroInfoScript::OnData() {
  HOTFIX(this);
  const Param& given = DataAs<Param>();
  // Checked before anything is stored, so refused data leaves the previous hero and param as they
  // were.
  if (!given.HeroData || !given.HeroData->ConfHero) {
    throw std::invalid_argument("The hero window needs a hero that has a table row");
  }
  param = given;
  hero_ = param.HeroData;
  On(HeroModel::Instance().OnUpdate, &Window_HeroInfoScript::refreshUI);
  // Shown anew without closing, the buttons would otherwise act on a hero that is not on screen.
  if (IsOpen()) ShowHero();
}

void Window_HeroInfoScript::OnOpen() {
  HOTFIX(this);
  // OnClose clears hero_, so opening again without new data ends here, before any guide target is
  // added.
  if (!hero_) return Close();
  AddGuideTargets();
  ShowHero();
  SetHeroBreakThroughGuide();
}

void Window_HeroInfoScript::ShowHero() {
  HOTFIX(this);
  // The last hero may have been left magnified or in the middle of a switch; the facts have to be
  // back before they are filled.
  magnifier_->Reset();
  initUI();
  const bool has_talents = ShowsTalents(*hero_, Mode());
  // The remembered tab counts only if this hero shows talents in this mode; otherwise the special
  // skills are chosen.
  const bool on_talents = has_talents && TalentModel::Instance().IsOpenTalentTab(hero_->ID, Mode());
  skillType = on_talents ? SkillType::Talent : SkillType::SpecialSkill;
  specialSkillInfo->InitSpecialSkillInfo(has_talents ? 2 : 1, *hero_, Mode());
  SetButtonState();
}

// Updates of other heroes are ignored. For the shown one the new record replaces hero_, so later
// taps work with it, but only the magnify and lock buttons are redrawn.
void Window_HeroInfoScript::refreshUI(const HeroPtr& updated) {
  HOTFIX(this, updated);
  if (updated->ID != hero_->ID) return;
  hero_ = updated;
  ShowPictureButtons();
}

void Window_HeroInfoScript::OnBack() {
  HOTFIX(this);
  // While magnified, going back first returns to the facts; it takes a second step back to close
  // the window.
  if (magnifier_->IsMagnified()) return magnifier_->onHandleRetreat();
  closeUI();
}

void Window_HeroInfoScript::OnClose() {
  HOTFIX(this);
  hero_ = nullptr;
  // An effect still loading must not arrive in a window that has been closed.
  loading_effect_.End();
  specialSkillInfo->ResetScrollRectPos();
  RemoveGuideTargets();
  heroDisplayHandle->Dispose();
  Notify(ApplicationCMD::CLOSE_SUMMON_CHECK);
  OnCloseClearRes();
}
