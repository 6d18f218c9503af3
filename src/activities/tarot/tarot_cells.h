// The cells of the tarot: a reward to pick and its group in the choice of rewards, and one card of
// the row, face down or face up with its reward and, on the record, its chance.
#pragma once

#include <map>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"
#include "items/ui/reward_face.h"
#include "protocol/activities.pb.h"

class AwardItemScript1;
class GameButton;
class Image;
class Label;
class UTweenRotation;

// One reward of a group. A tap picks or drops it; the info button explains it.
class TarotSelectItem final : public Component {
 public:
  static Ref<TarotSelectItem> GetItem(Ref<Node> parent);
  void InitData(const msg::DActivityTarotRewardPoolItemConf* config,
                Callback<void(int)> selectRewardAction);
  void SetSelect(bool isSelected);
  void SetItemStars(int star);
  void OnClickThis();
  void OnClickInfo();
  void Describe(Fields& fields) override;

  int rewardSn = 0;

  Ref<Node> selectedGo;
  Ref<Label> numText;
  std::vector<Ref<Node>> starTfs;
  Ref<AwardItemScript1> awardItem;
  Ref<GameButton> selectButton;
  Ref<GameButton> infoButton;
  Ref<Node> effectGo;

 private:
  Callback<void(int)> selectRewardAction;
};

// One group of rewards: its title with the picks made, and its rewards in a grid.
class TarotSelectGroupItem final : public Component {
 public:
  static Ref<TarotSelectGroupItem> GetItem(Ref<Node> parent, Action selectCallback);
  // Fills the cell for one group; gives the number of rewards to pick from it.
  int InitData(int group, const msg::DActivityTarotRewardPoolConf* rewardConfig);
  void ClearData();
  void SetGroupName();
  void SelectRewardCallback(int rewardSn);
  void SetSelectReward(int rewardSn, bool isSelect);
  const std::vector<int32_t>& SelectedList() const { return selectedList; }
  void Describe(Fields& fields) override;

  int group = 0;
  int maxSelectCount = 0;

  Ref<Image> groupIconImage;
  Ref<Label> groupNameText;
  Ref<Label> selectNumText;
  Ref<Node> rewardGrid;

 private:
  Action selectCallback;
  std::string groupName;
  std::vector<int32_t> selectedList;
  std::map<int32_t, Ref<TarotSelectItem>> selectItemDict;
};

// One card of the row.
class TarotDrawCardItem final : public Component {
 public:
  static Ref<TarotDrawCardItem> GetItem(Ref<Node> parent, int pos);
  // The slot's own effect for a card just won.
  void Init(Ref<Node> claimedEffectGo);
  void SetData(int tarotState, int rewardSn);
  // `totalWeight` is that of the rewards not yet won; the chance shows only when it is above 0.
  void SetFrontSide(int rewardSn, bool showPercent, int totalWeight);
  void SetReverseSide();
  // Gives the face the reward while the back stays over it, as a flip starts: the front swings
  // into view before the back is gone.
  void SetFrontBeneath(int rewardSn);
  void SetClaimed(bool isClaimed);
  void SetItemStars(int star);
  void PlayClaimedEffect();
  // Plays the flip and gives its length in seconds.
  float Rotation();
  void Describe(Fields& fields) override;

  int pos = 0;
  int Star = 0;

  Ref<Node> frontSideGo;
  Ref<Node> reverseSideGo;
  Ref<AwardItemScript1> awardItem;
  Ref<Label> nameText;
  Ref<Node> claimedGo;
  Ref<Node> effectGo;
  std::vector<Ref<Node>> starGos;
  Ref<Label> numText;
  Ref<GameButton> bgButton;
  Ref<UTweenRotation> reverseTween;
  Ref<UTweenRotation> frontTween;
  Ref<Label> percentText;

 private:
  void OnCreate() override;
  void OnClickBg() {}

  Ref<Node> claimedEffectGo;
};

// Plays the card sound where the shuffle clip's event "PlaySound" calls for it.
class TarotPlaySound final : public Component, public ClipEventHandler {
 public:
  void PlaySound();

 private:
  void OnClipEvent(const ClipEvent& event) override;
};
