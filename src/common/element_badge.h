// The badge that marks the element of a hero, troop or artifact. A player who turned the signs on
// in the colour-blindness window sees, on every card, the shape that its preview shows in place of
// the round medallion that tells the elements apart by colour alone.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"

class Image;
class RecordUnloadAssetsTable;

// Whether the player asked for the signs and the feature is open.
bool ShowsElementSigns();
// The sign's picture in IconType::BattleUIMatch.
std::string ElementSignName(int relation);
// The sign when signs are shown, else `medallion`, a picture in IconType::HeroTypeIcon.
void SetElementBadge(const Ref<Image>& image, int relation, std::string_view medallion,
                     RecordUnloadAssetsTable* record = nullptr);
// The same for a medallion named on its own: the sign of the element whose medallion it is.
void SetElementBadge(const Ref<Image>& image, std::string_view medallion,
                     RecordUnloadAssetsTable* record = nullptr);
