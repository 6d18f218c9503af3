// One level of the campaign: its table row, and its state as the player's progress makes it.
#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/ptr.h"

struct ConfLevelInfo;

enum class LevelMode { None, Nomal, Hard, Legend };
enum class LevelState { None, Lock, Unlock, Pass };
enum class LevelType { None, Normal, Elite, Boss, Pvp };  // Pvp is an outpost.

struct LevelInfo {
  void SetLevelInfo(const ::ConfLevelInfo& row);

  // The stage: its number within the chapter.
  int Index() const;
  ::LevelMode LevelMode() const;
  ::LevelType LevelType() const;
  ::LevelState LevelState() const;
  int Coin() const;
  Vec2 Pos() const;
  // The dots of the road that leads to it.
  Vec2 PointPos1() const;
  Vec2 PointPos2() const;
  Vec2 PointPos3() const;

  static bool IsPassLevel(int levelId);

  int MapId = 0;
  int ChapterId = 0;
  int Id = 0;
  Ptr<const ::ConfLevelInfo> ConfLevelInfo;
};

using LevelPtr = std::shared_ptr<LevelInfo>;
