// The tall hero card of every list from which heroes are picked.
//
//   card.IniUI(hero, {OpenHeroInfoType::FromHeroLevelUp, true}, {this, &LevelUp::OnPicked});
#pragma once

#include <span>

#include "heroes/model/hero_card_rules.h"
#include "heroes/ui/hero_card.h"

class HeroItem_New final : public HeroCard {
 public:
  using HeroAction = Callback<void(const HeroPtr&)>;

  static Ref<HeroItem_New> GetHeroItem(const Ref<Node>& parent);

  // No hero is an empty slot. `boosted_skills` are the keys of the quest's buffs.
  void IniUI(HeroPtr hero, const HeroCardUse& use, HeroAction action = nullptr,
             std::span<const int> boosted_skills = {}, int teamId = 0);
  // The highlight of a picked card.
  void ShowEffect(bool shown);
  // An attack bonus in percent; 0 hides the badge.
  void ShowBuffByValue(int bonus);
  // The covers of one list's cards are drawn at one size, though its few cells show its heroes in
  // turn: the scale is measured on this card over why each of `heroes` cannot be picked for `use`,
  // once when the list is filled, and each card's cover is then drawn at it.
  float CoverScale(std::span<const HeroPtr> heroes, const HeroCardUse& use);
  void FitCover(float scale);
  // The same for the heroes' names, measured over the names of `heroes`.
  float NameScale(std::span<const HeroPtr> heroes);
  void FitName(float scale);

  void Describe(Fields& fields) override;

  // For the slots of the raid window, empty or not.
  Action ClickNoDataAction;

 private:
  void OnCreate() override;

  void PaintPortrait();
  void PaintClass(const ConfRelation& element);
  void PaintFamily();
  void PaintTeams(bool show_team);
  void PaintTexts();
  void PaintState(const HeroCardState& state);
  // The tutorial points at some heroes.
  void OfferToGuide();

  void OnClickHero();
  void PickMaterial(HeroSelection::Materials& materials);
  void PickToResolve();
  void PickToInherit();
  void PickToEvolveWith();
  void ShowEvolutionChoice();
  void RunAction(HeroPtr hero) const;
  void ShowHeroInfo();
  void DownTeam();
  void ClickNoData();
  void OnClickTip();

  HeroAction ClickAciton;
  bool _effectState = false;
  Scope portrait_load_;

  Ref<GameButton> GameButton_VersionTip;
  Ref<GameButton> GameButton_Down;
  Ref<GameButton> Image_NoDataBtn;
  Ref<Image> Image_TalentBg;
  Ref<Image> Image_TalentIcon;
  Ref<Label> Text_Team;
  Ref<Label> Text_HeroName;
  Ref<Label> Text_PowerNums;
  Ref<Label> Text_NoTouch;
  Ref<Label> Text_BuffTip;
  Ref<Node> Text_LoadingTip;
  Ref<Node> Image_Team;
  Ref<Node> Image_NoTouch;
  Ref<Node> Rect_New;
  Ref<Node> Rect_Effect;
  Ref<Node> Rect_ExpCard;
  Ref<Node> RectBuffInfo;
  Ref<Node> RectBuff;
  Ref<Node> RectDebuff;
  Ref<Node> RectUpArrow;
};
