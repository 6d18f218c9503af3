// The troop cards that show one troop outside the barracks: the larger card of the bag and the
// small card of the raid views, which share their picture, level, stars and tap; and the block of
// a troop's bonuses at its fullest, which the summon pools show.
#pragma once

#include <array>
#include <vector>

#include "assets/record_unload_assets_table.h"

#include "troops/model/troop_data.h"
#include "troops/params.h"

class GameButton;
class Image;
class Label;

// What the bag's card and the raid views' card have in common. Each card names the window it
// opens the troop's info from.
class TroopCard : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  explicit TroopCard(OpenTroopInfoType from) : from_(from) {}
  // The picture at the kind's scale and its stars; whether the kind has a picture.
  bool ShowFace(const TroopPtr& data);
  void ShowLevel() const;
  void OpenInfo() const;

  Ref<GameButton> GameButton_Bg;
  Ref<Image> Image_TroopsIcon;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Label> Text_Level;
  Ref<Image> Image_Professional;
  TroopPtr troopData;
  RecordUnloadAssetsTable m_needUnload;

 private:
  OpenTroopInfoType from_;
};

class TroopsItemForBagScript final : public TroopCard {
 public:
  TroopsItemForBagScript() : TroopCard(OpenTroopInfoType::FromBag) {}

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
  Ref<Node> GameButton_VersionTip;
  Ref<Label> Text_Name;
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
};

// The troop card of the raid views, which shows the troop a hero of a rival's team fights with.
class RaidsTroopsItemScript final : public TroopCard {
 public:
  RaidsTroopsItemScript() : TroopCard(OpenTroopInfoType::FromRaidsPlayerInfo) {}

  static Ref<RaidsTroopsItemScript> GetTroopsItem(Ref<Node> parent, const std::string& uiName);

  // `index` is the card's place in its owner's row, which the card does not need.
  void InitUI(TroopPtr data, Action ac, Action showAllTroop, int index);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Image> Image_Fram;
  Action action;
  Action Action_ShowAllTroop;
};

class TroopPropertyRect final : public Component {
 public:
  // At the kind's highest level and grade.
  void Init(const ConfTroops& confTroops);

  void Describe(Fields& fields) override;

 private:
  std::array<Ref<Label>, 7> texts_;
};
