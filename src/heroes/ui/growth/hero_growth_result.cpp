/*
 * Draws the parts that result windows of hero growth share: the figure, the lights in the colour
 * of the element, and the skill panel. ShowSpecialSkill fills that panel and decides whether its
 * light is visible, while closeFinish puts in the figure and the lights themselves. Loaded sprites
 * and effects are recorded with NeedUnload() as they are used, and OnClose ends with
 * OnCloseClearRes. Derived classes choose when to call these helpers and supply closeUI, to which
 * the back key leads.
 */
#include "heroes/ui/growth/hero_growth_result.h"

#include "assets/asset_resource_manager.h"
#include "assets/loading/resource_path.h"
#include "common/common_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "core/sound_manager.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/growth/growth_colours.h"
#include "heroes/ui/hero_display.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

constexpr int kHomeMusic = 2001;
constexpr float kBodyLightScale = 2;
constexpr float kSkillLightScale = 0.3F;

// Adds the effect of the hero's element under the holder without removing what is there, so the
// holder must be emptied first or lights pile up. The hero needs a table row.
void PlaceLight(const HeroData& hero, const Ref<Node>& holder, float scale,
                RecordUnloadAssetsTable& unload) {
  const Asset light = AssetResourceManager::SyncLoadTemplate(
      ResourcePath::GetEffectForUIPath(HeroModel::GetEffectName(hero.ConfHero->relation)));
  unload.AddUnloadTemplate(light);
  Instantiate(light, holder)->SetScale(scale);
}

}  // namespace

void HeroGrowthResultWindow::OnInit() {
  HOTFIX(this);
  Bind(card_, "Image_HeroBody/Figure");
}

void HeroGrowthResultWindow::OnClose() {
  HOTFIX(this);
  SoundManager::Instance().PlayMusic(kHomeMusic);
  card_->Dispose();
  OnCloseClearRes();
}

void HeroGrowthResultWindow::ShowSpecialSkill(const HeroData& hero, int old_skill_level,
                                              const HeroData& element_of, Color risen,
                                              bool tint_info) {
  HOTFIX(this, hero, old_skill_level, element_of, risen, tint_info);
  const ConfHero& row = *hero.ConfHero;
  if (const auto skill = ConfSkill::Get(row.specialSkill)) {
    CommonUtil::SetHeroSkillIcon(Child<Image>("Image_SpecialSkill"), skill->icon);
    NeedUnload().AddUnloadSprite(IconType::HeroSkillIcon);
    Child<Label>("Text_SpecialSkillName")->SetText(Tr(skill->name));
  }
  const int level = hero.Dhero->getSkillLevel();
  Child<Label>("Text_SpecialSkillLevel")->SetText(NumHelper::WholeNumber(level));
  // The background follows element_of, which may be another hero than the one whose skill is
  // shown.
  if (const auto element = ConfRelation::Get(element_of.ConfHero->relation)) {
    Child<Image>("Image_SkillBg")->SetTint(CommonUtil::GetColorFromHtml(element->troopFrameColor));
  }
  // From level 3 to 4 counts as a rise; an equal level does not.
  const bool rose = level - old_skill_level >= 1;
  const Ref<Label> info = Child<Label>("Text_SpecialSkillInfo");
  Child<Label>("Text_SpecialSkillLevel")->SetTint(rose ? risen : kPlainColour);
  // With tint_info false, a rise leaves the info text in the colour it has; without a rise it is
  // made plain in either case.
  if (tint_info || !rose) info->SetTint(rose ? risen : kPlainColour);
  info->SetText(Tr(rose ? "UI_Window_HeroLevelUpResult_02" : "UI_Window_HeroLevelUpResult_03"));
  Child("Rect_SkillTexiao")->SetActive(rose);
}

void HeroGrowthResultWindow::closeFinish(const HeroData& hero) {
  HOTFIX(this, hero);
  // Comes first so that a second call replaces the lights instead of doubling them.
  ClearHolders();
  PlaceLight(hero, Child("Image_HeroBody/Rect_BodyLight"), kBodyLightScale, NeedUnload());
  card_->SetData(hero.ConfHero);
  // The evolution's result has no skill panel.
  if (const Ref<Node> skill = FindChild("Rect_SkillTexiao")) {
    // Placed whether or not the skill rose: ShowSpecialSkill switches the holder, and a light
    // under an inactive holder stays unseen.
    PlaceLight(hero, skill, kSkillLightScale, NeedUnload());
    Child("Rect_SpecialInfo")->SetActive(true);
  }
}

void HeroGrowthResultWindow::ClearHolders() {
  HOTFIX(this);
  Child("Image_HeroBody/Rect_BodyLight")->DestroyChildren();
  if (const Ref<Node> skill = FindChild("Rect_SkillTexiao")) skill->DestroyChildren();
}

void HeroGrowthResultWindow::SetGain(std::string_view label, int64_t gain) {
  HOTFIX(this, label, gain);
  Child<Label>(label)->SetText(Tr("UI_Window_HeroLevelUp_12", gain));
}

void HeroGrowthResultWindow::OnBack() {
  HOTFIX(this);
  closeUI();
}
