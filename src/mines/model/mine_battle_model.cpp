/*
 * Holds the mine war as the server last reported it: list pages, teams, car, activity and the
 * count of new logs. RequestMineInfo() asks for pages, GetMineInfos() replaces them with the
 * reply, and SCMineInfoUpdate() patches them in between; notifications tell the windows to redraw.
 * Records are shared copies that are swapped for new ones and not edited in place, so whoever
 * still holds an old record keeps an unchanged snapshot. RankModel stores the ranking in the same
 * way.
 */
#include "mines/model/mine_battle_model.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "battle/model/battle_manager.h"
#include "campaign/model/mode_models.h"
#include "config/config_extend.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "home/model/home_model.h"
#include "mines/model/mine_car.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/regex.h"
#include "util/time_helper.h"

namespace {

constexpr int kPagesBefore = 10;
constexpr int kActivityRunning = 2;
constexpr int kClosingActivity = 201;
constexpr int kGuidePlayerLevel = 10;
constexpr int kFirstGuide = 1110001;
constexpr int kSecondGuide = 1120001;

template <class Message>
std::shared_ptr<const Message> Keep(const Message& message) {
  return std::make_shared<Message>(message);
}

// For parts of a message that may be absent: null stays null, so a missing car or activity is
// stored as an empty record.
template <class Message>
std::shared_ptr<const Message> Keep(Ptr<const Message> message) {
  return message ? Keep(*message) : nullptr;
}

bool IsOn(std::string_view key) { return ApplicationModel::Instance().GetSwitch(key) == "1"; }

BuildingRecord Furnace() {
  return HomeModel::Instance().GetMaxLevelBuilding(eBuildingType::ArtifactFurnace);
}

// Shared conditions of both guides. IsUnlock() is among them, so a caller that gets true may
// dereference Furnace().
bool IsTimeForAGuide() {
  return !MineBattleModel::IsMineWarSwitch() && MineBattleModel::IsUnlock() &&
         !GuideFacts::Instance().IsGuide() &&
         PlayerFacts::Instance().level() >= kGuidePlayerLevel &&
         ScreenManager::IsOpen(ScreenType::HOME_SCREEN) && WindowManager::CurrentWindow() < 0;
}

}  // namespace

bool MineBattleModel::CastleReachLevel() {
  HOTFIX_RETURN(nullptr);
  // A missing constant counts as a level not reached.
  const auto needed = ConfConstants::Get("ARTIFACT_NEED_CASTLE_LEVEL");
  return needed && HomeModel::Instance().StrongholdLevel() >= ConfigExtend::GetInteger(needed);
}

bool MineBattleModel::IsUnlock() {
  HOTFIX_RETURN(nullptr);
  return Furnace() != nullptr;
}
// On means the war is closed, not open: IsMineWarClose() shows its notice for it, and the guides
// do not start.
bool MineBattleModel::IsMineWarSwitch() {
  HOTFIX_RETURN(nullptr);
  return IsOn("mine_war_special_control");
}

// True means the player has already been told, so a caller need only stop.
bool MineBattleModel::IsMineWarClose() {
  HOTFIX_RETURN(nullptr);
  if (!IsMineWarSwitch()) return false;
  ShowFunctionClosed();
  return true;
}

// False covers two cases: no car is known yet, or the car can be collected now. True means a tip
// has been shown with the reason.
bool MineBattleModel::SayWhyTheCarWaits() const {
  HOTFIX_RETURN(this);
  if (!mMineCarInfo) return false;
  const MineCarState state = MineCarAt(
      *mMineCarInfo, PlayerInfoModel::Instance().CurrentTimestampMiSecond(), MineCarCapacity());
  if (state.CanCollect()) return false;
  if (state.waitMs > 0) {
    // Whole seconds are shown, rounded down but at least 1, so the tip does not promise a wait of
    // zero: 400 ms gives 1, 2700 ms gives 2.
    TipManager::ShowErrorTip(
        Tr("mine_car_collect_wait",
           TimeHelper::ToTimeText4(static_cast<int>(std::max<int64_t>(1000, state.waitMs) / 1000))),
        0, false);
  } else {
    TipManager::ShowErrorTip(Tr("mine_car_empty"), 0, false);
  }
  return true;
}

std::string MineBattleModel::UntaggedName(std::string_view name) {
  HOTFIX_RETURN(nullptr, name);
  // Matches an opening tag up to the nearest '>', in either letter case, as <color=red> or
  // <#ff0000>. Being static, the pattern is built once. The closing tag is removed separately, so
  // "<color=red>Ann</color>" becomes "Ann".
  static const Regex kColourTags("(?i)<(color=|#).*?>");
  return ReplaceAll(kColourTags.Replace(name, ""), "</color>", "");
}

