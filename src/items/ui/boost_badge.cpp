/*
 * Shows the running resource boost as a bar with the time left, and hides it when the boost ends.
 * BoostBadgeKeeper watches ItemModel for a change of boost and has MainUI_AddResItem load it
 * through InitData; after that, OnUpdate redraws about once a second. The methods share curData:
 * once it is empty, UpdateSlider hides the badge and a tap does nothing.
 */
#include "items/ui/boost_badge.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/controls/button.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/time_helper.h"

namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr double kRefreshSeconds = 1;
constexpr Vec2 kTipAbove{0, 0.25F};
constexpr Vec2 kTipBelow{0.4F, -0.2F};

}  // namespace

int64_t SecondsLeft(const msg::DHumanBuff& boost) {
  // The expiry is in milliseconds and the clock in seconds. The division drops the fraction, so an
  // expiry of 90,500 at second 60 leaves 30.
  return boost.getExpireTime() / kMillisPerSecond - PlayerInfoModel::Instance().CurrentTimestamp();
}

// The longer forms of the time end in a blank, which would stand before a full stop.
std::string TimeLeftText(int64_t seconds) {
  return std::string(Trim(TimeHelper::ToTimeText9(seconds)));
}

MainUI_AddResItem::MainUI_AddResItem(Ref<Node> root)
    : root_(root),
      bar_(root->Child<Slider>("Slider_AddResItem")),
      icon_(root->Child<Image>("Slider_AddResItem/Image_ResAdd")),
      time_(root->Child<Label>("Slider_AddResItem/Text_ResAddTime")) {
  for (const Ref<Button>& button : {root->Require<Button>(), icon_->GetNode().Require<Button>()}) {
    button->on_click.Clear();
    button->on_click.Add({this, &MainUI_AddResItem::OnClickAddRes});
  }
}

void MainUI_AddResItem::InitData(int type) {
  HOTFIX(this, type);
  _Type = type;
  curData = ItemModel::Instance().GetAddItemRes();
  const Ptr<const ConfItem> item = curData ? ConfItem::Get(curData->getSn()) : nullptr;
  // A type below 1 accepts a boost whatever its `p1` lists; any other type must be in that list.
  const bool helps = item && (type < 1 || std::ranges::count(item->p1, type) > 0);
  root_->SetActive(helps);
  if (!helps) return curData.reset();
  SetIcon(icon_, IconType::Item, item->effectImage);
  UpdateSlider();
}

void MainUI_AddResItem::OnUpdate() {
  HOTFIX(this);
  if (Clock::RealTime() - oldTime < kRefreshSeconds) return;
  oldTime = Clock::RealTime();
  UpdateSlider();
}

void MainUI_AddResItem::UpdateSlider() {
  HOTFIX(this);
  const int64_t left = curData ? SecondsLeft(*curData) : 0;
  if (left < 1) {
    curData.reset();
    return root_->SetActive(false);
  }
  const int64_t whole = (curData->getExpireTime() - curData->getCreateTime()) / kMillisPerSecond;
  // With 150 seconds left of 600 the bar is a quarter full. Dividing by the larger of the two
  // keeps it from passing 1 when `left` exceeds the whole span, and keeps the divisor above 0.
  bar_->SetValue(static_cast<float>(left) / static_cast<float>(std::max(whole, left)));
  time_->SetText(TimeLeftText(left));
}

void MainUI_AddResItem::OnClickAddRes() const {
  HOTFIX(this);
  if (!curData) return;
  // InitData drops a boost whose row is missing, so a kept one has a row to read.
  const auto item = ConfItem::Get(curData->getSn());
  const bool below = _Type == kAnyLevel;
  TipManager::ShowCommonTip(Tr(item->name), Tr(item->effectDes, time_->Text()),
                            bar_->GetNode().WorldPosition() + (below ? kTipBelow : kTipAbove),
                            below ? 1 : 0);
}

void BoostBadgeKeeper::OnStart() {
  HOTFIX(this);
  badge_.emplace(GetNode().Child("Rect_AddResItem"));
}

void BoostBadgeKeeper::OnUpdate() {
  HOTFIX(this);
  // Compares with shown_ and not with the badge's curData, which is reset when the time runs out:
  // against that, InitData would run on every frame for as long as ItemModel still gave the spent
  // boost.
  if (ItemModel::Boost boost = ItemModel::Instance().GetAddItemRes(); boost != shown_) {
    shown_ = std::move(boost);
    badge_->InitData(MainUI_AddResItem::kAnyLevel);
  }
  badge_->OnUpdate();
}
