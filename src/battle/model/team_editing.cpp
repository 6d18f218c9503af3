// The changes that a team editor makes to an edit copy.

#include "artifacts/model/artifact_model.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/unit_source.h"
#include "config/config_extend.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "heroes/model/hero_model.h"
#include "items/model/item_model.h"
#include "script/hot_fix.h"
#include "troops/model/troop_model.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/id_list.h"

namespace {

void AnnounceChange() { Notify(ApplicationCMD::REFRESH_EDIT_TEAM); }

int BalanceCostLimit() { return ConfigExtend::GetInteger("BALANCE_MATCH_LEADERSHIP"); }

// The hero on `left_out` is about to be replaced, so its cost is not counted. Nor is an id that
// finds no hero.
int CostWithout(const TeamData& team, int left_out, UnitSource units) {
  int cost = 0;
  for (const auto& [position, id] : team.heroDict) {
    const HeroPtr hero = units.Hero(id);
    if (hero && position != left_out) cost += hero->TeamCost;
  }
  return cost;
}

void AskToDropArtifact(const Action& drop) {
  // The action is copied, because the answer can come after this call has returned. No action is
  // given for cancelling.
  const auto confirm = [drop] {
    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
    drop();
  };
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("UI_Window_Artifact_TwiceNotarize_05"),
                                               .InfoID = Tr("UI_Window_Artifact_TwiceNotarize_04"),
                                               .NotarizeAc = {Owner::Forever(), confirm},
                                               .NotarizeID = kConfirmKey,
                                               .CancelID = "UI_Window_TwiceNotarize_08"});
}

}  // namespace

// Tests neither the cost nor whether the hero is already on another position; that is left to the
// caller, who has GetTeamCostIsExceed for the cost.
void EditTeamNewModel::SetTeamHeroInfo(int teamId, int position, int upHeroId, int troopLimitStar) {
  HOTFIX(this, teamId, position, upHeroId, troopLimitStar);
  TeamData& team = *GetEditTeamData(teamId);
  team.heroDict.Set(position, upHeroId);
  if (const HeroPtr hero = UnitSource::OfTeam(teamId).Hero(upHeroId)) {
    RefreshTeamTroopAndArtifact(team, position, *hero, troopLimitStar);
  } else {
    // An id that the team's source does not know ends up here as hero 0 does, and the position
    // loses its troop and artifact.
    team.troopDict.Set(position, 0);
    team.artifactDict.Set(position, 0);
  }
  AnnounceChange();
}

void EditTeamNewModel::RefreshTeamTroopAndArtifact(TeamData& team, int position,
                                                   const HeroData& hero, int troopLimitStar) {
  HOTFIX(nullptr, team, position, hero, troopLimitStar);
  const UnitSource units = UnitSource::OfTeam(team.teamId);
  const int element = hero.ConfHero->relation;
  const int star = hero.ConfHero->star;

  // Before the troops have come the position keeps its troop, which may well be held.
  const TroopPtr troop = units.Troop(team.troopDict[position]);
  // A troop at the limit stays: with a limit of 4, a 4-star one of the right element is kept and a
  // 5-star one replaced.
  if (units.HasTroops() && (!troop || troop->ConfTroops->relation != element ||
                            troop->ConfTroops->star > troopLimitStar)) {
    team.troopDict.Set(position, TroopModel::Instance().GetTeamTroopID(
                                     team.troopDict, element, troopLimitStar, team.teamId));
  }

  const ArtifactPtr artifact = units.Artifact(team.artifactDict[position]);
  // The hero's own star is the limit here, not `troopLimitStar`, so a 4-star hero cannot keep a
  // 5-star artifact even with kAnyStar.
  if (!artifact || artifact->ConfArtifacts->relation != element ||
      artifact->ConfArtifacts->star > star) {
    team.artifactDict.Set(position, ArtifactModel::Instance().GetTeamArtifactId(
                                        team.artifactDict, element, star, team.teamId));
  }
}

void EditTeamNewModel::SetTeamTroopInfo(int teamId, int position, int upTroopId) {
  HOTFIX(this, teamId, position, upTroopId);
  GetEditTeamData(teamId)->troopDict.Set(position, upTroopId);
  AnnounceChange();
}

void EditTeamNewModel::SetTeamArtifactInfo(int teamId, int position, int upArtifactId) {
  HOTFIX(this, teamId, position, upArtifactId);
  GetEditTeamData(teamId)->artifactDict.Set(position, upArtifactId);
  AnnounceChange();
}

void EditTeamNewModel::SwitchTroopInfo(int teamId, int pos1, int pos2) {
  HOTFIX(this, teamId, pos1, pos2);
  GetEditTeamData(teamId)->troopDict.Swap(pos1, pos2);
  AnnounceChange();
}

void EditTeamNewModel::SwitchArtifactInfo(int teamId, int pos1, int pos2) {
  HOTFIX(this, teamId, pos1, pos2);
  const TeamPtr team = GetEditTeamData(teamId);
  const HeroPtr wearer = team->GetHeroData(pos2);
  const ArtifactPtr moved = team->GetArtifactData(pos1);
  if (wearer && moved && wearer->ConfHero->star < moved->ConfArtifacts->star) {
    // The lambda shares ownership of the team, which so stays alive until the answer. Nothing
    // moves before then.
    return AskToDropArtifact({this, [=] {
                                team->artifactDict.Swap(pos1, pos2);
                                // After the swap the moved artifact is on `pos2`, so it is taken
                                // off there. With 20 on `pos1` and 30 on `pos2`, the swap gives 30
                                // and 20, and this leaves 30 and 0.
                                team->artifactDict.Set(pos2, 0);
                                AnnounceChange();
                              }});
  }
  team->artifactDict.Swap(pos1, pos2);
  AnnounceChange();
}

