// A life of its own for each function of the script layer that the client holds, so that the
// client can tell one function from another, as it tells its own listeners apart by their owners.
// Every such life ends with the layer.
#pragma once

#include <optional>

#include "engine/base/lifetime.h"
#include "script/script_value.h"

// Made at the first call for the function.
Owner LifeOf(const ScriptValue::Function& function);
// Nothing when the function never had one.
std::optional<Owner> FindLifeOf(const ScriptValue::Function& function);
