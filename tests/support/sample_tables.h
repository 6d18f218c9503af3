// Config tables for a test.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/schema.h"

// Loads every table of the sample content, as packed by the build.
void LoadSampleTables();

// Replaces the rows of one table: SetRows<ConfAddTeam>("sn,addPrice\n1,100\n2,200").
void SetRows(const TableSchema& schema, std::string_view csv);
template <class Conf>
void SetRows(std::string_view csv) {
  SetRows(Conf::kSchema, csv);
}

// Replaces the rows of one table by those of a sample CSV file, with some columns given in the
// rows whose key `picks` (all when it is empty):
//   SetRowsFrom<ConfSell>("content/tables/gifts/Sell.csv", {{"bgImage", "Ui_Sell_frame_26"}});
using GivenColumns = std::vector<std::pair<std::string, std::string>>;
void SetRowsFrom(const TableSchema& schema, const std::string& file, const GivenColumns& given,
                 const std::function<bool(std::string_view key)>& picks = {});
template <class Conf>
void SetRowsFrom(const std::string& file, const GivenColumns& given,
                 const std::function<bool(std::string_view key)>& picks = {}) {
  SetRowsFrom(Conf::kSchema, file, given, picks);
}
