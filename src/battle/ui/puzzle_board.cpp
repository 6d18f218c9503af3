/*
 * Keeps the puzzle board as a flat list of cells, tells which pieces line up around a cell, and
 * moves falling pieces and rising attacks. The row and column queries join two opposite scans into
 * one line, and SupportHotProxy uses them to test a piece as if it already stood in a neighbouring
 * cell. Scans and searches read the one shared board, so InitCellList and then SaveItem must have
 * filled it before a line can be found. The two animations advance a step on each update from the
 * state in their component's fields, so starting one only means setting those fields.
 */
#include "battle/ui/puzzle_board.h"

#include <algorithm>

#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"
#include "ui/framework/touch_event.h"

void SysModelHotProxy::InitCellList() {
  HOTFIX(this);
  // assign replaces the old contents too, so laying out the board again drops the pieces it held.
  // With the default size this gives 7 * 5 = 35 empty cells.
  cellList.assign(static_cast<size_t>(XLEN) * static_cast<size_t>(YLEN), {});
}

Ref<MatchItemHotProxy> SysModelHotProxy::GetItem(int x, int y) const {
  HOTFIX_RETURN(this, x, y);
  // x and y are tested separately because the flat index alone would wrap into the next row: x =
  // 7, y = 0 gives index 7, which is cell (0, 1).
  if (x < 0 || y < 0 || x >= XLEN || y >= YLEN) return {};
  const size_t index = static_cast<size_t>(x + y * XLEN);
  // Before the first InitCellList the board has no cells.
  return index < cellList.size() ? cellList[index] : Ref<MatchItemHotProxy>();
}

void SysModelHotProxy::SaveItem(MatchItemHotProxy& matchItemHot) {
  HOTFIX(this, matchItemHot);
  const int x = matchItemHot.OrderX;
  const int y = matchItemHot.OrderY;
  if (x < 0 || y < 0 || x >= XLEN || y >= YLEN) return;
  const size_t index = static_cast<size_t>(x + y * XLEN);
  // Catches a board that is not laid out yet, or whose XLEN or YLEN grew after InitCellList. The
  // piece is then not stored, and the caller gets no sign of it.
  if (index >= cellList.size()) return;
  // Only the target cell is written. A cell that held this piece before still refers to it until
  // something else is stored there.
  cellList[index] = Ref(&matchItemHot);
}

void SysModelHotProxy::SaveItem(int x, int y, int type, int level, MatchItemHotProxy& item) {
  HOTFIX(this, x, y, type, level, item);
  // The coordinates go in first, because the other overload reads the target cell from the piece
  // itself.
  item.OrderX = x;
  item.OrderY = y;
  SaveItem(item);
}

void SysModelHotProxy::AddItem(const ScriptValue& matchData) { HOTFIX(this, matchData); }

void MatchItemHotProxy::Scan(int x, int y, int dx, int dy, int type, MatchPieces& list) const {
  HOTFIX(this, x, y, dx, dy, type, list);
  const SysModelHotProxy& board = sysModel();
  // The first step is taken before the first test, so the starting cell is never looked at or
  // listed. Going left from (3, 2) visits x = 2, 1 and 0 in that order.
  for (x += dx, y += dy; x >= 0 && y >= 0 && x < board.XLEN && y < board.YLEN; x += dx, y += dy) {
    // Only the coordinate along the scan is compared with this piece's own cell.
    if (dx != 0 ? x == OrderX : y == OrderY) return;
    const Ref<MatchItemHotProxy> piece = board.GetItem(x, y);
    if (!piece || piece->_Type != type) return;
    list.push_back(piece);
  }
}

void MatchItemHotProxy::GetLeft(int posX, int posY, int type, MatchPieces& list) const {
  HOTFIX(this, posX, posY, type, list);
  Scan(posX, posY, -1, 0, type, list);
}

void MatchItemHotProxy::GetRight(int posX, int posY, int type, MatchPieces& list) const {
  HOTFIX(this, posX, posY, type, list);
  Scan(posX, posY, 1, 0, type, list);
}

void MatchItemHotProxy::GetTop(int posX, int posY, int type, MatchPieces& list) const {
  HOTFIX(this, posX, posY, type, list);
  Scan(posX, posY, 0, -1, type, list);
}

void MatchItemHotProxy::GetBot(int posX, int posY, int type, MatchPieces& list) const {
  HOTFIX(this, posX, posY, type, list);
  Scan(posX, posY, 0, 1, type, list);
}

