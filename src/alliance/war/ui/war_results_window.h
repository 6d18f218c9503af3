// Window 1820: how the war ended, both alliances with their points, the best member of each side,
// and the player's rewards. Confirming claims them.
#pragma once

#include <memory>

#include "alliance/war/ui/war_contest_bar.h"
#include "items/ui/reward_box_window.h"

class AllianceWarResultData;
class AvatarItem;
class Label;

class Window_AllianceWarResultsScript final : public RewardBoxWindow {
 public:
  Window_AllianceWarResultsScript();
  ~Window_AllianceWarResultsScript() override;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void UpdateView();
  // Both alliances and the best member of each, as the result names them now.
  void ShowSides();
  void SetTitle(int winStatus);
  void OnItemClick(size_t side) const;
  static void HideWindow();

  const AllianceWarResultData* m_AllianceWarResultData = nullptr;
  std::unique_ptr<WarContestBar> contest_;
  Ref<Node> GameButton_Progress;
  Ref<Node> Rect_ResultTitleEffect;
  Ref<Label> Text_ResultTitle;
  Ref<Label> Text_AwardTitle;
};
