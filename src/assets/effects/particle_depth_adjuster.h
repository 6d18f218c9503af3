// Draws the particles below its node in the sorting slot of a canvas.
#pragma once

#include "engine/graphics/canvas.h"
#include "util/auto_play.h"

class ParticleDepthAdjuster final : public AutoPlay {
 public:
  void Play() override { RefreshDepth(); }
  void RefreshDepth() { RefreshDepth(GetNode()); }
  void RefreshDepth(const Ref<Node>& target);

  void Describe(Fields& fields) override;

  Ref<Canvas> m_baseBg;
};
