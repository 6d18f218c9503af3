// The tarot half of the activity model.
#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "activities/model/activity_model.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "core/switch_constants.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kVideoFlop = 1;
constexpr int64_t kDaySeconds = 86400;

enum Operate { kRemove = 0, kAdd = 1 };

// The player's id ends the key, so that two players on one device keep separate picks: player 42
// gets "TarotSelectReward_42".
std::string Key(std::string_view name) {
  return Format("{0}_{1}", name, PlayerFacts::Instance().id());
}
std::string SelectKey() { return Key("TarotSelectReward"); }
std::string SelectTimeKey() { return Key("TarotSelectRewardTime"); }
std::string SelectActivityKey() { return Key("TarotSelectRewardActivitySn"); }
std::string DiamondKey() { return Key("TarotLastDiamond"); }
std::string DiamondTimeKey() { return Key("TarotSetLastDiamondTime"); }

Preferences& Prefs() { return Service<Preferences>(); }
int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace

// The switch tells whether the feature is closed, so the tarot is on only while its value is "0";
// with another value this is false.
bool ActivityModel::TarotSwitch() const {
  HOTFIX_RETURN(this);
  return ApplicationModel::Instance().GetSwitch(SwitchConstants::ACTIVITY_TAROT_FUNCTION_CLOSE) ==
         "0";
}

// The choice window opens only while the server holds no picks; Select and Start both lead to the
// draw window.
void ActivityModel::OpenTarot() const {
  HOTFIX(this);
  WindowManager::ShowWindow(tarotState == TarotState::None ? WindowType::Window_TarotSelect
                                                           : WindowType::Window_TarotDrawCard);
}

void ActivityModel::SCActivityTarotInit(const msg::SCActivityTarotInit& data) {
  HOTFIX(this, data);
  // The configuration goes first: SetTarotLastSelect stamps the stored picks with tarotActivitySn,
  // which SetTarotConf sets.
  SetTarotConf(data.getTarotConf().Get());
  SetTarotInfo(data.getTarot().Get());
  SetTarotLastSelect({data.getSelectSns().begin(), data.getSelectSns().end()});
  if (data.adCdTimeSpecified()) tarotAdEndTime = data.getAdCdTime();
  Notify(ApplicationCMD::MAIN_UI_GIFT_UPDATE);
}

void ActivityModel::SCActivityTarotUpdate(const msg::SCActivityTarotUpdate& data) {
  HOTFIX(this, data);
  SetTarotInfo(data.getTarot().Get());
  // A message without this time keeps the one known before.
  if (data.adCdTimeSpecified()) tarotAdEndTime = data.getAdCdTime();
}

void ActivityModel::SetTarotConf(const msg::DActivityTarotConf* conf) {
  HOTFIX(this, conf);
  if (!conf) return;
  tarotActivitySn = conf->getSn();
  tarotEndTime = conf->getEndTime();
  sumFlopCount = conf->getFlopCount();
  const auto& flops = conf->getFlopConf();
  // True only when the ad is the sole kind of turn offered; a second kind beside it makes this
  // false.
  isOnlyAd = flops.size() == 1 && flops.begin()->getFlopType() == kVideoFlop;
  for (const msg::DActiveFlopConf& flop : flops) {
    if (flop.getFlopType() == kVideoFlop) sumPlayAdvertCount = flop.getFlopCount();
  }
  rewardPoolConfDict.clear();
  std::unordered_map<int32_t, size_t> at;  // Where each group is in the list.
  for (const msg::DActivityTarotRewardPoolConf& pool : conf->getPoolConfs()) {
    // A group sent twice keeps its first place and takes the later content: pools of groups 1, 2,
    // 1 give two entries, the first of them holding the third pool.
    const auto [same, added] = at.try_emplace(pool.getGroup(), rewardPoolConfDict.size());
    if (added) {
      rewardPoolConfDict.push_back(pool);
    } else {
      rewardPoolConfDict[same->second] = pool;
    }
  }
  diamondTaskList.clear();
  for (const msg::DActiveDiamondTaskConf& task : conf->getDiamondTaskConf())
    diamondTaskList.push_back(task.getCount());
  std::ranges::sort(diamondTaskList);
}

void ActivityModel::SetTarotInfo(const msg::DActivityTarot* tarot) {
  HOTFIX(this, tarot);
  if (!tarot) return;
  selectSns.assign(tarot->getSelectSns().begin(), tarot->getSelectSns().end());
  std::ranges::sort(selectSns, std::greater{});
  currentPlayAdvertCount = tarot->getBroadCount();
  dayGainDiamond = tarot->getDayGainDiamond();
  tarotDayEndTime = tarot->getDayEndTime();
  openSns.assign(tarot->getOpenSns().begin(), tarot->getOpenSns().end());
  currentFlopCount = tarot->getUseFlopCount();
  gainKeyNum = tarot->getGainKeys();
  costKeyNum = tarot->getCostKeys();
  // The picks decide first: without them the state is None even if the start flag is set. The flag
  // only tells Select from Start.
  if (selectSns.empty()) {
    tarotState = TarotState::None;
  } else {
    tarotState = tarot->getIsStart() != 0 ? TarotState::Start : TarotState::Select;
  }
}

