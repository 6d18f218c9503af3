/*
 * Runs four alchemy windows: starting a formula's research, choosing the materials of a
 * production, showing what was collected with a paid extra, and combining shards. A window reads
 * its typed parameter in OnData, which comes before OnOpen and leaves there the fields OnOpen
 * draws from. Choices go out as model requests, or through HomeModel::CSExchangeFunc once the
 * player has agreed to cover a shortage. The production window shares its running count with
 * AlchemyLabModel, so the two counts must move together and be reset on close. The last two
 * windows react to replies through listeners set in OnOpen.
 */
#include "production/ui/alchemy/alchemy_dialogs.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "common/gem_dialogs.h"
#include "config/config_extend.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "hotupdate/script.h"
#include "items/model/item_model.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/model/train_model.h"
#include "production/ui/alchemy/alchemy_material_item.h"
#include "protocol/buildings.pb.h"
#include "protocol/exchange.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "shop/gifts/gift_windows.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

using namespace ProductionCosts;

namespace {

constexpr char kMaterialCell[] = "Window_AlchemyLab/AlchemyLabMaterialItem";
constexpr char kCostCell[] = "Window_AlchemyLab/CostItem";
// Parallel to kScales: Bind reads both with one index, so a new layout needs an entry in each at
// the same place. The third pair, for example, gives the layout for 5 cells a scale of 0.7.
constexpr int kLayouts[] = {1, 4, 5, 8, 10, 12, 15, 18};
constexpr float kScales[] = {1.0F, 0.8F, 0.7F, 0.8F, 0.7F, 0.6F, 0.45F, 0.45F};
constexpr int kItem = 2;
constexpr int kGemResource = 1;
constexpr int kFoodResource = 2;
constexpr int kClaimSound = 2004;
constexpr int kMostTransMutationLayout = 17;
constexpr Vec2 kTipOffset{0.5F, -0.7F};
constexpr float kTipPivot = 0.5F;

void ClearChildren(const Ref<Node>& parent) { parent->DestroyChildren(); }

// Explains that materials are missing, with a single OK button. The callback captures nothing,
// because Produce closes its own window right after this one is shown.
void ExplainShortMaterials() {
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{
          .TitleID = Tr("insufficient_resources_title_001"),
          .InfoID = Tr("insufficient_resources_desc_001"),
          .OK = {Owner::Forever(),
                 [] { WindowManager::HideWindow(WindowType::Window_TwiceNotarize); }},
          .OKID = "insufficient_gems_panel_btn_001",
          .OpenType = OpenTwiceNotarizeType::OneOK});
}

// Once the shop closes, the element gift is offered, when one is held.
void OfferGems() {
  // The callback belongs to no window and captures nothing, so it can still run after the window
  // that called this has gone.
  ShowNotEnoughGems({Owner::Forever(), [] { gift_windows::Show(WindowType::Window_ElementGift); }});
}

}  // namespace

// ---- The layouts

void MaterialLayouts::Bind(UIWindow& window, const std::string& path) {
  HOTFIX(this, window, path);
  // Keys each layout by its cell count and puts that number into the {0} of the path: 8 gives the
  // node ending in AwardList8 with scale 0.8.
  for (size_t i = 0; i < std::size(kLayouts); ++i) {
    layouts_[kLayouts[i]] =
        RewardUIData{.m_Scale = kScales[i], .m_Parent = window.Child(Format(path, kLayouts[i]))};
  }
}

// Empties all the layouts and not just the one in use, since a redraw with another number of cells
// may pick a different layout and the old cells would stay visible beside the new.
void MaterialLayouts::ClearAll() {
  HOTFIX(this);
  for (const auto& [count, layout] : layouts_) ClearChildren(layout.m_Parent);
}

// ---- The research

using Research = Window_AlchemyLabReseach;

Research::Window_AlchemyLabReseach()
    : ConsumeWindow({"GameButton_Image", "Rect_Top/GameButton_Close"}, TrainGuideStep::kConfirm) {}

