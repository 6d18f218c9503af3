/*
 * Offers a reward video, previews what it can give and shows the day's progress towards a box.
 * Opening fills in the preview, the progress, the toggle and the hint once, while a poll on the
 * run timer keeps switching between the watch button and the wait count-down. The day's count
 * comes from PlayerModel and the goal from base_ad_times_, which must be set before the progress
 * is drawn. The box is claimed by a request to the server once CanOpenBox holds; until then a tap
 * only explains it.
 */
#include "platform/ui/reward_video_window.h"

#include "common/common_util.h"
#include "config/tables/conf_drops.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/sound_manager.h"
#include "engine/base/log.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "items/model/drop_helper.h"
#include "items/ui/ui_item.h"
#include "net/net.h"
#include "platform/ads/ad_manager.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/constants_or.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/time_helper.h"
#include "util/utf16.h"

namespace {

constexpr char kShowOffersKey[] = "RewardVideoShow";
constexpr int kVideoDrop = 99;
constexpr int kOffersToggledEvent = 440008;
constexpr int kClickSound = 2002;
constexpr int kOpenSound = 2003;
constexpr int kFramesBetweenPolls = 30;

int WatchedToday() { return PlayerModel::Instance().videoAdverBoxDay(); }

// The most that the row can give.
msg::DDropInfo Preview(const ConfDrops& row) {
  msg::DDropInfo drop = DropHelper::GetDDropInfo(row.sn);
  auto& goods = drop.mutableBonus();
  const auto is_unlisted = [](const msg::DBonus& bonus) {
    // Kinds numbered above kHero are left out of the preview; kHero itself stays.
    return bonus.getType() > RewardKind::kHero;
  };
  goods.erase(std::remove_if(goods.begin(), goods.end(), is_unlisted), goods.end());
  return drop;
}

// Longer hints get smaller letters: up to 35 units gives 35, 36 to 75 gives 25, and 76 or more
// gives 20.
float HintFontSize(int length) {
  if (length >= 76) return 20;
  return length >= 36 ? 25 : 35;
}

}  // namespace

void Window_RewardVideo::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(watch_, "GameButton_Ok");
  Bind(wait_, "GameButton_Wait");
  Bind(box_, "box");
  OnClick("Rect_Top/GameButton_Close", &Window_RewardVideo::OnClickButtonClose);
  OnClick(watch_, &Window_RewardVideo::OnClickButtonOk);
  OnClick(box_, &Window_RewardVideo::boxClickEvent);
  OnClick("Layout_Tip/Image_Icon", &Window_RewardVideo::tipClickEvent);
  On(Child<Toggle>("Spam")->on_changed, &Window_RewardVideo::CheckToggleValueChanged);
}

void Window_RewardVideo::OnData() {
  HOTFIX(this);
  // Both buttons stay hidden until the first poll knows which of them applies.
  watch_->SetActive(false);
  wait_->SetActive(false);
}

void Window_RewardVideo::OnOpen() {
  HOTFIX(this);
  watch_button_ = {};
  On(RunTimer::Instance().OnUpdate, &Window_RewardVideo::OnUpdate);
  // The present value is passed as the fallback for the constant.
  base_ad_times_ = ConstantOr("AD_WATCHER_BOX_COUNT", base_ad_times_);
  SoundManager::Instance().PlaySound(kOpenSound);
  const auto drop = ConfDrops::Get(kVideoDrop);
  if (!drop) return;
  RefreshAllContent(Preview(*drop));
  ShowBoxProgress();
  // A device with nothing stored starts with the toggle on. Setting it silently keeps
  // CheckToggleValueChanged from saving and reporting a change that the player did not make.
  Child<Toggle>("Spam")->SetOnSilently(Service<Preferences>().GetInt(kShowOffersKey, 1) == 1);
  ShowHint();
}

void Window_RewardVideo::OnClose() {
  HOTFIX(this);
  LogInfo("Window_RewardVideo====OnClose");
}

void Window_RewardVideo::RefreshAllContent(const msg::DDropInfo& dropInfo) {
  HOTFIX(this, dropInfo);
  // The RewardItem that AddRewardCell clones lies outside Content, so clearing Content leaves the
  // template in place.
  Child("Rect_Rewards/Content")->DestroyChildren();
  for (const RewardEntry& reward : RewardsOf(dropInfo)) AddRewardCell(reward.type, reward.id);
}

