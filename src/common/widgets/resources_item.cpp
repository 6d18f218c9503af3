/*
 * Shows how much the player has of one resource, with a tip on tap and a way to the shop. Type
 * selects a Holding, from which both the counter and the tip are filled. Amounts are read from
 * PlayerModel each time and not kept, so UpdateValue can run at any moment once the fields are
 * bound.
 */
#include "common/widgets/resources_item.h"

#include <limits>

#include "common/gem_dialogs.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "engine/controls/slider.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr Vec2 kTipOffset{-0.4F, -0.7F};
constexpr float kTipPivot = 0.5F;

// The keys are views, so they must point at texts that outlive the Holding, as the literals in
// HoldingOf do.
struct Holding {
  std::string_view title_key;
  std::string_view content_key;
  int64_t amount;
  int64_t capacity;
};

Holding HoldingOf(ResourcesItem::ResourceType type) {
  const PlayerModel& player = PlayerModel::Instance();
  switch (type) {
    case ResourcesItem::ResourceType::Food:
      return {"ui_tips_title_Food", "ui_tips_content_Food", player.Food(), player.Max_Food()};
    case ResourcesItem::ResourceType::Iron:
      return {"ui_tips_title_Iron", "ui_tips_content_Iron", player.Mineral(), player.Max_Mineral()};
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case ResourcesItem::ResourceType::Gem: break;
  }
  // Gems have no ceiling, so the largest int64 is their capacity, and a slider on them would stay
  // near 0.
  return {"ui_tips_title_Gems", "ui_tips_content_Gems", player.Gem(),
          std::numeric_limits<int64_t>::max()};
}

}  // namespace

void ResourcesItem::OnStart() {
  HOTFIX(this);
  if (const Ref<GameButton> button = GetNode().Get<GameButton>()) {
    button->on_click.Add(this, &ResourcesItem::ShowTip);
  } else {
    LogWarning("没有找到gamebutton组建，将不会响应点击,显示tips");
  }
  if (btnBuy) btnBuy->on_click.Add(this, &ResourcesItem::OpenShop);
  Listen(ApplicationCMD::REFRESH_TOKEN, {this, &ResourcesItem::UpdateValue});
}

void ResourcesItem::UpdateValue() {
  HOTFIX(this);
  const Holding holding = HoldingOf(Type);
  txtValue->SetText(NumHelper::WholeNumber(holding.amount));
  if (!slider) return;
  // At least 1, so that a capacity of 0 is not divided by. 300 of 1200 sets 0.25; an amount above
  // the capacity sets more than 1.
  const auto capacity = static_cast<float>(std::max<int64_t>(holding.capacity, 1));
  slider->SetValue(static_cast<float>(holding.amount) / capacity);
}

void ResourcesItem::ShowTip() {
  HOTFIX(this);
  // Refreshed first, so that the counter agrees with the tip.
  UpdateValue();
  const Holding holding = HoldingOf(Type);
  TipManager::ShowCommonTip(Tr(holding.title_key), Tr(holding.content_key, holding.capacity),
                            GetNode().WorldPosition() + kTipOffset, kTipPivot);
}

// The way back is settled now, because the shop may be the end of this counter's window.
void ResourcesItem::OpenShop() const {
  HOTFIX(this);
  // An OnShopClose that is set wins over the host window; with neither, an empty action is passed
  // on.
  if (OnShopClose || HostWindowId == 0) return OpenGemShop(OnShopClose);
  OpenGemShop(ReopenWindow(HostWindowId));
}

void ResourcesItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("resource", Type, {"gem", "food", "iron"});
  fields("host-window", HostWindowId);
  // Not optional, and UpdateValue uses it unchecked; the slider and the buy button are tested
  // before use.
  fields("Text_Value", txtValue);
  fields.Optional("Slider", slider);
  fields.Optional("GameButton_Buy", btnBuy);
}

void ResourcesItem::OnEnable() {
  HOTFIX(this);
  UpdateValue();
}
