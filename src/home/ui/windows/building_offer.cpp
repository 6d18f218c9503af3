/*
 * Fills one row of a list of buildings on offer, and keeps the food and iron counters above that
 * list up to date. A derived row hands Show an Offer, whose lock reason, if it has one, replaces
 * the description and the price and disables the button. A tap then goes to TellLockReason instead
 * of onhandleClick. Icons are recorded in m_needToUnload as they are set, and unloaded when the
 * row is disabled.
 */
#include "home/ui/windows/building_offer.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_building_class.h"
#include "config/tables/conf_game_resource.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "home/ui/windows/store_counter.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/num_helper.h"

void BuildingOfferRow::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_BuildIcon", Image_BuildIcon);
  fields("Text_BuildName", Text_BuildName);
  fields("Text_UpgradeTime", Text_UpgradeTime);
  fields("Image_Tok", Image_Tok);
  fields("Text_TokNum", Text_TokNum);
  fields("Text_Info", Text_Info);
  fields("Image_Lock", Image_Lock);
  fields("Rect_BuildTok", Rect_BuildTok);
}

void BuildingOfferRow::OnCreate() {
  HOTFIX(this);
  const Ref<GameButton> button = GetNode().Require<GameButton>();
  button->on_click.Add(this, &BuildingOfferRow::onhandleClick);
  button->onUnEnableClick().Add(this, &BuildingOfferRow::TellLockReason);
}

void BuildingOfferRow::TellLockReason() {
  HOTFIX(this);
  TipManager::ShowErrorTip(lock_reason_, 0, false);
}

void BuildingOfferRow::Show(const Offer& offer) {
  HOTFIX(this, offer);
  const auto& [building, price, seconds, lock_reason] = offer;
  SetIcon(Image_BuildIcon, IconType::BuildingIcon, building.buildingIcon, &m_needToUnload);
  Text_BuildName->SetText(Tr(building.name));
  Text_UpgradeTime->SetText(TrOr("time_s", "{0}s", seconds));
  // The argument of value_or is evaluated even when there is a reason, so the building's class
  // must exist in its table for locked rows too.
  Text_Info->SetText(
      lock_reason.value_or(Tr(ConfBuildingClass::Get(building.buildingClass)->buildDesc)));

  // Kept for TellLockReason; an unlocked offer clears it, so a row filled again does not hold on
  // to an earlier reason.
  lock_reason_ = lock_reason.value_or("");
  GetNode().Require<GameButton>()->SetButtonEnable(!lock_reason);
  const auto resource = ConfGameResource::Get(price.resourceSn);
  // With a resource, exactly one of the lock and the price shows. Without one, neither does, and
  // the rest is skipped.
  Image_Lock->SetActive(resource && lock_reason);
  Rect_BuildTok->SetActive(resource && !lock_reason);
  if (!resource) return;
  SetIcon(Image_Tok, IconType::Token, resource->resIcon, &m_needToUnload);
  Text_TokNum->SetText(NumHelper::WholeNumber(price.amount));
  // Holding exactly the price is enough: at a price of 500, 500 held is green and 499 red. This
  // sets the colour only; the button stays enabled either way.
  const bool affordable =
      PlayerModel::Instance().GetTokForString(resource->resType) >= price.amount;
  Text_TokNum->SetTint(affordable ? UIColor::green1 : UIColor::red3);
}

void BuildingOfferWindow::OnInit() {
  HOTFIX(this);
  Bind(food_, "Rect_Top/Rect_Food");
  Bind(iron_, "Rect_Top/Rect_Mineral");
  Bind(list_, "ScrollView_Build");
  CloseOnClick("GameButton_Close");
}

void BuildingOfferWindow::OnOpen() {
  HOTFIX(this);
  food_->Refresh();
  iron_->Refresh();
  On(PlayerModel::Instance().OnTokenChange, &BuildingOfferWindow::refreshTok);
}

void BuildingOfferWindow::refreshTok() {
  HOTFIX(this);
  food_->ShowInFull();
  iron_->ShowInFull();
}

void BuildingOfferRow::OnDisable() {
  HOTFIX(this);
  m_needToUnload.UnloadAll();
}
