// The icons of a reward box: a reward with its name beneath, which can arrive with a flash.
// The style "reward-icon-models" gives a template one model of each kind to copy.
#pragma once

#include <string>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "items/ui/reward_face.h"

class ClipPlayer;
class GameButton;
class Label;
class UTweener;
struct Sprite;

class UIItem : public Component {
 public:
  // How long an icon shown with its effect takes to fade in from white.
  static constexpr float kFlashSeconds = 1;

  // A reward without a row hides the icon. With `showEffect` it fades in from white.
  void FillData(int id, int num, bool showEffect);
  // For something that is in no table; `name` is a key.
  void FillData(std::shared_ptr<Sprite> sprite, int num, const std::string& name);

  void StartAnimation();
  void StopAnimation();

  void Describe(Fields& fields) override;

 protected:
  explicit UIItem(int type) : reward_{.type = type} {}

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void ShowCount();
  void OnClickButtonBg() const;

  RewardFace face_;
  Ref<GameButton> GameButton_Bg;
  Ref<Image> Image_ItemIcon1;
  Ref<Node> Rect_Effect;
  Ref<Node> starContent;
  std::vector<Ref<Node>> Image_Stars;
  Ref<Label> Text_Num;
  Ref<Label> Text_Name;
  Ref<ClipPlayer> Animation;
  Ref<UTweener> UTweenAlpha;
  // For what is yet to be won: amounts are written in full, and tips say where items come from.
  bool preview_ = false;

  RewardEntry reward_;
  RecordUnloadAssetsTable need_unload_;
};

template <int kType>
struct UIItemOf final : UIItem {
  UIItemOf() : UIItem(kType) {}
};

using TokenUIItem = UIItemOf<RewardKind::kToken>;
using MatetialUIItem = UIItemOf<RewardKind::kItem>;
using HeroUIItem = UIItemOf<RewardKind::kHero>;
using TroopUIItem = UIItemOf<RewardKind::kTroop>;
using AvatarUIItem = UIItemOf<RewardKind::kAvatar>;
using ArtifactUIItem = UIItemOf<RewardKind::kArtifact>;

// The models that a list copies its icons from. Those of avatars and artifacts may be absent.
struct UIItemModels {
  void Describe(Fields& fields);
  // Empty for a kind without a model.
  Ref<UIItem> Add(Ref<Node> parent, const RewardEntry& reward, bool showEffect) const;

  Ref<Node> TokenItem;
  Ref<Node> MatetialItem;
  Ref<Node> HeroItem;
  Ref<Node> TroopItem;
  Ref<Node> AvatarItem;
  Ref<Node> ArtifactItem;
};

// A plain list: each call adds icons to the component's own node, all at once.
class CommonItemScript final : public Component {
 public:
  void SetData(Ptr<const msg::DDropInfo> dropInfo);
  void SetData(std::shared_ptr<Sprite> sprite, const std::string& name, int num);
  void Add(const RewardEntry& reward, bool showEffect);

  void Describe(Fields& fields) override;

 private:
  UIItemModels models_;
};

// A token, item, hero or troop as its picture alone.
class RewardUIItem final : public Component {
 public:
  void FillData(int type, int amountType);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnClickButtonBg() const;

  RewardFace face_;
  Ref<GameButton> GameButton_Bg;
  Ref<Node> Rect_Stars;  // May be left out.
  RewardEntry reward_;
  RecordUnloadAssetsTable need_unload_;
};
