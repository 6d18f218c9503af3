#include "engine/backend/display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/backend/picture_file.h"
#include "engine/backend/turned_quad.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/texture.h"

namespace {

constexpr float kLargestShareOfDesktop = 0.92F;

SDL_Rect ToSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
}

// The library fills a picture that it makes, such as the display's copy of an atlas page, with
// zeros at once. Its memory comes in huge pages, as for the game's own pictures, so that the
// filling takes a fault every 2 MB instead of every 4 KB: some 7 ms less for a page of 10 MB.
// Blocks of either kind are given back with std::free, so it may change at any time.
void* PictureMalloc(size_t size) { return AllocatePictureBlock(size); }

void* PictureCalloc(size_t count, size_t size) {
  size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) return nullptr;
  void* block = AllocatePictureBlock(bytes);
  if (block) std::memset(block, 0, bytes);
  return block;
}

void* PictureRealloc(void* block, size_t size) { return std::realloc(block, size); }

void PictureFree(void* block) { std::free(block); }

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
  // `draws_in_place`: software drawing reads each copy where it is, so that a copy of which only
  // some rows are written takes only their memory.
  TextureCache(SDL_Renderer* renderer, bool draws_in_place)
      : renderer_(renderer), draws_in_place_(draws_in_place) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  // No thread may still be filling a copy.
  ~TextureCache() {
    for (auto& [key, copy] : copies_) {
      if (const std::shared_ptr<Texture> original = copy.original.lock()) Finish(*original, copy);
    }
  }

  // Null when the renderer cannot hold it.
  SDL_Texture* Get(Texture& texture, Tone tone) {
    const auto [entry, is_new] = copies_.try_emplace({&texture, tone});
    Copy& copy = entry->second;
    if (is_new) {
      copy.original = texture.weak_from_this();
      copy.handle.reset(Allocate(texture));
    }
    const bool just_filled = Finish(texture, copy);
    if (copy.handle && (!copy.filled || copy.revision != texture.Revision())) {
      Upload(copy.handle.get(), texture.Pixels(), tone);
      copy.revision = texture.Revision();
      copy.filled = true;
      copy.rows.clear();
    } else if (!just_filled) {
      return copy.handle.get();
    }
    // The copy is enough until the copies are lost.
    texture.ReleasePixels();
    return copy.handle.get();
  }

  // Pictures that are new to the display start decoding side by side before the first is drawn,
  // each straight into the copy made for it now, and toned there, while this thread makes the
  // copies of the rest. Where the copy is the picture that software drawing reads, a picture of
  // which the frame draws little is written only in the bands of rows that it draws, and the rest
  // of its copy takes no memory until a later frame draws there and decodes it again. A picture
  // that every window draws a part of is written whole at once: each window would decode it again.
  void DecodeAhead(const DrawList& list) {
    wanted_.clear();
    for (const DrawBatch& batch : list.batches) {
      Texture* texture = batch.paint.texture;
      if (!texture) continue;
      const std::pair<const Texture*, Tone> key{texture, batch.paint.tone};
      const auto found = copies_.find(key);
      if (found == copies_.end() ? !texture->DecodesAhead() : found->second.rows.empty()) continue;
      // Most frames draw nothing new of a page, and find that out without taking memory.
      static const RowBands kNoneYet;
      if (draws_in_place_ &&
          !MarkDrawnRows(list, batch, texture->Height(),
                         found == copies_.end() ? kNoneYet : found->second.rows, nullptr)) {
        continue;
      }
      if (found != copies_.end()) Finish(*texture, found->second);
      RowBands& bands = wanted_[key];
      const bool whole = !draws_in_place_ || texture->IsSharedByEveryWindow();
      bands.resize(BandCount(texture->Height()), whole);
      if (!whole) MarkDrawnRows(list, batch, texture->Height(), {}, &bands);
    }
    // The largest take the longest to decode, and the frame waits for the last to end: they
    // begin first, while this thread makes the copies of the smaller ones.
    order_.clear();
    for (auto& entry : wanted_) order_.push_back(&entry);
    std::ranges::stable_sort(order_, std::greater(), [](const auto* entry) {
      return static_cast<int64_t>(entry->first.first->Width()) * entry->first.first->Height();
    });
    for (auto* entry : order_) {
      const std::pair<const Texture*, Tone>& key = entry->first;
      RowBands& bands = entry->second;
      Texture& texture = *const_cast<Texture*>(key.first);
      const Tone tone = key.second;
      const bool is_new = !copies_.contains(key);
      Copy& copy = copies_[key];
      if (is_new) {
        copy.original = texture.weak_from_this();
        copy.handle.reset(Allocate(texture));
        copy.rows.assign(bands.size(), false);
      } else if (std::ranges::equal(bands, copy.rows, std::less_equal())) {
        continue;
      }
      for (size_t band = 0; band < bands.size(); ++band) {
        bands[band] = bands[band] || copy.rows[band];
      }
      const bool whole = static_cast<double>(std::ranges::count(bands, true)) >=
                         kMostlyDrawn * static_cast<double>(bands.size());
      void* pixels = nullptr;
      int pitch = 0;
      if (!copy.handle || SDL_LockTexture(copy.handle.get(), nullptr, &pixels, &pitch) != 0) {
        // Filled from the picture's pixels as it is drawn.
        if (is_new) texture.DecodeAhead();
        copy.filled = false;
        copy.rows.clear();
        continue;
      }
      auto* rows = static_cast<std::byte*>(pixels);
      if (is_new && !whole) GiveBackRows(rows, pitch, texture.Width(), texture.Height());
      if (whole) bands.clear();
      copy.revision = texture.Revision();
      copy.filling = copy.filled = true;
      copy.rows = bands;
      std::function<void()> then;
      if (tone != Tone::kOriginal) {
        then = [rows, pitch, tone, width = texture.Width(), height = texture.Height(), bands] {
          ApplyTone(rows, pitch, width, height, tone, bands);
        };
      }
      Texture::Rows into{rows, pitch, std::move(then), std::move(bands)};
      if (is_new && texture.DecodesAhead()) {
        texture.DecodeAhead(std::move(into));
      } else if (!texture.DecodeAgainInto(std::move(into))) {
        // Reported; what it holds stays as it is, and the rest blank.
        Finish(texture, copy);
        copy.rows.clear();
      }
    }
  }

  // The first frame that draws such a copy finds its rows all missing, and decodes the picture
  // into those that it draws, or into all.
  void PrepareAhead(std::chrono::steady_clock::time_point until) {
    if (!draws_in_place_) return;
    for (std::weak_ptr<Texture>& made : Texture::TakeMadeDeferred())
      ahead_.push_back(std::move(made));
    while (!ahead_.empty() && until - std::chrono::steady_clock::now() > kRoomToPrepare) {
      const std::shared_ptr<Texture> texture = ahead_.back().lock();
      ahead_.pop_back();
      if (!texture || !texture->DecodesAhead()) continue;
      const auto [entry, is_new] = copies_.try_emplace({texture.get(), Tone::kOriginal});
      if (!is_new) continue;
      Copy& copy = entry->second;
      copy.original = texture;
      copy.handle.reset(Allocate(*texture));
      void* pixels = nullptr;
      int pitch = 0;
      if (!copy.handle || SDL_LockTexture(copy.handle.get(), nullptr, &pixels, &pitch) != 0) {
        copies_.erase(entry);
        continue;
      }
      GiveBackRows(static_cast<std::byte*>(pixels), pitch, texture->Width(), texture->Height());
      SDL_UnlockTexture(copy.handle.get());
      copy.rows.assign(BandCount(texture->Height()), false);
      copy.filled = true;
      copy.revision = texture->Revision();
    }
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
    bool filled = false;
    // Locked while the thread that decodes its picture writes it in. A picture that fails to
    // decode leaves it blank.
    bool filling = false;
    // The bands of rows written so far; none once all are.
    RowBands rows;
  };

  // A picture of which a frame draws this share of its rows is written whole, in huge pages.
  static constexpr double kMostlyDrawn = 0.9;
  // Making a copy of a large page may take some milliseconds on a busy machine.
  static constexpr auto kRoomToPrepare = std::chrono::milliseconds(6);
  // Beyond the rows that a triangle covers, for the texels that filtering reads around them.
  static constexpr int kFilteredRows = 2;

  // Whether the batch draws rows of a band that `written` lacks (all, when it is empty); marks
  // them in `drawn` when it is given, or else stops at the first.
  static bool MarkDrawnRows(const DrawList& list, const DrawBatch& batch, int height,
                            const RowBands& written, RowBands* drawn) {
    const std::span<const ScreenVertex> vertices =
        std::span(list.vertices).subspan(batch.first_vertex, batch.vertex_count);
    const std::span<const int> indices =
        std::span(list.indices).subspan(batch.first_index, batch.index_count);
    const auto whole_rows = [&](float v) { return v * static_cast<float>(height); };
    if (!drawn && !written.empty()) {
      // Most often every row between the batch's highest and lowest is there already.
      float top = INFINITY, bottom = -INFINITY;
      for (const ScreenVertex& vertex : vertices) {
        top = std::min(top, vertex.v), bottom = std::max(bottom, vertex.v);
      }
      const int first = std::max(FloorToInt(whole_rows(top)) - kFilteredRows, 0);
      const int last = std::min(CeilToInt(whole_rows(bottom)) + kFilteredRows, height - 1);
      bool all = true;
      for (int band = first / kRowsABand; all && band <= last / kRowsABand; ++band) {
        all = written[band];
      }
      if (all) return false;
    }
    bool found = false;
    for (size_t next = 0; next + 3 <= indices.size(); next += 3) {
      float top = INFINITY, bottom = -INFINITY;
      for (const int corner : indices.subspan(next, 3)) {
        if (corner < 0 || static_cast<size_t>(corner) >= vertices.size()) continue;
        const float v = vertices[static_cast<size_t>(corner)].v;
        top = std::min(top, v), bottom = std::max(bottom, v);
      }
      const int first = std::max(FloorToInt(whole_rows(top)) - kFilteredRows, 0);
      const int last = std::min(CeilToInt(whole_rows(bottom)) + kFilteredRows, height - 1);
      for (int band = first / kRowsABand; band <= last / kRowsABand; ++band) {
        if (!written.empty() && written[band]) continue;
        if (!drawn) return true;
        (*drawn)[band] = found = true;
      }
    }
    return found;
  }

  // Whether the copy was being filled.
  static bool Finish(Texture& texture, Copy& copy) {
    if (!std::exchange(copy.filling, false)) return false;
    texture.FinishDecoding();
    SDL_UnlockTexture(copy.handle.get());
    return true;
  }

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

  static void ApplyTone(std::byte* rows, int pitch, int width, int height, Tone tone,
                        const RowBands& only) {
    for (int row = 0; row < height; ++row) {
      if (!IsMeant(only, row)) continue;
      auto* pixels = reinterpret_cast<Pixel*>(rows + static_cast<ptrdiff_t>(row) * pitch);
      for (Pixel& pixel : std::span(pixels, width)) pixel = WithTone(pixel, tone);
    }
  }

  SDL_Renderer* renderer_;
  bool draws_in_place_;
  std::map<std::pair<const Texture*, Tone>, Copy> copies_;
  // The rows that a frame draws of each copy that is new or not yet whole.
  std::map<std::pair<const Texture*, Tone>, RowBands> wanted_;
  // The same, largest first.
  std::vector<std::pair<const std::pair<const Texture*, Tone>, RowBands>*> order_;
  // Large pictures made, not yet drawn, of which no copy is made yet: the newest last.
  std::vector<std::weak_ptr<Texture>> ahead_;
};

