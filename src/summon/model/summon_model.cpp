/*
 * Holds what the client knows about the summon pools and turns server replies into state, windows
 * and notifications. Requests go out in an old or a new form depending on a switch; replies in the
 * new form are converted, so InitSummonInfo and InitSCSummonHero are where the state is really
 * set. SummonInfo owns the sorted pool records, and FreeDSummonInfo and TopSummonInfo point into
 * it, so all three change together. Most questions read SummonInfo and the player's items, while
 * the clicked pools and the first-meeting flag live in the preferences. Until the first pool reply
 * SummonInfo is null, and the questions answer with null, false or zero.
 */
#include "summon/model/summon_model.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "campaign/reward_box.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_summon_groups.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/client_data.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/storage/preferences.h"
#include "hotupdate/script.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kYearCardPriority = 400;
// The same step in two units: the clock is compared in seconds, while the record's free time is
// counted in milliseconds.
constexpr double kCountDownStep = 1.0;
constexpr int64_t kCountDownMs = 1000;

// The counts of boxes a pool still holds, one per kind of pool.
struct BoxesLeft {
  // Tells whether the server sent this counter at all. The order has, get, set matters, because
  // RefreshSummonBox unpacks the struct by position.
  bool (msg::DSummonInfo::*has)() const;
  int (msg::DSummonInfo::*get)() const;
  void (msg::DSummonInfo::*set)(int);
};
// A new kind of box counter needs a row here, or opening a box will not lower it.
constexpr BoxesLeft kBoxesLeft[] = {
    {&msg::DSummonInfo::leftAtlasBoxsSpecified, &msg::DSummonInfo::getLeftAtlasBoxs,
     &msg::DSummonInfo::setLeftAtlasBoxs},
    {&msg::DSummonInfo::leftZuvevuvBoxsSpecified, &msg::DSummonInfo::getLeftZuvevuvBoxs,
     &msg::DSummonInfo::setLeftZuvevuvBoxs},
    {&msg::DSummonInfo::leftDragoniaBoxsSpecified, &msg::DSummonInfo::getLeftDragoniaBoxs,
     &msg::DSummonInfo::setLeftDragoniaBoxs},
    {&msg::DSummonInfo::leftDreamBoxsSpecified, &msg::DSummonInfo::getLeftDreamBoxs,
     &msg::DSummonInfo::setLeftDreamBoxs},
    {&msg::DSummonInfo::leftSuperElementBoxsSpecified, &msg::DSummonInfo::getLeftSuperElementBoxs,
     &msg::DSummonInfo::setLeftSuperElementBoxs},
    {&msg::DSummonInfo::leftFiveStarTroopBoxsSpecified, &msg::DSummonInfo::getLeftFiveStarTroopBoxs,
     &msg::DSummonInfo::setLeftFiveStarTroopBoxs},
};

bool Contains(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

Ptr<const ConfSummonGroups> RowOf(const msg::DSummonInfo& record) {
  return ConfSummonGroups::Get(record.getSummonSn());
}

SummonTypeEnum KindOf(const ConfSummonGroups& row) { return SummonTypeEnum(row.mutex); }

// An sn with no hero row counts as not an experience hero, so such a bonus stays among the
// ordinary results.
bool IsExperienceHero(int sn) {
  const Ptr<const ConfHero> hero = ConfHero::Get(sn);
  return hero && hero->exp == 1;
}

int ResultWindow(SummonTypeEnum kind) {
  switch (kind) {
    case SummonTypeEnum::Zuvevuv_S3: return WindowType::Window_SummonShowS3;
    case SummonTypeEnum::SummonS4: return WindowType::Window_SummonShowS4;
    case SummonTypeEnum::SummonS5: return WindowType::Window_SummonShowS5;
    case SummonTypeEnum::Harvest: return WindowType::Window_SummonShowHarvest;
    default: return WindowType::Window_SummonShow;
  }
}

// Reads back the list that AddToClickCache writes: "12_7" gives 12 and 7. Empty parts are skipped,
// so an empty text gives an empty list. A part that is no number, or too large for an int, is
// logged and dropped while the rest is kept.
std::vector<int> SplitCache(const std::string& text) {
  std::vector<int> sns;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('_', start), text.size());
    if (end > start) {
      try {
        sns.push_back(std::stoi(text.substr(start, end - start)));
      } catch (const std::exception&) {
        LogWarning("summon click cache holds a part that is no number: {}", text);
      }
    }
    // When the last part ends at the end of the text this goes one past the size, which ends the
    // loop.
    start = end + 1;
  }
  return sns;
}

}  // namespace

