// Icons that fly in a curve, one after another, from where something was collected to its counter.
//
// Each landing of a flight to a target posts HarvestResAnimCallback with three values: the
// eHarvestType as an int, the icon's share of the amount, and whether it was the last.
#pragma once

#include <map>
#include <vector>

#include "assets/icons/icon_type.h"
#include "core/singleton.h"
#include "engine/scene/node.h"

enum class eHarvestTarget {
  MainGem,
  MainFood,
  MainIron,
  MainPeople,
  WatchtowerFood,
  WatchtowerIron,
  MainTicket,
  MainTalentItem,
  TarotFood,
  TarotIron,
  MineToken,
  Puzzle,
};

struct ResourceHarvestItem {
  static Vec2 GetBezier2Pos(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
  }
};

// Positions and offsets are in world units.
class ResourceHarvestManager final : public Singleton<ResourceHarvestManager> {
 public:
  // Each takes the nodes that hold the counters' icons. An icon with a UTweenScale pulses.
  void SetMainUITarget(Ref<Node> food, Ref<Node> iron, Ref<Node> people);
  void SetWatchtowerTarget(Ref<Node> food, Ref<Node> iron);
  void SetTarotTarget(Ref<Node> food, Ref<Node> iron);
  void SetGemTarget(Ref<Node> gem);
  void SetMineTokenTarget(Ref<Node> holder);
  void SetPuzzleTarget(Ref<Node> holder);

  void Play(eHarvestTarget targetType, int allAmount, Ref<Node> startTf, Vec2 offset,
            int showCount);
  // Between two fixed points. `callback` runs at each landing, `totalCallback` after the last.
  void Play(Vec2 startPos, Vec2 endPos, IconType iconType, std::string_view iconName, int showCount,
            Action callback = nullptr, Action totalCallback = nullptr);
  // Removes every icon at once; none of them lands.
  void Clear();

 private:
  struct Flight;

  void SetResourceTarget(eHarvestTarget foodType, Node& food, eHarvestTarget ironType, Node& iron);
  void Launch(IconType atlas, std::string_view icon, Flight flight);
  static Routine Fly(Ref<Node> item, Flight flight);

  std::map<eHarvestTarget, Ref<Node>> targets_;
  // An idle one is inactive, and waits for the next flight.
  std::vector<Ref<Node>> items_;
  Scope flights_;
};
