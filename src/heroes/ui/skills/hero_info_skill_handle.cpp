/*
 * Drives a skill section that switches between a hero's special skill and its talents, and offers
 * the growth buttons that suit the current tab. The constructor binds the handlers once, and they
 * read the hero at the time of the tap. Open must therefore supply a hero before the section is
 * used, and Close drops it again. Both Open and SwitchTab settle the tab first, then refill the
 * page through SetSkillGroupInfo and set the buttons through SetButtonState.
 */
#include "heroes/ui/skills/hero_info_skill_handle.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "engine/graphics/image.h"
#include "heroes/model/hero_prospects.h"
#include "heroes/model/talent_model.h"
#include "heroes/ui/info/hero_actions.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/text_util.h"

namespace {

using enum OpenHeroInfoType;

constexpr char kSkillTab[] = "Rect_TalentAndSkillBtnGroup/SpecialSkill";
constexpr char kTalentTab[] = "Rect_TalentAndSkillBtnGroup/Talent";

}  // namespace

HeroInfoSkillHandle::HeroInfoSkillHandle(const ViewBase& heroInfoScript, Ref<Node> root,
                                         Action closeAction)
    : max_mark_(heroInfoScript.Child("Text_Max")),
      max_level_tip_(heroInfoScript.Child("MaxLevelTipObj")) {
  // The root is set before the bindings below, which look up their parts by name under it.
  SetRoot(std::move(root));
  Bind(page_, "Rect_SpecialInfo");
  OnClick("GameButton_LevelUp", [this] { OpenLevelUp(heroData); });
  // A greyed button reports its taps through a separate event, so each growth button is bound
  // twice.
  On(Child<GameButton>("GameButton_LevelUp")->onUnEnableClick(),
     [this] { OnGreyLevelUpTap(heroData); });
  OnClick("GameButton_Ascend", [this] { OpenAscension(heroData); });
  On(Child<GameButton>("GameButton_Ascend")->onUnEnableClick(),
     [this] { OnGreyAscendTap(heroData); });
  // The same handler serves the lit and the greyed button. When TalentLockTip returns true, the
  // talents are not opened.
  const auto talents = [this] {
    if (!TalentModel::Instance().TalentLockTip()) OpenTalents(heroData);
  };
  OnClick("GameButton_Talent", talents);
  On(Child<GameButton>("GameButton_Talent")->onUnEnableClick(), talents);
  AddMouseClick(Child("GameButton_OK"), std::move(closeAction));
  OnClick(kSkillTab, [this] { SwitchTab(SkillType::SpecialSkill); });
  OnClick(kTalentTab, [this] { SwitchTab(SkillType::Talent); });
}

void HeroInfoSkillHandle::Open(HeroPtr hero, OpenHeroInfoType mode) {
  HOTFIX(this, hero, mode);
  OfferButtonsToGuide(*this);
  // The hero must not be null, since it is dereferenced a few lines below. It is stored together
  // with the mode before the two refreshing calls, which read both from the members.
  heroData = std::move(hero);
  openHeroInfoType = mode;
  const bool has_tabs = mode != FromBuildTrain && ShowsTalents(*heroData, mode);
  Child("Rect_TalentAndSkillBtnGroup")->SetActive(has_tabs);
  // The plain skill heading and the tab group exclude each other.
  ViewRoot()->FindPath("Image_SpecialSkillBg")->SetActive(!has_tabs);
  // The remembered tab counts only while the tabs are shown. Without them the section falls back
  // to the special skill, as the player would have no way to leave the talents.
  const bool on_talents = has_tabs && TalentModel::Instance().IsOpenTalentTab(heroData->ID, mode);
  skillType = on_talents ? SkillType::Talent : SkillType::SpecialSkill;
  SetSkillGroupInfo();
  SetButtonState();
}

void HeroInfoSkillHandle::Close() {
  HOTFIX(this);
  WithdrawButtonsFromGuide();
  // With the hero gone, SwitchTab ignores further taps on the tabs.
  heroData = nullptr;
}

void HeroInfoSkillHandle::SetColor(const ConfRelation& confRelation) {
  HOTFIX(this, confRelation);
  const Color light = TextUtil::GetColorFromHtml(confRelation.cardTextLight);
  page_->SetColor(confRelation);
  page_->TintScrollHints(light);
  for (const char* path : {"Image_SpecialSkillBg", "Image_SpecialSkillBg/Text_Special",
                           "Image_SpecialSkillBg1", "Image_SpecialSkillBg3"}) {
    ViewRoot()->Child<Graphic>(path)->SetTint(light);
  }
}

void HeroInfoSkillHandle::SwitchTab(SkillType tab) {
  HOTFIX(this, tab);
  // The exchange stores the new tab and yields the old one, so a tap on the current tab ends here
  // without a refresh. The hero is tested first, so a closed section keeps its tab unchanged.
  if (!heroData || std::exchange(skillType, tab) == tab) return;
  TalentModel::Instance().SetHeroInfoTalentTab(heroData->ID, tab == SkillType::Talent);
  SetSkillGroupInfo();
  SetButtonState();
}

void HeroInfoSkillHandle::SetSkillGroupInfo() {
  HOTFIX(this);
  page_->SetData(skillType, *heroData, openHeroInfoType, SkillView::kSection);
  PaintTab(kSkillTab, skillType == SkillType::SpecialSkill);
  PaintTab(kTalentTab, skillType == SkillType::Talent);
}

void HeroInfoSkillHandle::PaintTab(std::string_view button, bool is_current) {
  HOTFIX(this, button, is_current);
  const Ref<Image> tab = Child<Image>(button);
  SetIcon(tab, IconType::Talent, is_current ? "Ui_Talent_frame_016" : "Ui_Talent_frame_015");
  // A hero whose element has no entry still gets the right tab picture, but the tint stays as it
  // was.
  if (const auto element = ConfRelation::Get(heroData->ConfHero->relation)) {
    tab->SetTint(TextUtil::GetColorFromHtml(is_current ? element->talentTabBgColorActive
                                                       : element->talentTabBgColor));
  }
}

void HeroInfoSkillHandle::SetButtonState() {
  HOTFIX(this);
  const OpenHeroInfoType mode = openHeroInfoType;
  const bool on_skill = skillType == SkillType::SpecialSkill;
  // The two skill buttons and the talent button take turns with the tab, and all three stay hidden
  // outside FromHeroList.
  Child("GameButton_LevelUp")->SetActive(mode == FromHeroList && on_skill);
  Child("GameButton_Ascend")->SetActive(mode == FromHeroList && on_skill);
  Child("GameButton_Talent")->SetActive(mode == FromHeroList && !on_skill);
  Child("GameButton_OK")->SetActive(IsOnlyViewing(mode) || mode == FromHeroBreakLevelUp);

  const LevelState level = RankLevelStateOf(*heroData);
  Child<GameButton>("GameButton_Ascend")->SetButtonEnable(IsAscensionLit(*heroData));
  // The button goes grey only at kCapped, so at kOnlySkillLeft it can still be tapped.
  Child<GameButton>("GameButton_LevelUp")->SetButtonEnable(level != LevelState::kCapped);
  Child<GameButton>("GameButton_Talent")->SetButtonEnable(AreTalentsLit());
  // The mark covers both kCapped and kOnlySkillLeft, on either tab. The tip below is narrower: it
  // needs kOnlySkillLeft, the skill tab and a mode that is not a summon preview.
  max_mark_->SetActive(level != LevelState::kGrowing);
  max_level_tip_->SetActive(level == LevelState::kOnlySkillLeft && on_skill &&
                            !IsSummonPreview(mode));
}
