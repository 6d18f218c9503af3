/*
 * Paints one hero card from a HeroPtr and the use it is shown for. IniUI stores both and calls the
 * shared PaintFace; only if that gives an element do the other painters fill in portrait, class,
 * family, teams and texts, and PaintState then covers or highlights the card. Cards are refilled
 * with other heroes, so a part shown for one has to be hidden again for the next. The scale
 * methods measure a whole list on one card, and the Fit methods apply the result.
 */
#include "heroes/ui/hero_item.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/update/version_compatibility_model.h"
#include "common/team_badge.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_family.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_realm.h"
#include "config/tables/conf_relation.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_card_facts.h"
#include "heroes/model/talent_model.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

namespace {

constexpr float kTalentLift = 10;

// The first tutorial levels one hero up with three others; a later guide points at any ascended
// one.
constexpr int kLevelUpPupilStep = 290004;
constexpr int kSecondLevelUpStep = 320001;
constexpr int kFirstMaterialStep = 320003;
constexpr int kAscendPupilStep = 360001;
constexpr int kAscendedHeroStep = 2000051;

}  // namespace

Ref<HeroItem_New> HeroItem_New::GetHeroItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_EditTeam/HeroItem_New", parent)->Require<HeroItem_New>();
}

void HeroItem_New::Describe(Fields& fields) {
  HOTFIX(this, fields);
  HeroCard::Describe(fields);
  fields("Image_AvatarFrame", evolution_frame_);
  fields("FamilyIcon", family_icon_);
  fields("GameButton_Down", GameButton_Down);
  fields("Image_NoDataBtn", Image_NoDataBtn);
  fields("Image_TalentBg", Image_TalentBg);
  fields("Image_TalentIcon", Image_TalentIcon);
  fields("Image_Team", Image_Team);
  fields("Text_Team", Text_Team);
  fields("Text_HeroName", Text_HeroName);
  fields("Text_PowerNums", Text_PowerNums);
  fields("Text_LoadingTip", Text_LoadingTip);
  fields("Image_NoTouch", Image_NoTouch);
  fields("Text_NoTouch", Text_NoTouch);
  fields("Rect_New", Rect_New);
  fields("Rect_Effect", Rect_Effect);
  fields("Rect_ExpCard", Rect_ExpCard);
  fields("RectBuffInfo", RectBuffInfo);
  fields("RectBuff", RectBuff);
  fields("RectDebuff", RectDebuff);
  fields("Text_BuffTip", Text_BuffTip);
  fields.Optional("GameButton_VersionTip", GameButton_VersionTip);
  fields.Optional("RectUpArrow", RectUpArrow);
}

void HeroItem_New::IniUI(HeroPtr hero, const HeroCardUse& use, HeroAction action,
                         std::span<const int> boosted_skills, int teamId) {
  HOTFIX(this, hero, use, action, boosted_skills, teamId);
  HeroData = std::move(hero);
  openHeroInfoType = use.context;
  ClickAciton = std::move(action);
  CurteamID = teamId;
  // Ends the wait for the last hero's portrait, whose late sprite would otherwise land on this
  // card.
  portrait_load_.End();
  // Hidden on every fill, so ShowBuffByValue has to be called after IniUI.
  Show(RectBuffInfo, false);

  const Ptr<const ConfRelation> element = PaintFace(kTalentLift);
  // An empty slot stops here, with cover, highlight and buttons reset by a default state. Below
  // this line HeroData is set, which the painters rely on without asking.
  if (!element) return PaintState({});
  PaintEvolution(true);
  PaintPortrait();
  PaintClass(*element);
  PaintFamily();
  PaintTeams(use.show_team);
  PaintTexts();
  Show(Rect_ExpCard, isExpCard(*HeroData));
  Show(Rect_New, HeroData->IsNew && use.context == OpenHeroInfoType::FromHeroList);
  // Boosted skills {7, 9} and a specialSkill of 9 show the arrow; the default empty span hides it.
  Show(RectUpArrow, std::ranges::count(boosted_skills, HeroData->ConfHero->specialSkill) > 0);
  PaintState(JudgeHeroCard(*HeroData, use));
  OfferToGuide();
}

