// Flattens content/templates and content/objects with the styles of content/styles.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "tools/packer/expander.h"

class Faults;
class Release;
class SpritePacker;

// The colours and measures that templates and recipes write as $name.
Variables ReadConstants(const std::filesystem::path& root, Faults& faults);

void PackTemplates(const std::filesystem::path& root, const Variables& constants,
                   const SpritePacker& sprites, const std::set<std::string>& text_keys,
                   Release& release, Faults& faults);
