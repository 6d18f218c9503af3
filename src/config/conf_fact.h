// The registry of all config tables: loads, reloads and finds them by base name ("Hero").
// A damaged file is logged and leaves its own table not loaded; the others load regardless.
#pragma once

#include <string_view>
#include <vector>

class TableData;

class ConfFact {
 public:
  // The base names, in load order.
  static std::vector<std::string_view> totalList();
  // Null when there is no such table.
  static TableData* Find(std::string_view name);

  // Loads one table unless it is loaded. Throws std::invalid_argument for an unknown name.
  static void Load(std::string_view name);
  // Loads every table that is not loaded.
  static void Register();
  // What start-up needs before the update has run. The texts come a step earlier: Load("Key").
  static void LoadStartUpTables();
  static bool ResLoaded();

  // After an update during start-up: reloads the tables that were read before it.
  static void ReloadEarlyTables();
  static void ReloadConfig();
  // True once after ReloadConfig, as soon as every table is loaded.
  static bool IsReloadCompleted();
};