// Registers this card's node as the target of tutorial steps, ahead of the step itself. The check
// for an ascended hero stands alone, so one card can serve that step besides one of the others.
void HeroItem_New::OfferToGuide() {
  HOTFIX(this);
  GuideManager& guide = GuideManager::Instance();
  const GuideId& ids = GuideId::Instance();
  const int sn = HeroData->ConfHero->sn;
  const int step = guide.Id();
  if (sn == ids.Guide_Hero2) {
    // The highest threshold is tested first, or a later step would match an earlier branch. At
    // step 320000 the card is offered for 320001; at exactly 290002 none of the three applies.
    if (step > 350000) {
      guide.Add(kAscendPupilStep, GetNode());
    } else if (step > 310000) {
      guide.Add(kSecondLevelUpStep, GetNode());
    } else if (step > 290002) {
      guide.Add(kLevelUpPupilStep, GetNode());
    }
  } else if (openHeroInfoType == OpenHeroInfoType::FromHeroLevelUp) {
    const auto material = std::ranges::find(ids.Guide_HeroList, sn);
    const auto index = material - ids.Guide_HeroList.begin();
    // Positions 0 to 2 in Guide_HeroList become steps 320003 to 320005. The end check matters when
    // the list has fewer than three entries: a miss in a list of two also gives index 2.
    if (index < 3 && material != ids.Guide_HeroList.end()) {
      guide.Add(kFirstMaterialStep + static_cast<int>(index), GetNode());
    }
  }
  // The first ascended card painted keeps this step; later ones find it taken.
  if (HeroData->Dhero->getRank() > 0 && !guide.Contains(kAscendedHeroStep)) {
    guide.Add(kAscendedHeroStep, GetNode());
  }
}

void HeroItem_New::ShowEffect(bool shown) {
  HOTFIX(this, shown);
  // Remembered because PickToResolve and PickToEvolveWith read it to tell whether the card is
  // picked.
  _effectState = shown;
  Show(Rect_Effect, shown);
}

// A bonus of 5 shows RectBuff and puts + before the text; -5 shows RectDebuff and adds no prefix
// here.
void HeroItem_New::ShowBuffByValue(int bonus) {
  HOTFIX(this, bonus);
  Show(RectBuffInfo, bonus != 0);
  Show(RectBuff, bonus > 0);
  Show(RectDebuff, bonus < 0);
  Text_BuffTip->SetText((bonus >= 0 ? "+" : "") + ShownPercent(bonus, 0));
}

void HeroItem_New::PaintPortrait() {
  HOTFIX(this);
  const std::string& name = HeroData->ConfHero->icon;
  const bool all_here = GlobalConstants::Instance().HeroIconAddExist;
  if (all_here) ShowIcon(Image_HeroIcon, IconType::HeroIcon, name);
  // Read after ShowIcon, as the version tip depends on the sprite now on the card, not on the name
  // asked for.
  const auto& sprite = Image_HeroIcon->GetSprite();
  Show(GameButton_VersionTip,
       all_here && sprite &&
           VersionCompatibilityModel::Instance().NoHaveHeroIconResources(sprite->name));
  Show(Text_LoadingTip, !all_here);
  if (all_here) return;

  // The last hero's face must not stand in while this one's is on its way.
  Show(Image_HeroIcon, false);
  const auto show = [this](const std::shared_ptr<Sprite>& loaded) {
    if (!loaded) return;
    Image_HeroIcon->SetSprite(loaded);
    Show(Image_HeroIcon, true);
    Show(Text_LoadingTip, false);
  };
  Icons().GetIconSpriteAsync(IconType::HeroIcon, name, {portrait_load_, show}, &m_unloadTable);
}

