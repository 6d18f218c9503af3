#include "engine/base/ptr.h"

#include "engine/base/type_name.h"

void ThrowEmptyHandle(const std::type_info& pointer_type) {
  std::string name = TypeName(pointer_type);
  // Drops the star that ends a pointer type's name.
  name.pop_back();
  throw EmptyHandleError("used an empty handle to " + name);
}
