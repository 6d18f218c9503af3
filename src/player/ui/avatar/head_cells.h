// The cells from which an avatar is put together. Each marks itself while the ProfileDraft holds
// its item, and a tap puts the item there before `on_chosen` runs.
#pragma once

#include "engine/base/ptr.h"
#include "engine/scene/node.h"

class AvatarItem;
class GameButton;
class Image;
class Label;
struct ConfHeadPhoto;

// A head or a background.
class HeadItemScript final : public Component {
 public:
  void InitUI(const ConfHeadPhoto& row, Action on_chosen);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Choose();

  Ref<Node> Image_Select;
  Ref<AvatarItem> avatarItem;
  Ref<Label> Text_Name;
  int Type = 0;
  int Sn = 0;
  Action on_chosen_;
};

class HeadPinItemScript final : public Component {
 public:
  // Without a row it is the choice of no pin.
  void InitUI(Ptr<const ConfHeadPhoto> row, Action on_chosen);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Choose();

  Ref<Node> Image_Bg;
  Ref<Image> Image_Icon;
  Ref<Node> Image_Select;
  int Sn = 0;
  Action on_chosen_;
};

// A head that portrays a player. It is listed even when it may not be used.
class HeadSpecialItemScript final : public Component {
 public:
  void InitUI(const ConfHeadPhoto& row, bool isOwn, Action on_chosen, Action on_asked);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void Choose();
  void SetSelect(bool select);

  Ref<Node> Image_Select;
  Ref<AvatarItem> avatarItem;
  Ref<Label> Text_PlayerName;
  Ref<Label> Text_OwnDesc;
  Ref<GameButton> GameButton_Use;
  Ref<GameButton> GameButton_Question;
  Ref<Node> Image_Block;
  // Behind the name: the first two while the head is chosen, the third otherwise.
  Ref<Node> Image_NameBg1;
  Ref<Node> Image_NameBg2;
  Ref<Node> Image_NameBg3;
  int Sn = 0;
  bool m_isOwn = false;
  Action on_chosen_;
  Action on_asked_;
};
