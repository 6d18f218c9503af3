// The troop and the artifact card of a formation position. Team editors fill them, and so do the
// read-only team views of other windows, which pass no action.
#pragma once

#include <string_view>
#include <vector>

#include "artifacts/model/artifact_data.h"
#include "artifacts/ui/artifact_cards.h"
#include "assets/record_unload_assets_table.h"
#include "troops/model/troop_data.h"
#include "troops/ui/troop_item.h"

class GameButton;
class Image;
class Label;

class EditTeamTroopsItem final : public Component {
 public:
  using TroopAction = Callback<void(const TroopPtr&)>;

  static Ref<EditTeamTroopsItem> GetEditTeamTroopsItem(
      const Ref<Node>& parent, std::string_view name = "Window_EditTeam/EditTeamTroopsItem");

  // `position` is the card's in the formation; the operated one is lit.
  void InitUI(TroopPtr data, OpenTroopItemType type, int position, TroopAction action,
              int CurteamID);
  void SetItemBright(bool isShow);

  void onHandleClick();
  void showInfo() const;

  const TroopPtr& Troop() const { return troopData; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void PaintLegend(const ConfTroops& row);

  Ref<Node> Image_NoTouch;
  Ref<GameButton> GameButton_Bg;
  Ref<Image> Image_TroopsMainClass;
  Ref<Image> Image_TroopsMinorClass;
  Ref<Image> Image_TroopsIcon;
  Ref<Image> Image_Fram;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Label> Text_Level;
  Ref<Image> Image_Professional;
  Ref<Node> Rect_Light;
  Ref<GameButton> GameButton_Info;
  Ref<Node> Image_Evolution;
  Ref<Label> Text_EvolutionLevel;
  Ref<Node> Image_BalanceIcon;  // Some templates leave it out.

  TroopPtr troopData;
  TroopAction action;
  OpenTroopItemType openTroopItemType = OpenTroopItemType::None;
  int CurteamID = 0;
  int troopID = 0;
  RecordUnloadAssetsTable m_needUnload;
};

class EditTeamArtifactItem final : public Component {
 public:
  using ArtifactAction = Callback<void(const ArtifactPtr&)>;

  static Ref<EditTeamArtifactItem> GetEditTeamArtifactItem(const Ref<Node>& parent);

  // An empty card stands for the place of an artifact; `artifactState` says what it offers.
  void SetData(ArtifactPtr artifactData, ArtifactState artifactState, int position,
               ArtifactAction callback, int CurteamID);
  void UpdateView();
  void SetStars(int star);
  void SetItemBright(bool isShow);

  void OnHandleClick();
  void OnInfoClick() const;

  const ArtifactPtr& Artifact() const { return m_ArtifactData; }
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void PaintArtifact();
  void PaintEmpty();

  Ref<GameButton> GameButton_Bg;
  Ref<Image> Image_Bg;
  Ref<Image> Image_Frame;
  Ref<Image> Image_FrameSign;
  Ref<Node> Rect_XP;
  Ref<GameButton> GameButton_Info;
  Ref<Image> Image_Effect;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Level;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Rect_Rank;
  Ref<Label> Text_Rank;
  Ref<Node> Rect_Light;
  Ref<GameButton> GameButton_NoData;
  Ref<Node> Rect_Add;
  Ref<Node> Rect_Lock;
  Ref<Node> Rect_Empty;
  Ref<Node> Image_NoTouch;
  Ref<Node> Image_BalanceIcon;

  ArtifactPtr m_ArtifactData;
  ArtifactState m_ArtifactState = ArtifactState::AS_None;
  ArtifactAction m_Callback;
  int CurteamID = 0;
};