void Research::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  m_SCBuildingFurnace = param.SCBuildingAlchemyLab;
  m_ConfAlchemyLabFormula = param.ConfAlchemyLabFormula;
  // Cells left from an earlier formula have to go before this one's cost is added.
  cells_->Clear();
  const ConfCraftFormula& formula = *m_ConfAlchemyLabFormula;
  if (const auto item = ConfItem::Get(formula.craftItem)) {
    Child<Label>("Rect_Top/Text_Title")->SetText(ToUpper(Tr(formula.name)));
    ShowSlot(Child<Image>("Rect_Item/Item/Frame"), RewardKind::kItem, item->sn);
    SetIcon(Child<Image>("Rect_Item/Item/Icon"), IconType::Item, item->icon);
    Child<Label>("Rect_Item/Image_DescBg/Text")->SetText(Tr(formula.craftDesc));
  }
  Child<Label>("Rect_Item/Rect_Time/Text")
      ->SetText(Tr("blacksmith_research_panel_desc_002",
                   TimeHelper::ToTimeText4(formula.researchCostTime)));
  Child<Label>("GameButton_Confirm/Text")->SetText(Tr("blacksmith_craft_panel_btn_002"));
  // Starts from the state that nothing is required; AddResourceItem swaps the two nodes when there
  // is a cost to show.
  Child("Rect_Consume/Rect_Resource/Items")->SetActive(false);
  Child("Rect_Consume/Rect_Resource/NoRequired")->SetActive(true);
  // A resource of 0 or less means that the research is free, so no cost cell is made.
  if (formula.researchResource > 0) {
    cells_->ResourceCell(formula.researchResource)
        ->IniteData({formula.researchResource, formula.researchCost});
  }
}

void Research::AddResourceItem(int id, int num) {
  HOTFIX(this, id, num);
  Child("Rect_Consume/Rect_Resource/Items")->SetActive(true);
  Child("Rect_Consume/Rect_Resource/NoRequired")->SetActive(false);
  cells_->ShowWhatIsOwned({id}, {num});
}

void Research::JumpQuest() {
  HOTFIX(this);
  ProductionCosts::OfferMineBattle();
}

// Starts the research directly when the player can pay, else offers to cover the shortage. With a
// cost of 500, owning exactly 500 sends the request and closes; owning 300 opens the payment offer
// and leaves this window open beneath it until the payment is confirmed.
void Research::OnConfirmClick() {
  HOTFIX(this);
  const ConfCraftFormula& formula = *m_ConfAlchemyLabFormula;
  const auto resource = ConfGameResource::Get(formula.researchResource);
  const int building = m_SCBuildingFurnace->getBuilding()->getBuildingId();
  const int sn = formula.sn;
  // A research that costs nothing starts at once.
  const int64_t have = resource ? PlayerModel::Instance().GetTokForString(resource->resType) : 0;
  if (!resource || have >= formula.researchCost) {
    CraftModel::CSCraftResearchItem(building, sn);
    return Close();
  }
  OfferPayment(resource->sn, formula.researchCost, have,
               {Owner::Forever(),
                [building, sn](const ItemUses& paid) {
                  // Runs when the player confirms, perhaps much later, so it holds copies of the
                  // building and formula numbers and hides the window by type instead of touching
                  // `this`.
                  HomeModel::CSExchangeFunc(AlchemyExchangeFunc::kResearch, {building, sn}, paid);
                  WindowManager::HideWindow(WindowType::Window_AlchemyLabReseach);
                }},
               nullptr);
}

// ---- The production

using Product = Window_AlchemyLabCraftingProduct;

void Product::OnInit() {
  HOTFIX(this);
  layouts_.Bind(*this, "Image/Image_Bg/Image_Middle/Image_Bottom/RewardBg/AwardList{0}");
  CloseOnClick("Image/Image_Bg/GameButton_Close");
  OnClick("Image/Image_Bg/GameButton_Auto", &Product::AutoFill);
  OnClick("Image/Image_Bg/GameButton_Tip", [this] {
    TipManager::ShowCommonTip(Tr("alchemy_trans_desc_25"), _contentInfo,
                              Child("Image/Image_Bg/GameButton_Tip")->WorldPosition() + kTipOffset,
                              kTipPivot);
  });
  OnClick("Image/Image_Bg/GameButton_Product", &Product::Produce);
}

