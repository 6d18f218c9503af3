// Turns content/tables and content/text into table files.
#pragma once

#include <filesystem>
#include <set>
#include <string>

class Faults;
class OutputFolder;

void PackTables(const std::filesystem::path& root, OutputFolder& output, Faults& faults);

// Gives the keys of all texts.
std::set<std::string> PackTexts(const std::filesystem::path& root, OutputFolder& output,
                                Faults& faults);
