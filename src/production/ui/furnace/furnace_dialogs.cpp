/*
 * Runs the furnace's dialogs: the consume dialog, the research result, the cost tip and the pages
 * of collected artifacts. A window receives its parameter in OnData and fills its nodes from the
 * formula's config row. In the consume dialog, OnData stores the parameter, UpdateView shows the
 * costs, and a confirm click checks them again against what the player owns before a request
 * leaves through FurnaceModel. MadeArtifacts supplies the record, page, cell and name functions
 * with which the CollectedPages template is instantiated here.
 */
#include "production/ui/furnace/furnace_dialogs.h"

#include <algorithm>

#include "artifacts/model/artifact_data.h"
#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/mode_models.h"
#include "common/jump_manager.h"
#include "config/tables/conf_artifact_formula.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_game_function.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_relation.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "production/model/artifact_furnace_data.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "production/ui/collected_pages.inl"
#include "production/ui/cost_item.h"
#include "production/ui/graded_picture.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/text_util.h"
#include "util/time_helper.h"

using namespace ProductionCosts;

namespace {

// Materials are won on the quest map.
void OfferQuests() {
  // The jump is only a callback given to ExplainShortfall. Inside it the quest point is set first,
  // so it is already in place when the quest screen is entered.
  ExplainShortfall("insufficient_resources_desc_001", [] {
    LogUtil::LogInfo("Off to the quest map for artifact materials");
    QuestMapModel::Instance().SetMineWarQuestPoint();
    JumpManager::Instance().EnterQuestScreen(false, 0, 0, false);
  });
}

}  // namespace

// ---- The consume dialog

using Consume = Window_BuildFurnaceConsumeScript;

Consume::Window_BuildFurnaceConsumeScript()
    : ConsumeWindow({"GameButton_Image", "Rect_Top/GameButton_Close"}, TrainGuideStep::kConfirm) {}

// The parameter is copied into members because the confirm click comes later and reads the type,
// snapshot and formula again. UpdateView relies on them too, so it has to run last.
void Consume::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  m_ConsumeType = param.ConsumeType;
  m_SCBuildingFurnace = param.SCBuildingFurnace;
  m_ConfArtifactFormula = param.ConfArtifactFormula;
  UpdateView();
}

// Needs m_ConfArtifactFormula to be set, since it is dereferenced without a test. Clearing the
// cells first keeps the costs of an earlier formula from standing beside the new ones.
void Consume::UpdateView() {
  HOTFIX(this);
  cells_->Clear();
  const ConfArtifactFormula& formula = *m_ConfArtifactFormula;
  Child<Label>("Rect_Top/Text_Title")->SetText(ToUpper(Tr(formula.trainningName)));
  SetIcon(Child<Image>("Rect_Artifact/Item/Icon"), IconType::TrainIcon, formula.trainningIcon);
  ShowFormulaGrade(Child<Image>("Rect_Artifact/Item/Frame"), Child("Rect_Artifact/Item/Rect_Stars"),
                   formula);
  Child<Label>("Rect_Artifact/Image_DescBg/Text")->SetText(Tr(formula.trainningDesc));
  const Ref<Label> time = Child<Label>("Rect_Artifact/Rect_Time/Text");
  const Ref<Label> confirm = Child<Label>("GameButton_Confirm/Text");
  const Ref<Node> none = Child("Rect_Consume/Rect_Resource/NoRequired");
  const Ref<Label> none_text = Child<Label>("Rect_Consume/Rect_Resource/NoRequired/Text");
  const Ref<Node> items = Child("Rect_Consume/Rect_Resource/Items");
  if (m_ConsumeType == FurnaceConsumeType::Craft) {
    time->SetText(
        Tr("artifact_craft_panel_desc_003", TimeHelper::ToTimeText4(formula.produceCostTime)));
    confirm->SetText(Tr("UI_Artifact_Window_BagScript_07"));
    none_text->SetText(Tr("artifact_research_panel_desc_001"));
    items->SetActive(true);
    // The note speaks of items only: a formula without item costs shows it even when resource
    // cells are added below.
    none->SetActive(formula.produceCostItem.empty());
    cells_->ShowWhatIsOwned(formula.produceCostItem, formula.produceCostItemNum);
    for (const auto& [resource, amount] :
         {std::pair{formula.produce1Resource, formula.produce1ResourceNum},
          std::pair{formula.produce2Resource, formula.produce2ResourceNum}}) {
      // A resource id of 0 or less means that this cost is unused. With produce1Resource 3 and
      // produce2Resource 0, just one resource cell is made.
      if (resource > 0) cells_->ResourceCell(resource)->IniteData({resource, amount});
    }
  } else if (m_ConsumeType == FurnaceConsumeType::Research) {
    time->SetText(Tr("blacksmith_research_panel_desc_002",
                     TimeHelper::ToTimeText4(formula.researchCostTime)));
    confirm->SetText(Tr("blacksmith_craft_panel_btn_002"));
    none_text->SetText(Tr("blacksmith_research_panel_desc_004"));
    // Research has no item costs, only one resource, so the note stays on and the item list stays
    // hidden.
    none->SetActive(true);
    items->SetActive(false);
    if (formula.researchResource > 0) {
      cells_->ResourceCell(formula.researchResource)
          ->IniteData({formula.researchResource, formula.researchCost});
    }
  }
}

