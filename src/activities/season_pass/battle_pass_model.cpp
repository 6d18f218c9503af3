/*
 * Keeps the current season in one BattlePassData, created when first needed, and merges the
 * server's pushes into it. Progress and configuration of a quest or level may come in either
 * order; both land in one shared record, found by serial or level number. BattlePassModel takes
 * the messages: a push changes the data, then the red dots are counted again, then the listeners
 * are told, so that they read the new state. Replies to claims and purchases change no data here;
 * they are passed on, or shown as a reward box, only on success.
 */
#include "activities/season_pass/battle_pass_model.h"

#include <algorithm>
#include <cmath>

#include "activities/params.h"
#include "campaign/model/world_map_model.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_constants.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/storage/preferences.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"

namespace {

constexpr int kSuccess = 0;

// A missing row and a value that is not a number both give 0. For the level gates below, 0 holds
// no player back.
int ReadConstant(std::string_view key) {
  const auto row = ConfConstants::Get(key);
  return row ? ParseNumber<int>(row->value).value_or(0) : 0;
}

int64_t NowMs() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond(); }
int PlayerLevel() { return PlayerFacts::Instance().level(); }

}  // namespace

// ---- Records

void BattlepassTemplate::SetBattlepassTemplate(const msg::DActivityBattlepassTemplateConf* conf) {
  HOTFIX(this, conf);
  // Cleared before the null check, so that a season without a template does not keep the texts of
  // the one before.
  Reset();
  if (!conf) return;
  Name = conf->getName();
  SubName = conf->getSubname();
  Icon = conf->getIcon();
}

// Leaves Process and Flag alone, so a configuration that comes after the progress does not wipe
// it.
void BattlepassQuestInfo::SetBattlepassQuestInfo(const msg::DActivityBattlepassQuestConf& conf) {
  HOTFIX(this, conf);
  Sn = conf.getSn();
  Icon = conf.getIcon();
  Name = conf.getName();
  Description = conf.getDescription();
  UiFlag = conf.getUiFlag();
  Type = conf.getType();
  NextQuestId = conf.getNextQuestId();
  ObjectiveType = conf.getObjectiveType();
  ObjectiveParam1 = conf.getObjectiveParam1();
  ObjectiveParam2 = conf.getObjectiveParam2();
  ObjectiveValue = conf.getObjectiveValue();
  RewardExpCount = conf.getRewardExpCount();
}

void BattlepassQuestInfo::SetBattlepassQuestInfo(
    const msg::DActivityBattlepassQuestInfo& progress) {
  HOTFIX(this, progress);
  Process = progress.getProcess();
  Flag = progress.getFlag();
}

// This push carries only the progress; Flag keeps what the last BattlepassQuestInfo message said.
void BattlepassQuestInfo::SetBattlepassQuestInfo(
    const msg::SCActivityBattlepassQuestUpdate& update) {
  HOTFIX(this, update);
  Process = update.getProcess();
}

// Flag is not touched, because the claims may have been read before the configuration, as they are
// in SCActivityBattlepassInit.
void BattlepassLevelInfo::SetBattlepassLevelInfo(const msg::DActivityBattlepassLevelConf& conf) {
  HOTFIX(this, conf);
  Level = conf.getLevel();
  ReqExp = conf.getReqExp();
  FreePassRewardType = conf.getFreePassRewardType();
  FreePassRewardId = conf.getFreePassRewardId();
  FreePassRewardCount = conf.getFreePassRewardCount();
  FreePassUIFlag = conf.getFreePassUIFlag();
  BattlePassRewardType = conf.getBattlePassRewardType();
  BattlePassRewardId = conf.getBattlePassRewardId();
  BattlePassRewardCount = conf.getBattlePassRewardCount();
  BattlePassUIFlag = conf.getBattlePassUIFlag();
  ReviewLevel = conf.getReviewLevel();
  ReqGemsPerExp = conf.getReqGemsPerExp();
}

// ---- One season

std::vector<BattlePassData::Quest> BattlePassData::GetBattlepassQuestInfos(int type) const {
  HOTFIX_RETURN(this, type);
  std::vector<Quest> quests;
  for (const auto& [sn, quest] : m_BattlepassQuestInfoDict) {
    if (quest->Type == type) quests.push_back(quest);
  }
  std::ranges::stable_sort(quests, {}, &BattlepassQuestInfo::Sn);
  return quests;
}

