/*
 * Fills one side of the battle screen from one of two sources. A saved team id is resolved to a
 * team, whose heroes are read by position along with its power, while an opponent's message
 * entries become heroes built on the spot. Both paths end in Show, which writes the labels and
 * rebuilds the cards, so a later call replaces what an earlier one showed.
 */
#include "battle/ui/battle_side_panel.h"

#include "assets/asset_resource_manager.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "common/common_util.h"
#include "core/language_manager.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "heroes/params.h"
#include "heroes/ui/raids_hero_item.h"
#include "player/model/player_model.h"
#include "protocol/battle.pb.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

constexpr float kCardScale = 0.8F;

}  // namespace

Ref<BattleSidePanel> BattleSidePanel::Create(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI(kTemplate, parent)->Require<BattleSidePanel>();
}

void BattleSidePanel::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("Text_Level", Text_Level);
  fields("Text_Power", Text_Power);
  fields("Rect_Heroes", Rect_Heroes);
}

void BattleSidePanel::ShowTeam(int teamId) {
  HOTFIX(this, teamId);
  ShowTeamData(EditTeamNewModel::Instance().GetTeamData(teamId));
}

void BattleSidePanel::ShowTeamData(const TeamPtr& team) {
  HOTFIX(this, team);
  std::vector<HeroPtr> heroes;
  int64_t power = 0;
  // A null team skips this block, so the player's name and level appear with power 0 and no cards.
  if (team) {
    for (int position = 1; position <= kPositions; ++position) {
      heroes.push_back(team->GetHeroData(position));
    }
    power = team->GetTeamCostAndPower().power;
  }
  const PlayerModel& player = PlayerModel::Instance();
  Show(player.Name(), player.Level(), power, heroes);
}

void BattleSidePanel::ShowOpponent(const std::string& name, int level,
                                   const std::vector<msg::DMatchHero>& heroes) {
  HOTFIX(this, name, level, heroes);
  // Five null slots up front fix the number and order of the cards: an entry at position 3 fills
  // index 2, an unfilled slot stays null and still gets a card, and of two entries at one position
  // the later wins.
  std::vector<HeroPtr> cards(kPositions);
  for (const msg::DMatchHero& entry : heroes) {
    if (entry.getPosition() < 1 || entry.getPosition() > kPositions || !entry.getHero()) continue;
    const auto hero = std::make_shared<HeroData>();
    hero->InitData(*entry.getHero(), entry.getTroopSn(), entry.getTroopLevel(),
                   entry.getTroopGrade(), entry.getEquipmentSn(), entry.getEquipmentLevel(),
                   entry.getEquipmentRank());
    cards.at(entry.getPosition() - 1) = hero;
  }
  Show(name, level, CommonUtil::GetTeamPowerByHeros(heroes), cards);
}

void BattleSidePanel::Show(const std::string& name, int level, int64_t power,
                           const std::vector<HeroPtr>& heroes) {
  HOTFIX(this, name, level, power, heroes);
  // A name is free text, so its markup is escaped to keep the label from reading it as formatting.
  Text_Name->SetText(EscapeMarkup(name));
  Text_Level->SetText(Tr("battle_side_level", level));
  Text_Power->SetText(NumHelper::ToNumberString(power));
  Rect_Heroes->DestroyChildren();
  for (const HeroPtr& hero : heroes) {
    const auto card = RaidsHeroItemInfoScript::GetHeroItem(
        Rect_Heroes, RaidsHeroItemInfoScript::kTemplate, kCardScale);
    card->IniUI(hero, OpenHeroInfoType::FromRaidsPlayerInfo, OpenHeroInfoFrom::Other);
  }
}