// Software drawing enlarges or reduces a picture into a scratch one each time it draws it, and
// blends that in. A picture drawn at one size frame after frame is kept at that size, made the
// same way, so that drawing it again only blends, and a frame drawn only where it changed cuts
// it at whole pixels. Only what is drawn at the same size in two frames is kept, and only while
// it is drawn.
class Display::ScaledCopies {
 public:
  struct Key {
    const Texture* texture;
    Tone tone;
    uint32_t revision;
    float u0, v0, u1, v1;
    int width, height;

    auto operator<=>(const Key&) const = default;
  };

  explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Null when it is not kept, or not yet.
  SDL_Texture* Get(const Key& key, const Texture& texture, SDL_Texture* original,
                   std::span<const ScreenVertex, 4> corner) {
    if (const auto kept = copies_.find(key); kept != copies_.end()) {
      if (kept->second.original.lock().get() == &texture) {
        kept->second.used = frame_;
        return kept->second.handle.get();
      }
      pixels_ -= Pixels(key);
      copies_.erase(kept);
    }
    if (Pixels(key) > kLargestPixels) return nullptr;
    const auto [asked, is_new] = asked_.try_emplace(key, frame_);
    if (is_new || asked->second == frame_ || pixels_ + Pixels(key) > kMostPixels) {
      asked->second = frame_;
      return nullptr;
    }
    asked_.erase(asked);
    SDL_Texture* made = Make(key, original, corner);
    if (!made) return nullptr;
    pixels_ += Pixels(key);
    copies_.emplace(key, Copy{texture.weak_from_this(), {made, SDL_DestroyTexture}, frame_});
    return made;
  }