void Window_RewardVideo::AddRewardCell(int type, int sn) {
  HOTFIX(this, type, sn);
  const Ref<Node> cell = Child("Rect_Rewards/RewardItem")->Clone(Child("Rect_Rewards/Content"));
  cell->Require<RewardUIItem>()->FillData(type, sn);
}

void Window_RewardVideo::ShowBoxProgress() {
  HOTFIX(this);
  Child<Label>("Rect_Top/Text")->SetText(Tr("video_addition_gettip", base_ad_times_));
  Child<Label>("Text_RaidEnergy")
      ->SetText(Tr("raids_rank_panel_desc_002", WatchedToday(), base_ad_times_));
  // With 2 of 5 watched the bar stands at 0.4, and from 5 on it is held at 1. A goal of 0 also
  // counts as reached, so it is never divided by.
  Child<Slider>("Image_RaidEnergyBg")
      ->SetValue(CanOpenBox() ? 1 : static_cast<float>(WatchedToday()) / base_ad_times_);
  Child("box_effect_reward_light")->SetActive(CanOpenBox());
}

void Window_RewardVideo::ShowHint() {
  HOTFIX(this);
  const std::string text = Tr("video_eachclick_tip");
  const Ref<Label> hint = Child<Label>("Layout_Tip/Text");
  hint->SetText(text);
  // The length is in UTF-16 units, not bytes: 30 Chinese characters count as 30 and keep size 35,
  // where their 90 bytes of UTF-8 would give 20.
  hint->SetFontSize(HintFontSize(Utf16Length(text)));
}

bool Window_RewardVideo::CanOpenBox() const {
  HOTFIX_RETURN(this);
  return static_cast<float>(WatchedToday()) >= base_ad_times_;
}

void Window_RewardVideo::OnUpdate() {
  HOTFIX(this);
  // The frame number is the clock's, not counted from the opening, so the first poll can come at
  // once or some 30 frames later.
  if (Clock::Frame() % kFramesBetweenPolls == 0) UpdateText();
}

void Window_RewardVideo::UpdateText() {
  HOTFIX(this);
  const int seconds = CommonUtil::GetRewardVideoEndTime();
  wait_->SetActive(seconds > 0);
  watch_->SetActive(seconds <= 0);
  if (seconds > 0) {
    wait_->Child<Label>("Text")->SetText(TimeHelper::ToTimeText4(seconds));
  } else {
    // The watch button shows even while no ad is ready; the rotator on it then marks the waiting.
    watch_->Child("rotator")->SetActive(!AdManager::Instance().IsReady());
  }
}

void Window_RewardVideo::OnClickButtonOk() {
  HOTFIX(this);
  // The sound plays only for a press that Press accepts.
  if (watch_button_.Press(AdType::AdTower)) SoundManager::Instance().PlaySound(kClickSound);
}

void Window_RewardVideo::OnClickButtonClose() {
  HOTFIX(this);
  SoundManager::Instance().PlaySound(kClickSound);
  Close();
}

void Window_RewardVideo::CheckToggleValueChanged(bool isOn) {
  HOTFIX(this, isOn);
  LogInfo("RewardVideoShow: {}", isOn);
  // Stored as 1 or 0, since OnOpen takes only 1 as on.
  Service<Preferences>().SetInt(kShowOffersKey, isOn ? 1 : 0);
  DataCollectionManager::Instance().LoadFbAdCollection(kOffersToggledEvent, isOn ? "1" : "0");
}

void Window_RewardVideo::boxClickEvent() {
  HOTFIX(this);
  // Nothing is changed here on sending; the window leaves the reward to the server.
  if (CanOpenBox()) return Net::Send(msg::CSObtainVideoAdverBoxReward(), false);
  TipManager::ShowCommonTip(Tr("video_addition_chest_name"), Tr("video_addition_chest_tips"),
                            box_->WorldPosition() + Vec2(0, 1));
}

void Window_RewardVideo::tipClickEvent() {
  HOTFIX(this);
  // Only the height follows the box, 1.5 above it; x is fixed at 0.
  TipManager::ShowCommonTip("", Tr("ad_video_rules_txt"), {0, box_->WorldPosition().y + 1.5F});
}
