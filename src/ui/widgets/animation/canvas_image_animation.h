// Shows a list of sprites in turn, each at its own size, on the image of its node.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

struct Sprite;

class CanvasImageAnimation final : public Component {
 public:
  // These go on from the present frame.
  void Play() { IsPlaying = Foward = true; }
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  // These go back to the first.
  void Stop();
  void Rewind();

  void SetSprite(int index);
  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

  void Describe(Fields& fields) override;

  std::vector<std::shared_ptr<Sprite>> SpriteFrames;
  float FPS = 6;
  bool Loop = false;
  bool AutoPlay = false;
  bool Foward = true;
  bool IsPlaying = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  int mCurFrame = 0;
  float mDelta = 0;
};
