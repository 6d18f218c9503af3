#include "production/ui/furnace/build_furnace_window.h"

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_artifact_formula.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "guide/model/guide_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/artifact_furnace_data.h"
#include "production/ui/furnace/build_furnace_item.h"
#include "production/ui/production_rows.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"

using Furnace = Window_BuildFurnaceScript;

namespace {

constexpr int kRowsAboveTheWorking = 2;
constexpr Vec2 kTokenTipOffset{0, -0.7F};
constexpr float kTipPivot = 0.5F;
constexpr char kIron[] = "Rect_Top/Rect_Mineral";
constexpr char kOre[] = "Rect_Top/Rect_Ore";

float Share(int64_t amount, int64_t capacity) {
  return static_cast<float>(amount) / static_cast<float>(std::max<int64_t>(capacity, 1));
}

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace

void Furnace::OnInit() {
  _artifactFurnaceData = std::make_shared<ArtifactFurnaceData>();
  Bind(iron_num_, "Rect_Top/Rect_Mineral/Text_MineralNum");
  Bind(iron_bar_, "Rect_Top/Rect_Mineral/Slider_SliderMineral");
  Bind(ore_num_, "Rect_Top/Rect_Ore/Text_OreNum");
  Bind(output_, "Image_Satistics_Bg");
  Bind(output_text_, "Image_Satistics_Bg/Text");
  Bind(list_, "Rect_UI/ScrollView");
  list_->SetSettings(
      {.recycle_before = 500, .create_before = 400, .recycle_after = 5600, .create_after = 5500});
  list_->Init<BuildFurnaceItemScript>(0, "Item", {this, &Furnace::FillRow});
}

void Furnace::OnData() {
  m_Param = DataAs<Param>();
  m_IsCraftingClick = m_IsLongPress = m_IsRefreshToken = false;
  FurnaceModel& model = FurnaceModel::Instance();
  m_SCBuildingFurnace = model.GetBuildingFurnace(m_Param.BuildingID);
  m_ConfArtifactFormulas = model.GetConfArtifactFormulas(m_Param.BuildingLevel);
  // Without the building's snapshot there is nothing to show yet.
  list_->SetCount(m_SCBuildingFurnace ? static_cast<int>(m_ConfArtifactFormulas.size()) : 0);
  const int at = m_SCBuildingFurnace ? model.GetFurnaceingIndex(m_Param.BuildingID) : 0;
  list_->JumpTo(at <= kRowsAboveTheWorking ? 0 : at - kRowsAboveTheWorking);
  list_->SetDraggable(!GuideManager::Instance().IsGuide());
  ShowSatisticsInfo();
}

void Furnace::OnOpen() {
  CloseOnClick("Rect_UI/Rect_UITop/GameButton_Close");
  OnClick(kIron, [this] { ShowTokenTip(true); });
  OnClick(kOre, [this] { ShowTokenTip(false); });
  OnClick("Image_Satistics_Bg/Button_Satistics", &Furnace::ClickCollect);
  SetIcon(Child<Image>("Rect_Top/Rect_Mineral/Image_Mineral"), IconType::Token,
          "icon_resource_iron");
  SetIcon(Child<Image>("Rect_Top/Rect_Ore/Image_Ore"), IconType::Token, "icon_resource_ore");
  InitTokenUI();

  Listen(ApplicationCMD::REFRESH_TOKEN, [this] {
    if (std::exchange(m_IsRefreshToken, false)) InitTokenUI();
  });
  const auto refresh = [this](const Payload&) { RefreshAllShownItem(); };
  Listen<Payload>(ApplicationCMD::SCFurnaceResearchComplete, refresh);
  Listen<Payload>(ApplicationCMD::SCFurnaceDrawResearchItem, refresh);
  Listen<Payload>(ApplicationCMD::SCFurnaceDrawEquipment, refresh);
  Listen<Payload>(ApplicationCMD::SCFurnaceAddEquipment, [this](const Payload&) {
    ShowOutputInfo(_artifactFurnaceData);
    RefreshAllShownItem();
  });
  Listen<Payload>(ApplicationCMD::TRAIN_BUILDING_TIMER, [this](const Payload&) {
    if (m_IsCraftingClick) return;
    ShowSatisticsInfo();
    RefreshAllShownItem();
  });
  Listen<Payload>(ApplicationCMD::SCFurnaceCancelBuild,
                  [this](const Payload&) { ShowOutputInfo(_artifactFurnaceData); });
  Listen<Payload>(ApplicationCMD::REFRESH_TRAIN_TOKEN, &Furnace::OnRefreshFurnaceToken);
}

void Furnace::InitTokenUI() {
  const PlayerModel& player = PlayerModel::Instance();
  iron_bar_->SetValue(Share(player.Mineral(), player.Max_Mineral()));
  iron_num_->SetText(player.GetTokText(TokenType::Mineral));
  ore_num_->SetText(player.GetTokText(TokenType::Ore));
}

void Furnace::ShowToken(int64_t iron, int64_t ore) {
  iron_num_->SetText(NumHelper::ToNumberString(iron));
  iron_bar_->SetValue(Share(iron, PlayerModel::Instance().Max_Mineral()));
  ore_num_->SetText(NumHelper::ToNumberString(ore));
}

void Furnace::OnRefreshFurnaceToken(const Payload& data) {
  // The training ground posts the same event with its own record.
  const auto* furnace = data.If<std::shared_ptr<ArtifactFurnaceData>>();
  if (!furnace || !*furnace) return;
  ShowToken((*furnace)->GetRemainTokenNum(TokenType::Mineral),
            (*furnace)->GetRemainTokenNum(TokenType::Ore));
  ShowOutputInfo(*furnace);
}

void Furnace::FillRow(BuildFurnaceItemScript& row, int index) {
  const bool is_last = FurnaceModel::Instance().HasPreviewRow(m_Param.BuildingLevel) &&
                       index == std::ssize(m_ConfArtifactFormulas) - 1;
  row.SetData(m_ConfArtifactFormulas.at(index), m_SCBuildingFurnace, m_Param.BuildingLevel, is_last,
              {this, [this](bool clicked) { m_IsCraftingClick = clicked; }},
              {this, [this](bool held) { m_IsLongPress = held; }});
}

void Furnace::RefreshAllShownItem() {
  if (m_IsLongPress) return;
  m_IsRefreshToken = true;
  list_->Refresh();
}

void Furnace::ShowSatisticsInfo() {
  if (m_SCBuildingFurnace) {
    for (const auto& formula : m_ConfArtifactFormulas) {
      _artifactFurnaceData->SetArtifactFurnaceData(m_SCBuildingFurnace, m_Param.BuildingLevel,
                                                   formula);
      if (_artifactFurnaceData->FurnaceState() != FurnaceState::Crafting) continue;
      _produceCostTime = static_cast<float>(formula->produceCostTime);
      return ShowOutputInfo(_artifactFurnaceData);
    }
  }
  output_->SetActive(false);
}

void Furnace::ShowOutputInfo(const std::shared_ptr<ArtifactFurnaceData>& data) {
  if (!data || !_artifactFurnaceData->HasFormula() ||
      _artifactFurnaceData->FurnaceState() != FurnaceState::Crafting) {
    return output_->SetActive(false);
  }
  const auto time = FurnaceModel::Instance().GetBuildingTimeData(m_Param.BuildingID);
  const auto snapshot = FurnaceModel::Instance().GetBuildingFurnace(m_Param.BuildingID);
  const int left = (time ? time->endTime : data->EndTime) - Now();
  const int waiting = snapshot ? static_cast<int>(snapshot->getEquipmentIds().size()) : 0;
  const int coming = left < 1 || _produceCostTime <= 0
                         ? 0
                         : static_cast<int>(std::ceil(static_cast<float>(left) / _produceCostTime));
  output_->SetActive(waiting > 0);
  output_text_->SetText(Tr("train_collect_txt", waiting, waiting + coming));
  _artifactFurnaceData = data;
}

void Furnace::ClickCollect() {
  const auto snapshot = FurnaceModel::Instance().GetBuildingFurnace(m_Param.BuildingID);
  if (!snapshot || snapshot->getEquipmentIds().empty()) return;
  FurnaceModel::Instance().CSFurnaceDrawCollect(m_Param.BuildingID);
  output_->SetActive(false);
}

void Furnace::ShowTokenTip(bool iron) {
  const std::string title = Tr(iron ? "ui_tips_title_Iron" : "ui_tips_title_Ores");
  const std::string text =
      iron ? Tr("ui_tips_content_Iron",
                NumHelper::ToNumberString(PlayerModel::Instance().Max_Mineral()))
           : Tr("ui_tips_content_tips_ore");
  TipManager::ShowCommonTip(
      title, text, Child(iron ? kIron : kOre)->WorldPosition() + kTokenTipOffset, kTipPivot);
}
