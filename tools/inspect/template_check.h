// Checks packed templates against the registered components, which the packer does not know.
#pragma once

#include <set>
#include <string>

class PackedContent;

// Builds every template whose digest is not in `passed`, without starting it, and logs an error
// for each fault. Afterwards `passed` holds the sound ones. True when all are.
bool CheckTemplates(PackedContent& content, std::set<std::string>& passed);
