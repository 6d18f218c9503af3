/*
 * Fills one card of the summon result with a hero, a troop, an artifact or an item. Each of the
 * four setters first switches the card to the right picture, then draws the shared frame, name and
 * stars, and then settles the badge, the label and the picture itself, so a card can be used again
 * for another kind. The extra-summon label stands apart from the setters and has a call of its
 * own. Name sizes take two passes: measure the names on one card, then apply the scale to the
 * cards.
 */
#include "summon/ui/summon_cards.h"

#include "assets/icons/icon_type.h"
#include "common/element_badge.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_month_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/extend_utils.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

// SetItemData borrows the frame and colours of this relation, as it takes none from the item's own
// row.
constexpr int kNeutralRelation = 6;

}  // namespace

void SummonHeroItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bg", Image_Bg);
  fields("Image_AvatarBg", Image_AvatarBg);
  fields("Text_Name", Text_Name);
  fields("Image_Stars", Image_Stars);
  fields("Image_Type", Image_Type);
  fields("Image_Icon", Image_Icon);
  fields("Image_Quality", Image_Quality);
  fields("Text_MonthHero", Text_MonthHero);
  fields("Text_Text_MonthHero", Text_Text_MonthHero);
  fields("Text_ExtraSummonHero", Text_ExtraSummonHero);
  fields("Text_Text_ExtraSummonHero", Text_Text_ExtraSummonHero);
  fields("TroopList", TroopList);
  fields("Image_ArtifactIcon", Image_ArtifactIcon);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Text_ItemNum", Text_ItemNum);
}

// One kind of picture is left on. The troop figures are switched through the parent of the first
// of them, so TroopList must hold at least one and the figures must share that parent.
void SummonHeroItemScript::ShowPart(Part part) {
  HOTFIX(this, part);
  TroopList.front()->GetNode().Parent()->SetActive(part == Part::kTroops);
  Image_Icon->GetNode().SetActive(part == Part::kHero);
  Image_ArtifactIcon->GetNode().SetActive(part == Part::kArtifact);
  Image_ItemIcon->GetNode().SetActive(part == Part::kItem);
  Text_ItemNum->GetNode().SetActive(part == Part::kItem);
}

void SummonHeroItemScript::DrawFrame(const ConfRelation* relation, std::string_view name,
                                     int star) {
  HOTFIX(this, relation, name, star);
  // Without a relation row the frame, background and tint stay as they were, while the name and
  // stars are still drawn.
  if (relation) {
    ExtendUtils::SetSprite(Image_Bg, IconType::HeroFrame, relation->cardFrameImage);
    ExtendUtils::SetSprite(Image_AvatarBg, IconType::HeroFrame, relation->avatarBg);
    Image_Quality->SetTint(TextUtil::GetColorFromHtml(relation->cardFrameColor));
  }
  Text_Name->SetText(Tr(name));
  for (size_t i = 0; i < Image_Stars.size(); ++i) {
    // A star count of 3 lights the images 0, 1 and 2; a count above the number of images lights
    // them all.
    Image_Stars[i]->GetNode().SetActive(static_cast<int>(i) < star);
  }
}

void SummonHeroItemScript::SetLabel(std::string_view key) {
  HOTFIX(this, key);
  Text_MonthHero->SetActive(!key.empty());
  Text_Text_MonthHero->SetText(key.empty() ? std::string() : Tr(key));
}

void SummonHeroItemScript::SetData(const ConfHero& hero) {
  HOTFIX(this, hero);
  ShowPart(Part::kHero);
  DrawFrame(ConfRelation::Get(hero.relation).Get(), hero.name, hero.star);
  const Ptr<const ConfRelation> relation = ConfRelation::Get(hero.relation);
  // SetItemData hides the badge, so the setters of units must switch it on again.
  Image_Type->GetNode().SetActive(true);
  if (relation) SetElementBadge(Image_Type, relation->sn, relation->heroCardRelation);
  ExtendUtils::SetSprite(Image_Icon, IconType::HeroIcon, hero.icon);

  const SummonModel& model = SummonModel::Instance();
  const int month = model.SummonInfo ? model.SummonInfo->getMonthHeroSn() : 0;
  const Ptr<const ConfMonthHero> month_hero = month != 0 ? ConfMonthHero::Get(month) : nullptr;
  // The month hero is tested first, so a hero that is also in HideHeroList gets the month label. A
  // month number of 0, or one without a row, means no month hero.
  if (month_hero && month_hero->heroId == hero.sn) {
    SetLabel("hero_summon_reward_title");
  } else if (std::ranges::find(model.HideHeroList, hero.sn) != model.HideHeroList.end()) {
    SetLabel("secret_hero_txt");
  } else {
    SetLabel({});
  }
}

void SummonHeroItemScript::SetTroopData(const ConfTroops& troop) {
  HOTFIX(this, troop);
  ShowPart(Part::kTroops);
  const Ptr<const ConfRelation> relation = ConfRelation::Get(troop.relation);
  DrawFrame(relation.Get(), troop.name, troop.star);
  Image_Type->GetNode().SetActive(true);
  if (relation) SetElementBadge(Image_Type, relation->sn, relation->heroCardRelation);
  SetLabel({});
  for (const Ref<Image>& figure : TroopList) {
    ExtendUtils::SetSprite(figure, IconType::TroopsIcon, troop.card);
  }
}

void SummonHeroItemScript::SetArtifactData(const ConfArtifacts& artifact) {
  HOTFIX(this, artifact);
  ShowPart(Part::kArtifact);
  const Ptr<const ConfRelation> relation = ConfRelation::Get(artifact.relation);
  DrawFrame(relation.Get(), artifact.name, artifact.star);
  Image_Type->GetNode().SetActive(true);
  if (relation) SetElementBadge(Image_Type, relation->sn, relation->heroCardRelation);
  SetLabel({});
  ExtendUtils::SetSprite(Image_ArtifactIcon, IconType::ArtifactIcon, artifact.itemIcon);
}

void SummonHeroItemScript::SetItemData(const ConfItem& item, int itemNum) {
  HOTFIX(this, item, itemNum);
  ShowPart(Part::kItem);
  // A star count of 0 turns off the images that a unit drawn earlier on this card may have lit.
  DrawFrame(ConfRelation::Get(kNeutralRelation).Get(), item.name, 0);
  Image_Type->GetNode().SetActive(false);
  SetLabel({});
  ExtendUtils::SetSprite(Image_ItemIcon, IconType::Item, item.icon);
  Text_ItemNum->SetText("x" + NumHelper::WholeNumber(itemNum));
}

// Call it after SetData: true clears the month or secret label that SetData wrote, so the two do
// not show together. The setters leave this label alone, so a card used again keeps it until a
// call with false.
void SummonHeroItemScript::SetExtraSummonText(bool isExtraSummon) {
  HOTFIX(this, isExtraSummon);
  if (isExtraSummon) {
    SetLabel({});
    Text_ExtraSummonHero->SetActive(true);
    Text_Text_ExtraSummonHero->SetText(Tr("hero_summon_extra_title"));
  } else {
    Text_ExtraSummonHero->SetActive(false);
    Text_Text_ExtraSummonHero->SetText("");
  }
}

void SummonHeroItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void SummonHeroItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

// Measures with this card's own name label, so the result suits cards whose label is laid out
// alike.
float SummonHeroItemScript::NameScale(std::span<const std::string> names) {
  HOTFIX_RETURN(this, names);
  return AlikeScale(*Text_Name, names);
}

void SummonHeroItemScript::FitName(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> name[] = {Text_Name};
  FitLabelsAlike(name, scale);
}
