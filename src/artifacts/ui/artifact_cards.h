// The three cards that show an artifact. Each keeps its record, and redraws only when it is set.
#pragma once

#include <string_view>
#include <vector>

#include "artifacts/model/artifact_data.h"
#include "items/ui/reward_face.h"

class GameButton;
class Label;

// The list that a card is chosen from.
enum class ArtifactState {
  AS_None,
  AS_LevelUp,
  AS_Evolve,
  AS_EditArtifact,
  AS_ShowAdd,
  AS_ShowEmpty,
  AS_EditOther,
};

// What the cards share; the style "artifact-card" has its nodes.
class ArtifactCard : public Component {
 public:
  const ArtifactPtr& Artifact() const { return artifact_; }
  const Ref<Label>& NameLabel() const { return Text_Name; }
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  // Hides the card and gives false without a record, or without a row for it.
  bool Paint(ArtifactPtr data, bool isShowTeam);
  // Power, level and rank as numbers.
  void WriteFigures();

  ArtifactPtr artifact_;
  Action on_click_;
  RewardFace face_;
  Ref<Label> Text_Level;

 private:
  Ref<GameButton> GameButton_Bg;
  Ref<Image> Image_Glow;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Rect_Exp;
  Ref<Node> Rect_Rank;
  Ref<Label> Text_Rank;
  Ref<Label> Text_Name;
  Ref<Label> Text_Power;
  Ref<Node> Image_Team;
  Ref<Label> Text_Team;
};

class ArtifactItem1Script final : public ArtifactCard {
 public:
  static Ref<ArtifactItem1Script> GetArtifactItem2(Ref<Node> parent);

  void SetData(ArtifactPtr data, bool isShowTeam, Action callback = nullptr);
};

// A card to choose from, which is covered with the reason when it cannot be chosen.
class ArtifactItem2Script final : public ArtifactCard {
 public:
  static Ref<ArtifactItem2Script> GetArtifactItem2(Ref<Node> parent);

  // `canEvolve` counts for AS_Evolve, and `heroStar`, its wearer's, for AS_EditArtifact.
  void SetData(ArtifactPtr data, ArtifactState state, bool canEvolve, bool isShowTeam, int heroStar,
               Callback<void(const ArtifactPtr&)> callback = nullptr);
  void SetLightActive(bool active);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void ShowInfo() const;

  Ref<GameButton> GameButton_Info;
  Ref<Node> Rect_Light;
  Ref<Node> Image_NoTouch;
  Ref<Label> Text_NoTouch;
};

class ArtifactItemForBagScript final : public ArtifactCard {
 public:
  static Ref<ArtifactItemForBagScript> GetArtifactItemForBag(Ref<Node> parent);

  void SetData(ArtifactPtr data, Action callback = nullptr);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void ExplainMissingPicture() const;

  Ref<Image> Image_Plate;
  Ref<Image> Image_PowerBg;
  Ref<Label> Text_Desc;
  Ref<Node> Rect_New;
  Ref<GameButton> GameButton_VersionTip;
};

// One row of the inventory.
class ArtifactItemRow final : public Component {
 public:
  void Init();
  void Describe(Fields& fields) override;

  std::vector<Ref<ArtifactItem1Script>> mItemList;
};
