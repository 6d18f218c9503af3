#include "production/ui/furnace/build_furnace_item.h"

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_artifact_formula.h"
#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "production/ui/production_rows.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/layout/price_fitters.h"
#include "util/time_helper.h"

using Row = BuildFurnaceItemScript;

namespace {

constexpr int kGuideFormula = 1;

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }
FurnaceModel& Furnaces() { return FurnaceModel::Instance(); }

}  // namespace

void Row::Describe(Fields& fields) {
  fields("Rect_Outline", Rect_Outline);
  fields("Image_ArtifactIcon", Image_ArtifactIcon);
  fields("Text_ArtifactName", Text_ArtifactName);
  fields("Text_ArtifactNum", Text_ArtifactNum);

  fields("Rect_Lock", Rect_Lock);
  fields("Text_LockTitle", Text_LockTitle);
  fields("Text_LockDesc", Text_LockDesc);
  fields("Image_Lock", Image_Lock);
  fields("Rect_ResearchParent", Rect_ResearchParent);
  fields("Rect_Research", Rect_Research);
  fields("Text_ResearchDesc", Text_ResearchDesc);
  fields("GameButton_Research", GameButton_Research);
  fields("Rect_Researching", Rect_Researching);
  fields("Text_ResearchingDesc", Text_ResearchingDesc);
  fields("Text_ResearchingTime", Text_ResearchingTime);
  fields("GameButton_Researching", GameButton_Researching);
  fields("Text_ResearchingGemNum", Text_ResearchingGemNum);
  fields("AdaptiveCostButton1_Researching", AdaptiveCostButton1_Researching);
  fields("Rect_ResearchWaiting", Rect_ResearchWaiting);
  fields("Rect_ResearchDone", Rect_ResearchDone);
  fields("Text_ResearchDoneDesc", Text_ResearchDoneDesc);
  fields("GameButton_ResearchDone", GameButton_ResearchDone);
  fields("Rect_CraftParent", Rect_CraftParent);
  fields("Rect_Craft", Rect_Craft);
  fields("Text_CraftDesc", Text_CraftDesc);
  fields("GameButton_Craft", GameButton_Craft);
  fields("Rect_Crafting", Rect_Crafting);
  fields("Text_CraftingDesc", Text_CraftingDesc);
  fields("Text_CraftingTime", Text_CraftingTime);
  fields("GameButton_CraftingAdd", GameButton_CraftingAdd);
  fields("Rect_CraftingNum", Rect_CraftingNum);
  fields("Text_CraftingNum", Text_CraftingNum);
  fields("GameButton_CraftingDel", GameButton_CraftingDel);
  fields("GameButton_Crafting", GameButton_Crafting);
  fields("GameButton_CraftingFree", GameButton_CraftingFree);
  fields("Text_CraftingGemNum", Text_CraftingGemNum);
  fields("AdaptiveCostButton1_Crafting", AdaptiveCostButton1_Crafting);
  fields("Rect_CraftDone", Rect_CraftDone);
  fields("Text_CraftDoneDesc", Text_CraftDoneDesc);
  fields("GameButton_CraftDone", GameButton_CraftDone);
}

void Row::OnCreate() {
  GameButton_Research->on_click.Add(this, &Row::ClickResearch);
  GameButton_Researching->on_click.Add(
      this, [this] { Furnaces().CSCompleteFurnaceResearch(m_BuildingId, true); });
  GameButton_ResearchDone->on_click.Add(this,
                                        [this] { Furnaces().CSFurnaceDrawCollect(m_BuildingId); });
  GameButton_Craft->on_click.Add(this, &Row::ClickCraft);
  GameButton_Crafting->on_click.Add(
      this, [this] { Furnaces().CSCompleteFurnaceFurnaceEquipment(m_BuildingId, true); });
  GameButton_CraftingFree->on_click.Add(this, &Row::ClickCraftingFree);
  GameButton_CraftDone->on_click.Add(this,
                                     [this] { Furnaces().CSFurnaceDrawCollect(m_BuildingId); });
  GameButton_CraftingAdd->on_click.Add(this, [this] { ClickCount(true); });
  GameButton_CraftingAdd->onPress.Add(
      this, [this](bool held, int repeat) { PressCount(true, held, repeat); });
  GameButton_CraftingDel->on_click.Add(this, [this] { ClickCount(false); });
  GameButton_CraftingDel->onPress.Add(
      this, [this](bool held, int repeat) { PressCount(false, held, repeat); });
}

