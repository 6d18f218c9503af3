/*
 * Steps through the sprites by frame time, forwards or backwards, and either wraps round or pauses
 * at the end of the list.
 */
#include "ui/widgets/animation/canvas_image_animation.h"

#include "engine/base/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"

void CanvasImageAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void CanvasImageAnimation::Stop() {
  IsPlaying = false;
  mCurFrame = 0;
  if (FrameCount() > 0) SetSprite(0);
}

void CanvasImageAnimation::Rewind() {
  Stop();
  Play();
}

void CanvasImageAnimation::SetSprite(int index) {
  const Ref<Image> image = GetNode().Require<Image>();
  image->SetSprite(SpriteFrames.at(index));
  image->SetNativeSize();
}

void CanvasImageAnimation::OnStart() {
  if (AutoPlay) Play();
}

void CanvasImageAnimation::OnUpdate() {
  if (!IsPlaying || FrameCount() == 0) return;
  mDelta += Clock::Delta();
  // At 6 FPS a step needs more than a sixth of a second. An update takes one step at most, and
  // time left over is dropped.
  if (mDelta * FPS <= 1) return;
  mDelta = 0;
  const int next = mCurFrame + (Foward ? 1 : -1);
  if (!Loop && (next < 0 || next >= FrameCount())) return Pause();
  // Adding the count keeps the index from going negative: of 4 frames, -1 becomes 3.
  mCurFrame = (next + FrameCount()) % FrameCount();
  SetSprite(mCurFrame);
}

void CanvasImageAnimation::Describe(Fields& fields) {
  fields("frames", SpriteFrames);
  fields("fps", FPS);
  fields("loop", Loop);
  fields("autoplay", AutoPlay);
}
