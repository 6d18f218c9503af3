/*
 * Fills and drives the forge's small windows. The consume dialog keeps what it was opened with,
 * draws the costs from the formula and, on confirm, compares them with what the player owns:
 * enough sends the request, a resource shortfall goes to OfferPayment, and a missing item opens a
 * notice. The cost tip draws its cells from a shared CraftData. The result windows look up an item
 * and pass it to CraftResultWindow, which owns the picture, the name and the buttons. OnData has
 * to run before a confirm, since nothing else sets the formula and snapshot.
 */
#include "production/ui/forge/forge_dialogs.h"

#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/world_map_model.h"
#include "common/jump_manager.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "guide/offline/guide_offline_manager.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "items/model/item_data.h"
#include "items/model/item_model.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "player/model/player_model.h"
#include "player/model/token_type.h"
#include "production/model/craft_data.h"
#include "production/model/craft_model.h"
#include "production/ui/cost_item.h"
#include "production/ui/graded_picture.h"
#include "protocol/buildings.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/time_helper.h"

namespace {

constexpr Vec2 kTipOffset{0, -1.6F};
constexpr float kTipPivot = 0.5F;
constexpr int kHunterLodgeClass = 18;
constexpr int kFirstHarpoon = 101;
constexpr int kConfirmSound = 1;

// Picks the harpoon wording and action when an item is short. The first harpoon itself is
// excluded: in class 18, sn 101 gives false and sn 102 gives true, while sn 102 in another class
// gives false.
bool IsHarpoonBeyondTheFirst(const ConfCraftFormula& formula) {
  return formula.buildingClass == kHunterLodgeClass && formula.sn > kFirstHarpoon;
}

}  // namespace

using namespace ProductionCosts;

// ---- The consume dialog

using Consume = Window_BuildCraftConsume;

Consume::Window_BuildCraftConsume()
    : ConsumeWindow({"GameButton_Close"}, ForgeGuideStep::kConfirm) {}

void Consume::OnInit() {
  HOTFIX(this);
  ConsumeWindow::OnInit();
  // The handler reads m_ConfCraftFormula when clicked, not when wired. The formula is still unset
  // here, and one binding then serves whichever formula OnData stores later.
  OnClick("Rect_Item/Item/Tip", [this] {
    TipManager::ShowCommonTip(Tr(m_ConfCraftFormula->tipsTitle), Tr(m_ConfCraftFormula->tipsDesc),
                              Child("Rect_Item/Item/Tip")->WorldPosition() + kTipOffset, kTipPivot);
  });
}

void Consume::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  m_ConsumeType = param.ConsumeType;
  m_SCBuildingCraft = param.SCBuildingCraft;
  m_ConfCraftFormula = param.ConfCraftFormula;
  UpdateView();
}

// Draws both kinds of dialog from one template, so each branch must set the nodes that the other
// one changes. An unknown craftItem leaves the title, picture and inventory as they were, but the
// costs are still drawn.
void Consume::UpdateView() {
  HOTFIX(this);
  cells_->Clear();
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  if (const auto item = ConfItem::Get(formula.craftItem)) {
    Child<Label>("Rect_Top/Text_Title")->SetText(ToUpper(Tr(item->name)));
    ShowItemGrade(Child<Image>("Rect_Item/Item/Frame"), Child("Rect_Item/Item/Rect_Stars"), *item);
    SetIcon(Child<Image>("Rect_Item/Item/Icon"), IconType::Item, item->icon);
    Child<Label>("Rect_Item/Item/Inventory")
        ->SetText(Tr("blacksmith_research_panel_desc_001", Owned(item->sn)));
  }
  Child<Label>("Rect_Item/Image_DescBg/Text")->SetText(Tr(formula.craftDesc));
  // Without a title there is nothing to show, so the button that opens the tip is hidden as well.
  Child("Rect_Item/Item/Tip")->SetActive(!formula.tipsTitle.empty());
  const Ref<Node> none = Child("Rect_Consume/Rect_Resource/NoRequired");
  // Off by default, because a research switches it on further down and a production never touches
  // it.
  none->SetActive(false);
  const Ref<Label> time = Child<Label>("Rect_Item/Rect_Time/Text");
  const Ref<Label> confirm = Child<Label>("GameButton_Confirm/Text");
  if (m_ConsumeType == CraftConsumeType::Craft) {
    time->SetText(
        Tr("blacksmith_craft_panel_desc_007", TimeHelper::ToTimeText4(formula.produceCostTime)));
    confirm->SetText(Tr("UI_Window_BagScript_07"));
    // A research hides this node, so a production has to show it again.
    Child("Rect_Consume/Rect_Resource/Items")->SetActive(true);
    cells_->ShowWhatIsOwned(formula.produceCostItem, formula.produceCostItemNum);
    cells_->ResourceCell(formula.produceResource)
        ->IniteData({formula.produceResource, formula.produceResourceNum});
    // The second resource is optional: an id of 0 adds no cell.
    if (formula.produceResource2 >= 1) {
      cells_->ResourceCell(formula.produceResource2)
          ->IniteData({formula.produceResource2, formula.produceResourceNum2});
    }
  } else if (m_ConsumeType == CraftConsumeType::Research) {
    time->SetText(Tr("blacksmith_research_panel_desc_002",
                     TimeHelper::ToTimeText4(formula.researchCostTime)));
    confirm->SetText(Tr("blacksmith_craft_panel_btn_002"));
    none->SetActive(true);
    Child("Rect_Consume/Rect_Resource/Items")->SetActive(false);
    cells_->ResourceCell(formula.researchResource)
        ->IniteData({formula.researchResource, formula.researchCost});
  }
}