void Product::OnData() {
  HOTFIX(this);
  _param = DataAs<Param>();
  // OnOpen appends to this list, so it must be emptied here or the materials of the previous
  // formula would be offered again.
  _listItems.clear();
  const ConfCraftFormula& formula = *_param.ConfCraftFormula;
  // Two parallel lists: the value at a position fills the text at the same position. With the keys
  // "a|b" and the values "5", a is filled with 5 and b with an empty string. An empty key adds no
  // line but still uses up its position, so the keys after it keep their own values.
  const auto keys = Split(formula.tipsDesc, '|');
  const auto values = Split(formula.tipsDescNum, '|');
  _contentInfo.clear();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].empty()) continue;
    _contentInfo +=
        Tr(std::string(keys[i]), i < values.size() ? std::string(values[i]) : "") + "\n";
  }
}

void Product::OnOpen() {
  HOTFIX(this);
  const ConfCraftFormula& formula = *_param.ConfCraftFormula;
  AlchemyLabModel& model = AlchemyLabModel::Instance();
  // The first number is the total of pieces needed over all the kinds together, not an amount per
  // kind: with 20 and three kinds, any mix that adds up to 20 will do. An empty list counts as 0.
  // The model gets the same number as its limit.
  _maxMaterialNum = formula.produceCostItemNum.empty() ? 0 : formula.produceCostItemNum[0];
  model.m_MaxLimit = _maxMaterialNum;
  // The layout follows the number of kinds and has to be chosen before the AddResourceItem calls
  // below, which read _remainIndex.
  _remainIndex =
      FunctionItemLoadUtil::GetRewardParentValue(static_cast<int>(formula.produceCostItem.size()));
  for (const int sn : formula.produceCostItem)
    _listItems.push_back({.m_ID = sn, .m_Count = ItemModel::Instance().GetNumByID(sn)});

  if (const auto item = ConfItem::Get(formula.craftItem)) {
    Child<Label>("Image/Image_Bg/Rect_Top/Text_Title")->SetText(ToUpper(Tr(item->name)));
    ShowSlot(Child<Image>("Image/Image_Bg/Image_Middle/Image_IconBg"), RewardKind::kItem, item->sn);
    SetIcon(Child<Image>("Image/Image_Bg/Image_Middle/Image_IconBg/Image_Icon"), IconType::Item,
            item->icon);
    Child<Label>("Image/Image_Bg/Image_Middle/Image_DescBg/Text_Des")
        ->SetText(Tr(formula.craftDesc));
  }
  Child<Label>("Image/Image_Bg/Image_Middle/Image_DescBg/Text_Des_Top")
      ->SetText(Tr("alchemy_trans_desc_28", TimeHelper::ToTimeText4(formula.produceCostTime)));
  for (const MaterialItemInfo& entry : _listItems) AddResourceItem(entry.m_ID, entry.m_Count);
  RefreshSliderInfo();
  RefreshButtonState();
  const Ref<Node> costs = Child("Image/Image_Bg/Image_Middle/Rect_Cost/Items");
  // A formula can cost up to two resources, and a slot with 0 or less is unused. The cells are
  // kept by resource number so that RefreshCostItem can reach them later.
  for (const auto& [resource, amount] :
       {std::pair{formula.produceResource, formula.produceResourceNum},
        std::pair{formula.produceResource2, formula.produceResourceNum2}}) {
    if (resource <= 0) continue;
    Ref<CostItemScript>& cell = dicCostItemInfo[resource];
    if (!cell) cell = FunctionItemLoadUtil::GetFunctionItem<CostItemScript>(costs, kCostCell);
    cell->IniteData({resource, amount});
  }
}

void Product::AddResourceItem(int id, int owned) {
  HOTFIX(this, id, owned);
  const RewardUIData& layout = layouts_.For(_remainIndex);
  const auto cell = FunctionItemLoadUtil::GetFunctionItem<AlchemyLabMaterialItemScript>(
      layout.m_Parent, kMaterialCell);
  // The cell reports changes in its selection to MaterialRefresh, which keeps the totals.
  cell->SetItemData(kItem, id, owned, layout.m_Scale, {this, &Product::MaterialRefresh},
                    CustomizedMaterialType::AlchemyLabProduct, 0);
  // Records each kind once, in the order of first appearance. GetAllSelectID walks this list, so
  // the order of the materials in the request follows the formula.
  if (!_dicIteminfo.contains(id)) order_.push_back(id);
  _dicIteminfo[id] = {.m_ID = id, .m_Script = cell, .m_Count = owned};
}

