// One artifact with its table rows: an owned one, its balance copy, or one made for display.
// Owned records are refilled in place, so copy one to keep its values from before a change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct ConfArtifacts;
struct ConfArtifactsEvolve;
struct ConfArtifactsUpLevel;
struct Sprite;

struct ArtifactData {
  void SetArtifactData(const msg::DEquipment& equipment);
  void SetArtifactData(const ArtifactData& other);
  // The owned artifact as it counts in balance matches.
  void CreateBalanceArtifactData(const msg::DEquipment& equipment);
  // For display; sn 0 is an empty slot.
  void SetArtifactDataBySn(int sn, int level, int rank);
  // For display, at the level that the kind starts at.
  void SetArtifactDataBySn(int sn, int rank);

  // These give 0, an empty text or null for a kind without a row.
  int Power() const;
  int Hp() const;
  std::string Name() const;
  // The large picture; loaded on the spot unless it is cached.
  std::shared_ptr<Sprite> IconSprite() const;
  std::shared_ptr<Sprite> ItemIconSprite() const;
  std::shared_ptr<Sprite> SmallIconSprite() const;

  // The lowest normal team that holds the artifact, else the largest int.
  static int TeamSort(const ArtifactData& artifact);

  int Id = 0;  // 0 for display.
  int Sn = 0;
  int Level = 0;
  int Exp = 0;
  bool Locked = false;
  int Rank = 0;
  bool IsNew = false;
  Ptr<const ::ConfArtifacts> ConfArtifacts;
  Ptr<const ::ConfArtifactsUpLevel> ConfArtifactsUpLevel;
  Ptr<const ::ConfArtifactsEvolve> ConfArtifactsEvolve;  // The next step; empty after the last.
  std::vector<int> SkillIds;

 private:
  void SetConfData();
};

using ArtifactPtr = std::shared_ptr<ArtifactData>;
using ArtifactList = std::vector<ArtifactPtr>;
