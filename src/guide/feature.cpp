#include "guide/feature.h"

#include "core/session_reset.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/feature.h"
#include "hotupdate/expose.h"
#include "net/net_host.h"
#include "ui/framework/guide_facts.h"

void RegisterGuide() {
  RegisterGuideOffline();
  const auto is_guide = [] { return GuideManager::Instance().IsGuide(); };
  Service<GuideFacts>().is_guide = is_guide;
  NetHost::Instance().game.is_guide = {Owner::Forever(), is_guide};
  SessionReset::Add([] { GuideManager::Instance().Clear(); });

  Expose("GuideManager.Id", &GuideManager::Id);
  Expose("GuideManager.IsGuide", &GuideManager::IsGuide);
  Expose("GuideManager.Add", &GuideManager::Add);
  Expose("GuideManager.Remove", &GuideManager::Remove);
  Expose("GuideManager.Next", &GuideManager::Next);
  Expose("GuideManager.SetGuideId", &GuideManager::SetGuideId);
  Expose("GuideManager.SetAccwiz", &GuideManager::SetAccwiz);
}