  // Before each frame: drops what was not drawn for a while.
  void NextFrame() {
    ++frame_;
    if (frame_ % kUnusedFrames != 0) return;
    std::erase_if(copies_, [&](const auto& entry) {
      const bool unused = frame_ - entry.second.used > kUnusedFrames;
      if (unused) pixels_ -= Pixels(entry.first);
      return unused;
    });
    std::erase_if(asked_, [&](const auto& entry) { return frame_ - entry.second > 1; });
  }

 private:
  static constexpr int64_t kUnusedFrames = 120;
  // Four bytes each. A large picture seldom changes size, and then is drawn again whole, or
  // copied from beneath; the kept ones are sprites that move about it.
  static constexpr int64_t kLargestPixels = 256 * 256;
  static constexpr int64_t kMostPixels = 512 * 1024;

  struct Copy {
    std::weak_ptr<const Texture> original;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle;
    int64_t used = 0;
  };

  static int64_t Pixels(const Key& key) { return static_cast<int64_t>(key.width) * key.height; }

  // Drawn as the window's frame would draw it, but into a picture of its own size and without
  // blending, tint or fading, which come when it is copied.
  SDL_Texture* Make(const Key& key, SDL_Texture* original,
                    std::span<const ScreenVertex, 4> corner) {
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!made) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, made) != 0) {
      SDL_DestroyTexture(made);
      return nullptr;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(original, &blend);
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
    std::array<ScreenVertex, 4> own;
    for (size_t i = 0; i < 4; ++i) {
      own[i] = corner[i];
      own[i].x -= corner[0].x;
      own[i].y -= corner[0].y;
      own[i].color = {255, 255, 255, 255};
    }
    constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    constexpr int kStride = sizeof(ScreenVertex);
    SDL_RenderGeometryRaw(renderer_, original, &own[0].x, kStride,
                          reinterpret_cast<const SDL_Color*>(&own[0].color), kStride, &own[0].u,
                          kStride, 4, kIndices.data(), 6, sizeof(int));
    SDL_SetTextureBlendMode(original, blend);
    SDL_SetRenderTarget(renderer_, target);
    return made;
  }

  SDL_Renderer* renderer_;
  std::map<Key, Copy> copies_;
  // What was asked for once, and in which frame.
  std::map<Key, int64_t> asked_;
  int64_t pixels_ = 0;
  int64_t frame_ = 0;
};

