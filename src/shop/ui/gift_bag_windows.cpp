/*
 * Runs the window that sells one gift bag and the button that advertises a bag. The window takes
 * its bag in OnData, draws it in OnOpen and counts down on the shared timer until the offer ends,
 * when it hides itself. A purchase is sent through ShopGiftModel if the gems suffice; otherwise a
 * notice leads to the gems tab of the shop. The button reads its bag from PushDiamondGiftBagInfo
 * in the model each time SetData runs, and a tap clears that field. Both draw the art and stars
 * through the same helpers.
 */
#include "shop/ui/gift_bag_windows.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_gift_drop.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "items/ui/award_item.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "shop/ui/gift_bag_art.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

constexpr int kCountDownFrames = 10;
constexpr int kRandomDrop = 2;
constexpr int kPayEntry = 50401;
constexpr int kDefaultWeight = 1000;
constexpr int kAwardLayout = 2;
constexpr float kAwardScale = 1;

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

int At(const std::vector<int>& list, std::size_t i, int fallback) {
  return i < list.size() ? list[i] : fallback;
}

void OpenGemsShop() {
  // The notice is closed first, so that it does not stay open along with the shop.
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  WindowManager::ShowWindow(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
}

}  // namespace

// ---- The window

void Window_BuyGiftBagScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(GameButton_Help, "GameButton_Help");
  Bind(Image_Icon, "Rect_Content/Item/Icon");
  Bind(Rect_Stars, "Rect_Content/Item/Stars");
  Bind(Rect_ItemModel, "Rect_Content/Item/Model");
  Bind(Text_Name, "Rect_Content/Text");
  Bind(Rect_Time, "Rect_Content/Time");
  Bind(Text_Time, "Rect_Content/Time/Item/Text");
  Bind(Rect_AwardItem, "Rect_Rewards/Scroll View/AwardItem");
  Bind(Rect_AwardParent, "Rect_Rewards/Scroll View/Viewport/Content");
  Bind(Text_Award, "Rect_Rewards/Text");
  // The same node as Rect_AwardParent, bound a second time for its grid.
  Bind(GridLayoutGroup_Award, "Rect_Rewards/Scroll View/Viewport/Content");
  Bind(Text_Gems, "GameButton_Buy/RectRoot/Num");
  InitData();
}

void Window_BuyGiftBagScript::InitData() { HOTFIX(this); }

void Window_BuyGiftBagScript::UpdateData() { HOTFIX(this); }

void Window_BuyGiftBagScript::OnData() {
  HOTFIX(this);
  // The bag is dereferenced straight away, so whoever opens this window has to pass one. OnOpen
  // relies on the rows fetched here.
  m_DiamondGiftBagInfo = DataAs<Param>().DiamondGiftBagInfo;
  m_ConfGiftBag = m_DiamondGiftBagInfo->ConfGiftBag();
  m_ConfGiftDrop = m_DiamondGiftBagInfo->ConfGiftDrop();
  // Without this reset, a window that closed itself at the end of one offer would not do so for
  // the next.
  m_IsEnd = false;
  // SetAwardItems appends to this text and does not clear it, so it must run once for each
  // clearing here, or the tip would list the rewards twice.
  m_DropTipText1.clear();
  UpdateData();
  DataCollectionManager::Instance().EnterPayDataCollection(
      kPayEntry, std::to_string(m_DiamondGiftBagInfo->Id), "");
}

void Window_BuyGiftBagScript::OnOpen() {
  HOTFIX(this);
  CloseOnClick("Rect_Top/GameButton_Close");
  CloseOnClick("ModalBlocker");
  OnClick(GameButton_Help, &Window_BuyGiftBagScript::OnHelpClick);
  OnClick("GameButton_Buy", &Window_BuyGiftBagScript::OnBuyClick);
  // The count-down is driven by the shared timer and starts with the opening of the window.
  On(RunTimer::Instance().OnUpdate, &Window_BuyGiftBagScript::OnUpdate);
  UpdateView();
}

