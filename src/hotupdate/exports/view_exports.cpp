/*
 * Registers what scripts call on views, windows and screens, and on the managers that show them.
 * Callbacks that a script binds to a view are wrapped so that they end with that view's bindings.
 * A script table that describes a window or screen becomes a WindowRegistration whose factory
 * builds a scripted view, and its removal is tied to the release of the script layer. The
 * remaining groups put names on the overlay, tip, layer and message queue managers. ExposeViews
 * runs all the groups.
 */
#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "hotupdate/exports/exports.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_field.h"
#include "hotupdate/expose_param.h"
#include "hotupdate/script_layer.h"
#include "hotupdate/view_adapters.h"
#include "ui/framework/black_transitions_manager.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

// The script's callback, ending with the view's other bindings.
template <class Signature>
Callback<Signature> BoundTo(const UIView& view, Callback<Signature> callback) {
  // The script's callback becomes the body of a new one owned by the view, so it is nested and not
  // altered.
  return {view.BindingOwner(), std::move(callback)};
}

// A string names a child of the view, and anything else is converted to a node reference:
// OnClick("Btn_Ok", f) and OnClick(node, f) both work. The target must resolve to a node, because
// OnToggle and OnUnEnableClick use the result directly.
Ref<Node> NodeOrChild(const UIView& view, const ScriptValue& target) {
  return target.If<std::string>() ? view.Child(target.Text()) : FromScript<Ref<Node>>(target);
}

void ExposeBindings() {
  ExposeMethod("OnClick", [](UIView& view, const ScriptValue& target, Action action) {
    view.AddMouseClick(NodeOrChild(view, target), BoundTo(view, std::move(action)));
  });
  // A tap on a button drawn grey, which says why it cannot be used.
  ExposeMethod("OnUnEnableClick", [](UIView& view, const ScriptValue& target, Action action) {
    // Each call adds one more listener and takes none away, so a script that binds in a hook which
    // runs repeatedly adds one each time. OnToggle works the same way.
    NodeOrChild(view, target)
        ->Require<GameButton>()
        ->onUnEnableClick()
        .Add(BoundTo(view, std::move(action)));
  });
  ExposeMethod("OnToggle", [](UIView& view, const ScriptValue& target,
                              Callback<void(bool)> action) {
    NodeOrChild(view, target)->Require<Toggle>()->on_changed.Add(BoundTo(view, std::move(action)));
  });
  ExposeMethod("Listen",
               [](UIView& view, std::string_view event, Callback<void(const Payload&)> listener) {
                 NotificationManager::Instance().Observe(event, BoundTo(view, std::move(listener)));
               });
  // The script gets back what Delay returns. Bound to the view, the action does not outlive the
  // view's bindings.
  ExposeMethod("Delay", [](UIView& view, float seconds, Action action) {
    return Delay(seconds, BoundTo(view, std::move(action)));
  });
  ExposeMethod("SetIcon",
               [](UIView& view, Image& image, std::string_view atlas, std::string_view name) {
                 // The view's NeedUnload goes in by address, which ties whatever SetIcon notes
                 // there to this view and not to the image.
                 SetIcon(image, atlas, name, &view.NeedUnload());
               });
}

// Called from inside an override or a replacement, each of these runs the client's own body.
void ExposeOperations() {
  // The hook's own name is the script's method name, so a hook missing from this list cannot be
  // called from a script. RunOwnHook matters here: a call that honoured the script's override
  // would come straight back to the script and never end. The lambda copies the hook because the
  // loop variable is gone by the time it runs.
  for (const ViewHook hook :
       {ViewHook::OnInit, ViewHook::OnData, ViewHook::OnDispose, ViewHook::OnPrepare,
        ViewHook::OnOpen, ViewHook::OnLaterOpen, ViewHook::OnBack, ViewHook::OnClose}) {
    ExposeMethod(std::string(NameOf(hook)), [hook](UIView& view) { view.RunOwnHook(hook); });
  }
  ExposeMethod("Show", &UIView::Show);
  ExposeMethod("Hide", [](UIView& view, bool dispose) { view.Hide(dispose); });
  ExposeMethod("IsAutoClose", &UIWindow::IsAutoClose);
  ExposeMethod("IsFullScreen", &UIWindow::IsFullScreen);
  // One entry for each adapter type, chosen by the object that the script passes. A view that is
  // none of the three finds no ToString here.
  ExposeMethod("ToString", [](UIViewAdapter& view) { return view.ToString(); });
  ExposeMethod("ToString", [](UIWindowAdapter& view) { return view.ToString(); });
  ExposeMethod("ToString", [](UIScreenAdapter& view) { return view.ToString(); });
}

