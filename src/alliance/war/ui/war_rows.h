// The small views of the alliance war: a member's slot on the war map with its hero icons, the
// marker that flies along an attack, a battle log row, a ranking row and a hero row.
#pragma once

#include <array>
#include <vector>

#include "alliance/war/model/alliance_war_data.h"
#include "engine/animation/tween.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "home/ui/scene/home_screen_element.h"

class AvatarItem;
class EditTeamArtifactItem;
class EditTeamTroopsItem;
class GameButton;
class Image;
class Label;
class RaidsHeroItemInfoScript;
class Slider;
class Toggle;
class ToggleGroup;

enum class WarTeamItemState { None = 0, Select = 1 };

// One of a member's five defenders: its frame, picture and what is left of its health.
class AllianceWarMemberTeamItemScript1 final : public Component {
 public:
  void SetData(WarHeroPtr warHeroInfo);
  void Show();
  void Hide();
  void Describe(Fields& fields) override;

 private:
  WarHeroPtr m_WarHeroInfo;
  Ref<Node> Rect_Content;
  Ref<Image> Image_Bg;
  Ref<Image> Image_Hp;
  Ref<Image> Image_Icon;
};

// A member's slot on the war map.
class AllianceWarMemberItemScript final : public HomeScreenElement {
 public:
  using SelectAction = Callback<void(AllianceWarMemberItemScript&)>;

  static Ref<AllianceWarMemberItemScript> GetAllianceWarWarMemberItem(Ref<Node> parent);

  void SetToggleGroup(Ref<ToggleGroup> group);
  // `index` counts from 0; the slot's Index from 1.
  void SetData(int index, AllianceWarInfo& allianceWarInfo, const WarButtleInfo& warButtleInfo,
               WarMemberPtr warMemberInfo, SelectAction selectCallback, Action attackCallback);
  void SetData(WarMemberPtr warMemberInfo);
  void SetToggleState(WarTeamItemState state);
  void SetSelectState(WarTeamItemState state);
  void ShowSearching();
  void ShowEffectExplosion();
  void ShowEffectRevive();
  void HideFighting();
  WarMemberPtr GetWarMemberInfo(int64_t targetId) const;

  const WarButtleInfo* GetWarButtleInfo() const { return m_WarButtleInfo; }
  const WarMemberPtr& WarMemberInfo() const { return m_WarMemberInfo; }
  int Index() const { return m_Index; }
  Ref<Label> NameLabel() const { return Text_Name; }

  void Describe(Fields& fields) override;

 protected:
  bool IsDownEvent() const override { return false; }

 private:
  void OnCreate() override;
  void UpdateView();
  void SetCampState();
  void SetStatus();
  void SetEndTime();
  void RunEffect(const Ref<Node>& effect);
  void OnAttackClick();
  void SayWhyTheSwordWent();
  void OnEditClick();
  void OnInfoClick();
  void OnEnergyClick();
  void OnWarGridRevive(int64_t id);

  Action m_AttackCallback;
  AllianceWarInfo* m_AllianceWarInfo = nullptr;
  const WarButtleInfo* m_WarButtleInfo = nullptr;
  WarMemberPtr m_WarMemberInfo;
  // The member whose sword is pressed, until the press ends.
  WarMemberPtr held_;
  WarTeamItemState m_WarTeamItemState = WarTeamItemState::None;
  int m_Index = 0;

  Ref<Toggle> Toggle_Item;
  Ref<Node> Rect_Power;
  Ref<Label> Text_Power;
  Ref<Node> Image_Select;
  Ref<Node> Image_SelfBg;
  Ref<Image> Image_Bg;
  Ref<Node> Shadow_Bg;
  Ref<Image> Image_Online;
  Ref<Label> Text_Name;
  Ref<Node> Rect_Energy;
  Ref<Label> Text_Energy;
  // Holds the defenders, or the words that stand for them.
  Ref<Node> Rect_Team;
  Ref<Node> Rect_TeamEmpty;
  Ref<Node> Rect_TeamHeros;
  std::vector<Ref<AllianceWarMemberTeamItemScript1>> AllianceWarMemberTeamItems;
  Ref<Node> Rect_Searching;
  Ref<Node> Rect_Time;
  Ref<Label> Text_Time;
  Ref<Node> Rect_Vs;
  Ref<Node> Rect_Vs_Selsf;
  Ref<Node> Rect_Vs_Enemy;
  Ref<Label> Text_Vs;
  Ref<Node> Rect_Fighting;
  Ref<Label> Text_Fighting;
  Ref<Node> Rect_Effect_Revive;
  Ref<Node> Rect_Effect_Explosion;
  Ref<Node> Rect_Buttons;
  Ref<GameButton> GameButton_Attack;
  Ref<GameButton> GameButton_Edit;
  Ref<GameButton> GameButton_Info;
  Ref<GameButton> GameButton_Energy;
};

// The attacker's token, which runs from its slot to the one it attacks.
class AllianceWarMemberAttackItemScript final : public Component {
 public:
  static Ref<AllianceWarMemberAttackItemScript> GetAllianceWarMemberAttackItem(Ref<Node> parent);

  void SetData(const WarButtleInfo& warButtleInfo, WarMemberPtr warMemberInfo);
  // Through local positions, in that many seconds; then hides itself and calls back.
  void BeganAttack(Vec2 localPosition, std::vector<Vec2> path, float duration, Action callback);
  // Ends a run on its way without calling back, so that the token is free again.
  void StopAttack();
  void Show();
  void Hide();
  void Describe(Fields& fields) override;

 private:
  Ref<Node> Rect_Selsf;
  Ref<Node> Rect_Enemy;
  Ref<AvatarItem> avatarItem;
  Ref<Label> Text_Name;
};

// One battle: the attacker, the points and the defender, each in its side's colour.
class AllianceWarLogItemScript final : public Component {
 public:
  void SetData(WarLogPtr allianceWarLog, Action callback);
  void Show();
  void Hide();
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  WarLogPtr m_AllianceWarLog;
  Action m_Callback;
  Ref<Node> Rect_Content;
  Ref<GameButton> GameButton_Content;
  Ref<Label> Text_AttackName;
  Ref<Label> Text_AttackPoint;
  Ref<Label> Text_DefenderName;
};

// A place in the war's ranking of attackers.
class AllianceWarMemberTopAttackItemScript final : public Component {
 public:
  void SetData(int index, const AllianceWarInfo& allianceWarInfo, WarMemberPtr warMemberInfo,
               Action callback);
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  int m_Index = 0;
  WarMemberPtr m_WarMemberInfo;
  Action m_Callback;
  Ref<GameButton> GameButton_Item;
  Ref<Image> Image_Bg;
  Ref<Label> Text_Rank;
  Ref<AvatarItem> avatarItem;
  Ref<Label> Text_Name;
  Ref<Label> Text_Point;
};

// The text of a side's colour for a member: blue for the own, red for the enemy.
std::string WarSideColoured(const WarMemberInfo& member, std::string_view text);
// What is left of a hero's health, within 0 and 1; 0 without a maximum.
float WarHpShare(int cur, int max);
