// The home city: a landscape that pans and zooms, with the buildings and the life on it.
#pragma once

#include <memory>

#include "home/ui/scene/building_mgr.h"
#include "home/ui/scene/home_advert.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/ui_window.h"

class ScreenHome final : public UIScreen {
 public:
  // Null while the screen is closed.
  BuildingMgr* GetBuildingMgr() const;
  // Keeps track of the windows that cover the city, whether it is open or not.
  static void FollowCover();

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnDispose() override;

  void InitView();
  void InitHelpDesk();
  // A full-screen window switches the scene off while it covers it.
  void SetScreenActive(bool active);
  void GetServiceUnReadMsg(int count);

  Ref<Node> scene_;
  Ref<Node> near_group_;
  Ref<Node> waterfall_;
  std::unique_ptr<ScreenMoveCtl> view_;
  std::unique_ptr<BuildingMgr> buildings_;
  std::unique_ptr<HomeAdvert> advert_;
};