void Product::RefreshCostItem() {
  HOTFIX(this);
  for (const auto& [resource, cell] : dicCostItemInfo) {
    if (cell) cell->RefreshItem(0);
  }
}

void Product::OnExchangeFunc() {
  HOTFIX(this);
  Net::Send(msg::CSExchangeFunc(), /*isWait=*/true);
}

void Product::OnClose() {
  HOTFIX(this);
  Child(
      "Image/Image_Bg/Image_Middle/Image_Bg_Progress/Image_Building/"
      "effect_UI_AlchemyLabCraftingProduct_2")
      ->SetActive(false);
  // Cells are only ever added while the window is open, so they and the records that point to them
  // are dropped together here.
  layouts_.ClearAll();
  ClearChildren(Child("Image/Image_Bg/Image_Middle/Rect_Cost/Items"));
  _dicIteminfo.clear();
  order_.clear();
  dicCostItemInfo.clear();
  // The model outlives the window. Without this reset, the next opening would begin with the
  // pieces chosen last time already counted, while the window's own count stands at 0.
  AlchemyLabModel::Instance().m_CurrentNum = 0;
  _currentMaterialNum = 0;
}

void Product::PlayEffect() {
  HOTFIX(this);
  const Ref<Node> effect = Child(
      "Image/Image_Bg/Image_Middle/Image_Bg_Progress/Image_Building/"
      "effect_UI_AlchemyLabCraftingProduct_2");
  // Switching the node off first makes the effect start over when it is still active from the
  // previous piece.
  effect->SetActive(false);
  effect->SetActive(true);
}

// `value` is a change, not a total: positive when pieces are added, negative when they are taken
// back. Three counts move by it: the kind's, the window's and the model's. Despite its name,
// m_Remain holds how many pieces of the kind are chosen, not how many are left.
void Product::MaterialRefresh(int value, int id) {
  HOTFIX(this, value, id);
  if (value > 0) PlayEffect();
  if (const auto found = _dicIteminfo.find(id); found != _dicIteminfo.end())
    found->second.m_Remain += value;
  _currentMaterialNum += value;
  AlchemyLabModel::Instance().m_CurrentNum += value;
  RefreshSliderInfo();
  RefreshButtonState();
}

void Product::RefreshSliderInfo() {
  HOTFIX(this);
  const Ref<Node> bar = Child("Image/Image_Bg/Image_Middle/Image_Bg_Progress/Rect_Mineral");
  // The casts keep the fraction, as 5 of 20 would be 0 in whole numbers instead of 0.25. A formula
  // that needs no materials shows an empty bar and avoids dividing by zero.
  bar->Child<Slider>("Slider_Mineral")
      ->SetValue(_maxMaterialNum > 0
                     ? static_cast<float>(_currentMaterialNum) / static_cast<float>(_maxMaterialNum)
                     : 0);
  bar->Child<Label>("Text_MineralNum")
      ->SetText(FormatShown("{0}/{1}", _currentMaterialNum, _maxMaterialNum));
}

void Product::RefreshButtonState() {
  HOTFIX(this);
  // The two buttons exclude each other: auto fill works while the model still accepts pieces, and
  // production only once it accepts no more.
  const bool may_select = AlchemyLabModel::Instance().CanSelectMaterial();
  Child<Label>("Image/Image_Bg/Image_Middle/Image_Bg_Progress/Text_Des4")
      ->SetText(Tr(may_select ? "alchemy_trans_desc_29" : "alchemy_trans_desc_31"));
  Child<GameButton>("Image/Image_Bg/GameButton_Auto")->SetButtonEnable(may_select);
  Child<GameButton>("Image/Image_Bg/GameButton_Product")->SetButtonEnable(!may_select);
}

