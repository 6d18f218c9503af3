// What the puzzle battle of the script layer plays on: the board of pieces, the scans that find
// lines of three, the search for a swap that makes one, the attack that rises off the board, and
// two queues the battle keeps. The client never calls these itself.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "script/script_value.h"

class Image;
class MatchItemHotProxy;

using MatchPieces = std::vector<Ref<MatchItemHotProxy>>;

// The board: 7 columns of 5 rows, cell (x, y) at x + y * XLEN, y counted from the top.
class SysModelHotProxy final : public Singleton<SysModelHotProxy> {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 5;

  void InitCellList();
  // Empty off the board, and on a cell that holds nothing.
  Ref<MatchItemHotProxy> GetItem(int x, int y) const;
  // Stores the piece in its own cell; a piece whose cell is off the board is ignored.
  void SaveItem(MatchItemHotProxy& matchItemHot);
  // Moves the piece to (x, y) and stores it; its kind and level stay as they are.
  void SaveItem(int x, int y, int type, int level, MatchItemHotProxy& item);
  void AddItem(const ScriptValue& matchData);

  int XLEN = kColumns;
  int YLEN = kRows;
  MatchPieces cellList;
};

// One piece. Pieces of the same `_Type` match.
class MatchItemHotProxy final : public Component {
 public:
  static constexpr float kOverlayDepth = 10;

  SysModelHotProxy& sysModel() const { return SysModelHotProxy::Instance(); }

  // The run of `type` pieces next to (posX, posY), nearest first, appended to `list`. A scan stops
  // at an empty cell, another kind, or the column (left, right) or row (up, down) of this piece.
  void GetLeft(int posX, int posY, int type, MatchPieces& list) const;
  void GetRight(int posX, int posY, int type, MatchPieces& list) const;
  void GetTop(int posX, int posY, int type, MatchPieces& list) const;
  void GetBot(int posX, int posY, int type, MatchPieces& list) const;
  // The line through (posX, posY) without its own cell, then `bonus`; empty unless two pieces.
  void GetRow(int posX, int posY, int type, MatchItemHotProxy* bonus, MatchPieces& list) const;
  void GetColl(int posX, int posY, int type, MatchItemHotProxy* bonus, MatchPieces& list) const;

  // The same from a position of whole numbers; the lines put `bonus` between the two runs.
  MatchPieces GetLeft(Vec2 p, int type) const;
  MatchPieces GetRight(Vec2 p, int type) const;
  MatchPieces GetTop(Vec2 p, int type) const;
  MatchPieces GetBot(Vec2 p, int type) const;
  MatchPieces GetRow(Vec2 p, int type, MatchItemHotProxy* bonus) const;
  MatchPieces GetColl(Vec2 p, int type, MatchItemHotProxy* bonus) const;

  // Lets the piece fall to endY, easing out, over `during` seconds.
  void StartMoveAnim(float startX, float startY, float endY, float during);

  ScriptValue bindData;
  int _Type = 0;
  int OrderX = 0;
  int OrderY = 0;
  int Level = 0;
  bool Checked = false;
  bool IsRealChange = true;
  Ref<Node> baoshiObj;  // The gem shown over an upgraded piece.
  int _type = 0;        // The gem shows only while this is 0 or more.
  bool showMoveAnim = false;
  float during = 0;
  double startTimer = 0;
  float startX = 0;
  float startY = 0;
  float endY = 0;

 private:
  void OnUpdate() override;
  MatchPieces Line(MatchPieces first, MatchPieces second, MatchItemHotProxy* bonus) const;
  void Scan(int x, int y, int dx, int dy, int type, MatchPieces& list) const;
};

// Finds a swap that makes a line.
class SupportHotProxy {
 public:
  struct Offset {
    int dx, dy;
  };
  // The neighbours in the order that settles which of several wins.
  static constexpr Offset aroundList[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  static constexpr size_t kLine = 3;

  // Whether `obj`, moved into the cell of `item`, would stand in a line of three or more. Only
  // `obj`'s side of the swap is tested. A line found replaces NeiObjOld.
  bool CanMove(MatchItemHotProxy& obj, MatchItemHotProxy& item);
  // The first neighbour of the piece at (x, y) that it can swap with into a line; none for an
  // empty cell.
  Ref<MatchItemHotProxy> MoveChecker(int x, int y);
  Ref<MatchItemHotProxy> IsNoMoreMove();

  MatchPieces NeiObjOld;
  MatchPieces listCol;
  MatchPieces listRow;
};

// The attack that rises from the board towards the enemy, picking up speed.
class CommonAttackItemHotProxy final : public Component {
 public:
  static constexpr float kTopSpeed = 0.1F;
  static constexpr float kCruise = 6;  // world units a second, once at top speed
  static constexpr float kFade = 0.035F;

  void Describe(Fields& fields) override;
  void PlayMoveAnim(float speed, float addSpeed, float endPos);

  ScriptValue bindData;
  Action OnArrived;
  bool Locked = false;
  float endPos = 0;  // 0: not aimed yet
  float matchTopPosY = 0;
  float speed = 0;
  float Addspeed = 0;
  bool hasTarget = false;
  Ref<Image> troopImage1;
  Ref<Image> troopImage2;
  Ref<Image> troopImage3;
  Ref<Image> troopImage4;

 private:
  void OnFixedUpdate() override;
  void Fade(float height);
};

// The battle's touch handler, which lets the board take the touches.
class BattleTouch final : public SimpleSingleton<BattleTouch> {
 public:
  void Start();
  void OnDestroy();
  int PickOutCityEnemy(Vec3 v) const { return -1; }
  bool DropUnit(Vec3 screenPos, bool isDrop) const { return false; }
  bool CanDropUnit() const { return true; }

  Vec3 lastPosion;

 private:
  Scope touches_;
};

// The damage numbers waiting to be shown.
class DamageUIManager final : public Singleton<DamageUIManager> {
 public:
  void AddDamageUI(Action callBack);
  void Clear();
  void OnUpdate();

  std::vector<Action> callBackList;
  float delayTime = 0.06F;
};
