/*
 * Shows the alchemy lab as a scrolling list, with the shard combine in row 0 and the formulas
 * after it, under a bar of food and gems. OnData loads the formulas and the lab's snapshot, and
 * OnOpen then sizes the list, which asks ProvideRow for its rows. Events from the models refresh
 * the shown rows, except while a row reports through its callbacks that the player is holding or
 * has just clicked. The bar normally shows the player's own amounts, but a craft event can put the
 * amounts that would remain in their place.
 */
#include "production/ui/alchemy/alchemy_lab_window.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_craft_formula.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/craft_data.h"
#include "production/model/craft_model.h"
#include "production/ui/alchemy/alchemy_lab_items.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"

using Lab = Window_AlchemyLabScript;

namespace {

constexpr char kFirstRow[] = "AlchemyLabFirstItem";
constexpr char kFormulaRow[] = "AlchemyLabCraftItem";
// These two paths serve both as click targets and as the points the tips are placed from.
constexpr char kFood[] = "Rect_Top/Rect_Food";
constexpr char kGems[] = "Rect_Top/Rect_Recruit";
constexpr float kJumpOffset = 30;
constexpr Vec2 kTokenTipOffset{0, -0.7F};
constexpr float kTipPivot = 0.5F;

// The capacity is raised to at least 1 to avoid dividing by zero. 1500 of 2000 gives 0.75; an
// amount over the capacity gives more than 1, as nothing is clamped here.
float Share(int64_t amount, int64_t capacity) {
  return static_cast<float>(amount) / static_cast<float>(std::max<int64_t>(capacity, 1));
}

}  // namespace

void Lab::OnInit() {
  HOTFIX(this);
  Bind(list_, "ScrollView");
  Bind(title_, "Rect_UI/Rect_UITop/Text_Title");
  Bind(food_num_, "Rect_Top/Rect_Food/Text_FoodNum");
  Bind(food_bar_, "Rect_Top/Rect_Food/Slider_Food");
  Bind(gem_num_, "Rect_Top/Rect_Recruit/Text_RecruitNums");
}

void Lab::OnData() {
  HOTFIX(this);
  m_Param = DataAs<Param>();
  // If the building isn't found, the title and the class keep the values they had. The lookup
  // comes first because the formulas below are chosen by that class.
  if (const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(m_Param.BuildingID)) {
    _buildingClass = building->buildingClass();
    title_->SetText(building->name());
  }
  AlchemyLabModel& model = AlchemyLabModel::Instance();
  _confCraftFormulas = model.GetConfCraftFormulas(m_Param.BuildingLevel, _buildingClass);
  // A negative scale means not measured yet. The formulas may have changed, so the first formula
  // row has to measure their names again.
  name_scale_ = -1;
  _scBuildingCraft = model.GetBuildingAlchemyLab(m_Param.BuildingID);
}

void Lab::OnOpen() {
  HOTFIX(this);
  // Without the lab's snapshot only the shard combine shows.
  const int count = _scBuildingCraft ? static_cast<int>(_confCraftFormulas.size()) + 1 : 1;
  // The list outlives a single opening: its row provider is set once, and later openings only
  // change the count and refill the rows.
  if (!list_->IsInitialized()) {
    list_->Init(count, {this, &Lab::ProvideRow});
  } else {
    list_->SetCount(count);
    list_->Refresh();
  }
  // Comes after the list has its count, as the target row has to exist.
  if (m_Param.NeedJump) JumpToFinished();
  InitTokenUI();
  CloseOnClick("Rect_UI/Rect_UITop/GameButton_Close");
  OnClick(kFood, [this] { ShowTokenTip(true); });
  OnClick(kGems, [this] { ShowTokenTip(false); });

  Listen(ApplicationCMD::REFRESH_TOKEN, [this] { InitTokenUI(); });
  Listen(ApplicationCMD::CRAFT_RESET_TOKEN_REFRESH, [this] { InitTokenUI(); });
  Listen(ApplicationCMD::CraftScrollRefresh, [this] { list_->SetCount(list_->Count()); });
  // These events can arrive while the player holds the remove button. A refill would run IniteData
  // on the row in use, so it is skipped then.
  const auto refresh = [this](const Payload&) { RefreshShownRows(false); };
  for (const auto event :
       {ApplicationCMD::CRAFT_RESEARCH_COMPLETE, ApplicationCMD::CRAFT_ADD_ITEM,
        ApplicationCMD::CRAFT_DRAW_RESEARCH, ApplicationCMD::CRAFT_DRAW_ITEM,
        ApplicationCMD::AlchemyLabDecreaseBuild, ApplicationCMD::AlchemyLabRefreshBuildTime}) {
    Listen<Payload>(event, refresh);
  }
  // Held back during quick clicks as well as during a hold; the row reports the end of the clicks
  // itself.
  Listen<Payload>(ApplicationCMD::TRAIN_BUILDING_TIMER, [this](const Payload&) {
    if (!m_IsCraftingClick) RefreshShownRows(false);
  });
  Listen<Payload>(ApplicationCMD::CRAFT_CANCEL_BUILD, &Lab::OnCraftCancelBuild);
  Listen<Payload>(ApplicationCMD::REFRESH_CRAFT_TOKEN, &Lab::OnRefreshCraftToken);
  // A combine or a change of items alters the amounts that the rows show, so these refresh even
  // during a hold.
  const auto refresh_all = [this](const Payload&) { RefreshShownRows(true); };
  Listen<Payload>(ApplicationCMD::AlchemyCombineShards, refresh_all);
  Listen<Payload>(ApplicationCMD::SCItemChange, refresh_all);
}

