/*
 * Stateless helpers that turn numbers and colours into text, read numbers out of text, search the
 * scene tree by distance and angle, reset or move nodes, and send debug commands. The duration
 * texts share small fill-in steps that replace one mark at a time. The angle search filters the
 * result of the distance search. Malformed input is handled in two ways: some methods fall back to
 * zero or null, while those that go through Number or Find throw std::invalid_argument.
 */
#include "common/game_utility.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/date_time.h"
#include "core/log_util.h"
#include "engine/base/numeric.h"
#include "engine/graphics/texture.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "net/net.h"
#include "protocol/system.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/canvas_ui_helper.h"
#include "util/file_helper.h"

namespace {

// All in seconds, so kDay is 86400.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Debug commands whose one parameter may itself hold commas, known by the id as written.
constexpr std::string_view kFreeTextCommands[] = {"26", "1001"};

std::string FillIn(std::string_view text, std::string_view mark, int value) {
  return ReplaceAll(text, mark, Format("{0:D2}", value));
}

// Takes what is left of the hour, so 3725 gives mm = 3725 % 3600 / 60 = 2 and ss = 5. The whole
// hour is dropped here; the caller has to fill in "hh" itself.
std::string FillInMinutesAndSeconds(std::string_view text, int second) {
  return FillIn(FillIn(text, "mm", second % kHour / kMinute), "ss", second % kMinute);
}

// Turns a missing mark into an exception. Callers cut the text at the result, and npos would make
// substr keep everything and remove_prefix run past the end.
size_t Find(std::string_view format, std::string_view mark) {
  const size_t place = format.find(mark);
  if (place == std::string_view::npos) {
    throw std::invalid_argument(Format("\"{0}\" has no \"{1}\"", format, mark));
  }
  return place;
}

template <class T>
T Number(std::string_view text) {
  if (const std::optional<T> number = ParseNumber<T>(text)) return *number;
  throw std::invalid_argument(Format("\"{0}\" is not a number", text));
}

float Distance(const Node& a, const Node& b) {
  return glm::distance(a.WorldPosition(), b.WorldPosition());
}

// "5,a,b" becomes id 5 with the parameters "a" and "b", while "26,x,y" becomes id 26 with the
// single parameter "x,y". The text has to be trimmed already, because free-text ids are compared
// as text and not as numbers.
msg::CSGmCmd ParseCommand(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text, ',');
  const int id = Number<int>(fields.front());
  msg::CSGmCmd command;
  command.setOperateType(id);
  if (std::ranges::count(kFreeTextCommands, fields.front()) > 0) {
    // Takes the rest from the original text, since the split fields have lost their commas. A
    // free-text id without a comma throws in Find.
    command.addParams(std::string(text.substr(Find(text, ",") + 1)));
  } else {
    for (size_t i = 1; i < fields.size(); ++i) command.addParams(std::string(fields[i]));
  }
  return command;
}

}  // namespace

