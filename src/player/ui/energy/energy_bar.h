// The food, energies and gems at the top of the raid windows. Each explains itself when tapped.
//
//   <Include name="Energy" template="Energy/PlayerEnergy" showType="raids"/>
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class GameButton;
class Label;
class Slider;

class PlayerEnergyScript final : public Component {
 public:
  enum class EnergyShowType {
    VIEW_COMMON,                  // Food and raid energy.
    VIEW_RAIDSNEW,                // Also gems, tournament and balance-match energy.
    VIEW_RAIDSNEW_READYTOBATTLE,  // The tournament's energy takes the place of the raid's.
  };

  void Init();
  void UpdateEnergy();

  void Describe(Fields& fields) override;

  EnergyShowType showType = EnergyShowType::VIEW_COMMON;

 private:
  struct Tip;

  // The value's button, explaining itself, when it is `wanted`; else it is hidden. A template may
  // leave out the balance match's.
  Ref<GameButton> Offer(std::string_view name, bool wanted, const Tip& tip);

  Ref<GameButton> GameButton_Food;
  Ref<GameButton> GameButton_RaidEnergy;
  Ref<GameButton> GameButton_TournamentEnergy;
  Ref<GameButton> GameButton_BalanceEnergy;
  Ref<GameButton> GameButton_Gem;
  Ref<Slider> foodCollectSlider;
  Ref<Label> foodText;
  Ref<Label> energyText;
  Ref<Label> tournamentenergyText;
  Ref<Label> balanceenergyText;
  Ref<Label> gemErgyText;
  Scope tips_;
};