std::vector<BattlePassData::LevelRecord> BattlePassData::GetBattlepassLevelInfos() const {
  HOTFIX_RETURN(this);
  std::vector<LevelRecord> levels;
  for (const auto& [level, record] : m_BattlepassLevelInfoDict) levels.push_back(record);
  std::ranges::stable_sort(levels, {}, &BattlepassLevelInfo::Level);
  return levels;
}

// A level that is found comes back as the shared stored record, so writing to it changes the
// season.
BattlePassData::LevelRecord BattlePassData::GetBattlepassLevelInfo(int level) const {
  HOTFIX_RETURN(this, level);
  const auto found = m_BattlepassLevelInfoDict.find(level);
  return found != m_BattlepassLevelInfoDict.end() ? found->second
                                                  : std::make_shared<BattlepassLevelInfo>();
}

// SetLevelConf appends in the order of arrival, so the sorting is done here, before anyone reads;
// that is why this method is not const.
const std::vector<int32_t>& BattlePassData::ReviewLevels() {
  std::ranges::sort(m_ReviewLevels);
  return m_ReviewLevels;
}

int BattlePassData::GetReviewLevelsIndex(int level) {
  HOTFIX_RETURN(this, level);
  const std::vector<int32_t>& levels = ReviewLevels();
  // With preview levels 5, 10 and 20, level 7 gives index 1, level 10 also 1, and level 25, past
  // them all, 0.
  const auto found = std::ranges::find_if(levels, [&](int32_t each) { return each >= level; });
  return found == levels.end() ? 0 : static_cast<int>(found - levels.begin());
}

// A record first met in progress knows its serial, so that it is never listed as quest 0.
BattlepassQuestInfo& BattlePassData::quest(int32_t sn) {
  // Looking up a new serial puts a null pointer into the map. It is filled at once, since the
  // loops over the map use its records without a null check.
  Quest& quest = m_BattlepassQuestInfoDict[sn];
  if (!quest) {
    quest = std::make_shared<BattlepassQuestInfo>();
    quest->Sn = sn;
  }
  return *quest;
}

void BattlePassData::SetQuestProgress(const msg::DActivityBattlepassQuestInfo& progress) {
  HOTFIX(this, progress);
  quest(progress.getQuestSn()).SetBattlepassQuestInfo(progress);
}

void BattlePassData::SetQuestConf(const msg::DActivityBattlepassQuestConf& conf) {
  HOTFIX(this, conf);
  quest(conf.getSn()).SetBattlepassQuestInfo(conf);
}

void BattlePassData::SetLevelConf(const msg::DActivityBattlepassLevelConf& conf) {
  HOTFIX(this, conf);
  // The record may already exist from a claim; it is then completed in place, so its Flag
  // survives.
  LevelRecord& record = m_BattlepassLevelInfoDict[conf.getLevel()];
  if (!record) record = std::make_shared<BattlepassLevelInfo>();
  record->SetBattlepassLevelInfo(conf);
  // The top level is the highest one configured, whatever order the levels and claims came in.
  if (!m_LastBattlepassLevelInfo || record->Level > m_LastBattlepassLevelInfo->Level)
    m_LastBattlepassLevelInfo = record;
  // Several levels may name the same preview level: if levels 1 to 5 all name 5, it is listed
  // once.
  if (std::ranges::find(m_ReviewLevels, conf.getReviewLevel()) == m_ReviewLevels.end())
    m_ReviewLevels.push_back(conf.getReviewLevel());
}

// Merges rather than replaces: a field that the message leaves out keeps its value, so an update
// may carry the experience alone. Fields that should start from 0 in a new season rely on the
// Reset in SCActivityBattlepassInit.
void BattlePassData::SetBattlePassInfo(const msg::DActivityBattlepass* info) {
  HOTFIX(this, info);
  if (!info) return;
  if (info->payFlagSpecified()) PayFlag = info->getPayFlag();
  if (info->levelSpecified()) Level = info->getLevel();
  if (info->expSpecified()) Exp = info->getExp();
  if (info->storeExpSpecified()) StoreExp = info->getStoreExp();
  for (const msg::DActivityBattlepassRewardInfo& claim : info->getRewardInfo()) {
    LevelRecord& record = m_BattlepassLevelInfoDict[claim.getLevel()];
    // Like a quest, a level first met in a claim knows its number.
    if (!record) {
      record = std::make_shared<BattlepassLevelInfo>();
      record->Level = claim.getLevel();
    }
    // Picks the overload for claims, which sets only Flag; the rewards and costs of the level
    // stay.
    record->SetBattlepassLevelInfo(claim);
  }
  for (const msg::DActivityBattlepassQuestInfo& progress : info->getQuestInfo()) {
    SetQuestProgress(progress);
  }
}

