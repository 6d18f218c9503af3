// The larger troop card of the bag, and the block of a troop's bonuses at its fullest, which the
// summon pools show.
#pragma once

#include <array>
#include <vector>

#include "assets/record_unload_assets_table.h"

#include "troops/model/troop_data.h"

class GameButton;
class Image;
class Label;

class TroopsItemForBagScript final : public Component {
 public:
  static Ref<TroopsItemForBagScript> GetTroopsItemForBag(Ref<Node> parent);

  void InitUI(TroopPtr data);
  void setProperty();
  void onHandleClick() const;
  void OnClickTip();

  void Describe(Fields& fields) override;

  int ID = 0;  // For the bag, which finds its cards by it.

 private:
  void OnCreate() override;
  void ShowLegend();

  Ref<Node> Rect_New;
  Ref<GameButton> GameButton_Bg;
  Ref<Node> GameButton_VersionTip;
  Ref<Image> Image_TroopsIcon;
  Ref<Label> Text_Name;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Label> Text_Level;
  Ref<Image> Image_Professional;
  Ref<Node> Rect_TroopProperty;
  Ref<Node> Image_Evolution;
  Ref<Label> Text_EvolutionLevel;
  Ref<Node> Rect_Talent;
  Ref<Image> Image_LegentTroopClass1;
  Ref<Image> Image_LegentTroopClass2;
  Ref<Node> Rect_Skill;
  Ref<Image> Image_SkillIcon;
  Ref<Label> Text_SkillName;
  Ref<Label> Text_SkillState;
  Ref<Node> Rect_TroopTrainer;
  Ref<Label> Text_TroopTrainer;

  TroopPtr troopData;
  RecordUnloadAssetsTable m_needUnload;
};

class TroopPropertyRect final : public Component {
 public:
  // At the kind's highest level and grade.
  void Init(const ConfTroops& confTroops);

  void Describe(Fields& fields) override;

 private:
  std::array<Ref<Label>, 7> texts_;
};