Display::Display(const DisplayOptions& options, Vec2 canvas_size) : canvas_size_(canvas_size) {
  SDL_SetMemoryFunctions(PictureMalloc, PictureCalloc, PictureRealloc, PictureFree);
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
  SDL_SetWindowMinimumSize(window_, WindowPixels::kSmallestWindowSide,
                           WindowPixels::kSmallestWindowSide);
  renderer_ = SDL_CreateRenderer(window_, -1, options.headless ? SDL_RENDERER_SOFTWARE : 0);
  Require(renderer_ != nullptr);
  SDL_RendererInfo info;
  keeps_picture_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The display's copies of textures must be the renderer's own pixels, to be read as they are.
  draws_turned_ =
      keeps_picture_ &&
      std::find(info.texture_formats, info.texture_formats + info.num_texture_formats,
                SDL_PIXELFORMAT_RGBA32) != info.texture_formats + info.num_texture_formats;
  SDL_StopTextInput();
  ForgetTextures();
}

void Display::Close() {
  underlay_ = {};
  scaled_.reset();
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::ForgetTextures() {
  underlay_ = {};
  scaled_ = std::make_unique<ScaledCopies>(renderer_);
  textures_ = std::make_unique<TextureCache>(renderer_, keeps_picture_);
  shown_.Forget();
}

void Display::ForgetDeadTextures() { textures_->DropOrphans(); }

void Display::PrepareAhead(std::chrono::steady_clock::time_point until) {
  textures_->PrepareAhead(until);
}

Vec2 Display::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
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

namespace {

// As Mesh::AddQuad makes them: two triangles over four corners.
bool IsQuad(std::span<const ScreenVertex> vertices, std::span<const int> indices, size_t first) {
  const int a = indices[first];
  return a >= 0 && static_cast<size_t>(a) + 4 <= vertices.size() && indices[first + 1] == a + 1 &&
         indices[first + 2] == a + 2 && indices[first + 3] == a && indices[first + 4] == a + 2 &&
         indices[first + 5] == a + 3;
}

bool IsUpright(std::span<const ScreenVertex, 4> corner) {
  return corner[0].x == corner[3].x && corner[1].x == corner[2].x && corner[0].y == corner[1].y &&
         corner[2].y == corner[3].y;
}

bool IsUprightQuad(std::span<const ScreenVertex> vertices, std::span<const int> indices,
                   size_t first) {
  return IsQuad(vertices, indices, first) && IsUpright(vertices.subspan(indices[first]).first<4>());
}

}  // namespace

// Software drawing places an upright sprite on whole pixels however its corners fall, so a
// sprite that moves by less than a pixel looks the same. Its corners are put on whole pixels
// before the frame is compared with the last one, so that such a move draws nothing again, and
// each edge is rounded on its own, so that sprites that meet still meet.
const DrawList& Display::OnWholePixels(const DrawList& list) {
  snapped_ = list;
  const std::span<ScreenVertex> vertices(snapped_.vertices);
  for (const DrawBatch& batch : snapped_.batches) {
    const std::span<const int> indices =
        std::span(snapped_.indices).subspan(batch.first_index, batch.index_count);
    const std::span<ScreenVertex> own = vertices.subspan(batch.first_vertex, batch.vertex_count);
    for (size_t next = 0; next + 6 <= indices.size(); next += 6) {
      if (!IsUprightQuad(own, indices, next)) continue;
      const std::span<ScreenVertex, 4> corner = own.subspan(indices[next]).first<4>();
      const float left = std::round(corner[0].x), right = std::round(corner[1].x);
      const float top = std::round(corner[0].y), bottom = std::round(corner[3].y);
      corner[0].x = corner[3].x = left;
      corner[1].x = corner[2].x = right;
      corner[0].y = corner[1].y = top;
      corner[2].y = corner[3].y = bottom;
    }
  }
  return snapped_;
}

bool Display::Draw(const DrawList& unsnapped, bool only_changes) {
  scaled_->NextFrame();
  textures_->DropOrphans();
  textures_->DecodeAhead(unsnapped);
  const PixelRect viewport = Viewport();
  if (!keeps_picture_ || viewport != std::exchange(shown_viewport_, viewport)) {
    shown_.Forget();
    underlay_ = {};
  }
  const DrawList& list = keeps_picture_ ? OnWholePixels(unsnapped) : unsnapped;
  size_t first_changed = 0;
  std::optional<std::vector<PixelRect>> changed =
      only_changes && partial_frames_ < kMostPartialFrames
          ? shown_.ChangedAreas(list, &first_changed)
          : std::nullopt;
  if (keeps_picture_) shown_.Remember(list);
  if (changed && changed->empty()) return false;
  if (changed) underlay_.still = std::min(underlay_.still, first_changed);
  size_t under =
      underlay_.picture && underlay_.drawn.Begins(list, underlay_.batches) ? underlay_.batches : 0;
  if (changed && !PlanPasses(list, *changed, under)) changed.reset();
  partial_frames_ = changed ? partial_frames_ + 1 : 0;
  if (!changed && keeps_picture_) under = PrepareUnderlay(list, under);

  const SDL_Rect sdl_viewport = ToSdl(viewport);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!changed) {
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &sdl_viewport);
    const SDL_Rect all{0, 0, viewport.width, viewport.height};
    if (under > 0) CopyUnderlay(all);
    for (size_t i = under; i < list.batches.size(); ++i) DrawBatchOf(list, list.batches[i], all);
    return true;
  }
  SDL_RenderSetViewport(renderer_, &sdl_viewport);
  for (size_t pass = 0; pass < passes_.size(); ++pass) {
    const SDL_Rect area = ToSdl(passes_[pass].area);
    if (pass == 0 || passes_[pass - 1].area != passes_[pass].area) {
      if (under > 0) {
        CopyUnderlay(area);
      } else {
        // Drawing may have changed the colour.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &area);
      }
    }
    if (passes_[pass].batch) DrawBatchOf(list, *passes_[pass].batch, area);
  }
  return true;
}

