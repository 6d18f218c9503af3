/*
 * Registers, under script names, what scripts may call on nodes, labels, images, controls, lists
 * and object pools. ExposeNodes runs six group functions, and each adds entries to the shared
 * ScriptExports service. An entry made with ExposeMethod is chosen at call time by its name and by
 * whether the script's object fits the method's class, while one made with Expose is a plain
 * function under a dotted name. Lambdas stand where the arguments need defaults, checks or a fixed
 * order before the native call.
 */
#include "assets/pools/pool_instantiater.h"
#include "assets/pools/pool_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "hotupdate/exports/exports.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_event.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/layout/price_fitters.h"
#include "ui/widgets/lists/page_view.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/text/label_fitters.h"

namespace {

// The class is deduced from each member pointer, so these apply to any script value in which
// Target finds a Node.
void ExposeTree() {
  ExposeMethod("Name", &Node::Name);
  ExposeMethod("SetName", &Node::SetName);
  ExposeMethod("IsActive", &Node::IsActive);
  ExposeMethod("SetActive", &Node::SetActive);
  ExposeMethod("Parent", &Node::Parent);
  ExposeMethod("Children", &Node::Children);
  ExposeMethod("Find", &Node::Find);
  ExposeMethod("Child", [](Node& node, std::string_view name) { return node.Child(name); });
  ExposeMethod("Clone", &Node::Clone);
  ExposeMethod("Destroy", &Node::Destroy);
}

void ExposePlacement() {
  ExposeMethod("Position", &Node::Position);
  ExposeMethod("SetPosition", &Node::SetPosition);
  ExposeMethod("WorldPosition", &Node::WorldPosition);
  ExposeMethod("Size", &Node::Size);
  ExposeMethod("SetSize", &Node::SetSize);
  ExposeMethod("SetScale", [](Node& node, float scale) { node.SetScale(scale); });
  ExposeMethod("MoveTo", [](Node& node, Vec2 position, float seconds) {
    // The kill comes before the test of seconds, so that a move still running cannot overwrite a
    // position set at once. MoveTo(p, 0) lands on p immediately, and MoveTo(p, 0.3) eases there.
    // Neither returns a tween to the script.
    KillTweens(node);
    if (seconds <= 0) return node.SetPosition(position);
    TweenPosition(node, position, seconds).SetEase(Ease::kOutSine);
  });
}

void ExposeGraphics() {
  ExposeMethod("Text", &Label::Text);
  ExposeMethod("SetText", &Label::SetText);
  // label:PreferredHeight(): what its text takes, wrapped at its width, at its full size.
  ExposeMethod("PreferredHeight", &Label::PreferredHeight);
  // container:FitLabelsAlike("Text_Name"): the names under it, drawn at one size.
  ExposeMethod("FitLabelsAlike",
               [](Node& container, std::string_view name) { FitLabelsAlike(container, name); });
  ExposeMethod("SetAlpha", &Graphic::SetAlpha);
  ExposeMethod("SetGrey", &Graphic::SetGrey);
  ExposeMethod("SetTint", [](Graphic& graphic, std::string_view text) {
    const auto color = Color::Parse(text);
    // Thrown before the graphic is touched, so text that does not parse leaves the old tint in
    // place.
    if (!color) throw ScriptError(fmt::format("{} is not a colour", text));
    graphic.SetTint(*color);
  });
  ExposeMethod("SetSprite", &Image::SetSprite);
  ExposeMethod("SetFillAmount", &Image::SetFillAmount);
}

void ExposeControls() {
  ExposeMethod("SetButtonEnable", [](GameButton& button, bool on) { button.SetButtonEnable(on); });
  ExposeMethod("IsOn", &Toggle::IsOn);
  ExposeMethod("SetOn", &Toggle::SetOn);
  ExposeMethod("Value", &Slider::Value);
  ExposeMethod("SetValue", &Slider::SetValue);
  // Label has Text and SetText too. ExposeGraphics registers those earlier, so they are tried
  // first, and these run only for an object that does not fit Label.
  ExposeMethod("Text", &EditBox::Text);
  ExposeMethod("SetText", &EditBox::SetText);

  // The list is set up with Node as its row type, so fill gets the row as a plain Node along with
  // an int.
  ExposeMethod("InitList", [](VirtualList& list, std::string row, Callback<void(Node&, int)> fill) {
    list.Init<Node>(0, std::move(row), std::move(fill));
  });
  ExposeMethod("ForceRebuildLayout", &UILayoutResize::ForceRebuildLayout);
  ExposeMethod("SetCount", &VirtualList::SetCount);
  ExposeMethod("JumpTo", [](VirtualList& list, int index) { list.JumpTo(index); });
  // list:ScrollToStart(), at its first row; list:BringIntoView(card), which shows all of the card.
  ExposeMethod("ScrollToStart", [](ScrollView& view) {
    // The two axes start at opposite ends: 0 is the start across, while the first row is at 1
    // vertically.
    view.SetFraction(kHorizontal, 0);
    view.SetFraction(kVertical, 1);
  });
  ExposeMethod("BringIntoView", [](ScrollView& view, const Ref<Node>& item) {
    // An empty reference leaves the view where it is.
    if (item) view.BringIntoView(*item);
  });

  ExposeMethod("FollowPoint", [](RedDot& dot, int type) {
    // Taking the dot off first keeps it from being added twice when the same dot is told again to
    // follow the same type. The removal covers this type only.
    RedDotManager::Instance().RemovePoint(type, dot);
    RedDotManager::Instance().AddPoint(type, dot);
  });
  Expose("RedDotManager.SetPoint",
         [](int type, int count) { RedDotManager::Instance().SetPoint(type, count); });
}

// A field as two methods, list:Spacing() and list:SetSpacing(8).
template <class Class, class Field>
void ExposeMember(const std::string& name, Field Class::* field) {
  // Returns by value: the script holds a copy, and changes the field only through the Set method.
  ExposeMethod(name, [field](const Class& object) { return object.*field; });
  // A plain assignment. The list is not told of the change from here.
  ExposeMethod("Set" + name, [field](Class& object, Field value) { object.*field = value; });
}

// The recycling list, for a window that builds its pool itself.
void ExposeLists() {
  ExposeMethod("InitScrollView", &ScrollViewLoop::InitScrollView);
  ExposeMethod("UpIndex", &ScrollViewLoop::UpIndex);
  ExposeMethod("ChangePosition", &ScrollViewLoop::ChangePosition);
  ExposeMember("LoopState", &ScrollViewLoop::LoopState);
  ExposeMember("Spacing", &ScrollViewLoop::Spacing);
  ExposeMember("ChildSize", &ScrollViewLoop::ChildSize);
  ExposeMember("MaxCount", &ScrollViewLoop::MaxCount);
  ExposeMember("GroupSize", &ScrollViewLoop::GroupSize);
  ExposeMember("OnUpdateItem", &ScrollViewLoop::OnUpdateItem);

  ExposeMethod("SetPageViewNum", &PageView::SetPageViewNum);
  ExposeMethod("SetIndex", &PageView::SetIndex);
  ExposeMethod("SetIndexByOpen", &PageView::SetIndexByOpen);
  ExposeMethod("CurrentPage", &PageView::CurrentPage);
  // page:OnPageChanged(f) and page:RemoveOnPageChanged(f).
  ExposeMethod("OnPageChanged",
               [](PageView& view, const ScriptValue& f) { JoinEvent(view.OnPageChanged, f); });
  // The listener is found by this view's signal and the identity of f, so a script must pass the
  // very function that it joined with. One added twice needs two removals, and an unknown one is
  // ignored.
  ExposeMethod("RemoveOnPageChanged",
               [](PageView& view, const ScriptValue& f) { LeaveEvent(view.OnPageChanged, f); });
}

// The pools of copies, with the parameters in the order in which the direct calls take them.
void ExposePools() {
  Expose("PoolManager.SingleTon", &PoolManager::SingleTon);
  Expose("PoolManager.instance", &PoolManager::Instance);
  // These two are methods, so a script calls them on the manager object and not as PoolManager
  // functions.
  ExposeMethod("IsHasPool", &PoolManager::IsHasPool);
  ExposeMethod("ClearOnePool", &PoolManager::ClearOnePool);

  Expose("PoolInstantiater.GetPoolObject",
         [](std::string_view name, std::optional<Vec2> postion, std::optional<bool> is_UI,
            std::optional<bool> isShow, std::optional<int> prenum, std::optional<bool> audoVisible,
            std::optional<int> orderlayer) {
           // Starts from the record's own defaults, and an argument left empty keeps its default.
           // GetPoolObject("Coin", nil, true) thus changes is_UI alone.
           PoolSpawnOptions options;
           options.postion = postion.value_or(options.postion);
           options.is_UI = is_UI.value_or(options.is_UI);
           options.isShow = isShow.value_or(options.isShow);
           options.prenum = prenum.value_or(options.prenum);
           options.audoVisible = audoVisible.value_or(options.audoVisible);
           options.orderlayer = orderlayer.value_or(options.orderlayer);
           return PoolInstantiater::GetPoolObject(name, options);
         });
  // The order differs from GetPoolObject after postion: a third argument of true means isShow here
  // and is_UI there, and orderlayer comes before prenum. The options is_UI and audoVisible cannot
  // be given and keep their defaults.
  Expose("PoolInstantiater.GetPoolSkeletonObject",
         [](std::string_view name, std::optional<Vec2> postion, std::optional<bool> isShow,
            std::optional<int> orderlayer, std::optional<int> prenum) {
           PoolSpawnOptions options;
           options.postion = postion.value_or(options.postion);
           options.isShow = isShow.value_or(options.isShow);
           options.orderlayer = orderlayer.value_or(options.orderlayer);
           options.prenum = prenum.value_or(options.prenum);
           return PoolInstantiater::GetPoolSkeletonObject(name, options);
         });
  Expose("PoolInstantiater.AddPoolEff", &PoolInstantiater::AddPoolEff);
  Expose("PoolInstantiater.AddPoolSkeletonObj", &PoolInstantiater::AddPoolSkeletonObj);
  // UnSpawn(isPool, object, poolName, force), or UnSpawn(isPool, object, delay), which returns
  // the object to its pool after that many seconds whatever isPool says.
  Expose("PoolInstantiater.UnSpawn",
         [](bool is_pool, Ref<Node> object, const ScriptValue& third, std::optional<bool> force) {
           // The type of the third argument picks the form. Integers and floating numbers are
           // separate kinds of script value, so both are tested: 2 and 0.5 are each a delay. With
           // a delay, force is not used.
           if (third.If<std::int64_t>() || third.If<double>()) {
             return PoolInstantiater::UnSpawnAfter(FromScript<float>(third), object);
           }
           // A third argument that is not a number takes no part in this call.
           PoolInstantiater::UnSpawn(is_pool, object, force.value_or(false));
         });
}

}  // namespace

// The order of the groups decides which class is tried first where two share a method name. Run
// this once: functions are overwritten by a second run, but methods are kept in a multimap and
// would be added again.
void ExposeNodes() {
  ExposeTree();
  ExposePlacement();
  ExposeGraphics();
  ExposeControls();
  ExposeLists();
  ExposePools();
}