namespace {

// Two pieces beside the cell make a line of three with the piece that moves in.
constexpr size_t kBeside = 2;

// The cast cuts towards zero, so 2.9 becomes cell 2; a position slightly below a whole number
// lands one cell too low.
int Cell(float coordinate) { return static_cast<int>(coordinate); }

}  // namespace

void MatchItemHotProxy::GetRow(int posX, int posY, int type, MatchItemHotProxy* bonus,
                               MatchPieces& list) const {
  HOTFIX(this, posX, posY, type, bonus, list);
  list.clear();
  GetLeft(posX, posY, type, list);
  GetRight(posX, posY, type, list);
  // A single neighbour is no line, so it is removed again and the caller sees an empty list.
  // `bonus` is added only after this test and cannot help to reach the two pieces.
  if (list.size() < kBeside) return list.clear();
  if (bonus) list.push_back(Ref(bonus));
}

void MatchItemHotProxy::GetColl(int posX, int posY, int type, MatchItemHotProxy* bonus,
                                MatchPieces& list) const {
  HOTFIX(this, posX, posY, type, bonus, list);
  list.clear();
  GetTop(posX, posY, type, list);
  GetBot(posX, posY, type, list);
  if (list.size() < kBeside) return list.clear();
  if (bonus) list.push_back(Ref(bonus));
}

MatchPieces MatchItemHotProxy::GetLeft(Vec2 p, int type) const {
  HOTFIX_RETURN(this, p, type);
  MatchPieces list;
  GetLeft(Cell(p.x), Cell(p.y), type, list);
  return list;
}

MatchPieces MatchItemHotProxy::GetRight(Vec2 p, int type) const {
  HOTFIX_RETURN(this, p, type);
  MatchPieces list;
  GetRight(Cell(p.x), Cell(p.y), type, list);
  return list;
}

MatchPieces MatchItemHotProxy::GetTop(Vec2 p, int type) const {
  HOTFIX_RETURN(this, p, type);
  MatchPieces list;
  GetTop(Cell(p.x), Cell(p.y), type, list);
  return list;
}

MatchPieces MatchItemHotProxy::GetBot(Vec2 p, int type) const {
  HOTFIX_RETURN(this, p, type);
  MatchPieces list;
  GetBot(Cell(p.x), Cell(p.y), type, list);
  return list;
}

MatchPieces MatchItemHotProxy::Line(MatchPieces first, MatchPieces second,
                                    MatchItemHotProxy* bonus) const {
  HOTFIX_RETURN(this, first, second, bonus);
  // Only the two runs count here: one piece on either side passes, as 1 + 1 = 2, while one piece
  // in total gives an empty result even with a `bonus`.
  if (first.size() + second.size() < kBeside) return {};
  if (bonus) first.push_back(Ref(bonus));
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

MatchPieces MatchItemHotProxy::GetRow(Vec2 p, int type, MatchItemHotProxy* bonus) const {
  HOTFIX_RETURN(this, p, type, bonus);
  return Line(GetLeft(p, type), GetRight(p, type), bonus);
}

MatchPieces MatchItemHotProxy::GetColl(Vec2 p, int type, MatchItemHotProxy* bonus) const {
  HOTFIX_RETURN(this, p, type, bonus);
  return Line(GetTop(p, type), GetBot(p, type), bonus);
}

void MatchItemHotProxy::StartMoveAnim(float startX, float startY, float endY, float during) {
  HOTFIX(this, startX, startY, endY, during);
  this->startX = startX;
  this->startY = startY;
  this->endY = endY;
  this->during = during;
  // A negative value means the clock has not been read yet. The first OnUpdate stamps it, so the
  // fall begins at t = 0 however long after this call that update comes.
  startTimer = -1;
  showMoveAnim = true;
}

void MatchItemHotProxy::OnUpdate() {
  HOTFIX(this);
  Node& node = GetNode();
  // Stands before the early return below, so the gem also follows a piece that is not falling.
  if (Level > 1 && baoshiObj) {
    baoshiObj->SetActive(node.IsActiveInTree() && _type >= 0);
    baoshiObj->SetWorldPosition(node.WorldPosition());
  }
  if (!showMoveAnim) return;
  const double now = Clock::Time();
  if (startTimer < 0) startTimer = now;
  const auto t = static_cast<float>(now - startTimer);
  float y = endY;
  // A fall of no length lands at once instead of dividing by zero.
  if (t > during || during <= 0) {
    showMoveAnim = false;
  } else {
    const float p = std::clamp(t / during, 0.0F, 1.0F);
    // Eases out: 2p - p * p runs from 0 to 1 and flattens towards the end. At half the time, p =
    // 0.5, the piece has covered 0.75 of the way.
    y = startY + (endY - startY) * (2 * p - p * p);
  }
  node.SetPosition({startX, y});
}

// `obj` is still in its old cell on the board, but the scans stop at its own column or row, so it
// is not counted there as part of its new line.
bool SupportHotProxy::CanMove(MatchItemHotProxy& obj, MatchItemHotProxy& item) {
  HOTFIX_RETURN(this, obj, item);
  const int x = item.OrderX;
  const int y = item.OrderY;
  obj.GetColl(x, y, obj._Type, nullptr, listCol);
  obj.GetRow(x, y, obj._Type, nullptr, listRow);
  listCol.push_back(Ref(&item));
  listCol.insert(listCol.end(), listRow.begin(), listRow.end());
  // Each query leaves either no pieces or at least two. Together with `item` the total therefore
  // reaches 3 exactly when the column or the row holds a line.
  if (listCol.size() < kLine) return false;
  NeiObjOld = listCol;
  return true;
}

Ref<MatchItemHotProxy> SupportHotProxy::MoveChecker(int x, int y) {
  HOTFIX_RETURN(this, x, y);
  const SysModelHotProxy& board = SysModelHotProxy::Instance();
  const Ref<MatchItemHotProxy> piece = board.GetItem(x, y);
  if (!piece) return {};
  // Neighbours are tried below, above, right, then left, and the search ends at the first hit, so
  // NeiObjOld holds the line of the returned neighbour. Places off the board come back empty and
  // are skipped.
  for (const Offset offset : aroundList) {
    const Ref<MatchItemHotProxy> neighbour = board.GetItem(x + offset.dx, y + offset.dy);
    if (neighbour && CanMove(*piece, *neighbour)) return neighbour;
  }
  return {};
}

Ref<MatchItemHotProxy> SupportHotProxy::IsNoMoreMove() {
  HOTFIX_RETURN(this);
  return {};
}

void CommonAttackItemHotProxy::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("troopImage1", troopImage1);
  fields("troopImage2", troopImage2);
  fields("troopImage3", troopImage3);
  fields("troopImage4", troopImage4);
}