size_t Display::FirstWithTurnedSprites(const DrawList& list, size_t below) {
  for (size_t i = 0; i < below; ++i) {
    const DrawBatch& batch = list.batches[i];
    if (!batch.paint.texture) continue;
    const std::span<const ScreenVertex> vertices =
        std::span(list.vertices).subspan(batch.first_vertex, batch.vertex_count);
    const std::span<const int> indices =
        std::span(list.indices).subspan(batch.first_index, batch.index_count);
    for (size_t next = 0; next + 6 <= indices.size(); next += 6) {
      if (IsQuad(vertices, indices, next) && !IsUpright(vertices.subspan(indices[next]).first<4>()))
        return i;
    }
  }
  return below;
}

// Called for a whole frame, with the batches that the underlay still holds: draws it again when
// more or fewer batches at the bottom stood still since the last whole frame, and tells how
// many it holds now. It is drawn in the window's own format, so that copying it gives the same
// pixels as drawing its batches there would.
size_t Display::PrepareUnderlay(const DrawList& list, size_t holds) {
  size_t still = std::exchange(underlay_.still, SIZE_MAX);
  if (still == SIZE_MAX) return holds;  // No frame since the last whole one tells what moves.
  still = std::min(still, list.batches.size());
  // Turned sprites are drawn into the window alone, and so stay above the underlay, or a frame
  // with it would differ from one without it.
  if (draws_turned_) still = std::min(still, FirstWithTurnedSprites(list, still));
  if (still == 0 || still == list.batches.size()) {
    underlay_ = {};
    return 0;
  }
  if (still == holds) return holds;
  const SDL_Surface* screen = SDL_GetWindowSurface(window_);
  SDL_RendererInfo info;
  if (!screen || SDL_GetRendererInfo(renderer_, &info) != 0 ||
      std::find(info.texture_formats, info.texture_formats + info.num_texture_formats,
                screen->format->format) == info.texture_formats + info.num_texture_formats) {
    return 0;
  }
  const int width = shown_viewport_.width, height = shown_viewport_.height;
  if (!underlay_.picture) {
    underlay_.picture = {SDL_CreateTexture(renderer_, screen->format->format,
                                           SDL_TEXTUREACCESS_TARGET, width, height),
                         SDL_DestroyTexture};
    if (!underlay_.picture) return 0;
    SDL_SetTextureBlendMode(underlay_.picture.get(), SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_, underlay_.picture.get()) != 0) {
    underlay_ = {};
    return 0;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  const SDL_Rect all{0, 0, width, height};
  for (size_t i = 0; i < still; ++i) DrawBatchOf(list, list.batches[i], all);
  SDL_SetRenderTarget(renderer_, nullptr);
  underlay_.drawn.Remember(list);
  underlay_.batches = still;
  return still;
}

void Display::CopyUnderlay(const SDL_Rect& area) {
  SDL_RenderSetClipRect(renderer_, &area);
  SDL_RenderCopy(renderer_, underlay_.picture.get(), &area, &area);
}

namespace {

bool Overlaps(const PixelRect& area, float left, float top, float right, float bottom) {
  return right + 1 > static_cast<float>(area.x) &&
         left - 1 < static_cast<float>(area.x + area.width) &&
         bottom + 1 > static_cast<float>(area.y) &&
         top - 1 < static_cast<float>(area.y + area.height);
}

bool Contains(const PixelRect& area, float left, float top, float right, float bottom) {
  return left >= static_cast<float>(area.x) && right <= static_cast<float>(area.x + area.width) &&
         top >= static_cast<float>(area.y) && bottom <= static_cast<float>(area.y + area.height);
}

}  // namespace

// Software drawing clips a picture that it enlarges to whole texels, so such a picture that an
// area cuts would come out shifted there. Then the whole frame is drawn instead.
bool Display::PlanPasses(const DrawList& list, const std::vector<PixelRect>& areas,
                         size_t first_batch) {
  passes_.clear();
  // What each batch covers, and the enlarged pictures in it, found once for all the areas.
  extents_.clear();
  enlarged_.clear();
  const std::span<const DrawBatch> batches = std::span(list.batches).subspan(first_batch);
  for (const DrawBatch& batch : batches) {
    Bounds bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int i = batch.first_vertex; i < batch.first_vertex + batch.vertex_count; ++i) {
      const ScreenVertex& vertex = list.vertices[i];
      bounds.left = std::min(bounds.left, vertex.x),
      bounds.right = std::max(bounds.right, vertex.x);
      bounds.top = std::min(bounds.top, vertex.y),
      bounds.bottom = std::max(bounds.bottom, vertex.y);
    }
    if (const Texture* texture = batch.paint.texture) {
      for (int corner = batch.first_vertex; corner + 3 < batch.first_vertex + batch.vertex_count;
           corner += 4) {
        const ScreenVertex& a = list.vertices[corner];
        const ScreenVertex& c = list.vertices[corner + 2];
        const float width = std::abs(c.x - a.x), height = std::abs(c.y - a.y);
        const bool enlarged = width > std::abs(c.u - a.u) * static_cast<float>(texture->Width()) ||
                              height > std::abs(c.v - a.v) * static_cast<float>(texture->Height());
        const float x0 = std::min(a.x, c.x), y0 = std::min(a.y, c.y);
        if (enlarged) enlarged_.push_back({x0, y0, x0 + width, y0 + height});
      }
    }
    extents_.push_back({bounds, enlarged_.size()});
  }
  for (const PixelRect& area : areas) {
    passes_.push_back({area, nullptr});
    size_t first_enlarged = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
      const auto [bounds, enlarged_end] = extents_[i];
      const size_t own_enlarged = std::exchange(first_enlarged, enlarged_end);
      if (!Overlaps(area, bounds.left, bounds.top, bounds.right, bounds.bottom)) continue;
      for (const Bounds& picture :
           std::span(enlarged_).subspan(own_enlarged, enlarged_end - own_enlarged)) {
        if (Overlaps(area, picture.left, picture.top, picture.right, picture.bottom) &&
            !Contains(area, picture.left, picture.top, picture.right, picture.bottom)) {
          return false;
        }
      }
      passes_.push_back({area, &batches[i]});
    }
  }
  return true;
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

  std::span<const ScreenVertex> vertices =
      std::span(list.vertices).subspan(batch.first_vertex, batch.vertex_count);
  std::span<const int> indices =
      std::span(list.indices).subspan(batch.first_index, batch.index_count);
  if (keeps_picture_) {
    ClipSprites(vertices, indices, {0, 0, shown_viewport_.width, shown_viewport_.height}, clip);
    vertices = clipped_vertices_;
    indices = clipped_indices_;
    if (indices.empty()) return;
  }
  constexpr int kStride = sizeof(ScreenVertex);
  const auto draw = [&](std::span<const int> some) {
    if (some.empty()) return;
    SDL_RenderGeometryRaw(renderer_, texture, &vertices[0].x, kStride,
                          reinterpret_cast<const SDL_Color*>(&vertices[0].color), kStride,
                          &vertices[0].u, kStride, static_cast<int>(vertices.size()), some.data(),
                          static_cast<int>(some.size()), sizeof(int));
  };
  if (!keeps_picture_ || !texture) return draw(indices);
  // In their order: what is drawn from a copy, or turned here, between what is not.
  size_t drawn = 0;
  for (size_t next = 0; next + 6 <= indices.size(); next += 6) {
    if (IsQuad(vertices, indices, next) && !IsUpright(vertices.subspan(indices[next]).first<4>())) {
      if (!CanDrawTurned()) continue;
      draw(indices.subspan(drawn, next - drawn));
      drawn = next;
      if (DrawTurned(texture, vertices.subspan(indices[next]).first<4>(), clip, paint.additive)) {
        drawn = next + 6;
      }
      continue;
    }
    SDL_Texture* copy = ScaledCopyOf(batch, texture, vertices, indices, next, own_clip);
    if (!copy) continue;
    // Making a copy draws elsewhere.
    SDL_RenderSetClipRect(renderer_, &clip);
    draw(indices.subspan(drawn, next - drawn));
    drawn = next + 6;
    const ScreenVertex& corner = vertices[indices[next]];
    const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y),
                         static_cast<int>(vertices[indices[next] + 2].x - corner.x),
                         static_cast<int>(vertices[indices[next] + 2].y - corner.y)};
    SDL_SetTextureBlendMode(copy, blend);
    SDL_SetTextureColorMod(copy, corner.color.r, corner.color.g, corner.color.b);
    SDL_SetTextureAlphaMod(copy, corner.color.a);
    SDL_RenderCopy(renderer_, copy, nullptr, &place);
  }
  draw(indices.subspan(drawn));
}

