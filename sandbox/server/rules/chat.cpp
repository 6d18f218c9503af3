// The chat server: a few world rooms in two languages, the alliances' rooms, and a block list for
// each player. Lines are kept per room, the last ones only, and no more than one frame carries.
// Where the world asks for it, a world room opens with a few lines of the ranked rivals who play
// on this server.

#include <algorithm>
#include <span>
#include <vector>

#include "config/config_extend.h"
#include "config/tables/conf_chat_room_language.h"
#include "net/frame.h"
#include "protocol/chat.pb.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/language.h"
#include "sandbox/server/rules/sample_names.h"
#include "sandbox/server/stand_ins.h"
#include "social/model/chat_text.h"

namespace sandbox {
namespace {

constexpr int kLinesKept = 50;
constexpr char kRoomOf[] = "chat room";
constexpr char kBlockList[] = "chat block list";
constexpr char kReports[] = "chat reports";
constexpr unsigned kAllianceRoom = 1000;
constexpr unsigned kPlayerLine = 0;
constexpr int kBlock = 0;

struct RoomRow {
  const char* id;
  unsigned type;      // The language.
  unsigned sub_type;  // The chat room row.
};

constexpr RoomRow kRooms[] = {
    {"101#1_1", 101, 1}, {"101#1_2", 101, 1}, {"101#2_1", 101, 2},
    {"101#3_1", 101, 3}, {"102#1_1", 102, 1}, {"102#2_1", 102, 2},
};

const RoomRow& RowOf(std::string_view id) {
  const auto* row = std::ranges::find(kRooms, id, &RoomRow::id);
  return row == std::end(kRooms) ? kRooms[0] : *row;
}

msg::DPelChatRoomInfo InfoOf(const RoomRow& row) {
  msg::DPelChatRoomInfo info;
  info.setRoomId(row.id);
  info.setRoomType(row.type);
  info.setRoomSubType(row.sub_type);
  return info;
}

// What the regulars said in a world room before the player came, in the room's language; each
// when their card said they were last active as the first world room opened.
struct SampleLine {
  int64_t rival;  // Of the rankings.
  SampleText text;
};

constexpr SampleLine kTavernLines[] = {
    {910005,
     {"Silver Ravens are looking for members. We hunt the titan every evening!",
      "Die Silberraben suchen Mitglieder. Wir jagen jeden Abend den Titanen!"}},
    {910002,
     {"Stuck on a stage? Level up your heroes, then try it again.",
      "Hängst du an einer Etappe fest? Bring deine Helden auf eine höhere Stufe und versuch es "
      "noch einmal."}},
    {910006,
     {"Don't forget the free common summon, it comes back every day.",
      "Vergesst die normale Gratis-Beschwörung nicht, sie kommt jeden Tag wieder."}},
};

constexpr SampleLine kSecondTavernLines[] = {
    {910003,
     {"Quieter in here. Does anyone know when the next event starts?",
      "Hier ist es ruhiger. Weiß jemand, wann das nächste Ereignis beginnt?"}},
    {910004,
     {"The events window counts down to each one.",
      "Im Ereignisfenster läuft für jedes die Zeit bis zum Beginn."}},
};

constexpr SampleLine kMarketLines[] = {
    {910001,
     {"Anyone else buy their iron in the shop? Its offers change every day.",
      "Kauft noch jemand sein Eisen im Laden? Die Angebote wechseln jeden Tag."}},
    {910006,
     {"Save your gems for summons; the buildings bring in resources anyway.",
      "Spart eure Edelsteine für Beschwörungen; Rohstoffe bringen die Gebäude sowieso."}},
};

constexpr SampleLine kWarCouncilLines[] = {
    {910002,
     {"Alliance war tonight: muster at the mine before it opens.",
      "Allianzkrieg heute Abend: Sammelt euch an der Mine, bevor er beginnt."}},
    {910005,
     {"Scout their defence first; the strongest team goes last.",
      "Erst ihre Verteidigung auskundschaften; das stärkste Team greift zuletzt an."}},
};

// Each world room has lines of its own, so that no room reads as another's; a room of its kind
// in another language has the same lines in that language.
std::span<const SampleLine> SampleLinesOf(std::string_view room_id) {
  const std::string_view kind = room_id.substr(room_id.find('#') + 1);
  if (kind == "1_2") return kSecondTavernLines;
  if (kind.starts_with("2_")) return kMarketLines;
  if (kind.starts_with("3_")) return kWarCouncilLines;
  return kTavernLines;
}

msg::DPelChatUserInfo SpeakerOf(const msg::DPlayerInfo& card) {
  msg::DPelChatUserInfo user;
  user.setUid(static_cast<uint64_t>(card.getId()));
  user.setName(card.getName());
  user.setLevel(card.getLevel());
  user.setImageId(card.getImageId());
  user.setMedal(card.getMedal());
  if (card.getLeagueId() != 0) {
    user.setLeagueId(card.getLeagueId());
    user.setLeagueName(card.getLeagueName());
  }
  return user;
}

// Once for each world room: its first lines, from before anyone here spoke. The regulars spoke
// once, in every room at the same moment, so that a room opened later does not make them younger
// than in the rooms of the other languages.
void SeedWorldRoom(World& world, const msg::DPelChatRoomInfo& info,
                   msg::SCPelChatGainMessage& room) {
  if (!world.chat_regulars || info.getRoomType() == kAllianceRoom) return;
  int64_t& seeded = world.Number("chat seeded " + info.getRoomId());
  if (seeded != 0) return;
  seeded = 1;
  int64_t& first_opened = world.Number("chat first seeded");
  if (first_opened == 0) first_opened = world.Now();
  const int64_t since_then = world.Now() - first_opened;
  const auto language = ConfChatRoomLanguage::Get(static_cast<int>(info.getRoomType()));
  const std::string written_in =
      language && !language->localId.empty() ? language->localId.front() : "en";
  std::vector<msg::DPelChatMessageInfo> said;
  for (const SampleLine& sample : SampleLinesOf(info.getRoomId())) {
    msg::DPlayerInfo card;
    RivalProfile(world, sample.rival, card);
    msg::DPelChatMessageInfo& line = said.emplace_back();
    line.setRoomId(info.getRoomId());
    line.setContent(Written(written_in, sample.text));
    line.setContentType(kPlayerLine);
    line.setReceivedTime(card.getLastActiveTime() - since_then);
    *line.mutable_uidinfo() = SpeakerOf(card);
  }
  std::ranges::sort(said, {}, &msg::DPelChatMessageInfo::getReceivedTime);
  for (msg::DPelChatMessageInfo& line : said) {
    line.setOrder(world.NextId());
    *room.mutable_chatmessage()->Add() = std::move(line);
  }
}

// Room for the frame's header and for the fields that a reply adds to the lines.
constexpr size_t kFrameMargin = 1'024;

// The speakers whose names are words, and the sample alliances, go by the names that the world
// gives them now: a line keeps its words, which are its room's, but not the names it was said
// under.
void NameTheSpeakers(const World& world, msg::SCPelChatGainMessage& room) {
  for (msg::DPelChatMessageInfo& line : *room.mutable_chatmessage()) {
    if (!line.has_uidinfo()) continue;
    msg::DPelChatUserInfo& user = *line.mutable_uidinfo();
    user.setName(Retold(world.spoken_language, user.getName(), kSampleNames));
    if (!user.getLeagueName().empty()) {
      user.setLeagueName(Retold(world.spoken_language, user.getLeagueName(), kSampleNames));
    }
  }
}

// A speaker who plays here is shown at the level they have now, beside their earlier lines too;
// one away keeps the level last seen.
void LevelTheSpeakers(World& world, msg::SCPelChatGainMessage& room) {
  for (msg::DPelChatMessageInfo& line : *room.mutable_chatmessage()) {
    if (!line.has_uidinfo()) continue;
    msg::DPelChatUserInfo& user = *line.mutable_uidinfo();
    if (const Ptr<Player> speaker = world.Find(static_cast<int64_t>(user.getUid())))
      user.setLevel(speaker->Human().getLevel());
  }
}

// The lines of a room are shared by every player in it. A history kept by an older sandbox may
// be too long to send, so it is cut here too.
msg::SCPelChatGainMessage& Room(Player& player, const msg::DPelChatRoomInfo& info) {
  auto& room = player.GetWorld().State<msg::SCPelChatGainMessage>("chat " + info.getRoomId());
  room.setChatRoom(info);
  SeedWorldRoom(player.GetWorld(), info, room);
  NameTheSpeakers(player.GetWorld(), room);
  LevelTheSpeakers(player.GetWorld(), room);
  auto& lines = *room.mutable_chatmessage();
  while (!lines.empty() && room.ByteSizeLong() + kFrameMargin > MAX_BUFF_SIZE) {
    lines.erase(lines.begin());
  }
  return room;
}

// Until they choose one, players are in the first room of the language they speak now.
const char* FirstRoomFor(Player& player) {
  const std::string language = AccountLanguage(player);
  for (const ConfChatRoomLanguage& row : ConfChatRoomLanguage::array()) {
    if (std::ranges::find(row.serverId, language) == row.serverId.end()) continue;
    const auto* room = std::ranges::find(kRooms, static_cast<unsigned>(row.sn), &RoomRow::type);
    if (room != std::end(kRooms)) return room->id;
  }
  return kRooms[0].id;
}

msg::DPelChatRoomInfo WorldRoomOf(Player& player) {
  const std::string& id = player.Text(kRoomOf);
  return InfoOf(RowOf(id.empty() ? FirstRoomFor(player) : id));
}

msg::DPelChatRoomInfo AllianceRoomOf(Player& player) {
  msg::DPelChatRoomInfo info;
  info.setRoomId("alliance#" + std::to_string(AllianceOf(player)));
  info.setRoomType(kAllianceRoom);
  info.setRoomSubType(0);
  return info;
}

bool IsInRoom(Player& other, const msg::DPelChatRoomInfo& room) {
  if (room.getRoomType() == kAllianceRoom) {
    return AllianceOf(other) > 0 && AllianceRoomOf(other).getRoomId() == room.getRoomId();
  }
  return WorldRoomOf(other).getRoomId() == room.getRoomId();
}

msg::SCPelChatGainMessage Lines(Player& player, const msg::CSPelChatGainMessage& request) {
  if (request.getRoomType() == 2) {
    if (AllianceOf(player) <= 0) {
      msg::SCPelChatGainMessage closed;
      closed.setChatRoom(AllianceRoomOf(player));
      closed.setRet(1);
      return closed;
    }
    return Room(player, AllianceRoomOf(player));
  }
  return Room(player, WorldRoomOf(player));
}

msg::DPelChatUserInfo Speaker(Player& player) {
  msg::DPelChatUserInfo user;
  const msg::DHuman& human = player.Human();
  user.setUid(static_cast<uint64_t>(player.Id()));
  user.setName(human.getName());
  user.setLevel(human.getLevel());
  user.setImageId(human.getImageId());
  user.setMedal(human.getMedal());
  user.setAvatarInfo(human.getAvatarInfo());
  if (AllianceOf(player) > 0) {
    user.setLeagueId(AllianceOf(player));
    user.setLeagueName(AllianceNameOf(player));
  }
  return user;
}

void Say(Player& player, const msg::CSPelChatSendMessage& request) {
  Require(!request.getContent().empty(), "nothing to say");
  // The limit is the input's, so it counts the line as the player wrote it, each emoji as its
  // code rather than as the sprite that the line carries in its place.
  Require(ChatText::TypedLength(request.getContent()) <=
              ConfigExtend::GetInteger("CHAT_CHARACTER_NUMBER"),
          "a line longer than the chat allows");
  const bool to_alliance = request.getRoomType() == 2;
  Require(!to_alliance || AllianceOf(player) > 0, "no alliance");
  const msg::DPelChatRoomInfo info = to_alliance ? AllianceRoomOf(player) : WorldRoomOf(player);
  msg::SCPelChatGainMessage& room = Room(player, info);
  auto& lines = *room.mutable_chatmessage();
  if (lines.size() == kLinesKept) lines.erase(lines.begin());
  msg::DPelChatMessageInfo& line = *lines.Add();
  line.setRoomId(info.getRoomId());
  line.setOrder(player.GetWorld().NextId());
  line.setContent(request.getContent());
  line.setContentType(kPlayerLine);
  line.setReceivedTime(player.Now());
  *line.mutable_uidinfo() = Speaker(player);
  Room(player, info);

  msg::SCPelChatSendMessage push;
  push.setChatRoom(info);
  *push.add_chatmessage() = line;
  for (Player* listener : player.GetWorld().Players()) {
    if (IsInRoom(*listener, info)) listener->SendChat(push);
  }
}

msg::SCPelChatGainRoomListMessage RoomList(Player&, const msg::CSPelChatGainRoomListMessage&) {
  msg::SCPelChatGainRoomListMessage list;
  for (const RoomRow& row : kRooms) *list.add_roominfos() = InfoOf(row);
  return list;
}

void ChangeRoom(Player& player, const msg::CSPelChatChangeChatRoom& request) {
  msg::SCPelChatChangeChatRoom reply;
  const auto* row = std::ranges::find(kRooms, request.getRoomId(), &RoomRow::id);
  reply.setResultCode(row == std::end(kRooms) ? 0 : 1);
  player.Reply(reply);
  if (row == std::end(kRooms)) return;
  player.Text(kRoomOf) = row->id;
  player.SendChat(Room(player, InfoOf(*row)));
}

// A new language takes a player who has not chosen a room to the first room of it, and the
// regulars' names into it; the chat hears of both at once, as its lines come only at its login.
void FollowTheLanguage(Player& player, int64_t) {
  // The world speaks it first, so that the names are those of the new language.
  SpeakAsThePlayer(player);
  player.SendChat(Room(player, WorldRoomOf(player)));
}

msg::SCPelChatBlackList& BlockList(Player& player) {
  return player.State<msg::SCPelChatBlackList>(kBlockList);
}

msg::SCPelChatBlackList GetBlockList(Player& player, const msg::CSPelChatGainBlackList&) {
  return BlockList(player);
}

msg::SCPelChatBlackList ChangeBlockList(Player& player,
                                        const msg::CSPelChatModifyBlackList& request) {
  auto& users = *BlockList(player).mutable_blacklist();
  const auto uid = request.getUid();
  const auto listed = std::ranges::find(users, uid, &msg::DPelChatUserInfo::getUid);
  if (request.getModifyType() == kBlock) {
    Require(std::cmp_not_equal(uid, player.Id()), "blocking oneself");
    Require(listed == users.end(), "blocked already");
    Ptr<Player> other = player.GetWorld().Find(static_cast<int64_t>(uid));
    Require(other, "no such player");
    *users.Add() = Speaker(*other);
  } else {
    Require(listed != users.end(), "not blocked");
    users.erase(listed);
  }
  return BlockList(player);
}

msg::SCReportChat Report(Player& player, const msg::CSReportChat& request) {
  msg::SCReportChat reply;
  player.IfRefused(reply);
  Require(request.getReportType() >= 1 && request.getReportType() <= 4, "an unknown reason");
  ++player.Number(kReports);
  reply.setRet(0);
  return reply;
}

}  // namespace

void AddChatRules(Rules& rules) {
  rules.On(Lines);
  rules.On(Say);
  rules.On(RoomList);
  rules.On(ChangeRoom);
  rules.On(GetBlockList);
  rules.On(ChangeBlockList);
  rules.On(Report);
  rules.OnEvent(std::string(kLanguageChosen), FollowTheLanguage);
}

}  // namespace sandbox
