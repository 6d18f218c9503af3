// One hero, owned or only previewed: its picture, figures, traits and skills, and the buttons that
// make it grow. Every figure explains itself when tapped.
#pragma once

#include "assets/items/load_asset_item.h"
#include "heroes/params.h"
#include "heroes/ui/skills/special_info_item.h"
#include "ui/framework/ui_window.h"

class HeroDisplayHandle;
class HeroMagnifier;
class Image;
class SpecialSkillInfo;

// Its methods are spread over several sources, marked below, which share hero_ and param. Display
// methods read hero_ and expect it to be set, which holds from OnData until OnClose.
class Window_HeroInfoScript final : public UIWindow {
 public:
  using Param = HeroInfoParam;
  using SkillType = ::SkillType;

  bool IsAutoClose() const override { return false; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  OpenHeroInfoType Mode() const { return param.OpenHeroInfoType; }
  void BindTips();
  void ShowHero();
  void refreshUI(const HeroPtr& updated);

  // --- hero_info_display.cpp ---
  void initUI();
  void ShowPictureButtons();
  void ShowSummonPanels();
  void loadEffect();
  void loadEffectEvolution();
  // Called later, when the load begun by loadEffectEvolution is done, unless loading_effect_ was
  // ended before.
  void OnEvolutionEffectLoaded(const LoadAssetItem& item);
  void setNameAndTitle(const ConfRelation& element);
  void setColor(const ConfRelation& element);
  void ShowFigures();
  void UpdateRankPos();
  void ShowTraits();
  void ShowResists();
  void ShowIcon(std::string_view name, bool shown, IconType type, std::string_view sprite);
  Ref<Image> AddResistIcon(std::string_view model, std::string_view text, Action on_click);

  // --- hero_info_buttons.cpp ---
  void BindButtons();
  void SetButtonState();
  void ShowLevelState();
  void UpdateButtonPosition();
  void AddGuideTargets();
  void RemoveGuideTargets();
  void SetHeroBreakThroughGuide();
  void closeUI();
  void closeUIAll();
  void SendLock(bool locked);
  void OnClickInheritance();
  void OneEnBreakThroughClick();
  void levelUp();
  void heroTalent();

  // What the opener handed over. Mode() reads from it, but after refreshUI its HeroData may be an
  // older record than hero_.
  Param param;
  HeroPtr hero_;
  // Chosen afresh by ShowHero for each hero.
  SkillType skillType = SkillType::SpecialSkill;
  Ref<HeroDisplayHandle> heroDisplayHandle;
  Ref<HeroMagnifier> magnifier_;
  Ref<SpecialSkillInfo> specialSkillInfo;
  // Holds the pending load of the evolution effect; ended before each new load and on closing.
  Scope loading_effect_;
};
