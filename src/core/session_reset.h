// What is forgotten when a game session ends. A model joins from its feature's registration:
//
//   SessionReset::Add([] { HomeModel::Instance().Clear(); });
#pragma once

#include <functional>

class SessionReset {
 public:
  static void Add(std::function<void()> reset);
  // In the order added. A step that throws is logged and the rest still run.
  static void Run();
};
