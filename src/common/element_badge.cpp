/*
 * Chooses between two pictures for an element's badge, asking for the setting on each call, so a
 * badge already set keeps its picture until it is set again. The form without a relation finds it
 * from the medallion, then hands over to the other.
 */
#include "common/element_badge.h"

#include <fmt/format.h>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_relation.h"
#include "core/application_model.h"
#include "player/model/player_model.h"

bool ShowsElementSigns() {
  return PlayerModel::Instance().ColorBlindnessSetting() &&
         ApplicationModel::Instance().ColorBlindnessClose();
}

// Relation 3 gives "3_4_sm".
std::string ElementSignName(int relation) { return fmt::format("{}_4_sm", relation); }

void SetElementBadge(const Ref<Image>& image, int relation, std::string_view medallion,
                     RecordUnloadAssetsTable* record) {
  if (ShowsElementSigns()) {
    SetIcon(image, IconType::BattleUIMatch, ElementSignName(relation), record);
  } else {
    SetIcon(image, IconType::HeroTypeIcon, medallion, record);
  }
}

void SetElementBadge(const Ref<Image>& image, std::string_view medallion,
                     RecordUnloadAssetsTable* record) {
  // Either column may name the medallion, and the first matching row wins. One that no row names
  // is shown as it is, even with signs on.
  const Ptr<const ConfRelation> element = ConfRelation::FindFirst([&](const ConfRelation& row) {
    return row.heroCardRelation == medallion || row.cardIElement == medallion;
  });
  if (!element) return SetIcon(image, IconType::HeroTypeIcon, medallion, record);
  SetElementBadge(image, element->sn, medallion, record);
}
