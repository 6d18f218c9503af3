/*
 * Builds one requirement line: the icon type given to the constructor selects both the table that
 * supplies the sprite name and the place where the player's holding is counted. Both are looked up
 * once, at construction, so HaveNum does not follow later changes.
 */
#include "items/model/req_base_data.h"

#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_head_photo.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

namespace {

// The member pointer picks the column, letting one lookup serve tables of different types; a
// missing row gives an empty text.
template <class Conf>
std::string TextOf(int sn, TableText Conf::* column) {
  const Ptr<const Conf> row = Conf::Get(sn);
  return row ? (*row).*column : "";
}

}  // namespace

// getIconName and getHaveNum read ListID, so the class must declare it ahead of IconName and
// HaveNum: members are initialised in declaration order, not in the order written here.
ReqBaseData::ReqBaseData(int list_id, int need_num, ::IconType type)
    : ListID(list_id),
      NeedNum(need_num),
      IconType(type),
      IconName(getIconName(type)),
      HaveNum(getHaveNum(type)) {}

std::string ReqBaseData::getIconName(::IconType type) const {
  HOTFIX_RETURN(this, type);
  switch (type) {
    case IconType::TroopsIcon: return TextOf(ListID, &ConfTroops::card);
    case IconType::HeroIcon: return TextOf(ListID, &ConfHero::icon);
    case IconType::Token: return TextOf(ListID, &ConfGameResource::resIcon);
    case IconType::Item: return TextOf(ListID, &ConfItem::icon);
    case IconType::HeroPhoto:
    case IconType::HeadBgIcon:
    case IconType::HeadPinIcon: return TextOf(ListID, &ConfHeadPhoto::image);
    default: return "";
  }
}

int ReqBaseData::getHaveNum(::IconType type) const {
  HOTFIX_RETURN(this, type);
  if (type == IconType::Token && ConfGameResource::Get(ListID)) {
    return PlayerModel::Instance().GetTokForInt(ListID);
  }
  // A token without a table row also ends up here and counts as 0, as do heroes, troops and
  // photos.
  return type == IconType::Item ? ItemModel::Instance().GetNumByID(ListID) : 0;
}
