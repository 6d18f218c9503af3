#include "tools/gallery/gallery.h"

void AddThemeEntries(Gallery& gallery) {
  gallery.Template("theme-sheet", "Theme/Sheet");
  gallery.Template("theme-dialog", "Theme/Dialog");
  gallery.Template("theme-screen", "Theme/Screen");
  gallery.Template("theme-widgets", "Theme/Widgets");
}