// Accepts whole hundreds from 100 to 700: priority 300 gives 80301. Others, such as 150 or 800,
// give 0, which callers must take as "none".
int SummonCollectSn(int priority) {
  constexpr int kLowest = 100;
  constexpr int kHighest = 700;
  if (priority < kLowest || priority > kHighest || priority % kLowest != 0) return 0;
  return 80001 + priority;
}

// The key is built once, so the player's id must be known before the model is first created.
SummonModel::SummonModel()
    : cacheStringKey(fmt::format("ClickedSummonList_{}", PlayerModel::Instance().ID())) {}

// ---- Requests

void SummonModel::RequestSummonInfo() {
  HOTFIX(this);
  AskForPools(true);
}

void SummonModel::PrefetchSummonInfo() {
  HOTFIX(this);
  // Asks only while no pools are known, and without waiting, unlike RequestSummonInfo, which asks
  // again each time.
  if (!SummonInfo) AskForPools(false);
}

void SummonModel::AskForPools(bool wait) {
  HOTFIX(this, wait);
  // The same switch selects the request form in SendSummon. Either reply ends in InitSummonInfo,
  // so callers need not know which form was used.
  if (ApplicationModel::Instance().NEW_SUMMON_LOGIC_ENABLE()) {
    Net::Send(msg::CSSummonInfoNew(), wait);
  } else {
    Net::Send(msg::CSSummonInfo(), wait);
  }
}

void SummonModel::SendSummon(int summonSn, int summonWay, int tokenSummonCount) {
  HOTFIX(this, summonSn, summonWay, tokenSummonCount);
  // Generic because the old and new requests are unrelated types with the same setters; one body
  // keeps their contents alike.
  const auto fill = [&](auto& request) {
    request.setSummonSn(summonSn);
    request.setSummonWay(summonWay);
    // The count goes along only when paying with tokens; for other ways the field stays unset.
    if (summonWay == SummonWay::kTokens) request.setSummonCount(tokenSummonCount);
    Net::Send(request, true);
  };
  if (ApplicationModel::Instance().NEW_SUMMON_LOGIC_ENABLE()) {
    msg::CSSummonHeroNew request;
    fill(request);
  } else {
    msg::CSSummonHero request;
    fill(request);
  }
}

void SummonModel::CSSummonOptionalHero(int summonSN, int posIndex, int typeid_, int heroid) {
  HOTFIX(this, summonSN, posIndex, typeid_, heroid);
  msg::CSSummonOptionalHero request;
  msg::DSummonOptionalInfo& info = request.mutableOptionalInfo();
  info.setIndex(posIndex);
  info.setTypeId(typeid_);
  info.setHeroId(heroid);
  info.setSummonSn(summonSN);
  Net::Send(request, true);
}

// ---- Replies

void SummonModel::InitSummonInfo(const msg::SCSummonInfo& info) {
  HOTFIX(this, info);
  // A copy, since it is sorted and edited later. Holders of records from the previous reply keep
  // that older object alive but no longer see changes.
  SummonInfo = std::make_shared<msg::SCSummonInfo>(info);
  // Cleared so that the loop below can choose again from the new records.
  TopSummonInfo = nullptr;
  yearMonthSn_ = info.yearHeroSnSpecified() ? info.getYearHeroSn() : 0;

  auto& summons = SummonInfo->mutableSummons();
  // Has to come before the loop, which keeps pointers to records: sorting afterwards would leave
  // them pointing at other pools. Stable, so pools of equal priority stay in the server's order.
  std::stable_sort(summons.begin(), summons.end(),
                   [](const auto& a, const auto& b) { return SortArr(a, b) < 0; });
  for (msg::DSummonInfo& record : summons) {
    const Ptr<const ConfSummonGroups> row = RowOf(record);
    if (!row) {
      LogError("TopSummonInfo set fail, confSummonGroups is null , sn = {}", record.getSummonSn());
      continue;
    }
    // Points at one record while sharing ownership of the whole reply, so the record cannot vanish
    // while someone holds it.
    const SummonRecord shared(SummonInfo, &record);
    if (KindOf(*row) == SummonTypeEnum::Common) {
      FreeDSummonInfo = shared;
      // Saved in seconds together with the moment it was seen, so that GetFreeSummonBadge can
      // answer in a later session before the pools arrive. A wait of 90000 ms is saved as 90.
      ClientData::Instance().SetSummonFreeTime(
          static_cast<int>(record.getNextFreeSummonTime() / kCountDownMs));
      ClientData::Instance().SetSummonFreeTime2(PlayerInfoModel::Instance().CurrentTimestamp());
    }
    // The list is sorted by now, so the first pool with a title background is the one of highest
    // priority.
    if (!TopSummonInfo && !row->atlantisTitleBg.empty()) TopSummonInfo = shared;
  }

  // The group tables are built with the first reply and skipped once ResultDropHeroDic has
  // entries.
  if (ResultDropHeroDic.empty()) {
    InitGroupData();
    InitTroopGroupData();
    InitArtifactGroupData();
  }
  // Pool replies come repeatedly; without the flag each would add another OnUpdate.
  if (!hooked_) {
    hooked_ = true;
    RunTimer::Instance().OnUpdate.Add(this, &SummonModel::OnUpdate);
  }
  InitDropConfs();
  InitSummonData();
  // Sent last, so listeners read records, pointers and drop data that are already up to date.
  Notify(ApplicationCMD::UPDATE_SUMMON_DATA);
}

