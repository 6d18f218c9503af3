/*
 * Holds three small windows of the mine war and one reward cell. The mine menu follows its target
 * on the map and starts an attack or shows the defending team. The car window works out the stored
 * amount again and again from the car's record and the current time, and asks the server to
 * collect it. The out-of-energy dialog takes its texts, its buttons and their actions from the
 * caller's parameters. The reward cell reads its content from a comma-separated text.
 */
#include "mines/ui/mine_small_windows.h"

#include <charconv>
#include <optional>

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_mine_template.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/ui/resource_harvest_manager.h"
#include "mines/model/mine_battle_model.h"
#include "mines/model/mine_car.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

// The car window is brought up to date on every 30th frame, which is twice a second at 60 frames a
// second.
constexpr int kFramesBetweenUpdates = 30;
constexpr int kHarvestIcons = 5;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

// Why the mine cannot be attacked, as the key of a tip, or null when it can.
const char* RefusalOf(const msg::DMineInfo& mine, const ConfMineTemplate& row) {
  // The order decides which tip is given when several reasons hold: a locked mine is called
  // locked, whoever owns it.
  if (mine.getIsLock()) return "UI_Windows_Minewar_msg_locked";
  // A player's mine of a kind that is never attacked is protected, the player's own too.
  if (!mine.getIsNpc() && row.isAttackable == 0) return "UI_Windows_Minewar_msghint_protected";
  // Reached by the player's own mine only when its kind can be attacked, since the check above has
  // already answered for the others.
  if (mine.getTargetId() == PlayerFacts::Instance().id())
    return "UI_Windows_Minewar_msghint_myself";
  return nullptr;
}

}  // namespace

// --- The mine menu ---

void Window_MineOperate::OnInit() {
  HOTFIX(this);
  Bind(container, "Container");
  Bind(attackBtn, "Container/GameButton_Attack");
  Bind(infoBtn, "Container/GameButton_Info");
  // Both buttons stay hidden until OnData knows which of them can be offered.
  attackBtn->GetNode().SetActive(false);
  infoBtn->GetNode().SetActive(false);
}

void Window_MineOperate::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  // The ready-to-battle window is the script layer's, and may be missing.
  attackBtn->GetNode().SetActive(WindowManager::HasWindow(WindowType::Window_MineReadyToBattle));
  infoBtn->GetNode().SetActive(true);
  FitLabelsAlike(*container, "Text");
  clickAction = param.clickAction;
  closeWindowAction = param.closeAction;
  mMineInfo = param.mineInfo;
  target = param.target;
  // Both calls read the members set just above, the mine for the button's state and the target for
  // the position, so they come last.
  ShowAttackState();
  SetPointion();
}

// A mine that cannot be attacked says so before the tap: its button is grey, and a tap tells why.
// So it is while the attacks are closed.
void Window_MineOperate::ShowAttackState() {
  HOTFIX(this);
  const auto row = mMineInfo ? ConfMineTemplate::Get(mMineInfo->getMineSn()) : nullptr;
  // A missing mine gives no row, and the test for the row comes first, so the mine is not
  // dereferenced when it is null. Without a row only closed attacks make the button grey.
  attackBtn->SetButtonEnable(!Mines().AreAttacksClosed() && (!row || !RefusalOf(*mMineInfo, *row)));
}

void Window_MineOperate::OnOpen() {
  HOTFIX(this);
  // The place is set again on each update, so the menu stays on its target while the map moves
  // beneath it.
  RunTimer::Instance().OnUpdate.Add(BindingOwner(), [this] { SetPointion(); });
  Listen(ApplicationCMD::MINE_ACTIVE_UPDATE, &Window_MineOperate::ShowAttackState);
  OnClick(attackBtn, &Window_MineOperate::OnAttackClick);
  // A grey button reports its taps separately. They go to the same handler, which finds the reason
  // again and shows it as a tip.
  attackBtn->onUnEnableClick().Add(BindingOwner(), [this] { OnAttackClick(); });
  OnClick(infoBtn, &Window_MineOperate::OnInfoClick);
  SetPointion();
}

