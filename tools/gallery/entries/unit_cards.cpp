/*
 * Lays out troop cards and artifact cards on a sheet in the tip layer, one picture for each
 * family, with no window opened. Each showing makes a new sheet, fills its Cards and Lines
 * containers, and leaves it standing for the picture. The artifacts are made up on the spot, while
 * some troops come from the player's model, so the troop picture also depends on what the account
 * holds.
 */
#include <vector>

#include "artifacts/ui/artifact_cards.h"
#include "artifacts/ui/artifact_lines.h"
#include "assets/asset_resource_manager.h"
#include "tools/gallery/gallery.h"
#include "troops/model/troop_model.h"
#include "troops/ui/troop_buff.h"
#include "troops/ui/troop_item.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

Ref<Node> Sheet() {
  return InstantiateUI("Items/CellSheet", LayerManager::GetLayerContainer(LayerType::TipLayer));
}

void ShowTroops(Driver&) {
  const Ref<Node> sheet = Sheet();
  const auto add = [&](TroopPtr troop, const TroopCardOptions& options) {
    const auto card = TroopsItem_New::GetTroopsItem(sheet->Child("Cards"));
    card->InitUI(std::move(troop), options);
    return card;
  };
  for (const TroopPtr& troop : TroopModel::Instance().GetAllValues()) {
    add(troop, {.type = OpenTroopItemType::FromTroopLevelUp, .isShowTeam = true});
  }
  for (const int sn : {1, 2201, 3301, 4401, 4690, 5101, 5201, 5301, 5401}) {
    add(TroopData::Preview(sn, 5, 2), {});
  }
  add(TroopData::Preview(5501), {})->SetItemBright(true);
  TroopBuffScript::GetBuffItem(sheet->Child("Lines"))->InitBuff("icon_Troop_atk", 12, 3);
  TroopBuffScript::GetBuffItem(sheet->Child("Lines"))->InitBuff("icon_Troop_mana", 8, 0, true);
}

// Each call makes a separate artifact, so two cards with the same sn share no data.
ArtifactPtr Sample(int sn) {
  const auto artifact = std::make_shared<ArtifactData>();
  artifact->SetArtifactDataBySn(sn, 12, 1);
  return artifact;
}

void ShowArtifacts(Driver&) {
  const Ref<Node> sheet = Sheet();
  const Ref<Node> lines = sheet->Child("Lines");
  const auto row = InstantiateUI("Window_Artifact/ArtifactItemRow", lines)->Get<ArtifactItemRow>();
  std::vector<Ref<Label>> names;
  // The index walks the row's own cards: 5101 fills card 0 and 2690 card 4. With fewer than five
  // cards at() throws, and Exhibit reports that as a problem.
  for (int index = 0; const int sn : {5101, 4201, 3301, 5401, 2690}) {
    const Ref<ArtifactItem1Script>& card = row->mItemList.at(index++);
    card->SetData(Sample(sn), true);
    // Kept until all five names are set, because the labels are fitted together after the loop.
    names.push_back(card->NameLabel());
    ArtifactItem2Script::GetArtifactItem2(sheet->Child("Cards"))
        ->SetData(Sample(sn), ArtifactState::AS_Evolve, sn != 3301, true, 0);
  }
  // As the inventory draws its row.
  FitLabelsAlike(names);
  const ArtifactPtr crown = Sample(5501);
  ArtifactItemForBagScript::GetArtifactItemForBag(lines)->SetData(crown);
  ArtifactPropertyItemScript::GetArtifactPropertyItem(lines)->SetData("icon_Troop_atk", 120, 15,
                                                                      false, true);
  // Ranks count from 1 and SkillIds from 0: rank 3 reads element 2, so the crown needs three
  // skills or at() throws.
  for (int rank = 1; rank <= 3; ++rank) {
    InstantiateUI("Window_Artifact/ArtifactEvolveSkillItem1", lines)
        ->Require<ArtifactEvolveSkillItem1Script>()
        ->SetData(rank, crown, crown->ConfArtifacts, crown->SkillIds.at(rank - 1));
    InstantiateUI("Window_Artifact/ArtifactEvolveSkillItem2", lines)
        ->Require<ArtifactEvolveSkillItem2Script>()
        ->SetData(rank, ArtifactEvolveSkillItem2Script::kPreview, crown, crown->ConfArtifacts,
                  crown->SkillIds.at(rank - 1));
  }
}

}  // namespace

void AddUnitCardsEntries(Gallery& gallery) {
  gallery.Other("troop-cards", ShowTroops).Once();
  gallery.Other("artifact-cards", ShowArtifacts).Once();
}