std::string MineBattleModel::PlainName(std::string_view name) {
  HOTFIX_RETURN(nullptr, name);
  std::string clean = UntaggedName(name);
  // Drops the leading '#' characters only: "##Ann#1" becomes "Ann#1". With nothing but '#' the
  // search finds no position, and the clamp to the size empties the string.
  clean.erase(0, std::min(clean.find_first_not_of('#'), clean.size()));
  return clean;
}

bool MineBattleModel::IsMineWarCallBackSwitch() {
  HOTFIX_RETURN(nullptr);
  return IsOn("mine_war_callback_special_control");
}

bool MineBattleModel::CheckMineWar1Accwiz() {
  HOTFIX_RETURN(nullptr);
  // SetAccwiz() comes last so that it is not called before the other conditions hold; its answer
  // is the result.
  return IsTimeForAGuide() && GuideFacts::Instance().SetAccwiz(kFirstGuide);
}

bool MineBattleModel::CheckMineWar2Accwiz() {
  HOTFIX_RETURN(nullptr);
  return IsTimeForAGuide() && Furnace()->level > 1 &&
         GuideFacts::Instance().SetAccwiz(kSecondGuide);
}

// Leaves the car, the activity, the new log count and lastSelectLv as they are, so this alone does
// not forget an account.
void MineBattleModel::ClearData() {
  HOTFIX(nullptr);
  MineBattleModel& mines = Instance();
  mines.curMineLv = 1;
  mines.maxPageIndex = 1;
  mines.curSortType = MineInfoSortType::Power;
  mines.curPageVersion = 0;
  mines.minePageDic.clear();
  mines.mMineTeamList.clear();
  mines.isNeedToFirst = false;
  mines.isForceUpdate = false;
  mines.curMinPageIndex = 1;
  mines.curMaxPageIndex = 1;
  mines.mineListCurPage = 0;
  mines.matchReward.clear();
  mines.activeMineLv = 1;
  mines.maxMineLv = 1;
  mines.battleResultReqMineData = false;
}

void MineBattleModel::RequestMineInfo(int page, bool needToFirst, bool isWait,
                                      bool battleRequestData) {
  HOTFIX(this, page, needToFirst, isWait, battleRequestData);
  // The reply brings current pages, so the mark that they are outdated is dropped as soon as the
  // request is made.
  isForceUpdate = false;
  // Remembered until the reply, where GetMineInfos() uses it to store the data without opening or
  // refreshing the list.
  battleResultReqMineData = battleRequestData;
  msg::CSMineInfos request;
  request.setLevel(curMineLv);
  // Asks from ten pages before the wanted one, so that there is room to scroll back, and not below
  // page 1: page 25 asks from 15, pages 10 and 11 both from 1.
  request.setPage(needToFirst || page <= kPagesBefore ? 1 : page - kPagesBefore);
  request.setSortType(curSortType);
  request.setFirstPage(needToFirst);
  Net::Send(request, isWait);
}

void MineBattleModel::SCMineInit(const msg::SCMineInit& init) {
  HOTFIX(this, init);
  mMineTeamList.clear();
  for (const msg::DMineTeamInfo& team : init.getWarInfos()) mMineTeamList.push_back(Keep(team));
  curSortType = init.getSortType();
  mMineCarInfo = Keep(init.getCarInfo());
  activeMineLv = init.getActiveLevel();
  maxMineLv = init.getMaxLevel();
  if (init.lastCurLvSpecified()) lastSelectLv = init.getLastCurLv();
  // Level 0 stands for no earlier choice and becomes 1. If the message names no level, the one
  // already held is kept.
  if (lastSelectLv == 0) lastSelectLv = 1;
  curMineLv = lastSelectLv;
  if (init.newLogAmountSpecified()) SetNewLogCount(init.getNewLogAmount());
  // Without an activity in the message the earlier one stays, unlike the car above, which is
  // emptied when absent.
  if (init.getActivity()) SetActivity(Keep(init.getActivity()));
}

