// The food, energies and gems at the top of the raid windows. Each explains itself when tapped.
//
//   <Include name="Energy" template="Energy/PlayerEnergy" showType="raids"/>
#pragma once

#include <string_view>

#include "engine/scene/node.h"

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

  // Shows the value only when it is `wanted`. The template may leave out one that is not.
  void Offer(std::string_view name, bool wanted, const Tip& tip);
  void SetValue(std::string_view label, const std::string& text);

  Scope tips_;
};
