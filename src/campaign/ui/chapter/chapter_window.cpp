/*
 * Opens a chapter by cloning one marker per level into the scroll area and heading it with the
 * chapter's number and name. OnData stores the parameter and builds the markers, while OnOpen
 * fills in the heading and listens for box refreshes, which rebuild the markers. The markers
 * register tutorial targets with GuideFacts as they are built, and OnClose removes them again.
 */
#include "campaign/ui/chapter/chapter_window.h"

#include <array>

#include "campaign/ui/chapter/level_markers.h"
#include "config/tables/conf_chapter_list.h"
#include "core/guide_facts.h"
#include "core/notification_manager.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "shop/model/gift_chain_model.h"
#include "ui/framework/window_manager.h"

namespace {

// Before this step of the tutorial the player may not leave the chapter.
constexpr int kBackToMapStep = 220012;
// These are the steps that the markers register from kGuideTargets in level_markers.cpp. Keep both
// lists in step, or a target outlives the window.
constexpr std::array kGuideSteps{180001, 230001, 290001, 330002, 370002, 1051007};

}  // namespace

void Window_ChapterInfoScript::OnInit() {
  HOTFIX(this);
  Bind(Rect_Level, "Scroll View");
  Bind(item_template_, "Scroll View/Item");
  item_template_->SetActive(false);
  OnClick("GameButton_BackMap", &Window_ChapterInfoScript::BackToMap);
}

void Window_ChapterInfoScript::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  m_ChapterInfo = param.ChapterInfo;
  m_IsEffect = param.IsEffect;
  UpdateData();
}

void Window_ChapterInfoScript::UpdateData() {
  HOTFIX(this);
  m_NomalLevelInfoList =
      m_ChapterInfo ? m_ChapterInfo->GetNomalLevelInfoList() : std::vector<LevelPtr>{};
  // Markers are rebuilt rather than updated, so references taken earlier through Markers() go
  // stale here.
  for (const Ref<ChapterLevelItemScript>& marker : markers_) marker->GetNode().Destroy();
  markers_.clear();
  for (int i = 0; i < std::ssize(m_NomalLevelInfoList); ++i) {
    if (const Ref<ChapterLevelItemScript> marker = OnLevelItemByIndex(i))
      markers_.push_back(marker);
  }
}

Ref<ChapterLevelItemScript> Window_ChapterInfoScript::OnLevelItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  // Each valid call clones a new marker, and only UpdateData stores it in markers_, from where it
  // is later destroyed.
  if (index < 0 || index >= std::ssize(m_NomalLevelInfoList)) return nullptr;
  const Ref<Node> item = item_template_->Clone(Rect_Level);
  item->SetName("Item");
  item->SetActive(true);
  const Ref<ChapterLevelItemScript> marker = item->Require<ChapterLevelItemScript>();
  const bool is_last = index + 1 == std::ssize(m_NomalLevelInfoList);
  marker->SetData(index, m_ChapterInfo, m_NomalLevelInfoList[index], is_last, DataAs<Param>(),
                  m_IsEffect);
  return marker;
}

void Window_ChapterInfoScript::OnOpen() {
  HOTFIX(this);
  Listen<Payload>(ApplicationCMD::ChapterLevel_RefreshBox, [this](const Payload&) {
    // A refresh rebuilds markers that are already on view, so the effect is switched off meanwhile
    // to keep them from vanishing and popping in again. The flag is restored afterwards.
    const bool effect = std::exchange(m_IsEffect, false);
    UpdateData();
    m_IsEffect = effect;
  });
  UpdateView();
  const GuideFacts& guide = GuideFacts::Instance();
  // During the tutorial the button stays hidden up to and including step 220012.
  Child("GameButton_BackMap")->SetActive(!guide.IsGuide() || guide.Id() > kBackToMapStep);
}

void Window_ChapterInfoScript::UpdateView() {
  HOTFIX(this);
  if (!m_ChapterInfo) return;
  Rect_Level->SetScale(m_ChapterInfo->ConfChapterList->scale);
  Child<Label>("Rect_Top/Text_ChapterNum")->SetText(m_ChapterInfo->NumName());
  Child<Label>("Rect_Top/Text_ChapterName")->SetText(m_ChapterInfo->Name());
}

void Window_ChapterInfoScript::BackToMap() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_ChapterInfo);
  Notify(ApplicationCMD::JumpChapterToMap);
}

void Window_ChapterInfoScript::OnClose() {
  HOTFIX(this);
  for (const int step : kGuideSteps) GuideFacts::Instance().Remove(step);
  CustomizedGiftPackageMessageQueue::Instance().CheckMessageQueue();
}

void Window_ChapterInfoScript::OnBack() {
  HOTFIX(this);
  BackToMap();
}
