/*
 * Fills the mine war's battle record and its rules window. Opening the record copies the attack
 * and defence logs out of MineBattleLogModel into two vectors, and the two virtual lists then ask
 * Row for one row per index. Row hands the log to the row script, which keeps a shared pointer to
 * it for its loot cells and its taps, and then draws the outcome at a scale shared by both tabs. A
 * revenge leaves the chosen log and the battle type in MineBattleModel before the ready-to-battle
 * window opens. The rules window swaps one text according to which of its toggles is on.
 */
#include "mines/ui/mine_log_windows.h"

#include "assets/icons/icon_dictionaries.h"
#include "battle/raid_params.h"
#include "common/icon_util.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_mine_template.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "items/model/reward_record_model.h"
#include "items/ui/reward_face.h"
#include "mines/model/mine_battle_log_model.h"
#include "mines/model/mine_battle_model.h"
#include "mines/params.h"
#include "net/net.h"
#include "player/ui/avatar/avatar_item.h"
#include "protocol/common.pb.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/time_helper.h"
#include "util/utf16.h"

namespace {

// Subtracted from the attack team id to get the number that is told: an id of 302 reads as team 2.
constexpr int kTeamNumberBase = 300;
// Counted in UTF-16 units of the name as shown: 20 units still get size 46, while 21 get size 40.
constexpr int kLongestPlainName = 20;
constexpr float kLongNameSize = 40;
constexpr float kNameSize = 46;
constexpr int kResource = 1;
constexpr int kItem = 2;
constexpr int kLogRevenge = 2;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

// How the battle went, and with which of the player's mine-war teams.
std::string ResultText(const msg::DMineBattleLog& log) {
  const int team = log.getAttackTeamId() - kTeamNumberBase;
  if (log.getIsAttacker()) {
    return Tr(log.getIsWin() ? "UI_Windows_Minewar_battle_record_attack_won"
                             : "UI_Windows_Minewar_battle_record_attack_lost",
              team);
  }
  return Tr(log.getIsWin() ? "UI_Windows_Minewar_battle_record_defense_won"
                           : "UI_Windows_Minewar_battle_record_defense_lost",
            team);
}

}  // namespace

// --- A loot cell ---

void MineBattleLogBonusItemScript::SetData(const msg::DBonus& bonus) {
  HOTFIX(this, bonus);
  const Node& cell = GetNode();
  const auto icon = cell.Child<Image>("icon");
  // The bonus type picks the config table in which the amount type is looked up. An unknown type
  // or an id without a row returns before the icon or the number is touched.
  if (bonus.getType() == kItem) {
    const auto row = ConfItem::Get(bonus.getAmountType());
    if (!row) return;
    // The images are recorded in need_unload_ as they are set, so that OnDisable can let go of
    // them all together.
    SetIcon(icon, IconType::Item, row->icon, &need_unload_);
    ShowSlot(cell.Child<Image>("icon_bg"), RewardKind::kItem, row->sn, &need_unload_);
  } else if (bonus.getType() == kResource) {
    const auto row = ConfGameResource::Get(bonus.getAmountType());
    if (!row) return;
    SetIcon(icon, IconType::Token, row->resIcon, &need_unload_);
    ShowSlot(cell.Child<Image>("icon_bg"), RewardKind::kToken, row->sn, &need_unload_);
  } else {
    return;
  }
  cell.Child<Label>("num")->SetText(NumHelper::WholeNumber(bonus.getAmount()));
}

// --- A log ---

