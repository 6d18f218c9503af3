// Small conversions of units, texts and vectors.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

class Node;

// The points p with dot(normal, p) + distance = 0.
struct Plane {
  Vec3 normal{0, 1, 0};
  float distance = 0;
};

// A box: its middle and half its size along each axis.
struct Bounds {
  Vec3 center{};
  Vec3 extents{};
};

struct SysUtil {
  static constexpr bool isDebug = true;

  // Logs the message, at info level, when `holds` is false, and then breaks as DebugBreak does.
  static void Assert(bool holds, std::string_view message);
  // Stops the game's clock where the build lets testers in; elsewhere it does nothing.
  static void DebugBreak();
  // 32 lower-case hexadecimal digits.
  static std::string CreateGUID();

  static int MilliSecToFps(int64_t milliseconds);
  static int64_t FpsToMilliSec(int fps) { return fps == 0 ? 0 : 1000 / fps; }
  static int64_t TickToMilliSec(int64_t ticks);
  static int64_t MilliSecToTick(int64_t milliseconds);
  static float MilliSecToSec(int64_t ms) { return static_cast<float>(ms) / 1000; }
  static int64_t SecToMilliSec(float seconds);

  static std::string GetAddr(std::string_view ip, int port);

  // Lower case. Of a text, each 16-bit unit outside ASCII counts as "?".
  static std::string GetMD5Str(std::string_view text);
  static std::string GetMD5Str(std::istream& stream);

  // Trimmed and in lower case, with "_" for each tab, blank and hyphen.
  static std::string GetPureStr(std::string_view text);
  static bool StrPureEqual(std::string_view a, std::string_view b) {
    return GetPureStr(a) == GetPureStr(b);
  }
  static bool DetectEnterKeyInStr(std::string_view text) { return text.ends_with('\n'); }
  static std::string RmEnterKeyInStr(std::string_view text) {
    return std::string(text.substr(0, text.find_last_not_of("\r\n") + 1));
  }

  static bool IsEqual(float a, float b);
  static bool IsEqual(Vec3 a, Vec3 b);
  static bool IsEqualXZ(Vec3 a, Vec3 b) { return IsEqual(a.x, b.x) && IsEqual(a.z, b.z); }
  // Where a ray meets a plane; without a hit, false and the origin.
  static bool RaycastPlane(Vec3 from, Vec3 direction, const Plane& plane, Vec3& position);
  // The level unit vector from `from` toward `target`; zero when one is above the other.
  static Vec3 MakeOrientation(Vec3 target, Vec3 from);

  static Ref<Node> CreateEmptySceneObj(std::string name);

  // The box's 12 edges as debug lines of this frame, each corner taken through `matrix` first, in
  // world units. They show once a drawer is set.
  static void DrawDebugBounds(const Bounds& bound, const glm::mat4& matrix, Color color);
  using DebugLineDrawer = void (*)(Vec3 from, Vec3 to, Color color);
  static void SetDebugLineDrawer(DebugLineDrawer draw) { debug_line_drawer_ = draw; }

  // The platform's key names and the engine's key codes are one and the same here.
  static int TransKeyToKeyCode(int key) { return key; }
  static int TransKeyCodeToKey(int code) { return code; }

 private:
  static inline DebugLineDrawer debug_line_drawer_ = nullptr;
};
