#include "guide/feature.h"

#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "guide/model/guide_manager.h"
#include "guide/ui/guide_dialog_window.h"
#include "guide/ui/guide_mask_window.h"
#include "guide/ui/guide_test_window.h"
#include "hotupdate/expose.h"
#include "net/net_host.h"
#include "ui/framework/guide_facts.h"

void RegisterGuide() {
  const auto is_guide = [] { return GuideManager::Instance().IsGuide(); };
  Service<GuideFacts>().is_guide = is_guide;
  NetHost::Instance().game.is_guide = {Owner::Forever(), is_guide};
  SessionReset::Add([] { GuideManager::Instance().Clear(); });

  RegisterComponent<Window_GuideTest>("Window_GuideTest");
  GuideManager::SetOverlayMaker({.mask = &Window_GuideMask::Create,
                                 .dialog = &Window_GuideDialog::Create,
                                 .debug = &Window_GuideTest::CreateIfTesting});

  Expose("GuideManager.Id", &GuideManager::Id);
  Expose("GuideManager.IsGuide", &GuideManager::IsGuide);
  Expose("GuideManager.Add", &GuideManager::Add);
  Expose("GuideManager.Remove", &GuideManager::Remove);
  Expose("GuideManager.Next", &GuideManager::Next);
  Expose("GuideManager.NextIfGuide", &GuideManager::NextIfGuide);
  Expose("GuideManager.SetGuideId", &GuideManager::SetGuideId);
  Expose("GuideManager.SetAccwiz", &GuideManager::SetAccwiz);
  Expose("GuideManager.IsLocalGuideBattle", &GuideManager::IsLocalGuideBattle);
  Expose("GuideManager.IsMatchOperate", &GuideManager::IsMatchOperate);
  Expose("GuideManager.IsNextMatchOperate", &GuideManager::IsNextMatchOperate);
  Expose("GuideManager.IsCanMove", &GuideManager::IsCanMove);
  Expose("GuideManager.RefreshGuideTarget", &GuideManager::RefreshGuideTarget);
  Expose("GuideManager.TransparentCover", &GuideManager::TransparentCover);
}
