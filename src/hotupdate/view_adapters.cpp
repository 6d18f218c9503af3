/*
 * Turns hooks into the names passed to the script, and offers Show and Hide to the script class
 * first. When Forward yields nothing, the call goes to UIView by its qualified name, which
 * bypasses virtual dispatch and so cannot re-enter the override.
 */
#include "hotupdate/view_adapters.h"

#include "script/script_convert.h"

std::string_view NameOf(ViewHook hook) {
  switch (hook) {
    case ViewHook::OnInit: return "OnInit";
    case ViewHook::OnData: return "OnData";
    case ViewHook::OnDispose: return "OnDispose";
    case ViewHook::OnPrepare: return "OnPrepare";
    case ViewHook::OnOpen: return "OnOpen";
    case ViewHook::OnLaterOpen: return "OnLaterOpen";
    case ViewHook::OnBack: return "OnBack";
    case ViewHook::OnClose: return "OnClose";
  }
}

void UIViewAdapter::Show(Ref<Node> parent) {
  Guarded(script_.ClassName(), [&] {
    if (!script_.Forward("Show", {ToScript(parent)})) UIView::Show(parent);
  });
}

void UIViewAdapter::Hide(bool dispose) {
  Guarded(script_.ClassName(), [&] {
    if (!script_.Forward("Hide", {ToScript(dispose)})) UIView::Hide(dispose);
  });
}
