// After a mine battle: the player against the opponent, the outcome, the rewards appearing one
// after another, and the way back to the mine war; and the video that gives a beaten team one
// energy point back.
#pragma once

#include <vector>

#include "campaign/ui/energy/ad_windows.h"
#include "items/model/req_base_data.h"
#include "mines/params.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;

class Window_MineBattleResultScript final : public UIWindow {
 public:
  using Param = MineBattleResultParam;

  static constexpr float kCellPause = 0.3F;

  // The rewards as cells show them: resources first, in the order of the drop's fields, then
  // items. Kinds that the cells cannot show, and rows that are missing, are left out.
  static void SplitRewards(const msg::DDropInfo* drop, std::vector<ReqBaseData>& tokens,
                           std::vector<ReqBaseData>& items);

  void OnNextClick();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void ShowSide(const Ref<Node>& panel, bool own);
  Routine ShowRewards();
  void ShowEmptyIfBare();

  Param param;
  Ref<Label> Text_Title;
  Ref<Node> player;
  Ref<Node> other_player;
  Ref<Node> Rect_Rewards;
  Ref<Node> Text_Empty;
  Ref<Node> Image_Light;
  std::vector<ReqBaseData> tokReqs;
  std::vector<ReqBaseData> itemReqs;
};

class Window_MineWarRecoverEnergy final : public RewardedAdWindow {
 public:
  Window_MineWarRecoverEnergy();

  void OnCloseClick();
  static void GoToSummon();
  static void GoToHeroList();

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnBack() override;
};