// Fills the remaining room from the kinds the player owns most of, keeping what is already chosen.
// With 3, 9 and 5 owned, nothing chosen and room for 10, it takes 9 of the second kind and 1 of
// the third. The sort works on a copy and is stable, so equal counts keep the formula's order.
void Product::AutoFill() {
  HOTFIX(this);
  PlayEffect();
  AlchemyLabModel& model = AlchemyLabModel::Instance();
  std::vector<MaterialItemInfo> by_count = _listItems;
  std::ranges::stable_sort(by_count, std::greater(), &MaterialItemInfo::m_Count);
  for (const MaterialItemInfo& each : by_count) {
    const auto found = _dicIteminfo.find(each.m_ID);
    if (found == _dicIteminfo.end()) continue;
    MaterialItemInfo& entry = found->second;
    while (entry.m_Remain < entry.m_Count) {
      // The room is checked before each piece, so the count cannot run past what the model
      // accepts. If the stock runs out first, the loops simply end and the selection stays
      // incomplete.
      if (!model.CanSelectMaterial()) return;
      // These are the same three counts that MaterialRefresh moves, raised here directly because
      // the pieces are not added through the cell's callback.
      ++_currentMaterialNum;
      ++model.m_CurrentNum;
      ++entry.m_Remain;
      entry.m_Script->UpdateSelectInfo();
      RefreshSliderInfo();
      RefreshButtonState();
    }
  }
}

// Writes the choice as one entry per piece, so two of 101 and one of 103 become 101, 101, 103.
std::vector<int> Product::GetAllSelectID() const {
  HOTFIX_RETURN(this);
  std::vector<int> chosen;
  for (const int id : order_) {
    const MaterialItemInfo& entry = _dicIteminfo.at(id);
    // The count becomes an unsigned size, where a negative number would turn into an enormous one;
    // it is therefore held at 0 or more.
    chosen.insert(chosen.end(), static_cast<size_t>(std::max(entry.m_Remain, 0)), id);
  }
  return chosen;
}

// Checks in a fixed order: the resources are looked at first and only noted, missing materials
// then end the attempt, and only after that is the noted shortage acted on. The request itself
// goes out when nothing is short.
void Product::Produce() {
  HOTFIX(this);
  if (_param.FuncType != AlchemyLabFuncType::Craft) return;
  const ConfCraftFormula& formula = *_param.ConfCraftFormula;
  const PlayerModel& player = PlayerModel::Instance();
  int short_of = -1;
  for (const auto& [resource, amount] :
       {std::pair{formula.produceResource, formula.produceResourceNum},
        std::pair{formula.produceResource2, formula.produceResourceNum2}}) {
    // Stops at the first resource the player lacks, so at most one shortage is handled per press;
    // short_of stays -1 when both are covered.
    if (resource <= 0 || amount <= player.GetTokForString(ResourceType(resource))) continue;
    short_of = resource;
    _needAllNum = amount;
    break;
  }
  if (_currentMaterialNum < _maxMaterialNum) {
    ExplainShortMaterials();
    return Close();
  }
  const int sn = formula.sn;
  const std::vector<int> chosen = GetAllSelectID();
  if (short_of == kGemResource) return OfferGems();
  if (short_of == kFoodResource) {
    const int64_t have = player.Food();
    std::vector<int64_t> params{sn};
    // The exchange takes the formula first and then one entry per chosen piece, such as sn, 101,
    // 101, 103.
    params.insert(params.end(), chosen.begin(), chosen.end());
    const auto research = ConfGameResource::Get(formula.researchResource);
    // Offers to cover the missing food. With 1000 needed and 400 owned, the lack is 600, and the
    // gem price is worked out for those 600 only.
    WindowManager::ShowWindow(
        WindowType::Window_TwiceTokenConfirmForConstrust,
        PayWithItemsParam{
            .ConfGameResourceSn = research ? research->sn : kFoodResource,
            .NeedGemNum = PlayerModel::GetLackTokForGem(_needAllNum - have, player.TableFood),
            .NeedTokenNum = SaturateCast<int>(_needAllNum),
            .LackTokenNum = _needAllNum - have,
            .Callback = {Owner::Forever(),
                         [params](const ItemUses& paid) {
                           // The parameters are a copy made at the press, so the exchange uses
                           // that selection whatever happens to the window meanwhile.
                           HomeModel::CSExchangeFunc(AlchemyExchangeFunc::kProduction, params,
                                                     paid);
                           WindowManager::HideWindow(WindowType::Window_AlchemyLabCraftingProduct);
                         }},
            .resetSelectdata = false});
    return;
  }
  if (short_of > 0) return;
  AlchemyLabModel::CSSmlterBuildItem(sn, chosen);
  Close();
}

