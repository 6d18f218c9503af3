/*
 * Two dialogs for when something stands in the way of building: no free builder, or a storage too
 * small for the price. The first offers to pay gems, to wait, or to get another builder; the
 * second names the storage to enlarge and jumps to it. Both read their parameters when needed, and
 * the storage dialog picks its texts and its target from the kStorages table.
 */
#include "home/ui/windows/shortage_dialogs.h"

#include "common/gem_dialogs.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/switch_constants.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/rendering/ui_color.h"

namespace {

using enum eBuildingType;

// Ties a resource to its two storage buildings and the texts of the dialog. A further resource
// needs just one more row in kStorages.
struct Storage {
  std::string_view token;
  eBuildingType basic;
  eBuildingType advanced;
  const char* info_key;
  const char* button_key;
};

constexpr Storage kStorages[] = {
    {TokenType::Food, FoodStorage, AdvancedFoodStorage, "out_or_food_storage_desc_001",
     "out_or_food_storage_btn_001"},
    {TokenType::Mineral, IronStorage, AdvancedIronStorage, "out_or_iron_storage_desc_001",
     "out_or_iron_storage_btn_001"},
};

// Null for a resource without a row, which both callers handle.
const Storage* StorageFor(std::string_view token) {
  const auto* found = std::ranges::find(kStorages, token, &Storage::token);
  return found == std::end(kStorages) ? nullptr : found;
}

}  // namespace

void Window_BuildQueueNotEnoughScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  CloseOnClick("GameButton_Wait");
  OnClick("GameButton_Skip", &Window_BuildQueueNotEnoughScript::Skip);
  OnClick("Image_Bg2/GameButton_GetQueue", &Window_BuildQueueNotEnoughScript::GetABuilder);
  // The offer of another builder is hidden while the switch reads "1"; any other value shows it.
  SetShown("Image_Bg2", ApplicationModel::Instance().GetSwitch(SwitchConstants::VIP_SWITCH) != "1");
}

void Window_BuildQueueNotEnoughScript::OnData() {
  HOTFIX(this);
  const int gems = DataAs<Param>().NeedTokNum;
  Child<AdaptiveCostButton>("GameButton_Skip")->Init(Tr("Btn_Name_Skip"), std::to_string(gems));
  // Red when the gems fall short: 99 against a price of 100 is red, exactly 100 is white.
  Child<Label>("Text_TokenNum")
      ->SetTint(PlayerModel::Instance().Gem() < gems ? UIColor::red3 : kWhite);
}

void Window_BuildQueueNotEnoughScript::Skip() {
  HOTFIX(this);
  // Copied out before it runs, so it stays whole even if running it changes the window's
  // parameters.
  const Action finish = DataAs<Param>().NotarizeAc;
  EventHelper::Do(finish);
  Close();
}

void Window_BuildQueueNotEnoughScript::GetABuilder() {
  HOTFIX(this);
  Close();
  // The shop is opened before the VIP window, so that the latter is the last one shown.
  OpenGemShop();
  WindowManager::ShowWindow(WindowType::Window_BuyVip);
}

void Window_TwiceResourceLimitEnoughScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_Goto", &Window_TwiceResourceLimitEnoughScript::onhandleClickGoto);
}

void Window_TwiceResourceLimitEnoughScript::OnData() {
  HOTFIX(this);
  const Storage* storage = StorageFor(DataAs<Param>().TokenType);
  // An unlisted resource gets general texts instead of those of a certain storage.
  SetText("Text_Info", Tr(storage ? storage->info_key : "storage_too_small_desc"));
  SetText("Text_Goto", Tr(storage ? storage->button_key : "insufficient_gems_panel_btn_001"));
}

void Window_TwiceResourceLimitEnoughScript::onhandleClickGoto() {
  HOTFIX(this);
  const Storage* storage = StorageFor(DataAs<Param>().TokenType);
  // A listed resource passes the building that HomeModel picks from its basic and advanced type;
  // an unlisted one passes null and leaves the storage grid as the only hint.
  HomeModel::JumpUpgradableBuildingOrGrid2(
      storage ? HomeModel::Instance().StorageToEnlarge(storage->basic, storage->advanced) : nullptr,
      eBuildingGrid::Storage);
}
