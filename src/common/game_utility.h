// Loose helpers for windows and screens: colours, duration texts, digits, nodes, debug commands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/scene_body.h"

class Texture;

struct GameUtility {
  using Nodes = std::vector<Ref<Node>>;

  static constexpr Color NormalColor{0.29F, 0.23F, 0.22F};
  static constexpr Color ColorWhite = kWhite;
  static constexpr Color ColorGreen = Color::FromBytes(130, 203, 133);
  static constexpr Color ColorGreenLight = Color::FromBytes(135, 255, 126);
  static constexpr Color ColorRed = Color::FromBytes(254, 97, 97);
  static constexpr Color ColorBlue{0.243F, 0.609F, 0.839F};
  static constexpr Color ColorPurple{0.773F, 0.533F, 0.937F};
  static constexpr Color ColorOrange{0.941F, 0.514F, 0.243F};
  static constexpr char ColorGreenLightStr[] = "#87FF7E";
  static constexpr char ColorGreenStr[] = "#82CB85";
  static constexpr char ColorRedStr[] = "#FE6161";
  static constexpr char ColorWhiteStr[] = "#FFFFFF";
  static constexpr char ColorNormalStr[] = "#474747";
  static constexpr int GroupCenterNums = 4;

  // "#RRGGBB".
  static std::string GetStringColor(Color color);

  // These fill in "dd", "hh", "mm" and "ss". The first drops the format's seconds from a day up and
  // its days below that, and throws when the format lacks a mark that it cuts at.
  static std::string TimeFormatDD_HH_MM_SS(int second, std::string_view format);
  static std::string TimeFormat_HH_MM_SS(int second, std::string_view format, bool day_to_hour);
  static std::string TimeFormat_MM_SS(int second, std::string_view format);
  // Epoch milliseconds as DateTime ticks, by the time zone's offset in 1970. -1 stays -1.
  static int64_t GetLocalTimeTicksByTamp(int64_t timestamp);

  static int getNumLength(int num);
  // The digits from the left; none for 0 and below.
  static std::vector<int> getNumGroup(int num);
  static bool IsFloatNear(float one, float two);
  // "12" or "12.00"; 0 for anything else, a sign or a blank included.
  static int ParseInt(std::string_view text);
  // "1#2#3"; zero without exactly three parts. Throws when one is no number.
  static Vec3 LoadVector3ByStr(std::string_view text);
  // A fan around 0, in pairs from the inside out; an odd count ends with the 0.
  static std::vector<float> GetAngleArrayByParm(int count, int step);

  // Null, with an error line, when the file cannot be read or decoded.
  static std::shared_ptr<Texture> LoadTextureByIO(const std::filesystem::path& path);
  // Empty when there is no such file.
  static std::string LoadTxtByIO(const std::filesystem::path& path);

  // The active bodies of the searcher's tree that have the tag and reach within `distance` of it.
  static Nodes getObjsByDisClrcle(Node& searcher, std::string_view tag, float distance);
  // Those of them less than `angle` degrees off the searcher's own up.
  static Nodes getObjsByDisAndAngle(Node& searcher, std::string_view tag, float distance,
                                    float angle);
  static Ref<Node> getMinTransform(const Node& origin, const Nodes& nodes);
  // Sorts `nodes` nearest first and gives the middle of the first few. Throws when there are none.
  static Vec2 getCircleCenter(const Node& origin, Nodes& nodes);

  static void SetLayer(Node& node, int layer);
  static void TransformInitialize(Node& node);
  // Keeps the local placement.
  static void TransformChangeParent(Node& child, Ref<Node> parent);

  // Sends debug commands such as "5,a,b; 26,x,y". Throws at the first that is malformed.
  static void GM(std::string_view commands);
};