void MineBattleLogItemScript::SetData(std::shared_ptr<const msg::DMineBattleLog> log) {
  HOTFIX(this, log);
  // The row shares ownership of the log, because the loot cells and the revenge tap read it long
  // after this call has returned.
  log_ = std::move(log);
  if (!log_) return;
  const msg::DMineBattleLog& entry = *log_;
  const Node& row = GetNode();
  const auto bg = row.Child<GameButton>("bg");
  // SetData can run again on the same row, so the old listener is dropped first. Without this, one
  // tap would open the player info once for each time the row was filled.
  bg->ClearAllListener();
  bg->AddListener({this, [this](GameButton&) { OpenPlayerInfo(); }});
  const auto revenge = row.Child<GameButton>("gameButton_Revenge");
  // The row may still look as its previous log left it. Everything optional is therefore put back
  // to its plain state here, and the branches below only turn on what this log needs.
  revenge->GetNode().SetActive(false);
  revenge->SetButtonEnable(true);
  const auto location = row.Child<Label>("alliance");
  location->GetNode().SetActive(true);
  location->SetText("");

  const auto loot = row.Child<VirtualList>("Drop_List");
  // Set up once per row. The callback reads log_ when a cell is drawn and captures no log, so a
  // row that is filled again shows the loot of its present log.
  if (!loot->IsInitialized()) {
    loot->Init<MineBattleLogBonusItemScript>(
        0, "dropItem", {this, [this](MineBattleLogBonusItemScript& cell, int index) {
                          if (log_) cell.SetData(log_->getBonus().at(index));
                        }});
  }
  // Must come after log_ is set, since the cells asked for by this count read their bonus from it.
  loot->SetCount(static_cast<int>(entry.getBonus().size()));

  targetId = entry.getId();
  // The opponent by name, without the markup that other windows leave out too.
  const std::string shown = MineBattleModel::PlainName(entry.getTargetName());
  const auto name = row.Child<Label>("name");
  name->SetText(shown);
  // Measured on the cleaned name, so markup that is never drawn cannot push a short name into the
  // smaller size.
  name->SetFontSize(Utf16Length(shown) > kLongestPlainName ? kLongNameSize : kNameSize);
  row.Child<AvatarItem>("AvatarItem")
      ->SetItemData({.AvatarInfo = entry.getAvatarInfo(),
                     .ImageId = entry.getImageId(),
                     .MedalLevel = IconUtil::CalculateMedalLv(entry.getTargetMedal())});
  row.Child<Label>("time")->SetText(
      TimeHelper::GetDateText3(TimeHelper::JavaLongTimeToDateTime(entry.getCreateTime())));

  const bool won = entry.getIsWin();
  row.Child("win_bg")->SetActive(won);
  row.Child("lose_bg")->SetActive(!won);
  row.Child<Label>("result")->SetText(ResultText(entry));
  // The player's own attack tells where it was fought and ends here, so it never gets a revenge
  // button. A mine without a config row leaves the place blank, as it was cleared above.
  if (entry.getIsAttacker()) {
    if (const auto mine = ConfMineTemplate::Get(entry.getMineSn())) {
      location->SetText(
          Tr("UI_Windows_Minewar_battle_record_location", mine->level, Tr(mine->name)));
    }
    return;
  }
  // A revenge is fought from the script layer's ready-to-battle window, which may be missing.
  if (won || !WindowManager::HasWindow(WindowType::Window_MineReadyToBattle)) return;
  // Reached just for a lost defence. With no revenge left the button stays in view but grey, and
  // it has no listener, because the old ones are cleared before the amount is checked.
  revenge->GetNode().SetActive(true);
  revenge->ClearAllListener();
  if (entry.getRevengeAmount() < 1) {
    revenge->SetButtonEnable(false);
    return;
  }
  revenge->AddListener({this, [this](GameButton&) { Revenge(); }});
}

// Works from the texts of all the given logs and not from drawn rows, so a log that has no row yet
// still counts. This row's own label serves as the measure for them all, and null logs are passed
// over.
float MineBattleLogItemScript::ResultScale(
    std::span<const std::shared_ptr<const msg::DMineBattleLog>> logs) {
  HOTFIX_RETURN(this, logs);
  std::vector<std::string> results;
  for (const auto& log : logs) {
    if (log) results.push_back(ResultText(*log));
  }
  return AlikeScale(*GetNode().Child<Label>("result"), results);
}

