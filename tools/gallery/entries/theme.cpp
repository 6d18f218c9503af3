#include "tools/gallery/gallery.h"

// The theme's sheets show its styles with sample words and figures of their own, the same in
// every language; the game's texts are judged in their windows.
void AddThemeEntries(Gallery& gallery) {
  constexpr const char* kSamples = "in German";
  gallery.Template("theme-sheet", "Theme/Sheet").Allow(kSamples);
  gallery.Template("theme-dialog", "Theme/Dialog").Allow(kSamples);
  gallery.Template("theme-screen", "Theme/Screen").Allow(kSamples);
  gallery.Template("theme-widgets", "Theme/Widgets").Allow(kSamples);
}
