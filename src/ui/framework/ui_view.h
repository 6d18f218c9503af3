// A piece of the interface that is built from one template. view_base.h has the binding helpers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/record_unload_assets_table.h"
#include "engine/base/payload.h"
#include "ui/framework/view_base.h"

class UIView;

enum class ViewHook { OnInit, OnData, OnDispose, OnPrepare, OnOpen, OnLaterOpen, OnBack, OnClose };

// The service through which the script layer takes over the hooks of native views.
struct ViewSlots {
  // True when a replacement ran in the place of the view's own hook.
  Callback<bool(UIView&, ViewHook)> replace;
};

class UIView : public ViewBase {
 public:
  ~UIView() override;

  // `path` is below the UI folder. `on_complete` also runs when the load fails, but not when the
  // view has a root already. A second load takes the place of one that is still under way.
  void Load(std::string path, Action on_complete = nullptr, bool is_async = true);
  // Adopts a node that was made elsewhere.
  void SetViewRoot(Ref<Node> root);

  // The root keeps the first parent it is given.
  virtual void Show(Ref<Node> parent);
  virtual void Hide(bool dispose);
  virtual void Hide() { Hide(false); }

  // Destroys the root and releases the assets. The view can be loaded again.
  void Dispose(Action fallback = nullptr);
  // Hides the root and releases the recorded assets, but keeps the root for the next opening.
  void OnCloseClearRes();
  // A queued view is disposed at the next change of screen, unless it is opened before.
  void PutIntoDestroyQueue();
  void RemoveFromDestroyQueue();
  static void DisposeQueuedViews();

  const Payload& Data() const { return data_; }
  void SetData(Payload data);

  const std::string& ResourceUrl() const { return resource_url_; }
  bool IsLoaded() const { return static_cast<bool>(ViewRoot()); }
  bool IsInitialized() const { return initialized_ && IsLoaded(); }
  bool IsDisposed() const { return disposed_; }
  bool IsActive() const { return IsLoaded() && ViewRoot()->IsActive(); }
  void SetActive(bool active);
  Ref<Node> Parent() const { return attached_ && IsLoaded() ? ViewRoot()->Parent() : nullptr; }

  Vec2 LocalPostion() const { return IsLoaded() ? ViewRoot()->LocalPosition() : position_; }
  void SetLocalPostion(Vec2 position);
  Vec2 LocalScale() const { return IsLoaded() ? ViewRoot()->Scale() : scale_; }
  void SetLocalScale(Vec2 scale);

  // These end when the root is hidden, and do nothing while it is.
  RoutineHandle StartStepRoutine(Routine routine);
  RoutineHandle SetTimeout(std::function<void()> action, float seconds);
  void StopAllStepRoutines();

  // What is loaded into this record is released with the view.
  RecordUnloadAssetsTable& NeedUnload() { return need_unload_; }

  // Runs the hook or its replacement. False when it threw, which is logged.
  bool RunHook(ViewHook hook);
  virtual void RunOwnHook(ViewHook hook);

 protected:
  // The root exists: bind its nodes.
  virtual void OnInit() {}
  // The view was given data, at each opening and again when an open one is shown anew.
  virtual void OnData() {}
  virtual void OnDispose() {}

  // Throws when the data is something else.
  template <class T>
  const T& DataAs() const {
    return data_.As<T>();
  }
  // A default T when the view was given no data.
  template <class T>
  T DataOrDefault() const {
    return data_.IsEmpty() ? T{} : data_.As<T>();
  }

 private:
  void OnLoaded(std::shared_ptr<Template> asset);
  void ReleaseRoot();
  void EndUse();

  std::string resource_url_;
  std::shared_ptr<Template> template_;
  Payload data_;
  Ref<Node> parent_;
  Vec2 position_{0, 0};
  Vec2 scale_{1, 1};
  Scope loading_;
  RecordUnloadAssetsTable need_unload_;
  bool attached_ = false;
  bool initialized_ = false;
  bool disposed_ = false;
};

// A part of a window's template with code of its own, such as a tab. The window calls its hooks.
class UIInlineView : public ViewBase {
 public:
  explicit UIInlineView(Ref<Node> root, int window_id = 0) : window_id_(window_id) {
    SetRoot(root);
  }

  int WindowId() const { return window_id_; }
  const Payload& Data() const { return data_; }
  RecordUnloadAssetsTable& NeedUnload() { return need_unload_; }

  void Init();
  void SetData(Payload data);
  void Open() { OnOpen(); }
  void Close();
  virtual void OnUpdateView() {}

 protected:
  virtual void OnInit() {}
  virtual void OnData() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}

 private:
  int window_id_;
  Payload data_;
  RecordUnloadAssetsTable need_unload_;
};
