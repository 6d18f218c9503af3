/*
 * Paints the card of a collected unit and fits its name to a size shared with the rest of its
 * list. The scale that NameScale finds for all the names is meant to be handed to FitName on each
 * card. Sprites loaded while painting are recorded in one table and released when the card is
 * disabled.
 */
#include "production/ui/collected_pages.h"

#include <utility>

#include "assets/icons/icon_dictionaries.h"
#include "common/element_badge.h"
#include "config/tables/conf_relation.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/text_util.h"

void CollectedCard::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bg", Image_Bg);
  fields("Image_AvatarBg", Image_AvatarBg);
  fields("Text_Name", Text_Name);
  fields("Image_Stars", Image_Stars);
  fields("Image_Type", Image_Type);
  fields("Image_Icon", Image_Icon);
  fields("Image_Quality", Image_Quality);
}

void CollectedCard::OnDisable() {
  HOTFIX(this);
  m_unloadTable.UnloadAll();
}

float CollectedCard::NameScale(std::span<const std::string> names) {
  HOTFIX_RETURN(this, names);
  std::vector<std::string> shown;
  // Empty keys are skipped, since a record may have no name to measure.
  for (const std::string& name : names) {
    if (!name.empty()) shown.push_back(Tr(name));
  }
  return AlikeScale(*Text_Name, shown);
}

void CollectedCard::FitName(float scale) {
  HOTFIX(this, scale);
  // The fitter takes a group of labels; here the group is this one.
  const Ref<Label> name[] = {Text_Name};
  FitLabelsAlike(name, scale);
}

void CollectedCard::Paint(int relation, std::string_view name, int star, IconType icon_type,
                          std::string_view icon) {
  HOTFIX(this, relation, name, star, icon_type, icon);
  // Without a relation row the frame, badge and tint keep what the card showed before; name, stars
  // and picture are still set.
  if (const auto row = ConfRelation::Get(relation)) {
    SetIcon(Image_Bg, IconType::HeroFrame, row->cardFrameImage, &m_unloadTable);
    SetIcon(Image_AvatarBg, IconType::HeroFrame, row->avatarBg, &m_unloadTable);
    SetElementBadge(Image_Type, row->sn, row->heroCardRelation, &m_unloadTable);
    Image_Quality->SetTint(TextUtil::GetColorFromHtml(row->cardFrameColor));
  }
  Text_Name->SetText(Tr(std::string(name)));
  for (size_t i = 0; i < Image_Stars.size(); ++i) Image_Stars[i]->SetActive(std::cmp_less(i, star));
  SetIcon(Image_Icon, icon_type, icon, &m_unloadTable);
}
