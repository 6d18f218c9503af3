#include "guide/offline/sc_guide_handler.h"

#include "engine/base/log.h"
#include "guide/offline/guide_offline_manager.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "protocol/guide.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

void SCGuideHandler::Register() {
  HOTFIX(this);
  On(&SCGuideHandler::OnSCNewPlayerBattle);
  On(&SCGuideHandler::OnSCComleteNewGuide);
}

void SCGuideHandler::OnSCNewPlayerBattle(const msg::SCNewPlayerBattle& reply) {
  HOTFIX(nullptr, reply);
  GuideOfflineManager& offline = GuideOfflineManager::Instance();
  offline.SetNewPlayerBattle({reply.getInfo().begin(), reply.getInfo().end()},
                             {reply.getResults().begin(), reply.getResults().end()});
  offline.RecoverMapLevelGuideData();
}

void SCGuideHandler::OnSCComleteNewGuide(const msg::SCComleteNewGuide& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) return LogError("新手引导完成返回错误:{}", reply.getErrorCode());
  // The server tells the name it kept before it answers: one other than the tutorial's was refused.
  // The player meets it as a refused rename, with the name typed in the rename window to choose
  // again, and a free rename to do it with.
  GuideOfflineManager& offline = GuideOfflineManager::Instance();
  std::string chosen;
  int avatarSn = 0;
  offline.GetSaveNameAndAvatar(chosen, avatarSn);
  const std::string kept = PlayerModel::Instance().Name();
  if (chosen == kept) return;
  // A second answer to a repeated end says nothing more.
  offline.SetNameAndAvatar(kept, avatarSn);
  WindowManager::ShowWindow(WindowType::Window_ChangeName, ChangeNameParam{chosen});
  TipManager::ShowErrorTip("UI_Window_SetNameScript_01");
}