// Software drawing maps a picture onto a turned quad at some 24 ns a pixel, against 3 to 15 for
// an upright one; the markers that rock, the glows that turn and their shadows took half of a
// frame of the city that way. Such a quad is drawn here instead, straight into the window's
// pixels, once what was asked of the renderer before it is drawn.
bool Display::CanDrawTurned() const { return draws_turned_ && !SDL_GetRenderTarget(renderer_); }

bool Display::DrawTurned(SDL_Texture* texture, std::span<const ScreenVertex, 4> corner,
                         const SDL_Rect& clip, bool additive) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen || screen->format->BytesPerPixel != 4) return false;
  const SDL_PixelFormat& format = *screen->format;
  if (format.Rloss != 0 || format.Gloss != 0 || format.Bloss != 0 ||
      (format.Amask != 0 && format.Aloss != 0)) {
    return false;
  }
  const PixelRect& viewport = shown_viewport_;
  if (viewport.x < 0 || viewport.y < 0 || viewport.x + viewport.width > screen->w ||
      viewport.y + viewport.height > screen->h) {
    return false;
  }
  // What is beneath it must be there first.
  if (SDL_RenderFlush(renderer_) != 0) return false;
  void* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
      SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    return false;
  }
  const PixelRows texels{
      .first = static_cast<std::byte*>(pixels), .pitch = pitch, .width = width, .height = height};
  bool drawn = false;
  if (!SDL_MUSTLOCK(screen) || SDL_LockSurface(screen) == 0) {
    const PixelRows target{.first = static_cast<std::byte*>(screen->pixels) +
                                    static_cast<ptrdiff_t>(viewport.y) * screen->pitch +
                                    static_cast<ptrdiff_t>(viewport.x) * 4,
                           .pitch = screen->pitch,
                           .width = viewport.width,
                           .height = viewport.height,
                           .red_shift = format.Rshift,
                           .green_shift = format.Gshift,
                           .blue_shift = format.Bshift,
                           .alpha_shift = format.Amask != 0 ? format.Ashift : -1};
    drawn = DrawTurnedQuad(corner, texels, target, {clip.x, clip.y, clip.w, clip.h}, additive);
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
  }
  SDL_UnlockTexture(texture);
  return drawn;
}

