// The window, or a stand-in for it in main memory, and the drawing into it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/shown_frame.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

struct DisplayOptions {
  std::string title;
  // In pixels. A window that would not fit on the desktop opens smaller.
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

  // Where the canvas is: as large as fits the window, in its middle, with black bars around it.
  PixelRect Viewport() const;
  // From the window's coordinates, in which the mouse is reported, to screen space (screen.h).
  Vec2 ToScreen(Vec2 window_point) const;
  Vec2 WindowSize() const;
  std::string RendererName() const;

  // The list's pixels count from the viewport's corner. With `only_changes`, a display that keeps
  // its picture between frames draws only where the list differs from the last one it drew.
  void Draw(const DrawList& list, bool only_changes = false);
  // The viewport's content; call it between Draw and Present.
  Bitmap Capture();
  void Present();

  // For when the graphics device has lost them.
  void ForgetTextures();

 private:
  class TextureCache;

  void Open(const DisplayOptions& options);
  void Close();
  void DrawBatchOf(const DrawList& list, const DrawBatch& batch, const SDL_Rect& area);

  Vec2 canvas_size_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  // Software drawing goes into the window's own pixels, which stay from one frame to the next.
  bool keeps_picture_ = false;
  ShownFrame shown_;
  PixelRect shown_viewport_;
  struct Corners {
    float left, top, right, bottom;
  };
  std::vector<Corners> batch_bounds_;
};