void ExposeViewParts() {
  ExposeMethod("Load", [](UIView& view, std::string path) {
    // Loads synchronously, so a script can go on to Root and Child in its next statement.
    view.Load(std::move(path), nullptr, /*is_async=*/false);
  });
  ExposeMethod("IsLoaded", &UIView::IsLoaded);
  // IsActive and Child are names that Node has as well. Which one runs depends on the class that
  // the script's object fits.
  ExposeMethod("IsActive", &UIView::IsActive);
  ExposeMethod("Root", &UIView::ViewRoot);
  ExposeMethod("Child", [](UIView& view, std::string_view name) { return view.Child(name); });
  ExposeMethod("Data", &UIView::Data);
  ExposeMethod("Id", &UIWindow::Id);
  ExposeMethod("Close", &UIWindow::Close);
  ExposeMethod("PutIntoDestroyQueue", &UIView::PutIntoDestroyQueue);
  // Each call makes a new effect for this window alone, in place of the one it had.
  ExposeMethod("UseScaleBackEffect",
               [](UIWindow& window) { window.Effect = std::make_unique<ScaleBackEffect>(); });
}

template <class Adapter>
WindowRegistration HotRegistration(const ScriptValue& row) {
  // Copied out of the row because the factory below runs later, whenever a view is created, when
  // the row may be gone.
  const std::string class_name = row["hotClassName"].Text();
  // An absent Level becomes 1, and each flag is off unless the row sets it true. The initialisers
  // must stay in the order in which WindowRegistration declares its members, or this does not
  // compile.
  return {.Id = FromScript<int>(row["Id"]),
          .Create = [class_name] { return MakeScriptedView<Adapter>(class_name); },
          .ResourcePath = row["ResourcePath"].Text(),
          .Level = FromScript<std::optional<int>>(row["Level"]).value_or(1),
          .HasModal = row["HasModal"].IsTrue(),
          .ModalAutoHide = row["ModalAutoHide"].IsTrue(),
          .ManualCloseOnly = row["ManualCloseOnly"].IsTrue(),
          .IsClear = row["IsClear"].IsTrue(),
          .isHot = true,
          .hotClassName = class_name};
}

// When the layer goes, so do its classes, and the client's own come back in their place.
template <class Manager, class Controller>
void WithdrawOnRelease(int id) {
  // The order matters. Unregistering first frees the id, so that InitController can register the
  // client's own class under it; the other way round, the removal would take away the entry just
  // restored. One callback is added per registration, so three registered ids run InitController
  // three times, and it must bear being repeated.
  ScriptLayer::Instance().OnRelease([id] {
    Manager::Navigator().UnRegistWindow(id);
    Controller::InitController();
  });
}

template <class Manager>
bool HasClass(int id, const std::vector<int>& bound) {
  // Being registered is not enough: the entry must be hot, or its id must be in bound, which has
  // to be sorted in ascending order for the binary search. With bound {3, 7, 12}, a registered 7
  // gives true, a registered 8 that is not hot gives false, and so does a 3 that is not
  // registered.
  const Ptr<WindowData> entry = Manager::GetWindowData(id);
  return entry && (entry->isHot || std::ranges::binary_search(bound, id));
}

// A group of windows is the client's, not a class of the layer: an id that is registered already
// keeps what it has. One that the layer registered goes with it.
void RegistWindowGroup(int id, std::vector<int> members, WindowRegistration row) {
  // Checked before the lookup below, so an empty group is an error even when its id is already
  // registered.
  if (members.empty()) throw ScriptError(fmt::format("the group {} has no members", id));
  // Leaving here also skips the release callback. Otherwise the end of the layer would unregister
  // a group that it never added.
  if (WindowManager::HasWindow(id)) return;
  row.Id = id;
  row.FullList = std::move(members);
  WindowManager::RegistWindow(std::move(row));
  WithdrawOnRelease<WindowManager, WindowController>(id);
}