// An upright sprite that is enlarged or reduced, not turned, mirrored, shaded or cut by its clip,
// is drawn from a copy at its size once it has one.
SDL_Texture* Display::ScaledCopyOf(const DrawBatch& batch, SDL_Texture* original,
                                   std::span<const ScreenVertex> vertices,
                                   std::span<const int> indices, size_t first,
                                   const SDL_Rect& own_clip) {
  if (!IsQuad(vertices, indices, first)) return nullptr;
  const std::span<const ScreenVertex, 4> corner = vertices.subspan(indices[first]).first<4>();
  if (!IsUpright(corner) || corner[0].u != corner[3].u || corner[1].u != corner[2].u ||
      corner[0].v != corner[1].v || corner[2].v != corner[3].v) {
    return nullptr;
  }
  const float left = corner[0].x, right = corner[1].x, top = corner[0].y, bottom = corner[3].y;
  if (!(left < right && top < bottom && corner[0].u < corner[1].u && corner[0].v < corner[3].v) ||
      left != std::floor(left) || right != std::floor(right) || top != std::floor(top) ||
      bottom != std::floor(bottom)) {
    return nullptr;
  }
  for (const ScreenVertex& other : corner.subspan(1)) {
    if (std::memcmp(&other.color, &corner[0].color, sizeof(Pixel)) != 0) return nullptr;
  }
  if (left < static_cast<float>(own_clip.x) || top < static_cast<float>(own_clip.y) ||
      right > static_cast<float>(own_clip.x + own_clip.w) ||
      bottom > static_cast<float>(own_clip.y + own_clip.h)) {
    return nullptr;
  }
  const Texture& texture = *batch.paint.texture;
  const int width = static_cast<int>(right - left), height = static_cast<int>(bottom - top);
  const float texels_wide = (corner[1].u - corner[0].u) * static_cast<float>(texture.Width());
  const float texels_high = (corner[3].v - corner[0].v) * static_cast<float>(texture.Height());
  if (texels_wide == static_cast<float>(width) && texels_high == static_cast<float>(height)) {
    return nullptr;
  }
  return scaled_->Get({&texture, batch.paint.tone, texture.Revision(), corner[0].u, corner[0].v,
                       corner[1].u, corner[3].v, width, height},
                      texture, original, corner);
}

