// Plays a text script, one step a line.
#pragma once

#include <iosfwd>
#include <string_view>

class Driver;

extern const std::string_view kDriveScriptHelp;

// The whole script is read before its first step is played. The player is logged in first, unless
// the script begins with "launch". Throws DriverError, as "name:line: why". With `diary`, the
// monkey writes there what it does as it does it.
void PlayScript(Driver& player, std::string_view script, std::string_view name, std::ostream& out,
                std::ostream* diary = nullptr);
