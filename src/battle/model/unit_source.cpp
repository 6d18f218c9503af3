/*
 * Turns the ids kept in a team into hero, troop and artifact objects. The choice between owned
 * units and balance copies is made once, when a source is created, and held in balanced_, which
 * the three lookups then follow; OfTeam picks the copies for teams 1201 and 1301.
 */
#include "battle/model/unit_source.h"

#include "artifacts/model/artifact_model.h"
#include "battle/model/balance_copies.h"
#include "battle/model/team_type.h"
#include "heroes/model/hero_model.h"
#include "script/hot_fix.h"
#include "troops/model/troop_model.h"

namespace {

template <class Unit>
Unit Find(const DicList<int, Unit>& copies, int id) {
  // The key is checked before indexing, so an id without a copy gives null.
  return copies.ContainsKey(id) ? copies[id] : nullptr;
}

}  // namespace

UnitSource UnitSource::OfTeam(int team_id) {
  HOTFIX_RETURN(nullptr, team_id);
  return UnitSource(TeamType::IsBalance(team_id));
}

HeroPtr UnitSource::Hero(int id) const {
  HOTFIX_RETURN(this, id);
  return balanced_ ? Find(BalanceCopies::Instance().BalanceHeroData, id)
                   : HeroModel::Instance().Find(id);
}

// Asks the model of the owned heroes for a balanced source too, as balanced_ plays no part here.
bool UnitSource::HasHeroes() const {
  HOTFIX_RETURN(this);
  return HeroModel::Instance().IsInit();
}

bool UnitSource::HasTroops() const {
  HOTFIX_RETURN(this);
  return TroopModel::Instance().IsInit();
}

TroopPtr UnitSource::Troop(int id) const {
  HOTFIX_RETURN(this, id);
  return balanced_ ? Find(BalanceCopies::Instance().BalanceTroopData, id)
                   : TroopModel::Instance().Find(id);
}

ArtifactPtr UnitSource::Artifact(int id) const {
  HOTFIX_RETURN(this, id);
  return balanced_ ? Find(BalanceCopies::Instance().BalanceArtifactData, id)
                   : ArtifactModel::Instance().GetArtifactData(id);
}

UnitSource UnitSource::Owned() {
  HOTFIX_RETURN(nullptr);
  return UnitSource(false);
}

UnitSource UnitSource::Balanced() {
  HOTFIX_RETURN(nullptr);
  return UnitSource(true);
}
