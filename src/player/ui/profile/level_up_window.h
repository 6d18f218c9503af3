// Celebrates a new player level: what it raised, what it refilled and what it gave.
#pragma once

#include "player/params.h"
#include "ui/framework/ui_window.h"

struct ConfHuman;

class Window_PlayerLevelUpScript final : public UIWindow {
 public:
  using Param = PlayerLevelUpParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnBack() override { Continue(); }
  void OnClose() override;

  void ShowRises(const ConfHuman& before, const ConfHuman& now);
  void Pop(const Ref<Node>& value, float delay);
  void ShowGifts(const ConfHuman& before);
  void Continue();
};
