// One formation position of a team editor: the hero placed there with its team cost, its troop
// with the troop's bonuses, and its artifact. The editor says which of these the slot shows.
#pragma once

#include <array>
#include <vector>

#include "artifacts/model/artifact_data.h"
#include "assets/record_unload_assets_table.h"
#include "battle/ui/edit_team_cards.h"
#include "heroes/model/hero_data.h"
#include "troops/model/troop_data.h"

class EditTeamArtifactItem;
class EditTeamTroopsItem;
class GameButton;
class HeroItem_New;
class Image;
class Label;
class ScrollView;
struct ConfTroopsEvolve;

enum class ShowHeroAndSoldierType { ShowHero, ShowTroop, ShowArtifact, Both, Designate };

class HeroAndSoldierItem_New final : public Component {
 public:
  using PositionAction = Callback<void(int position)>;

  static constexpr int kOrdinaryLines = 7;
  static constexpr int kLegendLines = 10;

  static Ref<HeroAndSoldierItem_New> CreateItem(const Ref<Node>& parent);

  // The owner calls it again whenever the edited team changes.
  void initUI(HeroPtr heroData, TroopPtr troopData, ArtifactPtr artifactData,
              PositionAction onClickHero, PositionAction onClickTroop,
              PositionAction onClickArtifact, ShowHeroAndSoldierType type, int position);

  void OnClickNoData();
  // Null takes the hero out of the position.
  void OperateHero(const HeroPtr& hero);
  void OperateTroop(const TroopPtr& troop);
  void OperateArtifact(const ArtifactPtr& artifact);

  int Position() const { return position; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void ShowEmpty();
  void ShowParts();
  void InitHero();
  void InitTroops(OpenTroopItemType openType);
  void InitNormalTroops(OpenTroopItemType openType);
  void InitLegendTroops(OpenTroopItemType openType);
  void InitArtifact(ArtifactState artifactState);
  // What evolution adds to each bonus column, counted from 1.
  std::array<int, kLegendLines + 1> EvolveIncrements();

  Ref<Node> Rect_Light;
  Ref<GameButton> GameButton_NoData;
  Ref<Node> Rect_Hero;
  Ref<Node> Rect_Troops;
  Ref<Node> Rect_Artifact;
  Ref<Node> Rect_TeamCost;
  Ref<Label> Text_TeamCost;
  Ref<Label> Text_Name;
  Ref<Node> Image_PropertyBg;
  Ref<Node> Image_NoTouch;
  Ref<ScrollView> Scroll_TroopProperty;
  Ref<Node> Rect_TroopProperty;
  std::array<Ref<Node>, kOrdinaryLines> Rect_Buff;  // Line i + 1.
  std::array<Ref<Label>, kOrdinaryLines> Text_Buff;
  Ref<ScrollView> Scroll_LegendTroopProperty;
  Ref<Node> Rect_LegendTroopProperty;
  std::array<Ref<Label>, kLegendLines> Text_LegendTroopBuff;
  Ref<Image> Image_LegendTroopTalent1;
  Ref<Image> Image_LegendTroopTalent2;
  Ref<Label> Text_LegendTroopTalentSkillRate;
  Ref<Image> Image_LegendTroopTalentSkillIcon;
  Ref<Node> Rect_ArtifactProperty;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Label> Text_Level;
  Ref<Label> Text_Rank;
  Ref<Label> Text_Power;

  Ref<HeroItem_New> heroItem;
  Ref<EditTeamTroopsItem> troopsItem;
  Ref<EditTeamArtifactItem> artifactItem;
  HeroPtr heroData;
  TroopPtr troopData;
  ArtifactPtr artifactData;
  Ptr<const ConfTroopsEvolve> confTroopsEvolve;
  PositionAction OnClickHero;
  PositionAction OnClickTroop;
  PositionAction OnClickArtifact;
  ShowHeroAndSoldierType reamainType = ShowHeroAndSoldierType::ShowHero;
  int position = 0;
  RecordUnloadAssetsTable m_needToUnload;
};
