// The war tab of the alliance window: one row for the war of the moment, whose form follows the
// stage, and the alliance's war chest.
#pragma once

#include <memory>

#include "alliance/war/ui/war_contest_bar.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "ui/framework/ui_view.h"

class AllianceWarData;
class AllianceWarInfo;
class GameButton;
class Image;
class Label;
class Toggle;
class UIImageSlider;
class VirtualList;

// Shared by both rows: the participate toggle and its confirmation.
void OnParticipateInWars(const Ref<Toggle>& toggle);

// The row before the battle, and of a war that is switched off.
class AllianceWarItemScript1 final : public Component {
 public:
  void SetData(int index, AllianceWarInfo& allianceWarInfo);
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void UpdateView();
  void SetEndTime();
  void OnDefenseTeam();

  AllianceWarInfo* m_AllianceWarInfo = nullptr;
  Ref<Node> Rect_MatchmakingIn;
  Ref<Label> Text_MatchmakingIn;
  Ref<Node> Rect_MatchmakingProgress;
  Ref<Node> Rect_NextWar;
  Ref<Toggle> Toggle_ParticipateInWars;
  Ref<GameButton> GameButton_ParticipateInWars;
  Ref<GameButton> GameButton_DefenseTeam;
};

// The row of the battle stages: both sides with their points, the time, the skill and the way to
// the battlefield. Side 1 is always the player's own.
class AllianceWarItemScript2 final : public Component {
 public:
  void SetData(int index, AllianceWarInfo& allianceWarInfo);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void UpdateView();
  void SetEndTime();
  void OnItemClick(bool own);
  void OnProgressClick();
  void OnSkillClick();

  AllianceWarInfo* m_AllianceWarInfo = nullptr;
  std::unique_ptr<WarContestBar> contest_;
  Ref<GameButton> GameButton_Item1;
  Ref<GameButton> GameButton_Item2;
  Ref<GameButton> GameButton_Progress;
  Ref<Toggle> Toggle_ParticipateInWars;
  Ref<GameButton> GameButton_ParticipateInWars;
  Ref<Node> Rect_Time;
  Ref<Label> Text_TimeTitle;
  Ref<Label> Text_Time;
  Ref<GameButton> GameButton_Skill;
  Ref<Image> Image_Skill;
  Ref<Node> Rect_Participate;
  Ref<Node> Rect_Empty;
  Ref<GameButton> GameButton_Battlefield;
};

class AllianceWarsScript final : public UIInlineView {
 public:
  using UIInlineView::UIInlineView;

  void OnUpdateView() override;
  AllianceWarData* GetAllianceWarData() const { return m_AllianceWarData; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void UpdateData();
  void UpdateView();
  Ref<Node> OnWarItemByIndex(int index);
  void OnChestClick();

  AllianceWarData* m_AllianceWarData = nullptr;
  Ref<Label> Text_Chest;
  Ref<UIImageSlider> ImageSlider_Chest;
  Ref<GameButton> GameButton_Chest;
  // The bar's two chest pictures: the chest's tip stands under the one tapped.
  Ref<Node> Image_Chest;
  Ref<Node> Image_Box;
  Ref<Node> Rect_ChestEffect;
  Ref<VirtualList> ListView_War;
};
