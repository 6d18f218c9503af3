/*
 * Shows the forge of one building: a list of formula rows, the food and iron counters, and a panel
 * of items waiting to be collected. Opening data loads the formulas and the snapshot, fills the
 * list and then looks for the running production, which the panel follows. Afterwards the window
 * is driven by notifications, which redraw the rows, the panel or the counters. Rows report clicks
 * and held buttons through two flags, and the refreshes check these so that a count being edited
 * isn't overwritten.
 */
#include "production/ui/forge/build_craft_window.h"

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_craft_formula.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/craft_data.h"
#include "production/ui/forge/build_craft_item.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"

using Forge = Window_BuildCraftScript;

namespace {

constexpr int kRowsAboveTheWorking = 2;
constexpr Vec2 kTokenTipOffset{0, -0.7F};
constexpr float kTipPivot = 0.5F;

// The capacity is raised to at least 1, so a capacity of 0 can't divide by zero. The result isn't
// capped: 150 of 100 gives 1.5.
float Share(int64_t amount, int64_t capacity) {
  return static_cast<float>(amount) / static_cast<float>(std::max<int64_t>(capacity, 1));
}

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace

void Forge::OnInit() {
  HOTFIX(this);
  // ShowOutputInfo reads this without a null test, so it starts as an empty object and is later
  // replaced, never cleared.
  _craftData = std::make_shared<CraftData>();
  Bind(title_, "Rect_UI/Rect_UITop/Text_Title");
  Bind(food_num_, "Rect_Top/Rect_Food/Text_FoodNum");
  Bind(food_bar_, "Rect_Top/Rect_Food/Slider_SliderFood");
  Bind(iron_num_, "Rect_Top/Rect_Mineral/Text_MineralNum");
  Bind(iron_bar_, "Rect_Top/Rect_Mineral/Slider_SliderMineral");
  Bind(output_, "Image_Satistics_Bg");
  Bind(output_text_, "Image_Satistics_Bg/Text");
  Bind(list_, "Rect_UI/ScrollView");
  list_->SetSettings(
      {.recycle_before = 500, .create_before = 400, .recycle_after = 5600, .create_after = 5500});
  list_->Init<BuildCraftItemScript>(0, "Item", {this, &Forge::FillRow});
}

// OpenData has to come first, since the panel is worked out from the formulas and the snapshot
// that it loads.
void Forge::OnData() {
  HOTFIX(this);
  m_Param = DataAs<Param>();
  OpenData();
  ShowSatisticsInfo();
}

void Forge::OpenData() {
  HOTFIX(this);
  // The class is set before the formulas are fetched, because they are looked up by it. If the
  // building isn't found, the class and title keep their former values.
  if (const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(m_Param.BuildingID)) {
    m_BuildingClass = building->buildingClass();
    title_->SetText(building->name());
  }
  m_IsCraftingClick = m_IsLongPress = m_IsRefreshToken = false;
  CraftModel& model = CraftModel::Instance();
  m_ConfCraftFormulas = model.GetConfCraftFormulas(m_Param.BuildingLevel, m_BuildingClass);
  m_SCBuildingCraft = model.GetBuildingCraft(m_Param.BuildingID);
  UpdateData();
}

void Forge::UpdateData() {
  HOTFIX(this);
  // Without the building's snapshot there is nothing to show yet.
  list_->SetCount(m_SCBuildingCraft ? static_cast<int>(m_ConfCraftFormulas.size()) : 0);
  const int at =
      m_SCBuildingCraft ? CraftModel::Instance().GetCraftingIndex(m_Param.BuildingID) : 0;
  // Leaves two rows visible above the one at work: index 5 scrolls to row 3, while indexes up to 2
  // scroll to the top instead of to a negative row.
  list_->JumpTo(at <= kRowsAboveTheWorking ? 0 : at - kRowsAboveTheWorking);
  // During the guide the list can't be dragged, so the player can't scroll away the row whose
  // buttons the guide points at.
  list_->SetDraggable(!GuideFacts::Instance().IsGuide());
}

void Forge::OnOpen() {
  HOTFIX(this);
  CloseOnClick("Rect_UI/Rect_UITop/GameButton_Close");
  OnClick("Rect_Top/Rect_Food", [this] { ShowTokenTip(true); });
  OnClick("Rect_Top/Rect_Mineral", [this] { ShowTokenTip(false); });
  OnClick("Image_Satistics_Bg/Button_Satistics", &Forge::ClickCollect);
  InitUI();
  InitTokenUI();

  // The counters follow every change of the balance, except while a held button counts a cost.
  Listen(ApplicationCMD::REFRESH_TOKEN, [this] {
    if (m_IsLongPress) return;
    m_IsRefreshToken = false;
    InitTokenUI();
  });
  Listen<Payload>(ApplicationCMD::CRAFT_RESEARCH_COMPLETE,
                  [this](const Payload&) { RefreshAllShownItem(); });
  Listen<Payload>(ApplicationCMD::CRAFT_ADD_ITEM, [this](const Payload&) {
    ShowOutputInfo(_craftData);
    RefreshAllShownItem();
  });
  Listen<Payload>(ApplicationCMD::CRAFT_DRAW_RESEARCH,
                  [this](const Payload&) { RefreshAllShownItem(); });
  // However they were collected, the panel shows what is left.
  Listen<Payload>(ApplicationCMD::CRAFT_DRAW_ITEM, [this](const Payload&) {
    ShowOutputInfo(_craftData);
    RefreshAllShownItem();
  });
  Listen<Payload>(ApplicationCMD::TRAIN_BUILDING_TIMER, [this](const Payload&) {
    // For a short while after a count click the timer is ignored. A refresh would run SetData
    // again, which takes the count from the snapshot and drops the player's edit.
    if (m_IsCraftingClick) return;
    ShowSatisticsInfo();
    RefreshAllShownItem();
  });
  Listen<Payload>(ApplicationCMD::CRAFT_CANCEL_BUILD,
                  [this](const Payload&) { ShowOutputInfo(_craftData); });
  Listen<Payload>(ApplicationCMD::REFRESH_CRAFT_TOKEN, &Forge::OnRefreshCraftToken);
  Listen(ApplicationCMD::CRAFT_RESET_TOKEN_REFRESH, [this] { m_IsRefreshToken = true; });
  Listen(ApplicationCMD::CraftScrollRefresh, [this] { list_->JumpTo(0); });
}

void Forge::OnClose() {
  HOTFIX(this);
  // The rows registered pointers to their button nodes under these steps, and they are taken back
  // when the window closes.
  GuideFacts& guide = GuideFacts::Instance();
  guide.Remove(ForgeGuideStep::kCraftButton);
  guide.Remove(ForgeGuideStep::kFreeFinish);
}

void Forge::InitUI() {
  HOTFIX(this);
  SetIcon(Child<Image>("Rect_Top/Rect_Food/Image_Food"), IconType::Token, "icon_resource_food");
  SetIcon(Child<Image>("Rect_Top/Rect_Mineral/Image_Mineral"), IconType::Token,
          "icon_resource_iron");
}

// Shows the player's real balance, whereas ShowToken shows the amounts that the queue being edited
// would leave.
void Forge::InitTokenUI() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  food_bar_->SetValue(Share(player.Food(), player.Max_Food()));
  food_num_->SetText(player.GetTokText(TokenType::Food));
  iron_bar_->SetValue(Share(player.Mineral(), player.Max_Mineral()));
  iron_num_->SetText(player.GetTokText(TokenType::Mineral));
}