int Consume::BuildingId() const {
  HOTFIX_RETURN(this);
  return m_SCBuildingFurnace->getBuilding()->getBuildingId();
}

// True from either check means the dialog has done its part, which includes handing a shortfall to
// another window. False, also the result for any other consume type, leaves the dialog open.
void Consume::OnConfirmClick() {
  HOTFIX(this);
  const bool done = m_ConsumeType == FurnaceConsumeType::Craft      ? ConfirmCraft()
                    : m_ConsumeType == FurnaceConsumeType::Research ? ConfirmResearch()
                                                                    : false;
  if (done) Close();
}

// Checks the second resource, then the items, then the first resource, and stops at the first
// shortfall without sending anything. The first resource comes last because its shortfall can be
// paid for and the payment leads straight to production; checked earlier, a player could pay while
// something else is still lacking.
bool Consume::ConfirmCraft() {
  HOTFIX_RETURN(this);
  const ConfArtifactFormula& formula = *m_ConfArtifactFormula;
  const PlayerModel& player = PlayerModel::Instance();
  const auto second = ConfGameResource::Get(formula.produce2Resource);
  // Owning exactly the amount is enough: with 50 needed, 50 passes and 49 leads to the mine
  // battle. Without a table row for the resource the check is skipped.
  if (second && player.GetTokForString(second->resType) < formula.produce2ResourceNum) {
    OfferMineBattle();
    return true;
  }
  const auto& items = formula.produceCostItem;
  const auto& needs = formula.produceCostItemNum;
  // Items and amounts belong together by index, so the loop may only run when both lists have the
  // same length; otherwise needs[i] could read past the end.
  if (items.size() == needs.size()) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (Owned(items[i]) >= needs[i]) continue;
      OfferQuests();
      return true;
    }
  }
  const auto first = ConfGameResource::Get(formula.produce1Resource);
  // A formula without resources and with broken item lists is not sent.
  if (!first && !second && items.size() != needs.size()) return false;
  // Copied into plain ints because the payment callback captures them by value. It then needs
  // neither this dialog nor the formula when it runs.
  const int building = BuildingId();
  const int sn = formula.sn;
  if (first) {
    const int64_t have = player.GetTokForString(first->resType);
    // Only a positive gap asks for payment: 500 needed and 320 owned leaves 180, while owning 500
    // or more goes on to the plain request.
    if (formula.produce1ResourceNum - have > 0) {
      OfferPayment(first->sn, formula.produce1ResourceNum, have,
                   {Owner::Forever(),
                    [building, sn](const ItemUses& paid) {
                      WindowManager::HideWindow(WindowType::Window_BuildFurnaceConsume);
                      // The exchange carries the building and the formula together with the
                      // payment, so the plain production request further down is not sent on this
                      // path.
                      HomeModel::CSExchangeFunc(FurnaceExchangeFunc::kProduction, {building, sn, 1},
                                                paid);
                    }},
                   nullptr);
      return true;
    }
  }
  FurnaceModel::CSFurnaceFurnaceEquipment(building, sn);
  return true;
}