// ---- The transmutation

using Trans = Window_AlchemyLabTransMutation;

void Trans::OnInit() {
  HOTFIX(this);
  layouts_.Bind(*this, "Image_Bg/Rect_Item/Image_Bottom/RewardBg/AwardList{0}");
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("Image_Bg/GameButton_Claim", [this] {
    SoundManager::Instance().PlaySound(kClaimSound);
    Close();
  });
  OnClick("Image_Bg/GameButton_Boost", &Trans::Boost);
}

void Trans::OnData() {
  HOTFIX(this);
  _scSmelterDrawItem = DataAs<Param>().SmelterDrawItem;
  _itemIdRemain = ConfigExtend::GetInteger("ESSENCE_ITEM");
  // Emptied before the formula is looked up, so that an unknown formula shows nothing instead of
  // the items of the previous collection.
  _listRewardIDs.clear();
  _listNums.clear();
  _confCraftFormula = ConfCraftFormula::Get(_scSmelterDrawItem->getFormulaId());
  if (!_confCraftFormula) return;
  Child<Label>("Image_Bg/Rect_Item/Image_Top/Text_Des")->SetText(Tr(_confCraftFormula->name));
  _listRewardIDs.assign(_scSmelterDrawItem->getItemId().begin(),
                        _scSmelterDrawItem->getItemId().end());
  _listNums.assign(_scSmelterDrawItem->getNum().begin(), _scSmelterDrawItem->getNum().end());
  ComputeBoost();
}

// Derives the size and price of the extra from the number of items collected, leaving out the
// first essence entry. With essence 5 and two other items of 2 and 3, the sum is 5; an
// extraShardNum of 2 and an ExtraCost of 10 then give 10 extra pieces for 50 gems.
void Trans::ComputeBoost() {
  HOTFIX(this);
  int sum = 0;
  bool skipped = false;
  for (size_t i = 0; i < _listRewardIDs.size() && i < _listNums.size(); ++i) {
    // Only the first essence entry is left out; a second one would count like any other item.
    if (!skipped && _listRewardIDs[i] == _itemIdRemain) {
      skipped = true;
      continue;
    }
    sum += _listNums[i];
  }
  _extraNum = _confCraftFormula->extraShardNum * sum;
  _boostCost = _confCraftFormula->ExtraCost * sum;
}

void Trans::OnOpen() {
  HOTFIX(this);
  // The purchase is shown when its notification arrives, not when the button is pressed. The extra
  // goes to the end of both lists, which must stay equally long, and the button is then switched
  // off so that it cannot be bought twice here.
  Listen<Payload>(ApplicationCMD::AlchemyLabBuyExtrashards, [this](const Payload&) {
    _listRewardIDs.push_back(_itemIdRemain);
    _listNums.push_back(_extraNum);
    layouts_.ClearAll();
    ShowCells();
    RefreshButtonState(false);
  });
  // ShowCells only adds cells, so the layouts have to be emptied before it draws again.
  Listen(ApplicationCMD::MAIN_UI_GIFT_UPDATE, [this] {
    layouts_.ClearAll();
    ShowCells();
  });
  // The same text leads the count on the lab's done button ("Ready: 3/ 3"); as a title it stands
  // without the colon.
  const std::string prefix = Tr("alchemy_trans_desc_22");
  // `ready` is a view into `prefix`, which must therefore live until the title is set. The second
  // trim removes a space that stood before the colon: "Ready : " becomes "Ready :", then "Ready ",
  // then "Ready".
  std::string_view ready = Trim(prefix);
  if (ready.ends_with(':')) ready.remove_suffix(1);
  Child<Label>("Rect_Top/Text_Title")->SetText(std::string(Trim(ready)));
  ShowCells();
  RefreshButtonState(true);
}

