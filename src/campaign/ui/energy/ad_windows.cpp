/*
 * Offers a rewarded video in two places: when an energy has run out, and after a lost battle. The
 * shared base binds the watch button, shows by a spinner whether an ad is ready and passes the
 * press on; notifications then start the video and, once it has played, ask for the reward. These
 * notifications go to all listeners, so each handler first compares the ad type with its own.
 * BindWatch belongs in OnInit, while WatchWhileOpen and the listeners are set up at each opening.
 * Each window keeps its data in param, which has to be filled before OnOpen reads it.
 */
#include "campaign/ui/energy/ad_windows.h"

#include "activities/model/power_exemption_model.h"
#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/world_map_model.h"
#include "common/jump_manager.h"
#include "config/config_extend.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_level_info.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "items/model/item_model.h"
#include "items/ui/energy_refill.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_model.h"
#include "player/params.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "summon/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// Counted in frames, not seconds: at 60 frames a second the button is checked twice a second.
constexpr int kFramesBetweenChecks = 30;
constexpr int kDefaultDailyAds = 3;
constexpr int kDefaultAdEnergy = 6;
// Used with both signs: the watch button goes to -203 and the button next to it to 203, so the
// pair stays centred.
constexpr float kBesideWatch = 203;
constexpr int kPveEnergyItem = 4001;
constexpr int kPvpEnergyItem = 4002;
constexpr int kTowerEnergyItem = 4005;
constexpr std::string_view kNoAd = "video_lose_notice_desc_001";
constexpr int kHeroListLevel = 2;

// The fallback covers a missing row only. A row whose value is not a number counts as 0.
int Constant(std::string_view key, int fallback) {
  const auto row = ConfConstants::Get(key);
  return row ? ParseNumber<int>(row->value).value_or(0) : fallback;
}

// The item that refills the energy, or 0 when none does.
int EnergyItem(EnergyType type) {
  switch (type) {
    case EnergyType::PvpEnergy: return kPvpEnergyItem;
    case EnergyType::MineEnergy: return 0;
    case EnergyType::BTEnergy: return kTowerEnergyItem;
    default: return kPveEnergyItem;
  }
}

// The token of the energy, as its bar shows it: the one of the flask that refills it.
void ShowEnergyToken(const Ref<Image>& icon, EnergyType type) {
  // This energy has no item in EnergyItem, yet its bar has a token, so its flask is named here
  // directly.
  const int flask = type == EnergyType::MineEnergy ? kMineWarFlask : EnergyItem(type);
  const Ptr<const ConfItem> item = ConfItem::Get(flask);
  // An item that is unknown or refills nothing leaves the icon as the layout has it.
  if (const std::optional<EnergyRefill> refill = item ? RefillOf(*item) : std::nullopt) {
    SetIcon(icon, refill->icon_type, refill->icon);
  }
}

// Refuses 0, the answer of EnergyItem for an energy without an item, and also a bag that is not
// loaded yet.
bool HasItem(int item) {
  const ItemModel& bag = ItemModel::Instance();
  return item != 0 && bag.IsInit() && bag.ContainsKey(item);
}

void MoveX(const Ref<Node>& node, float x) { node->SetLocalPosition({x, node->LocalPosition().y}); }

}  // namespace

// ---- The watch button

RewardedAdWindow::RewardedAdWindow(int adType, std::string watchButton, std::string finishNote)
    : ad_type_(adType),
      watch_button_(std::move(watchButton)),
      finish_note_(std::move(finishNote)) {}

// Call once, from OnInit. It ends with a first check, so the spinner is right before the first
// periodic one comes round.
void RewardedAdWindow::BindWatch() {
  HOTFIX(this);
  OnClick(watch_button_, &RewardedAdWindow::OnClickButtonWatch);
  On(Child<GameButton>(watch_button_)->onUnEnableClick(),
     [] { TipManager::ShowErrorTip(std::string(kNoAd), 0); });
  CheckWatchBtnState();
}

void RewardedAdWindow::WatchWhileOpen() {
  HOTFIX(this);
  // Each opening starts with a fresh press, so nothing carries over from the last time the window
  // was shown.
  press_ = {};
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kFramesBetweenChecks == 0) CheckWatchBtnState();
  });
}