// Turns the new reply, which names pools by class, into the old form and hands it to
// InitSummonInfo. Of several pools with the same mutex only the one of highest priority remains:
// with 200 first and 300 later, the 300 takes over the first one's place in the list. On equal
// priority the earlier stays.
void SummonModel::InitSummonInfoNew(const msg::SCSummonInfoNew& info) {
  HOTFIX(this, info);
  struct Kept {
    msg::DSummonInfo record;
    const ConfSummonGroups* row;
  };
  std::vector<Kept> kept;  // One per kind, in order of the kind's first appearance.
  for (const msg::DSummonClassInfo& each : info.getSummons()) {
    const auto rows = ConfSummonGroups::array();
    const auto row = std::ranges::find(rows, each.getSummonClass(), &ConfSummonGroups::className);
    // A class without a config row is left out, as there would be no sn to give the record.
    if (row == rows.end()) continue;
    msg::DSummonInfo record;
    record.setSummonSn(row->sn);
    record.setCanFree(each.getCanFree());
    // Optional fields are copied only when present, so that "not sent" does not turn into a sent
    // zero. RefreshSummonBox relies on that difference for the box counters.
    if (each.nextFreeSummonTimeSpecified())
      record.setNextFreeSummonTime(each.getNextFreeSummonTime());
    if (each.leftFreeTimesSpecified()) record.setLeftFreeTimes(each.getLeftFreeTimes());
    if (each.leftTimeSpecified()) record.setLeftTime(each.getLeftTime());
    if (each.signBoxTimesSpecified()) record.setSignBoxTimes(each.getSignBoxTimes());
    if (each.epicBoxCdTimeSpecified()) record.setEpicBoxCdTime(each.getEpicBoxCdTime());
    if (each.leftAtlasBoxsSpecified()) record.setLeftAtlasBoxs(each.getLeftAtlasBoxs());
    if (each.leftZuvevuvBoxsSpecified()) record.setLeftZuvevuvBoxs(each.getLeftZuvevuvBoxs());
    // The pool windows read these counters from the record, so they come along too.
    if (each.leftDragoniaBoxsSpecified()) record.setLeftDragoniaBoxs(each.getLeftDragoniaBoxs());
    if (each.leftDreamBoxsSpecified()) record.setLeftDreamBoxs(each.getLeftDreamBoxs());
    if (each.leftGemBoxsSpecified()) record.setLeftGemBoxs(each.getLeftGemBoxs());
    if (each.leftFridayBoxsSpecified()) record.setLeftFridayBoxs(each.getLeftFridayBoxs());
    if (each.leftSlotMachineBoxsSpecified())
      record.setLeftSlotMachineBoxs(each.getLeftSlotMachineBoxs());
    if (each.leftFiveStarTroopBoxsSpecified())
      record.setLeftFiveStarTroopBoxs(each.getLeftFiveStarTroopBoxs());
    record.setOptionInfoList(each.getOptionInfoList());

    const auto same_kind =
        std::ranges::find(kept, row->mutex, [](const Kept& k) { return k.row->mutex; });
    if (same_kind == kept.end()) {
      kept.push_back({std::move(record), &*row});
    } else if (row->priority > same_kind->row->priority) {
      *same_kind = {std::move(record), &*row};
    }
  }
  msg::SCSummonInfo converted;
  for (Kept& each : kept) converted.addSummons(each.record);
  converted.setMonthHeroSn(info.monthHeroSnSpecified() ? info.getMonthHeroSn() : 0);
  // Left unset when absent, because InitSummonInfo tests for its presence; the month's value gets
  // a plain 0 instead.
  if (info.yearHeroSnSpecified()) converted.setYearHeroSn(info.getYearHeroSn());
  InitSummonInfo(converted);
}

