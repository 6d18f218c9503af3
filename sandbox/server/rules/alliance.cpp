// Alliances are shared by the world: each is kept as the init push that its members get, under
// "league/<id>", and "leagues" lists their ids. A player's own alliance id is their number
// "league". A world with no alliance gets two sample ones, led by players that exist only here.

#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/sample_names.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <ranges>
#include <utility>

#include "battle/model/battle_server_model.h"
#include "config/config_extend.h"
#include "config/lookups/alliance_rows.h"
#include "config/tables/conf_alliance_boss.h"
#include "config/tables/conf_alliance_language.h"
#include "config/tables/conf_alliance_rank.h"
#include "config/tables/conf_game_function.h"
#include "config/tables/conf_human.h"
#include "config/tables/conf_monster.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "player/model/avatar_info.h"
#include "protocol/battle_result.pb.h"
#include "protocol/common.pb.h"
#include "protocol/league.pb.h"
#include "protocol/league_boss.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/battle.h"
#include "sandbox/server/rules/language.h"
#include "sandbox/server/rules/player_record.h"
#include "sandbox/server/rules/rankings.h"
#include "sandbox/server/rules/reward_history.h"
#include "sandbox/server/stand_ins.h"
#include "util/utf16.h"

namespace sandbox {
namespace {

// Zero means no alliance. A value other than zero may outlive the membership, so code that needs
// certainty goes through AllianceOf, which also looks the player up in the alliance's member list.
constexpr char kMyLeague[] = "league";
// Set to 1 once OfferAlliances has sent an offer with something in it, so that the offer isn't
// repeated.
constexpr char kRecommended[] = "leagues recommended";
constexpr int kMaxMembers = 30;
// Counted over all alliances together, in CheckJoining: with five applications open, a sixth is
// refused.
constexpr int kMaxApplications = 5;
constexpr int kMostFound = 20;
// In milliseconds, like the other spans here that are added to or taken from world.Now().
constexpr int64_t kTitanStays = 24LL * 60 * 60 * 1000;
// From the end of a hunt to the coming of the next titan.
constexpr int64_t kTitanPause = 60LL * 60 * 1000;
constexpr int64_t kTitanHpPerPoint = 100;
// BeginHunt copies these into the titan's record, and EndHunt passes them on from there together
// with the number of attacks.
constexpr int kHarpoonStages[] = {10, 30, 60};
// A smaller number is a higher place, and the permission checks compare the numbers directly. A
// co-leader (2) stands above an elder (3), so `target <= mine` means that the target is an equal
// or a superior.
enum Rank { kLeader = 1, kCoLeader, kElder, kMember };
// The type sent in SCLeagueNotice. The parameters differ by type: the alliance's name for
// kAccepted, who removed the player and from which alliance for kRemoved, the new leader's name
// for kLeaderRecalled, and none for kBoardMessage.
enum Notice { kAccepted = 1, kRemoved = 2, kLeaderRecalled = 3, kBoardMessage = 4 };
// How long ago a stand-in member was last seen. The stand-ins joined a month before the world
// began, and a stand-in leader was last seen half a month after that.
constexpr int64_t kStandInSeen = 60LL * 60 * 1000;
constexpr int64_t kStandInMembership = 30LL * 24 * 60 * 60 * 1000;
// Counted from the leader's joining, not back from now: joined 30 days before the alliance was
// made, plus 15, gives a last visit 15 days before it was made, and the absence grows as the world
// goes on.
constexpr int64_t kStandInLeaderStayed = 15LL * 24 * 60 * 60 * 1000;
// A leader who exists only here answers an application this long after the player's last one:
// the oldest first, yes while there is room. The player's number holds when that was.
constexpr int64_t kStandInAnswers = 60LL * 1000;
// Zero when no answer is due. Apply sets it, and StandInLeadersAnswer sets it back to zero once
// the wait is over.
constexpr char kAppliedAt[] = "league applied at";
// The alliance that every war meets, once the world has it.
constexpr char kWarRivals[] = "league of the war's rivals";

// The message type serves here as plain storage for the list of ids. The reference is to the
// world's own state, so changes made through it last. Alliances stand in the order in which they
// were founded, and searches, offers and ties in the ranking keep that order.
msg::CSRecommendLeague& Index(World& world) {
  return world.State<msg::CSRecommendLeague>("leagues");
}

// Also yields a record for an id that has none yet, which is how Found makes a new alliance. An id
// that comes from a client therefore has to pass Exists first.
msg::SCLeagueInit& LeagueOf(World& world, int64_t id) {
  return world.State<msg::SCLeagueInit>(Format("league/{0}", id));
}

// Removes the entries that match, keeps the others in order, and tells whether there were any.
// Admit uses the answer to push to just those alliances where something changed.
template <class Field, class Predicate>
bool EraseIf(Field& field, Predicate predicate) {
  const auto end = std::remove_if(field.begin(), field.end(), predicate);
  // Has to be read before the erase below, which invalidates `end`.
  const bool erased = end != field.end();
  field.erase(end, field.end());
  return erased;
}

// An alliance exists when the index lists it. The record under its key is no proof, because
// Dissolve leaves an empty one behind.
bool Exists(World& world, int64_t id) {
  const auto& ids = Index(world).getLeagueIds();
  return std::ranges::find(ids, id) != ids.end();
}

std::string Lower(std::string text) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which the bytes of UTF-8 text would give where char is signed.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Sets the code that a refusal from here on carries.
template <class Reply>
void Refuse(Player& player, Reply& reply, int code, bool refused, const char* what) {
  // The condition is worked out before the call, so the checks of a handler go in separate calls
  // in order: one that reads `me->getRank()` has to follow the one that refused a null `me`.
  if (!refused) return;
  reply.setResult(false);
  reply.setErrorCode(code);
  player.IfRefused(reply);
  // Callers rely on this not returning. AboutAMember, for one, dereferences its pointers after the
  // checks with no further test.
  Require(false, what);
}

// Starts from a fresh message, so nothing that a handler put into its refusal reply goes out with
// a success.
template <class Reply>
Reply Succeeded() {
  Reply reply;
  reply.setResult(true);
  return reply;
}

// The pointer leads into the alliance's own list, so writing through it changes the alliance.
// Adding or erasing members may leave it pointing at another row or at nothing; null means that
// the id is no member.
msg::DLeagueMember* MemberOf(msg::SCLeagueInit& league, int64_t id) {
  for (msg::DLeagueMember& member : *league.mutable_members()) {
    if (member.getHumanId() == id) return &member;
  }
  return nullptr;
}

// A copy of the player as they are now, joined this moment. Recount later refreshes the name,
// face, trophies and level, but not the rank or the join time; callers that want an older
// membership overwrite the join time.
msg::DLeagueMember MemberRecord(Player& player, int rank) {
  msg::DLeagueMember member;
  member.setHumanId(player.Id());
  member.setName(player.Human().getName());
  member.setImageId(player.Human().getImageId());
  member.setMedal(player.Human().getMedal());
  member.setLevel(player.Human().getLevel());
  member.setAvatarInfo(player.Human().getAvatarInfo());
  member.setRank(rank);
  member.setJoinTime(player.Now());
  return member;
}

// False for someone who is no member, so callers such as AnswerableLeague need no separate
// membership check.
bool MayDo(msg::SCLeagueInit& league, int64_t id, std::string_view permission) {
  const msg::DLeagueMember* member = MemberOf(league, id);
  return member && RankHasPermission(member->getRank(), permission);
}

// Brings the summary's counts and leader up to date, with the name, face, trophies and level of
// each member who is online as they stand now, and their name in the hunt's log; one away keeps
// those last seen.
void Recount(World& world, msg::SCLeagueInit& league) {
  // The counts are worked out anew from the member list each time instead of being adjusted on
  // each change, so a handler just edits the list and calls this or Broadcast.
  msg::DLeagueInfo& info = *league.mutable_leagueinfo();
  info.setMemberAmount(league.getMembers().size());
  int64_t trophies = 0;
  for (msg::DLeagueMember& member : *league.mutable_members()) {
    if (const auto account = world.Find(member.getHumanId())) {
      const msg::DHuman& human = account->Human();
      member.setName(human.getName());
      member.setImageId(human.getImageId());
      member.setAvatarInfo(human.getAvatarInfo());
      member.setMedal(human.getMedal());
      member.setLevel(human.getLevel());
    }
    // Comes after the refresh above, so an online member counts with today's trophies and an
    // absent one with those last stored.
    trophies += member.getMedal();
    // Reads the name just refreshed, so a leader's rename reaches the summary as well. With no
    // leader in the list the earlier name stays.
    if (member.getRank() == kLeader) info.setLeaderName(member.getName());
  }
  info.setTotalMedals(trophies);
  // The hunt's log and its top attackers name each player as they are called now.
  if (league.getBossInfo()) {
    // Reached only when a titan's record exists, since mutable access would create an empty one
    // and the alliance would then seem to have a titan.
    for (msg::DLeagueBossEvent& attack : *league.mutable_bossinfo()->mutable_events()) {
      if (const auto account = world.Find(attack.getHumanId()))
        attack.setName(account->Human().getName());
    }
  }
}

// The flag is set even when nobody is found. Broadcast and SendOwnAlliance both use this, so the
// two pushes describe presence alike.
void AddOnlineMembers(World& world, const msg::SCLeagueInit& league,
                      msg::DLeagueUpdateInfo& update) {
  update.setNeedUpdateOnline(true);
  for (const msg::DLeagueMember& member : league.getMembers()) {
    if (world.Find(member.getHumanId())) update.addOnlineMember(member.getHumanId());
  }
}

// Tells every member online what their alliance now holds.
void Broadcast(World& world, int64_t id, const std::vector<int64_t>& gone_members = {},
               const std::vector<int64_t>& gone_requests = {}) {
  msg::SCLeagueInit& league = LeagueOf(world, id);
  // Has to come before the push is filled, because the summary, members and titan are copied from
  // the record as this leaves it.
  Recount(world, league);
  msg::SCLeagueUpdate push;
  msg::DLeagueUpdateInfo& update = *push.mutable_updateinfo();
  update.setHasLeague(true);
  *update.mutable_leagueinfo() =
      league.getLeagueInfo() ? *league.getLeagueInfo() : msg::DLeagueInfo::default_instance();
  *update.mutable_memberadd() = league.getMembers();
  *update.mutable_requestadd() = league.getRequests();
  // The push carries the full lists of members and applications as additions, which cannot show
  // that somebody is missing. Those who went have to be named: Leave passes the leaver's id,
  // Reject the applicant's.
  for (const int64_t gone : gone_members) update.addMemberDel(gone);
  for (const int64_t gone : gone_requests) update.addRequestDel(gone);
  if (league.getBossInfo()) *update.mutable_bossinfo() = *league.getBossInfo();
  AddOnlineMembers(world, league, update);
  // The recipients are taken from the list as it stands now. A player who has just been removed
  // gets nothing from here and hears of it through TellLeft.
  for (const msg::DLeagueMember& member : league.getMembers()) {
    if (const auto other = world.Find(member.getHumanId())) other->Send(push);
  }
}

// Ends the player's side of a membership; the alliance's member list or the whole alliance has to
// be dealt with by the caller beforehand.
void TellLeft(Player& player) {
  // Takes the old id and clears the number in one step, so the handlers of the events below
  // already see a player without an alliance, while "alliance left" still carries the id that was
  // left.
  const int64_t left = std::exchange(player.Number(kMyLeague), 0);
  msg::SCLeagueUpdate push;
  push.mutable_updateinfo()->setHasLeague(false);
  player.Send(push);
  player.Raise("alliance left", left);
  player.Raise("alliance changed");
}

void SendNotice(Player& player, int type, std::initializer_list<std::string> params) {
  msg::SCLeagueNotice notice;
  notice.setType(type);
  for (const std::string& param : params) notice.addParams(param);
  player.Send(notice);
}

// Moves an accepted applicant, or one who joined an open alliance, in.
void Admit(World& world, int64_t league_id, Player& newcomer) {
  // Stays in use to the end of the method, for the newcomer's row and for the name in the notice.
  msg::SCLeagueInit& league = LeagueOf(world, league_id);
  *league.add_members() = MemberRecord(newcomer, kMember);
  newcomer.Number(kMyLeague) = league_id;
  // Applications to other alliances lapse.
  for (const int64_t other : Index(world).getLeagueIds()) {
    msg::SCLeagueInit& elsewhere = LeagueOf(world, other);
    // The loop also covers the alliance being joined, so an accepted application disappears here
    // along with the rest.
    const bool lapsed = EraseIf(*elsewhere.mutable_requests(), [&](const msg::DLeagueRequest& r) {
      return r.getHumanId() == newcomer.Id();
    });
    // Say the player applied to A, B and C and B takes them in: A and C each get one push naming
    // the lapsed application. B is left out here, because the push below tells it of both the new
    // member and the application that is gone.
    if (other != league_id && lapsed) Broadcast(world, other, {}, {newcomer.Id()});
  }
  // The newcomer is named as a closed application even when the alliance is open and they never
  // had one there.
  Broadcast(world, league_id, {}, {newcomer.Id()});
  SendNotice(newcomer, kAccepted, {league.getLeagueInfo()->getName()});
  newcomer.Raise("alliance changed");
}

// Taking the id off the index is what ends the alliance for Exists. The record stays under its
// key, so it is emptied too, which drops its applications and its titan.
void Dissolve(World& world, int64_t id) {
  EraseIf(Index(world).mutableLeagueIds(), [id](int64_t each) { return each == id; });
  LeagueOf(world, id).Clear();
}

// That titan, at full strength and hunted for a day.
void BeginHunt(World& world, msg::DLeagueBoss& boss, const ConfAllianceBoss& titan) {
  const auto monster = TitanMonster(titan.sn);
  // Wipes the last hunt's attacks and counters. Without it the stages below would be appended to
  // the old ones, as 10, 30, 60, 10, 30, 60, and old damage would count toward the new titan.
  boss.Clear();
  boss.setSn(titan.sn);
  // A titan without a monster row gets one hit point, so it still counts as alive and can be
  // hunted.
  boss.setHp(monster ? monster->hp : 1);
  boss.setStatus(1);
  // This time has two meanings: while the titan is hunted it is when the titan escapes, and once
  // EndHunt has run it is when the next one comes. KeepTitanHunt tells the two apart by the
  // status.
  boss.setNextTime(world.Now() + kTitanStays);
  boss.setHarpoonAttackNum(0);
  for (const int stage : kHarpoonStages) boss.addHarpoonNumConfig(stage);
}

// The first titan of the table.
void SendTitan(World& world, msg::SCLeagueInit& league) {
  // With an empty table the alliance keeps no titan record at all, and the code that deals with
  // hunts tests for that.
  if (ConfAllianceBoss::array().empty()) return;
  BeginHunt(world, *league.mutable_bossinfo(), ConfAllianceBoss::array().front());
}

// Makes the alliance's side only. The number "league" of a real player among the members is left
// to the caller, as in Create and FoundSampleAlliance.
int64_t Found(World& world, msg::DLeagueInfo info, std::vector<msg::DLeagueMember> members) {
  const int64_t id = world.NextId();
  // The id is kept inside the summary as well as in the key, because AllianceRankings and
  // JoinSampleAlliance read it from there.
  info.setLeagueId(id);
  msg::SCLeagueInit& league = LeagueOf(world, id);
  league.setHasLeague(true);
  *league.mutable_leagueinfo() = info;
  for (msg::DLeagueMember& member : members) *league.add_members() = member;
  // Fills in the member count, leader's name and trophies that Summary leaves at zero or empty.
  Recount(world, league);
  SendTitan(world, league);
  // Listed last, so code that walks the index meets a record that already has its summary, which
  // NameTaken and Recommend read without a test.
  Index(world).addLeagueIds(id);
  return id;
}

msg::DLeagueMember StandIn(World& world, const char* name, int rank, int trophies, int level) {
  msg::DLeagueMember member;
  // A new id that no account has. Elsewhere such a member is recognised by world.Find finding
  // nothing for them.
  member.setHumanId(world.NextId());
  member.setName(name);
  member.setImageId(StandInHead(name));
  // The frame every newcomer has: a made-up member never chose another.
  member.setAvatarInfo(AvatarParts().Pack());
  member.setMedal(trophies);
  member.setRank(rank);
  member.setLevel(level);
  member.setJoinTime(world.Now() - kStandInMembership);
  return member;
}

// What the sample alliances' members wrote, in the language of their neighbours.
constexpr SampleText kRavensAbout{"Friendly and active. Everyone is welcome!",
                                  "Freundlich und aktiv. Alle sind willkommen!"};
constexpr SampleText kRavensNotice{"Titan hunt every evening. Spend your energy!",
                                   "Jeden Abend Titanenjagd. Verbraucht eure Energie!"};
constexpr SampleText kWolvesAbout{"We hunt titans together. Apply and say hello.",
                                  "Wir jagen Titanen gemeinsam. Bewirb dich und sag Hallo."};
constexpr SampleText kGriffinsAbout{"We hunt every titan that dares to come.",
                                    "Wir jagen jeden Titanen, der sich hertraut."};
constexpr SampleText kGriffinsNotice{"Hunt the titan before Sunday!",
                                     "Jagt den Titanen vor Sonntag!"};
constexpr SampleText kCrowsAbout{"We fight every war to its end.",
                                 "Wir kämpfen jeden Krieg bis zum Ende."};
// What those who apply write, in turn: no two of them alike.
constexpr SampleText kApplications[] = {
    {"Hello! I attack the titan every day.", "Hallo! Ich greife den Titanen jeden Tag an."},
    {"Online every evening, and I never miss a war.",
     "Jeden Abend online, und ich verpasse keinen Krieg."},
};
constexpr SampleText kWrittenByStandIns[] = {kRavensAbout,     kRavensNotice,   kWolvesAbout,
                                             kGriffinsAbout,   kGriffinsNotice, kCrowsAbout,
                                             kApplications[0], kApplications[1]};

// Picks the version in the language that the world speaks at this moment. The choice is stored as
// plain text, which is why a later change of language needs RetellAlliances.
const char* Written(const World& world, const SampleText& text) {
  return Written(world.spoken_language, text);
}

// An alliance's rank in the alliance activities: 1 for a new one, up to 5.
constexpr int kNewcomerActivityRank = 1;

// The figures set to zero here are those that Recount, EndHunt or the caller fill in later.
// Labels, notice and war settings are not touched, so callers add them where they want them.
msg::DLeagueInfo Summary(const char* name, const char* description, bool need_request, int trophies,
                         int background, int symbol, int language) {
  msg::DLeagueInfo info;
  info.setName(name);
  info.setDescription(description);
  info.setNeedRequest(need_request);
  info.setRequiredTrophies(trophies);
  info.setBannerBackgroud(background);
  info.setBanner(symbol);
  info.setLanguage(language);
  info.setTitanScore(0);
  info.setCreateTime(0);
  info.setLeaderName("");
  info.setMemberAmount(0);
  info.setTotalMedals(0);
  info.setGveLevel(kNewcomerActivityRank);
  return info;
}

// The language that an alliance declares, and shows by its flag, when it writes in `spoken`: the
// sample alliances speak as their names and words do. Without a row for it, the table's first.
int DeclaredLanguage(std::string_view spoken) {
  const auto& rows = ConfAllianceLanguage::array();
  for (const ConfAllianceLanguage& row : rows) {
    // The first row that names the language among its local ids wins.
    if (std::ranges::find(row.localId, spoken) != row.localId.end()) return row.sn;
  }
  return rows.empty() ? 0 : (*rows.begin()).sn;
}

// Compares exactly, capitals included, because it is asked about names that the world itself
// wrote. NameTaken, which is asked about what players type, ignores capitals.
bool IsSampleName(std::string_view name) {
  return std::ranges::any_of(kSampleNames, [name](const SampleText& it) {
    return name == it.english || name == it.german;
  });
}

void SeedAlliances(World& world) {
  // The flag decides, not whether the list is empty, so a sample alliance that has been dissolved
  // does not come back. Callers may therefore call this as often as they like before reading the
  // index.
  if (world.Number("leagues seeded") != 0) return;
  // Set before the alliances are founded, so a nested call in the course of the founding returns
  // at once.
  world.Number("leagues seeded") = 1;
  msg::DLeagueInfo ravens = Summary(Written(world, kSilverRavens), Written(world, kRavensAbout),
                                    false, 0, 102, 215, DeclaredLanguage(world.spoken_language));
  ravens.addLabels(1);
  ravens.addLabels(3);
  ravens.setLeagueNotice(Written(world, kRavensNotice));
  ravens.setWarOpen(true);
  // Goes straight into the ranking score: the three made-up members have 1650 + 980 + 420 = 3050
  // trophies, which with 1200 makes 4250, before the rivals' trophies and any titan points.
  ravens.setWarScore(1200);
  ravens.setGveLevel(3);
  // The rivals of the rankings who name an alliance are among its members.
  const auto with_rivals = [&world](const char* name, std::vector<msg::DLeagueMember> members) {
    std::ranges::move(RankedRivalsOf(world, name), std::back_inserter(members));
    return members;
  };
  Found(world, ravens,
        with_rivals(Written(world, kSilverRavens), {StandIn(world, "Moira", kLeader, 1650, 24),
                                                    StandIn(world, "Tobin", kCoLeader, 980, 17),
                                                    StandIn(world, "Ysolde", kMember, 420, 9)}));
  msg::DLeagueInfo wolves = Summary(Written(world, kIronWolves), Written(world, kWolvesAbout), true,
                                    200, 104, 218, DeclaredLanguage(world.spoken_language));
  wolves.addLabels(2);
  wolves.setGveLevel(4);
  Found(world, wolves,
        with_rivals(Written(world, kIronWolves), {StandIn(world, "Garrick", kLeader, 2210, 30)}));
}

}  // namespace

// Seeds first, so it also works in a world where nobody has asked for alliances yet. The name has
// to match exactly, in the language now in use. It looks through all listed alliances; the result
// points at the live record and is null if none bears the name.
const msg::SCLeagueInit* SampleAllianceNamed(World& world, std::string_view name) {
  SeedAlliances(world);
  for (const int64_t id : Index(world).getLeagueIds()) {
    const msg::SCLeagueInit& league = LeagueOf(world, id);
    if (league.getLeagueInfo() && league.getLeagueInfo()->getName() == name) return &league;
  }
  return nullptr;
}

// Each member comes with a copy of their alliance's summary, so the result stays valid when the
// alliances change afterwards.
std::vector<StandInMember> StandInMembers(World& world) {
  SeedAlliances(world);
  std::vector<StandInMember> members;
  for (const int64_t id : Index(world).getLeagueIds()) {
    const msg::SCLeagueInit& league = LeagueOf(world, id);
    if (!league.getLeagueInfo()) continue;
    for (const msg::DLeagueMember& member : league.getMembers()) {
      // Somebody for whom world.Find has an account is left out; the rest are known from the
      // member list alone.
      if (!world.Find(member.getHumanId())) members.push_back({member, *league.getLeagueInfo()});
    }
  }
  return members;
}

std::vector<msg::DLeagueRankingInfo> AllianceRankings(World& world) {
  SeedAlliances(world);
  std::vector<msg::DLeagueRankingInfo> rows;
  std::vector<int64_t> medals;
  for (const int64_t id : Index(world).getLeagueIds()) {
    msg::SCLeagueInit& league = LeagueOf(world, id);
    const auto info = league.getLeagueInfo();
    if (!info) continue;
    // Ahead of the reading of trophies and leader below, so the ranking does not depend on when
    // the alliance last had a broadcast.
    Recount(world, league);
    msg::DLeagueRankingInfo& row = rows.emplace_back();
    row.setId(info->getLeagueId());
    row.setName(info->getName());
    row.setLeader(info->getLeaderName());
    row.setBanner(info->getBanner());
    row.setBannerBackgroud(info->getBannerBackgroud());
    // The score that its info shows: the members' trophies, its titan hunts and its wars.
    const int64_t score = info->getTotalMedals() + info->getTitanScore() + info->getWarScore();
    row.setScore(static_cast<int32_t>(std::clamp<int64_t>(score, 0, INT32_MAX)));
  }
  // Stable, so alliances with equal scores keep the order of the index, the one founded first
  // ahead.
  std::ranges::stable_sort(rows, std::greater{}, &msg::DLeagueRankingInfo::getScore);
  // Places run 1, 2, 3 without gaps, and equal scores get different places.
  for (int place = 0; place < std::ssize(rows); ++place) rows[place].setRanking(place + 1);
  return rows;
}

// Finds or founds the one alliance of war rivals and brings the given players into it. It can be
// called for every war: the alliance is reused and members already in it are passed over.
int64_t WarRivalAlliance(World& world, const std::vector<Player*>& members, int64_t joined) {
  constexpr int kBanner = 222;  // A crow.
  constexpr int kBackground = 103;
  constexpr int kRequiredTrophies = 1500;
  int64_t id = world.Number(kWarRivals);
  // The remembered id may belong to an alliance that has since been dissolved; then a new one is
  // founded and its id remembered instead.
  if (id == 0 || !Exists(world, id)) {
    msg::DLeagueInfo crows =
        Summary(Written(world, kAshenCrows), Written(world, kCrowsAbout), true, kRequiredTrophies,
                kBackground, kBanner, DeclaredLanguage(world.spoken_language));
    crows.addLabels(2);
    crows.setWarOpen(true);
    // Founded without members; the loop below fills it, and the Recount after the loop sets the
    // leader and the totals.
    id = Found(world, crows, {});
    world.Number(kWarRivals) = id;
  }
  msg::SCLeagueInit& league = LeagueOf(world, id);
  for (size_t i = 0; i < members.size(); ++i) {
    Player& member = *members[i];
    // Keeps a second call from adding the same player twice.
    if (AllianceOf(member) == id) continue;
    msg::DLeagueMember& record = *league.add_members();
    // Rank follows the place in `members`: index 0 becomes leader (1), 1 co-leader (2), 2 elder
    // (3), and from index 3 on everybody is a member (4). The caller's order thus decides who
    // leads.
    record =
        MemberRecord(member, std::min(static_cast<int>(i) + kLeader, static_cast<int>(kMember)));
    // `joined` is a span in milliseconds before now, not a point in time.
    record.setJoinTime(world.Now() - joined);
    member.Number(kMyLeague) = id;
  }
  Recount(world, league);
  return id;
}

// Does nothing when no alliance has the name or the player already has one. Unlike Admit, it sends
// no push or notice, raises no event and leaves the player's applications alone.
void JoinSampleAlliance(Player& player, std::string_view name) {
  World& world = player.GetWorld();
  const msg::SCLeagueInit* found = SampleAllianceNamed(world, name);
  if (!found || !found->getLeagueInfo() || player.Number(kMyLeague) != 0) return;
  const int64_t id = found->getLeagueInfo()->getLeagueId();
  // Fetched again by id because the lookup returns a record that cannot be changed.
  msg::SCLeagueInit& league = LeagueOf(world, id);
  msg::DLeagueMember& member = *league.add_members();
  member = MemberRecord(player, kMember);
  constexpr int64_t kDay = 24LL * 60 * 60 * 1000;
  member.setJoinTime(player.Now() - kDay);
  player.Number(kMyLeague) = id;
  Recount(world, league);
}

namespace {

// ---- Requests

msg::SCLeagueSearch Search(Player& player, const msg::CSLeagueSearch& request) {
  World& world = player.GetWorld();
  SeedAlliances(world);
  // An empty name finds every alliance, since an empty string is found at the start of any text.
  // Otherwise the name may hold the wanted text anywhere, capitals aside.
  const std::string wanted = Lower(request.getName());
  msg::SCLeagueSearch reply;
  for (const int64_t id : Index(world).getLeagueIds()) {
    const auto info = LeagueOf(world, id).getLeagueInfo();
    if (!info || Lower(info->getName()).find(wanted) == std::string::npos) continue;
    // Tested after the match, so only hits count toward the limit: the search ends at the
    // twenty-first.
    if (reply.getLeagueInfo().size() >= kMostFound) break;
    *reply.add_leagueinfo() = *info;
  }
  return reply;
}

msg::SCGetLeagueInfo GetInfo(Player& player, const msg::CSGetLeagueInfo& request) {
  msg::SCGetLeagueInfo reply;
  World& world = player.GetWorld();
  // An unknown id is answered with an empty reply, not a refusal.
  if (!Exists(world, request.getLeagueId())) return reply;
  msg::SCLeagueInit& league = LeagueOf(world, request.getLeagueId());
  Recount(world, league);
  *reply.mutable_leagueinfo() = *league.getLeagueInfo();
  *reply.mutable_members() = league.getMembers();
  return reply;
}

msg::SCRecommendLeague Recommend(Player& player, const msg::CSRecommendLeague& request) {
  World& world = player.GetWorld();
  SeedAlliances(world);
  msg::SCRecommendLeague reply;
  // Goes by the number alone, so one left over from an alliance that is gone also gives an empty
  // answer until SendOwnAlliance clears it.
  if (player.Number(kMyLeague) != 0) return reply;
  for (const int64_t id : Index(world).getLeagueIds()) {
    // The request lists alliances to leave out. OfferAlliances passes an empty request, so there
    // none is left out.
    if (std::ranges::find(request.getLeagueIds(), id) != request.getLeagueIds().end()) continue;
    // It takes nobody in: its members are the rivals of every alliance's war.
    if (id == world.Number(kWarRivals)) continue;
    *reply.add_leagueinfos() = *LeagueOf(world, id).getLeagueInfo();
  }
  return reply;
}

// Alliances open at the level of their function; the recommendations come once, unasked.
void OfferAlliances(Player& player) {
  const auto function = ConfGameFunction::Get("alliance");
  // Without a row for the function, alliances are open from level 1.
  const int level = function ? function->needLevel : 1;
  if (!player.GetWorld().recommend_alliances || player.Number(kRecommended) != 0 ||
      player.Human().getLevel() < level || AllianceOf(player) != 0)
    return;
  const msg::SCRecommendLeague offer = Recommend(player, {});
  // An empty offer does not use up the single one: the mark below stays unset, and the next login
  // or level tries again.
  if (offer.getLeagueInfos().empty()) return;
  player.Number(kRecommended) = 1;
  player.Send(offer);
}

// Whether another alliance than `own` goes by the name, or a sample alliance does in any language,
// capitals aside: a player's alliance takes no such name, or the world would retell it in the
// language it speaks.
bool NameTaken(World& world, const std::string& name, int64_t own) {
  // Pass 0 as `own` for an alliance that does not exist yet. When renaming, pass its id, so that
  // it does not clash with itself and may change just its capitals.
  const std::string wanted = Lower(name);
  for (const int64_t id : Index(world).getLeagueIds()) {
    if (id != own && Lower(LeagueOf(world, id).getLeagueInfo()->getName()) == wanted) return true;
  }
  // These names are barred even while no alliance bears them, the war rivals' before the first war
  // for instance.
  return std::ranges::any_of(kSampleNames, [&](const SampleText& it) {
    return Lower(it.english) == wanted || Lower(it.german) == wanted;
  });
}

msg::SCCreateLeague Create(Player& player, const msg::CSCreateLeague& request) {
  msg::SCCreateLeague reply;
  World& world = player.GetWorld();
  // The checks stop at the first failure, so their order decides which code the client sees when
  // several things are wrong.
  Refuse(player, reply, 1, player.Number(kMyLeague) != 0, "already in an alliance");
  const std::vector<int> name = ConfigExtend::GetIntegerArr("ALLIANCE_NAME_CHARACTER_NUMBER");
  // In the units that the forms count; their last character may take a text one unit over.
  const int length = TextUnits(request.getName());
  // With limits of, say, 3 and 12 units, names of 3 to 13 units pass, and 2 or 14 is refused.
  Refuse(player, reply, 3, length < name.at(0) || length > name.at(1) + 1, "a bad name");
  const std::vector<int> desc =
      ConfigExtend::GetIntegerArr("ALLIANCE_DESCRIPTION_CHARACTER_NUMBER");
  Refuse(player, reply, 4, TextUnits(request.getDescription()) > desc.at(1) + 1,
         "a bad description");
  Refuse(player, reply, 5, NameTaken(world, request.getName(), 0), "the name is taken");
  const GoodsList price = {Goods::Gems(ConfigExtend::GetInteger("ALLIANCE_CREATE_COST"))};
  Refuse(player, reply, 2, !player.Has(price), "too few gems");
  // The named checks are done. Should the charge below still fail, the refusal carries code 0
  // instead of one of theirs.
  reply.setErrorCode(0);
  player.IfRefused(reply);
  // Comes after every check, so a request that fails one of them costs no gems.
  player.Charge(price);
  // Summary takes the texts as C strings, so the name and description go in empty here and are set
  // from the request's strings right after.
  msg::DLeagueInfo info =
      Summary("", "", request.getNeedRequest(), request.getRequiredTrophies(),
              request.getBannerBackgroud(), request.getBanner(), request.getLanguage());
  info.setName(request.getName());
  info.setDescription(request.getDescription());
  info.setCreateTime(player.Now());
  for (const int label : request.getLabels()) info.addLabels(label);
  const int64_t id = Found(world, info, {MemberRecord(player, kLeader)});
  // Needed because Found fills just the alliance's side; without it the founder would be in the
  // member list but count as having no alliance.
  player.Number(kMyLeague) = id;
  Broadcast(world, id);
  return Succeeded<msg::SCCreateLeague>();
}

// What bars the player from joining, as the code of SCCanRequest.
template <class Reply>
void CheckJoining(Player& player, Reply& reply, int64_t id) {
  // CanRequest and Apply both go through here, so asking beforehand and applying give the same
  // answer for the same state.
  World& world = player.GetWorld();
  Refuse(player, reply, 1, player.Number(kMyLeague) != 0, "already in an alliance");
  // Before LeagueOf, which would otherwise make an empty record for an id that a client invented.
  Refuse(player, reply, 4, !Exists(world, id), "no such alliance");
  msg::SCLeagueInit& league = LeagueOf(world, id);
  Refuse(player, reply, 5, league.getMembers().size() >= kMaxMembers, "the alliance is full");
  Refuse(player, reply, 6,
         player.Human().getMedal() < league.getLeagueInfo()->getRequiredTrophies(),
         "too few trophies");
  const auto& requests = league.getRequests();
  Refuse(player, reply, 2,
         std::ranges::any_of(
             requests,
             [&](const msg::DLeagueRequest& each) { return each.getHumanId() == player.Id(); }),
         "applied already");
  // The player keeps no count of their own; it is gathered from all alliances' lists. An
  // application that was accepted, rejected or lapsed thus frees its place at once.
  int open = 0;
  for (const int64_t other : Index(world).getLeagueIds()) {
    for (const msg::DLeagueRequest& each : LeagueOf(world, other).getRequests()) {
      open += each.getHumanId() == player.Id() ? 1 : 0;
    }
  }
  Refuse(player, reply, 3, open >= kMaxApplications, "too many applications");
}

// Only the checks are made; nothing is changed or reserved, and Apply runs them again.
msg::SCCanRequest CanRequest(Player& player, const msg::CSCanRequest& request) {
  msg::SCCanRequest reply;
  CheckJoining(player, reply, request.getLeagueId());
  return Succeeded<msg::SCCanRequest>();
}

// Sends its reply itself instead of returning it, so the client has the answer before the pushes
// that Admit or Broadcast send.
void Apply(Player& player, const msg::CSLeagueRequest& request) {
  msg::SCLeagueRequest reply;
  World& world = player.GetWorld();
  CheckJoining(player, reply, request.getLeagueId());
  msg::SCLeagueInit& league = LeagueOf(world, request.getLeagueId());
  if (!league.getLeagueInfo()->getNeedRequest()) {
    player.Reply(Succeeded<msg::SCLeagueRequest>());
    return Admit(world, request.getLeagueId(), player);
  }
  // The application keeps the applicant's details as they are now. Those who answer it see this
  // copy, and it isn't refreshed by Recount.
  msg::DLeagueRequest& application = *league.add_requests();
  application.setHumanId(player.Id());
  application.setRequestTime(player.Now());
  application.setRequestContent(request.getContent());
  application.setName(player.Human().getName());
  application.setImageId(player.Human().getImageId());
  application.setLevel(player.Human().getLevel());
  application.setMedals(player.Human().getMedal());
  application.setAvatarInfo(player.Human().getAvatarInfo());
  player.Number(kAppliedAt) = player.Now();
  player.Reply(Succeeded<msg::SCLeagueRequest>());
  Broadcast(world, request.getLeagueId());
}

// The application of `human_id` to the player's own alliance, which they may answer.
msg::SCLeagueInit& AnswerableLeague(Player& player, auto& reply, int64_t league_id,
                                    int64_t human_id, int not_allowed, int no_application,
                                    int no_league) {
  // The refusal codes are parameters because the meaning of a number belongs to each reply's own
  // message. The returned reference is the live record, and the caller may count on the
  // application being in it.
  World& world = player.GetWorld();
  Refuse(player, reply, no_league, !Exists(world, league_id), "no such alliance");
  msg::SCLeagueInit& league = LeagueOf(world, league_id);
  Refuse(player, reply, not_allowed, !MayDo(league, player.Id(), "Invite"), "not allowed");
  Refuse(player, reply, no_application,
         std::ranges::none_of(league.getRequests(),
                              [&](const auto& each) { return each.getHumanId() == human_id; }),
         "no such application");
  return league;
}

msg::SCLeagueRequestAccept Accept(Player& player, const msg::CSLeagueRequestAccept& request) {
  msg::SCLeagueRequestAccept reply;
  World& world = player.GetWorld();
  msg::SCLeagueInit& league =
      AnswerableLeague(player, reply, request.getLeagueId(), request.getHumanId(), 2, 3, 4);
  // Tested before either way of taking the applicant in, since neither Admit nor the code below
  // looks at the room left.
  Refuse(player, reply, 5, league.getMembers().size() >= kMaxMembers, "the alliance is full");
  const auto applicant = world.Find(request.getHumanId());
  // A player with an account and no alliance goes through Admit, which also closes their other
  // applications and notifies them.
  if (applicant && applicant->Number(kMyLeague) == 0) {
    Admit(world, request.getLeagueId(), *applicant);
  } else {
    // The applicant has joined elsewhere, or exists only here: the application lapses, and one
    // who exists only here joins as their application shows them.
    const msg::DLeagueRequest application = *std::ranges::find(
        league.getRequests(), request.getHumanId(), &msg::DLeagueRequest::getHumanId);
    // `application` is a copy and not a reference, because this removes the entry that it was
    // taken from, while the new member's row is filled from it below.
    EraseIf(*league.mutable_requests(),
            [&](const auto& each) { return each.getHumanId() == request.getHumanId(); });
    // A player with an account who gets this far has an alliance, as a free one was taken in
    // above. Beyond this line the applicant is somebody without an account.
    Refuse(player, reply, 1, static_cast<bool>(applicant), "the applicant is in an alliance");
    *league.add_members() = [&] {
      msg::DLeagueMember member;
      member.setHumanId(request.getHumanId());
      member.setName(application.getName());
      member.setImageId(application.getImageId());
      member.setLevel(application.getLevel());
      member.setMedal(application.getMedals());
      member.setAvatarInfo(application.getAvatarInfo());
      member.setRank(kMember);
      member.setJoinTime(player.Now());
      return member;
    }();
    // Admit was not called on this path, so the push has to name the closed application here.
    Broadcast(world, request.getLeagueId(), {}, {request.getHumanId()});
  }
  return Succeeded<msg::SCLeagueRequestAccept>();
}

msg::SCLeagueRequestReject Reject(Player& player, const msg::CSLeagueRequestReject& request) {
  msg::SCLeagueRequestReject reply;
  msg::SCLeagueInit& league =
      AnswerableLeague(player, reply, request.getLeagueId(), request.getHumanId(), 2, 3, 4);
  EraseIf(*league.mutable_requests(),
          [&](const auto& each) { return each.getHumanId() == request.getHumanId(); });
  Broadcast(player.GetWorld(), request.getLeagueId(), {}, {request.getHumanId()});
  return Succeeded<msg::SCLeagueRequestReject>();
}

msg::SCLeagueLeave Leave(Player& player, const msg::CSLeagueLeave& request) {
  msg::SCLeagueLeave reply;
  World& world = player.GetWorld();
  Refuse(player, reply, 1, !Exists(world, request.getLeagueId()), "no such alliance");
  msg::SCLeagueInit& league = LeagueOf(world, request.getLeagueId());
  const msg::DLeagueMember* me = MemberOf(league, player.Id());
  Refuse(player, reply, 2, !me, "not a member");
  const bool alone = league.getMembers().size() == 1;
  Refuse(player, reply, 3, me->getRank() == kLeader && !alone, "the leader must hand over first");
  if (alone) {
    // The last member takes the alliance with them, which is why a leader who is alone may leave.
    Dissolve(world, request.getLeagueId());
  } else {
    EraseIf(*league.mutable_members(),
            [&](const auto& each) { return each.getHumanId() == player.Id(); });
    // Sent after the removal, so it goes to those who stay and gives them the new count and
    // trophies.
    Broadcast(world, request.getLeagueId(), {player.Id()});
  }
  TellLeft(player);
  return Succeeded<msg::SCLeagueLeave>();
}

// The alliance of a request about one of its members, with the player's place and that member's,
// refused with 3, 2 or 1 where the alliance, the player or the member is missing.
struct MemberRequest {
  msg::SCLeagueInit& league;
  msg::DLeagueMember& me;
  msg::DLeagueMember& member;
};

template <class Reply>
MemberRequest AboutAMember(Player& player, Reply& reply, int64_t league_id, int64_t member_id) {
  World& world = player.GetWorld();
  Refuse(player, reply, 3, !Exists(world, league_id), "no such alliance");
  msg::SCLeagueInit& league = LeagueOf(world, league_id);
  msg::DLeagueMember* me = MemberOf(league, player.Id());
  Refuse(player, reply, 2, !me, "not a member");
  msg::DLeagueMember* member = MemberOf(league, member_id);
  Refuse(player, reply, 1, !member, "no such member");
  // Both pointers are known to be set here, because a refusal above does not come back.
  return {league, *me, *member};
}

msg::SCLeagueKick Kick(Player& player, const msg::CSLeagueKick& request) {
  msg::SCLeagueKick reply;
  World& world = player.GetWorld();
  const auto [league, me, target] =
      AboutAMember(player, reply, request.getLeagueId(), request.getHumanId());
  // Equal ranks are refused along with higher ones, which also stops players from removing
  // themselves this way; leaving has its own request.
  Refuse(player, reply, 4, !MayDo(league, player.Id(), "Kick") || target.getRank() <= me.getRank(),
         "not allowed");
  const std::string alliance = league.getLeagueInfo()->getName();
  // Erasing moves later rows forward, so `me` and `target` may no longer show the people they did.
  // The lines below go by the request's id and by the name copied above.
  EraseIf(*league.mutable_members(),
          [&](const auto& each) { return each.getHumanId() == request.getHumanId(); });
  Broadcast(world, request.getLeagueId(), {request.getHumanId()});
  // Somebody not found here keeps their old number for now. SendOwnAlliance clears it at their
  // login, when the member list no longer has them.
  if (const auto removed = world.Find(request.getHumanId())) {
    TellLeft(*removed);
    SendNotice(*removed, kRemoved, {player.Human().getName(), alliance});
  }
  return Succeeded<msg::SCLeagueKick>();
}

// When the member was last active: an account at its last login, a stand-in as its profile says.
int64_t LastActive(World& world, const msg::DLeagueMember& member) {
  if (const auto account = world.Find(member.getHumanId())) {
    return account->Human().getLastLoginDate();
  }
  return member.getRank() == kLeader ? member.getJoinTime() + kStandInLeaderStayed
                                     : world.Now() - kStandInSeen;
}

// A member of long standing takes the place of a leader long away. Codes: 1 or 2 not members,
// 3 no such alliance, 4 not allowed, 5 not a member long enough (the client's own refusal, with
// the days it takes), 6 the leader was active too lately, 7 the leader has changed.
msg::SCLeagueDismiss Recall(Player& player, const msg::CSLeagueDismiss& request) {
  msg::SCLeagueDismiss reply;
  World& world = player.GetWorld();
  const auto [league, me, leader] =
      AboutAMember(player, reply, request.getLeagueId(), request.getLeaderId());
  // The client names the leader it saw. If somebody else has taken the place meanwhile, that
  // person must not be the one recalled.
  Refuse(player, reply, 7, leader.getRank() != kLeader, "the leader has changed");
  // Compares addresses, which works because both references lead into the same list: equal
  // addresses mean that the leader is asking about themselves.
  Refuse(player, reply, 4, &me == &leader, "not allowed");
  const int64_t now = player.Now();
  // Both settings are compared with differences of millisecond times, so they have to be in
  // milliseconds.
  Refuse(player, reply, 5,
         now - me.getJoinTime() < ConfigExtend::GetInteger("RECELL_LEADER_NEED_JOIN_TIME"),
         "not a member long enough");
  Refuse(player, reply, 6,
         now - LastActive(world, leader) <
             ConfigExtend::GetInteger("RECELL_LEADER_NEED_INACTIVE_TIME"),
         "the leader was active too lately");
  // The old leader falls to plain member, lower than in ChangeRank, where one who hands over
  // willingly becomes co-leader. Setting both ranks together keeps one leader in the list.
  leader.setRank(kMember);
  me.setRank(kLeader);
  Broadcast(world, request.getLeagueId());
  for (const msg::DLeagueMember& member : league.getMembers()) {
    const auto other = world.Find(member.getHumanId());
    // The recalled leader is told like everybody else; only the player who took over is left out.
    if (other && other->Id() != player.Id()) {
      SendNotice(*other, kLeaderRecalled, {player.Human().getName()});
    }
  }
  return Succeeded<msg::SCLeagueDismiss>();
}

// Codes: 1 no such member, 2 not a member, 3 no such alliance, 4 not allowed, 5 no free place.
msg::SCLeagueChangeRank ChangeRank(Player& player, const msg::CSLeagueChangeRank& request) {
  msg::SCLeagueChangeRank reply;
  World& world = player.GetWorld();
  const auto [league, me, target] =
      AboutAMember(player, reply, request.getLeagueId(), request.getHumanId());
  const int rank = request.getRank();
  const bool transfer = rank == kLeader;
  // The rank must be one of the four and the target must stand below the player. Short of a
  // transfer, the new rank has to be below the player's own as well: a co-leader (2) can make a
  // member (4) an elder (3) but not a co-leader.
  Refuse(player, reply, 4,
         rank < kLeader || rank > kMember || target.getRank() <= me.getRank() ||
             (transfer ? !MayDo(league, player.Id(), "Transfer")
                       : !MayDo(league, player.Id(), "ChangeRank") || rank <= me.getRank()),
         "not allowed");
  const auto row = ConfAllianceRank::Get(rank);
  const auto holders = std::ranges::count(league.getMembers(), rank, &msg::DLeagueMember::getRank);
  // A transfer skips the count, because the player still holds the one leader's place and gives it
  // up two lines on. A rank without a row has no limit.
  Refuse(player, reply, 5, !transfer && row && holders >= row->number, "no free place");
  target.setRank(rank);
  // Without this the alliance would have two leaders after a transfer.
  if (transfer) me.setRank(kCoLeader);
  Broadcast(world, request.getLeagueId());
  return Succeeded<msg::SCLeagueChangeRank>();
}

msg::SCLeagueChangeSetting ChangeSetting(Player& player,
                                         const msg::CSLeagueChangeSetting& request) {
  msg::SCLeagueChangeSetting reply;
  World& world = player.GetWorld();
  Refuse(player, reply, 3, !Exists(world, request.getLeagueId()), "no such alliance");
  msg::SCLeagueInit& league = LeagueOf(world, request.getLeagueId());
  Refuse(player, reply, 2, !MemberOf(league, player.Id()), "not a member");
  Refuse(player, reply, 4, !MayDo(league, player.Id(), "AllianceSetting"), "not allowed");
  // The request marks the fields it sets, and the others keep their values. That is why each is
  // tested by its Specified flag and not by its content: an empty notice that was sent clears the
  // old one.
  msg::DLeagueInfo& info = *league.mutable_leagueinfo();
  bool posted = false;
  if (request.nameSpecified()) {
    const std::vector<int> limits = ConfigExtend::GetIntegerArr("ALLIANCE_NAME_CHARACTER_NUMBER");
    const int length = TextUnits(request.getName());
    Refuse(player, reply, 5, length < limits.at(0) || length > limits.at(1) + 1, "a bad name");
    // Passing the alliance's own id lets the request send its present name again, or change the
    // capitals in it.
    Refuse(player, reply, 7, NameTaken(world, request.getName(), request.getLeagueId()),
           "the name is taken");
    info.setName(request.getName());
  }
  if (request.descriptionSpecified()) {
    const std::vector<int> limits =
        ConfigExtend::GetIntegerArr("ALLIANCE_DESCRIPTION_CHARACTER_NUMBER");
    Refuse(player, reply, 6, TextUnits(request.getDescription()) > limits.at(1) + 1,
           "a bad description");
    info.setDescription(request.getDescription());
  }
  if (request.leagueNoticeSpecified()) {
    Refuse(player, reply, 8,
           TextUnits(request.getLeagueNotice()) >
               ConfigExtend::GetInteger("ALLIANCE_NOTICE_CHARACTER_NUMBER") + 1,
           "a bad notice");
    // Worked out before the notice is overwritten, as it compares old with new. Clearing the
    // notice or sending the same one again alerts nobody.
    posted =
        !request.getLeagueNotice().empty() && request.getLeagueNotice() != info.getLeagueNotice();
    info.setLeagueNotice(request.getLeagueNotice());
  }
  if (request.bannerSpecified()) info.setBanner(request.getBanner());
  if (request.bannerBackgroudSpecified()) info.setBannerBackgroud(request.getBannerBackgroud());
  if (request.needRequestSpecified()) info.setNeedRequest(request.getNeedRequest());
  if (request.requiredTrophiesSpecified()) info.setRequiredTrophies(request.getRequiredTrophies());
  if (request.languageSpecified()) info.setLanguage(request.getLanguage());
  if (request.battleOpenSpecified()) info.setWarOpen(request.getBattleOpen());
  Broadcast(world, request.getLeagueId());
  // The other members learn that the board has a new message.
  for (const msg::DLeagueMember& member : league.getMembers()) {
    const auto other = world.Find(member.getHumanId());
    // Comes after the broadcast, so the members already have the new text when they are told of
    // it.
    if (posted && other && other->Id() != player.Id()) SendNotice(*other, kBoardMessage, {});
  }
  return Succeeded<msg::SCLeagueChangeSetting>();
}

// The labels of the request replace the old ones as a whole, so an empty list removes them all.
// Who may do it, and the codes of refusal, are as in ChangeSetting.
msg::SCLeagueChangeLabel ChangeLabel(Player& player, const msg::CSLeagueChangeLabel& request) {
  msg::SCLeagueChangeLabel reply;
  World& world = player.GetWorld();
  Refuse(player, reply, 3, !Exists(world, request.getLeagueId()), "no such alliance");
  msg::SCLeagueInit& league = LeagueOf(world, request.getLeagueId());
  Refuse(player, reply, 2, !MemberOf(league, player.Id()), "not a member");
  Refuse(player, reply, 4, !MayDo(league, player.Id(), "AllianceSetting"), "not allowed");
  *league.mutable_leagueinfo()->mutable_labels() = request.getLabels();
  Broadcast(world, request.getLeagueId());
  return Succeeded<msg::SCLeagueChangeLabel>();
}

void SendOwnAlliance(Player& player) {
  World& world = player.GetWorld();
  const int64_t id = player.Number(kMyLeague);
  // The number alone is not enough: while the player was away the alliance may have been
  // dissolved, or they may have been removed.
  if (id != 0 && Exists(world, id) && MemberOf(LeagueOf(world, id), player.Id())) {
    msg::SCLeagueInit& league = LeagueOf(world, id);
    Recount(world, league);
    player.Send(league);
    // The first state holds no word of who is online; a client that has just started knows nobody.
    msg::SCLeagueUpdate online;
    online.mutable_updateinfo()->setHasLeague(true);
    AddOnlineMembers(world, league, *online.mutable_updateinfo());
    player.Send(online);
    return;
  }
  // Clears a number that no longer matches a membership, so that the player can found, join and be
  // offered alliances again.
  player.Number(kMyLeague) = 0;
  msg::SCLeagueInit none;
  // Sent explicitly, so the client is told that there is no alliance instead of waiting for word
  // of one.
  none.setHasLeague(false);
  player.Send(none);
}

}  // namespace

// Founds the alliance around the player, who gets the rank given.
int64_t FoundSampleAlliance(Player& player, int rank) {
  World& world = player.GetWorld();
  msg::DLeagueInfo info = Summary(Written(world, kGoldenGriffins), Written(world, kGriffinsAbout),
                                  true, 0, 105, 216, DeclaredLanguage(world.spoken_language));
  info.addLabels(2);
  info.addLabels(3);
  info.setLeagueNotice(Written(world, kGriffinsNotice));
  info.setGveLevel(2);
  const int64_t id =
      Found(world, info,
            {MemberRecord(player, rank),
             StandIn(world, "Aldric", rank == kLeader ? kCoLeader : kLeader, 1320, 22),
             StandIn(world, "Brenna", kMember, 640, 12)});
  player.Number(kMyLeague) = id;
  Broadcast(world, id);
  return id;
}

// The player has to be in an alliance already, as the id is taken from their number without a
// check.
void AddSampleApplication(Player& player, const std::string& name, int trophies) {
  World& world = player.GetWorld();
  const int64_t id = player.Number(kMyLeague);
  msg::SCLeagueInit& league = LeagueOf(world, id);
  // Goes by the number of applications now open: with none it takes the first text, with one the
  // second, with two the first again.
  const SampleText& words = kApplications[league.getRequests().size() % std::size(kApplications)];
  msg::DLeagueRequest& application = *league.add_requests();
  // An id without an account, which makes Accept build the new member from the application itself.
  application.setHumanId(world.NextId());
  application.setRequestTime(player.Now());
  application.setRequestContent(Written(world, words));
  application.setName(name);
  application.setImageId(StandInHead(name));
  application.setLevel(14);
  application.setMedals(trophies);
  Broadcast(world, id);
}

// Swaps the titan within the hunt that is going on: the status, the time it stays and the attacks
// logged so far are left as they were.
void SetSampleTitan(Player& player, int sn) {
  World& world = player.GetWorld();
  const int64_t id = player.Number(kMyLeague);
  msg::DLeagueBoss& boss = *LeagueOf(world, id).mutable_bossinfo();
  const auto monster = TitanMonster(sn);
  boss.setSn(sn);
  boss.setHp(monster ? monster->hp : 1);
  Broadcast(world, id);
}

void AddSampleTitanAttack(Player& player, const std::string& name, int damage) {
  World& world = player.GetWorld();
  const int64_t id = player.Number(kMyLeague);
  msg::DLeagueBoss& boss = *LeagueOf(world, id).mutable_bossinfo();
  msg::DLeagueBossEvent& attack = *boss.add_events();
  const msg::DLeagueMember* member = nullptr;
  for (const msg::DLeagueMember& each : LeagueOf(world, id).getMembers()) {
    // Attackers are matched to members by name, so the attack counts for that member's id and
    // shows their face.
    if (each.getName() == name) member = &each;
  }
  // A name that no member bears gets a new id at each call, and since HuntTotals adds up by id,
  // two attacks under such a name count as two attackers.
  attack.setHumanId(member ? member->getHumanId() : world.NextId());
  attack.setName(name);
  // As the member list shows them, each with a face of their own.
  attack.setImageId(member ? member->getImageId() : StandInHead(name));
  if (member) {
    attack.setMedal(member->getMedal());
    attack.setAvatarInfo(member->getAvatarInfo());
  }
  attack.setDamage(damage);
  attack.setLogTime(player.Now());
  // Only the hit points go down, and not below 0. The status is not changed here, and no result is
  // paid.
  boss.setHp(std::max(0, boss.getHp() - damage));
  boss.setHarpoonAttackNum(boss.getHarpoonAttackNum() + 1);
  Broadcast(world, id);
}

// Fills `info` and returns true if an alliance lists the id as a member; otherwise `info` is left
// alone and the answer is false.
bool StandInMemberProfile(World& world, int64_t id, msg::DPlayerInfo& info) {
  for (const int64_t league_id : Index(world).getLeagueIds()) {
    msg::SCLeagueInit& league = LeagueOf(world, league_id);
    const msg::DLeagueMember* member = MemberOf(league, id);
    if (!member || !league.getLeagueInfo()) continue;
    // The table's last row gives the highest level. A made-up level is held to that range: a
    // member written as level 30 shows as 25 if the table ends there.
    const int top = ConfHuman::array().empty() ? 1 : ConfHuman::array().back().sn;
    info.setId(id);
    info.setName(member->getName());
    info.setLevel(std::clamp(member->getLevel(), 1, top));
    info.setMedal(member->getMedal());
    info.setImageId(member->getImageId());
    info.setAvatarInfo(member->getAvatarInfo());
    info.setLastActiveTime(LastActive(world, *member));
    const msg::DLeagueInfo& alliance = *league.getLeagueInfo();
    info.setLeagueId(league_id);
    info.setLeagueName(alliance.getName());
    info.setBannerBack(alliance.getBannerBackgroud());
    info.setBanner(alliance.getBanner());
    info.setRank(member->getRank());
    info.setJoinTime(member->getJoinTime());
    info.setGlobalRank(WorldRankOf(world, id));
    // The level passed is the one already held to the range above, so the team and the profile
    // agree.
    AddStandInTeam(id, info.getLevel(), info);
    return true;
  }
  return false;
}

// The test of membership to use: the number must be set, the alliance listed, and the player in
// its member list. If one of these fails, the answer is 0, as for a player with no alliance.
int64_t AllianceOf(Player& player) {
  World& world = player.GetWorld();
  const int64_t id = player.Number(kMyLeague);
  return id != 0 && Exists(world, id) && MemberOf(LeagueOf(world, id), player.Id()) ? id : 0;
}

// Points at the live record, not at a copy, and is null for a player without an alliance.
const msg::SCLeagueInit* AllianceRecordOf(Player& player) {
  const int64_t id = AllianceOf(player);
  return id != 0 ? &LeagueOf(player.GetWorld(), id) : nullptr;
}

std::string AllianceNameOf(Player& player) {
  const msg::SCLeagueInit* league = AllianceRecordOf(player);
  return league && league->getLeagueInfo() ? league->getLeagueInfo()->getName() : std::string();
}

namespace {

// The sample battle only chooses its outcome: a titan takes damage by the levels of the heroes
// that fought it, and a lost battle deals a quarter of what a win would.
constexpr int kTitanDamagePerLevel = 50;
constexpr int kLostTitanDamageShare = 4;

// A member's attack on the alliance's titan, for the titan's energy.
msg::SCLeagueBossBattle StartTitanBattle(Player& player, const msg::CSLeagueBossBattle& request) {
  msg::SCLeagueBossBattle reply;
  // The reply is set up as a failure and handed over before the first check, so whichever Require
  // fails, the client gets its own ident back with it.
  reply.setResult(false);
  reply.setIdent(request.getIdent());
  player.IfRefused(reply);
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  // A client that still shows a former alliance is refused here, before that alliance's titan is
  // looked at.
  Require(league != 0 && league == request.getLeagueId(), "not a member of that alliance");
  const auto boss = LeagueOf(world, league).getBossInfo();
  // The time is tested as well as the status, because a titan whose day is over stays marked as
  // hunted until the next tick of KeepTitanHunt.
  Require(boss && boss->getStatus() == 1 && boss->getHp() > 0 && world.Now() < boss->getNextTime(),
          "no titan is hunted");
  const auto row = ConfAllianceBoss::Get(boss->getSn());
  Require(static_cast<bool>(row), "a titan without a row");
  BattleRecord record;
  record.setTeamId(request.getTeamId());
  // The team is copied into the battle's record now. PayTitanBattle works out the damage from this
  // copy, so changes to the team during the battle make no difference.
  record.setBattleTeam(BattleTeam(player, request.getTeamId()));
  Require(!record.getBattleTeam()->getBattleHero().empty(), "a team without heroes");
  // Charged after the checks above, so a refusal by them costs no energy. An attack costs at least
  // one, even if the row says zero.
  player.Charge({Goods::Energy(kBossEnergy, std::max(1, row->energy))});
  reply.setBattleToken(StartBattle(player, BattleType::ALLIANCE_TITAN, record));
  reply.setResult(true);
  reply.setTeamId(request.getTeamId());
  // The titan is described as it stands now. Others may hurt it while this battle runs, which
  // PayTitanBattle allows for when the result comes in.
  reply.setBossId(boss->getSn());
  reply.setBossHp(boss->getHp());
  reply.setBossTime(boss->getNextTime());
  reply.setSeed(Random::Range(1, 1 << 30));
  reply.setBattleTeam(*record.getBattleTeam());
  return reply;
}

// The records that the profile shows: the hardest strike, and the titans that fell to the player.
void CountTitanStrike(Player& player, int64_t damage, const msg::DLeagueBoss& boss) {
  // Expects the titan after the damage has been taken off, since hit points at zero are what show
  // that this strike felled it.
  msg::DHumanRecord& record = player.State<msg::DHumanRecord>();
  record.setHighestTitanDamage(
      static_cast<int>(std::max<int64_t>(record.getHighestTitanDamage(), damage)));
  // The test for damage leaves out an attack that ended when the titan had already fallen: it
  // dealt 0 and must not count as another victory.
  if (damage > 0 && boss.getHp() <= 0) {
    record.setTitansDefeated(record.getTitansDefeated() + 1);
    record.setFinishingTitanStrikes(record.getFinishingTitanStrikes() + 1);
    if (const auto row = ConfAllianceBoss::Get(boss.getSn()))
      record.setStrongestTitansDefeated(std::max(record.getStrongestTitansDefeated(), row->star));
  }
  PushRecord(player);
}

// Hunted turns into felled in PayTitanBattle or into escaped in KeepTitanHunt. Either way the
// titan's record stays through the pause, until BeginHunt starts the next one as hunted.
enum TitanStatus { kHunted = 1, kFelled = 2, kEscaped = 3 };
// Told apart by the result: a titan that the alliance felled, and one that got away.
enum HuntEnd { kRanAway = 0, kFelledByTheAlliance = 1 };
constexpr int kTopAttackersTold = 5;
// An attacker's grade, by the share of the titan's hit points dealt, in thousandths. A felled
// titan pays by all five grades, one that escaped by the first four.
struct Grade {
  const char* name;
  int64_t share;
};
// GradeOf takes the last entry whose share is reached, so the shares have to rise. D starts at 0
// and goes to anybody who attacked; S takes 250 thousandths, a quarter of the hit points.
constexpr Grade kGrades[] = {{"D", 0}, {"C", 10}, {"B", 40}, {"A", 100}, {"S", 250}};
constexpr int kEscapeGrades = 4;
// The player's own result of the last hunt, and whether it has been seen.
constexpr char kHuntResult[] = "titan hunt result";
// EndHunt sets it to 1 and the client's CSClearBossReward sets it back to 0. It governs only the
// showing of the result, as the goods were granted when the hunt ended.
constexpr char kHuntResultUnseen[] = "titan hunt result unseen";

struct HuntTotal {
  int64_t id;
  std::string name;
  int64_t damage;
};

// An attacker by the name they bear now: a player's own, after a rename too; a stand-in's, that
// of their last attack.
std::string AttackerName(World& world, const msg::DLeagueBossEvent& attack) {
  const auto player = world.Find(attack.getHumanId());
  return player ? player->Human().getName() : attack.getName();
}

// Each attacker's damage, the most first; of equals, who attacked first.
std::vector<HuntTotal> HuntTotals(World& world, const msg::DLeagueBoss& boss) {
  std::vector<HuntTotal> totals;
  for (const msg::DLeagueBossEvent& attack : boss.getEvents()) {
    // A plain search in a list, not a map, because the list keeps the order of first attacks that
    // the stable sort below relies on for equals.
    auto found = std::ranges::find(totals, attack.getHumanId(), &HuntTotal::id);
    if (found == totals.end()) {
      totals.push_back({attack.getHumanId(), {}, 0});
      // Taken anew, because push_back may have moved the list and left `found` pointing nowhere.
      found = std::prev(totals.end());
    }
    found->name = AttackerName(world, attack);
    found->damage += attack.getDamage();
  }
  std::ranges::stable_sort(totals, std::greater<>(), &HuntTotal::damage);
  return totals;
}

// 1 to 5, from D to S.
int GradeOf(int64_t damage, int64_t full_hp) {
  int grade = 1;
  for (int i = 1; i < static_cast<int>(std::size(kGrades)); ++i) {
    // Multiplies both sides instead of dividing, which would round shares down. With 10000 hit
    // points, 400 damage gives 400000 >= 40 * 10000 and thus B (3), while 399 gives 399000 and
    // stays at C (2).
    if (damage * 1000 >= kGrades[i].share * full_hp) grade = i + 1;
  }
  return grade;
}

GoodsList HuntPay(const ConfAllianceBoss& row, bool felled, int grade) {
  const int wins[] = {row.winDrop1, row.winDrop2, row.winDrop3, row.winDrop4, row.winDrop5};
  const int losses[] = {row.loseDrop1, row.loseDrop2, row.loseDrop3, row.loseDrop4};
  // `grade` runs from 1 to 5, the arrays from 0. On an escape S is paid like A: min(5, 4) - 1 = 3
  // picks loseDrop4.
  const int drop = felled ? wins[grade - 1] : losses[std::min(grade, kEscapeGrades) - 1];
  // A drop of 0 in the table means that this grade gets nothing from it.
  GoodsList goods = drop > 0 ? RollDrop(drop) : GoodsList();
  // Comes on top of the grade's own drop and is the same for all five grades.
  if (felled && row.specialDrop > 0) goods.push_back(Goods::Item(row.specialDrop));
  return goods;
}

// The hunt is over: every player who attacked is paid by their grade, once, and told how it went
// now or at their next login, until they have seen it.
void EndHunt(World& world, int64_t league_id) {
  // The status must already say felled or escaped, since everything below depends on it. Changing
  // the status before the call is also what keeps a hunt from being paid twice.
  const msg::DLeagueBoss& boss = *LeagueOf(world, league_id).getBossInfo();
  const bool felled = boss.getStatus() == kFelled;
  const auto row = ConfAllianceBoss::Get(boss.getSn());
  const auto monster = TitanMonster(boss.getSn());
  // Grades go by the titan's full strength from its monster row, because the record holds only
  // what is left, which is 0 for a felled titan. The floor of 1 keeps the shares meaningful.
  const int64_t full_hp = std::max(1, monster ? monster->hp : boss.getHp());
  const std::vector<HuntTotal> totals = HuntTotals(world, boss);
  // Holds what is the same for everybody; each attacker's own result below starts as a copy of it.
  msg::SCLeagueBossResultMsg told;
  told.setBossId(boss.getSn());
  told.setBossHp(boss.getHp());
  told.setStatus(boss.getStatus());
  told.setReason(felled ? kFelledByTheAlliance : kRanAway);
  told.setReducedLevel(row ? row->star : 0);
  told.setHarpoonAttackNum(boss.getHarpoonAttackNum());
  for (const int stage : boss.getHarpoonNumConfig()) told.addHarpoonNumConfig(stage);
  for (const HuntTotal& each : totals | std::views::take(kTopAttackersTold)) {
    msg::DLeagueBossTopPlayer& top = told.addPlayers();
    top.setHumanId(each.id);
    top.setName(each.name);
    top.setDamage(static_cast<int>(std::min<int64_t>(each.damage, INT32_MAX)));
  }
  for (const HuntTotal& each : totals) {
    const auto member = world.Find(each.id);
    if (!member || each.damage <= 0) continue;
    const int grade = GradeOf(each.damage, full_hp);
    msg::SCLeagueBossResultMsg& result = member->State<msg::SCLeagueBossResultMsg>(kHuntResult);
    // Replaces the result of the hunt before, seen or not, so a player has one result kept at a
    // time.
    result = told;
    result.setScoreRank(kGrades[grade - 1].name);
    result.setDamage(static_cast<int>(std::min<int64_t>(each.damage, INT32_MAX)));
    const GoodsList pay = row ? HuntPay(*row, felled, grade) : GoodsList();
    *result.mutable_drops() = member->Grant(pay);
    RecordReward(*member, RewardSource::kTitan, pay);
    // Set whether or not the message below is seen, so SendUnseenHuntResult can show it again at
    // login.
    member->Number(kHuntResultUnseen) = 1;
    member->Send(result);
  }
  // A felled titan earns the alliance a point of its titan hunts for every hundred hit points it
  // had; one that escaped earns nothing.
  msg::SCLeagueInit& league = LeagueOf(world, league_id);
  if (felled && league.getLeagueInfo()) {
    msg::DLeagueInfo& info = *league.mutable_leagueinfo();
    // Whole hundreds count: 25000 hit points earn 250 points, and 250 earn 2. AllianceRankings
    // adds these points to the alliance's score.
    info.setTitanScore(info.getTitanScore() + full_hp / kTitanHpPerPoint);
  }
  // From here on the time says when the next titan comes, an hour from now, and no longer when
  // this one leaves.
  league.mutable_bossinfo()->setNextTime(world.Now() + kTitanPause);
}

// The stand-in leaders answer the player's applications that have waited long enough.
void StandInLeadersAnswer(Player& player) {
  const int64_t applied = player.Number(kAppliedAt);
  if (applied == 0 || player.Now() < applied + kStandInAnswers) return;
  // Cleared whatever comes of it, so the search below runs once per wait. An application that
  // finds no room now stays open, and the next one made sets off another round.
  player.Number(kAppliedAt) = 0;
  // The player may have got into an alliance, or founded one, while the minute ran.
  if (player.Number(kMyLeague) != 0) return;
  World& world = player.GetWorld();
  int64_t chosen = 0;
  int64_t asked = 0;
  for (const int64_t id : Index(world).getLeagueIds()) {
    msg::SCLeagueInit& league = LeagueOf(world, id);
    const auto leader =
        std::ranges::find(league.getMembers(), kLeader, &msg::DLeagueMember::getRank);
    // Passes over alliances without a leader, those led by somebody with an account, who answers
    // in person, and those that are full.
    if (leader == league.getMembers().end() || world.Find(leader->getHumanId()) ||
        league.getMembers().size() >= kMaxMembers) {
      continue;
    }
    for (const msg::DLeagueRequest& request : league.getRequests()) {
      // Keeps the earliest application: after one made at 100, one made at 40 replaces it, and one
      // made at 100 as well does not.
      if (request.getHumanId() != player.Id() || (chosen != 0 && request.getRequestTime() >= asked))
        continue;
      chosen = id;
      asked = request.getRequestTime();
    }
  }
  // One alliance at most takes the player in; Admit then closes the applications to the others.
  if (chosen != 0) Admit(world, chosen, player);
}

// A titan that nobody felled in its time escapes, and after a pause the next of the table comes.
void KeepTitanHunt(Player& player) {
  // Runs for every player's tick, though the titan belongs to the whole alliance. The first member
  // to come by moves the hunt on, and since both steps set a later time, the others find nothing
  // due.
  World& world = player.GetWorld();
  const int64_t id = AllianceOf(player);
  if (id == 0) return;
  const auto boss = LeagueOf(world, id).getBossInfo();
  if (!boss || world.Now() < boss->getNextTime() || ConfAllianceBoss::array().empty()) return;
  msg::DLeagueBoss& hunt = *LeagueOf(world, id).mutable_bossinfo();
  if (hunt.getStatus() == kHunted) {
    // Before EndHunt, which reads from the status whether to pay for a victory or for an escape.
    hunt.setStatus(kEscaped);
    EndHunt(world, id);
  } else {
    const auto& titans = ConfAllianceBoss::array();
    const auto last = std::ranges::find(titans, hunt.getSn(), &ConfAllianceBoss::sn);
    // With titans 1, 2 and 3 in the table, 3 follows 2 and 1 follows 3. A titan that is no longer
    // in the table is followed by the first one as well.
    const bool wraps = last == titans.end() || std::next(last) == titans.end();
    BeginHunt(world, hunt, wraps ? titans.front() : *std::next(last));
  }
  Broadcast(world, id);
}

// Sends the stored result again without paying again. It repeats at each login until the client
// confirms that it was seen.
void SendUnseenHuntResult(Player& player) {
  if (player.Number(kHuntResultUnseen) != 0)
    player.Send(player.State<msg::SCLeagueBossResultMsg>(kHuntResult));
}

// The damage is logged as the member's attack, and every member sees the titan as it now is.
void PayTitanBattle(Player& player, const BattleRecord& started, const msg::DBattleResult&,
                    msg::SCBattleResult& reply) {
  // Works with the alliance that the player is in when the battle ends, and fails if they have
  // none by then.
  World& world = player.GetWorld();
  const int64_t league = player.Number(kMyLeague);
  Require(league != 0, "the player has left the alliance");
  msg::SCLeagueInit& alliance = LeagueOf(world, league);
  Require(static_cast<bool>(alliance.getBossInfo()), "the alliance hunts no titan");
  msg::DLeagueBoss& boss = *alliance.mutable_bossinfo();
  int64_t levels = 0;
  for (const msg::DBattleHero& hero : started.getBattleTeam()->getBattleHero())
    levels += hero.getLevel();
  // Five heroes of level 10 have 50 levels together, which makes 2500 for a win and 2500 / 4 = 625
  // for a loss. The floor of 1 lets even the weakest attack count.
  int64_t damage = std::max<int64_t>(1, levels * kTitanDamagePerLevel);
  if (!reply.getWin()) damage = std::max<int64_t>(1, damage / kLostTitanDamageShare);
  // The titan may have fallen or escaped while the battle ran: then the attack hurts nothing.
  if (boss.getStatus() != 1 || boss.getHp() <= 0) damage = 0;
  // Cut to what is left: a strike of 2500 at a titan with 400 hit points counts, and is logged, as
  // 400. This keeps the hit points from going below zero and the grades from rewarding excess.
  damage = std::min<int64_t>(damage, boss.getHp());
  boss.setHp(boss.getHp() - static_cast<int>(damage));
  // Needs the titan to be still marked as hunted, so just the one strike that brings it down ends
  // the hunt.
  const bool fells = boss.getStatus() == kHunted && boss.getHp() <= 0;
  if (fells) boss.setStatus(kFelled);
  const msg::DHuman& human = player.Human();
  // Logged even when the damage is 0, and counted below, because the attack was made and paid for
  // in energy.
  msg::DLeagueBossEvent& attack = *boss.add_events();
  attack.setHumanId(player.Id());
  attack.setName(human.getName());
  attack.setDamage(static_cast<int>(damage));
  attack.setLogTime(world.Now());
  attack.setImageId(human.getImageId());
  attack.setMedal(human.getMedal());
  attack.setAvatarInfo(human.getAvatarInfo());
  boss.setHarpoonAttackNum(boss.getHarpoonAttackNum() + 1);
  std::map<int64_t, int64_t> totals;
  std::map<int64_t, std::string> names;
  // Added up by id and not by name, so a player who was renamed in the middle of the hunt still
  // counts as one attacker.
  for (const msg::DLeagueBossEvent& each : boss.getEvents()) {
    totals[each.getHumanId()] += each.getDamage();
    names[each.getHumanId()] = AttackerName(world, each);
  }
  // Of equal totals the smallest id wins, as the map is in order of ids and max_element returns
  // the first of the largest.
  const auto top =
      std::ranges::max_element(totals, {}, [](const auto& total) { return total.second; });
  reply.setBossId(boss.getSn());
  reply.setBossHp(boss.getHp());
  reply.setDamge(static_cast<int>(damage));
  reply.setTopName(top == totals.end() ? std::string() : names[top->first]);
  // Read before EndHunt, which would put the next titan's arrival in its place.
  reply.setFinishTime(boss.getNextTime());
  CountTitanStrike(player, damage, boss);
  // After this strike has been logged, so it counts toward the grades, and before the broadcast,
  // so the members get the new titan score and the pause together with the fall.
  if (fells) EndHunt(world, league);
  Broadcast(world, league);
}

// The stand-ins write what they wrote anew, in the language now spoken, and the sample alliances
// take the names that it gives them.
void RetellAlliances(Player& player, int64_t) {
  World& world = player.GetWorld();
  const auto retold = [&](const std::string& text) {
    return Retold(world.spoken_language, text, kWrittenByStandIns);
  };
  for (const int64_t id : Index(world).getLeagueIds()) {
    msg::SCLeagueInit& league = LeagueOf(world, id);
    if (league.getLeagueInfo()) {
      msg::DLeagueInfo& info = *league.mutable_leagueinfo();
      const std::string name = Retold(world.spoken_language, info.getName(), kSampleNames);
      // Only an alliance with a sample name changes the language it declares. One founded by a
      // player keeps the language chosen for it.
      if (IsSampleName(name)) info.setLanguage(DeclaredLanguage(world.spoken_language));
      info.setName(name);
      info.setDescription(retold(info.getDescription()));
      info.setLeagueNotice(retold(info.getLeagueNotice()));
    }
    for (msg::DLeagueRequest& request : league.mutableRequests()) {
      request.setRequestContent(retold(request.getRequestContent()));
    }
    for (msg::DLeagueMember& member : league.mutableMembers()) {
      member.setName(Retold(world.spoken_language, member.getName(), kSampleNames));
    }
  }
  // Just the alliance of the player who raised the event is told at once; the others hold the new
  // texts for whoever asks next.
  if (const int64_t own = AllianceOf(player)) Broadcast(world, own);
}

}  // namespace

void AddAllianceRules(Rules& rules) {
  rules.OnEvent(std::string(kLanguageSpoken), RetellAlliances);
  // Registered ahead of OfferAlliances, because it clears the number left by a lost alliance, and
  // Recommend offers nothing while that number is set.
  rules.OnLogin(SendOwnAlliance);
  rules.OnLogin(OfferAlliances);
  // A player may reach the level that opens alliances in the middle of a session; without this the
  // offer would wait for the next login.
  rules.OnEvent("player level", [](Player& player, int64_t) { OfferAlliances(player); });
  // The member's row and the alliance's score follow the member's name, face, trophies and level.
  for (const char* change : {"player level", "medals changed", "renamed", "avatar changed"}) {
    rules.OnEvent(change, [](Player& player, int64_t) {
      if (const int64_t own = AllianceOf(player)) Broadcast(player.GetWorld(), own);
    });
  }
  rules.On(Search);
  rules.On(GetInfo);
  rules.On(Recommend);
  rules.On(Create);
  rules.On(CanRequest);
  // The message type is spelled out because Apply returns nothing and sends its own reply.
  rules.On<msg::CSLeagueRequest>(Apply);
  rules.On(Accept);
  rules.On(Reject);
  rules.On(Leave);
  rules.On(Kick);
  rules.On(ChangeRank);
  rules.On(Recall);
  rules.On(ChangeSetting);
  rules.On(ChangeLabel);
  rules.On(StartTitanBattle);
  // The counterpart of StartTitanBattle, which starts its battles with the same type.
  rules.OnBattleResult(BattleType::ALLIANCE_TITAN, PayTitanBattle);
  rules.OnTick(KeepTitanHunt);
  rules.OnTick(StandInLeadersAnswer);
  // At the last stage, so the result of the hunt follows the alliance's own state.
  rules.OnLogin(SendUnseenHuntResult, Stage::kLast);
  rules.On<msg::CSClearBossReward>([](Player& player, const msg::CSClearBossReward&) {
    player.Number(kHuntResultUnseen) = 0;
    return msg::SCClearBossReward();
  });
}

// Marks the titan as felled without calling EndHunt, so nobody is paid or sent a result and the
// titan score stays. The time is set as EndHunt would, so the next titan comes after the usual
// pause.
void BeatSampleTitan(Player& player) {
  World& world = player.GetWorld();
  const int64_t id = player.Number(kMyLeague);
  msg::DLeagueBoss& boss = *LeagueOf(world, id).mutable_bossinfo();
  boss.setHp(0);
  boss.setStatus(kFelled);
  boss.setNextTime(world.Now() + kTitanPause);
  Broadcast(world, id);
}

}  // namespace sandbox
