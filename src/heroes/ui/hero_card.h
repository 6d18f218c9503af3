// The painter behind both hero cards: frame, portrait, level, stars, ranks and talents. The style
// `hero-face` has the nodes.
#pragma once

#include <string_view>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/graphics/image.h"
#include "heroes/params.h"

class GameButton;
class Label;
struct ConfRelation;

class HeroCard : public Component {
 public:
  // 0 for an empty slot.
  int ID() const { return HeroData ? HeroData->ID : 0; }

  void Describe(Fields& fields) override;

  HeroPtr HeroData;
  OpenHeroInfoType openHeroInfoType = OpenHeroInfoType::None;
  int CurteamID = 0;

 protected:
  // These accept a part that the template leaves out.
  static void Show(const Ref<Node>& part, bool shown);
  template <class T>
  static void Show(const Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
  }

  void OnDisable() override;

  // Paints all but the portrait and gives the hero's element. An empty slot gives nothing and is
  // left blank, as is a hero whose rows are missing.
  Ptr<const ConfRelation> PaintFace(float talent_lift);
  void PaintEvolution(bool shown);
  void ShowIcon(const Ref<Image>& image, IconType type, std::string_view name);
  void OpenInfo(OpenHeroInfoType type, int team_id) const;

  Ref<GameButton> GameButton_HeroInfo;
  Ref<GameButton> GameButton_Question;
  Ref<Node> Image_NoData;
  Ref<Image> Image_AvatarBg;
  Ref<Image> Image_HeroIcon;
  Ref<Label> Text_HeroLevel;
  Ref<Node> blackRankTf;
  Ref<Node> Image_TalentLevel;
  // The cards name these two differently, and bind them themselves.
  Ref<Image> evolution_frame_;
  Ref<Image> family_icon_;
  RecordUnloadAssetsTable m_unloadTable;
  // The element's sign, for those who asked for it; a card may leave it out.
  Ref<Image> Image_ColorBlindness;

 private:
  using Marks = std::vector<Ref<Node>>;

  void PaintRanks(float talent_lift);
  void PaintSign();

  Ref<Image> Image_Bg;
  Ref<Node> Image_BalanceIcon;
  Ref<Label> Text_TalentLevel;
  Marks Image_Stars;
  Marks Image_BlackStar;
  Marks Image_YellowStar;
  Marks Image_BreakBgStar;
  Marks Image_BreakStar;
};
