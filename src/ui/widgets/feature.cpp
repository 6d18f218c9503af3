/*
 * Enters the widget classes in the component registry under string names, then connects two
 * services. RegisterWidgets is the one function that can be called from outside; it runs a helper
 * for each group of widgets. The helpers share no state and use nothing from one another, so the
 * grouping is for the reader and a widget may move between groups. The reset action and the debug
 * line drawer are set up last.
 */
#include "ui/widgets/feature.h"

#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "ui/widgets/animation/camera_shake.h"
#include "ui/widgets/animation/canvas_image_animation.h"
#include "ui/widgets/animation/clip_relays.h"
#include "ui/widgets/animation/par_move.h"
#include "ui/widgets/animation/rotators.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/star_row.h"
#include "ui/widgets/bars/slider_progress.h"
#include "ui/widgets/bars/slider_progress_script.h"
#include "ui/widgets/bars/ui_image_slider.h"
#include "ui/widgets/buttons/polygon_button.h"
#include "ui/widgets/buttons/price_button.h"
#include "ui/widgets/buttons/spotlight_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/buttons/ui_toggle.h"
#include "ui/widgets/layout/keep_on_screen.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/layout/ui_item_list_adaption.h"
#include "ui/widgets/lists/custom_nested_scroll_rect.h"
#include "ui/widgets/lists/page_view.h"
#include "ui/widgets/lists/rows_hit_area.h"
#include "ui/widgets/lists/scroll_list.h"
#include "ui/widgets/lists/scroll_view_center_on_child.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/lists/ui_expandable_list.h"
#include "ui/widgets/rendering/debug_lines.h"
#include "ui/widgets/rendering/hollow_out_mask.h"
#include "ui/widgets/rendering/line_drawer.h"
#include "ui/widgets/rendering/sorting_orders.h"
#include "ui/widgets/rendering/ui_mask.h"
#include "ui/widgets/text/count_down_label.h"
#include "ui/widgets/text/count_down_time.h"
#include "ui/widgets/text/input_helpers.h"
#include "ui/widgets/text/label_fitters.h"
#include "ui/widgets/text/language_text.h"
#include "ui/widgets/text/scroll_number_anim.h"
#include "util/sys_util.h"

