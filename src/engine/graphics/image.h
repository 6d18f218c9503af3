// Shows a sprite, or plain colour when it has none.
#pragma once

#include <memory>

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

class Image : public Graphic {
 public:
  enum class Mode {
    kSliced,  // The sprite's border, if it has one, keeps its size.
    kSimple,
    kTiled,
  };

  // The way in which the shown part grows with the fill amount. The round ones start at the top.
  enum class FillDirection { kRight, kLeft, kUp, kDown, kClockwise, kAnticlockwise };

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Counts the calls of SetSprite, so that a slow load can tell that the image was reused.
  int SpriteRevision() const { return sprite_revision_; }
  // Gives the node the sprite's own size.
  void SetNativeSize();

  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode);
  // Keeps the sprite's proportions, as large as fits.
  bool KeepsAspect() const { return keep_aspect_; }
  void SetKeepAspect(bool keep);

  // From 0 to 1.
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  void SetFillDirection(FillDirection direction);

  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  Rect PictureRect() const;

  std::shared_ptr<Sprite> sprite_;
  int sprite_revision_ = 0;
  Mode mode_ = Mode::kSliced;
  float border_scale_ = 1;  // Also the scale of tiles.
  bool keep_aspect_ = false;
  float fill_amount_ = 1;
  FillDirection fill_direction_ = FillDirection::kRight;
};
