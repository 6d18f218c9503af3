// The tarot: the player picks rewards from three suits, they are dealt face down, and each key
// turns one card. Keys come from the day's gem tasks and from videos.
#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/random.h"
#include "protocol/activities.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/events.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/switches.h"
#include "sandbox/server/rules/tarot.h"

namespace sandbox {
namespace {

// Start multiplies this by the length of an event day to set the end time.
constexpr int kDays = 14;
// The three replies begin with this result and get 0 only as their last step, when the state is
// changed and the update is out.
constexpr int kRefused = 1;
constexpr char kClosedSwitch[] = "activity_tarot_function_close";
constexpr int kVideoTurn = 1;
constexpr int kGemTurn = 2;
constexpr int kVideos = 2;
constexpr int kTarotAd = 5;
constexpr int kGemTasks[] = {50, 100, 150, 200};  // Each counted on top of those before.

// The weight is relative to the other chosen rewards still waiting, whatever their suit, and is
// not a percentage. Blink is only copied into the layout for the client; the draw ignores it.
struct Reward {
  Kind kind;
  int sn;
  int amount;
  int weight;
  bool blink = false;
};

struct Suit {
  int group;
  int picks;
  std::vector<Reward> rewards;
};

// Six picks in all, two of each suit; the rarer a reward, the lighter its weight.
const std::vector<Suit>& Suits() {
  // A reward's place in its suit gives it its sn, so inserting or moving one renumbers its
  // neighbours. A started tarot goes on with the copy that Start wrote into its conf.
  static const std::vector<Suit> suits = {
      {1,
       2,
       {{Kind::kResource, kGems, 300, 2, true},
        {Kind::kResource, kGems, 100, 6},
        {Kind::kItem, 605, 1, 2, true},
        {Kind::kItem, 604, 2, 5},
        {Kind::kItem, 603, 5, 8},
        {Kind::kItem, 5001, 1, 2, true},
        {Kind::kItem, 2102, 1, 2},
        {Kind::kItem, 4102, 1, 3}}},
      {2,
       2,
       {{Kind::kResource, kFood, 500'000, 6},
        {Kind::kResource, kIron, 50'000, 6},
        {Kind::kItem, 2003, 2, 3},
        {Kind::kItem, 2002, 5, 6},
        {Kind::kItem, 105, 3, 5},
        {Kind::kItem, 2201, 2, 4},
        {Kind::kItem, 2301, 2, 4},
        {Kind::kItem, 3040, 1, 3}}},
      {3,
       2,
       {{Kind::kItem, 2011, 3, 5},
        {Kind::kItem, 2012, 3, 5},
        {Kind::kItem, 2013, 3, 5},
        {Kind::kItem, 103, 10, 8},
        {Kind::kResource, kFood, 5'000, 10},
        {Kind::kItem, 3001, 3, 6},
        {Kind::kItem, 3002, 3, 6},
        {Kind::kResource, kIron, 5'000, 10}}},
  };
  return suits;
}

// Numbers begin at 1 because a 0 among the open cards marks one still face down. The first reward
// of suit 2 gets 2 * 100 + 0 + 1 = 201; numbers stay distinct while a suit holds at most 100
// rewards.
int RewardSn(int group, int index) { return group * 100 + index + 1; }

msg::SCActivityTarotInit& Tarot(Player& player) {
  return player.State<msg::SCActivityTarotInit>("tarot");
}

// The end time itself is already outside. The conf must be there too, since the day's part can
// exist and collect gems before any Start.
bool IsRunning(Player& player) {
  const msg::SCActivityTarotInit& tarot = Tarot(player);
  return tarot.has_tarotconf() && player.Now() < tarot.tarotconf().getEndTime();
}

// The client shows the tarot while its closing switch is "0".
void OpenSwitch(Player& player) { SetSwitch(player, kClosedSwitch, "0"); }

// Clearing the picks and the start mark is what lets the player choose and deal again. The conf
// and the last choice, kept one level above the day, are left alone.
void NewDay(msg::DActivityTarot& day, int64_t now) {
  day.setDayEndTime(NextMidnight(now));
  day.setIsStart(0);
  day.setUseFlopCount(0);
  day.setCostKeys(0);
  day.setGainKeys(0);
  day.setDayGainDiamond(0);
  day.setBroadCount(0);
  day.clear_selectsns();
  day.clear_opensns();
}

// Each task takes its count out of the gems before the next is tried. With 320 gems, 50, 100 and
// 150 are taken, and the 20 left fall short of 200, so 3 tasks are done; all four need 500.
int FinishedTasks(int64_t gems) {
  int done = 0;
  for (const int task : kGemTasks) {
    if (gems < task) break;
    gems -= task;
    ++done;
  }
  return done;
}

// Works the keys out anew from both counters instead of adding to them, so a repeated call changes
// nothing. A day gives at most 4 tasks + 2 videos = 6 keys, one for each of the six picks.
void CountKeys(msg::DActivityTarot& day) {
  day.setGainKeys(FinishedTasks(day.getDayGainDiamond()) + day.getBroadCount());
}

// The gems won today, kept from the start of the day whether or not the tarot is open yet: every
// one of them counts towards its tasks.
msg::DActivityTarot& Today(Player& player) {
  msg::DActivityTarot& day = *Tarot(player).mutable_tarot();
  if (player.Now() >= day.getDayEndTime()) NewDay(day, player.Now());
  return day;
}

void Start(Player& player) {
  msg::SCActivityTarotInit& tarot = Tarot(player);
  // Copied before the next line wipes the whole state, and put back after NewDay, which zeroes it.
  // Without this, gems won earlier in the day would earn no keys.
  const int64_t won_today = Today(player).getDayGainDiamond();
  tarot = {};
  msg::DActivityTarotConf& conf = *tarot.mutable_tarotconf();
  conf.setSn(player.NextId());
  conf.setTarotSn(1);
  conf.setStartTime(player.Now());
  conf.setEndTime(player.Now() + kDays * kEventDayMs);
  int picks = 0;
  for (const Suit& suit : Suits()) {
    msg::DActivityTarotRewardPoolConf& pool = *conf.add_poolconfs();
    pool.setGroup(suit.group);
    pool.setSelectCount(suit.picks);
    picks += suit.picks;
    for (int i = 0; i < static_cast<int>(suit.rewards.size()); ++i) {
      const Reward& reward = suit.rewards[i];
      msg::DActivityTarotRewardPoolItemConf& item = *pool.add_items();
      item.setSn(RewardSn(suit.group, i));
      item.setBonusType(static_cast<int>(reward.kind));
      item.setBonusSn(reward.sn);
      item.setBonusAmount(reward.amount);
      item.setBlink(reward.blink ? 1 : 0);
      item.setWeight(reward.weight);
    }
  }
  conf.setFlopCount(picks);
  conf.setTotalGear(0);
  // Splits the turns by the source of their key: 2 from videos and 6 - 2 = 4 from gems, as many as
  // there are gem tasks. Picks, videos and tasks have to change together, or this split no longer
  // fits the keys CountKeys gives.
  for (const auto& [type, count] : {std::pair{kVideoTurn, kVideos}, {kGemTurn, picks - kVideos}}) {
    msg::DActiveFlopConf& flop = *conf.add_flopconf();
    flop.setFlopType(type);
    flop.setFlopCount(count);
  }
  for (int i = 0; i < static_cast<int>(std::size(kGemTasks)); ++i) {
    msg::DActiveDiamondTaskConf& task = *conf.add_diamondtaskconf();
    task.setTaskSn(i + 1);
    task.setTaskType(1);
    // The task's own share, not the running total: the second says 100 but is done at 150 gems.
    task.setCount(kGemTasks[i]);
  }
  msg::DActivityTarot& day = *tarot.mutable_tarot();
  NewDay(day, player.Now());
  day.setDayGainDiamond(won_today);
  CountKeys(day);
  player.Send(tarot);
}

// The result points into the conf, so it holds only while the pools stay unchanged. An unknown sn
// gives null and leaves group unwritten.
const msg::DActivityTarotRewardPoolItemConf* Find(const msg::DActivityTarotConf& conf, int sn,
                                                  int* group) {
  for (const msg::DActivityTarotRewardPoolConf& pool : conf.getPoolConfs()) {
    for (const msg::DActivityTarotRewardPoolItemConf& item : pool.getItems()) {
      if (item.getSn() != sn) continue;
      *group = pool.getGroup();
      return &item;
    }
  }
  return nullptr;
}

// Carries the day's part alone; the conf travels with the whole state, at Start and at login.
void SendUpdate(Player& player) {
  msg::SCActivityTarotUpdate update;
  *update.mutable_tarot() = Tarot(player).tarot();
  player.Send(update);
}

// Each suit must have exactly its picks, of distinct rewards it offers, before any card is dealt.
msg::SCActivityTarotSelectPool Select(Player& player, const msg::CSActivityTarotSelectPool& ask) {
  msg::SCActivityTarotSelectPool reply;
  reply.setRet(kRefused);
  player.IfRefused(reply);
  Require(IsRunning(player), "the tarot is not running");
  msg::SCActivityTarotInit& tarot = Tarot(player);
  Require(tarot.tarot().selectsns_size() == 0, "the rewards are already chosen");
  std::map<int, int> picked;
  std::vector<int> seen;
  for (const int sn : ask.getSelectSns()) {
    int group = 0;
    Require(Find(tarot.tarotconf(), sn, &group) != nullptr, "no suit offers that reward");
    Require(std::ranges::count(seen, sn) == 0, "a reward is picked twice");
    seen.push_back(sn);
    ++picked[group];
  }
  // A suit without picks reads as 0 from the map and is refused like one with too many. Nothing is
  // written until this loop has passed, so a refused choice leaves the state as it was.
  for (const msg::DActivityTarotRewardPoolConf& pool : tarot.tarotconf().getPoolConfs())
    Require(picked[pool.getGroup()] == pool.getSelectCount(), "a suit lacks its picks");
  tarot.clear_selectsns();
  for (const int sn : seen) {
    tarot.mutable_tarot()->addSelectSns(sn);
    tarot.addSelectSns(sn);  // Kept as the player's last choice.
  }
  SendUpdate(player);
  reply.setRet(0);
  return reply;
}

int KeysLeft(const msg::DActivityTarot& day) { return day.getGainKeys() - day.getUseFlopCount(); }

// Makes one place for each chosen reward, all 0 for face down. A place is not tied to the reward
// at the same index, as Turn draws the two separately. A second deal has to wait for NewDay to
// clear the start mark.
msg::SCActivityTarotStart Deal(Player& player, const msg::CSActivityTarotStart&) {
  msg::SCActivityTarotStart reply;
  reply.setRet(kRefused);
  player.IfRefused(reply);
  Require(IsRunning(player), "the tarot is not running");
  msg::DActivityTarot& day = *Tarot(player).mutable_tarot();
  Require(day.selectsns_size() > 0 && day.getIsStart() == 0, "there are no chosen cards to deal");
  day.setIsStart(1);
  day.clear_opensns();
  for (int i = 0; i < day.selectsns_size(); ++i) day.addOpenSns(0);
  SendUpdate(player);
  reply.setRet(0);
  return reply;
}

// The server draws the reward, by weight among those not yet won, and the card it lies under.
msg::SCActivityTarotOpen Turn(Player& player, const msg::CSActivityTarotOpen&) {
  msg::SCActivityTarotOpen reply;
  reply.setRet(kRefused);
  player.IfRefused(reply);
  Require(IsRunning(player), "the tarot is not running");
  msg::SCActivityTarotInit& tarot = Tarot(player);
  msg::DActivityTarot& day = *tarot.mutable_tarot();
  Require(day.getIsStart() != 0, "the cards are not dealt");
  Require(day.getUseFlopCount() < tarot.tarotconf().getFlopCount(), "every turn is used");
  Require(KeysLeft(day) > 0, "no key is left");
  std::vector<int> covered;
  for (int i = 0; i < day.opensns_size(); ++i) {
    if (day.opensns(i) <= 0) covered.push_back(i);
  }
  std::vector<const msg::DActivityTarotRewardPoolItemConf*> waiting;
  // Negative weights count as 0 both here and in the draw below, which keeps the total equal to
  // what the draw takes off.
  int total = 0;
  for (const int sn : day.getSelectSns()) {
    if (std::ranges::count(day.getOpenSns(), sn) > 0) continue;
    int group = 0;
    const auto* item = Find(tarot.tarotconf(), sn, &group);
    if (!item) continue;
    waiting.push_back(item);
    total += std::max(item->getWeight(), 0);
  }
  Require(!covered.empty() && !waiting.empty(), "no card is left to turn");
  // With weights 2, 6 and 5 the total is 13; a roll of 7 goes to 7 - 2 = 5, then 5 - 6 = -1, so
  // the second reward wins. A weight of 0 cannot win while another is above 0; if all are 0, the
  // first one waiting is taken.
  int roll = total > 0 ? Random::Range(0, total) : 0;
  const msg::DActivityTarotRewardPoolItemConf* won = waiting.front();
  for (const auto* item : waiting) {
    roll -= std::max(item->getWeight(), 0);
    if (roll < 0) {
      won = item;
      break;
    }
  }
  const int index = covered.at(Random::Range(0, static_cast<int>(covered.size())));
  // The sn written here both uncovers the place and keeps the reward out of later draws.
  day.set_opensns(index, won->getSn());
  day.setUseFlopCount(day.getUseFlopCount() + 1);
  // A turn costs exactly one key, so the keys spent equal the turns used. Both are set before
  // Grant, so whatever that sets off finds the card already turned.
  day.setCostKeys(day.getUseFlopCount());
  const Goods goods{static_cast<Kind>(won->getBonusType()), won->getBonusSn(),
                    won->getBonusAmount()};
  // The card shows its whole reward; of food and iron the storage takes what it has room for, and
  // the rest is lost, as the player was told when picking it. The reply names what was paid: of a
  // reward that found no room at all, nothing.
  Goods paid = goods;
  if (paid.kind == Kind::kResource) {
    paid.amount = std::min(paid.amount, RoomFor(player, static_cast<Resource>(paid.sn)));
  }
  player.Grant({paid});
  *reply.mutable_dropinfo() = ToDropInfo({paid});
  reply.setOpenSn(won->getSn());
  reply.setPos(index + 1);
  SendUpdate(player);
  reply.setRet(0);
  return reply;
}

// Other kinds of video, and those beyond the second in a day, change nothing and send nothing.
void WatchVideo(Player& player, int64_t type) {
  if (type != kTarotAd || !IsRunning(player)) return;
  msg::DActivityTarot& day = *Tarot(player).mutable_tarot();
  if (day.getBroadCount() >= kVideos) return;
  day.setBroadCount(day.getBroadCount() + 1);
  CountKeys(day);
  SendUpdate(player);
}

// Gems count even while the tarot is closed, for Start to pick up, but become keys only while it
// runs. The first gain after midnight may itself begin the new day, through Today, and then
// belongs to that day.
void GainGems(Player& player, int64_t amount) {
  msg::DActivityTarot& day = Today(player);
  day.setDayGainDiamond(day.getDayGainDiamond() + amount);
  if (!IsRunning(player)) return;
  CountKeys(day);
  SendUpdate(player);
}

// At midnight the day's cards, keys and tasks begin again.
void ResetDay(Player& player) {
  if (!IsRunning(player)) return;
  msg::DActivityTarot& day = *Tarot(player).mutable_tarot();
  // GainGems may have begun the new day already; the end then lies ahead, and its gems must not be
  // wiped.
  if (player.Now() < day.getDayEndTime()) return;
  NewDay(day, player.Now());
  SendUpdate(player);
}

}  // namespace

// With three suits the picks come to 2 + 1 + 1 = 4, matching the turns. Only pools already laid
// out are adjusted, so Start has to come first; the split of turns and the gem tasks stay as it
// wrote them.
msg::SCActivityTarotInit& LayOutFourCards(Player& player) {
  auto& tarot = player.State<msg::SCActivityTarotInit>("tarot");
  msg::DActivityTarotConf& conf = *tarot.mutable_tarotconf();
  for (int suit = 0; suit < conf.poolconfs_size(); ++suit)
    conf.mutable_poolconfs(suit)->setSelectCount(suit == 0 ? 2 : 1);
  conf.setFlopCount(4);
  return tarot;
}

void AddTarotRules(Rules& rules) {
  // What a new account starts with is not won.
  rules.OnNewAccount([](Player& player) { NewDay(*Tarot(player).mutable_tarot(), player.Now()); },
                     Stage::kLast);
  // Runs at each login without piling up entries, since SetSwitch leaves a key that is already
  // listed.
  rules.OnLogin(OpenSwitch, Stage::kSettings);
  rules.OnLogin([](Player& player) {
    if (IsRunning(player)) player.Send(Tarot(player));
  });
  OnEventsOpen(rules, Start);
  rules.On(Select);
  rules.On(Deal);
  rules.On(Turn);
  rules.OnEvent("ad watched", WatchVideo);
  rules.OnEvent("gems gained", GainGems);
  rules.OnTick(ResetDay);
}

}  // namespace sandbox
