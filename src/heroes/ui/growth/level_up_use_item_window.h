// The items that level a hero up, for the player to pick one instead of feeding heroes. The item
// itself is used in the window that picking it opens.
#pragma once

#include "heroes/params.h"
#include "items/model/item_data.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class ScrollViewLoop;

// One item of the list.
class ItemForHeroScript final : public Component {
 public:
  static constexpr char kTemplate[] = "ItemForHero/ItemForHero";

  void InitUI(ItemPtr data, HeroPtr heroData);
  void refreshButtonState();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void onHandleClick();
  void onHandleUseClick();
  void OnClickTip();

  Ref<GameButton> GameButton_Bg;
  Ref<Image> Slot;
  Ref<Image> Image_ItemIcon;
  Ref<Label> Text_Name;
  Ref<Label> Text_Nums;
  Ref<Label> Text_Info;
  Ref<GameButton> GameButton_Use;
  Ref<GameButton> GameButton_VersionTip;
  std::vector<Ref<Node>> Rect_Stars;
  ItemPtr itemData;
  HeroPtr heroData;
  int ID = 0;
  RecordUnloadAssetsTable unload_;
};

class Window_LevelUpUseItem final : public UIWindow {
 public:
  using Param = HeroParam;
  static constexpr int kCellsPerRow = 2;

  // Lists the items that would do for the hero, best first.
  static std::vector<ItemPtr> LevelUpItems();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void initItemList();
  void UpdateItemForBag(int index, Ref<Node> cell);

  Ref<ScrollViewLoop> Rect_Item;
  std::vector<ItemPtr> itemDatas;
  Param m_Param;
};
