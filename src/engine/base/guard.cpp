/*
 * Turns an exception that leaves a callback into an error line and a false result, so the caller
 * carries on.
 */
#include "engine/base/guard.h"

#include <exception>

#include "engine/base/log.h"

bool Guarded(std::string_view where, FunctionRef<void()> action) {
  try {
    action();
    return true;
  } catch (...) {
    LogCurrentException(where);
    return false;
  }
}

void LogCurrentException(std::string_view where) {
  try {
    // Rethrows the exception in flight to learn its type; with none being handled this would end
    // in std::terminate.
    throw;
  } catch (const std::exception& error) {
    LogError("CallbackError:{} : {}", where, error.what());
  } catch (...) {
    LogError("CallbackError:{} : unknown exception", where);
  }
}
