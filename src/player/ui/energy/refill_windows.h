// Using an item to refill one of the energies.
#pragma once

#include "player/params.h"
#include "ui/widgets/dialogs/dialog_window.h"

class Window_AddVitScript final : public DialogWindow {
 public:
  using Param = AddVitParam;

 private:
  void OnInit() override;
  void OnData() override;
  void Use();
};

// Says that the tournament's energy is spent, and leads to its refill.
class Window_TournamentEnergyNotarize final : public DialogWindow {
 public:
  Window_TournamentEnergyNotarize();

 private:
  void OnInit() override;
};
