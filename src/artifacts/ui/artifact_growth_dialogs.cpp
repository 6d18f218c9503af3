#include "artifacts/ui/artifact_growth_dialogs.h"

#include "campaign/model/mode_models.h"
#include "common/jump_manager.h"
#include "config/tables/conf_game_function.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "player/model/player_model.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// The mine war opens with the quests.
void GoWinOre() {
  const auto quests = ConfGameFunction::Get("quests");
  const int needed = quests ? quests->needLevel : 0;
  WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
  if (PlayerModel::Instance().Level() < needed) {
    return WindowManager::ShowWindow(
        WindowType::Window_FunctionOpenTip,
        FunctionOpenTipParam{.TitleID = "event_quest_title_001",
                             .InfoID = Tr("quest_mission_unlock_desc_001", needed),
                             .IconType = IconType::MainUI,
                             .Icon = "Ui_main_face_btn_events"});
  }
  LogUtil::LogInfo("Off to the mine war for ore");
  QuestMapModel::Instance().SetMineWarQuestPoint();
  JumpManager::Instance().EnterQuestScreen(false, 0, 0, false);
}

}  // namespace

void AskToSpendValuables(std::string_view info_key, Action go_on) {
  WindowManager::ShowWindow(WindowType::Window_RedTwiceNotarize,
                            RedTwiceNotarizeParam{.TitleID = Tr("UI_Artifact_Panel_Evolve_btn"),
                                                  .InfoID = Tr(info_key),
                                                  .YesAc = std::move(go_on),
                                                  .YesID = Tr("block_player_panel_btn_002"),
                                                  .NoID = Tr("block_player_panel_btn_001")});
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
  // TODO(artifacts): play the animation window with the grown artifact and the consumed ones.
  (void)grown;
  (void)consumed;
  EventHelper::Do(then);
}
