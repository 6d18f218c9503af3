/*
 * Hands out rising ids for players drawn from a pool, and drives them from the timer's late
 * update. A player stays in the map, fading or not, until its own OnLateFrame reports the end or
 * ClearAll takes it out. Ids that are unknown or over are ignored.
 */
#include "assets/effects/gfx_manager.h"

#include <ranges>
#include <utility>

#include "core/run_timer.h"

GfxManager::GfxManager() {
  RunTimer::Instance().OnLateUpdate.Add(this, [this] { OnLateFrame(Clock::Delta()); });
}

int GfxManager::PlayGfx(std::string file_name, AssetType type, const GfxPlacement& placement,
                        float duration) {
  const int id = nextGFXID++;
  const std::shared_ptr<GfxPlayer> player = s_pool.AllocOrCreate();
  player->Init(std::move(file_name), type, placement, duration);
  m_dicQuery[id] = player;
  return id;
}

void GfxManager::StopGfx(int id) {
  if (m_dicQuery.contains(id)) m_dicQuery.at(id)->Stop();
}

bool GfxManager::isActive(int id) const {
  return m_dicQuery.contains(id) && !m_dicQuery.at(id)->isFadeoutting();
}

void GfxManager::ClearAll() {
  const auto players = std::exchange(m_dicQuery, {});
  for (const auto& [id, player] : std::views::reverse(players)) s_pool.recycle(player);
}

void GfxManager::OnLateFrame(float delta_time) {
  // A copy, since destroying an effect runs hooks that may play or clear others.
  const auto players = m_dicQuery;
  for (const auto& [id, player] : std::views::reverse(players)) {
    // A hook may have cleared the map meanwhile; the erase count keeps a player from being
    // recycled twice.
    if (player->OnLateFrame(delta_time) && m_dicQuery.erase(id) > 0) s_pool.recycle(player);
  }
}