void Row::SetData(Ptr<const ConfArtifactFormula> formula,
                  std::shared_ptr<msg::SCBuildingFurnace> snapshot, int buildingLevel,
                  bool isLastItem, Flag onCraftingClick, Flag onLongPress) {
  m_ConfArtifactFormula = std::move(formula);
  m_ArtifactId = m_ConfArtifactFormula->sn;
  m_SCBuildingFurnace = std::move(snapshot);
  m_BuildingId = m_SCBuildingFurnace->getBuilding()->getBuildingId();
  m_BuildingLevel = buildingLevel;
  m_IsLastItem = isLastItem;
  m_CraftingClickCallback = std::move(onCraftingClick);
  m_LongPressCallback = std::move(onLongPress);
  m_CraftingClick = false;
  m_ArtifactFurnaceData = std::make_shared<ArtifactFurnaceData>();
  SetArtifactFurnaceData();
  UpdateView();
  GetNode().SetActive(true);
  if (m_ArtifactId == kGuideFormula) {
    GuideManager& guide = GuideManager::Instance();
    guide.Add(TrainGuideStep::kTrainButton, &GameButton_Craft->GetNode());
    guide.Add(TrainGuideStep::kFreeFinish, &GameButton_CraftingFree->GetNode());
  }
}

void Row::SetArtifactFurnaceData() {
  m_CraftingCurNum = m_CraftingMaxNum = 0;
  m_ArtifactFurnaceData->SetArtifactFurnaceData(m_SCBuildingFurnace, m_BuildingLevel,
                                                m_ConfArtifactFormula);
  m_FurnaceState = m_ArtifactFurnaceData->FurnaceState();
  if (m_FurnaceState != FurnaceState::Crafting) return;
  const int left = m_ArtifactFurnaceData->EndTime - Now();
  if (left > 0)
    m_CraftingCurNum = ProductionRows::UnitsIn(left, m_ConfArtifactFormula->produceCostTime);
  m_CraftingMaxNum = m_ArtifactFurnaceData->CanCraftNum() + m_CraftingCurNum;
}

void Row::UpdateView() {
  const ConfArtifactFormula& formula = *m_ConfArtifactFormula;
  SetIcon(Image_ArtifactIcon, IconType::TrainIcon, formula.trainningIcon);
  Text_ArtifactName->SetText(Tr(formula.trainningName));
  Text_ArtifactName->SetTint(m_FurnaceState == FurnaceState::Lock ? ProductionRows::kLockedName
                                                                  : kWhite);
  for (const Ref<Label>& desc : {Text_ResearchDesc, Text_CraftDesc, Text_LockDesc})
    desc->SetText(Tr(formula.trainningDesc));
  Text_ArtifactNum->GetNode().SetActive(false);
  Text_LockTitle->SetText(Tr("blacksmith_craft_panel_desc_006", formula.trainLevel));
  ProductionRows::SetPreview(GetNode(), Rect_Outline, m_IsLastItem);
  SetFurnaceState();
  SetResearching();
  SetCraftingNum();
  SetCraftingButton();
}

void Row::SetFurnaceState() {
  using enum ::FurnaceState;
  if (m_FurnaceState == None) return;
  const bool busy = Furnaces().IsWorking(m_BuildingId, m_ArtifactId);
  Rect_Lock->SetActive(m_FurnaceState == Lock);
  Image_Lock->SetActive(m_FurnaceState == Lock || m_FurnaceState == ResearchWaiting || busy);
  Rect_ResearchParent->SetActive(m_FurnaceState >= Research && m_FurnaceState <= ResearchDone);
  Rect_Research->SetActive(m_FurnaceState == Research);
  Rect_Researching->SetActive(m_FurnaceState == Researching);
  Rect_ResearchWaiting->SetActive(m_FurnaceState == ResearchWaiting);
  Rect_ResearchDone->SetActive(m_FurnaceState == ResearchDone);
  Rect_CraftParent->SetActive(m_FurnaceState >= Craft);
  Rect_Craft->SetActive(m_FurnaceState == Craft);
  Rect_Crafting->SetActive(m_FurnaceState == Crafting);
  Rect_CraftDone->SetActive(m_FurnaceState == CraftDone);
  GuideManager& guide = GuideManager::Instance();
  if (m_FurnaceState == Crafting) {
    GameButton_Crafting->GetNode().SetActive(!guide.IsGuide());
    GameButton_CraftingFree->GetNode().SetActive(guide.IsGuide());
  } else if (m_FurnaceState == CraftDone && guide.Id() == ForgeGuideStep::kFreeFinish) {
    Furnaces().CSFurnaceDrawCollect(m_BuildingId);
    guide.Next();
  }
}

void Row::SetResearching() {
  if (m_FurnaceState != FurnaceState::Researching) return;
  const int left = m_ArtifactFurnaceData->EndTime - Now();
  Text_ResearchingTime->SetText(TimeHelper::ToTimeText4(left));
  Text_ResearchingGemNum->SetText(std::to_string(FurnaceModel::GetBuildingSkipCost(
      1, m_ConfArtifactFormula->researchSkipCost, left,
      m_ArtifactFurnaceData->EndTime - m_ArtifactFurnaceData->StartTime)));
  AdaptiveCostButton1_Researching->Init();
}