// The server's last choice takes the place of the picks stored on this device; picks made in this
// session and not yet sent stay beside it. An empty last choice empties the stored picks, and
// leaves those of this session as they are. The picks are stored once for the whole list.
void ActivityModel::SetTarotLastSelect(const std::vector<int32_t>& sns) {
  HOTFIX(this, sns);
  if (sns.empty()) return Prefs().SetString(SelectKey(), "");
  if (!selectRewardList) selectRewardList.emplace();
  std::vector<int32_t>& list = *selectRewardList;
  std::unordered_set<int32_t> kept(list.begin(), list.end());
  for (const int32_t sn : sns) {
    // With 3 and 5 picked in this session and 5 and 7 from the server, the list becomes 3, 5, 7:
    // the set refuses the second 5.
    if (kept.insert(sn).second) list.push_back(sn);
  }
  StoreSelectRewardList();
  SetSelectRewardTime();
}

// Null means that no group offers the serial. The result points into rewardPoolConfDict, which
// SetTarotConf clears, so don't keep it past the next configuration.
Ptr<const msg::DActivityTarotRewardPoolItemConf> ActivityModel::GetRewardConfig(
    int rewardSn) const {
  HOTFIX_RETURN(this, rewardSn);
  for (const msg::DActivityTarotRewardPoolConf& group : rewardPoolConfDict) {
    for (const msg::DActivityTarotRewardPoolItemConf& item : group.getItems()) {
      if (item.getSn() == rewardSn) return &item;
    }
  }
  return nullptr;
}

Ptr<const ConfTarotGroupCount> ActivityModel::GetGroupCountConfig(int groupSn) {
  HOTFIX_RETURN(nullptr, groupSn);
  return ConfTarotGroupCount::Get(groupSn);
}

// Counts the thresholds that the day's gems have reached: with 50, 100 and 200 configured, 120
// gems give 2.
int ActivityModel::FinishedDiamondTasks() const {
  HOTFIX_RETURN(this);
  const auto gems = static_cast<int32_t>(dayGainDiamond);
  return static_cast<int>(
      std::ranges::count_if(diamondTaskList, [&](int32_t count) { return gems >= count; }));
}

// The server's key count is what was gained; the ones already spent on turns are not there any
// more, and once every turn is used no key can be spent.
int ActivityModel::TarotKeys() const {
  HOTFIX_RETURN(this);
  if (currentFlopCount >= sumFlopCount) return 0;
  // Five keys gained and two spent leave 3. A spent count ahead of the gained one gives 0, not a
  // negative number.
  return std::max(0, gainKeyNum - costKeyNum);
}

// Keys are asked for only once the draw has started; in the None and Select states this is true
// without any.
bool ActivityModel::TarotCanFlop() const {
  HOTFIX_RETURN(this);
  return tarotState != TarotState::Start || TarotKeys() > 0;
}

bool ActivityModel::TarotCanAd() const {
  HOTFIX_RETURN(this);
  if (currentPlayAdvertCount >= sumPlayAdvertCount) return false;
  // The end time is in milliseconds, Now in seconds. An end of 12000 leaves 2 at second 10, so no
  // ad yet, and 0 at second 12, when it is allowed.
  return SaturateCast<int64_t>(static_cast<double>(tarotAdEndTime) * 0.001 - Now()) < 1;
}

// ---- The pending choice

std::vector<int32_t>& ActivityModel::GetSelectRewardList() {
  // The stored picks are read only while there is no list in memory. Repeats and pieces that are
  // not numbers are passed over: "7,x,7,9" gives 7 and 9. The caller gets the list itself, so
  // whoever changes it must also store it, as DropUnofferedSelections does.
  if (!selectRewardList) {
    selectRewardList.emplace();
    const std::string stored = Prefs().GetString(SelectKey());
    std::unordered_set<int32_t> kept;
    for (const std::string_view piece : Split(stored, ',')) {
      const auto sn = ParseNumber<int32_t>(piece);
      if (sn && kept.insert(*sn).second) selectRewardList->push_back(*sn);
    }
  }
  return *selectRewardList;
}

