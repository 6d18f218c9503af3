/*
 * Init asks for the asset, which may arrive within that call or frames later, and OnLoaded makes
 * the node and places it. Meanwhile OnLateFrame already counts the time down, so a slow load eats
 * into the showing. Stop starts a second countdown, and once a later OnLateFrame finds it used up,
 * reset gives back whatever is held: the pending load, the node, the asset.
 */
#include "assets/effects/gfx_player.h"

#include <algorithm>
#include <utility>

#include "assets/asset_resource_manager.h"
#include "assets/effects/shown_components.h"
#include "assets/items/asset_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/base/log.h"

namespace {

constexpr float kSmallestScale = 0.0001F;
constexpr float kFadeShare = 0.2F;

}  // namespace

void GfxPlayer::Init(std::string file_name, AssetType type, const GfxPlacement& placement,
                     float duration) {
  m_fileName = std::move(file_name);
  m_assetType = type;
  placement_ = placement;
  placement_.scale = std::max(placement.scale, kSmallestScale);
  // Remembered apart, since bindTo turns empty when the root is destroyed.
  bound_ = static_cast<bool>(placement.bindTo);
  // Set before the load, because a failure answered at once resets them.
  m_suriveTime = m_duration = duration;
  m_bInfinite = duration <= 0;
  loading_ = AssetManager::Instance().LoadOneAssetItemsAsync(type, m_fileName, LoadCallback()) !=
             IAssetItemManager::kAnsweredAtOnce;
}

void GfxPlayer::Stop() {
  if (m_obj && enableFadeout && (m_bInfinite || m_suriveTime > 0)) {
    for (const auto& particles : ShownComponents<ParticleEffect>(*m_obj)) particles->Stop();
  }
  m_isFadeoutting = true;
  // With a duration of 5 the fade lasts 1 second, or 0.4 when just 0.4 is left. An effect that ran
  // out by itself has no time left and is over on the next frame.
  m_limitLife = m_bInfinite ? INFINITE_FADE_TIME : std::min(kFadeShare * m_duration, m_suriveTime);
}

bool GfxPlayer::OnLateFrame(float delta_time) {
  if (m_isFadeoutting) {
    m_limitLife -= delta_time;
    if (m_limitLife > 0) return false;
    reset();
    return true;
  }
  if (!m_bInfinite) {
    m_suriveTime -= delta_time;
    if (m_suriveTime <= 0) Stop();
  }
  return false;
}

void GfxPlayer::reset() {
  AssetManager& assets = AssetManager::Instance();
  if (std::exchange(loading_, false))
    assets.CancelAsyncLoad(m_assetType, m_fileName, LoadCallback());
  if (m_obj) m_obj->Destroy();
  if (std::exchange(holds_asset_, false)) assets.UnloadAsset(m_assetType, m_fileName);
  placement_ = {};
  m_suriveTime = m_limitLife = 0;
  m_isFadeoutting = m_bInfinite = false;
}

void GfxPlayer::OnLoaded(const LoadAssetItem& item) {
  if (!item.Obj) {
    LogError("gfx {0} created failed !", m_fileName);
    // With no time left and no longer endless, the player stops on the next late frame and reports
    // its end on the one after, so the manager can recycle it.
    reset();
    return;
  }
  // Only an answer from the cache comes with a reference.
  if (std::exchange(loading_, false)) item.Item->increaseReferenceCount();
  holds_asset_ = true;
  // Its root may have closed during the load.
  if (!bound_ || placement_.bindTo) m_obj = Instantiate(item.Obj, placement_.bindTo);
  if (m_obj) {
    BindTo();
  } else {
    reset();
  }
}

void GfxPlayer::BindTo() {
  for (const auto& particles : ShownComponents<ParticleEffect>(*m_obj)) {
    Node& node = particles->GetNode();
    node.SetScale(node.Scale() * placement_.scale);
  }
  m_obj->SetRotation(placement_.rotation);
  if (bound_) {
    m_obj->SetLocalPosition(placement_.offset);
    m_obj->SetSiblingIndex(placement_.sibling);
  } else {
    m_obj->SetWorldPosition(placement_.offset);
  }
}