// Fields that were not specified keep their value. A changed team replaces the entry with its id,
// and one whose id is not in the list is ignored.
void MineBattleModel::SCMineUpdate(const msg::SCMineUpdate& update) {
  HOTFIX(this, update);
  if (update.maxLevelSpecified()) maxMineLv = update.getMaxLevel();
  if (update.activeLevelSpecified()) activeMineLv = update.getActiveLevel();
  if (update.getCarInfo()) UpdateMineCarData(*update.getCarInfo());
  if (update.sortTypeSpecified()) curSortType = update.getSortType();
  for (const msg::DMineTeamInfo& team : update.getWarInfoAdd()) mMineTeamList.push_back(Keep(team));
  for (const msg::DMineTeamInfo& changed : update.getWarInfoMod()) {
    for (auto& team : mMineTeamList) {
      if (team->getTeamId() == changed.getTeamId()) team = Keep(changed);
    }
  }
  if (update.newLogAmountSpecified()) SetNewLogCount(update.getNewLogAmount());
  // A separate flag announces the change, so an update can also take the activity away by setting
  // the flag and sending none.
  if (update.getActivityUpdate()) {
    SetActivity(Keep(update.getActivity()));
    Notify(ApplicationCMD::MINE_ACTIVE_UPDATE);
  }
  Notify(ApplicationCMD::MINE_UPDATE);
}

void MineBattleModel::GetMineInfos(const msg::SCMineInfos& reply) {
  HOTFIX(this, reply);
  curMineLv = lastSelectLv = reply.getLevel();
  maxPageIndex = reply.getMaxPage();
  curSortType = reply.getSortType();
  curPageVersion = reply.getVersion();
  if (reply.firstPageSpecified()) isNeedToFirst = reply.getFirstPage();

  // Pages of the previous reply may belong to another level or sort order, so they are not merged
  // with the new ones.
  minePageDic.clear();
  for (const msg::DMinePageInfo& page : reply.getPages()) minePageDic[page.getPage()] = Keep(page);
  const bool none = minePageDic.empty();
  // With no pages the range is made impossible, its minimum above its maximum, so no page number
  // falls inside it. Pages 4, 5 and 6 give 4 and 6.
  curMinPageIndex = none ? std::numeric_limits<int>::max() : minePageDic.begin()->first;
  curMaxPageIndex = none ? -1 : minePageDic.rbegin()->first;

  // Reads and resets the flag in one step, so it silences one reply and the next one raises its
  // event again.
  if (std::exchange(battleResultReqMineData, false)) return;
  Notify(WindowManager::IsOpen(WindowType::Window_MineList) ? ApplicationCMD::RefreshMineList
                                                            : ApplicationCMD::OpenMineListEvent);
}

void MineBattleModel::SCMineInfoUpdate(const msg::SCMineInfoUpdate& update) {
  HOTFIX(this, update);
  // During a battle the whole push is dropped, versions included, so the pages and curPageVersion
  // stay as they were.
  if (BattleManager::Instance().IsInBattle) return;
  for (const msg::DMineVersionInfo& list : update.getRefresh()) {
    // Only the level on display matters, and only if its version differs from the one held. The
    // mark set below stays until the next RequestMineInfo().
    if (list.getLevel() != curMineLv || list.getVersion() == curPageVersion) continue;
    curPageVersion = list.getVersion();
    isForceUpdate = true;
  }
  if (PatchMines(update)) Notify(ApplicationCMD::MINE_UPDATE_ALL_SHOWN_LIST);
}

void MineBattleModel::UpdateMineCarData(const msg::DMineCarInfo& car) {
  HOTFIX(this, car);
  mMineCarInfo = Keep(car);
}

auto MineBattleModel::GetMinePageInfoByPage(int page) const -> Record<msg::DMinePageInfo> {
  HOTFIX_RETURN(this, page);
  const auto found = minePageDic.find(page);
  return found == minePageDic.end() ? nullptr : found->second;
}

auto MineBattleModel::GetDMineTeamInfo(int teamId) const -> Record<msg::DMineTeamInfo> {
  HOTFIX_RETURN(this, teamId);
  for (const auto& team : mMineTeamList) {
    if (team->getTeamId() == teamId) return team;
  }
  return nullptr;
}

// An unknown team reads as 0, the same as a team with no energy left.
int MineBattleModel::GetEnergyByTeamId(int teamId) const {
  HOTFIX_RETURN(this, teamId);
  const auto team = GetDMineTeamInfo(teamId);
  return team ? team->getEnergy() : 0;
}

bool MineBattleModel::IsOccupying(int teamId) const {
  HOTFIX_RETURN(this, teamId);
  const auto team = GetDMineTeamInfo(teamId);
  return team && team->getStatus() == kOccupying;
}

