// The cells of the shop's featured tab: the head photo offer, and one diamond gift bag each.
#pragma once

#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "protocol/shop.pb.h"
#include "shop/model/shop_gift_model.h"

class AvatarItem;
class AwardItemScript1;
class GameButton;
class Image;
class Label;

// One diamond gift bag: its art, stars, rewards, stock, count-down and gem price. A tap opens the
// window that buys it, unless it is sold out.
class ShopGiftItemScript final : public Component {
 public:
  // `end` runs once when the bag's offer runs out while it is shown.
  void SetData(GiftBag bag, Action end);
  void DestroySelf();
  void Show();
  void Hide();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void UpdateView();
  void SetEndTime();
  void SetItemModel();
  void SetItemStars();
  void SetAwardItems();
  void SetItemState();
  void ShowBuyGiftBagWindow();

  GiftBag m_DiamondGiftBagInfo;
  Ptr<const ConfGiftBag> m_ConfGiftBag;
  Ptr<const ConfGiftDrop> m_ConfGiftDrop;
  Action m_EndCallback;
  bool m_IsEnd = false;
  RecordUnloadAssetsTable _needUnload;
  std::vector<Ref<AwardItemScript1>> _l;

  Ref<Image> Image_Bottom;
  Ref<Image> Image_Frame;
  Ref<Image> Image_Title;
  Ref<Label> Text_Title;
  Ref<Node> Rect_AwardTitle1;
  Ref<Image> Image_AwardTitle1;
  Ref<Label> Text_AwardTitle1;
  Ref<Node> Rect_AwardTitle2;
  Ref<Label> Text_AwardTitle2;
  Ref<Image> Image_Award;
  Ref<Node> Rect_AwardItem;
  Ref<Node> Rect_AwardThreeContent;
  Ref<Node> Rect_FiveContent;
  Ref<Node> Rect_SixContent;
  Ref<Node> Rect_EightContent;
  Ref<Node> Rect_Time;
  Ref<Label> Text_Time;
  Ref<Node> Rect_Item;
  Ref<GameButton> GameButton_ItemIcon;
  Ref<Node> Rect_ItemEffect;
  Ref<Image> Image_ItemEffect1;
  Ref<Image> Image_ItemEffect2;
  Ref<Image> Image_ItemIcon;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Rect_ItemModel;
  Ref<Node> Rect_BuyNum;
  Ref<Label> Text_BuyNum;
  Ref<GameButton> GameButton_Help;
  Ref<GameButton> GameButton_Award;
  Ref<GameButton> GameButton_Buy;
  Ref<Label> Text_Gems;
  Ref<Node> Text_SoldOut;
};

// The featured head photo offer, which leads to the head photo shop.
class ShopHeadItemScript final : public Component {
 public:
  void SetData(Ptr<const msg::DAvatarGiftInfo> offer);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnGetClick();

  Ref<AvatarItem> avatarItem;
  Ref<GameButton> GameButton_Get;
  std::optional<msg::DAvatarGiftInfo> m_DAvatarGiftInfo;
};