void RewardedAdWindow::PlayWhileOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::START_PLAY_REWARD_VIDEO, [this] {
    // The type of the ad under way decides whose turn it is; without this test two open windows
    // would both start a video.
    if (AdNetManager::Instance().CurrentAdType != ad_type_) return;
    const std::string unit = ApplicationModel::Instance().GetMopubId(ad_type_);
    AdManager::Instance().IsReady(unit) ? AdManager::Instance().Show(ad_type_)
                                        : TipManager::ShowErrorTip(std::string(kNoAd), 0);
  });
  Listen<Payload>(ApplicationCMD::START_GET_REWARD_VIDEO, [this](const Payload&) {
    if (AdNetManager::Instance().CurrentAdType != ad_type_) return;
    if (!finish_note_.empty()) LogInfo("AdPlayFinish============{}", finish_note_);
    // Only asks for the reward. The window learns that it was granted from GET_AD_REWARD_SUCCESS,
    // which each subclass listens to on its own.
    AdNetManager::Instance().GetAdReward();
  });
}

void RewardedAdWindow::CheckWatchBtnState() {
  HOTFIX(this);
  const Ref<Node> button = WatchButton();
  // A hidden button, such as one whose ad is not offered, is left alone and costs no query.
  if (!button->IsActiveInTree()) return;
  const bool ready =
      AdManager::Instance().IsReady(ApplicationModel::Instance().GetMopubId(ad_type_));
  button->Require<GameButton>()->SetButtonEnable(true);
  const Ref<Node> spinner = Child(watch_button_ + "/rotator");
  // The spinner turns just while no ad is ready. The comparison finds the two cases that need a
  // change, spinning though ready and still though not ready, so the node is not touched at each
  // check.
  if (spinner->IsActive() == ready) spinner->SetActive(!ready);
}

void RewardedAdWindow::OnClickButtonWatch() {
  HOTFIX(this);
  press_.Press(ad_type_);
}

// ---- Out of energy

Window_OutOfPveEnergyScript::Window_OutOfPveEnergyScript()
    : RewardedAdWindow(AdType::OutOfEnergy, "GameButton_OK") {}

void Window_OutOfPveEnergyScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_Buy", &Window_OutOfPveEnergyScript::OnClickButtonBuy);
  OnClick("GameButton_Use", &Window_OutOfPveEnergyScript::OnClickButtonUse);
  BindWatch();
}

void Window_OutOfPveEnergyScript::OnData() {
  HOTFIX(this);
  // Data of another type leaves param as it was.
  if (const Param* given = Data().If<Param>()) param = *given;
}

void Window_OutOfPveEnergyScript::OnOpen() {
  HOTFIX(this);
  // Sets up the periodic check only. This window adds its own listeners below instead of calling
  // PlayWhileOpen, because whether it plays the video depends on the current screen.
  WatchWhileOpen();
  // The city plays the ad while it is the screen; over a map this window does.
  Listen(ApplicationCMD::START_PLAY_REWARD_VIDEO, [this] {
    const bool ours = AdNetManager::Instance().CurrentAdType == AdType::OutOfEnergy;
    if (ours && ScreenManager::CurrentScreen() != ScreenType::HOME_SCREEN) OnPlayRewardVideo();
  });
  Listen<Payload>(ApplicationCMD::START_GET_REWARD_VIDEO, [this](const Payload&) {
    if (AdNetManager::Instance().CurrentAdType == AdType::OutOfEnergy) AdPlayFinish();
  });
  Listen<int>(ApplicationCMD::GET_AD_REWARD_SUCCESS,
              &Window_OutOfPveEnergyScript::OnGetAdRewardSuccess);
  const Ref<Label> title = Child<Label>("Text_Title");
  const Ref<Label> info = Child<Label>("Image/Text_Info");
  info->SetText(Tr("energy_out_panel_desc_world_energy_001"));
  switch (param.energyType) {
    case EnergyType::PveEnergy:
      title->SetText(Tr("energy_out_panel_title_world_energy"));
      ShowAdOffer();
      break;
    case EnergyType::PvpEnergy:
    case EnergyType::MineEnergy:
      title->SetText(Tr("energy_out_panel_title_raid_energy"));
      WatchButton()->SetActive(false);
      // Without the watch button the remaining one moves to the middle. Buy and Use share that
      // place, as only one of them is shown.
      PlaceButtons(0);
      break;
    case EnergyType::BTEnergy:
      title->SetText(Tr("out_of_tower_energy_title"));
      info->SetText(Tr("out_of_tower_energy_desc"));
      WatchButton()->SetActive(false);
      PlaceButtons(0);
      break;
    default: break;
  }
  ShowEnergyToken(Child<Image>("Image/Icon"), param.energyType);
  // With the refilling item in the bag the player may use it; otherwise the button leads to the
  // shop. An energy without such an item always gets the shop.
  const bool has_item = HasItem(EnergyItem(param.energyType));
  Child("GameButton_Buy")->SetActive(!has_item);
  Child("GameButton_Use")->SetActive(has_item);
}

