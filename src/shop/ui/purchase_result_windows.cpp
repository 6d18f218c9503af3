#include "shop/ui/purchase_result_windows.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/global_constants.h"
#include "config/tables/conf_game_resource.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/ui/resource_harvest_manager.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "shop/params.h"
#include "shop/ui/shop_window.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/engine_util.h"
#include "util/num_helper.h"

namespace {

using Kind = PurchaseResultWindow::Kind;

constexpr int kFlyingIcons = 15;
constexpr int kClaimSound = 1;
constexpr float kSecondsBetweenAmounts = 2;
constexpr std::string_view kGemIcon = "icon_resource_gem";
constexpr std::string_view kVoucherIcon = "icon_resource_bond";
constexpr std::string_view kVoucherName = "bonds_tag_001";
constexpr int kGemResource = 1;

std::string GemName() {
  const auto gems = ConfGameResource::Get(kGemResource);
  return gems ? Tr(gems->name) : std::string();
}

// The shop, when it is open to receive the flight.
Ref<Window_ShopScript> OpenShop() {
  if (!WindowManager::IsOpen(WindowType::Window_Shop)) return nullptr;
  const Ref<UIWindow> window = WindowManager::GetWindow(WindowType::Window_Shop);
  return window.As<Window_ShopScript>();
}

// The count of a record, or the bare number that a queued pop-up carries.
int CountIn(const Payload& data) {
  if (const auto* gems = data.If<VoucherGetDiamondParam>()) return gems->DiamondCount;
  if (const auto* vouchers = data.If<GetVoucherParam>()) return vouchers->VoucherCount;
  if (const int* number = data.If<int>()) return *number;
  if (const int64_t* number = data.If<int64_t>()) return SaturateCast<int>(*number);
  return 0;
}

}  // namespace

void PurchaseResultWindow::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Image_Icon, "Image_Bg/Image_Icon");
  Bind(Text_Nums, "Image_Bg/Text_Nums");
  Bind(Text_Name, "Image_Bg/Text_Name");
  OnClick("Rect_Top/GameButton_Close", &PurchaseResultWindow::closeUI);
  OnClick("GameButton_Claim", &PurchaseResultWindow::OnClickClamEvent);
  Child<GameButton>("GameButton_Claim")->SetMusicIndex(kClaimSound);
}

void PurchaseResultWindow::OnData() {
  HOTFIX(this);
  if (kind_ != Kind::kGems) Count() = CountIn(Data());
}

void PurchaseResultWindow::OnOpen() {
  HOTFIX(this);
  closing_ = false;
  Child<Label>("Text_Title")->SetText(Tr("putchase_completed_txt"));
  const bool vouchers = kind_ == Kind::kVouchers;
  SetIcon(Image_Icon, vouchers ? IconType::Voucher : IconType::Token,
          vouchers ? kVoucherIcon : kGemIcon, &NeedUnload());
  if (kind_ == Kind::kGems) {
    std::deque<int>& queue = ShopModel::Instance().gemQueue;
    Count() = queue.empty() ? 0 : queue.front();
    if (!queue.empty()) queue.pop_front();
  }
  Text_Nums->SetText("x" + NumHelper::WholeNumber(Count()));
  // Named under its count, as every reward is.
  Text_Name->SetText(vouchers ? Tr(kVoucherName) : GemName());
  Text_Name->GetNode().SetActive(true);
  // The count is the player's already: the shop's counter takes it in as it lands.
  if (const Ref<Window_ShopScript> shop = OpenShop()) {
    vouchers ? shop->HoldVouchers(Count()) : shop->HoldGems(Count());
  }
}

void PurchaseResultWindow::OnClose() {
  HOTFIX(this);
  // Closed from outside, the flight has nowhere to land, and the shop shows what has come.
  if (!closing_) {
    ResourceHarvestManager::Instance().Clear();
    if (const Ref<Window_ShopScript> shop = OpenShop()) shop->refreshUI();
  }
  OnCloseClearRes();
}

void PurchaseResultWindow::OnClickClamEvent() {
  HOTFIX(this);
  const Ref<Window_ShopScript> shop = OpenShop();
  const bool vouchers = kind_ == Kind::kVouchers;
  if (vouchers && !shop) return closeUI();
  // Claimed, the window stays until the last icon lands, but a tap or the back key meanwhile goes
  // to what lies beneath it, such as another tab of the shop.
  Dismiss();
  const auto& main_gem = GlobalConstants::Instance().MainGemPos;
  const Vec2 target = !shop      ? Vec2{main_gem[0], main_gem[1]}
                      : vouchers ? shop->GetVoucherPos()
                                 : shop->GetDiamondPos();
  ResourceHarvestManager::Instance().Play(
      Image_Icon->GetNode().WorldPosition(), target, vouchers ? IconType::Voucher : IconType::Token,
      vouchers ? kVoucherIcon : kGemIcon, kFlyingIcons, {this, &PurchaseResultWindow::Landed},
      {this, &PurchaseResultWindow::LandedAll});
}

// Each icon adds its share to the counter; the last one shows the true balance again.
void PurchaseResultWindow::Landed() {
  HOTFIX(this);
  const Ref<Window_ShopScript> shop = OpenShop();
  if (!shop) return;
  if (kind_ == Kind::kVouchers) {
    shop->UpdateVoucherText(kFlyingIcons, Count());
  } else {
    shop->UpdateTokenText(kFlyingIcons, Count());
  }
}

void PurchaseResultWindow::LandedAll() {
  HOTFIX(this);
  if (const Ref<Window_ShopScript> shop = OpenShop()) {
    if (kind_ == Kind::kVouchers) {
      shop->UpdateVoucherCount4Anim();
    } else {
      shop->refreshUI();
    }
  }
  closeUI();
}

void PurchaseResultWindow::closeUI() {
  HOTFIX(this);
  // Closed before the flight ended, the counters show the new balance all the same.
  if (const Ref<Window_ShopScript> shop = OpenShop()) shop->refreshUI();
  if (kind_ == Kind::kVouchers) {
    ShopModel::Instance().isShowingVoucherAnim = false;
    Notify(ApplicationCMD::VoucherCountUpdate);
  }
  closing_ = true;
  ResourceHarvestManager::Instance().Clear();
  Close();
  if (kind_ == Kind::kGems) ShowNextGemWindow();
}

void PurchaseResultWindow::ShowNextGemWindow() {
  HOTFIX(this);
  if (ShopModel::Instance().gemQueue.empty()) {
    return MessageQueueManager::Instance().RemoveMessage(MessageQueueType::BuyGemSuccess);
  }
  EngineUtil::SetTimeOut(kSecondsBetweenAmounts,
                         {this, [] {
                            if (!ShopModel::Instance().gemQueue.empty()) {
                              WindowManager::ShowWindow(WindowType::Window_GetDiamond);
                            }
                          }});
}