namespace {

// Each string repeats the class's name by hand. The compiler checks the type but not the text, so
// a misspelt name builds without complaint, and renaming a class leaves its registered name as it
// was.
void RegisterAnimationWidgets() {
  RegisterComponent<AnimationAction>("AnimationAction");
  RegisterComponent<AutoDestroy>("AutoDestroy");
  RegisterComponent<AutoExecute>("AutoExecute");
  RegisterComponent<CameraShake>("CameraShake");
  RegisterComponent<CanvasImageAnimation>("CanvasImageAnimation");
  RegisterComponent<MiniObjAnComp>("MiniObjAnComp");
  RegisterComponent<ParMove>("ParMove");
  RegisterComponent<Rotato_OBJ>("Rotato_OBJ");
  RegisterComponent<Rotator>("Rotator");
  RegisterComponent<UTweenAlpha>("UTweenAlpha");
  RegisterComponent<UTweenGroup>("UTweenGroup");
  RegisterComponent<UTweenHight>("UTweenHight");
  RegisterComponent<UTweenImage>("UTweenImage");
  RegisterComponent<UTweenPosition>("UTweenPosition");
  RegisterComponent<UTweenRotation>("UTweenRotation");
  RegisterComponent<UTweenScale>("UTweenScale");
  RegisterComponent<UTweenWidth>("UTweenWidth");
}

void RegisterBadges() {
  RegisterComponent<RedDot>("RedDot");
  RegisterComponent<StarRow>("StarRow");
}

// ButtonScale and ButtonScale1 are separate classes, and the digit is part of the registered name.
void RegisterButtons() {
  RegisterComponent<ButtonScale>("ButtonScale");
  RegisterComponent<ButtonScale1>("ButtonScale1");
  RegisterComponent<GameButton>("GameButton");
  RegisterComponent<PolygonButton>("PolygonButton");
  RegisterComponent<PriceButton>("PriceButton");
  RegisterComponent<SpotlightButton>("SpotlightButton");
  RegisterComponent<UIButton>("UIButton");
  RegisterComponent<UIToggle>("UIToggle");
  RegisterComponent<UIToggleColor>("UIToggleColor");
  RegisterComponent<UIToggleObjects>("UIToggleObjects");
}

void RegisterTextWidgets() {
  RegisterComponent<CountDownLabel>("CountDownLabel");
  RegisterComponent<CountDownTime>("CountDownTime");
  RegisterComponent<InputFieldSubmit>("InputFieldSubmit");
  RegisterComponent<LanguageRichText>("LanguageRichText");
  RegisterComponent<LanguageText>("LanguageText");
  RegisterComponent<ScrollNumberAnim>("ScrollNumberAnim");
  RegisterComponent<ScrollNumberChangeAnim>("ScrollNumberChangeAnim");
  RegisterComponent<ValidateInput>("ValidateInput");
}

// SliderProgress and SliderProgressScript come from two headers and are registered apart; neither
// name stands for the other.
void RegisterBars() {
  RegisterComponent<SliderProgress>("SliderProgress");
  RegisterComponent<SliderProgressScript>("SliderProgressScript");
  RegisterComponent<UIImageSlider>("UIImageSlider");
}

void RegisterFitters() {
  // This one fits by font size and the next by scaling its whole row, so their fields differ. Both
  // read "room", but here it includes the icon and defaults to 300, while there it is the width
  // allowed for the whole row, 276 by default.
  RegisterComponent<AdaptiveCostButton>("AdaptiveCostButton");
  RegisterComponent<AdaptiveCostButton1>("AdaptiveCostButton1");
  RegisterComponent<KeepOnScreen>("KeepOnScreen");
  RegisterComponent<LanguageRichTextLineSpacing>("LanguageRichTextLineSpacing");
  RegisterComponent<MedalNumAutoSize>("MedalNumAutoSize");
  RegisterComponent<ShrinkToWidth>("ShrinkToWidth");
  RegisterComponent<TextCustomPreferredSize>("TextCustomPreferredSize");
  // Describes no fields of its own, so its widths can be changed only in code.
  RegisterComponent<UIButtonResize>("UIButtonResize");
  RegisterComponent<UIItemListAdaption>("UIItemListAdaption");
  RegisterComponent<UILayoutResize>("UILayoutResize");
}

// CustomNestedScrollRect and CustomScrollRect both derive from ScrollView and are final. A view
// therefore either hands drags to an outer view or turns pages; doing both takes a new class or a
// change to one of these.
void RegisterLists() {
  RegisterComponent<CustomNestedScrollRect>("CustomNestedScrollRect");
  RegisterComponent<CustomScrollRect>("CustomScrollRect");
  RegisterComponent<PageView>("PageView");
  RegisterComponent<RowsHitArea>("RowsHitArea");
  RegisterComponent<ScrollList>("ScrollList");
  RegisterComponent<ScrollViewCenterOnChild>("ScrollViewCenterOnChild");
  RegisterComponent<ScrollViewLoop>("ScrollViewLoop");
  RegisterComponent<UIExpandableList>("UIExpandableList");
}

void RegisterRenderingWidgets() {
  RegisterComponent<ChangeRendererSortingOrderScript>("ChangeRendererSortingOrderScript");
  RegisterComponent<HollowOutMask>("HollowOutMask");
  RegisterComponent<LineDrawer>("LineDrawer");
  RegisterComponent<RenderQueueModifier>("RenderQueueModifier");
  RegisterComponent<SortingOrderScript>("SortingOrderScript");
  RegisterComponent<UIChangeRendererSortingOrderScript>("UIChangeRendererSortingOrderScript");
  RegisterComponent<UIMask>("UIMask");
}

}  // namespace

// The order of these calls does not matter to the helpers themselves.
void RegisterWidgets() {
  RegisterAnimationWidgets();
  RegisterBadges();
  RegisterButtons();
  RegisterTextWidgets();
  RegisterBars();
  RegisterFitters();
  RegisterLists();
  RegisterRenderingWidgets();
  // The manager is looked up when the reset runs, not here. Each call of RegisterWidgets hands
  // over another such action, so call it once.
  SessionReset::Add([] { RedDotManager::Instance().Clear(); });
  // Passes just the function, with no object whose lifetime would have to be kept.
  SysUtil::SetDebugLineDrawer(&DebugLines::Draw);
}
