/*
 * Builds and reads the value that crosses between client and script. The getters check which kind
 * the variant holds and hand the content out, or end in ThrowMismatch. Text, table and function
 * come back as references, so the value must outlive them. Tables and handles sit behind shared
 * pointers to const, so copies of a value share one.
 */
#include "script/script_value.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/base/numeric.h"

ScriptValue ScriptValue::OfTable(Table table) {
  return ScriptValue(std::make_shared<const Table>(std::move(table)));
}

ScriptValue ScriptValue::OfHandle(Payload target) {
  return ScriptValue(std::make_shared<const Payload>(std::move(target)));
}

std::int64_t ScriptValue::Integer() const {
  if (const auto* whole = If<std::int64_t>()) return *whole;
  const double* number = If<double>();
  // 2.0 gives 2 and 2.5 throws; NaN throws too, since it never equals itself.
  if (!number || std::trunc(*number) != *number) ThrowMismatch("a whole number");
  return SaturateCast<std::int64_t>(*number);
}

double ScriptValue::Number() const {
  if (const auto* whole = If<std::int64_t>()) return static_cast<double>(*whole);
  if (!If<double>()) ThrowMismatch("a number");
  return *If<double>();
}

const std::string& ScriptValue::Text() const {
  if (!If<std::string>()) ThrowMismatch("a text");
  return *If<std::string>();
}

const ScriptValue::Table& ScriptValue::AsTable() const {
  const auto* table = If<std::shared_ptr<const Table>>();
  if (!table) ThrowMismatch("a table");
  return **table;
}

const ScriptValue::Function& ScriptValue::AsFunction() const {
  if (!If<Function>()) ThrowMismatch("a function");
  return *If<Function>();
}

const ScriptValue& ScriptValue::operator[](std::string_view field) const {
  for (const auto& [key, value] : AsTable().fields) {
    // The first match wins: Set appends without replacing, so of two equal names the earlier is
    // read.
    if (key.If<std::string>() && key.Text() == field) return value;
  }
  return Nil();
}

void ScriptValue::ThrowMismatch(std::string_view wanted) const {
  // In the order of Variant's alternatives, as index() picks the name: Text() on nil says
  // "expected a text, got nil".
  constexpr std::array<std::string_view, std::variant_size_v<Variant>> kKinds = {
      "nil",    "a boolean", "a whole number", "a number",
      "a text", "a table",   "a function",     "an object"};
  throw ScriptError(fmt::format("expected {}, got {}", wanted, kKinds[value_.index()]));
}

const ScriptValue& ScriptValue::Nil() {
  static const ScriptValue kNil;
  return kNil;
}