void EditTeamNewModel::SetTeamItemInfo(int teamId, const Ids& items) {
  HOTFIX(this, teamId, items);
  Ids& list = GetEditTeamData(teamId)->itemList;
  list = items;
  // The list keeps no gaps: {11, 0, 13, 0} becomes {11, 13}, so an index in it is not a slot
  // number.
  std::erase_if(list, [](int id) { return id <= 0; });
}

void EditTeamNewModel::SetTeamName(int teamId, std::string teamName) {
  HOTFIX(this, teamId, teamName);
  GetEditTeamData(teamId)->teamName = std::move(teamName);
}

void EditTeamNewModel::FillItem(int teamId, int limitStar) {
  HOTFIX(this, teamId, limitStar);
  const ItemModel& bag = ItemModel::Instance();
  const auto candidates = bag.GetItemForTypeAndStar(ItemCategory::kBattle, limitStar);
  Ids& items = GetEditTeamData(teamId)->itemList;
  // The loop walks a copy padded with 0 to four slots, since it appends to the team's own list.
  // With {11, 12}, where 12 is over the limit, it sees 11, 12, 0, 0 and appends up to three new
  // items; only then is 12 erased. If the candidates run out, the list stays shorter.
  Ids slots = items;
  slots.resize(TeamData::kItemSlots);

  Ids unfit;
  for (const int id : slots) {
    if (const ItemPtr item = bag[id]; item && item->ConfItem->star <= limitStar) continue;
    AddIdOnce(unfit, id);
    if (const int best = GetFillItemId(candidates, items); best > 0) items.push_back(best);
  }
  for (const int id : unfit) {
    if (const auto found = std::ranges::find(items, id); found != items.end()) items.erase(found);
  }
}

int EditTeamNewModel::GetFillItemId(const std::vector<ItemPtr>& candidates,
                                    const Ids& teamItemList) {
  HOTFIX_RETURN(nullptr, candidates, teamItemList);
  // The first that the team lacks wins, so the candidates must come best first. As FillItem adds
  // each pick to the list, none is picked twice.
  for (const ItemPtr& item : candidates) {
    if (!HasId(teamItemList, item->ID)) return item->ID;
  }
  return 0;
}

TeamPtr EditTeamNewModel::AutoFillHeroAndTroop(int teamId) {
  HOTFIX_RETURN(this, teamId);
  HeroList candidates = HeroModel::Instance().Heroes();
  std::erase_if(candidates, &HeroModel::IsTrainerCard);
  // Strongest first, because GetAutoFillHeroId takes the first that fits.
  std::ranges::stable_sort(candidates, std::greater(), &HeroData::FightNum);

  const TeamPtr team = GetEditTeamData(teamId);
  // Before the heroes have come no position can be told empty, and none is filled.
  if (!UnitSource::Owned().HasHeroes()) return team;
  for (int position = 1; position <= TeamData::kPositions; ++position) {
    if (const HeroPtr hero = team->GetHeroData(position)) {
      RefreshTeamTroopAndArtifact(*team, position, *hero, kAnyStar);
    } else {
      // The empty positions share one list, which shrinks with each call. Once it runs dry the id
      // is 0, and the position is emptied.
      SetTeamHeroInfo(teamId, position, GetAutoFillHeroId(*team, candidates));
    }
  }
  return team;
}

int EditTeamNewModel::GetAutoFillHeroId(const TeamData& team, HeroList& candidates) const {
  HOTFIX_RETURN(this, team, candidates);
  // Worked out anew on each call, since the last pick has used some up. With a limit of 100 and a
  // team costing 80, a hero of 25 is dropped from the candidates and one of 20 fits. The spare
  // cost shrinks as heroes join, so one too dear now would not fit later.
  const int spare = team.teamId == TeamType::BanDefTeamID
                        ? BalanceCostLimit() - team.GetBalanceTeamCostAndPower().cost
                        : EditTeamNewModel::TeamCostLimit() - team.GetTeamCostAndPower().cost;
  const bool is_war_attack = team.teamId == TeamType::AllianceBattleAtkTeam;
  while (!candidates.empty()) {
    const HeroPtr hero = candidates.front();
    candidates.erase(candidates.begin());
    if (is_war_attack && IsAllianceWarAtkTeamUsed(hero->ID)) continue;
    if (!team.IsContainHero(hero->ID) && hero->TeamCost <= spare) return hero->ID;
  }
  return 0;
}

bool EditTeamNewModel::GetTeamCostIsExceed(int teamId, int newCost) {
  HOTFIX_RETURN(this, teamId, newCost);
  // The hero on OperatePosition makes way, so that must be set first. With a limit of 100 and
  // heroes of 40, 30 and 20, replacing the 30 leaves 40 to spend: 40 passes and 41 is too much.
  const int others = CostWithout(*GetEditTeamData(teamId), OperatePosition, UnitSource::Owned());
  return newCost > EditTeamNewModel::TeamCostLimit() - others;
}

bool EditTeamNewModel::GetBalanceTeamCostIsExceed(int teamId, int newCost) {
  HOTFIX_RETURN(this, teamId, newCost);
  const int others = CostWithout(*GetEditTeamData(teamId), OperatePosition, UnitSource::Balanced());
  return newCost > BalanceCostLimit() - others;
}

int EditTeamNewModel::TeamCostLimit() {
  HOTFIX_RETURN(nullptr);
  const auto row = ConfHuman::Get(PlayerFacts::Instance().level());
  // Without a row for the level the limit is 0, and no hero that costs anything fits.
  return row ? row->teamCost : 0;
}
