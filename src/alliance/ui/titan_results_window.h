// How a titan hunt ended for the player: the titan, the grade, the damage, the top players and the
// rewards. The pop-up queue shows it.
#pragma once

#include <memory>
#include <vector>

#include "alliance/model/alliance_titan_data.h"
#include "items/ui/reward_box_window.h"

class AllianceHarpoonHit;
class VirtualList;

class Window_AllianceTitanHuntResultsScript final : public RewardBoxWindow {
 public:
  Window_AllianceTitanHuntResultsScript();
  ~Window_AllianceTitanHuntResultsScript() override;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;
  void UpdateView();
  bool IsRewarded() const;
  void OnAwardTipClick() const;
  static void HideWindow();

  AllianceTitanResult m_AllianceTitanResult;
  std::vector<MemberDamageInfo> m_MemberDamageInfoList;
  std::unique_ptr<AllianceHarpoonHit> allianceHarpoonHit;
  Ref<VirtualList> top_list_;
};
