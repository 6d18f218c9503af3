// Where exceptions stop: each dispatch point runs its callbacks through Guarded.
#pragma once

#include <string_view>

#include "engine/base/function_ref.h"

// Runs `action`. An exception is logged as an error of `where`, and gives false.
bool Guarded(std::string_view where, FunctionRef<void()> action);

// Logs the exception being handled; for use inside a catch block.
void LogCurrentException(std::string_view where);
