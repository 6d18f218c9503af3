// The cards of summoning. SummonHeroItemScript is a card of the result list: a hero, troop,
// artifact or item.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class Image;
class Label;
struct ConfArtifacts;
struct ConfHero;
struct ConfItem;
struct ConfRelation;
struct ConfTroops;

class SummonHeroItemScript final : public Component {
 public:
  void SetData(const ConfHero& hero);
  void SetTroopData(const ConfTroops& troop);
  void SetArtifactData(const ConfArtifacts& artifact);
  void SetItemData(const ConfItem& item, int itemNum);
  // The label of a hero that a harvest pool gave on top.
  void SetExtraSummonText(bool isExtraSummon);
  void Show();
  void Hide();
  // The names of a result are drawn at one size: the scale that the longest of `names` needs on
  // this card, and the card's name drawn at it.
  float NameScale(std::span<const std::string> names);
  void FitName(float scale);

  void Describe(Fields& fields) override;

 private:
  enum class Part { kTroops, kHero, kArtifact, kItem };
  void ShowPart(Part part);
  // Frame, name, stars and element of a unit; an item uses the neutral element and no stars.
  void DrawFrame(const ConfRelation* relation, std::string_view name, int star);
  void SetLabel(std::string_view key);

  Ref<Image> Image_Bg, Image_AvatarBg, Image_Type, Image_Icon, Image_Quality;
  Ref<Image> Image_ArtifactIcon, Image_ItemIcon;
  Ref<Label> Text_Name, Text_ItemNum, Text_Text_MonthHero, Text_Text_ExtraSummonHero;
  Ref<Node> Text_MonthHero, Text_ExtraSummonHero;
  std::vector<Ref<Image>> Image_Stars;
  std::vector<Ref<Image>> TroopList;
};
