// Config tables for a test.
#pragma once

#include <string_view>

#include "config/schema.h"

// Loads every table of the sample content, as packed by the build.
void LoadSampleTables();

// Replaces the rows of one table: SetRows<ConfAddTeam>("sn,addPrice\n1,100\n2,200").
void SetRows(const TableSchema& schema, std::string_view csv);
template <class Conf>
void SetRows(std::string_view csv) {
  SetRows(Conf::kSchema, csv);
}
