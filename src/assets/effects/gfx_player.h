// One played effect: loads it, places it, ages it and fades it out.
#pragma once

#include <string>

#include "assets/items/load_asset_item.h"
#include "engine/scene/node.h"

struct GfxPlacement {
  // With a root, the offset is from it and in its units; without, it is a world position.
  Ref<Node> bindTo = {};
  int sibling = 0;
  Vec2 offset{};
  float rotation = 0;
  float scale = 1;  // Of each particle effect in it.
};

class GfxPlayer : public Object {
 public:
  static constexpr float INFINITE_FADE_TIME = 0.2F;

  // A duration of 0 or less is endless.
  void Init(std::string file_name, AssetType type, const GfxPlacement& placement, float duration);
  // Begins the fade, at whose end the effect is destroyed.
  void Stop();
  // True once it is over.
  bool OnLateFrame(float delta_time);
  void reset();

  bool isFadeoutting() const { return m_isFadeoutting; }

  // Whether Stop also ends the emission at once.
  bool enableFadeout = false;

 private:
  LoadAssetCallback LoadCallback() { return {this, &GfxPlayer::OnLoaded}; }
  void OnLoaded(const LoadAssetItem& item);
  void BindTo();

  std::string m_fileName;
  AssetType m_assetType = AssetType::ParticleForUI;
  GfxPlacement placement_;
  bool bound_ = false;
  bool loading_ = false;
  bool holds_asset_ = false;
  Ref<Node> m_obj;
  float m_duration = 0;
  float m_suriveTime = 0;
  float m_limitLife = 0;
  bool m_bInfinite = false;
  bool m_isFadeoutting = false;
};