void HeroItem_New::PaintClass(const ConfRelation& element) {
  HOTFIX(this, element);
  // The class icon needs a rank of at least 2 and the talent switch, except in FromHeroBreakUp,
  // where having a class is enough.
  const bool trains = HeroData->Dhero->getRank() > 1 && TalentModel::Instance().TalentSwitch();
  const bool shown =
      HeroData->ConfClass && (trains || openHeroInfoType == OpenHeroInfoType::FromHeroBreakUp);
  if (!shown) return Show(Image_TalentBg, false);
  ShowIcon(Image_TalentBg, IconType::Talent, element.heroCardClassBgFrame);
  ShowIcon(Image_TalentIcon, IconType::Talent, HeroData->ConfClass->icon);
}

void HeroItem_New::PaintFamily() {
  HOTFIX(this);
  const ConfHero& row = *HeroData->ConfHero;
  // Only family 0 gets the realm's icon. A hero whose family may not be shown does not fall back
  // on it: that path, like a missing row, ends in the hide below.
  if (row.family == 0) {
    const auto realm = ConfRealm::Get(row.realm);
    if (realm) return ShowIcon(family_icon_, IconType::Talent, realm->icon);
  } else if (ApplicationModel::Instance().FamilySwitch() &&
             (openHeroInfoType != OpenHeroInfoType::FromRaids || HeroData->IsHaveFamily)) {
    const auto family = ConfFamily::Get(row.family);
    if (family) return ShowIcon(family_icon_, IconType::Talent, family->icon);
  }
  Show(family_icon_, false);
}

void HeroItem_New::PaintTeams(bool show_team) {
  HOTFIX(this, show_team);
  const std::vector<int> teams = HeroCardFacts::Instance().teams.normal_teams(HeroData->ID);
  Show(Image_Team, show_team && !teams.empty());
  Text_Team->SetText(TeamBadgeText(teams));
}

namespace {

// Used for drawing and measuring alike, so NameScale sees the very text PaintTexts draws, the [sn]
// suffix of TestPattern included.
std::string NameOnCard(const ConfHero& hero) {
  std::string name = Tr(hero.name);
  if (GameConfigManager::Instance().TestPattern) name += fmt::format("[{}]", hero.sn);
  return name;
}

}  // namespace

void HeroItem_New::PaintTexts() {
  HOTFIX(this);
  Text_HeroName->SetText(NameOnCard(*HeroData->ConfHero));
  Text_PowerNums->SetText(NumHelper::WholeNumber(HeroData->FightNum));
}

// Has to be given the same `use` as the cards' IniUI, since JudgeHeroCard then yields the very
// texts the covers show. Heroes that can be picked give an empty reason and are left out, and a
// repeated reason is measured once.
float HeroItem_New::CoverScale(std::span<const HeroPtr> heroes, const HeroCardUse& use) {
  HOTFIX_RETURN(this, heroes, use);
  std::vector<std::string> reasons;
  for (const HeroPtr& hero : heroes) {
    if (!hero || !hero->ConfHero) continue;
    std::string reason = JudgeHeroCard(*hero, use).blocked;
    if (!reason.empty() && std::ranges::find(reasons, reason) == reasons.end()) {
      reasons.push_back(std::move(reason));
    }
  }
  return AlikeScale(*Text_NoTouch, reasons);
}

void HeroItem_New::FitCover(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> cover[] = {Text_NoTouch};
  FitLabelsAlike(cover, scale);
}

float HeroItem_New::NameScale(std::span<const HeroPtr> heroes) {
  HOTFIX_RETURN(this, heroes);
  std::vector<std::string> names;
  for (const HeroPtr& hero : heroes) {
    if (hero && hero->ConfHero) names.push_back(NameOnCard(*hero->ConfHero));
  }
  return AlikeScale(*Text_HeroName, names);
}

void HeroItem_New::FitName(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> name[] = {Text_HeroName};
  FitLabelsAlike(name, scale);
}

// The active Image_NoTouch is more than a picture: OnClickHero tests it to turn taps away, so a
// blocked hero is both covered and locked here.
void HeroItem_New::PaintState(const HeroCardState& state) {
  HOTFIX(this, state);
  Show(Image_NoTouch, !state.blocked.empty());
  Text_NoTouch->SetText(state.blocked);
  ShowEffect(state.picked);
  Show(GameButton_Question, state.question);
  Show(GameButton_Down, state.down);
}
