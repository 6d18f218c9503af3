#include "guide/offline/sc_guide_handler.h"

#include "engine/base/log.h"
#include "guide/offline/guide_offline_manager.h"
#include "protocol/guide.pb.h"
#include "script/hot_fix.h"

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
  if (!reply.getResult()) LogError("新手引导完成返回错误:{}", reply.getErrorCode());
}
