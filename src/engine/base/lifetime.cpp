/*
 * Makes the weak views through which callbacks follow a life.
 */
#include "engine/base/lifetime.h"

Owner::Owner(const Object* object) {
  if (object) life_ = object->life_;
}

Owner::Owner(const Scope& scope) {
  // A Scope's life starts with its first Owner, so after End() the next Owner begins a fresh one.
  if (!scope.life_) scope.life_ = std::make_shared<char>();
  life_ = scope.life_;
}

Owner Owner::Forever() {
  static const Object immortal;
  return &immortal;
}