// Row numbers are one ahead of the formulas: row 3 shows _confCraftFormulas[2].
Ref<Node> Lab::ProvideRow(int index) {
  HOTFIX_RETURN(this, index);
  if (index == 0) {
    const Ref<AlchemyLabCraftFirstItemScript> first =
        list_->NewRow<AlchemyLabCraftFirstItemScript>(kFirstRow);
    first->IniteData();
    return Ref<Node>(&first->GetNode());
  }
  // Also keeps IniteData from being given a null snapshot, which it would dereference.
  if (index - 1 >= std::ssize(_confCraftFormulas) || !_scBuildingCraft) return nullptr;
  const Ref<AlchemyLabCraftItemScript> row = list_->NewRow<AlchemyLabCraftItemScript>(kFormulaRow);
  // The last formula is marked as a preview only while the class has levels beyond the next two.
  // At level 3 with a maximum of 10, 5 < 10 marks it; with a maximum of 5 it doesn't.
  const bool is_last =
      m_Param.BuildingLevel + 2 < CraftModel::Instance().GetCraftMaxLevel(_buildingClass) &&
      index == std::ssize(_confCraftFormulas);
  row->IniteData(_confCraftFormulas.at(index - 1), _scBuildingCraft, m_Param.BuildingLevel, is_last,
                 {this, [this](bool clicked) { m_IsCraftingClick = clicked; }},
                 {this, [this](bool held) { m_IsLongPress = held; }});
  // Measured once by the first formula row and reused by the others, so that all names have one
  // size.
  if (name_scale_ < 0) name_scale_ = row->NameScale(_confCraftFormulas);
  row->FitName(name_scale_);
  return Ref<Node>(&row->GetNode());
}

void Lab::InitTokenUI() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  SetIcon(Child<Image>("Rect_Top/Rect_Food/Image_FoodIcon"), IconType::Token, "icon_resource_food");
  SetIcon(Child<Image>("Rect_Top/Rect_Recruit/Image_RecruitIcon"), IconType::Token,
          "icon_resource_gem");
  food_bar_->SetValue(Share(player.Food(), player.Max_Food()));
  food_num_->SetText(player.GetTokText(TokenType::Food));
  gem_num_->SetText(player.GetTokText(TokenType::Gem));
}

void Lab::OnCraftCancelBuild(const Payload& data) { HOTFIX(this, data); }

// Draws what would remain according to the craft data, without changing the player model;
// InitTokenUI therefore restores the real amounts. A payload of another type or an empty pointer
// is ignored.
void Lab::OnRefreshCraftToken(const Payload& data) {
  HOTFIX(this, data);
  const auto* craft = data.If<std::shared_ptr<CraftData>>();
  if (!craft || !*craft) return;
  const int64_t food = (*craft)->GetRemainTokenNum(TokenType::Food);
  food_bar_->SetValue(Share(food, PlayerModel::Instance().Max_Food()));
  food_num_->SetText(NumHelper::ToNumberString(food));
  gem_num_->SetText(NumHelper::ToNumberString((*craft)->GetRemainTokenNum(TokenType::Gem)));
}

void Lab::RefreshShownRows(bool even_while_held) {
  HOTFIX(this, even_while_held);
  if (m_IsLongPress && !even_while_held) return;
  list_->Refresh();
}

// Scrolls to the finished formula with the highest sn. With research 12 done and items 8 and 15
// finished, 15 is chosen; if it is at position 4 among the formulas, the list goes to row 5, as
// row 0 is the shard combine.
void Lab::JumpToFinished() {
  HOTFIX(this);
  const auto snapshot = AlchemyLabModel::Instance().GetBuildingAlchemyLab(m_Param.BuildingID);
  if (!snapshot) return;
  std::vector<int> finished;
  // A research id with no time left means that the research is done but not yet collected.
  if (snapshot->getResearchId() > 0 && snapshot->getResearchLeftTime() == 0)
    finished.push_back(snapshot->getResearchId());
  finished.insert(finished.end(), snapshot->getItemSmlterSn().begin(),
                  snapshot->getItemSmlterSn().end());
  if (finished.empty()) return;
  const int top = *std::ranges::max_element(finished);
  const auto at = std::ranges::find(_confCraftFormulas, top, &ConfCraftFormula::sn);
  // The snapshot may name a formula that isn't in this window's list; the list then stays where it
  // is.
  if (at == _confCraftFormulas.end()) return;
  list_->JumpTo(static_cast<int>(at - _confCraftFormulas.begin()) + 1, kJumpOffset);
}

// The food text includes the player's capacity, while the gem text has no number to fill in.
void Lab::ShowTokenTip(bool food) {
  HOTFIX(this, food);
  // The second button shows gems, and so explains them.
  const std::string title = Tr(food ? "ui_tips_title_Food" : "ui_tips_title_Gems");
  const std::string text = food ? Tr("ui_tips_content_Food",
                                     NumHelper::ToNumberString(PlayerModel::Instance().Max_Food()))
                                : Tr("ui_tips_content_Gems");
  TipManager::ShowCommonTip(
      title, text, Child(food ? kFood : kGems)->WorldPosition() + kTokenTipOffset, kTipPivot);
}
