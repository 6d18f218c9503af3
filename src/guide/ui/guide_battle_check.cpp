#include "guide/ui/guide_battle_check.h"

#include <array>

#include "battle/model/battle_manager.h"
#include "battle/model/battle_server_model.h"
#include "battle/model/edit_team_new_model.h"
#include "common/tool_funcs.h"
#include "config/tables/conf_guide_client.h"
#include "core/application_cmd.h"
#include "core/notification_manager.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/guide_offline_manager.h"
#include "net/net.h"
#include "protocol/campaign.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "util/engine_util.h"

namespace {

struct BattleStep {
  int sn;
  int level;
};

// The tutorial's battles on the board alone, whose data the battle has with it.
constexpr std::array kLocalBattles{BattleStep{20001, GuideId::Guide_BattleLevelInfo1},
                                   BattleStep{40001, GuideId::Guide_BattleLevelInfo2},
                                   BattleStep{60001, GuideId::Guide_BattleLevelInfo3},
                                   BattleStep{140001, GuideId::Guide_BattleLevelInfo4}};
// The first chapter's, whose data come from the server.
constexpr std::array kChapterBattles{BattleStep{200001, GuideId::Guide_ChapterLevelInfo1},
                                     BattleStep{250001, GuideId::Guide_ChapterLevelInfo2}};
constexpr int kChapterBattleTeam = 1;
constexpr int kFramesBeforeBattle = 2;

int LevelOf(const auto& battles, int sn) {
  for (const BattleStep& step : battles) {
    if (step.sn == sn) return step.level;
  }
  return 0;
}

}  // namespace

void GuideBattleCheck::Open() {
  HOTFIX(this);
  toBattleGuideId = -1;
  whileOpen.End();
  Listen(ApplicationCMD::BEFORE_BATTLEUT, {whileOpen, [this] { loadjAssetBeforeBattle(); }});
}

void GuideBattleCheck::Close() {
  HOTFIX(this);
  toBattleGuideId = -1;
  whileOpen.End();
}

bool GuideBattleCheck::CheckToBattle(int guideId) {
  HOTFIX_RETURN(this, guideId);
  // Taps while the battle loads change nothing.
  if (IsPending()) return true;
  const auto row = ConfGuideClient::Get(guideId);
  if (!row) return false;
  return CheckToLocalGuideBattle(*row) || CheckToChapterBattle(*row);
}

bool GuideBattleCheck::CheckToLocalGuideBattle(const ConfGuideClient& row) {
  HOTFIX_RETURN(this, row);
  toBattleLevelId = LevelOf(kLocalBattles, row.sn);
  if (toBattleLevelId == 0) return false;
  toBattleGuideId = row.sn;
  loadjAssetBeforeBattle();
  return true;
}

bool GuideBattleCheck::CheckToChapterBattle(const ConfGuideClient& row) {
  HOTFIX_RETURN(this, row);
  toBattleLevelId = LevelOf(kChapterBattles, row.sn);
  if (toBattleLevelId == 0) return false;
  toBattleGuideId = row.sn;
  GuideOfflineManager& offline = GuideOfflineManager::Instance();
  if (offline.IsUseLocalData()) {
    // Without its data the offline manager asks for them, and the step waits for the battle.
    if (const auto start = offline.GetSCStageLevelBattle(kChapterBattleTeam, toBattleLevelId)) {
      BattleServerModel::Instance().SCStageLevelBattle(*start);
    }
    return true;
  }
  msg::CSStageLevelBattleNew request;
  request.setIdent(BattleServerModel::Instance().GetGuid());
  request.setTeamId(kChapterBattleTeam);
  request.setLevelId(toBattleLevelId);
  Net::Send(request, true);
  // The battle says when its data are in, with BEFORE_BATTLEUT.
  return true;
}

void GuideBattleCheck::loadjAssetBeforeBattle() {
  HOTFIX(this);
  if (!IsPending()) return;
  BattlePreLoadRes::preLoadRes(
      EditTeamNewModel::Instance().LastPveAttackTeamId(), toBattleLevelId,
      {whileOpen, [this](float progress, int failCount) { startUtRotation(progress, failCount); }},
      nullptr, {whileOpen, [this](bool done) { handleOnLoadAssetFinished(done); }}, true);
}

void GuideBattleCheck::handleOnLoadAssetFinished(bool isSucceed) {
  HOTFIX(this, isSucceed);
  // A load that ends after its dialog has gone starts nothing: its battle is no longer asked for.
  if (!IsPending()) return;
  const int level = toBattleLevelId;
  // A failed load is still a battle to play; it loads what it lacks itself.
  GuideManager::Instance().SetGuideId(toBattleGuideId);
  EngineUtil::SetFrameOut(
      kFramesBeforeBattle,
      {Owner::Forever(), [level] {
         UIFaceManager::Hide();
         WindowManager::HideAllWindow();
         ScreenManager::ShowScreen(
             ScreenType::BATTLE_SCREEN,
             ToolFuncs::HashMap("Data", level, "battleType", BattleType::STAGE_LEVEL));
       }});
}