// Stores the results, then opens the result window. The caller must have set CurSummonType before
// sending, since it decides how the results are split and which window opens.
void SummonModel::InitSCSummonHero(const msg::SCSummonHero& reply) {
  HOTFIX(this, reply);
  // Writes into the shared pool record, so the countdown in OnUpdate goes on from the server's new
  // value.
  if (FreeDSummonInfo) FreeDSummonInfo->setNextFreeSummonTime(reply.getFreeSummonTime());
  SummonResultList.assign(reply.getResult().begin(), reply.getResult().end());
  SummonShowList.clear();
  AdditionalSummonCntList.clear();
  AdditionalSummonShowList.clear();

  if (CurSummonType == SummonTypeEnum::SuperElement) {
    // Moves experience heroes behind the other results and keeps the order within both groups.
    std::ranges::stable_partition(SummonResultList, [](const msg::DBonus& bonus) {
      return !IsExperienceHero(bonus.getAmountType());
    });
    for (const msg::DBonus& bonus : SummonResultList) {
      const auto type = SummonBonusType(bonus.getType());
      const bool unit = type == SummonBonusType::Troop || type == SummonBonusType::Artifact;
      const Ptr<const ConfHero> hero = ConfHero::Get(bonus.getAmountType());
      // Only troops, artifacts and known heroes that give no experience are shown; experience
      // heroes remain in SummonResultList alone.
      if (unit || (hero && hero->exp != 1)) SummonShowList.push_back(bonus);
    }
  } else {
    SummonShowList = SummonResultList;
    // Only this kind uses the additional lists. They were cleared above, so another kind never
    // shows those of an earlier summon.
    if (CurSummonType == SummonTypeEnum::Harvest) {
      const auto& counts = reply.getAdditionalSummonCnt();
      AdditionalSummonCntList.insert(AdditionalSummonCntList.end(), counts.begin(), counts.end());
      const auto& more = reply.getAdditionalSummonResult();
      AdditionalSummonShowList.insert(AdditionalSummonShowList.end(), more.begin(), more.end());
    }
  }

  // The lists have to be filled before this, as the window is opened without parameters. The guide
  // moves on only after the window has been asked for.
  WindowManager::ShowWindow(ResultWindow(CurSummonType));
  GuideFacts::Instance().NextIfGuide();
  // The pool summoned from may not be set; then the summon still shows but is not reported.
  if (CurSummonGroups) {
    DataCollectionManager::Instance().SummonDataCollection(
        CurCollectData, CurSummonGroups->sn, CurSummonGroups->groupId,
        CurSummonGroups->troopGroupId, static_cast<int>(SummonType), IsGuid,
        reply.getSpecWeight() ? 1 : 0);
  }
}

void SummonModel::InitSCSummonHeroNew(const msg::SCSummonHeroNew& reply) {
  HOTFIX(this, reply);
  // Copies the results, the free time and the weight flag, then takes the common path. The
  // additional results of the old form stay empty.
  msg::SCSummonHero old;
  old.setResult(reply.getResult());
  old.setFreeSummonTime(reply.getFreeSummonTime());
  old.setSpecWeight(reply.getSpecWeight());
  InitSCSummonHero(old);
}

void SummonModel::InitSCSummonOpenSignBox(const msg::SCSummonOpenSignBox& reply) {
  HOTFIX(this, reply);
  RewardBoxParam box{.FromType = FromType::FROM_STAGE_LEVEL};
  // A reply without drop info still opens the window, with an empty default in its place.
  if (const auto drop = reply.getDropInfo()) box.DDropInfo = *drop;
  WindowManager::ShowWindow(WindowType::Window_SummonBoxGetReward, std::move(box));
}