void Forge::ShowToken(int64_t food, int64_t iron) {
  HOTFIX(this, food, iron);
  const PlayerModel& player = PlayerModel::Instance();
  food_num_->SetText(NumHelper::ToNumberString(food));
  food_bar_->SetValue(Share(food, player.Max_Food()));
  iron_num_->SetText(NumHelper::ToNumberString(iron));
  iron_bar_->SetValue(Share(iron, player.Max_Mineral()));
}

void Forge::OnRefreshCraftToken(const Payload& data) {
  HOTFIX(this, data);
  // A payload of another type, or one that holds a null pointer, leaves the counters as they are.
  const auto* craft = data.If<std::shared_ptr<CraftData>>();
  if (!craft || !*craft) return;
  ShowToken((*craft)->GetRemainTokenNum(TokenType::Food),
            (*craft)->GetRemainTokenNum(TokenType::Mineral));
  ShowOutputInfo(*craft);
}

// The last formula is marked as a preview only if this building level has a preview row: with 6
// formulas that is index 5. The two callbacks write the row's click and hold state into the
// window's flags.
void Forge::FillRow(BuildCraftItemScript& row, int index) {
  HOTFIX(this, row, index);
  const bool is_last =
      CraftModel::Instance().HasPreviewRow(m_Param.BuildingLevel, m_BuildingClass) &&
      index == std::ssize(m_ConfCraftFormulas) - 1;
  row.SetData(m_ConfCraftFormulas.at(index), m_SCBuildingCraft, m_Param.BuildingLevel, is_last,
              {this, [this](bool clicked) { m_IsCraftingClick = clicked; }},
              {this, [this](bool held) { m_IsLongPress = held; }});
}

