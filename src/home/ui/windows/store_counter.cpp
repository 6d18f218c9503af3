/*
 * Shows a stock as text and as a bar. Refresh reads the player's holding and sends it through
 * Show, which remembers the amount in shown_; Add goes on from that memory instead of the player's
 * stock. The resource field named in Describe decides between food and iron in Held, Capacity and
 * the tip.
 */
#include "home/ui/windows/store_counter.h"

#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

void StoreCounter::Refresh() {
  HOTFIX(this);
  Show(Held());
}

void StoreCounter::ShowInFull() {
  HOTFIX(this);
  // shown_ is left as it was, so a later Add counts from the last amount given to Show.
  amount_->SetText(NumHelper::WholeNumber(Held()));
}

void StoreCounter::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("resource", resource_, {"food", "iron"});
  fields("tip-offset", tip_offset_);
  fields("Text_Num", amount_);
  fields("Slider", bar_);
}

void StoreCounter::OnCreate() {
  HOTFIX(this);
  GetNode().Require<GameButton>()->on_click.Add(this, &StoreCounter::ShowTip);
}

int64_t StoreCounter::Held() const {
  HOTFIX_RETURN(this);
  const PlayerModel& player = PlayerModel::Instance();
  return resource_ == Resource::kFood ? player.Food() : player.Mineral();
}

int64_t StoreCounter::Capacity() const {
  HOTFIX_RETURN(this);
  const PlayerModel& player = PlayerModel::Instance();
  return resource_ == Resource::kFood ? player.Max_Food() : player.Max_Mineral();
}

void StoreCounter::Show(int64_t amount) {
  HOTFIX(this, amount);
  shown_ = amount;
  amount_->SetText(NumHelper::ToNumberString(amount));
  // 300 of 1200 sets the bar to 0.25. A capacity of zero counts as 1, which avoids a division by
  // zero.
  bar_->SetValue(static_cast<float>(amount) / static_cast<float>(std::max<int64_t>(Capacity(), 1)));
}

void StoreCounter::ShowTip() {
  HOTFIX(this);
  constexpr float kPivot = 0.5F;
  const bool food = resource_ == Resource::kFood;
  TipManager::ShowCommonTip(Tr(food ? "ui_tips_title_Food" : "ui_tips_title_Iron"),
                            Tr(food ? "ui_tips_content_Food" : "ui_tips_content_Iron",
                               NumHelper::ToNumberString(Capacity())),
                            GetNode().WorldPosition() + tip_offset_, kPivot);
}

void StoreCounter::Add(int amount) {
  HOTFIX(this, amount);
  // From 100, Add(20) shows 120 even if the player already holds 160; the next Refresh shows 160.
  Show(shown_ + amount);
}
