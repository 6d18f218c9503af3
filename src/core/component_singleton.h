// Bases for a component that can be found from anywhere once its node has been made. Nothing here
// makes one: the handle is empty before the first is created, and a later one takes its place.
#pragma once

#include "engine/base/service.h"
#include "engine/scene/component.h"

// A subclass that overrides OnCreate calls this one too.
template <class T>
class SingletonComponent : public Component {
 public:
  static Ref<T> Instance() { return Service<Slot>().instance; }

 protected:
  void OnCreate() override { Service<Slot>().instance = dynamic_cast<T&>(*this); }
  static void Forget() { Service<Slot>().instance = nullptr; }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

template <class T>
class ComponentSingleton : public SingletonComponent<T> {
 public:
  static Ref<T> Inst() { return SingletonComponent<T>::Instance(); }
};

// Destroying any instance empties the handle.
template <class T>
class EngineSingleton : public SingletonComponent<T> {
 protected:
  void OnDestroy() override { SingletonComponent<T>::Forget(); }
};
