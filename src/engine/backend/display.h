// The window, or a stand-in for it in main memory, and the drawing into it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/backend/window_pixels.h"
#include "engine/base/geometry.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/shown_frame.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

struct DisplayOptions {
  std::string title;
  // In pixels. A window that would not fit on the desktop opens smaller, in the same shape.
  int width = 540;
  int height = 960;
  // Draws in software and needs no desktop.
  bool headless = true;
};

class Display {
 public:
  // Throws when no window can be opened.
  Display(const DisplayOptions& options, Vec2 canvas_size);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  // A frame drawn only where it changed may differ from a whole one by a texel at the edges of
  // what was drawn again, as software drawing clips enlarged or reduced pictures to whole texels.
  // The display draws a whole frame at least this often, and one once all is still.
  static constexpr int kMostPartialFrames = 60;

  // The canvas is chosen once, for the window's shape; a window resized later shows it as large
  // as fits, in its middle, with black bars around it.
  void SetCanvasSize(Vec2 canvas_size) { canvas_size_ = canvas_size; }
  // Where the canvas is in the window's pixels.
  PixelRect Viewport() const;
  // Of what is drawn: more than the window's size on a dense desktop.
  Vec2 PixelSize() const;
  // From the window's coordinates, in which the mouse is reported, to screen space (screen.h).
  Vec2 ToScreen(Vec2 window_point) const;
  Vec2 WindowSize() const;
  std::string RendererName() const;

  // The list's pixels count from the viewport's corner. With `only_changes`, a display that keeps
  // its picture between frames draws only where the list differs from the last one it drew, and
  // tells whether it drew anything: the picture is the same as the last one when it did not.
  bool Draw(const DrawList& list, bool only_changes = false);
  // The viewport's content; call it between Draw and Present.
  Bitmap Capture();
  void Present();

  // Whether the last frame was drawn only where it changed.
  bool IsApproximate() const { return partial_frames_ > 0; }

  // For when the graphics device has lost them.
  void ForgetTextures();
  // Frees the copies of textures that are gone.
  void ForgetDeadTextures();
  // While a frame waits for the next, until `until`: makes ahead of their first drawing the copies
  // of large pictures made since, newest first, so that the frame that first draws them need only
  // decode them. They take no memory until they are written.
  void PrepareAhead(std::chrono::steady_clock::time_point until);

 private:
  class TextureCache;
  class ScaledCopies;

  void Open(const DisplayOptions& options);
  void Close();
  const DrawList& OnWholePixels(const DrawList& list);
  void DrawBatchOf(const DrawList& list, const DrawBatch& batch, const SDL_Rect& area);
  SDL_Texture* ScaledCopyOf(const DrawBatch& batch, SDL_Texture* original,
                            std::span<const ScreenVertex> vertices, std::span<const int> indices,
                            size_t first, const SDL_Rect& own_clip);
  bool PlanPasses(const DrawList& list, const std::vector<PixelRect>& areas, size_t first_batch);
  size_t PrepareUnderlay(const DrawList& list, size_t holds);
  static size_t FirstWithTurnedSprites(const DrawList& list, size_t below);
  void CopyUnderlay(const SDL_Rect& area);
  bool CanDrawTurned() const;
  // Whether it drew the quad; if not, nothing of it is drawn.
  bool DrawTurned(SDL_Texture* texture, std::span<const ScreenVertex, 4> corner,
                  const SDL_Rect& clip, bool additive);
  void ClipSprites(std::span<const ScreenVertex> vertices, std::span<const int> indices,
                   const SDL_Rect& clip, const SDL_Rect& area);

  Vec2 canvas_size_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<ScaledCopies> scaled_;
  // Software drawing goes into the window's own pixels, which stay from one frame to the next.
  bool keeps_picture_ = false;
  // Turned sprites are drawn by the display's own code, into the window's pixels.
  bool draws_turned_ = false;
  ShownFrame shown_;
  PixelRect shown_viewport_;
  int partial_frames_ = 0;
  // One batch drawn again within one area; none to clear the area first.
  struct Pass {
    PixelRect area;
    const DrawBatch* batch;
  };
  std::vector<Pass> passes_;
  struct Bounds {
    float left, top, right, bottom;
  };
  struct Extent {
    Bounds bounds;
    size_t enlarged_end;  // in enlarged_, after those of the batches before
  };
  std::vector<Extent> extents_;
  std::vector<Bounds> enlarged_;
  // The frame's first batches, in which nothing has moved for a while (the ground, most often),
  // drawn once into a picture of their own, so that an area drawn again copies them from there.
  struct Underlay {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture{nullptr, nullptr};
    ShownFrame drawn;
    size_t batches = 0;
    // Those at the bottom of the frame that did not change since the last whole frame.
    size_t still = SIZE_MAX;
  };
  Underlay underlay_;
  DrawList snapped_;
  std::vector<ScreenVertex> clipped_vertices_;
  std::vector<int> clipped_indices_;
};
