// An enemy member's defenders as the war shows them before an attack: each hero with what is left
// of its health, its troop and its artifact. The player info window lists them, and the war's
// team editor slides in a panel of them beside the attack team.
#pragma once

#include <map>

#include "alliance/war/model/war_sides.h"
#include "engine/scene/node.h"

class EditTeamArtifactItem;
class EditTeamTroopsItem;
class GameButton;
class Label;
class RaidsHeroItemInfoScript;
class Slider;
class UTweenPosition;
enum class OpenHeroInfoType;

// One enemy team position. What differs between the two uses is in its Shape.
class WarEnemyHeroCell : public Component {
 public:
  struct Shape {
    bool hp_as_slider;  // Else a bar whose width is the share of kHpWidth.
    OpenHeroInfoType hero_info;
    // Taps on the hero and the troop open their info windows through the cell's own buttons,
    // which lie over the cards; else the cards take the taps.
    bool taps;
  };
  static constexpr float kHpWidth = 145;

  void SetData(WarHeroPtr warHeroInfo);
  void Show();
  void Hide();
  void Describe(Fields& fields) override;

  void OnHeroInfoClick() const;
  void OnTroopsInfoClick() const;

 protected:
  explicit WarEnemyHeroCell(Shape shape) : shape_(shape) {}

 private:
  Shape shape_;
  WarHeroPtr m_WarHeroInfo;
  Ref<Node> hpGroup;
  Ref<Slider> hpSlider;
  Ref<Node> hpProgress;
  Ref<Label> hpText;
  Ref<Node> heroArea, troopArea, artifactArea;
  Ref<RaidsHeroItemInfoScript> heroItem;
  Ref<EditTeamTroopsItem> troopsItem;
  Ref<EditTeamArtifactItem> artifactItem;
  Ref<GameButton> GameButton_OpenHero, GameButton_OpenTroop;

  void OnCreate() override;
};

// A row of the player info window 1817.
class AllianceWarMemberTeamItemScript2 final : public WarEnemyHeroCell {
 public:
  AllianceWarMemberTeamItemScript2();
};

// A position of the enemy panel of the war's team editor.
class EditTeamAllianceWarItem final : public WarEnemyHeroCell {
 public:
  EditTeamAllianceWarItem();
  static Ref<EditTeamAllianceWarItem> CreateItem(Ref<Node> parent);
};

class EditTeamAllianceWarEnemy final : public Component {
 public:
  void Open(int64_t playerId);
  void PlayTween(bool forward);
  void OnClickBack();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Node> teamGroup;
  Ref<Label> nameText, powerText, availableText, bonusText;
  Ref<GameButton> backButton;
  Ref<UTweenPosition> enemyTweenPosition;
  std::map<int, Ref<EditTeamAllianceWarItem>> itemDict;
};