void CommonAttackItemHotProxy::PlayMoveAnim(float speed, float addSpeed, float endPos) {
  HOTFIX(this, speed, addSpeed, endPos);
}

void CommonAttackItemHotProxy::OnFixedUpdate() {
  HOTFIX(this);
  if (Locked || endPos == 0) return;
  Node& node = GetNode();
  const Vec2 at = node.WorldPosition();
  if (at.y > endPos) {
    // Again on every step, until the battle moves, locks or removes it.
    if (OnArrived) OnArrived();
    return;
  }
  float height = at.y;
  if (speed < kTopSpeed) {
    // Below top speed, `speed` is a distance per step; afterwards the rise is per second and
    // scaled by the step's length. The min makes it land exactly on kTopSpeed, which ends this
    // branch.
    speed = std::min(speed + Addspeed, kTopSpeed);
    if (!hasTarget) Fade(at.y);
    height += speed;
  } else {
    if (!hasTarget) Fade(at.y);
    height += RunTimer::FixedDeltaTime() * kCruise;
  }
  node.SetWorldPosition({at.x, height});
}

void CommonAttackItemHotProxy::Fade(float height) {
  HOTFIX(this, height);
  // Fading starts only above matchTopPosY. Each step takes 0.035 off the alpha, so an opaque image
  // needs 29 steps to vanish.
  if (height <= matchTopPosY) return;
  for (const Ref<Image>& image : {troopImage1, troopImage2, troopImage3, troopImage4}) {
    if (image) image->SetAlpha(image->Alpha() - kFade);
  }
}

void BattleTouch::Start() {
  const Ref<TouchEvent> touch = TouchEvent::Instance();
  if (!touch) return;
  // The board takes the touches; the battle's own handlers do nothing with them.
  touch->onDrag.Add(touches_, [](Vec2) {});
  touch->onPress.Add(touches_, [](bool) {});
  touch->onGesture.Add(touches_, [] {});
  touch->onGestureBegin.Add(touches_, [] {});
  touch->onGestureEnd.Add(touches_, [] {});
}

// Ends the scope under which Start added its handlers.
void BattleTouch::OnDestroy() { touches_.End(); }

void DamageUIManager::OnUpdate() { HOTFIX(this); }

void DamageUIManager::AddDamageUI(Action callBack) {
  HOTFIX(this, callBack);
  callBackList.push_back(std::move(callBack));
}

// Waiting callbacks are dropped without being run.
void DamageUIManager::Clear() {
  HOTFIX(this);
  callBackList.clear();
}
