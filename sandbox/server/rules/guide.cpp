// Guide progress. Accounts start with the first tutorial behind them, unless the world lets
// newcomers play it: then the client plays it on its own data, and its end brings here all that it
// gave, read from the same step table.

#include "sandbox/server/rules/guide.h"

#include <algorithm>

#include "battle/model/battle_server_model.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_head_photo.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_task.h"
#include "guide/model/client_set.h"
#include "guide/offline/guide_offline_manager.h"
#include "heroes/model/hero_ascension.h"
#include "player/model/name_rules.h"
#include "protocol/battle.pb.h"
#include "protocol/buildings.pb.h"
#include "protocol/guide.pb.h"
#include "protocol/missions.pb.h"
#include "protocol/player.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/battle.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/player_record.h"
#include "sandbox/server/rules/teams.h"
#include "sandbox/server/stand_ins.h"
#include "sandbox/server/units.h"
#include "summon/guide_steps.h"
#include "util/utf16.h"

namespace sandbox {
namespace {

constexpr int kFirstStep = 10000;
constexpr int kLastStep = 1000000;
// The tutorial's mission, claimed at its end.
constexpr int kTutorialMission = 21601;
// Its chapter battles, besides the levels that its steps pass.
constexpr int kTutorialLevels[] = {10101, 10102};
// Reported just before the tutorial's ascension.
constexpr int kAscensionMilestone = 1401;
constexpr int kFirstTeam = 1;
constexpr int kAscendedSkillLevel = 2;
constexpr char kAscensionTaken[] = "tutorial ascension taken";
constexpr char kHeroListSeen[] = "tutorial hero list seen";

bool IsTutorialRow(const ConfGuideClient& row) {
  return row.sn >= kFirstStep && row.sn <= kLastStep;
}

std::vector<int> TutorialLevels() {
  std::vector<int> levels(std::begin(kTutorialLevels), std::end(kTutorialLevels));
  for (const ConfGuideClient& row : ConfGuideClient::array()) {
    if (IsTutorialRow(row) && row.missionId > 0 && std::ranges::count(levels, row.missionId) == 0)
      levels.push_back(row.missionId);
  }
  return levels;
}

msg::SCSaveClientSet SaveProgress(Player& player, const msg::CSSaveClientSet& request) {
  player.Human().setClientSet(request.getSettings());
  msg::SCSaveClientSet reply;
  reply.setResult(true);
  return reply;
}

void RecordMilestone(Player& player, const msg::CSSetGuide& request) {
  msg::DHumanRecord& record = player.State<msg::DHumanRecord>();
  if (std::ranges::count(record.getGuideRecords(), request.getGuideId()) > 0) return;
  record.addGuideRecords(request.getGuideId());
  PushRecord(player);
}

void MeetNewcomer(Player& player) {
  const bool tutorial = player.GetWorld().first_tutorial;
  player.State<msg::DHumanRecord>().setFinishOfflineGuide(!tutorial);
  if (!tutorial) return;
  // The client takes a player above the tutorial's levels to be past it.
  player.Human().setLevel(1);
  if (!ConfTask::Get(kTutorialMission)) return;
  auto& tasks = player.State<msg::SCMissionInit>();
  tasks.setActived(true);
  msg::DMission mission;
  mission.setMissionSn(kTutorialMission);
  mission.setProgress(0);
  *tasks.mutableMissions().Add() = mission;
}

// What a won tutorial battle shows. The client pays nothing from a result while it plays the
// tutorial on its own: the step rows set what the player holds, and they hold this. So it is the
// level's food and iron at the top of their range, the same at every resume, and none of the
// level's other loot, which no row can pay.
GoodsList TutorialWinnings(const ConfLevelInfo& level) {
  const auto drop = ConfDrops::Get(level.dropID);
  if (!drop) return {};
  GoodsList goods = {Goods::Food(drop->foodMax), Goods::Iron(drop->ironMax)};
  std::erase_if(goods, [](const Goods& each) { return each.amount <= 0; });
  return goods;
}

// The tutorial's canned battles: each of its levels, and a won result of it.
msg::SCNewPlayerBattle NewPlayerBattles(Player&, const msg::CSNewPlayerBattle&) {
  msg::SCNewPlayerBattle reply;
  for (const int sn : TutorialLevels()) {
    const auto level = ConfLevelInfo::Get(sn);
    if (!level) continue;
    reply.addInfo(LevelContents(*level));
    msg::SCBattleResult& result = reply.addResults();
    result.setResult(true);
    result.setWin(true);
    result.setTargetId(sn);
    result.setBattleType(BattleType::STAGE_LEVEL);
    result.setDropInfo(ToDropInfo(TutorialWinnings(*level)));
  }
  return reply;
}

// ---- The tutorial's end

// The client made heroes of its own numbers; they keep them, and no later id meets them. The
// tutorial leads to the hero list after giving the heroes that it leaves: once the player has
// looked at it, they are not new.
void AddTutorialHero(Player& player, int id, int sn) {
  if (Heroes::Find(player, id)) return;
  msg::DHero hero = NewHero(sn);
  hero.setId(id);
  if (player.Number(kHeroListSeen) != 0) hero.setIsNew(false);
  *Heroes::All(player).Add() = hero;
  int64_t& given = player.Number("ids given");
  given = std::max<int64_t>(given, id);
}

template <class Change>
void ChangeHero(Player& player, int id, Change change) {
  if (const Ptr<msg::DHero> hero = Heroes::Find(player, id)) change(*hero);
}

// The client took from the bag what the ascension's sheet named, and so does the end, as far as
// the bag holds it: the end is never refused. A hero that already holds the rank has paid.
void TakeAscensionMaterials(Player& player, int id, int rank) {
  const Ptr<msg::DHero> hero = Heroes::Find(player, id);
  if (!hero) return;
  const auto kind = ConfHero::Get(hero->getConfId());
  if (!kind) return;
  GoodsList goods;
  for (const auto& [sn, need] : AscensionMaterials(*kind, hero->getRank(), rank)) {
    const int64_t amount = std::min<int64_t>(need, player.Count(Kind::kItem, sn));
    if (amount > 0) goods.push_back(Goods::Item(sn, amount));
  }
  player.Charge(goods);
}

void RemoveHero(Player& player, int id) {
  auto& all = Heroes::All(player);
  const auto found = std::ranges::find(all, id, &msg::DHero::getId);
  if (found != all.end()) all.erase(found);
}

void PlaceInFirstTeam(Player& player, int hero, int position) {
  for (msg::DTeam& team : player.State<msg::SCTeamUpdate>().mutableTeams()) {
    if (team.getTeamType() != kFirstTeam) continue;
    for (msg::DTeamItem& item : team.mutableItems()) {
      if (item.getHeroId() == hero) item.setHeroId(0);
    }
    for (msg::DTeamItem& item : team.mutableItems()) {
      if (item.getPositionId() == position) return item.setHeroId(hero);
    }
    msg::DTeamItem& item = *team.mutableItems().Add();
    item.setPositionId(position);
    item.setHeroId(hero);
  }
}

Ptr<const msg::DCommonBuilding> BuildingOnSlot(Player& player, int slot) {
  for (const msg::DCommonBuilding& building : City(player).building()) {
    if (building.getId() == slot) return &building;
  }
  return nullptr;
}

// What one step of the tutorial did on the client.
void Replay(Player& player, const ConfGuideClient& row) {
  if (row.getBuilding.size() >= 2 && ConfBuilding::Get(row.getBuilding[0]) &&
      !BuildingOnSlot(player, row.getBuilding[1])) {
    PlaceBuilding(player, row.getBuilding[1], row.getBuilding[0]);
  }
  if (row.buildingLevelUp.size() >= 2 && ConfBuilding::Get(row.buildingLevelUp[1]) &&
      BuildingOnSlot(player, row.buildingLevelUp[0])) {
    PlaceBuilding(player, row.buildingLevelUp[0], row.buildingLevelUp[1]);
  }
  if (!row.getHero.empty() && !row.heroCodeId.empty()) {
    AddTutorialHero(player, row.heroCodeId[0], row.getHero[0]);
  }
  if (row.heroGroup.size() >= 2) PlaceInFirstTeam(player, row.heroGroup[0], row.heroGroup[1]);
  if (row.heroLevelUpNum > 0) {
    ChangeHero(player, row.heroLevelUp,
               [&](msg::DHero& hero) { hero.setLevel(row.heroLevelUpNum); });
    player.Raise("hero levelled", row.heroLevelUpNum);
  }
  if (row.heroAdvanceNum > 0) {
    TakeAscensionMaterials(player, row.heroAdvance, row.heroAdvanceNum);
    ChangeHero(player, row.heroAdvance, [&](msg::DHero& hero) {
      hero.setRank(row.heroAdvanceNum);
      hero.setSkillLevel(kAscendedSkillLevel);
      hero.setLevel(1);
      hero.setExp(0);
    });
  }
  for (const int id : row.heroDeleteId) RemoveHero(player, id);
  if (!row.getResType.empty() && !row.getResNumber.empty()) {
    GuideOfflineManager::SetResource(player.Human(), row.getResType[0], row.getResNumber[0]);
  }
  // What its battle showed, the rows around it have already set.
  if (row.missionId > 0 && !HasPassed(player, row.missionId) && ConfLevelInfo::Get(row.missionId)) {
    PassLevel(player, row.missionId);
  }
  if (!row.getItemId.empty() && !row.getItemNum.empty() && row.getItemNum[0] > 0) {
    player.Grant({Goods::Item(row.getItemId[0], row.getItemNum[0])});
  }
}

// The tutorial's mission is claimed at its end, and the one after it is given.
void ClaimTutorialMission(Player& player) {
  auto& missions = player.State<msg::SCMissionInit>().mutableMissions();
  const auto held = std::ranges::find(missions, kTutorialMission, &msg::DMission::getMissionSn);
  if (held == missions.end()) return;
  missions.erase(held);
  msg::SCMissionUpdate update;
  update.addDel(kTutorialMission);
  if (const auto task = ConfTask::Get(kTutorialMission); task && ConfDrops::Get(task->dropID)) {
    player.Grant(RollDrop(task->dropID));
  }
  if (ConfTask::Get(kTutorialMission + 1)) {
    msg::DMission next;
    next.setMissionSn(kTutorialMission + 1);
    next.setProgress(0);
    *missions.Add() = next;
    update.addAdd(next);
  }
  player.Send(update);
}

// A name that the rename rule would refuse keeps the old one: refusing the end would bring the
// tutorial back at each login. The player, who never had the name, gets a free rename to choose
// another with, beside the one that every player has.
void TakeNameAndAvatar(Player& player, const msg::CSComleteNewGuide& request) {
  const std::string& name = request.getName();
  msg::DHuman& human = player.Human();
  if (!FindNameFault(name) && TextUnits(name) <= NameLengths::FromTables().max + 1 &&
      !IsStandInName(name)) {
    human.setName(name);
  } else {
    human.setFreeCnTimes(human.getFreeCnTimes() + 1);
    // The client named the player so for the whole tutorial: it is told the name kept.
    msg::DHuman kept;
    kept.setName(human.getName());
    kept.setFreeCnTimes(human.getFreeCnTimes());
    msg::SCHumanUpdate update;
    update.setHuman(kept);
    player.Send(update);
  }
  if (request.avatarSnSpecified() && ConfHeadPhoto::Get(request.getAvatarSn())) {
    player.Human().setImageId(request.getAvatarSn());
  }
}

msg::SCComleteNewGuide CompleteTutorial(Player& player, const msg::CSComleteNewGuide& request) {
  msg::SCComleteNewGuide reply;
  reply.setResult(true);
  msg::DHumanRecord& record = player.State<msg::DHumanRecord>();
  // The client repeats the end at each login and reconnect until it hears of it.
  if (record.getFinishOfflineGuide()) return reply;
  TakeNameAndAvatar(player, request);
  for (const ConfGuideClient& row : ConfGuideClient::array()) {
    if (IsTutorialRow(row)) Replay(player, row);
  }
  ClaimTutorialMission(player);
  record.setFinishOfflineGuide(true);
  PushRecord(player);
  // The stages that its rows passed: a skipped tutorial never fought them.
  PushCampaign(player);
  // A skipped tutorial made only some of its heroes on the client: the others are added to it, and
  // those that it holds are replaced.
  msg::SCHeroUpdate heroes;
  for (const ConfGuideClient& row : ConfGuideClient::array()) {
    if (!IsTutorialRow(row) || row.heroCodeId.empty()) continue;
    if (const Ptr<msg::DHero> hero = Heroes::Find(player, row.heroCodeId[0])) heroes.addAdd(*hero);
  }
  for (const msg::DHero& hero : Heroes::All(player)) heroes.addMod(hero);
  player.Send(heroes);
  PushTeams(player);
  return reply;
}

}  // namespace

bool InFirstTutorial(Player& player) {
  if (player.State<msg::DHumanRecord>().getFinishOfflineGuide()) return false;
  const auto saved = ClientSet::Parse(player.Human().getClientSet());
  return saved && saved->GuideId >= kFirstStep && saved->GuideId <= kLastStep;
}

bool TakeTutorialAscension(Player& player) {
  if (!InFirstTutorial(player)) return false;
  const auto& milestones = player.State<msg::DHumanRecord>().getGuideRecords();
  if (std::ranges::count(milestones, kAscensionMilestone) == 0) return false;
  return std::exchange(player.Number(kAscensionTaken), 1) == 0;
}

void NoteTutorialHeroesSeen(Player& player) {
  if (player.State<msg::DHumanRecord>().getFinishOfflineGuide()) return;
  player.Number(kHeroListSeen) = 1;
}

int GuideSummonStep(Player& player) {
  const auto saved = ClientSet::Parse(player.Human().getClientSet());
  if (!saved) return 0;
  const bool tutorial = InFirstTutorial(player);
  const std::vector<int> signs = saved->CompleteAccwizList.value_or(std::vector<int>());
  const auto reached = [&](int step) { return std::ranges::count(signs, step) > 0; };
  for (const ConfGuideClient& before : ConfGuideClient::array()) {
    const int step = before.nextId;
    if (std::ranges::count(kSummonGuideSteps, step) == 0) continue;
    if (tutorial ? saved->GuideId == before.sn : reached(before.sn) && !reached(step)) return step;
  }
  return 0;
}

void AddGuideRules(Rules& rules) {
  rules.OnNewAccount(MeetNewcomer, Stage::kLast);
  rules.On(SaveProgress);
  rules.On<msg::CSSetGuide>(RecordMilestone);
  rules.On(NewPlayerBattles);
  rules.On(CompleteTutorial);
}

}  // namespace sandbox
