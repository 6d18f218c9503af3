/*
 * Judges how a hero's card looks in a selection window and whether a tap may pick it.
 * JudgeHeroCard finds the row for the context in kContexts and asks its two functions why the hero
 * cannot serve and whether it is picked already; an empty reason means that nothing stands in the
 * way. The answers come from live state in HeroCardFacts, HeroSelection, HeroModel and the
 * scripts, so they hold only for the moment of the call. ToggleMaterial and RefuseEvolutionPick
 * deal with taps, and there nullopt stands for no objection.
 */
#include "heroes/model/hero_card_rules.h"

#include <algorithm>

#include "config/tables/conf_hero.h"
#include "config/tables/conf_special_attack.h"
#include "core/language_manager.h"
#include "heroes/model/hero_card_facts.h"
#include "heroes/model/hero_model.h"
#include "hotupdate/script.h"
#include "protocol/heroes.pb.h"

namespace {

constexpr char kInTeam[] = "UI_Window_HeroLevelUp_10";
constexpr char kInTournament[] = "tournament_hero_in_team_txt";
constexpr char kNotAllowed[] = "special_team_hero_allowed_txt";
constexpr char kUsedUp[] = "alliance_war_hero_already_use_txt";
constexpr int kLeastStarToResolve = 4;

const HeroCardFacts& Facts() { return HeroCardFacts::Instance(); }

bool Holds(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

bool ScriptSays(std::string_view method, const HeroData& hero) {
  // No answer from the script counts as no, so the hero is not refused.
  const auto answer = RunSlot(method, hero.ID);
  return answer && answer->IsTrue();
}

// --- Heroes that are to be spent ---

std::string WhyNotSpent(const HeroData& hero, const HeroCardUse& use) {
  // The first reason that applies is the one shown: a hero that is both in a team and locked gives
  // the team as the reason.
  if (!Facts().teams.normal_teams(hero.ID).empty()) return Tr(kInTeam);
  if (hero.IsLock) return Tr("UI_Window_HeroLevelUp_11");
  if (Facts().teams.defends_in_war(hero.ID)) return Tr("alliance_war_hero_in_war_team_txt");
  if (use.context == OpenHeroInfoType::FormEvolution &&
      use.use_type == HeroUseType::HERO_EVOLUTION_UNUSE) {
    return Tr(kNotAllowed);
  }
  if (ScriptSays("RaidsModel.HeroInToutnamentTeam", hero)) return Tr(kInTournament);
  if (ScriptSays("RaidsBalanceModel.HeroInBalanceTeam", hero)) {
    return Tr("balance_match_hero_in_team_txt");
  }
  return {};
}

std::string WhyNotInherited(const HeroData& hero, const HeroCardUse& use) {
  if (std::string reason = WhyNotSpent(hero, use); !reason.empty()) return reason;
  if (Facts().inheritance.qualifies(hero)) return {};
  // The hero is refused by now; the grade only chooses the text. With a giver_grade of 3, a hero
  // of grade 2 gets the first one.
  const bool less_evolved = hero.Dhero->getGrade() < Facts().inheritance.giver_grade();
  return Tr(less_evolved ? "UI_break_inherited_03" : "UI_inherited_title_03");
}

std::string WhyNotResolved(const HeroData& hero, const HeroCardUse& use) {
  if (std::string reason = WhyNotSpent(hero, use); !reason.empty()) return reason;
  if (hero.ConfHero->heroClass == 0) return Tr("UI_Window_disenchant_select_reason_noclass");
  if (hero.ConfHero->star < kLeastStarToResolve) {
    return Tr("UI_Window_disenchant_select_reason_under4star");
  }
  if (hero.Dhero->getRank() > 1) return Tr("UI_Window_disenchant_select_reason_leveled_002");
  return {};
}

std::string WhyNotDispatched(const HeroData& hero, const HeroCardUse&) {
  return Facts().dispatch.on_another_task(hero) ? Tr(kHeroDispatchedKey) : "";
}

// --- Heroes that are to join a team ---

bool FitsTower(int special_sn, const HeroData& hero) {
  return isTalentClass(special_sn, hero) && isElementColor(special_sn, hero);
}

bool FitsTournament(int special_sn, const HeroData& hero) {
  return isTournamentElementColor(special_sn, hero) && !isExpCard(hero);
}

enum class Reuse { kFree, kOneTeamOfTheKind, kLimitedTurns };

// One span of team numbers, both ends included, with its demands. A null admits lets every hero
// in, and a reason has to be given whenever reuse is not kFree, because WhyAgainstRule translates
// it without a test.
struct TeamRule {
  int first;
  int last;
  bool (*admits)(int special_sn, const HeroData&);
  Reuse reuse = Reuse::kFree;
  const char* reason = nullptr;  // May show the other team's number within the kind.
};

// clang-format off
constexpr TeamRule kTeamRules[] = {
    { 202,  202, nullptr,        Reuse::kLimitedTurns,     kUsedUp},
    { 301,  400, nullptr,        Reuse::kOneTeamOfTheKind, "UI_Window_Minewar_hero_in_other_party"},
    { 401,  401, nullptr,        Reuse::kLimitedTurns,     kUsedUp},
    { 501,  600, isTalentClass},
    { 601,  700, FitsTower},
    { 701,  701, FitsTournament},
    { 901, 1000, FitsTower},
    {1001, 1003, FitsTournament, Reuse::kOneTeamOfTheKind, kInTournament},
    {1101, 1103, FitsTournament, Reuse::kOneTeamOfTheKind, "heroportrait_3v3raidtournament"},
    {1201, 1201, FitsTournament},
    {1301, 1301, FitsTournament},
    {1701, 1701, nullptr,        Reuse::kLimitedTurns,     kUsedUp},
    {7001, 7001, FitsTournament},
};
// clang-format on

std::string WhyAgainstRule(const TeamRule& rule, int team, const HeroData& hero, int special_sn) {
  if (rule.admits && !rule.admits(special_sn, hero)) return Tr(kNotAllowed);
  if (rule.reuse == Reuse::kLimitedTurns && Facts().teams.used_up(team, hero)) {
    return Tr(rule.reason);
  }
  if (rule.reuse == Reuse::kOneTeamOfTheKind) {
    const std::optional<int> other = Facts().teams.sibling_holding(team, hero.ID);
    // Turns a team number into its place within the kind: in the span from 1001 to 1003, team 1003
    // is shown as 3.
    if (other) return Tr(rule.reason, *other - rule.first + 1);
  }
  return {};
}

bool IsOperated(const HeroData& hero) { return hero.ID == Facts().teams.operated_hero(); }

std::string WhyNotFielded(const HeroData& hero, const HeroCardUse& use) {
  // The selected hero is let through here; otherwise the last test could refuse it as a member of
  // the very team being edited.
  if (!use.show_team || IsOperated(hero)) return {};
  const int team = Facts().teams.edited();
  for (const TeamRule& rule : kTeamRules) {
    // The spans do not overlap, so at most one row applies; a team outside them all meets just the
    // two tests after the loop.
    if (team < rule.first || team > rule.last) continue;
    std::string reason = WhyAgainstRule(rule, team, hero, use.special_attack_sn);
    if (!reason.empty()) return reason;
  }
  if (hero.ConfHero->star > use.limit_star) return Tr(kNotAllowed);
  return Facts().teams.holds(team, hero.ID) ? Tr(kInTeam) : "";
}

// --- The contexts ---

auto HasId(int id) {
  return [id](const HeroPtr& hero) { return hero->ID == id; };
}

// The list is a template argument rather than a parameter, which gives each one a plain function
// that fits the is_picked pointer in kContexts.
template <HeroSelection::Materials HeroSelection::* kMaterials>
bool IsMaterial(const HeroData& hero) {
  return std::ranges::any_of((HeroSelection::Instance().*kMaterials).ReturnHeroDatas,
                             HasId(hero.ID));
}

bool IsToEvolveWith(const HeroData& hero) { return HeroModel::Instance().IsSelectHero(hero.ID); }
bool IsToInherit(const HeroData& hero) { return Facts().inheritance.holds(hero); }
bool IsToDispatch(const HeroData& hero) { return Facts().dispatch.kind_fills_a_slot(hero); }
bool IsToResolve(const HeroData& hero) {
  return Holds(HeroSelection::Instance().SelectHeroDatas, hero.ID);
}

// How one context judges its cards. With only_with_team set, a card without show_team gets the
// blank state, and neither function is called.
struct ContextRule {
  OpenHeroInfoType context;
  bool only_with_team;
  std::string (*why_not)(const HeroData&, const HeroCardUse&);
  bool (*is_picked)(const HeroData&);
};

using enum OpenHeroInfoType;

// clang-format off
constexpr ContextRule kContexts[] = {
    {FromHeroLevelUp,      true,  WhyNotSpent,      IsMaterial<&HeroSelection::level_up>},
    {FromHeroBreakLevelUp, true,  WhyNotSpent,      IsMaterial<&HeroSelection::break_level_up>},
    {FormEvolution,        true,  WhyNotSpent,      IsToEvolveWith},
    {FormHeroInheritance,  true,  WhyNotInherited,  IsToInherit},
    {FromDispatch,         false, WhyNotDispatched, IsToDispatch},
    {FromHeroBreakUp,      false, WhyNotResolved,   IsToResolve},
    {FromEditTeam,         false, WhyNotFielded,    IsOperated},
};
// clang-format on

}  // namespace

HeroCardState JudgeHeroCard(const HeroData& hero, const HeroCardUse& use) {
  const auto* rule = std::ranges::find(kContexts, use.context, &ContextRule::context);
  if (rule == std::end(kContexts) || (rule->only_with_team && !use.show_team)) return {};
  // While a team is edited, a card without show_team is one of its slots. A selected position
  // other than 0 swaps the last two fields for such a slot; other cards keep true and false.
  const bool is_slot = use.context == FromEditTeam && !use.show_team;
  const bool down = is_slot && Facts().teams.operated_position() != 0;
  return {rule->why_not(hero, use), rule->is_picked(hero), !down, down};
}

bool isTalentClass(int special_sn, const HeroData& hero) {
  const auto row = ConfSpecialAttack::Get(special_sn);
  // No row or an empty list sets no limit. When there is one, a hero without ConfClass fails even
  // if its heroClass is listed.
  return !row || row->par1.empty() ||
         (hero.ConfClass && Holds(row->par1, hero.ConfHero->heroClass));
}

bool isElementColor(int special_sn, const HeroData& hero) {
  const auto row = ConfSpecialAttack::Get(special_sn);
  // A hero without its table row passes too, which also keeps relation from being read through a
  // null pointer.
  return !row || !hero.ConfHero || row->par2.empty() || Holds(row->par2, hero.ConfHero->relation);
}

bool isTournamentElementColor(int special_sn, const HeroData& hero) {
  const auto row = ConfSpecialAttack::Get(special_sn);
  return !row || !hero.ConfHero || row->par3.empty() || Holds(row->par3, hero.ConfHero->relation);
}

bool isExpCard(const HeroData& hero) { return hero.ConfHero->exp == 1; }

PickRefusal ToggleMaterial(HeroSelection::Materials& materials, const HeroPtr& hero) {
  HeroList& chosen = materials.ReturnHeroDatas;
  // Removal comes first, so that a chosen hero can be put back even when IsMax is set or the list
  // is full.
  if (std::erase_if(chosen, HasId(hero->ID)) > 0) return std::nullopt;
  if (materials.IsMax) return "UI_Window_HeroLevelUp_15";
  if (std::ssize(chosen) >= HeroSelection::Materials::kLimit) return "select_hero_max_desc_001";
  chosen.push_back(hero);
  return std::nullopt;
}

PickRefusal RefuseEvolutionPick(const HeroData& hero, bool picked) {
  constexpr char kAllFull[] = "hero_evolve_select_notice_001";
  constexpr char kAssistantsFull[] = "hero_evolve_select_notice_002";
  const HeroModel& model = HeroModel::Instance();
  if (model.m_RemainOldHeroData && model.m_RemainOldHeroData->ID == hero.ID) return "";

  const bool same_name = model.IsSameNameCard(hero);
  // A hero of the same name may also meet the assistant test; this is true only for one that can
  // be nothing but an assistant.
  const bool only_assists = model.IsAssistantCard(hero) && !same_name;
  if (model.IsItemUseEnough) {
    // The item stands in for the main cards, so just the room for assistants matters. Heroes
    // already selected pass, so that a tap can take them out.
    if (!only_assists || model.IsSelectHero(hero.ID)) return std::nullopt;
    if (model.IsAllDataFull) return kAllFull;
    if (model.IsAssistantCardEnough) return kAssistantsFull;
  } else if (!picked) {
    if (model.IsAllDataFull) return kAllFull;
    // With the assistants full but main cards still missing, a hero of the same name passes, while
    // one that can only assist gets kAssistantsFull.
    if (model.IsAssistantCardEnough && (only_assists || (same_name && model.IsMainCardEnough))) {
      return model.IsMainCardEnough ? "" : kAssistantsFull;
    }
  }
  return std::nullopt;
}