void SummonModel::OnSCSummonOptionalHero(const msg::SCSummonOptionalHero& reply) {
  HOTFIX(this, reply);
  const Ptr<const msg::DSummonOptionalInfo> found = reply.getOptionalInfo();
  // The reply is stored in the pool at CurSummonIndex, so that index must still fit the present
  // list, which a newer pool reply may have replaced.
  if (found && SummonInfo && CurSummonIndex >= 0 &&
      CurSummonIndex < SummonInfo->getSummons().size()) {
    const msg::DSummonOptionalInfo& info = *found;
    // The choice is stored only if it passes this check, so a hero that does not belong to the
    // pool's options is ignored.
    if (GetContaintHeroID(info.getSummonSn(), info.getTypeId(), info.getIndex(),
                          info.getHeroId())) {
      auto& list = SummonInfo->mutableSummons().Mutable(CurSummonIndex)->mutableOptionInfoList();
      // Each index holds one choice: a second pick for index 2 overwrites the first, and a new
      // index adds an entry.
      const auto same =
          std::ranges::find(list, info.getIndex(), &msg::DSummonOptionalInfo::getIndex);
      if (same == list.end()) {
        list.Add()->CopyFrom(info);
      } else {
        same->CopyFrom(info);
      }
    }
  }
  // Sent even when nothing was stored, so listeners refresh after each reply and must cope with
  // unchanged data.
  Notify(ApplicationCMD::SUMMON_OPTIONAL_SELECT_HERO_REFRESH);
}

void SummonModel::RefreshSummonBox(int groupsn, int id, int sign) {
  HOTFIX(this, groupsn, id, sign);
  if (!SummonInfo) return;
  for (msg::DSummonInfo& record : SummonInfo->mutableSummons()) {
    const Ptr<const ConfSummonGroups> row = RowOf(record);
    // The three values together pick the pool. id is matched against the number of summons the
    // gift needs, which is why it can be subtracted below.
    if (!row || row->dropId != groupsn || row->getGiftNum != id || row->sign != sign) continue;
    // Takes off the price of the box, not the whole count: 12 summons with a box at 10 leave 2
    // towards the next.
    record.setSignBoxTimes(record.getSignBoxTimes() - id);
    // The box opened is one fewer of those the pool still holds.
    for (auto [has, get, set] : kBoxesLeft) {
      // A counter that was not sent stays unsent, and one at 0 does not go negative.
      if ((record.*has)() && (record.*get)() > 0) (record.*set)((record.*get)() - 1);
    }
  }
}

// ---- Questions

SummonRecord SummonModel::GetSummonInfo(int summonSN) const {
  HOTFIX_RETURN(this, summonSN);
  if (!SummonInfo) return nullptr;
  for (msg::DSummonInfo& record : SummonInfo->mutableSummons()) {
    // The result shares ownership with SummonInfo, and writing through it changes the model's own
    // record.
    if (record.getSummonSn() == summonSN) return {SummonInfo, &record};
  }
  return nullptr;
}

// Chooses the pool for the first-summon window. row is cleared at the start, so it is null
// whenever the answer is false.
bool SummonModel::TryGetSummonFirstData(Ptr<const ConfSummonGroups>& row) const {
  HOTFIX_RETURN(this, row);
  row = nullptr;
  if (!SummonInfo || SummonInfo->getSummons().empty()) return false;
  const auto& summons = SummonInfo->getSummons();
  if (summons.size() >= 2) {
    const Ptr<const ConfSummonGroups> second = RowOf(summons.at(1));
    // The second pool by priority wins over the first when it is a hero pool of priority 400. In
    // other cases the top pool is taken, which fails only if it has no config row.
    if (second && KindOf(*second) == SummonTypeEnum::Hero &&
        second->priority == kYearCardPriority) {
      row = second;
      return true;
    }
  }
  row = RowOf(summons.at(0));
  return row != nullptr;
}

bool SummonModel::IsHaveFreeSummon() const {
  HOTFIX_RETURN(this);
  if (!SummonInfo) return false;
  const ItemModel& items = ItemModel::Instance();
  return std::ranges::any_of(SummonInfo->getSummons(), [&](const msg::DSummonInfo& record) {
    const Ptr<const ConfSummonGroups> row = RowOf(record);
    // The second test matters for a pool whose token count is 0: holding none would pass the
    // first.
    return row && items.GetNumByID(row->tokenSn) >= row->tokenCnt &&
           items.GetNumByID(row->tokenSn) > 0;
  });
}

