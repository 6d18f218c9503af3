// Celebrates a new player level: what it raised, what it refilled and what it gave.
#pragma once

#include "player/params.h"
#include "ui/framework/ui_window.h"

class Image;
class Label;
struct ConfHuman;

class Window_PlayerLevelUpScript final : public UIWindow {
 public:
  using Param = PlayerLevelUpParam;

 private:
  // A row that shows what the level raised, from its old value to its new.
  struct Rise {
    Ref<Node> row;
    Ref<Label> before;
    Ref<Label> now;
  };

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override { Continue(); }
  void OnClose() override;

  void ShowIcons();
  void ShowRises();
  void Pop(const Ref<Label>& value, int index);
  void ShowGifts();
  void Continue();

  Ref<Label> Text_Level;
  Rise Rect_WorldEnergy;
  Rise Rect_HeroBag;
  Rise Rect_TeamCost;
  Ref<Image> Image_Energy;
  Ref<Image> Image_HeroBag;
  Ref<Image> Image_TeamCost;
  Ref<Image> Image_Allianceboss;
  Ref<Image> Image_Pve;
  Ref<Image> Image_Pvp;
  Ref<Image> Image_Icon1;
  Ref<Label> Text_Nums1;
  Ref<Image> Image_Icon2;
  Ref<Label> Text_Nums2;
  Ptr<const ConfHuman> oldConfHuman;
  Ptr<const ConfHuman> newConfHuman;
};
