// The lines that describe an artifact, one stat or one skill each, and the fade of its picture.
#pragma once

#include <string>
#include <string_view>

#include "artifacts/model/artifact_data.h"
#include "summon/ui/color_controls.h"

class Label;
struct ConfArtifactSkill;

// With the skill's strength in whole percent.
std::string ArtifactSkillText(const ConfArtifactSkill& skill);

class ArtifactPropertyItemScript final : public Component {
 public:
  static Ref<ArtifactPropertyItemScript> GetArtifactPropertyItem(Ref<Node> parent);

  // `isShowGray` shows a gain of nothing, and `isAdd` counts the gain into the value.
  void SetData(std::string_view iconName, int value, int addValue, bool isShowGray, bool isAdd);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> Image_Icon;
  Ref<Label> Text_Value;
  Ref<Label> Text_Add;
};

// Attack, defence and health at `level`, each with what `addLevel` more levels add.
void AddArtifactFigureLines(const Ref<Node>& rows, const ConfArtifacts& kind, int level,
                            int addLevel);

// The skill that rank `index` unlocks. A line stays hidden when any of its data is missing.
class ArtifactSkillLine : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  bool Fill(int index, const ArtifactPtr& artifact, Ptr<const ConfArtifacts> row, int skillId);
  void ShowLocked(bool locked);

  Ref<Image> Image_Bg;
  Ref<Label> Text_Desc;

 private:
  Ref<Node> Rect_Level;
  Ref<Label> Text_Index;
};

// For the info windows: as high as its text.
class ArtifactEvolveSkillItem1Script final : public ArtifactSkillLine {
 public:
  void SetData(int index, const ArtifactPtr& artifact, Ptr<const ConfArtifacts> row, int skillId);
};

// For the evolution windows: highlights the skill that is being gained.
class ArtifactEvolveSkillItem2Script final : public ArtifactSkillLine {
 public:
  enum Type : int { kPreview = 1, kResult };

  void SetData(int index, int type, const ArtifactPtr& artifact, Ptr<const ConfArtifacts> row,
               int skillId);

  void Describe(Fields& fields) override;

 private:
  Ref<Node> Rect_Selected;
};

struct ArtifactColorControl final : ImageColorControl {
  ArtifactColorControl() : ImageColorControl("ArtifactImage") {}

  void PlayAnimation(std::string_view animName, Action callback);
};