// Call it after SetData, which writes the outcome that is fitted here. The array of one label is
// there because the fitter takes a group of labels.
void MineBattleLogItemScript::FitResult(float scale) {
  HOTFIX(this, scale);
  const Ref<Label> result[] = {GetNode().Child<Label>("result")};
  FitLabelsAlike(result, scale);
}

void MineBattleLogItemScript::OpenPlayerInfo() const {
  HOTFIX(this);
  WindowManager::ShowWindow(
      WindowType::WINDOW_PLAYERINFO,
      RaidPlayerInfoParam{.targetId = targetId,
                          .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromMine,
                          .pvpBattleType = kLogRevenge});
}

void MineBattleLogItemScript::Revenge() const {
  HOTFIX(this);
  if (!log_) return;
  // The model is filled before the window is shown, so whatever reads the chosen log or the battle
  // type during the opening finds this fight and not an earlier one.
  Mines().curClickMineBattleLog = log_;
  Mines().mineBattleType = MineBattleType::MineLog;
  WindowManager::ShowWindow(WindowType::Window_MineReadyToBattle,
                            MineReadyToBattleParam{.OpenMineReadyToBattleType =
                                                       OpenMineReadyToBattleType::FromMineBattleLog,
                                                   .logId = log_->getId(),
                                                   .pvpBattleType = MineBattleType::MineLog});
}

// --- The log window ---

void Window_MineBattleLog::OnInit() {
  HOTFIX(this);
  Bind(attList, "AttackList");
  Bind(defList, "DefenceList");
  Bind(attToggle, "Toggle_Attack");
  Bind(defToggle, "Toggle_Defence");
  // The callbacks refer to the member vectors, so OnOpen can refill these without setting up the
  // lists again.
  attList->Init(0, {this, [this](int index) { return Row(attBattleLogList, *attList, index); }});
  defList->Init(0, {this, [this](int index) { return Row(defBattleLogList, *defList, index); }});
  const auto close = [] { WindowMemoryManager::HideWindow(WindowType::Window_MineBattleLog); };
  OnClick("GameButton_Close", close);
  OnClick("GameButton_OK", close);
  // Each toggle shows or hides its own list, but only the one being turned on updates the empty
  // text, as that text belongs to the tab now in view.
  On(attToggle->on_changed, [this](bool on) {
    attList->GetNode().SetActive(on);
    if (on) ShowEmpty();
  });
  On(defToggle->on_changed, [this](bool on) {
    defList->GetNode().SetActive(on);
    if (on) ShowEmpty();
  });
}

// Back to the window that opened it, when one is remembered.
void Window_MineBattleLog::OnBack() {
  HOTFIX(this);
  WindowMemoryManager::HideWindow(WindowType::Window_MineBattleLog);
}

void Window_MineBattleLog::OnOpen() {
  HOTFIX(this);
  const MineBattleLogModel& logs = MineBattleLogModel::Instance();
  // The window keeps its own vectors of shared pointers. Rows are found by index, and these
  // indexes stay valid even if the model's logs change while the window is open.
  attBattleLogList.clear();
  defBattleLogList.clear();
  for (const auto& [id, log] : logs.attackLogs) attBattleLogList.push_back(log);
  for (const auto& [id, log] : logs.defLogs) defBattleLogList.push_back(log);
  // A negative scale means not yet measured. It is reset before the counts are set, because
  // filling a row uses it and the new logs may hold longer outcomes than the last ones.
  result_scale_ = -1;
  attList->SetCount(static_cast<int>(attBattleLogList.size()));
  defList->SetCount(static_cast<int>(defBattleLogList.size()));
  // The toggles may still stand as they were left, so the lists follow them here without waiting
  // for a change event.
  attList->GetNode().SetActive(attToggle->IsOn());
  defList->GetNode().SetActive(defToggle->IsOn());
  ShowEmpty();
  const auto dot = Child<RedDot>("Toggle_Defence/RedDot");
  dot->GetNode().SetActive(false);
  RedDotManager::Instance().AddPoint(RedDotType::QuestsMineLog, dot);
}

