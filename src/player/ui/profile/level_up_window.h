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
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void ShowIcons();
  void ShowRises();
  void Pop(const Ref<Label>& value, int index);
  void ShowGifts();
  void Continue();

  Ref<Label> Text_Level;
  // The rows of what the level raised, each from its old value to its new.
  Ref<Node> Rect_WorldEnergy;
  Ref<Node> Rect_HeroBag;
  Ref<Node> Rect_TeamCost;
  Ref<Label> Text_Old1;
  Ref<Label> Text_New1;
  Ref<Label> Text_Old2;
  Ref<Label> Text_New2;
  Ref<Label> Text_Old3;
  Ref<Label> Text_New3;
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