// Software drawing scales a whole picture that reaches past the window into a scratch one
// before it copies the part that shows, and that took most of a frame of the city. Cut to
// the window, an upright sprite costs only the pixels it covers. It is not cut to the clip:
// software drawing clips in proportion, while a cut that falls within a texel would shift it.
// A sprite wholly outside the clip is left out, so that a frame drawn again in a few small areas
// does not hand the whole scene to software drawing for each of them.
void Display::ClipSprites(std::span<const ScreenVertex> vertices, std::span<const int> indices,
                          const SDL_Rect& clip, const SDL_Rect& area) {
  // Only the corners of what the area meets are passed on, unless the batch holds other shapes
  // than sprites, whose corners stay where they are.
  bool all_sprites = indices.size() % 6 == 0;
  for (size_t next = 0; all_sprites && next < indices.size(); next += 6) {
    all_sprites = IsQuad(vertices, indices, next);
  }
  if (all_sprites) {
    clipped_vertices_.clear();
  } else {
    clipped_vertices_.assign(vertices.begin(), vertices.end());
  }
  clipped_indices_.clear();
  const float left = static_cast<float>(clip.x);
  const float right = static_cast<float>(clip.x + clip.w);
  const float top = static_cast<float>(clip.y);
  const float bottom = static_cast<float>(clip.y + clip.h);
  size_t next = 0;
  for (; next + 6 <= indices.size(); next += 6) {
    // As Mesh::AddQuad makes them: two triangles over four corners, upright on the screen.
    const int a = indices[next];
    if (indices[next + 1] != a + 1 || indices[next + 2] != a + 2 || indices[next + 3] != a ||
        indices[next + 4] != a + 2 || indices[next + 5] != a + 3) {
      clipped_indices_.insert(clipped_indices_.end(), indices.begin() + next,
                              indices.begin() + next + 6);
      continue;
    }
    const std::span<const ScreenVertex, 4> corner = vertices.subspan(a).first<4>();
    const bool upright = corner[0].x == corner[3].x && corner[1].x == corner[2].x &&
                         corner[0].y == corner[1].y && corner[2].y == corner[3].y &&
                         corner[0].u == corner[3].u && corner[1].u == corner[2].u &&
                         corner[0].v == corner[1].v && corner[2].v == corner[3].v;
    const float x0 = corner[0].x, x1 = corner[1].x, y0 = corner[0].y, y1 = corner[3].y;
    if (!upright || x0 == x1 || y0 == y1) {
      // A turned sprite is drawn triangle by triangle, and is left out of an area that its
      // corners stay clear of, as an upright one is.
      float low_x = INFINITY, low_y = INFINITY, high_x = -INFINITY, high_y = -INFINITY;
      for (const ScreenVertex& point : corner) {
        low_x = std::min(low_x, point.x), high_x = std::max(high_x, point.x);
        low_y = std::min(low_y, point.y), high_y = std::max(high_y, point.y);
      }
      if (high_x + 1 <= static_cast<float>(area.x) ||
          low_x - 1 >= static_cast<float>(area.x + area.w) ||
          high_y + 1 <= static_cast<float>(area.y) ||
          low_y - 1 >= static_cast<float>(area.y + area.h)) {
        continue;
      }
      if (!all_sprites) {
        clipped_indices_.insert(clipped_indices_.end(), indices.begin() + next,
                                indices.begin() + next + 6);
        continue;
      }
      const int first = static_cast<int>(clipped_vertices_.size());
      clipped_vertices_.insert(clipped_vertices_.end(), corner.begin(), corner.end());
      clipped_indices_.insert(clipped_indices_.end(),
                              {first, first + 1, first + 2, first, first + 2, first + 3});
      continue;
    }
    if (std::max(x0, x1) <= static_cast<float>(area.x) ||
        std::min(x0, x1) >= static_cast<float>(area.x + area.w) ||
        std::max(y0, y1) <= static_cast<float>(area.y) ||
        std::min(y0, y1) >= static_cast<float>(area.y + area.h)) {
      continue;
    }
    const float cut_x0 = std::clamp(x0, left, right), cut_x1 = std::clamp(x1, left, right);
    const float cut_y0 = std::clamp(y0, top, bottom), cut_y1 = std::clamp(y1, top, bottom);
    if (cut_x0 == cut_x1 || cut_y0 == cut_y1) continue;
    const auto u_at = [&](float x) {
      return corner[0].u + (x - x0) / (x1 - x0) * (corner[1].u - corner[0].u);
    };
    const auto v_at = [&](float y) {
      return corner[0].v + (y - y0) / (y1 - y0) * (corner[3].v - corner[0].v);
    };
    const int first = static_cast<int>(clipped_vertices_.size());
    const Pixel color = corner[0].color;
    clipped_vertices_.push_back({cut_x0, cut_y0, color, u_at(cut_x0), v_at(cut_y0)});
    clipped_vertices_.push_back({cut_x1, cut_y0, corner[1].color, u_at(cut_x1), v_at(cut_y0)});
    clipped_vertices_.push_back({cut_x1, cut_y1, corner[2].color, u_at(cut_x1), v_at(cut_y1)});
    clipped_vertices_.push_back({cut_x0, cut_y1, corner[3].color, u_at(cut_x0), v_at(cut_y1)});
    clipped_indices_.insert(clipped_indices_.end(),
                            {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  clipped_indices_.insert(clipped_indices_.end(), indices.begin() + next, indices.end());
}

Bitmap Display::Capture() {
  const PixelRect viewport = Viewport();
  Bitmap picture(viewport.width, viewport.height);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                       picture.Width() * sizeof(Pixel));
  return picture;
}

void Display::Present() { SDL_RenderPresent(renderer_); }
