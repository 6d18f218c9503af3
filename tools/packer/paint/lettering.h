// Emoji and short words as pictures for recipes.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tools/packer/paint/surface.h"

class Fonts;

// Safe to share between threads.
class Lettering {
 public:
  Lettering();
  ~Lettering();

  // Trimmed to its ink. Null when the fonts cannot draw it.
  std::shared_ptr<const Surface> Emoji(const std::string& character);
  std::shared_ptr<const Surface> Word(const std::string& text);

 private:
  Fonts& LoadedFonts();

  std::mutex mutex_;
  std::unique_ptr<Fonts> fonts_;
  std::map<std::string, std::shared_ptr<const Surface>> emoji_;
};

// Draws a picture as large as fits in the frame, or filling it exactly with `stretch`.
void DrawPicture(const Surface& picture, const Frame& frame, bool stretch, Surface& target);
