/*
 * Walks the schemas and loads, clears or checks the table that TableStore holds for each. Loading
 * goes through LoadOrLog, so an exception from one table is logged and the next one still gets its
 * turn. ReloadConfig sets a flag that IsReloadCompleted later uses up.
 */
#include "config/conf_fact.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "config/config_util.h"
#include "config/table_data.h"
#include "engine/base/service.h"

namespace {

// Each name must have a schema: Load throws for an unknown one, and ReloadEarlyTables uses what
// Find returns without a null check.
constexpr std::string_view kStartUpTables[] = {"ClientSetting",   "LoadData",  "GameLanguage",
                                               "LanguageMapping", "Constants", "MopubVideoAD"};

struct ReloadState {
  bool reloadStarted = false;
};

TableData& TableOf(const TableSchema* schema) { return Service<TableStore>().Of(*schema); }

void LoadOrLog(TableData& table) {
  try {
    table.Init();
  } catch (const std::exception& error) {
    ConfigUtil::LogError("cannot load table " + std::string(table.Schema().name) + ": " +
                         error.what());
  }
}

}  // namespace

std::vector<std::string_view> ConfFact::totalList() {
  std::vector<std::string_view> names;
  for (const TableSchema* schema : AllSchemas()) names.push_back(schema->name);
  return names;
}

TableData* ConfFact::Find(std::string_view name) {
  const TableSchema* schema = FindSchema(name);
  return schema ? &TableOf(schema) : nullptr;
}

void ConfFact::Load(std::string_view name) {
  TableData* table = Find(name);
  if (!table) throw std::invalid_argument("no config table is named " + std::string(name));
  LoadOrLog(*table);
}

void ConfFact::Register() {
  for (const TableSchema* schema : AllSchemas()) LoadOrLog(TableOf(schema));
}

void ConfFact::LoadStartUpTables() { std::ranges::for_each(kStartUpTables, Load); }

bool ConfFact::ResLoaded() {
  // TableOf is the projection, turning each schema into its table before Loaded is asked.
  return std::ranges::all_of(AllSchemas(), &TableData::Loaded, TableOf);
}

void ConfFact::ReloadEarlyTables() {
  std::vector<std::string_view> names{"Key"};
  names.insert(names.end(), std::begin(kStartUpTables), std::end(kStartUpTables));
  names.push_back("Building");
  // Needed because Load leaves a loaded table as it is.
  for (const std::string_view name : names) Find(name)->Clear();
  std::ranges::for_each(names, Load);
}

void ConfFact::ReloadConfig() {
  for (const TableSchema* schema : AllSchemas()) {
    TableOf(schema).Clear();
    LoadOrLog(TableOf(schema));
  }
  // Set even if a table failed; IsReloadCompleted then stays false until that table is loaded.
  Service<ReloadState>().reloadStarted = true;
}

bool ConfFact::IsReloadCompleted() {
  // The order matters: the flag is used up only once all tables are loaded, so asking too early
  // does not lose it.
  return ResLoaded() && std::exchange(Service<ReloadState>().reloadStarted, false);
}
