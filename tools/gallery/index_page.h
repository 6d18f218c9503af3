// The web page that shows the gallery's pictures side by side.
#pragma once

#include <filesystem>

class Gallery;

// Lists the entries whose picture is in the folder, whichever run made it.
void WriteIndexPage(const Gallery& gallery, const std::filesystem::path& folder);
