// The head photo shop: the featured head photo offer on top, the others below four to a row. Each
// is previewed, or bought for gems once the player confirms.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/shop.pb.h"
#include "ui/framework/ui_window.h"

class AvatarItem;
class GameButton;
class Label;
class VirtualList;

// One offer: its title, the item, its kind, and its price or that it is owned.
class BuyHeadItemScript : public Component {
 public:
  virtual void Init();
  virtual void SetData(const msg::DAvatarGiftInfo& offer);

  void Describe(Fields& fields) override;

 protected:
  virtual void UpdateView();
  void OnStart() override;

  std::optional<msg::DAvatarGiftInfo> m_DAvatarGiftInfo;

 private:
  void OnLookClick();
  void OnBuyClick();
  void OnOwnedClick();

  Ref<Label> Text_Title;
  Ref<AvatarItem> avatarItem;
  Ref<Label> Text_Name;
  Ref<Label> Text_Type;
  Ref<GameButton> GameButton_Look;
  Ref<GameButton> GameButton_Buy;
  Ref<Node> Rect_BuyRoot;
  Ref<Label> Text_Price;
  Ref<Node> Text_Owned;
};

// The featured offer, with its count-down.
class BuyHeadItemScript1 final : public BuyHeadItemScript {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void SetEndTime();

  Ref<Label> Text_Time;
};

class BuyHeadItemScript2 final : public BuyHeadItemScript {};

// A row of four offers under the count-down of the list.
class BuyHeadItemsScript final : public Component {
 public:
  void Init();
  void SetData(const msg::DAvatarGiftInfo& offer);
  const std::vector<Ref<BuyHeadItemScript2>>& Items() const { return ItemList; }

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void UpdateView();

  std::vector<Ref<BuyHeadItemScript2>> ItemList;
  Ref<Label> Text_Time;
  std::optional<msg::DAvatarGiftInfo> m_DAvatarGiftInfo;
};

class Window_BuyHeadScript final : public UIWindow {
 private:
  static constexpr int m_ItemCountPerRow = 4;

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void UpdateData();
  Ref<Node> OnItemByIndex(int index);

  Ref<VirtualList> List;
  std::vector<msg::DAvatarGiftInfo> m_AvatarGiftInfos;
};