// Alpha is left out. The saturating cast holds a channel above 1 at 255, and widening to int makes
// it format as a number rather than a character.
std::string GameUtility::GetStringColor(Color color) {
  HOTFIX_RETURN(nullptr, color);
  const auto byte = [](float channel) { return int{SaturateCast<uint8_t>(channel * 255)}; };
  return Format("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

// 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds: dd, hh and mm become 01, 02 and 03,
// and the 4 seconds are not shown.
std::string GameUtility::TimeFormatDD_HH_MM_SS(int second, std::string_view format) {
  HOTFIX_RETURN(nullptr, second, format);
  const bool has_days = second >= kDay;
  // Both cuts come before any mark is filled in, while the marks can still be found. This one
  // removes everything from "ss" to the end; the next removes everything before its mark.
  if (has_days) format = format.substr(0, Find(format, "ss"));
  format.remove_prefix(Find(format, has_days ? "dd" : "hh"));
  const std::string text = FillIn(FillIn(format, "dd", second / kDay), "hh", second % kDay / kHour);
  return FillInMinutesAndSeconds(text, second);
}

// Hours are written without a leading zero, unlike minutes and seconds. 93784 seconds give 26
// hours with day_to_hour, and 2 without it, where whole days are dropped.
std::string GameUtility::TimeFormat_HH_MM_SS(int second, std::string_view format,
                                             bool day_to_hour) {
  HOTFIX_RETURN(nullptr, second, format, day_to_hour);
  const int hours = (day_to_hour ? second : second % kDay) / kHour;
  return FillInMinutesAndSeconds(ReplaceAll(format, "hh", std::to_string(hours)), second);
}

// Minutes are not wrapped at the hour: 3725 seconds give 62 and 05.
std::string GameUtility::TimeFormat_MM_SS(int second, std::string_view format) {
  HOTFIX_RETURN(nullptr, second, format);
  return FillIn(FillIn(format, "mm", second / kMinute), "ss", second % kMinute);
}

int64_t GameUtility::GetLocalTimeTicksByTamp(int64_t timestamp) {
  HOTFIX_RETURN(nullptr, timestamp);
  // Tested before the conversion, which would otherwise turn the marker into the moment one
  // millisecond before the epoch.
  if (timestamp == -1) return -1;
  const DateTime epoch = DateTime::UnixEpoch().ToLocalTime();
  return epoch.AddMilliseconds(static_cast<double>(timestamp)).Ticks();
}

// The sign is not counted, so -45 has length 2, and 0 has length 1. Widening to 64 bits first
// keeps abs defined for the smallest int.
int GameUtility::getNumLength(int num) {
  HOTFIX_RETURN(nullptr, num);
  return static_cast<int>(std::to_string(std::abs(int64_t{num})).size());
}

std::vector<int> GameUtility::getNumGroup(int num) {
  HOTFIX_RETURN(nullptr, num);
  std::vector<int> digits;
  // Digits come off the right end, so each goes in at the front: 305 yields 5, then 0, then 3, and
  // ends as {3, 0, 5}.
  for (; num > 0; num /= 10) digits.insert(digits.begin(), num % 10);
  return digits;
}

// The tolerance is absolute, whatever the size of the numbers. A NaN on either side gives false.
bool GameUtility::IsFloatNear(float one, float two) {
  HOTFIX_RETURN(nullptr, one, two);
  return std::abs(one - two) < 0.001F;
}

int GameUtility::ParseInt(std::string_view text) {
  HOTFIX_RETURN(nullptr, text);
  // With digits only, the search returns npos and min turns that into the full length, which
  // leaves `rest` empty.
  const size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
  const std::string_view rest = text.substr(end);
  // A fraction passes only if it is all zeros: "12.00" and "12." give 12, but "12.50" gives 0
  // rather than 12.
  const bool is_whole =
      rest.empty() || (rest[0] == '.' && rest.find_first_not_of('0', 1) == std::string_view::npos);
  return is_whole ? ParseNumber<int>(text.substr(0, end)).value_or(0) : 0;
}

Vec3 GameUtility::LoadVector3ByStr(std::string_view text) {
  HOTFIX_RETURN(nullptr, text);
  const std::vector<std::string_view> parts = Split(text, '#');
  if (parts.size() != 3) return {0, 0, 0};
  return {Number<float>(parts[0]), Number<float>(parts[1]), Number<float>(parts[2])};
}

// Four angles with step 30 are 15, -15, 45, -45, since an even fan has no middle and starts half a
// step out. Three are 30, -30, 0. Half of an odd step is rounded down: step 15 starts at 7. A
// count of 0 or less gives an empty list.
std::vector<float> GameUtility::GetAngleArrayByParm(int count, int step) {
  HOTFIX_RETURN(nullptr, count, step);
  const bool is_odd = count % 2 == 1;
  const int64_t innermost = is_odd ? step : step / 2;
  std::vector<float> angles;
  for (int64_t pair = 0; pair < count / 2; ++pair) {
    const auto angle = static_cast<float>(innermost + pair * step);
    angles.insert(angles.end(), {angle, -angle});
  }
  if (is_odd) angles.push_back(0);
  return angles;
}

std::shared_ptr<Texture> GameUtility::LoadTextureByIO(const std::filesystem::path& path) {
  HOTFIX_RETURN(nullptr, path);
  try {
    // Only a StorageError becomes null. Other exceptions pass through to the caller.
    return Texture::Decode(ReadFile(path), path.string());
  } catch (const StorageError& error) {
    LogUtil::LogError(error.what());
    return nullptr;
  }
}

std::string GameUtility::LoadTxtByIO(const std::filesystem::path& path) {
  HOTFIX_RETURN(nullptr, path);
  return FileExists(path) ? FileHelper::ReadAllText(path) : "";
}

GameUtility::Nodes GameUtility::getObjsByDisClrcle(Node& searcher, std::string_view tag,
                                                   float distance) {
  HOTFIX_RETURN(nullptr, searcher, tag, distance);
  // The search starts at the top of the tree, so it also covers nodes beside and above the
  // searcher, and the searcher itself if its body has the tag.
  Ref<Node> root = &searcher;
  while (root->Parent()) root = root->Parent();
  Nodes found;
  for (const Ref<SceneBody>& body : root->GetAllInChildren<SceneBody>()) {
    Node& node = body->GetNode();
    if (body->tag != tag || !node.IsActiveInTree()) continue;
    // The radius is added because the reach is measured to the body's edge: with distance 5 and
    // radius 2, a centre 7 away still counts.
    if (Distance(node, searcher) <= distance + body->radius) found.push_back(&node);
  }
  return found;
}

GameUtility::Nodes GameUtility::getObjsByDisAndAngle(Node& searcher, std::string_view tag,
                                                     float distance, float angle) {
  HOTFIX_RETURN(nullptr, searcher, tag, distance, angle);
  const auto to_local = searcher.ToCanvas().Inverse();
  Nodes found = getObjsByDisClrcle(searcher, tag, distance);
  std::erase_if(found, [&](const Ref<Node>& node) {
    // In the searcher's own frame, atan2(|x|, y) is 0 straight ahead and 180 behind, the same on
    // both sides. `angle` is therefore half the width of the cone. A node at (-3, 4) is about 36.9
    // degrees off and stays for an angle of 40. Only its centre is tested, not its radius.
    const Vec2 way = to_local.Apply(node->CanvasPosition());
    return glm::degrees(std::atan2(std::abs(way.x), way.y)) >= angle;
  });
  return found;
}

// Null when the list is empty or even the nearest node is out of reach. Of equally near nodes the
// first in the list wins.
Ref<Node> GameUtility::getMinTransform(const Node& origin, const Nodes& nodes) {
  HOTFIX_RETURN(nullptr, origin, nodes);
  // Nothing this far away counts as near.
  constexpr float kOutOfReach = 2147483648.0F;
  const auto nearest = std::ranges::min_element(
      nodes, {}, [&](const Ref<Node>& node) { return Distance(*node, origin); });
  if (nearest == nodes.end() || Distance(**nearest, origin) >= kOutOfReach) return nullptr;
  return *nearest;
}

Vec2 GameUtility::getCircleCenter(const Node& origin, Nodes& nodes) {
  HOTFIX_RETURN(nullptr, origin, nodes);
  // Without this, the division at the end would be by zero.
  if (nodes.empty()) throw std::invalid_argument("no nodes to find the middle of");
  std::ranges::sort(nodes, {}, [&](const Ref<Node>& node) { return Distance(*node, origin); });
  // Six nodes give the mean of the four nearest, two give their midpoint.
  const size_t count = std::min<size_t>(GroupCenterNums, nodes.size());
  Vec2 sum{0, 0};
  for (size_t i = 0; i < count; ++i) sum += nodes[i]->WorldPosition();
  return sum / static_cast<float>(count);
}

void GameUtility::SetLayer(Node& node, int layer) {
  HOTFIX(nullptr, node, layer);
  CanvasUIHelper::SetLayer(&node, layer);
}

void GameUtility::TransformInitialize(Node& node) {
  HOTFIX(nullptr, node);
  node.SetLocalPosition({0, 0});
  node.SetRotation(0);
  node.SetScale(1);
}

// The placement is read before the move and written back after it, so it holds whatever SetParent
// does to it. In the world, the child shifts if the new parent stands elsewhere.
void GameUtility::TransformChangeParent(Node& child, Ref<Node> parent) {
  HOTFIX(nullptr, child, parent);
  const Vec2 position = child.LocalPosition();
  child.SetParent(std::move(parent));
  child.SetLocalPosition(position);
}

// Each command is sent before the next is parsed, so those ahead of a malformed one have already
// gone out when the exception leaves.
void GameUtility::GM(std::string_view commands) {
  HOTFIX(nullptr, commands);
  for (const std::string_view command : Split(Trim(commands), ';')) {
    Net::Send(ParseCommand(Trim(command)), false);
  }
}
