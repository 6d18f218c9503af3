// Keeps the roster and its balance copies in step with the server, and holds on to the last roster
// and team pushes so that both can be rebuilt without a new login.
#pragma once

#include <memory>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

class HeroDataModel final : public Singleton<HeroDataModel> {
 public:
  void SetSCHeroInit(const msg::SCHeroInit& init);
  void SetSCTeamUpdate(const msg::SCTeamUpdate& update);

  // These apply the stored messages.
  void SetHeroData();
  void SetTeamUpdate();
  void UpdateHeroDataAndTeam();
  // Rebuilds a roster that is found unloaded or empty.
  void InitHeroData();

  void ApplyUpdate(const msg::SCHeroUpdate& update);

 private:
  std::shared_ptr<const msg::SCHeroInit> totalHeroData;
  std::shared_ptr<const msg::SCTeamUpdate> teamUpdate;
};