// WindowManager.RegistWindow{ Id = ..., hotClassName = ..., ... } registers a class of the layer;
// RegistWindow(windowId, windowList, resourceId, resourcePath, hasModal, modalAutoHide, align,
// manualCloseOnly, windowLevel) a group of the windows in windowList.
void RegistWindow(const ScriptValue& id_or_row, std::optional<std::vector<int>> members,
                  std::optional<std::string> resourceId, std::optional<std::string> resourcePath,
                  bool hasModal, bool modalAutoHide, std::optional<int> align, bool manualCloseOnly,
                  std::optional<int> level) {
  // Three forms share this function. A list in the second argument means the positional group
  // form, a table with windowList means a group given by name, and any other table means a class.
  if (members) {
    // The path wins over the id, and the id over an empty string. Only a missing value falls
    // through: a path given as an empty string is kept.
    const std::string path = resourcePath.value_or(resourceId.value_or(""));
    // Here id_or_row is the number itself. The default alignment goes through int because the
    // script passes align as a number, and value_or needs both to be of one type.
    return RegistWindowGroup(
        FromScript<int>(id_or_row), std::move(*members),
        {.ResourcePath = path,
         .Level = level.value_or(1),
         .HasModal = hasModal,
         .ModalAutoHide = modalAutoHide,
         .ManualCloseOnly = manualCloseOnly,
         .Align = static_cast<AlignType>(align.value_or(static_cast<int>(AlignType::Center)))});
  }
  const ScriptValue& row = id_or_row;
  // This form does not read an alignment from the row, so Align keeps the default of
  // WindowRegistration. A ResourcePath left out becomes an empty string.
  if (const ScriptValue& list = row["windowList"]; !list.IsNil()) {
    return RegistWindowGroup(
        FromScript<int>(row["Id"]), FromScript<std::vector<int>>(list),
        {.ResourcePath = row["ResourcePath"].IsNil() ? "" : row["ResourcePath"].Text(),
         .Level = FromScript<std::optional<int>>(row["Level"]).value_or(1),
         .HasModal = row["HasModal"].IsTrue(),
         .ModalAutoHide = row["ModalAutoHide"].IsTrue(),
         .ManualCloseOnly = row["ManualCloseOnly"].IsTrue()});
  }
  // Unlike a group, a class is registered without asking whether the id is taken, which lets the
  // layer put its own class in place of the client's. The release callback comes second, so a row
  // that raises an error leaves no callback behind.
  WindowManager::RegistWindow(HotRegistration<UIWindowAdapter>(row));
  WithdrawOnRelease<WindowManager, WindowController>(FromScript<int>(row["Id"]));
}

void ExposeWindowManager() {
  Expose("WindowManager.RegistWindow", &RegistWindow);
  Expose("WindowManager.IsWindowGroup",
         [](int id) { return WindowManager::Navigator().IsWindowGroup(id); });
  Expose("WindowManager.GetRealWindowId",
         [](int id) { return WindowManager::Navigator().GetRealWindowId(id); });
  Expose("WindowManager.GetOpenList", [](int id) {
    // An id that is not registered gives an empty list, not nil, so a script can loop over the
    // result untested. The list is a copy.
    const Ptr<WindowData> entry = WindowManager::GetWindowData(id);
    return entry ? entry->OpenList : std::vector<int>();
  });
  Expose("WindowManager.GetWindow", &WindowManager::GetWindow);
  Expose("WindowManager.Exists",
         [](int id) { return HasClass<WindowManager>(id, BoundWindows()); });
  Expose("WindowManager.ShowWindow", [](int id, const ScriptValue& data) {
    // The data is converted before the window is asked for. A table for an id that has an exposed
    // parameter type becomes that record, while nil, a number, or a table for any other id goes
    // through PayloadFromScript.
    WindowManager::ShowWindow(id, Service<ScriptWindowParams>().From(id, data));
  });
  Expose("WindowManager.HideWindow", [](int id) { WindowManager::HideWindow(id); });
  Expose("WindowManager.HideAllWindow", [] { WindowManager::HideAllWindow(); });
  Expose("WindowManager.IsOpen", &WindowManager::IsOpen);
  Expose("WindowManager.CurrentWindow", &WindowManager::CurrentWindow);
  Expose("WindowManager.SetWindowOpen", &WindowManager::SetWindowOpen);
  Expose("WindowManager.SetWindowOpenList", [](const std::vector<int>& ids, bool clear) {
    WindowManager::SetWindowOpenList(ids, clear);
  });
}

// A hook that the layer installs, read back as it was given; nil takes it away.
void ExposeScreenHook(const std::string& name, Callback<void(int)>& (*hook)()) {
  // The function pointer gives the slot by reference and is asked at every call. There is one slot
  // for each hook, so a second Set replaces the first; a script that wants to keep the earlier
  // hook reads it and calls it from its own.
  Expose("ScreenManager." + name, [hook] { return hook(); });
  Expose("ScreenManager.Set" + name, [hook](Callback<void(int)> action) { hook() = action; });
}

void ExposeScreenManager() {
  // Screens have no group form: each row registers a class, withdrawn through the screen manager
  // and its controller when the layer is released.
  Expose("ScreenManager.RegistScreen", [](const ScriptValue& row) {
    ScreenManager::RegistScreen(HotRegistration<UIScreenAdapter>(row));
    WithdrawOnRelease<ScreenManager, ScreenController>(FromScript<int>(row["Id"]));
  });
  Expose("ScreenManager.Exists",
         [](int id) { return HasClass<ScreenManager>(id, BoundScreens()); });
  Expose("ScreenManager.ShowScreen", &ScreenManager::ShowScreen);
  Expose("ScreenManager.IsOpen", &ScreenManager::IsOpen);
  Expose("ScreenManager.CurrentScreen", &ScreenManager::CurrentScreen);
  ExposeScreenHook("BeforeShowScreenAction", &ScreenManager::BeforeShowScreenAction);
  ExposeScreenHook("BeforeHideScreenAction", &ScreenManager::BeforeHideScreenAction);
}