int SummonModel::GetFreeSummonNum() const {
  HOTFIX_RETURN(this);
  if (!SummonInfo) return 0;
  int count = 0;
  const ItemModel& items = ItemModel::Instance();
  for (const msg::DSummonInfo& record : SummonInfo->getSummons()) {
    const Ptr<const ConfSummonGroups> row = RowOf(record);
    // Also keeps the division below from dividing by zero.
    if (!row || row->tokenCnt <= 0) continue;
    const int held = items.GetNumByID(row->tokenSn);
    // Whole summons only: 25 tokens at 10 each add 2.
    if (held >= row->tokenCnt) count += held / row->tokenCnt;
  }
  // Zero or less means the wait is over. The countdown can end below zero, so a test for exactly 0
  // would miss it.
  if (FreeDSummonInfo && FreeDSummonInfo->getNextFreeSummonTime() <= 0) {
    count += PlayerModel::Instance().IsVip() ? 2 : 1;
  }
  return count;
}

int SummonModel::GetFreeSummonBadge() const {
  HOTFIX_RETURN(this);
  // The bag of a session that has just begun is not known yet; the pools may be a session old.
  if (SummonInfo && ItemModel::Instance().IsInit()) return GetFreeSummonNum();
  const ClientData& saved = ClientData::Instance();
  const int64_t seen_at = saved.GetSummonFreeTime2();
  // Nothing has been saved yet, so there is no time to reckon from.
  if (seen_at <= 0) return 0;
  // Both parts are in seconds: seen at 1000 with 90 left means free from 1090 on.
  const int64_t free_at = seen_at + saved.GetSummonFreeTime();
  if (PlayerInfoModel::Instance().CurrentTimestamp() < free_at) return 0;
  return PlayerModel::Instance().IsVip() ? 2 : 1;
}

namespace {

// Holds the player's id, so several players on one device keep separate flags. It is built at each
// call, unlike cacheStringKey.
std::string SummonFirstKey() {
  return fmt::format("SummonFirstMet_{}", PlayerModel::Instance().ID());
}

}  // namespace

bool SummonModel::HasMetSummonFirst() const {
  HOTFIX_RETURN(this);
  // A missing entry reads as 0, so a new player has not met it.
  return Service<Preferences>().GetInt(SummonFirstKey(), 0) == 1;
}

void SummonModel::SetMetSummonFirst(bool met) {
  HOTFIX(this, met);
  Preferences& preferences = Service<Preferences>();
  preferences.SetInt(SummonFirstKey(), met ? 1 : 0);
  preferences.Save();
}

std::vector<int> SummonModel::ClickCache() const {
  HOTFIX_RETURN(this);
  // Parsed from the preferences at each call; when testing many pools, read it once and pass it
  // on, as GetNewSummonCount does.
  return SplitCache(Service<Preferences>().GetString(cacheStringKey));
}

bool SummonModel::IsSummonItemCanShowNew(const ConfSummonGroups& row) const {
  HOTFIX_RETURN(this, row);
  return row.isActivity == 1 && !Contains(ClickCache(), row.sn);
}

void SummonModel::AddToClickCache(int sn) {
  HOTFIX(this, sn);
  std::vector<int> sns = ClickCache();
  // Moves a known sn to the end instead of adding it twice: "3_5" with 3 becomes "5_3".
  if (const auto first = std::ranges::find(sns, sn); first != sns.end()) sns.erase(first);
  sns.push_back(sn);
  Preferences& preferences = Service<Preferences>();
  // The separator must stay the one SplitCache looks for, or saved lists can no longer be read.
  preferences.SetString(cacheStringKey, fmt::format("{}", fmt::join(sns, "_")));
  preferences.Save();
}

int SummonModel::CountNew(const std::map<int, std::vector<int>>& previews,
                          const std::vector<int>& clicked) const {
  HOTFIX_RETURN(this, previews, clicked);
  int count = 0;
  for (const auto& [sn, preview] : previews) {
    const Ptr<const ConfSummonGroups> row = ConfSummonGroups::Get(sn);
    // Keys without a config row are passed over, so a map that also holds other keys can be
    // counted.
    if (row && row->isActivity == 1 && !Contains(clicked, sn)) ++count;
  }
  return count;
}

