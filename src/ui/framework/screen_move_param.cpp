/*
 * Works out the limits of a pinch from those of the zoom, and ties a panel of edit boxes to the
 * live parameters of one controller. An edit is written straight into that controller's moveParam
 * and then passes through SetRange.
 */
#include "ui/framework/screen_move_param.h"

#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/controls/edit_box.h"
#include "engine/graphics/screen.h"
#include "script/hot_fix.h"
#include "ui/framework/screen_move_ctl.h"

namespace {

constexpr float kZoomOvershoot = 0.1F;

}  // namespace

float ScreenMoveParam::SkipMoveTop() {
  HOTFIX_RETURN(nullptr);
  // A screen 1920 high gives 1420, as far from the top as skipMoveBottom is from the bottom.
  return ScreenSize().y - skipMoveBottom;
}

void ScreenMoveParam::SetRange(FloatRange scale, FloatRange x, FloatRange y) {
  HOTFIX(this, scale, x, y);
  scaleRange = scale;
  // A zoom of 0.5 to 2 may be pinched from 0.4 to 2.1.
  scaleOuterRange = {scale.min - kZoomOvershoot, scale.max + kZoomOvershoot};
  xRange = x;
  yRange = y;
}

void SetScreenMoveParam(Node& view_root, ScreenMoveCtl& controller) {
  HOTFIX(nullptr, view_root, controller);
  ScreenMoveParam& param = controller.moveParam;
  const std::pair<std::string_view, float*> knobs[] = {
      {"InputField_Value1", &param.scaleDelta},
      {"InputField_Value2", &param.scaleSpeed},
      {"InputField_Value3", &param.scaleStartParam},
      {"InputField_Value4", &param.operateMoveSpeed},
      {"InputField_Value4_1", &param.springbackMoveSpeed},
      {"InputField_Value5", &param.exceedRangeMoveRate},
      {"InputField_Value7", &param.inertiaAccSpeed},
      {"InputField_Value8", &param.scaleRange.min},
      {"InputField_Value9", &param.scaleRange.max},
      {"InputField_Value10", &param.inertiaStartSpeedRange.max},
  };
  const Ref<Node> panel = view_root.Child("ScreenContainer/TestUIGroup");
  panel->SetActive(true);
  for (const auto& [name, value] : knobs) {
    const Ref<EditBox> box = panel->Child<EditBox>(name);
    box->SetTextSilently(Format("{0}", *value));
    // The handler outlives this call and keeps pointers into the controller, which is also given
    // as its owner. Text that is not a number sets the value to 0.
    box->on_changed.Add(&controller, [&param, value](const std::string& text) {
      *value = ParseNumber<float>(text).value_or(0);
      // Two boxes write into scaleRange directly, so scaleOuterRange has to be worked out again.
      param.SetRange(param.scaleRange, param.xRange, param.yRange);
    });
  }
}