void BattlePassData::Reset() {
  HOTFIX(this);
  Sn = Id = PayFlag = Level = Exp = StoreExp = 0;
  StartTime = EndTime = 0;
  BattlepassTemplate = {};
  m_BattlepassQuestInfoDict.clear();
  m_BattlepassLevelInfoDict.clear();
  m_ReviewLevels.clear();
}

void BattlePassData::SCActivityBattlepassInit(const msg::SCActivityBattlepassInit& init) {
  HOTFIX(this, init);
  Reset();
  // SetLevelConf replaces the top level only with a higher one. If the old one stayed, a season of
  // 30 levels after one of 50 would still report 50.
  m_LastBattlepassLevelInfo = nullptr;
  Sn = init.getSn();
  StartTime = init.getStartTime();
  EndTime = init.getEndTime();
  // Progress is read before the configuration. This works because quest() and the level map give
  // both the same record.
  SetBattlePassInfo(init.getBattlepass().Get());
  const auto conf = init.getBattlepassConf();
  // Without a configuration the season still has its times, progress and claims, but Id stays 0
  // and the template empty.
  if (!conf) return;
  Id = conf->getBattlepassSn();
  BattlepassTemplate.SetBattlepassTemplate(conf->getTempConf().Get());
  for (const msg::DActivityBattlepassQuestConf& quest : conf->getQuestConfs()) SetQuestConf(quest);
  for (const msg::DActivityBattlepassLevelConf& level : conf->getLevelConfs()) SetLevelConf(level);
}

void BattlePassData::SCActivityBattlepassUpdate(const msg::SCActivityBattlepassUpdate& update) {
  HOTFIX(this, update);
  SetBattlePassInfo(update.getBattlepass().Get());
  // Added and changed quests go the same way, since quest() creates the record if it is new.
  for (const msg::DActivityBattlepassQuestInfo& added : update.getAdd()) SetQuestProgress(added);
  for (const msg::DActivityBattlepassQuestInfo& changed : update.getMod())
    SetQuestProgress(changed);
  // Removal comes after the additions, so a serial in both lists ends up removed. A configuration
  // for it further down would create a fresh record with no progress.
  for (const int32_t removed : update.getDel()) m_BattlepassQuestInfoDict.erase(removed);
  for (const msg::DActivityBattlepassQuestConf& quest : update.getQuestConfs()) SetQuestConf(quest);
}

void BattlePassData::SCActivityBattlepassQuestUpdate(
    const msg::SCActivityBattlepassQuestUpdate& update) {
  HOTFIX(this, update);
  // A serial not seen before gets a record here too, holding just its number and progress until
  // its configuration comes.
  quest(update.getQuestSn()).SetBattlepassQuestInfo(update);
}

// Counts the quests that are done but not collected. The season runs from StartTime up to, but not
// including, EndTime; outside it, or below the feature's level, the count is 0.
int BattlePassData::GetQuestRedPoint() const {
  HOTFIX_RETURN(this);
  const int64_t now = NowMs();
  if (EndTime <= now || StartTime > now) return 0;
  if (PlayerLevel() < BattlePassModel::BATTLEPASS_FEATURE_OPEN_LEVEL()) return 0;
  return static_cast<int>(std::ranges::count_if(m_BattlepassQuestInfoDict, [](const auto& entry) {
    return !entry.second->IsCollected() && entry.second->IsDone();
  }));
}

// Counts levels, not rewards: one with both its rewards open adds 1. Unlike the quest count it
// does not ask for EndTime, and its gate is the icon's level, not the feature's.
int BattlePassData::GetLevelRewardRedPoint() const {
  HOTFIX_RETURN(this);
  if (StartTime > NowMs()) return 0;
  if (PlayerLevel() < BattlePassModel::BATTLEPASS_ICON_APPEAR_LEVEL()) return 0;
  const bool paid = PayFlag == BattlePassModel::kPaid;
  int count = 0;
  // At level 3 with level 1 fully claimed, level 2 claimed on the free side and level 3 untouched,
  // a paid pass gives 2. An unpaid one gives 1 if level 3 has a free reward, otherwise 0.
  for (const auto& [level, record] : m_BattlepassLevelInfoDict) {
    if (record->Level > Level) continue;
    switch (record->Flag) {
      case BattlepassLevelInfo::kNoneClaimed: count += record->HasFreeReward() || paid; break;
      case BattlepassLevelInfo::kFreeClaimed: count += paid; break;
      default: break;
    }
  }
  return count;
}

