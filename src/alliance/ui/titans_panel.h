// The titan hunt as the alliance window's tab shows it, and the parts that the hunt's windows
// share: the harpoon progress and the row of a top attacker.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "alliance/model/alliance_titan_data.h"
#include "assets/record_unload_assets_table.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "ui/framework/ui_view.h"

class GameButton;
class Image;
class Label;
class Slider;
class VirtualList;

// The three stages of harpoon hits. `group` holds "Title", "GameButton" and "Progress1" to 3.
class AllianceHarpoonHit {
 public:
  explicit AllianceHarpoonHit(Ref<Node> group);

  void SetActive(bool active);
  void SetPosY(float y);
  void SetData(std::vector<int> harpoonNumConfig, int atkNum, float tipPosX, float tipPosY);
  void OnClick();

  // Each stage's share, within 0 and 1; all 0 without three thresholds.
  static std::array<float, 3> Progress(const std::vector<int>& thresholds, int hits);

 private:
  Ref<Node> group_;
  std::vector<int> harpoonNumConfig;
  int atkNum = 0;
  float tipPosX = 0;
  float tipPosY = 0;
};

// The card that a titan stands on: the back of its kind, a glow and a frame in the colour of its
// element, and its element's mark. Any part may be missing.
struct TitanCard {
  void Show(int titanId, RecordUnloadAssetsTable& record) const;

  Ref<Image> Ordinary;
  Ref<Image> Rare;
  Ref<Image> Glow;
  // The gold under the rare titan's frame, where a card has it.
  Ref<Image> RareFrame1;
  // The rare titan's frame, in its element's colour.
  Ref<Image> RareFrame2;
  Ref<Image> Label;
};

// A total of the top attackers: "1.Name" and "damage(attacks)".
class AllianceTitanDamageItemScript1 final : public Component {
 public:
  void SetData(int index, const AllianceTitanEvent& total);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Name;
  Ref<Label> Text_Damage;
};

// The row of a slot without a titan: when the next comes, or that the hunt is closed.
class AllianceTitanItemScript1 final : public Component {
 public:
  void SetData(int index, AllianceTitanData::Slot slot);
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void SetEndTime();

  AllianceTitanData::Slot m_AllianceTitanInfo;
  int m_EndTime = 0;
  float since_ = 0;
  Ref<Node> Rect_NotOpen;
  Ref<Node> Rect_Next;
  Ref<Label> Text_Time;
};

// The row of a titan, with its top attackers and the ways to its damage list and its hunt.
class AllianceTitanItemScript2 final : public Component {
 public:
  void SetData(int index, AllianceTitanData& data, AllianceTitanData::Slot slot, Action onMore,
               Action onAttack);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void UpdateView();
  void SetEndTime();

  std::unique_ptr<AllianceHarpoonHit> allianceHarpoonHit;
  Action m_OnMoreClick;
  Action m_OnAttackClick;
  AllianceTitanData* m_AllianceTitanData = nullptr;
  std::vector<AllianceTitanEvent> m_AllianceTitanDamageList;
  AllianceTitanData::Slot m_AllianceTitanInfo;
  int m_EndTime = 0;
  float since_ = 0;
  RecordUnloadAssetsTable need_unload_;

  Ref<Label> Text_Name;
  Ref<Node> Rect_Rare;
  TitanCard card_;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Slider> Slider_Hp;
  Ref<Label> Text_Hp;
  Ref<Image> Image_Body;
  Ref<Label> Text_State;
  Ref<Node> Rect_DropItem;
  Ref<Image> Image_DropItemIcon;
  Ref<VirtualList> Top;
  Ref<Node> Text_NoAttackers;
  Ref<GameButton> GameButton_More;
  Ref<Node> Rect_TimeLeft;
  Ref<Label> Text_Time;
  Ref<GameButton> GameButton_Attack;
  Ref<Label> Text_Attack;
  Ref<Node> HarpoonHitGroup;
};

class AllianceTitansScript final : public UIInlineView {
 public:
  using UIInlineView::UIInlineView;

  void OnUpdateView() override;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void UpdateData();
  Ref<Node> Row(int index);

  std::vector<AllianceTitanData::Slot> m_AllianceTitanInfoList;
  Ref<VirtualList> list_;
};

// Shows a titan's picture, which stands in for its animated body.
void ShowTitanBody(const Ref<Image>& image, int titanId, RecordUnloadAssetsTable& record);
// Shows what a rare titan may drop besides, in the slot of its star grade with its stars, as the
// item shows everywhere; the group is hidden for an ordinary one.
void ShowTitanDrop(const Ref<Node>& group, const Ref<Image>& slot, const Ref<Image>& icon,
                   const Ref<Node>& stars, int titanId, RecordUnloadAssetsTable& record);
// A row of a list of the top attackers, which shows three at most.
Ref<Node> TopAttackerRow(VirtualList& list, const std::vector<AllianceTitanEvent>& totals,
                         int index);