void Window_BuyGiftBagScript::UpdateView() {
  HOTFIX(this);
  // Without the bag's row nothing is drawn. A missing drop row costs less: the rewards stay
  // hidden, and so does the help button.
  if (!m_ConfGiftBag) return;
  Text_Name->SetText(Tr(m_ConfGiftBag->name));
  ShowGiftBagArt(*m_DiamondGiftBagInfo, Image_Icon, Rect_ItemModel, WhileOpen(), NeedUnload());
  SetEndTime();
  ShowGiftBagStars(Rect_Stars, m_ConfGiftBag->starLevel);
  SetAwardItems();
  Text_Gems->SetText(NumHelper::WholeNumber(m_ConfGiftBag->number));
  Text_Award->SetText(Tr(m_ConfGiftBag->inDescribe));
  // The help lists the chances of the rewards, so it is offered just for drops of the random type.
  GameButton_Help->GetNode().SetActive(m_ConfGiftDrop && m_ConfGiftDrop->outputType == kRandomDrop);
}

void Window_BuyGiftBagScript::OnUpdate() {
  HOTFIX(this);
  if (Clock::Frame() % kCountDownFrames == 0) SetEndTime();
}

void Window_BuyGiftBagScript::SetEndTime() {
  HOTFIX(this);
  const int left = m_DiamondGiftBagInfo->EndTime - Now();
  Rect_Time->SetActive(left > 0);
  if (left > 0) return Text_Time->SetText(TimeHelper::ToTimeText4(left));
  // The exchange lets the hide request through once, although the count-down keeps calling this
  // method while the window is up.
  if (!std::exchange(m_IsEnd, true)) WindowManager::HideWindow(Id());
}

void Window_BuyGiftBagScript::SetAwardItems() {
  HOTFIX(this);
  Rect_AwardItem->SetActive(false);
  // Hidden and emptied before the test for a drop row, so that a bag without one does not show the
  // rewards of the bag before.
  Rect_AwardParent->SetActive(false);
  Rect_AwardParent->DestroyChildren();
  if (!m_ConfGiftDrop) return;
  const ConfGiftDrop& drop = *m_ConfGiftDrop;
  // Half the rewards, rounded up, gives the columns needed for two rows: 9 rewards give (9 + 1) /
  // 2 = 5. Up to 8 rewards give 4 or less and use four columns with the wider gap; from 9 on the
  // columns grow and the gap narrows from 74 to 40.
  const int n = (static_cast<int>(drop.dropID.size()) + 1) / 2;
  GridLayoutGroup_Award->SetColumns(n >= 5 ? n : 4);
  GridLayoutGroup_Award->SetSpacing(n >= 5 ? Vec2{40, 60} : Vec2{74, 60});
  for (std::size_t i = 0; i < drop.dropID.size(); ++i) {
    const Ref<AwardItemScript1> cell =
        CanvasUIHelper::AddChild<AwardItemScript1>(Rect_AwardParent, Rect_AwardItem, true);
    cell->GetNode().SetActive(true);
    cell->SetData(At(drop.dropType, i, 0), drop.dropID[i], At(drop.dropNumber, i, 0),
                  At(drop.dropWeight, i, kDefaultWeight), kAwardScale, kAwardLayout);
    // Read after SetData, which gives the cell its weight. The tip ends up with one line for each
    // reward, in the order of the drop.
    m_DropTipText1 += cell->ProbabilityTip() + "\n";
  }
  Rect_AwardParent->SetActive(true);
}

void Window_BuyGiftBagScript::OnHelpClick() {
  HOTFIX(this);
  constexpr Vec2 kOffset{1.2F, 0};
  TipManager::ShowDropProbabilityTip(Tr("summon_probability_tips_title_001"),
                                     m_DiamondGiftBagInfo->DropDesc1(), m_DropTipText1,
                                     GameButton_Help->GetNode().WorldPosition() + kOffset, 1);
}

void Window_BuyGiftBagScript::OnBuyClick() {
  HOTFIX(this);
  // The window goes away on both paths, before it is known whether the gems suffice.
  WindowManager::HideWindow(Id());
  // Having exactly the price is enough: 500 gems buy a bag that costs 500.
  if (PlayerFacts::Instance().gem() >= m_ConfGiftBag->number) {
    return ShopGiftModel::CSBuyDiamondGiftbag(m_DiamondGiftBagInfo->Id);
  }
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("UI_Window_TwiceNotarize_12"),
                                               .InfoID = Tr("UI_Window_TwiceNotarize_13"),
                                               .OK = {Owner::Forever(), &OpenGemsShop},
                                               .OKID = "insufficient_gems_panel_btn_001",
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

void Window_BuyGiftBagScript::OnClose() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(Id());
  Dispose();
}

// ---- The button