// Both must match: the activity is the one that closes attacks, and it is running. Another running
// activity leaves attacks open.
bool MineBattleModel::AreAttacksClosed() const {
  HOTFIX_RETURN(this);
  return mineActivity && mineActivity->getActiveId() == kClosingActivity &&
         mineActivity->getStatus() == kActivityRunning;
}

bool MineBattleModel::SayAttacksAreClosed() const {
  HOTFIX_RETURN(this);
  if (!AreAttacksClosed()) return false;
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{
                                .TitleID = Tr("minewar_special_active_open_title_002"),
                                .InfoID = Tr("minewar_special_active_open_desc_002"),
                                .OKID = kOkKey,
                                .OpenType = OpenTwiceNotarizeType::OneOK,
                            });
  return true;
}

void MineBattleModel::SetRedDot() const {
  HOTFIX(this);
  RedDotManager& badges = RedDotManager::Instance();
  const int64_t quests = QuestMapModel::Instance().questRedDot;
  // The Quests badge adds quests and new logs, while the other three count logs alone: 3 quests
  // and 2 logs give 5, 2, 2 and 2. The sum is formed in 64 bits before it is narrowed to int.
  badges.SetPoint(RedDotType::Quests, SaturateCast<int>(static_cast<double>(quests + newAddLog)));
  badges.SetPoint(RedDotType::QuestsMineWar, newAddLog);
  badges.SetPoint(RedDotType::QuestsMineLog, newAddLog);
  badges.SetPoint(RedDotType::QuestsMapMineWar, newAddLog);
}

// Both server messages set the count through here, which keeps the badges in step with it.
void MineBattleModel::SetNewLogCount(int count) {
  HOTFIX(this, count);
  newAddLog = count;
  SetRedDot();
}

void MineBattleModel::SetActivity(Record<msg::DMineActivity> activity) {
  HOTFIX(this, activity);
  mineActivity = std::move(activity);
  // An activity that is absent or not running is stored all the same, but not announced.
  if (!mineActivity || mineActivity->getStatus() != kActivityRunning) return;
  // The mark is kept per activity id, as in Window_MineActiveOpen_201, so a new activity is
  // announced even if an earlier one was seen. It is only read here; until it is set, each message
  // that brings the running activity queues the announcement again.
  const std::string seen = Format("Window_MineActiveOpen_{0}", mineActivity->getActiveId());
  if (Service<Preferences>().GetInt(seen) == 0) {
    MessageQueueManager::Instance().AddMessage(MessageQueueType::MineActive);
  }
}

// Each page that shows a changed mine is copied once, however many of its mines changed.
bool MineBattleModel::PatchMines(const msg::SCMineInfoUpdate& update) {
  HOTFIX_RETURN(this, update);
  const auto& mines = update.getChange();
  if (mines.empty()) return false;
  struct Place {
    int page;
    int slot;
  };
  // Maps a mine to every slot that shows it, since the same id may stand on more than one page.
  // One pass over the pages then serves all the changes.
  std::unordered_multimap<int64_t, Place> shown;
  for (const auto& [number, page] : minePageDic) {
    for (int slot = 0; slot < page->getMines().size(); ++slot) {
      shown.emplace(page->getMines()[slot].getMineId(), Place{number, slot});
    }
  }
  std::map<int, std::shared_ptr<msg::DMinePageInfo>> patched;
  for (const msg::DMineInfo& mine : mines) {
    const auto [first, last] = shown.equal_range(mine.getMineId());
    for (auto place = first; place != last; ++place) {
      // The first change on a page finds an empty pointer and copies the page; later ones reuse
      // that copy. If two mines of page 4 change, page 4 is copied once and page 5 not at all.
      // Copying keeps the order of the mines, so the slots noted above still fit.
      auto& copy = patched[place->second.page];
      if (!copy) copy = std::make_shared<msg::DMinePageInfo>(*minePageDic.at(place->second.page));
      copy->mutableMines().at(place->second.slot) = mine;
    }
  }
  for (auto& [number, copy] : patched) minePageDic[number] = std::move(copy);
  // False when none of the changed mines is on a held page, and then the caller sends no redraw.
  return !patched.empty();
}

void RankModel::SCMineRanking(const msg::SCMineRanking& ranking) {
  HOTFIX(this, ranking);
  mineRanking = Keep(ranking);
  Notify(ApplicationCMD::RANK_MINE_LIST);
}

// Raises the same event as a new ranking, so a listener has to expect either the list or this
// number to have changed.
void RankModel::SetMineCollectNumber(int64_t amount) {
  HOTFIX(this, amount);
  mineCollectNumber = amount;
  Notify(ApplicationCMD::RANK_MINE_LIST);
}