void ExposeOverlays() {
  Expose("UIFaceManager.Show", &UIFaceManager::Show);
  Expose("UIFaceManager.Hide", &UIFaceManager::Hide);
  Expose("BlackTransitionsManager.ShowBlack", &BlackTransitionsManager::ShowBlack);
  Expose("BlackTransitionsManager.HideBlack", &BlackTransitionsManager::HideBlack);
  // Makes two functions. The first letter after the last dot is replaced by Set and its capital,
  // so State gives State() and SetState(value).
  ExposeField("BlackTransitionsManager.State", &BlackTransitionsManager::State);

  // Only the names of `exclude` count, whatever they map to.
  Expose("LayerManager.Clean", [](const ScriptValue& exclude) {
    // Nil and an empty table take different calls: nil calls Clean without arguments, and an empty
    // table passes an empty set.
    if (exclude.IsNil()) return LayerManager::Clean();
    std::set<std::string> names;
    for (const auto& [name, kept] : exclude.AsTable().fields) names.insert(name.Text());
    LayerManager::Clean(names);
  });

  Expose("TipManager.addUIElement", &TipManager::addUIElement);
  Expose("TipManager.HideAllTips", &TipManager::HideAllTips);
  Expose("TipManager.uiMap", &TipManager::uiMap);
  // Instance is only part of the script's name from here on: the lambdas below call TipManager's
  // functions without an object.
  Expose("TipManager.Instance.WaitTips", &TipManager::WaitTips);
  Expose("TipManager.Instance.HideWaitTips", &TipManager::HideWaitTips);
  Expose("TipManager.Instance.ShowErrorTip",
         [](const std::string& key) { TipManager::ShowErrorTip(key); });
  Expose("TipManager.Instance.ShowCommonTip",
         [](const std::string& title, const std::string& info, Vec2 at) {
           // The script chooses the texts and the place only. The pivot is kept and automatic
           // adjustment is on.
           TipManager::ShowCommonTip(title, info, at, TipManager::kKeepPivot, /*autoAdjust=*/true);
         });
  Expose("TipManager.Instance.ShowBTBlessTip",
         [](const std::string& title, Vec2 at, std::optional<float> pivot) {
           // A pivot left out becomes kKeepPivot, the value that ShowCommonTip above passes every
           // time.
           TipManager::ShowBTBlessTip(title, at, pivot.value_or(TipManager::kKeepPivot));
         });
  Expose("TipManager.Instance.HideBTBlessTip", &TipManager::HideBTBlessTip);
  Expose("TipManager.Instance.ShowQuestMenuTips", &TipManager::ShowQuestMenuTips);
  Expose("TipManager.Instance.HideQuestMenuTips", &TipManager::HideQuestMenuTips);
  Expose("TipManager.Instance.SystemDialog", &TipManager::SystemDialog);
  Expose("TipManager.Instance.HideSystemDialog", &TipManager::HideSystemDialog);
}

void ExposePopUpQueue() {
  // The lambdas in this group fetch the manager when they are called, so registering them does not
  // ask for its instance.
  Expose("MessageQueueManager.AddMessage",
         [](int type, bool check, std::optional<Payload::List> data) {
           MessageQueueManager::Instance().AddMessage(type, check, std::move(data));
         });
  Expose("MessageQueueManager.CheckMessageQueue",
         [] { MessageQueueManager::Instance().CheckMessageQueue(); });
  Expose("MessageQueueManager.ShowNext", [] { MessageQueueManager::Instance().ShowNext(); });
  Expose("MessageQueueManager.GetMsgDataDict", &MessageQueueManager::GetMsgDataDict);
}

// The two flags through which the scene's tappable things steer the map's gestures.
void ExposeScreenMove() {
  // Scripts use these as fields, without parentheses. Each read and assignment goes to the flag
  // itself, so a script sees what native code last stored there, and native code sees the script's
  // value.
  ExposeProperty(
      "ScreenMoveCtl.isElementOperate", [] { return ScreenMoveCtl::isElementOperate(); },
      [](bool on) { ScreenMoveCtl::isElementOperate() = on; });
  ExposeProperty(
      "ScreenMoveCtl.isClickElement", [] { return ScreenMoveCtl::isClickElement(); },
      [](bool on) { ScreenMoveCtl::isClickElement() = on; });
}

}  // namespace

// Call once at set-up, since methods registered again would be added beside the first ones.
void ExposeViews() {
  ExposeViewParts();
  ExposeBindings();
  ExposeOperations();
  ExposeWindowManager();
  ExposeScreenManager();
  ExposeOverlays();
  ExposePopUpQueue();
  ExposeScreenMove();
}
