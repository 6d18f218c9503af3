// The values that models bind and store.
#pragma once

#include <string>
#include <variant>

// std::monostate stands for "none".
using ModelValue = std::variant<std::monostate, bool, int, float, std::string>;

// "True", "12", "-0.5" (never with an exponent); empty for none.
std::string ModelText(const ModelValue& value);

// A number is true unless 0. A text must be "true" or "false" in any case, or this throws.
bool ModelFlag(const ModelValue& value);
