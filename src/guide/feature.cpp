/*
 * Connects the guide to the rest of the game, so that other code can reach it through GuideFacts,
 * the net host or exposed names instead of GuideManager itself. The functions stored in the facts
 * look the manager up when they are called. The windows are handed over as makers, which
 * GuideManager::Init calls later, so RegisterGuide must run before Init.
 */
#include "guide/feature.h"

#include "core/guide_facts.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "guide/model/guide_manager.h"
#include "guide/ui/guide_dialog_window.h"
#include "guide/ui/guide_mask_window.h"
#include "guide/ui/guide_test_window.h"
#include "hotupdate/expose.h"
#include "net/net_host.h"

void RegisterGuide() {
  const auto is_guide = [] { return GuideManager::Instance().IsGuide(); };
  GuideFacts& facts = GuideFacts::Instance();
  // Fetches the manager anew on each call. It captures nothing, so the facts below can hold copies
  // of it.
  const auto guide = []() -> GuideManager& { return GuideManager::Instance(); };
  facts.id = [=] { return guide().Id(); };
  facts.is_guide = is_guide;
  facts.is_accwiz = [=] { return guide().IsAccwiz(); };
  facts.current_target = [=] { return guide().GetGuideTf(); };
  facts.add = [=](int step, Ref<Node> target, Action callback) {
    guide().Add(step, std::move(target), std::move(callback));
  };
  facts.remove = [=](int step) { guide().Remove(step); };
  facts.contains = [=](int step) { return guide().Contains(step); };
  facts.refresh_target = [=] { guide().RefreshGuideTarget(); };
  facts.transparent_cover = [=](bool active) { guide().TransparentCover(active); };
  facts.let_through = [=](Ref<Node> area) { guide().LetThrough(std::move(area)); };
  facts.next = [=] { guide().Next(); };
  facts.set_accwiz = [=](int id, Action callback) {
    return guide().SetAccwiz(id, std::move(callback));
  };
  facts.set_local_accwiz = [=](int id, Action callback) {
    return guide().SetLocalAccwiz(id, std::move(callback));
  };
  facts.is_complete_accwiz = [=](int id) { return guide().IsCompleteAccwiz(id); };
  facts.story_download = &GuideManager::StoryResourceDownload;
  // The same function as in the facts, so the net host and GuideFacts agree on whether a guide is
  // running.
  NetHost::Instance().game.is_guide = {Owner::Forever(), is_guide};
  // Clear rather than RemoveGuide, as the targets, callbacks and progress of the old session must
  // go too.
  SessionReset::Add([] { GuideManager::Instance().Clear(); });

  RegisterComponent<Window_GuideTest>("Window_GuideTest");
  GuideManager::SetOverlayMaker({.mask = &Window_GuideMask::Create,
                                 .dialog = &Window_GuideDialog::Create,
                                 .debug = &Window_GuideTest::CreateIfTesting});

  // The strings are separate from the C++ names: when a method is renamed, its string must stay as
  // callers know it.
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
