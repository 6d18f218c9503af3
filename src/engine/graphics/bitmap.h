// Pixels in main memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <utility>
#include <vector>

// Uninitialised memory for pictures, given back with std::free; null when there is none. The whole
// huge pages inside a large block are asked for, so that filling it takes a fault every 2 MB
// instead of every 4 KB. The rest stays in small pages, so a block takes no more memory for it.
void* AllocatePictureBlock(size_t size);

template <class T>
struct PictureAllocator {
  using value_type = T;

  PictureAllocator() = default;
  template <class U>
  PictureAllocator(const PictureAllocator<U>&) {}

  T* allocate(size_t count) {
    void* block = AllocatePictureBlock(count * sizeof(T));
    if (!block) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, size_t) { std::free(block); }
  // Leaves the memory as it was, for Bitmap::Unfilled; a value given is copied as usual.
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const PictureAllocator<U>&) const {
    return true;
  }
};

// Which rows of a picture are meant, in bands of kRowsABand from the top: one flag a band, or none
// for every row.
inline constexpr int kRowsABand = 32;
using RowBands = std::vector<bool>;
inline int BandCount(int rows) { return (rows + kRowsABand - 1) / kRowsABand; }
inline bool IsMeant(const RowBands& bands, int row) {
  return bands.empty() || bands[static_cast<size_t>(row / kRowsABand)];
}

// One pixel or vertex colour, with straight (not premultiplied) alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// An area of a bitmap, measured from its top left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// Rows run from the top down.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  // For pixels that are all written before any is read: until then its pages take no memory.
  static Bitmap Unfilled(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return pixels_.empty(); }

  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  // Overwrites the area whose top left corner is (x, y); what falls outside is dropped.
  void Paste(const Bitmap& source, int x, int y);
  // Averages the pixels that fall together, so it is meant for shrinking.
  Bitmap Resized(int width, int height) const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel, PictureAllocator<Pixel>> pixels_;
};
