// The string library's pattern functions (find, match, gmatch, gsub), rebuilt so that a search
// spends its steps from the budget of the call that runs it: a pattern that backtracks for ever
// stops like any other runaway script.
#pragma once

struct lua_State;

// Called every few thousand steps of a search, inside the search; raises a Lua error to stop it.
using SpendSteps = void (*)(lua_State* lua);

// Replaces the four functions in the `string` table that is on top of the stack.
void InstallBoundedPatterns(lua_State* lua, SpendSteps spend);