void Window_OutOfPveEnergyScript::ShowAdOffer() {
  HOTFIX(this);
  const int limit = Constant("AD_REWARD_ENERGY_DAILYLIMIT", kDefaultDailyAds);
  const ApplicationModel& app = ApplicationModel::Instance();
  // The switch closes the offer, so only the value "0" lets it through. The test group must also
  // allow ads, and the day's count must not have reached the limit.
  const bool offered = app.GetSwitch("ad_reward_energy_func_close") == "0" && app.isAdAbTestSeeAd &&
                       AdModel::Instance().UseCount(AdType::OutOfEnergy) != limit;
  WatchButton()->SetActive(offered);
  // Only one button remains, so it goes back to the middle; an earlier opening may have left it at
  // the side.
  if (!offered) return PlaceButtons(0);
  const int amount = Constant("AD_REWARD_ENERGY", kDefaultAdEnergy);
  Child<Label>("GameButton_OK/num")->SetText(Tr("tower_add_number_txt_001", amount));
  MoveX(WatchButton(), -kBesideWatch);
  PlaceButtons(kBesideWatch);
  // Has to follow the SetActive above, because the check passes over a button that is not active.
  CheckWatchBtnState();
}

void Window_OutOfPveEnergyScript::PlaceButtons(float buttonsX) {
  HOTFIX(this, buttonsX);
  MoveX(Child("GameButton_Buy"), buttonsX);
  MoveX(Child("GameButton_Use"), buttonsX);
}

void Window_OutOfPveEnergyScript::OnClickButtonBuy() {
  HOTFIX(this);
  // The callback runs when the shop closes, perhaps long after this window has gone. It therefore
  // holds its own copy of param and belongs to no window.
  const Param back = param;
  const Action reopen{Owner::Forever(), [back] {
                        const EnergyType type = back.energyType;
                        const bool reopens = type == EnergyType::PveEnergy ||
                                             type == EnergyType::PvpEnergy ||
                                             type == EnergyType::BTEnergy;
                        // A goBackWindow of 0 means there is nowhere to return to. MineEnergy is
                        // not in the list above, so the shop then closes without opening anything.
                        if (reopens && back.goBackWindow != 0)
                          WindowManager::ShowWindow(back.goBackWindow, back.Data);
                      }};
  WindowManager::ShowWindow(
      WindowType::Window_Shop,
      ShopParam{.OpenShopType = OpenShopType::Resources, .CloseCallBack = reopen});
}

void Window_OutOfPveEnergyScript::OnClose() {
  HOTFIX(this);
  LogInfo("Window_OutOfPveEnergyScript====OnClose");
}

void Window_OutOfPveEnergyScript::OnClickButtonUse() {
  HOTFIX(this);
  // The flask's window takes this one's place and leaves what lies beneath, where the energy was
  // wanted, for the player to go on with.
  Close();
  WindowManager::ShowWindow(
      WindowType::Window_AddVit,
      AddVitParam{.itemId = EnergyItem(param.energyType) == 0 ? kPveEnergyItem
                                                              : EnergyItem(param.energyType)},
      nullptr, WindowNavigator::kOverOthers);
}

void Window_OutOfPveEnergyScript::OnPlayRewardVideo() {
  HOTFIX(this);
  AdManager::Instance().IsReady() ? AdManager::Instance().Show(AdType::OutOfEnergy)
                                  : TipManager::ShowErrorTip(std::string(kNoAd), 0);
}

void Window_OutOfPveEnergyScript::AdPlayFinish() {
  HOTFIX(this);
  LogInfo("AdPlayFinish============Window_OutOfPveEnergyScript");
  AdNetManager::Instance().GetAdReward();
}

