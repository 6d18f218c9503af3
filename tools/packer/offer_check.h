// The limited offers describe what they give: the pictures, counts, stars and lines of a Sell row
// must agree with the drop that buying it pays. A mismatch is refused at the row's file and line.
#pragma once

#include <filesystem>

class Faults;

void CheckOffers(const std::filesystem::path& root, Faults& faults);