// Reads the snapshot that OnData stored, so it must not be called earlier.
int Consume::BuildingId() const {
  HOTFIX_RETURN(this);
  return m_SCBuildingCraft->getBuilding()->getBuildingId();
}

// Both confirm methods return true on each of their paths, so the dialog closes after a shortage
// as well as after a request. With a type of None nothing is sent and it stays open.
void Consume::OnConfirmClick() {
  HOTFIX(this);
  const bool done = m_ConsumeType == CraftConsumeType::Craft      ? ConfirmCraft()
                    : m_ConsumeType == CraftConsumeType::Research ? ConfirmResearch()
                                                                  : false;
  if (done) Close();
}

// Checks items first, then the first resource, then the second, and acts on the first shortage it
// meets. Say the first resource costs 800 and the player has 500: OfferPayment gets 800 and 500,
// and the second resource is not compared in this call.
bool Consume::ConfirmCraft() {
  HOTFIX_RETURN(this);
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  if (formula.produceCostItem.size() == formula.produceCostItemNum.size()) {
    for (size_t i = 0; i < formula.produceCostItem.size(); ++i) {
      // Owning exactly the needed number is enough. With needs of {2, 5} and {2, 3} owned, the
      // first item passes, and the second opens the notice and ends the method before resources
      // are looked at.
      if (Owned(formula.produceCostItem[i]) >= formula.produceCostItemNum[i]) continue;
      const bool harpoon = IsHarpoonBeyondTheFirst(formula);
      // Bound to Owner::Forever and not to this dialog, because returning true closes the dialog
      // while the notice is still waiting for its click. The lambda therefore captures a plain
      // bool and no member.
      const Action ok(Owner::Forever(), [harpoon] {
        WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
        if (harpoon) return Notify(ApplicationCMD::CraftScrollRefresh);
        JumpManager::Instance().Jump(eJumpType::MapS1Chapter,
                                     {WorldMapModel::Instance().CurChapterId(), true});
      });
      WindowManager::ShowWindow(
          WindowType::Window_TwiceNotarize,
          TwiceNotarizeParam{
              .TitleID = Tr("insufficient_resources_title_001"),
              .InfoID = Tr(harpoon ? "harpoons_not_enough_txt" : "insufficient_resources_desc_001"),
              .OK = ok,
              .OKID = "insufficient_gems_panel_btn_001",
              .OpenType = OpenTwiceNotarizeType::OneOK});
      return true;
    }
  }
  const PlayerModel& player = PlayerModel::Instance();
  const int have1 = player.GetTokForString(ResourceType(formula.produceResource));
  const bool has_second = static_cast<bool>(ConfGameResource::Get(formula.produceResource2));
  // A formula without a known second resource gets the largest int as its stock, so the comparison
  // below passes and the production depends on the first resource alone.
  const int64_t have2 = has_second ? player.GetTokForString(ResourceType(formula.produceResource2))
                                   : std::numeric_limits<int>::max();
  const int building = BuildingId();
  const int sn = formula.sn;
  // The payment can finish after this dialog has closed, so the building and sn are copied in and
  // no member is used. The token refresh is announced before the exchange is sent.
  const Callback<void(const ItemUses&)> pay(
      Owner::Forever(), [building, sn](const ItemUses& items) {
        Notify(ApplicationCMD::CRAFT_RESET_TOKEN_REFRESH);
        HomeModel::CSExchangeFunc(CraftExchangeFunc::kProduction, {building, sn, 1}, items);
      });
  const Action shop_closed(this, [this] { CloseShopCallback(); });
  if (have1 < formula.produceResourceNum) {
    OfferPayment(formula.produceResource, formula.produceResourceNum, have1, pay, shop_closed);
  } else if (have2 >= formula.produceResourceNum2) {
    // While the offline guide runs on local data the production is started there, and no
    // CSCraftBuildItem request is made.
    if (GuideOfflineManager::Instance().IsUseLocalData()) {
      GuideOfflineManager::StartCraftLocally(building, sn);
    } else {
      CraftModel::CSCraftBuildItem(building, sn);
    }
  } else {
    OfferPayment(formula.produceResource2, formula.produceResourceNum2, have2, pay, shop_closed);
  }
  return true;
}

