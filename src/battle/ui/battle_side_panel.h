// One side of a battle as the battle screen shows it: a name with its level, the team's power and
// its heroes' cards, from one of the player's teams or from an opponent's heroes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "heroes/model/hero_data.h"
#include "protocol/messages_fwd.h"

class Label;
struct TeamData;

class BattleSidePanel final : public Component {
 public:
  static constexpr char kTemplate[] = "Battle/BattleSide";
  static constexpr int kPositions = 5;

  static Ref<BattleSidePanel> Create(const Ref<Node>& parent);

  // The player, with one of their saved teams.
  void ShowTeam(int teamId);
  // The player, with a team as it was sent into the battle, which may be kept nowhere else.
  void ShowTeamData(const std::shared_ptr<TeamData>& team);
  // Heroes outside positions 1 to 5 are left out.
  void ShowOpponent(const std::string& name, int level, const std::vector<msg::DMatchHero>& heroes);

  void Describe(Fields& fields) override;

 private:
  void Show(const std::string& name, int level, int64_t power, const std::vector<HeroPtr>& heroes);

  Ref<Label> Text_Name;
  Ref<Label> Text_Level;
  Ref<Label> Text_Power;
  Ref<Node> Rect_Heroes;
};
