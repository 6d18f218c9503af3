/*
 * Takes the outpost window through one of three openings: a completed outpost is reported, an
 * unfinished one opened from the stage asks the server for a match, and any other origin shows the
 * match RaidsModel already holds. OnOpen, onNext and SendPvpMatch rely on the param that OnData
 * stores. The request and its answer are joined only by the PvpMatch event and RaidsModel, which
 * this code reads and does not change.
 */
#include "battle/ui/stage_pvp_window.h"

#include "battle/model/raids_model.h"
#include "config/tables/conf_level_info.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "net/net.h"
#include "player/ui/energy/energy_bar.h"
#include "protocol/pvp.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// The opponent's name, or nothing when no match is known.
std::string OpponentName() {
  // A player's name can hold mark-up signs, so it is escaped before it goes into a label's text.
  const auto& match = RaidsModel::Instance().dMatchInfo;
  return match ? EscapeMarkup(match->getName()) : std::string();
}

}  // namespace

void Window_StagePvpScript::OnInit() {
  HOTFIX(this);
  Bind(mPlayerEnergyScript, "Rect_Top");
  mPlayerEnergyScript->Init();
  Bind(GameButton_Next, "gameButton_Next");
  Bind(buttonText, "gameButton_Next/Text");
  Bind(contentText, "tip2");
  Bind(tipBottomText, "tip3");
}

void Window_StagePvpScript::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
}

void Window_StagePvpScript::OnOpen() {
  HOTFIX(this);
  OnClick("gameButton_Close", [this] { Close(); });
  OnClick(GameButton_Next, &Window_StagePvpScript::onNext);
  // Listening starts before SendPvpMatch below, so the answer finds its handler in place.
  Listen(ApplicationCMD::PvpMatch, &Window_StagePvpScript::PvpMatchResult);
  contentText->SetText(Tr("common_text_loading"));
  // No match is requested here; the button stays usable and onNext merely closes the window.
  if (param.StagePvpFrom == StagePvpFrom::Stage && param.isComplete) {
    contentText->SetText(Tr("mission_outpost_text_002"));
    buttonText->SetText(Tr("UI_Window_HeroLevelUpResult_04"));
    tipBottomText->SetText(Tr("mission_outpost_owner_001"));
    tipBottomText->GetNode().SetActive(true);
  } else if (param.StagePvpFrom == StagePvpFrom::Stage) {
    buttonText->SetText(Tr("mission_preview_btn_001"));
    // Stays off until PvpMatchResult reports success; pressed earlier, it would lead to the battle
    // screen with no opponent found.
    GameButton_Next->SetButtonEnable(false);
    SendPvpMatch();
    tipBottomText->GetNode().SetActive(false);
  } else {
    contentText->SetText(Tr("mission_outpost_text_003", OpponentName()));
    GameButton_Next->SetButtonEnable(true);
  }
  Listen(ApplicationCMD::REFRESH_TOKEN, [this] { mPlayerEnergyScript->UpdateEnergy(); });
  mPlayerEnergyScript->UpdateEnergy();
}

void Window_StagePvpScript::OnClose() {
  HOTFIX(this);
  Dispose();
}

void Window_StagePvpScript::onNext() {
  HOTFIX(this);
  if (param.isComplete) return Close();
  WindowManager::HideWindow(WindowType::WINDOW_STAGEPVP);
  WindowManager::ShowWindow(
      WindowType::WINDOW_RAIDSREADYTOBATTLE,
      Window_RaidReadyToBattleScriptParam{.OpenRaidReadyToBattleType =
                                              Window_RaidReadyToBattleScriptParam::kOutpost});
}

void Window_StagePvpScript::SendPvpMatch() const {
  HOTFIX(this);
  msg::CSPvpMatch match;
  match.setPvpBattleType(kOutpostBattle);
  // Without level information the request carries 0 instead of reading through a null pointer.
  match.setPvpBattleParam(param.levelInfo ? param.levelInfo->sn : 0);
  Net::Send(match, false);
}

// The event hands over no data, so RaidsModel must hold the outcome before the event is raised.
void Window_StagePvpScript::PvpMatchResult() {
  HOTFIX(this);
  const RaidsModel& raids = RaidsModel::Instance();
  if (raids.result) {
    contentText->SetText(Tr("mission_outpost_text_003", OpponentName()));
    GameButton_Next->SetButtonEnable(true);
    return;
  }
  // Confirming and closing the dialog do the same, since without an opponent this window has
  // nothing to go on to. The lambda captures nothing, so it does not depend on the window still
  // being alive.
  const Action leave = {Owner::Forever(), [] {
                          WindowManager::HideWindow(WindowType::WINDOW_STAGEPVP);
                          WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                        }};
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("raid_no_opponents_title_001"),
                                               .InfoID = Tr("raid_no_opponents_desc_001"),
                                               .OK = leave,
                                               .CloseAc = leave,
                                               .OKID = "UI_Window_HeroLevelUpResult_04",
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
  LogInfo("match failed{}", raids.errorCode);
}