void Consume::CloseShopCallback() { HOTFIX(this); }

// Has one resource to check and no items. An exact match is enough: with a cost of 300, having 300
// sends the request and having 299 offers the payment.
bool Consume::ConfirmResearch() {
  HOTFIX_RETURN(this);
  const ConfCraftFormula& formula = *m_ConfCraftFormula;
  const int have = PlayerModel::Instance().GetTokForString(ResourceType(formula.researchResource));
  const int building = BuildingId();
  const int sn = formula.sn;
  if (have >= formula.researchCost) {
    CraftModel::CSCraftResearchItem(building, sn);
    return true;
  }
  OfferPayment(formula.researchResource, formula.researchCost, have,
               {Owner::Forever(),
                [building, sn](const ItemUses& items) {
                  // The exchange takes the building and sn, without the trailing 1 that a
                  // production adds. As there, both are copies, since the dialog closes before the
                  // payment is through.
                  HomeModel::CSExchangeFunc(CraftExchangeFunc::kResearch, {building, sn}, items);
                }},
               nullptr);
  return true;
}

// ---- The cost tip

void Window_CraftCostConsumeTip::OnData() {
  HOTFIX(this);
  cells_->Clear();
  // Kept as a member so that the data outlives this call; the cells are given a reference to it.
  m_CraftData = DataAs<Param>();
  const ConfCraftFormula& formula = m_CraftData->ConfCraftFormula();
  cells_->ShowWhatIsLeft(*m_CraftData, formula.produceCostItem, formula.produceCostItemNum,
                         {{formula.produceResource, formula.produceResourceNum},
                          {formula.produceResource2, formula.produceResourceNum2}});
}

// ---- The results

void CraftResultWindow::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("Rect_Top/GameButton_Close");
  Child<GameButton>("GameButton_Confirm")->SetMusicIndex(kConfirmSound);
  // Calls the virtual OnConfirm, so a subclass changes what the button does by overriding it and
  // need not wire the click again.
  OnClick("GameButton_Confirm", [this] { OnConfirm(); });
}

// Handles the grade and capitals that only items have, then passes the icon to the other overload.
// An unknown item returns before any node is touched.
void CraftResultWindow::ShowResult(int item_sn, const std::string& name) {
  HOTFIX(this, item_sn, name);
  const auto item = ConfItem::Get(item_sn);
  if (!item) return;
  ShowItemGrade(Child<Image>(frame_), Child(stars_), *item);
  ShowResult(IconType::Item, item->icon, ToUpper(name));
}

void CraftResultWindow::ShowResult(IconType type, std::string_view icon, const std::string& name) {
  HOTFIX(this, type, icon, name);
  SetIcon(Child<Image>(icon_), type, icon);
  Child<Label>(name_)->SetText(name);
}

// An unknown formula or item leaves the template as it is. A formula of class 19 shows its own
// name, and any other class shows the name of the item it makes.
void Window_BuildCraftResearchDone::OnData() {
  HOTFIX(this);
  constexpr int kAlchemyLabClass = 19;
  const auto formula = ConfCraftFormula::Get(DataAs<int>());
  if (!formula) return;
  const auto item = ConfItem::Get(formula->craftItem);
  if (!item) return;
  ShowResult(item->sn, Tr(formula->buildingClass == kAlchemyLabClass ? formula->name : item->name));
}

// The count is built into the name, in a colour of its own, because the base class has one label
// for both. An unknown item id shows no result.
void Window_BuildCraftDone::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  m_ItemId = param.ItemId;
  m_ItemNum = param.ItemNum;
  if (const auto item = ConfItem::Get(m_ItemId))
    ShowResult(m_ItemId,
               FormatShown("{0} <color=#fff1a5>x{1}</color> ", Tr(item->name), m_ItemNum));
}

void Window_BuildCraftDone::OnOpen() {
  HOTFIX(this);
  // Registers the confirm button as the target of the guide's step. OnClose removes it again, so
  // the guide does not keep a button of a closed window.
  GuideFacts::Instance().Add(ForgeGuideStep::kDone, Child("GameButton_Confirm"));
}

void Window_BuildCraftDone::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(ForgeGuideStep::kDone);
}

// Outside a guide this just closes. During one it also hides the craft window beneath before
// moving the guide on, so the next step starts with both windows gone.
void Window_BuildCraftDone::OnConfirm() {
  HOTFIX(this);
  Close();
  GuideFacts& guide = GuideFacts::Instance();
  if (!guide.IsGuide()) return;
  WindowManager::HideWindow(WindowType::Window_BuildCraft);
  guide.Next();
}

void CraftResultWindow::OnConfirm() {
  HOTFIX(this);
  Close();
}
