// The tips of the talent window: one node, with what learning it takes and its two ways to pay,
// and the talent items of every class with the player's counts.
#pragma once

#include <map>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "heroes/model/hero_data.h"

class GameButton;
class Image;
class Label;
class TalentTreeLogic;
struct ConfTalentGrid;

class TalentInfoTipsScript final : public Component {
 public:
  static constexpr float ActiveHeight = 150;
  static constexpr float UnableActiveHeight = 510;
  static constexpr float CanActiveHeight = 864;
  static constexpr float CanActiveNoOrbHeight = 620;
  static constexpr float RequiredRectHeight = 350;
  static constexpr float EachConditionHeight = 50;

  void OnOpen(Vec2 pos, const ConfTalentGrid& grid, std::shared_ptr<TalentTreeLogic> logic,
              bool isActive, bool mutexIsActive, bool preIsActive);
  void OnClose();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  // Fills the requirements and the costs; gives what the missing lines leave of the block.
  float SetCondition(bool isGrey);
  void SetPos(Vec2 pos, float bgHeight);
  void ClickLearn();
  void ClickLearnByOrb();
  // Tells of the first requirement that the hero does not meet.
  bool ToldOfRequirement();
  void OfferResources();

  Ref<Label> titleText;
  Ref<Label> descText;
  Ref<Node> requiredTf;
  Ref<Label> requiredTitleText;
  Ref<Label> conditionTitleText;
  Ref<Label> conditionNumText;
  Ref<Label> foodText;
  Ref<Label> ironText;
  Ref<Label> itemText;
  Ref<Image> foodIcon;
  Ref<Image> ironIcon;
  Ref<Image> itemIcon;
  Ref<GameButton> learnBtn;
  Ref<GameButton> GameButton_LearnByOrb;
  Ref<Label> Text_OrbNum;
  Ref<Node> Text_OrbTip;

  Ptr<const ConfTalentGrid> confTalentGrid;
  std::shared_ptr<TalentTreeLogic> talentTreeLogic;
  int talentGridSn = 0;
  HeroPtr heroData;
};

class TalentItemTipsScript final : public Component {
 public:
  void OnOpen(Vec2 pos);
  // Without a body of its own; it runs each time the tip is hidden.
  void OnClose();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void SetPos(Vec2 pos);

  Ref<Node> itemGo;
  Ref<Node> itemParentTf;
  std::map<int, Ref<Node>> itemDict;  // By class.
};