void Window_MineBattleLog::OnClose() {
  HOTFIX(this);
  const std::string redDots =
      std::string(ApplicationModel::Instance().GetSwitch("mine_war_red_dot_special_control"));
  // The server is told that the new logs were seen only if there are some and the switch is unset
  // or "0". With the switch at "1", closing sends nothing.
  if ((redDots.empty() || redDots == "0") && Mines().newAddLog > 0) {
    Net::Send(msg::CSClearNewLog(), true);
  }
}

void Window_MineBattleLog::ShowEmpty() {
  HOTFIX(this);
  // One text serves both tabs. Whenever the attack toggle is off, the defence list decides.
  const bool empty = attToggle->IsOn() ? attBattleLogList.empty() : defBattleLogList.empty();
  Child("Text_Empty")->SetActive(empty);
}

Ref<Node> Window_MineBattleLog::Row(
    const std::vector<std::shared_ptr<const msg::DMineBattleLog>>& logs, VirtualList& list,
    int index) {
  HOTFIX_RETURN(this, logs, list, index);
  // An index outside the list or a null log gives no row at all, so the code below can rely on a
  // log.
  if (index < 0 || index >= static_cast<int>(logs.size()) || !logs.at(index)) return nullptr;
  const auto row = list.NewRow<MineBattleLogItemScript>("MineBattleLogItem");
  row->SetData(logs.at(index));
  // Measuring needs a label, so it waits for the first row. With 3 attacks and 2 defences that row
  // measures all 5 outcomes, and the later rows of either tab reuse the result.
  if (result_scale_ < 0) {
    std::vector<std::shared_ptr<const msg::DMineBattleLog>> all = attBattleLogList;
    all.insert(all.end(), defBattleLogList.begin(), defBattleLogList.end());
    result_scale_ = row->ResultScale(all);
  }
  row->FitResult(result_scale_);
  return row->GetNode();
}

// --- The rules ---

void Window_MineWarRule::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(ruleToggle, "Toggle_Rule");
  Bind(specialRuleToggle, "Toggle_Special");
  Bind(content, "Text_Content");
  InitData();
}

void Window_MineWarRule::InitData() { HOTFIX(this); }

void Window_MineWarRule::UpdateView() { HOTFIX(this); }

void Window_MineWarRule::OnData() {
  HOTFIX(this);
  // The reward record is asked for each time data arrives, while the rules text is set at once and
  // does not wait for it.
  RewardRecordModel::Instance().CSRewardRecord();
  ShowRules();
}

void Window_MineWarRule::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", &Window_MineWarRule::CloseRules);
  OnClick("GameButton_OK", &Window_MineWarRule::CloseRules);
  On(ruleToggle->on_changed, [this](bool on) {
    if (on) ShowRules();
  });
  On(specialRuleToggle->on_changed, [this](bool on) {
    if (on) ShowRules();
  });
  UpdateView();
}

void Window_MineWarRule::ShowRules() {
  HOTFIX(this);
  // The general rules win if both toggles are on, and the text stays as it is if neither is.
  if (ruleToggle->IsOn()) {
    content->SetText(Tr("minewar_ruleinfo") + "\n\n" + Tr("minewar_ruleinfo2"));
  } else if (specialRuleToggle->IsOn()) {
    content->SetText(Tr("minewar_special_skill_rules_txt"));
  }
}

void Window_MineWarRule::CloseRules() {
  HOTFIX(this);
  // Turned back on before hiding, so the next opening starts with the general rules whichever tab
  // was last read.
  ruleToggle->SetOn(true);
  WindowManager::HideWindow(WindowType::Window_MineWarRule);
}

// Lets go of the images that SetData recorded, so a cell that is out of use does not hold on to
// them.
void MineBattleLogBonusItemScript::OnDisable() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void MineBattleLogItemScript::OnDisable() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}