void Window_MineOperate::OnClose() {
  HOTFIX(this);
  attackBtn->GetNode().SetActive(false);
  infoBtn->GetNode().SetActive(false);
  // The caller hears which mine the menu was for, then both callbacks are dropped, so a later
  // close cannot call one that belongs to an earlier opening.
  if (closeWindowAction && mMineInfo) closeWindowAction(*mMineInfo);
  closeWindowAction = nullptr;
  clickAction = nullptr;
}

void Window_MineOperate::SetPointion() {
  HOTFIX(this);
  // Without a target the menu stays where it is.
  if (target) container->SetWorldPosition(target->WorldPosition());
}

void Window_MineOperate::OnAttackClick() {
  HOTFIX(this);
  MineBattleModel& mines = Mines();
  // Everything is checked anew at the tap, because grey taps arrive here too and the state may
  // have changed since the button was drawn. A refusal ends with its tip, and only a mine that
  // passes all the checks opens the next window.
  if (mines.SayAttacksAreClosed()) return;
  const auto mine = mines.mCurClickMine;
  if (!mine) return;
  const auto row = ConfMineTemplate::Get(mine->getMineSn());
  if (!row) return;
  if (const char* refusal = RefusalOf(*mine, *row)) return TipManager::ShowErrorTip(refusal);
  // Set before the window opens, so that it finds a mine attack here and not the revenge that a
  // battle log may have left.
  mines.mineBattleType = MineBattleType::Mine;
  WindowManager::ShowWindow(
      WindowType::Window_MineReadyToBattle,
      MineReadyToBattleParam{.OpenMineReadyToBattleType = OpenMineReadyToBattleType::FromMineList,
                             .logId = mine->getMineId(),
                             .pvpBattleType = MineBattleType::Mine});
}

void Window_MineOperate::OnInfoClick() {
  HOTFIX(this);
  // Needs only the mine's id, so the team can be looked at even when an attack is refused.
  if (!mMineInfo) return;
  WindowManager::ShowWindow(WindowType::Window_MineTeamInfo,
                            MineTeamInfoParam{.mineId = mMineInfo->getMineId()});
}

// --- The mine car ---

void Window_MineCar::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(GameButton_Collect, "GameButton_Collect");
  Bind(mCapText, "Slider/Num");
  Bind(mPerText, "perNum");
  Bind(mCDText, "time_tip");
  Bind(mCapSlider, "Slider");
  Bind(Image_Icon, "foodIcon");
  OnClick("GameButton_Close", &Window_MineCar::OnCloseClick);
  OnClick(GameButton_Collect, &Window_MineCar::OnCollectClick);
  // A tap on the grey collect button explains the wait instead of doing nothing.
  On(GameButton_Collect->onUnEnableClick(),
     [] { MineBattleModel::Instance().SayWhyTheCarWaits(); });
}

void Window_MineCar::OnOpen() {
  HOTFIX(this);
  RunTimer::Instance().OnUpdate.Add(BindingOwner(), [this] {
    if (Clock::Frame() % kFramesBetweenUpdates == 0) SetResourceInfo();
  });
  Listen<int>(ApplicationCMD::MineCarCollectSuccess, &Window_MineCar::CollectSuccess);
  // Only a starting state: SetResourceInfo, called next, sets the button by what the car holds
  // once its record is known.
  GameButton_Collect->SetButtonEnable(true);
  SetResourceInfo();
}

void Window_MineCar::OnCollectClick() {
  HOTFIX(this);
  // Only asks. The button and the icons change in CollectSuccess, when the success is announced.
  Net::Send(msg::CSObtainCarReward(), true);
}

