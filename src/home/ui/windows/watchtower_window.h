// What the watchtower has gathered, the button that collects it, and the log of raids.
#pragma once

#include "home/model/building_types.h"
#include "ui/framework/ui_window.h"

class StoreCounter;

// With both the player's food and iron at their limits a collect can only be refused: its buttons
// are grey then.
bool TowerStoresFull();

class Window_WatchTowerScript final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void ExplainOnClick(std::string_view button, const char* title_key, const char* text_key,
                      Vec2 offset);
  void ShowTower();
  void ShowOutposts();
  void ShowRaidLog();
  void SetResourceInfo();
  void refreshTokenUI();
  void ClickCollect();

  void HarvestRes(const Harvest& harvest);
  void HarvestResAnimCallback(const Payload& landing);

  Ref<StoreCounter> food_;
  Ref<StoreCounter> iron_;
  // While a harvest is in the air, the counters follow its icons and not the player's stock.
  bool awaits_harvest_ = false;
};