void ActivityModel::SetSelectRewardList(int operate, int rewardSn) {
  HOTFIX(this, operate, rewardSn);
  if (!selectRewardList) selectRewardList.emplace();
  std::vector<int32_t>& list = *selectRewardList;
  const auto found = std::ranges::find(list, rewardSn);
  // Removing a serial that is not there, or adding one that is, leaves the list as it was. The
  // erase ends the life of the iterator, but the next line looks at it only for kAdd.
  if (operate == kRemove && found != list.end()) list.erase(found);
  if (operate == kAdd && found == list.end()) list.push_back(rewardSn);
  StoreSelectRewardList();
  SetSelectRewardTime();
}

// Writes the form that GetSelectRewardList splits again: 3 and 5 become "3,5".
void ActivityModel::StoreSelectRewardList() const {
  HOTFIX(this);
  std::string joined;
  for (const int32_t sn : selectRewardList.value_or(std::vector<int32_t>{})) {
    if (!joined.empty()) joined += ',';
    joined += std::to_string(sn);
  }
  Prefs().SetString(SelectKey(), joined);
}

// A list not yet read stays unread; with its key deleted, a later read finds no old picks.
void ActivityModel::ClearSelectRewardList() {
  HOTFIX(this);
  if (selectRewardList) selectRewardList->clear();
  Prefs().DeleteKey(SelectKey());
}

// Time and activity are written together, because CheckSelectRewardTime needs both to judge the
// stored picks.
void ActivityModel::SetSelectRewardTime() const {
  HOTFIX(this);
  Prefs().SetInt(SelectTimeKey(), Now());
  Prefs().SetInt(SelectActivityKey(), tarotActivitySn);
}

void ActivityModel::GetSelectRewardTime(int& setLastDiamondTime, int& setActivitySn) const {
  HOTFIX(this, setLastDiamondTime, setActivitySn);
  setLastDiamondTime = Prefs().GetInt(SelectTimeKey());
  setActivitySn = Prefs().GetInt(SelectActivityKey());
}

// Old means stamped before the 86400 seconds that end at tarotDayEndTime. With the day ending at
// second 1000000, a stamp of 913600 still belongs to it and 913599 is old.
bool ActivityModel::IsDayOld(int stamp) const {
  HOTFIX_RETURN(this, stamp);
  return tarotDayEndTime / 1000 - stamp > kDaySeconds;
}

// Needs SetTarotConf and SetTarotInfo to have run, since it compares with the activity serial and
// the day's end that they set.
void ActivityModel::CheckSelectRewardTime() {
  HOTFIX(this);
  int time = 0;
  int activity = 0;
  GetSelectRewardTime(time, activity);
  if (activity != tarotActivitySn || IsDayOld(time)) ClearSelectRewardList();
}

// Keeps the picks in their order, but drops those that no group offers and those beyond their
// group's limit.
void ActivityModel::DropUnofferedSelections() {
  HOTFIX(this);
  std::vector<int32_t>& list = GetSelectRewardList();
  std::map<int32_t, int> picked;  // By group number.
  std::vector<int32_t> kept;
  for (const int32_t sn : list) {
    for (const msg::DActivityTarotRewardPoolConf& group : rewardPoolConfDict) {
      const auto& items = group.getItems();
      if (std::ranges::find(items, sn, &msg::DActivityTarotRewardPoolItemConf::getSn) ==
          items.end()) {
        continue;
      }
      // Picks are counted per group as they come: with a limit of 2, the third pick of a group
      // finds 2 < 2 false and is dropped. The break makes a serial count for the first group that
      // has it.
      if (picked[group.getGroup()]++ < group.getSelectCount()) kept.push_back(sn);
      break;
    }
  }
  if (kept == list) return;
  list = std::move(kept);
  // The time stamp stays as it was, so the remaining picks still age from when they were last set.
  StoreSelectRewardList();
}

// ---- The gem progress last played

int ActivityModel::GetLastPlayAnimDiamond() {
  HOTFIX_RETURN(this);
  if (IsDayOld(GetLastDiamondTime())) return 0;
  // Below 1 stands for not read yet, so a stored 0 is simply read again.
  if (lastPlayAnimDiamond < 1) lastPlayAnimDiamond = Prefs().GetInt(DiamondKey());
  return lastPlayAnimDiamond;
}

// The stamp must follow the count, because GetLastPlayAnimDiamond checks it first and answers 0
// for a count from an earlier day.
void ActivityModel::SetLastPlayAnimDiamond(int count) {
  HOTFIX(this, count);
  lastPlayAnimDiamond = count;
  Prefs().SetInt(DiamondKey(), count);
  SetLastDiamondTime();
}

int ActivityModel::GetLastDiamondTime() const {
  HOTFIX_RETURN(this);
  return Prefs().GetInt(DiamondTimeKey());
}

void ActivityModel::SetLastDiamondTime() const {
  HOTFIX(this);
  Prefs().SetInt(DiamondTimeKey(), Now());
}