// The pass window's tabs show the two counts, so they are set with the entry's sum: a push that
// comes while the window is open, or before it opens, leaves no tab behind.
void BattlePassData::UpdateRedPoint() const {
  HOTFIX(this);
  const int quests = GetQuestRedPoint();
  const int levels = GetLevelRewardRedPoint();
  RedDotManager& dots = RedDotManager::Instance();
  dots.SetPoint(RedDotType::BattlePass_Challengs, quests);
  dots.SetPoint(RedDotType::BattlePass_Rewards, levels);
  dots.SetPoint(RedDotType::BattlePass, quests + levels);
}

// ---- The model

int BattlePassModel::BATTLEPASS_FEATURE_OPEN_LEVEL() {
  HOTFIX_RETURN(nullptr);
  return ReadConstant("BATTLEPASS_FEATURE_OPEN_LEVEL");
}
int BattlePassModel::BATTLEPASS_ICON_APPEAR_LEVEL() {
  HOTFIX_RETURN(nullptr);
  return ReadConstant("BATTLEPASS_ICON_APPEAR_LEVEL");
}
int BattlePassModel::BATTLEPASS_ICON_APPEAR_BEFORE_SECS() {
  HOTFIX_RETURN(nullptr);
  return ReadConstant("BATTLEPASS_ICON_APPEAR_BEFORE_SECS");
}

int BattlePassModel::LevelCost(const BattlepassLevelInfo& next, int exp) {
  HOTFIX_RETURN(nullptr, next, exp);
  // With 100 needed, 39 held and 0.5 gems per point, 61 are missing, which makes 30.5 and so 31
  // gems. Experience beyond the need costs 0, never a negative price.
  const int missing = std::max(0, next.ReqExp - exp);
  return SaturateCast<int>(std::ceil(static_cast<float>(missing) * next.ReqGemsPerExp));
}

namespace {

constexpr int kNoticeAfterLevel = 10106;

// The key is per player and its value is the season's serial, so a new serial makes the notice due
// again without clearing anything.
std::string NoticeKey() { return Format("BattlePassOpen_{0}", PlayerFacts::Instance().id()); }

}  // namespace

bool BattlePassModel::IsOpenNoticeDue() const {
  HOTFIX_RETURN(this);
  // The serial is 0 when the data was created by an update before any init; there is no season to
  // announce then.
  if (!m_BattlePassData || m_BattlePassData->Sn == 0) return false;
  const std::vector<int>& passed = WorldMapModel::Instance().PassNomalLevelIds();
  if (std::ranges::find(passed, kNoticeAfterLevel) == passed.end()) return false;
  return Service<Preferences>().GetInt(NoticeKey()) != m_BattlePassData->Sn;
}

void BattlePassModel::ShowOpenNotice() {
  HOTFIX(this);
  if (!IsOpenNoticeDue()) return;
  // Stored before the window opens, so a second call finds the notice no longer due.
  Service<Preferences>().SetInt(NoticeKey(), m_BattlePassData->Sn);
  const ::BattlepassTemplate& conf = m_BattlePassData->BattlepassTemplate;
  // A template without a name falls back to the general title; the description has no such
  // fallback.
  WindowManager::ShowWindow(
      WindowType::Window_BattlePassOpen,
      BattlePassOpenParam{
          .TitleText = Tr(conf.Name.empty() ? "ui_battlepass_open_title" : conf.Name),
          .DescText = Tr(conf.SubName)});
}

BattlePassModel::BattlePassModel() {
  Listen(ApplicationCMD::SCHumanUpdate, {this, &BattlePassModel::OnPlayerUpdate});
}

void BattlePassModel::OnPlayerUpdate() {
  HOTFIX(this);
  // Goes round Data(), so that a player update before the first season push does not create an
  // empty season.
  if (m_BattlePassData) m_BattlePassData->UpdateRedPoint();
}

BattlePassData& BattlePassModel::Data() {
  // The leading :: is needed: inside this class the plain name means the member function
  // BattlePassData(), which hides the type.
  if (!m_BattlePassData) m_BattlePassData = std::make_unique<::BattlePassData>();
  return *m_BattlePassData;
}

