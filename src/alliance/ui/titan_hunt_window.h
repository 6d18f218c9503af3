// The alliance's titan: its picture, strength, time left, top attackers and every attack, and the
// way to the team that fights it. Also the full list of the hunt's damage.
#pragma once

#include <memory>
#include <vector>

#include "alliance/model/alliance_titan_data.h"
#include "ui/framework/ui_window.h"

class AllianceHarpoonHit;
class AvatarItem;
class GameButton;
class Image;
class Label;
class Slider;
class VirtualList;

// A line of the attack log.
class AllianceTitanEventItemScript final : public Component {
 public:
  void SetData(int index, const AllianceTitanEvent& event);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Log;
};

class Window_AllianceTitanHuntScript final : public UIWindow {
 public:
  Window_AllianceTitanHuntScript();
  ~Window_AllianceTitanHuntScript() override;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;

  void HideWindow();
  void UpdateData();
  void UpdateView();
  void UpdateTokenView();
  void SetEndTime();
  void SetBossGlow(int titanId);
  void Attack();
  void ShowSkillTip(int skillId, int skillLevel, Vec2 pos) const;
  void ShowSkillTip2(int skillId, int skillLevel, Vec2 pos) const;
  void ShowResistTip();

  AllianceTitanData::Slot m_AllianceTitanInfo;
  std::vector<AllianceTitanEvent> m_TopAllianceTitanDamageList;
  std::vector<AllianceTitanEvent> m_AllianceTitanEventList;
  int m_EndTime = 0;
  std::unique_ptr<AllianceHarpoonHit> allianceHarpoonHit;

  Ref<Label> Text_BossEnergyNum;
  Ref<Node> Image_Rare;
  Ref<Label> Text_Name;
  std::vector<Ref<Node>> Stars;
  Ref<Image> Image_Body;
  // The glow in the colour of the titan's element, behind it.
  Ref<Node> EffectParent;
  Ref<Node> m_BossBodyEffect;
  Ref<Label> Text_State;
  Ref<Slider> Slider_Hp;
  Ref<Label> Text_Hp;
  Ref<Node> TimeLeft;
  Ref<Label> Text_TimeLeft;
  Ref<VirtualList> top_list_;
  Ref<Node> MoreButton;
  Ref<VirtualList> log_list_;
  // What each list says while the titan has not been attacked.
  Ref<Node> top_empty_;
  Ref<Node> log_empty_;
  Ref<GameButton> GameButton_Next;
};

// Every member's damage against the titan, the most first.
class Window_AllianceTitanDamageListScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnOpen() override;
  Ref<Node> Row(int index);
  static void HideWindow();

  std::vector<AllianceTitanEvent> m_AllianceTitanDamageList;
  Ref<VirtualList> list_;
};

// A member's row of the full damage list; it opens the member's card.
class AllianceTitanDamageItemScript2 final : public Component {
 public:
  void SetData(int index, const AllianceTitanEvent& total, Action onItemClick);
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Action onItemClick;
  Ref<GameButton> GameButton_Item;
  Ref<AvatarItem> avatarItem;
  Ref<Label> Text_Rank;
  Ref<Label> Text_Name;
  Ref<Label> Text_Damage;
  Ref<Label> Text_AttackCount;
};

// The player's own titan battle: what is left of the titan, and the ways on.
class Window_AllianceTitanHuntResultScript final : public UIWindow {
 private:
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void UpdateView();
  static void BackToHunt();
  static void ToMap();

  AllianceTitanBattleResult m_AllianceTitanBattleResult;
};

// A member's damage in a hunt's result.
class AllianceTitanDamageItemScript3 final : public Component {
 public:
  void SetData(int index, const MemberDamageInfo& info);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Value;
};
