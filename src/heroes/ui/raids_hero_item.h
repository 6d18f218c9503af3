// The small hero card of team views, the player's own and those of others.
#pragma once

#include "heroes/ui/hero_card.h"

enum class OpenHeroInfoFrom { Own, Other, MineTeamInfo };

class RaidsHeroItemInfoScript final : public HeroCard {
 public:
  static constexpr char kTemplate[] = "Window_Raids/HeroItem";
  static constexpr char kMineTemplate[] = "Window_MineBattle/HeroItem";

  static Ref<RaidsHeroItemInfoScript> GetHeroItem(const Ref<Node>& parent,
                                                  std::string_view name = kTemplate,
                                                  float scale = 1);

  // No hero is an empty slot. With a tournament team, a tap runs `actionargs` and not `action`.
  void IniUI(HeroPtr heroData, OpenHeroInfoType type, OpenHeroInfoFrom from,
             Action action = nullptr, Callback<void(int team)> actionargs = nullptr,
             int tournamentTeam = 0, int team_id = 0);
  // A hero without health is shown as fallen.
  void SetHeroDataHp(HeroPtr heroData, int curHp, OpenHeroInfoType type, OpenHeroInfoFrom from,
                     Action action = nullptr);

  bool Selected() const { return selected; }
  void SetSelected(bool value);
  void justShowHeroInfo() const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  void PaintEmptySlot();
  void PaintQuestion();
  void PaintFamily();
  void StripToMaterial();
  void loadEffectEvolution();
  void showHeroInfo();
  void OnHeroInfo();

  OpenHeroInfoFrom curFromType = OpenHeroInfoFrom::Own;
  Action onClickHero;
  Callback<void(int)> onClickTournamentHero;
  int clickTeam = 0;
  bool selected = false;

  Ref<GameButton> GameButton_NoData;
  Ref<Node> Image_Select;
  Ref<Node> Rect_Common;
  Ref<Node> Rect_LevelBg;
  Ref<Node> Rect_LevelTitle;
  Ref<Node> blackRankTf1;
};
