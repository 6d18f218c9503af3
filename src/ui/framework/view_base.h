// What every view can do with the nodes below its root, each in one line:
//
//   Bind(name_, "Text_Name");
//   OnClick("GameButton_Confirm", &RenameWindow::Confirm);
//   Listen(ApplicationCMD::REFRESH_TOKEN, &RenameWindow::ShowPrice);
//
// A handler is a method of the view or a lambda. One bound in OnInit lasts as long as the root.
// One bound later ends when the view closes, and one bound in OnData also when new data comes.
#pragma once

#include <string_view>
#include <vector>

#include "core/notification_manager.h"
#include "engine/scene/node.h"

class ViewBase : public Object {
 public:
  ViewBase() = default;
  ViewBase(const ViewBase&) = delete;
  ViewBase& operator=(const ViewBase&) = delete;

  Ref<Node> ViewRoot() const { return root_; }

  // A bare name is searched depth first, the start included; a path begins right below the start.
  Ref<Node> FindChild(std::string_view name, Ref<Node> from = nullptr) const;
  template <class T>
  Ref<T> FindChildComponent(std::string_view name, Ref<Node> from = nullptr) const {
    const Ref<Node> child = FindChild(name, from);
    return child ? child->Get<T>() : nullptr;
  }
  template <class T>
  Ref<T> FindComponent() const {
    return root_ ? root_->Get<T>() : nullptr;
  }

  // As FindChild, but a path may begin at any depth, and a missing child or component throws.
  Ref<Node> Child(std::string_view name) const;
  template <class T>
  Ref<T> Child(std::string_view name) const {
    return Take<T>(Child(name));
  }

  template <class T>
  void Bind(Ref<T>& member, std::string_view name) const {
    member = Child<T>(name);
  }
  // One element for each child of the holder.
  template <class T>
  void Bind(std::vector<Ref<T>>& members, std::string_view holder) const {
    members.clear();
    for (const Ref<Node>& child : Child(holder)->Children()) members.push_back(Take<T>(child));
  }

  // For a button or any other graphic. It replaces what this view had bound to that node.
  void AddMouseClick(Ref<Node> node, Action action);
  void RemoveMouseClick(Ref<Node> node);

  // For the callbacks of tweens, delays and loads: ends when the view closes.
  Owner WhileOpen() const { return while_open_; }
  // The owner of whatever is bound just now, which depends on the hook that is running.
  Owner BindingOwner() const;

 protected:
  template <class Handler>
  void OnClick(std::string_view name, Handler handler) {
    AddMouseClick(Child(name), Handle<void()>(std::move(handler)));
  }
  template <class T, class Handler>
  void OnClick(const Ref<T>& target, Handler handler) {
    AddMouseClick(NodeOf(*target), Handle<void()>(std::move(handler)));
  }

  // For a control's signal: On(toggle_->on_changed, &Settings::SetMusic).
  template <class Signal, class Handler>
  void On(Signal& signal, Handler handler) {
    signal.Add(Make<typename Signal::Listener>(std::move(handler)));
  }

  template <class Handler>
  void Listen(std::string_view event, Handler handler) {
    ::Listen(event, Handle<void()>(std::move(handler)));
  }
  // For an event that carries a T.
  template <class T, class Handler>
  void Listen(std::string_view event, Handler handler) {
    ::Listen<T>(event, Handle<void(const T&)>(std::move(handler)));
  }

  // The handler as a callback that ends with the view's other bindings.
  template <class Signature = void(), class Handler>
  Callback<Signature> Handle(Handler handler) {
    return Make<Callback<Signature>>(std::move(handler));
  }

  // --- For the view classes of the framework ---

  enum class Lifespan { kRoot, kData, kOpening };

  void SetRoot(Ref<Node> root) { root_ = std::move(root); }
  // What `hook` binds gets that lifespan.
  void BindFor(Lifespan lifespan, FunctionRef<void()> hook);
  void EndBindings();
  void EndRootBindings() { while_loaded_.End(); }

 private:
  struct Click {
    Ref<Node> node;
    std::unique_ptr<Scope> scope = std::make_unique<Scope>();
  };

  template <class T>
  static Ref<T> Take(const Ref<Node>& node) {
    if constexpr (std::same_as<T, Node>) {
      return node;
    } else {
      return node->Require<T>();
    }
  }
  static Node& NodeOf(Node& node) { return node; }
  static Node& NodeOf(Component& component) { return component.GetNode(); }

  template <class Result, class Function>
  Result Make(Function function) {
    return {BindingOwner(), std::move(function)};
  }
  template <class Result, class View, class Function>
  Result Make(Function View::* method) {
    return {BindingOwner(), static_cast<View*>(this), method};
  }

  Ref<Node> root_;
  Scope while_loaded_;
  Scope while_open_;
  Scope while_same_data_;
  Lifespan lifespan_ = Lifespan::kOpening;
  std::vector<Click> clicks_;
};