void Forge::RefreshAllShownItem() {
  HOTFIX(this);
  // Filling the rows again while a count button is held would reset the count under the player's
  // finger, so this refresh is dropped, not put off.
  if (m_IsLongPress) return;
  m_IsRefreshToken = true;
  list_->Refresh();
}

// Looks for the formula now being made by deriving the state of one after another, and stops at
// the first that is crafting. Its data and its time per unit are kept for the panel.
void Forge::ShowSatisticsInfo() {
  HOTFIX(this);
  if (m_SCBuildingCraft) {
    for (const auto& formula : m_ConfCraftFormulas) {
      auto data = std::make_shared<CraftData>();
      data->SetCraftData(m_SCBuildingCraft, m_Param.BuildingLevel, formula);
      if (data->CraftState() != CraftState::Crafting) continue;
      // Must be set before the panel is drawn, which divides the time left by it.
      _produceCostTime = static_cast<float>(formula->produceCostTime);
      _craftData = data;
      return ShowOutputInfo(_craftData);
    }
  }
  // The ended production's view must not light the panel again when its items arrive.
  _craftData = std::make_shared<CraftData>();
  HideOutput();
}

// Counts the items that are ready and those still to come, from the model's current snapshot. The
// panel needs a production that is still crafting; without one, or without a snapshot, it is
// hidden.
void Forge::ShowOutputInfo(const std::shared_ptr<CraftData>& data) {
  HOTFIX(this, data);
  const auto snapshot = CraftModel::Instance().GetBuildingCraft(m_Param.BuildingID);
  if (!data || !snapshot || !_craftData->ConfCraftFormulaPtr() ||
      _craftData->CraftState() != CraftState::Crafting) {
    return HideOutput();
  }
  const int waiting = snapshot->getItemCnt();
  const int left = _craftData->EndTime - Now();
  // A unit partly made counts as one to come: 250 s left at 100 s each gives 2.5, rounded up to 3.
  // With 2 waiting, the text gets 2 and 5. An ended production or a unit time of 0 gives 0, which
  // also avoids the division.
  const int coming = left < 1 || _produceCostTime <= 0
                         ? 0
                         : static_cast<int>(std::ceil(static_cast<float>(left) / _produceCostTime));
  output_->SetActive(waiting > 0);
  output_text_->SetText(Tr("train_collect_txt", waiting, waiting + coming));
  _craftData = data;
}

void Forge::HideOutput() {
  HOTFIX(this);
  output_->SetActive(false);
}

void Forge::ClickCollect() {
  HOTFIX(this);
  const auto snapshot = CraftModel::Instance().GetBuildingCraft(m_Param.BuildingID);
  // The panel may be older than the model, so the count is read again, and no request is sent when
  // nothing is waiting.
  if (!snapshot || snapshot->getItemCnt() <= 0) return;
  CraftModel::Instance().CSCraftCollect(m_Param.BuildingID);
  // Hidden at once, without waiting for the answer. The notice that items were drawn then works
  // the panel out again.
  HideOutput();
}

// One method serves both counters; the flag picks the texts, the capacity named in the tip and the
// counter that the tip is placed below.
void Forge::ShowTokenTip(bool food) {
  HOTFIX(this, food);
  const PlayerModel& player = PlayerModel::Instance();
  const char* button = food ? "Rect_Top/Rect_Food" : "Rect_Top/Rect_Mineral";
  TipManager::ShowCommonTip(
      Tr(food ? "ui_tips_title_Food" : "ui_tips_title_Iron"),
      Tr(food ? "ui_tips_content_Food" : "ui_tips_content_Iron",
         NumHelper::ToNumberString(food ? player.Max_Food() : player.Max_Mineral())),
      Child(button)->WorldPosition() + kTokenTipOffset, kTipPivot);
}