void Window_MineCar::SetResourceInfo() {
  HOTFIX(this);
  const auto& car = Mines().mMineCarInfo;
  if (!car) return;
  // The state is worked out from the car's record, the current time and the capacity, so the
  // figures move on between messages from the server.
  const MineCarState state =
      MineCarAt(*car, PlayerInfoModel::Instance().CurrentTimestampMiSecond(), MineCarCapacity());
  curStoreNum = state.amount;
  // The cast drops any fraction of the stored amount, so 12.9 would be shown as 12.
  mCapText->SetText(Tr("raids_rank_panel_desc_002",
                       NumHelper::ToNumberString(static_cast<int64_t>(curStoreNum)),
                       NumHelper::ToNumberString(state.capacity)));
  // A capacity of 0 gives an empty bar and avoids a division by zero.
  mCapSlider->SetValue(state.capacity > 0 ? static_cast<float>(curStoreNum / state.capacity) : 0);
  // A speed of 2 is shown as 120.
  mPerText->SetText(FormatShown("{0}", car->getSpeed() * 60));
  mCDText->GetNode().SetActive(state.waitMs >= 1);
  GameButton_Collect->SetButtonEnable(state.CanCollect());
  // The wait is given in whole seconds, rounded down: 61,500 ms is passed on as 61. The label was
  // hidden above when there is nothing to wait for.
  if (state.waitMs >= 1) {
    mCDText->SetText(Tr("raid_land_report_desc_011",
                        TimeHelper::ToTimeText4(static_cast<int>(state.waitMs / 1000))));
  }
}

void Window_MineCar::CollectSuccess(int amount) {
  HOTFIX(this, amount);
  // Grey at once, so the same load is not asked for twice. The next regular run of SetResourceInfo
  // sets the button by the car's state again.
  GameButton_Collect->SetButtonEnable(false);
  NotifyImmediate(ApplicationCMD::RemoveRefreshTokenNotify);
  ResourceHarvestManager::Instance().Play(eHarvestTarget::MineToken, amount, Image_Icon->GetNode(),
                                          {}, kHarvestIcons);
}

// --- Out of energy ---

const char* Window_MineOutOfEnergyScript::IconOf(EnergyType type) {
  // Energy types without a case of their own share the mine war's icon.
  HOTFIX_RETURN(nullptr, type);
  switch (type) {
    case EnergyType::BTEnergy: return "icon_token_babel";
    case EnergyType::NewBTEnergy: return "icon_token_babel_2";
    case EnergyType::InfiniteEnergy: return "icon_token_infinite_tower";
    default: return "icon_token_mine_war";
  }
}

// Closing goes back to the window that this one was opened from, when it was remembered.
void Window_MineOutOfEnergyScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  OnClick("GameButton_Close",
          [] { WindowMemoryManager::HideWindow(WindowType::Window_MineOutOfEnergy); });
  InitData();
}

void Window_MineOutOfEnergyScript::InitData() { HOTFIX(this); }

void Window_MineOutOfEnergyScript::OnData() {
  HOTFIX(this);
  // The parameters are kept as a copy, because the button handlers read their actions from it at
  // the tap.
  m_Param = DataAs<Param>();
  m_TwiceNotarizeType = m_Param.Type;
  mEnergyType = m_Param.energyType;
  SetIcon(Child<Image>("Image_Icon"), IconType::Token, IconOf(mEnergyType), &NeedUnload());
}

