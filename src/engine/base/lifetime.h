// Who a callback belongs to. Every listener, delay, tween and load names an Owner and ends with it.
#pragma once

#include <memory>

// Anything that can own callbacks and be held by a Ref.
class Object {
 public:
  Object() = default;
  // A copy is a new object: it owns none of the original's callbacks.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  bool IsAlive() const { return life_ != nullptr; }

 protected:
  // Ends the object's life ahead of its destructor.
  void EndLife() { life_.reset(); }

 private:
  friend class Owner;
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

// A life that can be ended and begun again, such as the time for which a window is open.
class Scope {
 public:
  Scope() = default;
  Scope(const Scope&) {}
  Scope& operator=(const Scope&) { return *this; }

  // Ends everything registered so far. The scope can own new callbacks at once.
  void End() { life_.reset(); }

 private:
  friend class Owner;
  mutable std::shared_ptr<const void> life_;
};

// A weak view of a life. The default one is already over.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object);
  Owner(const Scope& scope);

  // For callbacks that capture nothing that can die.
  static Owner Forever();

  bool IsAlive() const { return !life_.expired(); }

  friend bool operator==(const Owner& a, const Owner& b) {
    return !a.life_.owner_before(b.life_) && !b.life_.owner_before(a.life_);
  }

 private:
  std::weak_ptr<const void> life_;
};