// A formula whose research resource has no table row returns false and the dialog stays open. A
// shortfall leads to the mine battle, with no offer to pay as there is for the first resource in
// ConfirmCraft.
bool Consume::ConfirmResearch() {
  HOTFIX_RETURN(this);
  const ConfArtifactFormula& formula = *m_ConfArtifactFormula;
  const auto resource = ConfGameResource::Get(formula.researchResource);
  if (!resource) return false;
  if (PlayerModel::Instance().GetTokForString(resource->resType) < formula.researchCost) {
    OfferMineBattle();
  } else {
    FurnaceModel::CSFurnaceResearchItem(BuildingId(), formula.sn);
  }
  return true;
}

// ---- The research done

void Window_BuildFurnaceResearchDone::OnData() {
  HOTFIX(this);
  const auto formula = ConfArtifactFormula::Get(DataAs<int>());
  // An unknown sn ends here, before anything in the window is filled in.
  if (!formula) return;
  ShowResult(IconType::TrainIcon, formula->trainningIcon, Tr(formula->trainningName));
  ShowFormulaGrade(Child<Image>("Rect_Artifact/Item/Frame"), Child("Rect_Artifact/Item/Rect_Stars"),
                   *formula);
}

// ---- The cost tip

void Window_BuildFurnaceCostConsumeTip::OnData() {
  HOTFIX(this);
  cells_->Clear();
  // The member shares ownership of the row's data, so it outlives this call. The formula reference
  // below is taken from it and must not be used after the pointer is replaced.
  m_ArtifactFurnaceData = DataAs<Param>();
  const ConfArtifactFormula& formula = m_ArtifactFurnaceData->ConfArtifactFormula();
  Child("Rect_Resources/Rect_Resource/NoRequired")->SetActive(formula.produceCostItem.empty());
  cells_->ShowWhatIsLeft(*m_ArtifactFurnaceData, formula.produceCostItem,
                         formula.produceCostItemNum,
                         {{formula.produce1Resource, formula.produce1ResourceNum},
                          {formula.produce2Resource, formula.produce2ResourceNum}});
}

// ---- A collected artifact

void BuildFurnaceArtifactItemScript::SetData(const ArtifactPtr& artifact) {
  // A missing artifact or table row returns early, leaving the card's picture and visibility as
  // they were. Otherwise the dereferenced row selects the other overload, which only paints, and
  // Show follows.
  HOTFIX(this, artifact);
  if (!artifact || !artifact->ConfArtifacts) return;
  SetData(*artifact->ConfArtifacts);
  Show();
}

void BuildFurnaceArtifactItemScript::SetData(const ConfArtifacts& artifact) {
  HOTFIX(this, artifact);
  Paint(artifact.relation, artifact.name, artifact.star, IconType::ArtifactIcon, artifact.itemIcon);
}

// ---- The collected artifacts

MadeArtifacts::Record MadeArtifacts::Make(int sn) {
  // The record can end up without a table row when the sn is unknown, which is why OpenPage, Name
  // and the card's SetData test ConfArtifacts.
  HOTFIX_RETURN(nullptr, sn);
  auto artifact = std::make_shared<ArtifactData>();
  artifact->SetArtifactDataBySn(sn, 0);
  return artifact;
}

// The artifact itself must not be null; only its table row is tested. On false neither callback
// has been handed on, so no page will call them.
bool MadeArtifacts::OpenPage(const Record& artifact, Action ok, Action ok_all) {
  HOTFIX_RETURN(nullptr, artifact, ok, ok_all);
  if (!artifact->ConfArtifacts) return false;
  WindowManager::ShowWindow(WindowType::Window_ArtifactInfo,
                            ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                              .ArtifactData = artifact,
                                              .OKClick = std::move(ok),
                                              .OKAllClick = std::move(ok_all)});
  return true;
}

// Fill and Name are defined further down. That is fine here, as the header declares them and the
// instantiation needs only the declarations.
template class CollectedPages<MadeArtifacts>;

void BuildFurnaceArtifactItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void BuildFurnaceArtifactItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void MadeArtifacts::Fill(Cell& cell, const Record& artifact) {
  HOTFIX(nullptr, cell, artifact);
  cell.SetData(artifact);
}

// Null artifacts and missing rows give an empty string. The name is returned as the table holds
// it, without passing through Tr.
std::string MadeArtifacts::Name(const Record& artifact) {
  HOTFIX_RETURN(nullptr, artifact);
  return artifact && artifact->ConfArtifacts ? artifact->ConfArtifacts->name : std::string();
}
