// Copies of a reward that fly from one point to another, one after the other. They run on real
// time, and positions are world positions.
#pragma once

#include <vector>

#include "assets/record_unload_assets_table.h"
#include "core/singleton.h"
#include "engine/scene/node.h"

class AwardItemScript1;

class CommonFlyItem final : public Component {
 public:
  // The flight begins `index` tenths of a second from now.
  void SetData(Vec2 startPos, Vec2 endPos, int type, int id, int num, int index,
               Action totalCallback);
  // Ends the flight without its callback.
  void Clear();

  Vec2 StartPos() const { return _startPos; }
  Vec2 EndPos() const { return _endPos; }

  void Describe(Fields& fields) override;

 private:
  static constexpr int bezierMaxPoint = 30;

  void OnLateUpdate() override;

  Ref<AwardItemScript1> showItem;
  Vec2 _startPos{};
  Vec2 _endPos{};
  Vec2 bezierOffset{};
  int bezierIndex = 0;
  double delayTime = 0;
  Action on_arrival_;
};

class CommonFlyManager final : public Singleton<CommonFlyManager> {
 public:
  // `totalCallback` runs when the last copy arrives.
  void Play(Vec2 startPos, Vec2 endPos, int type, int id, int num, int showCount,
            Action totalCallback = nullptr);
  // Does nothing to an item that is not in flight.
  void Remove(Ref<CommonFlyItem> item);
  // Ends every flight at once; none of them arrives.
  void Clear();

 private:
  Ref<CommonFlyItem> Get();

  std::vector<Ref<CommonFlyItem>> flyItemList;
  std::vector<Ref<CommonFlyItem>> itemPool;
  RecordUnloadAssetsTable loaded_;
};
