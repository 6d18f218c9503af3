// Views, windows and screens whose behaviour is a class of the script layer. To the rest of the
// client they are like any other. The constructors throw ScriptError for an unknown class.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/guard.h"
#include "hotupdate/script_instance.h"
#include "ui/framework/ui_window.h"

std::string_view NameOf(ViewHook hook);

template <class Base>
class ScriptedView : public Base {
 public:
  explicit ScriptedView(std::string class_name) : script_(std::move(class_name), "view", *this) {}

  void RunOwnHook(ViewHook hook) override {
    if (!script_.Forward(NameOf(hook))) Base::RunOwnHook(hook);
  }
  void Hide() override {
    Guarded(script_.ClassName(), [this] {
      if (!script_.Forward("Hide")) UIView::Hide();
    });
  }
  using Base::Hide;

  std::string ToString() const { return script_.ToString(); }

 protected:
  ScriptInstance script_;
};

class UIViewAdapter final : public ScriptedView<UIView> {
 public:
  using ScriptedView::Hide;
  using ScriptedView::ScriptedView;

  void Show(Ref<Node> parent) override;
  void Hide(bool dispose) override;
};

template <class Base>
class ScriptedWindow final : public ScriptedView<Base> {
 public:
  using ScriptedView<Base>::ScriptedView;

  bool IsAutoClose() const override { return Ask("IsAutoClose", Base::IsAutoClose()); }
  bool IsFullScreen() const override { return Ask("IsFullScreen", Base::IsFullScreen()); }

 private:
  // The navigator asks in mid-operation, so a failure is logged and `answer` stands.
  bool Ask(std::string_view property, bool answer) const {
    Guarded(this->script_.ClassName(), [&] {
      if (const auto result = this->script_.Forward(property)) answer = result->IsTrue();
    });
    return answer;
  }
};

using UIWindowAdapter = ScriptedWindow<UIWindow>;
using UIScreenAdapter = ScriptedWindow<UIScreen>;

// Null, with an error line, when the layer has no such class.
template <class Adapter>
std::shared_ptr<Adapter> MakeScriptedView(std::string_view class_name) {
  std::shared_ptr<Adapter> view;
  Guarded(class_name, [&] { view = std::make_shared<Adapter>(std::string(class_name)); });
  return view;
}
