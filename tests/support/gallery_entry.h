// A gallery entry by its name, for tests that measure what the gallery takes its picture of.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "tools/driver/driver.h"
#include "tools/gallery/exhibit.h"
#include "tools/gallery/gallery.h"

// The complete gallery's entry of that name, if there is one.
inline std::optional<GalleryEntry> FindEntry(std::string_view name) {
  const Gallery gallery = Gallery::Complete();
  const auto entry = std::ranges::find(gallery.Entries(), name, &GalleryEntry::name);
  if (entry == gallery.Entries().end()) return std::nullopt;
  return *entry;
}

// Shows `player` the entry of that name as the gallery does before its picture.
inline void ShowEntry(std::string_view name, Driver& player) {
  const std::optional<GalleryEntry> entry = FindEntry(name);
  ASSERT_TRUE(entry) << "no gallery entry " << name;
  Present(*entry, player);
}
