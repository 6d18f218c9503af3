/*
 * Turns each of its three buttons into a Choice and hands it to Choose. That hides the window,
 * reports the choice to the server and, for a yes alone, opens the market. Separately, opening the
 * window starts an asynchronous load of a figure, which ShowFigure places under Model once it
 * arrives.
 */
#include "platform/ui/rate_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/items/asset_item_managers.h"
#include "engine/animation/skeleton_body.h"
#include "net/net.h"
#include "platform/sdk_manager.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"

namespace {

constexpr char kFigure[] = "hero_body_3_3105";
constexpr float kFigureScale = 1.6F;
constexpr Vec2 kFigurePosition{0, -1180};

}  // namespace

void Window_RateScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  OnClick("GameButton_Yes", &Window_RateScript::OnYesClick);
  OnClick("GameButton_No", &Window_RateScript::OnNoClick);
  OnClick("GameButton_Close", &Window_RateScript::OnCloseClick);
}

void Window_RateScript::OnOpen() {
  HOTFIX(this);
  // Removes the figure of an earlier opening, so that a second one is not stacked on it.
  Child("Model")->DestroyChildren();
  AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(
      kFigure, {WhileOpen(), this, &Window_RateScript::ShowFigure});
}

void Window_RateScript::ShowFigure(const LoadAssetItem& loaded) {
  HOTFIX(this, loaded);
  if (!loaded.Obj) return;
  // Counts the figure's use of the asset and lists the asset in NeedUnload() before anything is
  // made from it.
  loaded.Item->increaseReferenceCount();
  NeedUnload().AddUnloadAssetItem(loaded.Obj);
  const Ref<Node> figure = Instantiate(loaded.Obj, Child("Model"));
  figure->SetScale(kFigureScale);
  figure->SetLocalPosition(kFigurePosition);
  if (const auto body = figure->GetInChildren<SkeletonBody>()) body->SetFrozen(true);
}

void Window_RateScript::Choose(Choice choice) {
  HOTFIX(this, choice);
  WindowMemoryManager::HideWindow(Id());
  msg::CSGameRate request;
  // The enum's own numbers go out, 1, 2 or 3, so renumbering Choice would change what the server
  // is told.
  request.setRateRecord(static_cast<int>(choice));
  Net::Send(request, true);
  if (choice == Choice::kYes) SDKManager::Instance().GoMarket();
}

void Window_RateScript::OnClose() {
  HOTFIX(this);
  Dispose();
}

void Window_RateScript::OnYesClick() {
  HOTFIX(this);
  Choose(Choice::kYes);
}

void Window_RateScript::OnNoClick() {
  HOTFIX(this);
  Choose(Choice::kNo);
}

void Window_RateScript::OnCloseClick() {
  HOTFIX(this);
  Choose(Choice::kClosed);
}
