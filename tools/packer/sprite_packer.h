// Turns content/sprites (recipes) and content/art (ready-made pictures) into atlases and pictures.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/packer/expander.h"
#include "tools/packer/paint/lettering.h"
#include "tools/packer/sources.h"

class Release;
struct AtlasPicture;

// Must outlive the making of what it adds to a release.
class SpritePacker {
 public:
  SpritePacker(const std::filesystem::path& root, const Variables& constants, Faults& faults);

  // For a path as templates write it.
  bool HasSprite(std::string_view path) const;
  void AddTo(Release& release);

 private:
  struct Source {
    // Equal for sources that give equal pictures.
    std::string Inputs() const;

    std::string name;
    Markup recipe;
    std::optional<SourceFile> art;
  };
  // An atlas, or a folder of single pictures. Both are keyed in lower case.
  using Group = std::map<std::string, Source>;

  void ReadGroup(const Markup& element, const Expander& expander);
  void ReadArt(const SourceFile& file);
  AtlasPicture Paint(const Source& source);
  std::vector<AtlasPicture> PaintAll(const Group& group);

  Faults& faults_;
  std::map<std::string, Group> atlases_;
  std::map<std::string, Group> picture_folders_;
  Lettering lettering_;
};