void GiftBagButton::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Content", Rect_Content);
  fields("GameButton_Item", GameButton_Item);
  fields("Text_Name", Text_Name);
  fields("Text_Time", Text_Time);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Rect_Stars", Rect_Stars);
  fields("Rect_ItemModel", Rect_ItemModel);
}

void GiftBagButton::OnStart() {
  HOTFIX(this);
  // OnEnable and OnDisable do nothing until this is set. The first SetData is the one at the end
  // of this method.
  m_Started = true;
  GameButton_Item->on_click.Add(this, &GiftBagButton::OnItemClick);
  ::Listen(ApplicationCMD::SHOP_GIFTBAG_CLOSE, Action(listeners_, [this] { Hide(); }));
  ::Listen(ApplicationCMD::SHOP_GIFTBAG_SHOW_BUTTON, Action(listeners_, [this] { SetData(); }));
  ::Listen(ApplicationCMD::SETTING_LANGUAGE_CHANGE, Action(listeners_, [this] {
             // The name is the one text here that comes from the language table by key. Until a
             // bag has been set there is no row to take it from.
             if (m_ConfGiftBag) Text_Name->SetText(Tr(m_ConfGiftBag->name));
           }));
  SetData();
}

void GiftBagButton::OnEnable() {
  HOTFIX(this);
  if (m_Started) SetData();
}

void GiftBagButton::OnDisable() {
  HOTFIX(this);
  if (m_Started) SetData();
}

void GiftBagButton::SetData() {
  HOTFIX(this);
  // Starts hidden, so that a cleared offer or a missing row leaves no button behind.
  Hide();
  m_DiamondGiftBagInfo = ShopGiftModel::Instance().PushDiamondGiftBagInfo;
  if (!m_DiamondGiftBagInfo) return;
  m_ConfGiftBag = m_DiamondGiftBagInfo->ConfGiftBag();
  // The drop row is not drawn here, but the featured cell refuses a bag without one, so such a bag
  // is not advertised either.
  if (!m_ConfGiftBag || !m_DiamondGiftBagInfo->ConfGiftDrop()) return;
  UpdateView();
  Show();
}

void GiftBagButton::UpdateView() {
  HOTFIX(this);
  Text_Name->SetText(Tr(m_ConfGiftBag->name));
  // The button lives as long as the home screen and is set again whenever it is shown or hidden:
  // the art of the bag that it shows stays, as loading it again would hold it once more.
  if (shown_art_ != m_ConfGiftBag) {
    shown_art_ = m_ConfGiftBag;
    ShowGiftBagArt(*m_DiamondGiftBagInfo, Image_ItemIcon, Rect_ItemModel, {this}, need_unload_);
  }
  ShowGiftBagStars(Rect_Stars, m_ConfGiftBag->starLevel);
  SetEndTime();
}

void GiftBagButton::OnUpdate() {
  HOTFIX(this);
  if (Clock::Frame() % kCountDownFrames == 0) SetEndTime();
}

void GiftBagButton::SetEndTime() {
  HOTFIX(this);
  // The frame updates go on while no bag is advertised, so the null case is an ordinary one here.
  if (!m_DiamondGiftBagInfo) return Hide();
  const int left = m_DiamondGiftBagInfo->EndTime - Now();
  Text_Time->GetNode().SetActive(left > 0);
  // Clamped so that a late frame cannot format a negative time: 3 seconds past the end gives 0.
  Text_Time->SetText(TimeHelper::ToTimeText4(std::max(left, 0)));
  if (left <= 0) Hide();
}

void GiftBagButton::Show() {
  HOTFIX(this);
  Rect_Content->SetActive(true);
}
void GiftBagButton::Hide() {
  HOTFIX(this);
  Rect_Content->SetActive(false);
}

void GiftBagButton::OnItemClick() {
  HOTFIX(this);
  // Taking the bag out of the model means that the next SetData finds none and leaves the button
  // hidden.
  ShopGiftModel::Instance().PushDiamondGiftBagInfo = nullptr;
  WindowManager::ShowWindow(WindowType::Window_Shop, ShopParam{OpenShopType::Featured});
}

void GiftBagButton::Init() {
  HOTFIX(this);
  SetData();
}

void GiftBagButton::OnDestroy() {
  HOTFIX(this);
  // The art is kept through hiding and showing, so this is the point where the button lets go of
  // it.
  need_unload_.UnloadAll();
}
