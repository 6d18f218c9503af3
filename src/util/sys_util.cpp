/*
 * Converts time units, normalizes and hashes texts, and answers small geometry questions, with
 * debugging aids beside them. The functions are mostly independent of each other. What they share
 * is the debug line drawer, without which no bounds are drawn, and the game clock, which a failed
 * assertion sets to a scale of zero.
 */
#include "util/sys_util.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "config/game_config.h"
#include "core/date_time.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/scene/node.h"
#include "util/math_util.h"
#include "util/md5.h"
#include "util/utf16.h"

void SysUtil::Assert(bool holds, std::string_view message) {
  // The build is not asked here, so a failed check is logged even where DebugBreak leaves the
  // clock running.
  if (!isDebug || holds) return;
  LogInfo("assert failed:\n{}", message);
  DebugBreak();
}

void SysUtil::DebugBreak() {
  if (isDebug && kBuildAllowsTestMode) Clock::SetTimeScale(0);
}

void SysUtil::DrawDebugBounds(const Bounds& bound, const glm::mat4& matrix, Color color) {
  if (!isDebug || !debug_line_drawer_) return;
  // Corner i lies on the high side of axis k where bit k of i is set.
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Corner 5 is binary 101, so its side is (1, -1, 1).
    const Vec3 side((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
    // The fourth component of 1 lets the matrix's translation apply. The result is not divided by
    // w, so the matrix should be affine.
    corners.at(i) = Vec3(matrix * glm::vec4(bound.center + bound.extents * side, 1));
  }
  // Each edge joins two corners that differ in one bit.
  for (int i = 0; i < 8; ++i) {
    // Starting only from the corner whose bit is clear draws an edge once: corner 0 starts three,
    // corner 7 none.
    for (const int bit : {1, 2, 4}) {
      if ((i & bit) == 0) debug_line_drawer_(corners.at(i), corners.at(i | bit), color);
    }
  }
}

std::string SysUtil::CreateGUID() {
  // The casts keep a negative number from being printed with a minus sign, and the padding keeps
  // the length at 32.
  return fmt::format("{:016x}{:016x}", static_cast<uint64_t>(Utility::GenLongGUID()),
                     static_cast<uint64_t>(Utility::GenLongGUID()));
}

int SysUtil::MilliSecToFps(int64_t milliseconds) {
  // Whole division: 16 ms gives 62, and anything above 1000 ms gives 0.
  return milliseconds == 0 ? 0 : static_cast<int>(1000 / milliseconds);
}

int64_t SysUtil::TickToMilliSec(int64_t ticks) { return ticks / TimeSpan::kTicksPerMillisecond; }

int64_t SysUtil::MilliSecToTick(int64_t milliseconds) {
  return TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)).Ticks();
}

int64_t SysUtil::SecToMilliSec(float seconds) { return SaturateCast<int64_t>(seconds * 1000); }

std::string SysUtil::GetAddr(std::string_view ip, int port) {
  return fmt::format("{}:{}", ip, port);
}

std::string SysUtil::GetMD5Str(std::string_view text) {
  std::string ascii;
  for (const char16_t unit : ToUtf16(text)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
  return MD5::GetMd5String(ascii);
}

std::string SysUtil::GetMD5Str(std::istream& stream) {
  // Hashes the bytes as they are, from the stream's current position to its end.
  return MD5::GetMd5String(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string SysUtil::GetPureStr(std::string_view text) {
  // Trimming comes first, so outer blanks do not turn into "_". Inner runs are not merged: " A--b
  // " becomes "a__b".
  std::string pure = ToLower(Trim(text));
  std::ranges::replace_if(pure, [](char c) { return c == '\t' || c == ' ' || c == '-'; }, '_');
  return pure;
}

bool SysUtil::IsEqual(float a, float b) { return MathUtil::IsEqual(a, b); }
bool SysUtil::IsEqual(Vec3 a, Vec3 b) { return MathUtil::IsEqual(a, b); }

bool SysUtil::RaycastPlane(Vec3 from, Vec3 direction, const Plane& plane, Vec3& position) {
  position = {};
  const float approach = glm::dot(direction, plane.normal);
  // A ray parallel to the plane has no single meeting point, and the division below would be by
  // almost zero.
  if (Utility::IsEqualDizi(approach)) return false;
  // Solves dot(normal, from + along * direction) + distance = 0. From (0, 5, 0) straight down to
  // the plane y = 0, approach is -1 and along is 5. The direction need not be a unit vector.
  const float along = -(glm::dot(from, plane.normal) + plane.distance) / approach;
  // A plane behind the start, or one the start lies on, counts as no hit.
  if (along <= 0) return false;
  position = from + direction * along;
  return true;
}

Vec3 SysUtil::MakeOrientation(Vec3 target, Vec3 from) {
  const Vec3 level(target.x - from.x, 0, target.z - from.z);
  // Normalizing a zero vector would divide by zero, so that case is answered first.
  return IsEqual(level, Vec3{}) ? Vec3{} : glm::normalize(level);
}

Ref<Node> SysUtil::CreateEmptySceneObj(std::string name) { return Node::Create(std::move(name)); }
