// One diamond gift bag: the window that buys it, and the button that advertises the bag which the
// offer has just brought.
#pragma once

#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/scene/component.h"
#include "shop/model/shop_gift_model.h"
#include "shop/params.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Grid;
class Image;
class Label;

class Window_BuyGiftBagScript final : public UIWindow {
 public:
  using Param = BuyGiftBagParam;

  // Neither has a body of its own: the first runs once the window is made, the other each time
  // its data arrives.
  void InitData();
  void UpdateData();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateView();
  void SetEndTime();
  void SetItemStars();
  void SetAwardItems();
  void OnUpdate();
  void OnHelpClick();
  void OnBuyClick();

  GiftBag m_DiamondGiftBagInfo;
  Ptr<const ConfGiftBag> m_ConfGiftBag;
  Ptr<const ConfGiftDrop> m_ConfGiftDrop;
  std::string m_DropTipText1;
  bool m_IsEnd = false;

  Ref<GameButton> GameButton_Help;
  Ref<Image> Image_Icon;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Rect_ItemModel;
  Ref<Label> Text_Name;
  Ref<Node> Rect_Time;
  Ref<Label> Text_Time;
  Ref<Node> Rect_AwardItem;
  Ref<Node> Rect_AwardParent;
  Ref<Label> Text_Award;
  Ref<Grid> GridLayoutGroup_Award;
  Ref<Label> Text_Gems;
};

// Shows the advertised bag until the shop closes, its offer ends or the player taps it, which opens
// the shop on its featured tab.
class GiftBagButton final : public Component {
 public:
  void Init();
  void SetData();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void UpdateView();
  void SetEndTime();
  void Show();
  void Hide();
  void OnItemClick();

  GiftBag m_DiamondGiftBagInfo;
  Ptr<const ConfGiftBag> m_ConfGiftBag;
  bool m_Started = false;
  RecordUnloadAssetsTable need_unload_;
  Ptr<const ConfGiftBag> shown_art_;
  Scope listeners_;

  Ref<Node> Rect_Content;
  Ref<GameButton> GameButton_Item;
  Ref<Label> Text_Name;
  Ref<Label> Text_Time;
  Ref<Image> Image_ItemIcon;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Rect_ItemModel;
};