void Row::SetCraftingNum() {
  if (m_FurnaceState != FurnaceState::Crafting) return;
  Text_CraftingDesc->SetText(Tr("artifact_craft_panel_desc_001", std::max(m_CraftingCurNum, 1)));
  Text_CraftingNum->SetText(ProductionRows::MoreText(m_CraftingMaxNum - m_CraftingCurNum));
}

void Row::SetCraftingButton() {
  if (m_FurnaceState != FurnaceState::Crafting) return;
  const int left = m_ArtifactFurnaceData->EndTime - Now();
  Text_CraftingTime->SetText(TimeHelper::ToTimeText4(left));
  Text_CraftingGemNum->SetText(std::to_string(FurnaceModel::GetBuildingSkipCost(
      m_CraftingCurNum, m_ConfArtifactFormula->produceSkipCost, left,
      m_ArtifactFurnaceData->EndTime - m_ArtifactFurnaceData->StartTime)));
  AdaptiveCostButton1_Crafting->Init();
}

void Row::OnUpdate() {
  if (!m_ArtifactFurnaceData || !m_ConfArtifactFormula) return;
  if (m_CraftingClick && ProductionRows::IsQuietAfter(m_CraftingClickTime)) {
    m_CraftingClick = false;
    m_CraftingClickCallback(false);
  }
  if (!ProductionRows::IsTimerFrame()) return;
  SetResearching();
  SetCraftingNum();
  if (!GuideManager::Instance().IsForceGuide()) SetCraftingButton();
}

void Row::OpenConsume(FurnaceConsumeType type) const {
  WindowManager::ShowWindow(
      WindowType::Window_BuildFurnaceConsume,
      BuildFurnaceConsumeParam{type, m_SCBuildingFurnace, m_ConfArtifactFormula});
}

void Row::ClickResearch() { OpenConsume(FurnaceConsumeType::Research); }

void Row::ClickCraft() {
  OpenConsume(FurnaceConsumeType::Craft);
  GuideManager::Instance().NextIfGuide();
}

void Row::ClickCraftingFree() {
  // TODO(guide): in the offline tutorial apply GuideOfflineManager's add-equipment push, a
  // production timer of 0 and its draw reply instead, and move the guide on
  msg::CSCompleteFurnaceFurnaceEquipment request;
  request.setBuildingId(m_BuildingId);
  Net::Send(request, true);
}

void Row::ClickCount(bool add) {
  m_CraftingClick = true;
  m_CraftingClickTime = Clock::RealTime();
  m_CraftingClickCallback(true);
  add ? AddOne(1) : RemoveOne(1);
}

void Row::PressCount(bool add, bool held, int repeat) {
  m_LongPressCallback(held);
  if (!held) return SendCount();
  add ? AddOne(repeat) : RemoveOne(repeat);
}

void Row::AddOne(int repeat) {
  if (m_FurnaceState != FurnaceState::Crafting) return;
  if (m_CraftingCurNum >= m_CraftingMaxNum)
    return WindowManager::ShowWindow(WindowType::Window_CostConsumeTip, m_ArtifactFurnaceData);
  Reserve(1, repeat);
}

void Row::RemoveOne(int repeat) {
  if (m_FurnaceState != FurnaceState::Crafting) return;
  if (m_CraftingCurNum < 2) {
    return ProductionRows::AskToStop(
        "stop_training_artifact_title_001", "stop_training_artifact_desc_001",
        "UI_Artifact_Window_BagScript_07", {this, [this] { StopProduction(); }});
  }
  if (m_ArtifactFurnaceData->IsTokenMax()) {
    return ProductionRows::AskToRemove("UI_Artifact_Window_BagScript_07",
                                       {this, [this] {
                                          // The storage has no room for what
                                          // comes back, so it is not counted.
                                          --m_CraftingCurNum;
                                          m_CraftingClickCallback(false);
                                          SendCount();
                                        }});
  }
  Reserve(-1, repeat);
}

void Row::Reserve(int units, int repeat) {
  m_ArtifactFurnaceData->ChangeCraftData(-units);
  m_CraftingCurNum += units;
  SetCraftingNum();
  SetCraftingButton();
  if (ProductionRows::SendsAt(repeat)) SendCount();
}

void Row::StopProduction() {
  m_CraftingClickCallback(false);
  m_ArtifactFurnaceData->ChangeCraftData(0);
  m_CraftingCurNum = 0;
  FurnaceModel::CSFurnaceChangeCount(m_BuildingId, 0);
}

void Row::SendCount() const {
  if (m_FurnaceState != FurnaceState::Crafting || m_CraftingCurNum < 0) return;
  FurnaceModel::CSFurnaceChangeCount(m_BuildingId, m_CraftingCurNum);
}
