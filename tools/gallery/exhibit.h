// Shows one gallery entry in a client of its own, and says what is wrong with it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/window_pixels.h"

class Driver;
struct GalleryEntry;

// What a closed window could leave behind.
struct Census {
  static Census Take();

  int nodes = 0;
  int listeners = 0;
};

// Sees and closes the pop-ups that are queued, and those that closing them brings on, failing after
// `most`.
void DismissPopUps(Driver& player, int most);

// Logs in, gives, and shows the entry as its picture is taken, and leaves it open. Returns the
// screen that it began on.
int Present(const GalleryEntry& entry, Driver& player);
// Ends on the screen where it began, with every window and tip closed.
Census ShowAndClose(const GalleryEntry& entry, Driver& player);

// Shows and draws it in a language ("en" or "de"), then closes it and shows it again. The problems
// are: a step that fails, what checks.h finds in the picture, and nodes or listeners that each
// showing leaves behind. With an empty `picture` none is saved. With a `window`, it is drawn in
// the canvas of that window's shape.
std::vector<std::string> Exhibit(const GalleryEntry& entry, const std::filesystem::path& picture,
                                 const std::string& language = "en",
                                 std::optional<WindowPixels> window = std::nullopt);
