// Plays effects by file name, and ages them every late frame.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/effects/gfx_player.h"
#include "assets/pools/small_pools.h"

class GfxManager final : public SimpleSingleton<GfxManager> {
 public:
  GfxManager();

  // Gives the effect's id. With a duration of 0 or less it plays until it is stopped.
  int PlayGfx(std::string file_name, AssetType type, const GfxPlacement& placement, float duration);
  void StopGfx(int id);
  // Playing, and not yet fading out.
  bool isActive(int id) const;
  void ClearAll();

 private:
  static constexpr std::size_t kIdlePlayers = 50;

  void OnLateFrame(float delta_time);

  int nextGFXID = 1;
  std::map<int, std::shared_ptr<GfxPlayer>> m_dicQuery;
  StackObjPool<GfxPlayer> s_pool{kIdlePlayers};
};
