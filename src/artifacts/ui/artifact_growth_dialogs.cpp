/*
 * Puts up the dialogs around spending artifacts: the questions beforehand, the notice of too
 * little ore, and the animation afterwards. SpendChecks holds three flags that Arm sets and Ask
 * uses up one after another, showing at most one question per call. The caller must stop when Ask
 * returns true, because the yes button calls it again through the action it passed. The ore notice
 * has its own way on, through GoWinOre to the quest screen.
 */
#include "artifacts/ui/artifact_growth_dialogs.h"

#include <algorithm>
#include <utility>

#include "artifacts/params.h"
#include "battle/model/edit_team_new_model.h"
#include "campaign/model/mode_models.h"
#include "common/jump_manager.h"
#include "config/tables/conf_game_function.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/log.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// The mine war opens with the quests.
void GoWinOre() {
  // Without a table row the needed level is 0. With a needed level of 20, a player at 19 gets the
  // tip and stays, while one at 20 goes on.
  const auto quests = ConfGameFunction::Get("quests");
  const int needed = quests ? quests->needLevel : 0;
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  if (PlayerFacts::Instance().level() < needed) {
    return WindowManager::ShowWindow(
        WindowType::Window_FunctionOpenTip,
        FunctionOpenTipParam{.TitleID = "event_quest_title_001",
                             .InfoID = Tr("quest_mission_unlock_desc_001", needed),
                             .IconType = IconType::MainUI,
                             .Icon = "Ui_main_face_btn_events"});
  }
  LogDebug("Off to the mine war for ore");
  QuestMapModel::Instance().SetMineWarQuestPoint();
  JumpManager::Instance().EnterQuestScreen(false, 0, 0, false);
}

}  // namespace

bool SpendChecks::Ask(bool has_valuable, std::string_view valuable_key,
                      const std::map<int, ArtifactPtr>& chosen, Action again) {
  HOTFIX_RETURN(this, has_valuable, valuable_key, chosen, again);
  // Moving `again` out is sound because every use of this lambda returns at once, so it runs at
  // most once per call.
  const auto ask = [&](std::string_view info_key) {
    WindowManager::ShowWindow(WindowType::Window_RedTwiceNotarize,
                              RedTwiceNotarizeParam{.TitleID = Tr("UI_Artifact_Panel_Evolve_btn"),
                                                    .InfoID = Tr(info_key),
                                                    .YesAc = std::move(again),
                                                    .YesID = Tr("block_player_panel_btn_002"),
                                                    .NoID = Tr("block_player_panel_btn_001")});
    return true;
  };
  const EditTeamNewModel& teams = EditTeamNewModel::Instance();
  const auto any_chosen = [&](auto test) {
    return std::ranges::any_of(chosen, [&](const auto& entry) { return test(entry.first); });
  };
  // The exchange stands first so that the flag is cleared even when there is nothing to ask. With
  // a valuable choice that is also in a mine war team, the first call asks about the value, the
  // yes brings a second call that passes the alliance check and asks about the mine war, and a
  // third returns false and lets the request go.
  if (std::exchange(checkHaveInhale, false) && has_valuable) return ask(valuable_key);
  if (std::exchange(checkInAllianceWarDefTeam, false) &&
      any_chosen([&](int id) { return teams.IsArtifactInAllianceWarDefTeam(id, false); })) {
    return ask("alliance_war_chosen_war_artifact_txt");
  }
  if (std::exchange(checkInMineWarTeam, false) &&
      any_chosen([&](int id) { return teams.IsArtifactInMineWarTeam(id); })) {
    return ask("UI_Window_Minewar_artifact_in_miner_war");
  }
  return false;
}

void ShowShortOfOre() {
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{.TitleID = Tr("insufficient_resources_title_001"),
                         .InfoID = Tr("insufficient_artifact_resources_desc_001"),
                         .OK = {Owner::Forever(), GoWinOre},
                         .OKID = "insufficient_gems_panel_btn_001",
                         .OpenType = OpenTwiceNotarizeType::OneOK});
}

void ShowGrowth(const ArtifactPtr& grown, const ArtifactList& consumed, Action then) {
  WindowManager::ShowWindow(WindowType::Window_ArtifactAnimation,
                            ArtifactAnimationParam{grown, consumed, std::move(then)});
}

void SpendChecks::Arm() {
  HOTFIX(this);
  // Until this runs the flags are false, and Ask returns false without a question.
  checkHaveInhale = checkInAllianceWarDefTeam = checkInMineWarTeam = true;
}