void Trans::ShowCells() {
  HOTFIX(this);
  const int count = static_cast<int>(_listRewardIDs.size());
  // Counts of 17 and up go straight to the largest layout, 18; smaller ones are matched by the
  // shared helper.
  _remainIndex =
      count >= kMostTransMutationLayout ? 18 : FunctionItemLoadUtil::GetRewardParentValue(count);
  const RewardUIData& layout = layouts_.For(_remainIndex);
  for (int i = 0; i < count && i < std::ssize(_listNums); ++i) {
    const auto cell = FunctionItemLoadUtil::GetFunctionItem<AlchemyLabMaterialItemScript>(
        layout.m_Parent, kMaterialCell);
    cell->SetItemData(kItem, _listRewardIDs[i], _listNums[i], layout.m_Scale, nullptr,
                      CustomizedMaterialType::AlchemyLabTransMutation, 0);
    cell->Show();
    // The listener in OnOpen appends the extra, so after it has run the last cell is the one to
    // mark.
    if (_isBoosted && i == count - 1) cell->ShowTopTextTip("alchemy_trans_desc_27");
  }
}

// `on` means that the extra is still for sale: the price and the offer show, and the other title
// hides. After the purchase it is the reverse.
void Trans::RefreshButtonState(bool on) {
  HOTFIX(this, on);
  const Ref<Node> boost = Child("Image_Bg/GameButton_Boost");
  boost->Require<GameButton>()->SetButtonEnable(on);
  boost->Child("Image_gem")->SetActive(on);
  boost->Child("Text_Desc")->SetActive(on);
  boost->Child<Label>("Image_gem/Text_Num")->SetText(NumHelper::WholeNumber(_boostCost));
  boost->Child<Label>("Text_Desc")->SetText(Tr("alchemy_trans_desc_24", _extraNum));
  boost->Child("Text_Title1")->SetActive(!on);
}

void Trans::Boost() {
  HOTFIX(this);
  _isBoosted = true;
  // Owning exactly the price is enough. When gems are short, this window stays open behind the
  // offer.
  if (PlayerModel::Instance().Gem() < _boostCost) return OfferGems();
  AlchemyLabModel::CSBuyExtraAlkashards(_scSmelterDrawItem->getFormulaId());
}

void Trans::OnClose() {
  HOTFIX(this);
  _isBoosted = false;
  _listRewardIDs.clear();
  _listNums.clear();
  layouts_.ClearAll();
  // Puts the button back to its unsold state, ready for the next collection.
  RefreshButtonState(true);
}

// ---- The shard combine

using Combine = Window_AlchemyCombineShards;

constexpr std::string_view kOffers = "Image_Bg/Image_White/Image_gray/RewardBg/AwardList";
constexpr int kOffersPerRow = 4;

// A script slot gets the reply first; the window closes itself only when RunSlot returns false.
void Combine::OnRefresh(const Payload& reply) {
  HOTFIX(this, reply);
  if (!RunSlot("Window_AlchemyCombineShards.OnRefresh", static_cast<UIView&>(*this), reply)) {
    Close();
  }
}

void Combine::OnInit() {
  HOTFIX(this);
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("Rect_Top/GameButton_Combine", &Combine::Combine);
  OnClick("Image_Bg/Tip", [this] {
    TipManager::ShowCommonTip(Tr("alchemy_trans_desc_32"), Tr("alchemy_desc_tips_22"),
                              Child("Image_Bg/Tip")->WorldPosition() + kTipOffset, kTipPivot);
  });
  Bind(_awardList, kOffers);
  _awardList->Init<Node>(0, "Row", {this, &Combine::FillRow});
}

void Combine::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  // Read once per opening: the colour of the price in OnOpen and the check in Combine both compare
  // this number.
  _currentNum = ItemModel::Instance().GetNumByID(AlchemyLabItems::kEssence);
  listRewards = param.ItemSn;
  listNums = param.ItemNum;
}

