/*
 * Chooses a lettering material by place and puts it on a label; Apply loads what MaterialOf names
 * from the materials folder.
 */
#include "common/rank_place_text.h"

#include <string>

#include "assets/loading/resources_manager.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"

namespace {

constexpr char kFolder[] = "assets/gameassets/materials/";

}  // namespace

std::string RankPlaceText::MaterialOf(int place) {
  HOTFIX_RETURN(nullptr, place);
  static constexpr const char* kPodium[] = {"Fonts & Materials/Lalezar_Regular SDF_Rank1",
                                            "Fonts & Materials/Lalezar_Regular SDF_Rank2",
                                            "Fonts & Materials/Lalezar_Regular SDF_Rank3"};
  // Places count from 1 and the array from 0, so place 1 takes entry 0. Zero, negative places and
  // 4 upwards get the last name.
  return place >= 1 && place <= 3 ? kPodium[place - 1]
                                  : "Fonts & Materials/Lalezar_Regular SDF_HeroListInfoLevel2";
}

void RankPlaceText::Apply(Label& text, int place) {
  HOTFIX(nullptr, text, place);
  const std::shared_ptr<Material> lettering =
      ResourcesManager::Instance().LoadMaterial(kFolder + MaterialOf(place));
  // If the material does not load, the label keeps its lettering.
  if (lettering) text.SetLettering(*lettering);
}
