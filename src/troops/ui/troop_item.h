// The card of every troop list. The list it is in decides its marks and what a tap does.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "troops/model/troop_data.h"

class GameButton;
class ScrollViewLoop;
class Image;
class Label;

enum class OpenTroopItemType {
  None,
  FromEditTeam,
  FromEditOther,
  FromTroopsList,
  FromTroopLevelUp,
  FromRaid,
  FromTroopEvolution,
  FromTroopEvolutionMainCard,
  FromTroopConvert,
};

struct TroopCardOptions {
  OpenTroopItemType type = OpenTroopItemType::None;
  // Also makes the card one to choose from: without it most lists only display the troop.
  bool isShowTeam = false;
  int limitStar = std::numeric_limits<int>::max();
  int teamId = 0;
  bool isCanEvolution = true;
  bool isShowEffect = false;  // Highlights the target of a conversion.
};

class TroopsItem_New final : public Component {
 public:
  using TroopAction = Callback<void(const TroopPtr&)>;

  // Sets a barracks grid up for `count` troops, five cards a row, with at most `most_cards` made.
  static void PrepareGrid(ScrollViewLoop& grid, int count, int most_cards);

  static Ref<TroopsItem_New> GetTroopsItem(
      Ref<Node> parent, std::string_view templateName = "Window_EditTeam/TroopsItem_New");

  void InitUI(TroopPtr data, const TroopCardOptions& options, TroopAction action = nullptr);
  void SetItemBright(bool isShow);
  int TroopID() const { return troopData ? troopData->ID : 0; }

  void onHandleClick();
  // Adds the troop to the materials being chosen, or takes it out.
  void selectthis();
  void showInfo() const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void PaintFace();
  void PaintLegend();
  void PaintForList();
  // The key of the reason why the troop cannot be chosen here; empty when it can.
  std::string_view Obstacle() const;
  bool IsHighlighted() const;

  bool IsTrainer() const;
  bool IsSelected() const;
  // Null in a list where nothing is selected.
  TroopList* Selection() const;
  void TapInBarracks();
  void TapEvolutionMaterial();
  void RunAction() const;

  Ref<GameButton> GameButton_Bg;
  Ref<GameButton> GameButton_Info;
  Ref<Image> Image_TroopsIcon;
  Ref<Image> Image_Fram;
  Ref<Image> Image_Professional;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Label> Text_Level;
  Ref<Node> Image_Team;
  Ref<Label> Text_Team;
  Ref<Node> Image_Evolution;
  Ref<Label> Text_EvolutionLevel;
  Ref<Image> Image_LegentTroopClass1;
  Ref<Image> Image_LegentTroopClass2;
  Ref<Node> Image_BalanceIcon;
  Ref<Node> Rect_Light;
  Ref<Node> Image_NoTouch;
  Ref<Label> Text_NoTouch;

  TroopPtr troopData;
  TroopCardOptions options_;
  TroopAction action_;
  RecordUnloadAssetsTable m_needUnload;
};
