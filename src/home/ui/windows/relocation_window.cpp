/*
 * Slides a title and a bar in over the city, hides the main menu meanwhile, and reports the end of
 * the relocation. Cancel, the back key and a successful relocation all lead to CancelOperate,
 * which plays the slides backward and closes the window once the title has finished.
 */
#include "home/ui/windows/relocation_window.h"

#include "home/model/building_types.h"
#include "script/hot_fix.h"
#include "ui/widgets/animation/u_tweens.h"

namespace {

void ShowMainMenu(bool shown) { Notify(ApplicationCMD::Relocate_MainUITween, shown); }

}  // namespace

void Window_BuildingRelocate::OnInit() {
  HOTFIX(this);
  Bind(title_slide_, "Rect_Top/Text_Title");
  Bind(bar_slide_, "Rect_Bottom/Bg");
  OnClick("Button_Cancel", &Window_BuildingRelocate::CancelOperate);
}

void Window_BuildingRelocate::OnOpen() {
  HOTFIX(this);
  leaving_ = false;
  ShowMainMenu(false);
  title_slide_->PlayForward();
  bar_slide_->PlayForward();
  Listen<Relocation>(ApplicationCMD::RELOCATE_SUCESS,
                     [this](const Relocation&) { CancelOperate(); });
}

void Window_BuildingRelocate::OnClose() {
  HOTFIX(this);
  // CancelOperate has already brought the menu back when leaving_ is set.
  if (!leaving_) ShowMainMenu(true);  // Another window or a jump has closed it.
  Notify(ApplicationCMD::CANCLE_RELOCATE);
}

void Window_BuildingRelocate::CancelOperate() {
  HOTFIX(this);
  // A second call during the slide out stops here, so the handler below is added once per leaving.
  if (std::exchange(leaving_, true)) return;
  ShowMainMenu(true);
  title_slide_->PlayBackward();
  bar_slide_->PlayBackward();
  title_slide_->onFinished.Add({WhileOpen(), [this] { Close(); }});
}

void Window_BuildingRelocate::OnBack() {
  HOTFIX(this);
  CancelOperate();
}
