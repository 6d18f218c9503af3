/*
 * Draws one battle log as a list row and opens the windows that its taps lead to. InitUI copies
 * out of the log the few values that later taps need, then fills the labels; ShowPlayer and
 * Revenge work from those copies and not from the log. ShowLogs fills a whole list of such rows,
 * and the origin passed in as PvpLogTypeFrom decides which kind of revenge the next window is
 * asked for.
 */
#include "home/ui/windows/raid_log_row.h"

#include "assets/asset_resource_manager.h"
#include "battle/raid_params.h"
#include "common/icon_util.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/ui/avatar/avatar_item.h"
#include "protocol/pvp.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/num_helper.h"
#include "util/time_helper.h"
#include "util/utf16.h"

namespace {

// Values of DBattleLog.type.
constexpr int kRaid = 1;
constexpr int kRevenge = 2;

// Counted in UTF-16 units, see InitUI: a name of 20 keeps the normal size, one of 21 gets the
// smaller.
constexpr int kLongestPlainName = 20;
constexpr float kNameSize = 46;
constexpr float kLongNameSize = 40;

// True for a plain raid in which the player was the defender and lost. InitUI shows the revenge
// button by this, and DescriptionKey leaves the text out for the same logs.
bool CallsForRevenge(const msg::DBattleLog& log) {
  return log.getType() == kRaid && !log.getIsAttacker() && !log.getIsWin();
}

// Null when there is nothing to say.
const char* DescriptionKey(const msg::DBattleLog& log) {
  // A revenge gets a text whatever its outcome. A plain raid gets one if the player attacked or
  // held out as defender; a lost defence and other types yield null.
  if (log.getType() == kRevenge) {
    return log.getIsAttacker() ? "raid_land_report_desc_005" : "raid_land_report_desc_006";
  }
  if (log.getType() != kRaid || CallsForRevenge(log)) return nullptr;
  return log.getIsAttacker() ? "raid_land_report_desc_003" : "raid_land_report_desc_004";
}

}  // namespace

void PvpBattleLogItemScript::ShowLogs(ScrollViewLoop& list, const BattleLogModel::Logs& logs,
                                      PvpLogTypeFrom from) {
  HOTFIX(nullptr, list, logs, from);
  // Collects the map's values by position, since the list asks for rows by index. The callback
  // captures this vector by value, so it stays valid after the function returns and ignores later
  // changes to the model.
  std::vector<BattleLogModel::Logs::mapped_type> shown;
  for (const auto& [id, log] : logs) shown.push_back(log);
  const auto fill = [shown, from](int index, PvpBattleLogItemScript& row) {
    row.InitUI(*shown.at(index), from);
  };
  list.SetItems<PvpBattleLogItemScript>(std::ssize(shown), {&list, fill});
}

Ref<PvpBattleLogItemScript> PvpBattleLogItemScript::GetLogItem(Ref<Node> parent,
                                                               const std::string& uiName) {
  HOTFIX_RETURN(nullptr, parent, uiName);
  return InstantiateUI(uiName, parent)->Require<PvpBattleLogItemScript>();
}

void PvpBattleLogItemScript::InitUI(const msg::DBattleLog& log, PvpLogTypeFrom from) {
  HOTFIX(this, log, from);
  // The log is passed by reference and not kept, so what a tap needs is copied here.
  log_id_ = log.getId();
  revenges_left_ = log.getRevengeAmount();
  targetId = log.getTargetId();
  isRobot = log.getIsRobot();
  pvpLogTypeFrom = from;

  playerNameText->SetText(log.getTargetName());
  playerNameText->SetFontSize(Utf16Length(log.getTargetName()) > kLongestPlainName ? kLongNameSize
                                                                                   : kNameSize);
  avatarItem->SetItemData({.AvatarInfo = log.getAvatarInfo(),
                           .ImageId = log.getImageId(),
                           .MedalLevel = IconUtil::CalculateMedalLv(log.getTargetMedal())});
  timeText->SetText(
      TimeHelper::GetDateText3(TimeHelper::JavaLongTimeToDateTime(log.getCreateTime())));
  ShowOutcome(log);

  // The line is hidden where there is nothing to say, except for an attack of an unknown kind.
  const char* description = DescriptionKey(log);
  const bool other_attack =
      log.getIsAttacker() && log.getType() != kRaid && log.getType() != kRevenge;
  playerAllianceText->GetNode().SetActive(description || other_attack);
  playerAllianceText->SetText(description ? Tr(description) : "");
  // Whether the button shows depends on the kind of raid, whether it is enabled on the revenges
  // left. A lost defence with none left thus keeps a visible but disabled button.
  revengeBtn->GetNode().SetActive(CallsForRevenge(log));
  revengeBtn->SetButtonEnable(revenges_left_ > 0);
}

void PvpBattleLogItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("name", playerNameText);
  fields("time", timeText);
  fields("alliance", playerAllianceText);
  fields("result", resultText);
  fields("Rect_Cup/num", medalText);
  fields("Rect_Food/num", foodText);
  fields("Rect_Iron/num", ironText);
  fields("win_bg", winImg);
  fields("lose_bg", loseImg);
  fields("gameButton_Revenge", revengeBtn);
  fields("AvatarItem", avatarItem);
}

void PvpBattleLogItemScript::OnCreate() {
  HOTFIX(this);
  // The whole row is a button that opens the other player's details; the revenge button has its
  // own handler.
  GetNode().Require<GameButton>()->on_click.Add({this, [this] { ShowPlayer(); }});
  revengeBtn->on_click.Add({this, [this] { Revenge(); }});
  // Grey once no revenge is left; a tap then says so.
  revengeBtn->onUnEnableClick().Add({this, [this] { Revenge(); }});
}

void PvpBattleLogItemScript::ShowOutcome(const msg::DBattleLog& log) {
  HOTFIX(this, log);
  const bool won = log.getIsWin();
  winImg->SetActive(won);
  loseImg->SetActive(!won);
  resultText->SetText(Tr(won ? "raid_land_report_desc_002" : "raid_land_report_desc_001"));
  // Won with 30 uses the gain text in green. Lost with -30 prints the number itself, lost with 0
  // uses the text for no change, and both are red. The colour follows the outcome, not the sign of
  // the change.
  const auto show = [won](Label& label, int change) {
    label.SetText(won           ? Tr("raid_battle_report_desc_002", change)
                  : change == 0 ? Tr("raid_battle_report_desc_003", 0)
                                : NumHelper::WholeNumber(change));
    label.SetTint(won ? UIColor::green1 : UIColor::red3);
  };
  show(*medalText, log.getMedalChange());
  show(*foodText, log.getFoodChange());
  show(*ironText, log.getIronChange());
  // The label's parent is hidden, so that the whole food or iron box goes when nothing changed.
  // Medals stay visible even at 0.
  foodText->GetNode().Parent()->SetActive(log.getFoodChange() != 0);
  ironText->GetNode().Parent()->SetActive(log.getIronChange() != 0);
}

void PvpBattleLogItemScript::ShowPlayer() const {
  HOTFIX(this);
  WindowManager::ShowWindow(WindowType::WINDOW_PLAYERINFO,
                            RaidPlayerInfoParam{.targetId = targetId, .isRobot = isRobot});
}

void PvpBattleLogItemScript::Revenge() const {
  HOTFIX(this);
  using Param = Window_RaidReadyToBattleScriptParam;
  // Needed although the button is disabled at 0, because the disabled tap is wired to this method
  // too.
  if (revenges_left_ < 1) return TipManager::ShowErrorTip("raid_revenge_spent");
  // Both origins open the same window with the same log id; they differ in the mode it is given. A
  // new origin needs a branch here, or the tap opens nothing and just writes the log line.
  if (pvpLogTypeFrom == PvpLogTypeFrom::RaidEnemy) {
    WindowManager::ShowWindow(WindowType::WINDOW_RAIDSREADYTOBATTLE,
                              Param{Param::kRevengeFromReport, log_id_});
  } else if (pvpLogTypeFrom == PvpLogTypeFrom::WatchTower) {
    WindowManager::ShowWindow(WindowType::WINDOW_RAIDSREADYTOBATTLE,
                              Param{Param::kRevengeFromWatchtower, log_id_});
  }
  LogInfo("log id==========={}=====targetId========{}", log_id_, targetId);
}
