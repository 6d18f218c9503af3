#include "engine/backend/display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/graphics/texture.h"

namespace {

constexpr float kLargestShareOfDesktop = 0.92F;
constexpr int kSmallestWindowSide = 180;

SDL_Rect ToSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
}

Vec2 FitToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kLargestShareOfDesktop;
  return size.y <= desktop.h && size.x <= desktop.w
             ? size
             : size * std::min(room.x / size.x, room.y / size.y);
}

}  // namespace

// The renderer's copies of textures, made on first use and dropped after their originals.
class Display::TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Null when the renderer cannot hold it.
  SDL_Texture* Get(Texture& texture, Tone tone) {
    const auto [entry, is_new] = copies_.try_emplace({&texture, tone});
    Copy& copy = entry->second;
    if (is_new) {
      copy.original = texture.weak_from_this();
      copy.handle.reset(Allocate(texture));
    }
    if (copy.handle && (is_new || copy.revision != texture.Revision())) {
      Upload(copy.handle.get(), texture.Pixels(), tone);
      copy.revision = texture.Revision();
      // The copy is enough until the copies are lost.
      texture.ReleasePixels();
    }
    return copy.handle.get();
  }

  // Must precede Get in every frame: a new texture may have a dead one's address.
  void DropOrphans() {
    std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
  }

 private:
  struct Copy {
    std::weak_ptr<Texture> original;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle{nullptr, SDL_DestroyTexture};
    uint32_t revision = 0;
  };

  SDL_Texture* Allocate(const Texture& texture) {
    SDL_Texture* handle =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                          texture.Width(), texture.Height());
    if (!handle) LogError("Cannot draw the texture {0}: {1}", texture.Name(), SDL_GetError());
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
  }

  static void Upload(SDL_Texture* handle, const Bitmap& pixels, Tone tone) {
    if (tone == Tone::kOriginal) {
      SDL_UpdateTexture(handle, nullptr, pixels.Pixels().data(), pixels.Width() * sizeof(Pixel));
      return;
    }
    Bitmap toned = pixels;
    for (Pixel& pixel : toned.Pixels()) pixel = WithTone(pixel, tone);
    Upload(handle, toned, Tone::kOriginal);
  }

  SDL_Renderer* renderer_;
  std::map<std::pair<const Texture*, Tone>, Copy> copies_;
};

Display::Display(const DisplayOptions& options, Vec2 canvas_size) : canvas_size_(canvas_size) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Software drawing shows its pixels directly, and not through a second, hardware renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (options.headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // With nobody reading events, an interrupt must end the process instead of asking to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
  try {
    Open(options);
  } catch (...) {
    Close();
    throw;
  }
}

Display::~Display() { Close(); }

void Display::Open(const DisplayOptions& options) {
  Vec2 size(options.width, options.height);
  if (!options.headless) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw std::runtime_error("Cannot open a window: there is no desktop to show it on");
    }
    size = FitToDesktop(size);
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             RoundToInt(size.x), RoundToInt(size.y),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  Require(window_ != nullptr);
  SDL_SetWindowMinimumSize(window_, kSmallestWindowSide, kSmallestWindowSide);
  renderer_ = SDL_CreateRenderer(window_, -1, options.headless ? SDL_RENDERER_SOFTWARE : 0);
  Require(renderer_ != nullptr);
  SDL_RendererInfo info;
  keeps_picture_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_StopTextInput();
  ForgetTextures();
}

void Display::Close() {
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::ForgetTextures() {
  textures_ = std::make_unique<TextureCache>(renderer_);
  shown_.Forget();
}

PixelRect Display::Viewport() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Vec2 size = canvas_size_ * std::min(width / canvas_size_.x, height / canvas_size_.y);
  PixelRect viewport{0, 0, std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
  viewport.x = (width - viewport.width) / 2;
  viewport.y = (height - viewport.height) / 2;
  return viewport;
}

Vec2 Display::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

std::string Display::RendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

Vec2 Display::ToScreen(Vec2 window_point) const {
  const Vec2 window = WindowSize();
  const float scale = std::min(window.x / canvas_size_.x, window.y / canvas_size_.y);
  const Vec2 from_middle = (window_point - window * 0.5F) / scale;
  return canvas_size_ * 0.5F + Vec2(from_middle.x, -from_middle.y);
}

void Display::Draw(const DrawList& list, bool only_changes) {
  textures_->DropOrphans();
  const PixelRect viewport = Viewport();
  if (!keeps_picture_ || viewport != std::exchange(shown_viewport_, viewport)) shown_.Forget();
  const std::optional<std::vector<PixelRect>> changed =
      only_changes ? shown_.ChangedAreas(list) : std::nullopt;
  if (keeps_picture_) shown_.Remember(list);

  const SDL_Rect sdl_viewport = ToSdl(viewport);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!changed) {
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &sdl_viewport);
    const SDL_Rect all{0, 0, viewport.width, viewport.height};
    for (const DrawBatch& batch : list.batches) DrawBatchOf(list, batch, all);
    return;
  }
  SDL_RenderSetViewport(renderer_, &sdl_viewport);
  batch_bounds_.clear();
  for (const DrawBatch& batch : list.batches) {
    Corners bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int i = batch.first_vertex; i < batch.first_vertex + batch.vertex_count; ++i) {
      const ScreenVertex& vertex = list.vertices[i];
      bounds = {std::min(bounds.left, vertex.x), std::min(bounds.top, vertex.y),
                std::max(bounds.right, vertex.x), std::max(bounds.bottom, vertex.y)};
    }
    batch_bounds_.push_back(bounds);
  }
  for (const PixelRect& changed_area : *changed) {
    const SDL_Rect area = ToSdl(changed_area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &area);
    for (size_t i = 0; i < list.batches.size(); ++i) {
      const Corners& bounds = batch_bounds_[i];
      if (bounds.right + 1 < static_cast<float>(area.x) ||
          bounds.left - 1 > static_cast<float>(area.x + area.w) ||
          bounds.bottom + 1 < static_cast<float>(area.y) ||
          bounds.top - 1 > static_cast<float>(area.y + area.h)) {
        continue;
      }
      DrawBatchOf(list, list.batches[i], area);
    }
  }
}

void Display::DrawBatchOf(const DrawList& list, const DrawBatch& batch, const SDL_Rect& area) {
  const SDL_Rect own_clip = ToSdl(batch.paint.clip);
  SDL_Rect clip;
  if (!SDL_IntersectRect(&own_clip, &area, &clip)) return;
  const Paint& paint = batch.paint;
  const SDL_BlendMode blend = paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = nullptr;
  if (paint.texture) {
    texture = textures_->Get(*paint.texture, paint.tone);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  SDL_RenderSetClipRect(renderer_, &clip);

  const ScreenVertex& first = list.vertices[batch.first_vertex];
  constexpr int kStride = sizeof(ScreenVertex);
  SDL_RenderGeometryRaw(renderer_, texture, &first.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u,
                        kStride, batch.vertex_count, &list.indices[batch.first_index],
                        batch.index_count, sizeof(int));
}

Bitmap Display::Capture() {
  const PixelRect viewport = Viewport();
  Bitmap picture(viewport.width, viewport.height);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                       picture.Width() * sizeof(Pixel));
  return picture;
}

void Display::Present() { SDL_RenderPresent(renderer_); }