void Window_MineOutOfEnergyScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Left", [this] { Press(m_Param.OnLeftClick); });
  OnClick("GameButton_Middle", [this] { Press(m_Param.OnMiddleClick); });
  OnClick("GameButton_Right1", [this] { Press(m_Param.OnRightClick1); });
  OnClick("GameButton_Right2", [this] { Press(m_Param.OnRightClick2); });
  Child<Label>("Text_Title")->SetText(m_Param.TitleText);
  Child<Label>("Text_Desc")->SetText(m_Param.DescText);
  Child<Label>("GameButton_Left/Text")->SetText(m_Param.LeftText);
  Child<Label>("GameButton_Middle/Text")->SetText(m_Param.MiddleText);
  Child<Label>("GameButton_Right1/Text")->SetText(m_Param.RightText1);
  Child<Label>("GameButton_Right2/Text")->SetText(m_Param.RightText2);
  struct Shown {
    bool left, middle, right1, right2;
  };
  Shown shown{};
  // One offers just the middle button. Two and Three both show the left one and differ in the
  // right one beside it. None returns early, leaving the buttons' visibility as it was.
  switch (m_TwiceNotarizeType) {
    case MineTwiceNotarizeType::One: shown = {false, true, false, false}; break;
    case MineTwiceNotarizeType::Two: shown = {true, false, true, false}; break;
    case MineTwiceNotarizeType::Three: shown = {true, false, false, true}; break;
    case MineTwiceNotarizeType::None: return;
  }
  Child("GameButton_Left")->SetActive(shown.left);
  Child("GameButton_Middle")->SetActive(shown.middle);
  Child("GameButton_Right1")->SetActive(shown.right1);
  Child("GameButton_Right2")->SetActive(shown.right2);
  // Fitted last, when the texts are written and the visible buttons are settled.
  FitLabelsAlike(*Child("Buttons"), "Text");
}

// The reference points into m_Param, which OnData overwrites if the action opens this dialog
// again. Running a copy keeps the action whole until it ends.
void Window_MineOutOfEnergyScript::Press(const Action& action) {
  HOTFIX(this, action);
  // The action may open another window, so this one goes first.
  const Action run = action;
  WindowMemoryManager::HideWindow(WindowType::Window_MineOutOfEnergy);
  // A button without an action just closes the dialog.
  if (run) run();
}

// --- A reward of a mine fight ---

std::string MineBattleReadyBonusItemScript::AmountText(std::string_view least,
                                                       std::string_view most) {
  // Gives "5-10" for "5" and "10", and a single "5" when both ends are equal. If either text is
  // not a whole number the result is empty, which tells SetData to leave the label alone.
  HOTFIX_RETURN(nullptr, least, most);
  const auto number = [](std::string_view text) -> std::optional<int64_t> {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end is checked too, because from_chars stops at the first strange character and would
    // otherwise take "5x" as 5.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  };
  const auto low = number(least);
  const auto high = number(most);
  if (!low || !high) return {};
  // Equality is judged by value but the text is shown as given, so "05" and "5" come out as "05".
  return *low == *high ? std::string(least) : std::string(least) + "-" + std::string(most);
}

void MineBattleReadyBonusItemScript::SetData(std::string_view rewards) {
  HOTFIX(this, rewards);
  if (rewards.empty()) return;
  const std::vector<std::string_view> fields = Split(rewards, ',');
  // The fields are the kind, the id, the least and the most: "2,7,1,3" shows item 7 with "1-3".
  // Fewer than four fields change nothing, and any beyond the fourth are ignored.
  if (fields.size() < 4) return;
  const auto icon = GetNode().Child<Image>("icon");
  int id = 0;
  // A field that does not begin with a number leaves the id at 0, and the table lookup below then
  // decides whether anything is shown.
  std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), id);
  if (fields[0] == "1") {
    const auto row = ConfGameResource::Get(id);
    if (!row) return;
    SetIcon(icon, IconType::Token, row->resIcon, &need_unload_);
  } else if (fields[0] == "2") {
    const auto row = ConfItem::Get(id);
    if (!row) return;
    SetIcon(icon, IconType::Item, row->icon, &need_unload_);
  } else {
    return;
  }
  const std::string amount = AmountText(fields[2], fields[3]);
  if (!amount.empty()) GetNode().Child<Label>("num")->SetText(amount);
}

void Window_MineCar::OnCloseClick() {
  HOTFIX(this);
  Close();
}

// Releases the icons that SetData recorded when the cell goes out of use.
void MineBattleReadyBonusItemScript::OnDisable() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}