void Window_OutOfPveEnergyScript::OnGetAdRewardSuccess(int adType) {
  HOTFIX(this, adType);
  // Rewards of other ad types may arrive while this window is open and must not close it.
  if (adType == AdType::OutOfEnergy) WindowManager::HideWindow(WindowType::Window_OutOfPveEnergy);
}

// ---- After a lost battle

Window_PveGiveUpAd::Window_PveGiveUpAd()
    : RewardedAdWindow(AdType::Pve, "content/GameButton_OK", "Window_PveGiveUpAdScript") {}

void Window_PveGiveUpAd::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  OnClick("content/GameButton_Close", &Window_PveGiveUpAd::OnCloseClick);
  BindWatch();
}

void Window_PveGiveUpAd::OnOpen() {
  HOTFIX(this);
  WatchWhileOpen();
  Listen<int>(ApplicationCMD::GET_AD_REWARD_SUCCESS, [this](int adType) {
    // Once the reward is granted the window leaves by the same path as its close button, so the
    // player ends up on the chapter map either way.
    if (adType == AdType::Pve) OnCloseClick();
  });
  PlayWhileOpen();
  const auto level = ConfLevelInfo::Get(param.Id);
  // An unknown level counts as a cost of 0.
  int energy = level ? level->energy : 0;
  const LevelPtr record = WorldMapModel::Instance().GetLevelInfo(param.Id);
  // Without its bonus row the boon gives nothing off, and the level's whole cost is shown rather
  // than the figure of an earlier opening for another level.
  if (record && PowerExemptionModel::Instance().IsPowerExemptionActivity(record->MapId)) {
    if (const auto bonus = ConfConstants::Get("RUROZUVIGIFT_ENERGY")) {
      // A level that costs 10, with a bonus row of "4", is shown as 6. Outside the activity it
      // stays 10.
      energy -= ParseNumber<int>(bonus->value).value_or(0);
    }
  }
  Child<Label>("content/Energy/Line/num")->SetText(Tr("tower_add_number_txt_001", energy));
}

void Window_PveGiveUpAd::OnClose() {
  HOTFIX(this);
  LogInfo("Window_PveGiveUpAd====OnClose");
}

// The single way out, shared by the close button, Back and a granted reward. Both windows of the
// battle are hidden first, so that the map and the dialog opened by onClose don't come up beneath
// them.
void Window_PveGiveUpAd::OnCloseClick() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_PveGiveUpAd);
  WindowManager::HideWindow(WindowType::Window_BattleResult);
  onClose();
}

// The back key leaves as the close button does: closed alone, the window would leave the player on
// the screen of a battle that is over, which answers nothing more.
void Window_PveGiveUpAd::OnBack() {
  HOTFIX(this);
  OnCloseClick();
}

// Differs only by case from the OnClose override above, which just logs. This one is called from
// OnCloseClick alone and moves the player on.
void Window_PveGiveUpAd::onClose() {
  HOTFIX(this);
  const LevelPtr record = WorldMapModel::Instance().GetLevelInfo(param.Id);
  // A level without a record passes chapter 0.
  JumpManager::Instance().JumpMapChapter({record ? record->ChapterId : 0});
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("defeated_panel_title_001"),
                                               .InfoID = Tr("defeated_panel_desc_001"),
                                               .NotarizeAc = {Owner::Forever(), &GoToHeroList},
                                               .CancelAc = {Owner::Forever(), &gotoSummon},
                                               .NotarizeID = "UI_Window_HeroListScript_07",
                                               .CancelID = "defeated_panel_btn_001"});
}

void Window_PveGiveUpAd::GoToHeroList() {
  HOTFIX(nullptr);
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
}

void Window_PveGiveUpAd::gotoSummon() {
  HOTFIX(nullptr);
  WindowManager::ShowWindow(WindowType::Window_Summon, SummonHubParam{});
}

// Looks the button up by its path at each call, so the path given to the constructor must match
// the layout.
Ref<Node> RewardedAdWindow::WatchButton() const {
  HOTFIX_RETURN(this);
  return Child(watch_button_);
}

void Window_PveGiveUpAd::OnData() {
  HOTFIX(this);
  // OnOpen takes the level's cost from this id and onClose the chapter to return to, so it has to
  // be stored before either runs.
  param = DataAs<Param>();
}