// Only the pools with a preview count: the troop groups' keys are no pool sns.
int SummonModel::GetNewSummonCount() const {
  HOTFIX_RETURN(this);
  return CountNew(SummonResultDropTroopDic, ClickCache());
}

// Orders by falling priority: 300 against 200 gives -1 and goes first. A record without a config
// row counts as priority 0. InitSummonInfo sorts by a result below zero, so equal priorities must
// give 0.
int SummonModel::SortArr(const msg::DSummonInfo& a, const msg::DSummonInfo& b) {
  HOTFIX_RETURN(nullptr, a, b);
  const Ptr<const ConfSummonGroups> first = RowOf(a);
  const Ptr<const ConfSummonGroups> second = RowOf(b);
  const int p1 = first ? first->priority : 0;
  const int p2 = second ? second->priority : 0;
  return p1 > p2 ? -1 : p1 < p2 ? 1 : 0;
}

void SummonModel::ReopenCurrentSummonWindow(std::optional<int> index) {
  HOTFIX(this, index);
  const int window = PoolWindowOf(static_cast<int>(CurSummonType));
  // The index is passed only if there is one, so a window can tell "no index" from index 0.
  if (index) {
    WindowManager::ShowWindow(window, *index);
  } else {
    WindowManager::ShowWindow(window);
  }
  // The hub row that a summoning step pointed at has been tapped.
  constexpr int kHubRowSteps[] = {120003, 160003, 1051003};
  // The guide advances only on these three steps; on others, opening a pool leaves it where it is.
  if (std::ranges::count(kHubRowSteps, GuideFacts::Instance().Id()) > 0)
    GuideFacts::Instance().Next();
}

// Takes a plain int because one of the kinds it knows, 19, is given as a number here and shares
// the window of LegendTroop. An unknown kind gets the general info window, so there is always an
// id to open.
int PoolWindowOf(int mutex) {
  constexpr int kLegendTroops = 19;
  switch (mutex) {
    case static_cast<int>(SummonTypeEnum::Atlan_Rurozuvi):
      return WindowType::Window_SummonAtlanInfo;
    case static_cast<int>(SummonTypeEnum::Artifact): return WindowType::Window_SummonArtifactInfo;
    case static_cast<int>(SummonTypeEnum::Tavern_S2): return WindowType::Window_SummonTavernInfo;
    case static_cast<int>(SummonTypeEnum::Zuvevuv_S3): return WindowType::Window_SummonZuvevuvInfo;
    case static_cast<int>(SummonTypeEnum::RadodivTower):
      return WindowType::Window_SummonRadodivTowerInfo;
    case static_cast<int>(SummonTypeEnum::SummonOptional): return WindowType::Window_SummonOptional;
    case static_cast<int>(SummonTypeEnum::SummonS4): return WindowType::Window_SummonS4;
    case static_cast<int>(SummonTypeEnum::SummonMystery): return WindowType::Window_SummonMystery;
    case static_cast<int>(SummonTypeEnum::SummonS5): return WindowType::Window_SummonS5;
    case static_cast<int>(SummonTypeEnum::SuperElement):
      return WindowType::Window_SummonSuperElement;
    case static_cast<int>(SummonTypeEnum::LegendTroop):
    case kLegendTroops: return WindowType::Window_LegendTroopInfo;
    // The common, troop, hero and element pools, and kinds without a window of their own.
    default: return WindowType::Window_SummonInfo;
  }
}

std::string FreeSummonsText(int left) {
  // The counted text is used from 2 up; 1, and also 0 or less, gives the text without a number.
  return left > 1 ? Tr("summon_free_txt_002", left) : Tr("building_button_free_txt_001");
}

void SummonModel::OnUpdate() {
  HOTFIX(this);
  const double now = Clock::RealTime();
  // Runs with each update but acts at most once a second, since the step below takes off a full
  // second.
  if (now - oldTime < kCountDownStep) return;
  oldTime = now;
  // Stops once the value falls below 1: 1500 goes to 500, then to -500, and stays there. Readers
  // therefore test for zero or less.
  if (FreeDSummonInfo && FreeDSummonInfo->getNextFreeSummonTime() >= 1) {
    FreeDSummonInfo->setNextFreeSummonTime(FreeDSummonInfo->getNextFreeSummonTime() - kCountDownMs);
  }
}
