// A particle effect that can be found by its id, and that removes itself when it has played.
#pragma once

#include <string>

#include "engine/scene/node.h"

class ParticleManager final : public Component {
 public:
  static constexpr std::string_view kDefaultId = "ParticleManager";

  // Stops and clears the effect of that id, if there is one.
  static void Stop(const std::string& id);
  static void ClearAll();

  // The longest round among the particle effects that emit.
  float Dunration() const;
  // A looping play never finishes by itself.
  void Play(Action on_complete, bool loop, bool modal);
  void Stop();
  // Destroys the node.
  void Clear();

  void Describe(Fields& fields) override;

  // The default id is made unique at the first frame.
  std::string Id{kDefaultId};
  int Order = 0;

 private:
  void OnStart() override;
  void Finish(Action on_complete, bool modal);
};