void Combine::OnOpen() {
  HOTFIX(this);
  // Once the shards are combined the reward shows, and the choice is done.
  Listen<Payload>(ApplicationCMD::AlchemyCombineShards, &Combine::OnRefresh);
  Child<Label>("Rect_Top/Text_Title")->SetText(Tr("alchemy_trans_desc_32"));
  if (const int cost = ConfigExtend::GetInteger("ESSENCE_COST"); cost > 0) {
    _maxNum = cost;
    const Ref<Label> count = Child<Label>("Image_Bg/Image_Bottom/Image_Icon/Text_Num");
    count->SetText("x" + NumHelper::WholeNumber(_maxNum));
    // Red only when the player owns less than the cost; an equal amount is already green.
    count->SetTint(_currentNum < _maxNum ? UIColor::red3 : UIColor::green1);
  }
  // OnClose sets the index back to -1, so the button stays off until an offer is picked.
  Child<GameButton>("Rect_Top/GameButton_Combine")->SetButtonEnable(_indexRemain >= 0);
  // Only the rows in view have cells; the others are made as they scroll in.
  const int offers = static_cast<int>(std::min(std::ssize(listRewards), std::ssize(listNums)));
  // Rounds up to whole rows: 8 offers give 2 rows, 9 give 3, and none give 0.
  _awardList->SetCount((offers + kOffersPerRow - 1) / kOffersPerRow);
}

// A row holds the cells of its offers; a reused row keeps its cells and hides those it lacks.
void Combine::FillRow(Node& row, int rowIndex) {
  HOTFIX(this, row, rowIndex);
  const int offers = static_cast<int>(std::min(std::ssize(listRewards), std::ssize(listNums)));
  for (int column = 0; column < kOffersPerRow; ++column) {
    // The offer's place in the whole list; row 2, column 1 is offer 9.
    const int i = rowIndex * kOffersPerRow + column;
    if (i >= offers) {
      if (column < row.ChildCount()) row.ChildAt(column)->SetActive(false);
      continue;
    }
    Ref<AlchemyLabMaterialItemScript> cell;
    // Cells are made from left to right, and missing offers occur only at the end of a row, so the
    // child at a column is always that column's cell.
    if (column < row.ChildCount()) {
      cell = row.ChildAt(column)->Require<AlchemyLabMaterialItemScript>();
    } else {
      cell =
          FunctionItemLoadUtil::GetFunctionItem<AlchemyLabMaterialItemScript>(&row, kMaterialCell);
      // Each cell is remembered once, when it is made, so that SelectCallback can reach it
      // whichever offer it shows later.
      _listItemInfos.push_back(cell);
    }
    cell->GetNode().SetActive(true);
    cell->SetItemData(kItem, listRewards[i], listNums[i], 1.0F, {this, &Combine::SelectCallback},
                      CustomizedMaterialType::AlchemyLabCombineShards, i);
    // A reused cell may still carry the frame of the offer it showed before, so the frame is set
    // again from the current choice.
    cell->SetFrameActiveState(i == _indexRemain);
  }
}

void Combine::SelectCallback(int num, int index) {
  HOTFIX(this, num, index);
  _indexRemain = index;
  Child<GameButton>("Rect_Top/GameButton_Combine")->SetButtonEnable(_indexRemain >= 0);
  // All the cells made so far are told the new choice, not just the one picked, so that the former
  // one can drop its frame.
  for (const auto& cell : _listItemInfos) cell->RefreshFrameState(index);
}

void Combine::Combine() {
  // Without a choice or with too little essence, only an explanation is shown and nothing is sent.
  if (_indexRemain < 0 || _currentNum < _maxNum) {
    return WindowManager::ShowWindow(
        WindowType::Window_TwiceNotarize,
        TwiceNotarizeParam{
            .TitleID = Tr("UI_Window_TwiceNotarize_12"),
            .InfoID = Tr("UI_Window_TwiceNotarize_13"),
            .OK = {Owner::Forever(),
                   [] { WindowManager::HideWindow(WindowType::Window_TwiceNotarize); }},
            .OKID = "insufficient_gems_panel_btn_001",
            .OpenType = OpenTwiceNotarizeType::OneOK});
  }
  // Sends the position in the offered list, not an item number, so the list must keep the order it
  // was given in. The window stays open until the reply reaches OnRefresh.
  AlchemyLabModel::CSSmlterAlkashardsCompOpt(_indexRemain);
}

void Combine::OnClose() {
  HOTFIX(this);
  _indexRemain = -1;
  listRewards.clear();
  listNums.clear();
  _awardList->SetCount(0);
}
