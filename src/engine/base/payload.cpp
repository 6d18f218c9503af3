/*
 * Words the error for a payload read as the wrong type; an empty one holds "nothing".
 */
#include "engine/base/payload.h"

#include <stdexcept>

#include "engine/base/type_name.h"

void Payload::ThrowMismatch(const std::type_info& wanted) const {
  throw std::invalid_argument("the payload holds " + (IsEmpty() ? "nothing" : TypeName(Type())) +
                              ", not " + TypeName(wanted));
}