// Before the first season push this is an empty list, so callers need no null check of their own.
std::vector<BattlePassData::Quest> BattlePassModel::GetBattlepassQuestInfos(int type) const {
  HOTFIX_RETURN(this, type);
  return m_BattlePassData ? m_BattlePassData->GetBattlepassQuestInfos(type)
                          : std::vector<::BattlePassData::Quest>{};
}

std::vector<BattlePassData::LevelRecord> BattlePassModel::GetBattlepassLevelInfos() const {
  HOTFIX_RETURN(this);
  return m_BattlePassData ? m_BattlePassData->GetBattlepassLevelInfos()
                          : std::vector<::BattlePassData::LevelRecord>{};
}

void BattlePassModel::OnSCActivityBattlepassInit(const msg::SCActivityBattlepassInit& init) {
  HOTFIX(this, init);
  // Data first, then the dots, then the listeners: in another order the dots or a window would be
  // drawn from the previous season.
  Data().SCActivityBattlepassInit(init);
  Data().UpdateRedPoint();
  Notify(ApplicationCMD::SCActivityBattlepassInit, init);
  Notify(ApplicationCMD::MAIN_UI_GIFT_UPDATE);
}

void BattlePassModel::OnSCActivityBattlepassUpdate(const msg::SCActivityBattlepassUpdate& update) {
  HOTFIX(this, update);
  Data().SCActivityBattlepassUpdate(update);
  Data().UpdateRedPoint();
  Notify(ApplicationCMD::SCActivityBattlepassUpdate, update);
}

void BattlePassModel::OnSCActivityBattlepassQuestUpdate(
    const msg::SCActivityBattlepassQuestUpdate& update) {
  HOTFIX(this, update);
  // Progress for a quest does not create the season data, unlike the two pushes above. Without a
  // season the message is only passed on.
  if (m_BattlePassData) {
    m_BattlePassData->SCActivityBattlepassQuestUpdate(update);
    m_BattlePassData->UpdateRedPoint();
  }
  Notify(ApplicationCMD::SCActivityBattlepassQuestUpdate, update);
}

// Nothing is marked as collected here: the quest's Flag changes when an init or update push brings
// it. On a failed reply the listeners hear nothing.
void BattlePassModel::OnSCActivityBattlepassGainQuestReward(
    const msg::SCActivityBattlepassGainQuestReward& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getRet() == kSuccess)
    Notify(ApplicationCMD::SCActivityBattlepassGainQuestReward, reply);
}

void BattlePassModel::OnSCActivityBattlepassGainStoreExp(
    const msg::SCActivityBattlepassGainStoreExp& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getRet() == kSuccess) Notify(ApplicationCMD::SCActivityBattlepassGainStoreExp, reply);
}

void BattlePassModel::OnSCActivityBattlepassGainLevelReward(
    const msg::SCActivityBattlepassGainLevelReward& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getRet() != kSuccess) return;
  RewardBoxParam box;
  box.FromType = FromType::FROM_ALLIANCEWAR;
  box.TitleText = Tr("ui_battlepass_rewards_level_reward_title");
  box.SubTitleText = Tr("ui_battlepass_rewards_level_reward_desc");
  // A reply without a drop still opens the box, with its drop left at the default.
  if (const auto drop = reply.getDropInfo()) box.DDropInfo = *drop;
  // Listeners are told from the box's Ok action, not when the reply arrives. The reply is captured
  // by value, because the action runs after this method has returned and its reference may be
  // gone.
  box.Ok = Action(Owner::Forever(),
                  [reply] { Notify(ApplicationCMD::SCActivityBattlepassGainLevelReward, reply); });
  ShowRewardBox(std::move(box));
}

void BattlePassModel::OnSCActivityBattlepassBuyLevelExp(
    const msg::SCActivityBattlepassBuyLevelExp& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getRet() == kSuccess) Notify(ApplicationCMD::SCActivityBattlepassBuyLevelExp, reply);
}

void BattlepassTemplate::Reset() {
  HOTFIX(this);
  *this = {};
}

// The level number is not set here; SetBattlePassInfo gives it to a new record before this call.
void BattlepassLevelInfo::SetBattlepassLevelInfo(const msg::DActivityBattlepassRewardInfo& claim) {
  HOTFIX(this, claim);
  Flag = claim.getFlag();
}
