// The season pass: seasons of thirty days, quests that earn pass experience, and a free and a paid
// reward at each level. The daily quests begin anew at midnight. The experience that an ended
// season had not yet turned into a level is kept for the next, where it waits to be collected; a
// level can be bought for gems, and the paid tier in the store once the first chapter is behind.
#include <algorithm>

#include "activities/season_pass/battle_pass_model.h"
#include "config/tables/conf_chapter_list.h"
#include "protocol/battle_pass.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/events.h"
#include "sandbox/server/rules/store.h"
#include "sandbox/server/units.h"

namespace sandbox {
namespace {

constexpr int kSeason = 1;
constexpr int kPassConf = 1;
constexpr int kLevels = 10;
constexpr int kExpPerLevel = 100;
constexpr int64_t kDayMs = 86'400'000;
constexpr int kSeasonDays = 30;
constexpr int kPaid = 1;
constexpr int kSuccess = 0;
constexpr int kRefused = 1;
constexpr int kPaidTier = 150101;  // The sell row and package of the paid tier.
constexpr float kGemsPerExp = 0.5F;
constexpr int kSummonQuest = 102;
constexpr int kBattleQuest = 103;
constexpr int kVideoQuest = 104;
constexpr int kChapterQuest = 201;
constexpr int kHeroLevelQuest = 202;
constexpr int kWatchVideo = 13;  // The objective of a quest done by watching a video.

enum LevelFlag { kNoneClaimed = 0, kFreeClaimed = 1, kPaidClaimed = 2, kBothClaimed = 3 };

struct Quest {
  int sn;
  int type;  // 0 main, 1 daily
  const char* name;
  int target;
  int exp;
  int done_at_start;
  const char* icon;
  int objective = 0;
};

// The sample quests. Logging in is done at the start of each day; the hero quest shows the level of
// the player's highest hero; the others count what the player does.
constexpr Quest kQuests[] = {
    {101, 1, "ui_battlepass_quest_login", 1, 60, 1, "quest_login"},
    {kSummonQuest, 1, "ui_battlepass_quest_summon", 3, 80, 0, "quest_summon"},
    {103, 1, "ui_battlepass_quest_battle", 5, 100, 0, "quest_battle"},
    {kVideoQuest, 1, "ui_battlepass_quest_video", 1, 50, 0, "quest_video", kWatchVideo},
    {kChapterQuest, 0, "ui_battlepass_quest_chapter", 1, 150, 0, "quest_chapter"},
    {kHeroLevelQuest, 0, "ui_battlepass_quest_hero_level", 10, 200, 0, "quest_hero"},
};

Goods FreeReward(int level) {
  return level % 2 == 1 ? Goods::Gems(20 * level) : Goods::Item(4001, level / 2);
}
Goods PaidReward(int level) {
  return level % 3 == 0 ? Goods::Item(5001, 1) : Goods::Gems(50 * level);
}

int64_t& SeasonStart(Player& player) { return player.Number("season pass start"); }
int64_t SeasonEnd(Player& player) { return SeasonStart(player) + kSeasonDays * kDayMs; }

// The day whose daily quests the account holds.
int64_t& QuestDay(Player& player) { return player.Number("season pass quest day"); }

msg::DActivityBattlepass& Progress(Player& player) {
  auto& pass = player.State<msg::DActivityBattlepass>("season pass");
  if (pass.questinfo_size() == 0) {
    pass.setPayFlag(0);
    pass.setLevel(0);
    pass.setExp(0);
    pass.setStoreExp(0);
  }
  // Also the quests that came after the account's season began.
  for (const Quest& quest : kQuests) {
    if (std::ranges::any_of(pass.getQuestInfo(),
                            [&](const auto& info) { return info.getQuestSn() == quest.sn; })) {
      continue;
    }
    auto& info = *pass.add_questinfo();
    info.setQuestSn(quest.sn);
    info.setProcess(quest.done_at_start * quest.target);
    info.setFlag(0);
  }
  return pass;
}

msg::DActivityBattlepassConf Conf() {
  msg::DActivityBattlepassConf conf;
  conf.setBattlepassSn(kPassConf);
  conf.mutable_tempconf()->setName("ui_battlepass_season_name");
  conf.mutable_tempconf()->setSubname("ui_battlepass_season_subname");
  conf.mutable_tempconf()->setIcon("");
  for (const Quest& quest : kQuests) {
    auto& row = *conf.add_questconfs();
    row.setSn(quest.sn);
    row.setIcon(quest.icon);
    row.setName(quest.name);
    row.setDescription(std::string(quest.name) + "_desc");
    row.setUiFlag(0);
    row.setType(quest.type);
    row.setNextQuestId(0);
    row.setObjectiveType(quest.objective);
    row.setObjectiveParam1("");
    row.setObjectiveParam2("");
    row.setObjectiveValue(quest.target);
    row.setRewardExpCount(quest.exp);
  }
  for (int level = 1; level <= kLevels; ++level) {
    const Goods free = FreeReward(level);
    const Goods paid = PaidReward(level);
    auto& row = *conf.add_levelconfs();
    row.setLevel(level);
    row.setReqExp(kExpPerLevel);
    row.setFreePassRewardType(static_cast<int>(free.kind));
    row.setFreePassRewardId(free.sn);
    row.setFreePassRewardCount(static_cast<int>(free.amount));
    row.setBattlePassRewardType(static_cast<int>(paid.kind));
    row.setBattlePassRewardId(paid.sn);
    row.setBattlePassRewardCount(static_cast<int>(paid.amount));
    row.setReviewLevel(((level - 1) / 5 + 1) * 5);
    row.setReqGemsPerExp(kGemsPerExp);
    row.setFreePassUIFlag(level % 5 == 0 ? 1 : 0);
    row.setBattlePassUIFlag(level % 5 == 0 ? 1 : 0);
  }
  return conf;
}

// The first season of an account began the day before it was made. When a season has ended, the
// next begins with the experience it left over waiting, and with the paid tier to buy again.
void BeginSeasonIfEnded(Player& player) {
  const int64_t today = player.Now() / kDayMs * kDayMs;
  if (SeasonStart(player) == 0) {
    SeasonStart(player) = today - kDayMs;
    QuestDay(player) = today;
  }
  if (player.Now() < SeasonEnd(player)) return;
  const msg::DActivityBattlepass ended = Progress(player);
  msg::DActivityBattlepass& pass = player.State<msg::DActivityBattlepass>("season pass");
  pass = {};
  Progress(player).setStoreExp(ended.getStoreExp() + ended.getExp());
  while (SeasonEnd(player) <= player.Now()) SeasonStart(player) += kSeasonDays * kDayMs;
  player.Number("season pass number") += 1;
  QuestDay(player) = today;
}

int SeasonSn(Player& player) {
  return kSeason + static_cast<int>(player.Number("season pass number"));
}

// At the first look on a new day the daily quests begin again; true when they did.
bool RenewDailyQuests(Player& player) {
  const int64_t today = player.Now() / kDayMs * kDayMs;
  if (QuestDay(player) >= today) return false;
  QuestDay(player) = today;
  for (auto& info : *Progress(player).mutable_questinfo()) {
    const auto* quest = std::ranges::find(kQuests, info.getQuestSn(), &Quest::sn);
    if (quest == std::end(kQuests) || quest->type != 1) continue;
    info.setProcess(quest->done_at_start * quest->target);
    info.setFlag(0);
  }
  return true;
}

// The hero quest's progress is the level of the highest hero, up to its target, and it never goes
// back. Gives its new progress when it moved, and 0 when not.
int TrackHeroLevel(Player& player) {
  const auto* quest = std::ranges::find(kQuests, kHeroLevelQuest, &Quest::sn);
  auto& infos = *Progress(player).mutable_questinfo();
  const auto info = std::ranges::find_if(
      infos, [](const auto& each) { return each.getQuestSn() == kHeroLevelQuest; });
  if (info == infos.end() || info->getFlag() != 0) return 0;
  int top = 0;
  for (const msg::DHero& hero : Heroes::All(player)) top = std::max(top, hero.getLevel());
  const int process = std::min(top, quest->target);
  if (process <= info->getProcess()) return 0;
  info->setProcess(process);
  return process;
}

void SendSeason(Player& player) {
  BeginSeasonIfEnded(player);
  RenewDailyQuests(player);
  TrackHeroLevel(player);
  msg::SCActivityBattlepassInit init;
  init.setSn(SeasonSn(player));
  init.setStartTime(SeasonStart(player));
  init.setEndTime(SeasonEnd(player));
  *init.mutable_battlepass() = Progress(player);
  *init.mutable_battlepassconf() = Conf();
  player.Send(init);
}

void PushProgress(Player& player) {
  msg::SCActivityBattlepassUpdate update;
  msg::DActivityBattlepass& pass = *update.mutable_battlepass();
  pass = Progress(player);
  player.Send(update);
}

void GainExp(msg::DActivityBattlepass& pass, int exp) {
  pass.setExp(pass.getExp() + exp);
  while (pass.getLevel() < kLevels && pass.getExp() >= kExpPerLevel) {
    pass.setExp(pass.getExp() - kExpPerLevel);
    pass.setLevel(pass.getLevel() + 1);
  }
  if (pass.getLevel() == kLevels) pass.setExp(0);
}

msg::SCActivityBattlepassGainQuestReward GainQuestReward(
    Player& player, const msg::CSActivityBattlepassGainQuestReward& request) {
  msg::SCActivityBattlepassGainQuestReward reply;
  reply.setRet(kRefused);
  msg::DActivityBattlepass& pass = Progress(player);
  const auto* quest = std::ranges::find(kQuests, request.getQuestSn(), &Quest::sn);
  auto& infos = *pass.mutable_questinfo();
  const auto info = std::ranges::find_if(
      infos, [&](const auto& each) { return each.getQuestSn() == request.getQuestSn(); });
  if (quest == std::end(kQuests) || info == infos.end() || info->getFlag() != 0 ||
      info->getProcess() < quest->target) {
    return reply;
  }
  info->setFlag(1);
  GainExp(pass, quest->exp);
  reply.setRet(kSuccess);
  PushProgress(player);
  return reply;
}

msg::SCActivityBattlepassGainLevelReward GainLevelReward(
    Player& player, const msg::CSActivityBattlepassGainLevelReward& request) {
  msg::SCActivityBattlepassGainLevelReward reply;
  reply.setRet(kRefused);
  msg::DActivityBattlepass& pass = Progress(player);
  const int level = request.getLevel();
  if (level < 1 || level > pass.getLevel()) return reply;
  auto& claims = *pass.mutable_rewardinfo();
  auto found =
      std::ranges::find_if(claims, [&](const auto& each) { return each.getLevel() == level; });
  const bool first_claim = found == claims.end();
  msg::DActivityBattlepassRewardInfo* claim = first_claim ? claims.Add() : &*found;
  if (first_claim) {
    claim->setLevel(level);
    claim->setFlag(kNoneClaimed);
  }
  const bool paid = pass.getPayFlag() == kPaid;
  GoodsList gained;
  int flag = claim->getFlag();
  if (flag == kNoneClaimed) {
    gained.push_back(FreeReward(level));
    flag = kFreeClaimed;
  }
  if (paid && flag == kFreeClaimed) {
    gained.push_back(PaidReward(level));
    flag = kBothClaimed;
  }
  if (gained.empty()) return reply;
  claim->setFlag(flag);
  reply.setRet(kSuccess);
  reply.setFlag(flag);
  reply.setLevel(level);
  *reply.mutable_dropinfo() = player.Grant(gained);
  PushProgress(player);
  return reply;
}

msg::SCActivityBattlepassGainStoreExp GainStoreExp(Player& player,
                                                   const msg::CSActivityBattlepassGainStoreExp&) {
  msg::SCActivityBattlepassGainStoreExp reply;
  reply.setRet(kRefused);
  msg::DActivityBattlepass& pass = Progress(player);
  if (pass.getStoreExp() <= 0) return reply;
  GainExp(pass, pass.getStoreExp());
  pass.setStoreExp(0);
  reply.setRet(kSuccess);
  PushProgress(player);
  return reply;
}

// The next level, for the gems that its missing experience costs.
msg::SCActivityBattlepassBuyLevelExp BuyLevel(Player& player,
                                              const msg::CSActivityBattlepassBuyLevelExp&) {
  msg::SCActivityBattlepassBuyLevelExp reply;
  reply.setRet(kRefused);
  player.IfRefused(reply);
  msg::DActivityBattlepass& pass = Progress(player);
  Require(pass.getLevel() < kLevels, "the top level is reached");
  BattlepassLevelInfo next;
  next.ReqExp = kExpPerLevel;
  next.ReqGemsPerExp = kGemsPerExp;
  player.Charge({Goods::Gems(BattlePassModel::LevelCost(next, pass.getExp()))});
  pass.setLevel(pass.getLevel() + 1);
  pass.setExp(0);
  reply.setRet(kSuccess);
  PushProgress(player);
  return reply;
}

// At each login of a player past the first chapter, until it is bought; the store's list of
// offers, sent after this, carries it.
void OfferPaidTier(Player& player) {
  if (!HasPassed(player, kEventsOpenAfterLevel) || Progress(player).getPayFlag() == kPaid) return;
  DropGift(player, kPaidTier);
  HoldGift(player, kPaidTier, SeasonEnd(player));
}

// The pass opens with the first chapter's last level, and its paid tier with it.
void OfferPaidTierNow(Player& player) {
  if (Progress(player).getPayFlag() == kPaid) return;
  BeginSeasonIfEnded(player);
  DropGift(player, kPaidTier);
  msg::SCGiftUpdate gifts;
  *gifts.add_adds() = HoldGift(player, kPaidTier, SeasonEnd(player));
  player.Send(gifts);
}

void UnlockPaidTier(Player& player, int64_t sn) {
  if (sn != kPaidTier) return;
  Progress(player).setPayFlag(kPaid);
  DropGift(player, kPaidTier);
  msg::SCGiftUpdate gifts;
  gifts.add_dels(kPaidTier);
  player.Send(gifts);
  PushProgress(player);
}

// A step of a quest that is not yet claimed.
void Count(Player& player, int sn) {
  auto& infos = *Progress(player).mutable_questinfo();
  const auto info =
      std::ranges::find_if(infos, [sn](const auto& each) { return each.getQuestSn() == sn; });
  if (info == infos.end() || info->getFlag() != 0) return;
  info->setProcess(info->getProcess() + 1);
  msg::SCActivityBattlepassQuestUpdate update;
  update.setQuestSn(sn);
  update.setProcess(info->getProcess());
  player.Send(update);
}

// Each battle won counts toward the daily battle quest, each summoning of heroes toward the summon
// one, each rewarded video, whichever window offered it, toward the video one, the last level of a
// chapter toward the chapter quest, and each hero's level-up toward the hero quest.
void CountBattle(Player& player, int64_t) { Count(player, kBattleQuest); }

void CountSummon(Player& player, int64_t) { Count(player, kSummonQuest); }

void CountChapter(Player& player, int64_t level) {
  for (const ConfChapterList& chapter : ConfChapterList::array()) {
    if (chapter.chapterBoxUnlock == level) return Count(player, kChapterQuest);
  }
}

void CountVideo(Player& player, int64_t) { Count(player, kVideoQuest); }

void CountHeroLevel(Player& player, int64_t) {
  const int process = TrackHeroLevel(player);
  if (process == 0) return;
  msg::SCActivityBattlepassQuestUpdate update;
  update.setQuestSn(kHeroLevelQuest);
  update.setProcess(process);
  player.Send(update);
}

}  // namespace

void AddSeasonPassRules(Rules& rules) {
  rules.OnLogin(SendSeason);
  // A player who stays online past midnight, or past the season's end, gets the new day's quests
  // or the new season as a login would.
  rules.OnTick([](Player& player) {
    if (SeasonStart(player) == 0) return;
    if (player.Now() >= SeasonEnd(player)) return SendSeason(player);
    if (RenewDailyQuests(player)) PushProgress(player);
  });
  rules.On(GainQuestReward);
  rules.On(GainLevelReward);
  rules.On(GainStoreExp);
  rules.On(BuyLevel);
  rules.OnLogin(OfferPaidTier);
  OnEventsOpen(rules, OfferPaidTierNow);
  rules.OnEvent(kPackageBought, UnlockPaidTier);
  rules.OnEvent("battle won", CountBattle);
  rules.OnEvent("heroes summoned", CountSummon);
  rules.OnEvent("level passed", CountChapter);
  rules.OnEvent("ad watched", CountVideo);
  rules.OnEvent("hero levelled", CountHeroLevel);
}

}  // namespace sandbox
