// A desktop has no share sheet, and the sandbox starts no browser: both show what they would hand
// on, with a button that copies it to the clipboard.

#include "core/language_manager.h"
#include "engine/base/service.h"
#include "engine/controls/button.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/sdk/overlay.h"

namespace sandbox {
namespace {

enum ShareArgument { kTitle, kContent };

}  // namespace

void ShowTextSheet(const std::string& title, const std::string& hint, const std::string& text) {
  const Ref<Node> sheet = ShowOverlay("ShareSheet");
  if (!sheet) return;
  sheet->Child<Label>("Text_Title")->SetText(title);
  sheet->Child<Label>("Text_Hint")->SetText(hint);
  sheet->Child<Label>("Text_Shared")->SetText(text);
  sheet->Child<Button>("Button_ShareCopy")->on_click.Add(sheet, [sheet, text] {
    Service<Desktop>().SetClipboardText(text);
    sheet->Destroy();
    ShowSystemToast(Tr("sandbox_share_copied"));
  });
  sheet->Child<Button>("Button_ShareClose")->on_click.Add(sheet, [sheet] { sheet->Destroy(); });
}

namespace {

void Share(const SdkCall& call) {
  const std::string& title = call.Text(kTitle);
  ShowTextSheet(title.empty() ? Tr("sandbox_share_title") : title, Tr("sandbox_share_hint"),
                call.Text(kContent));
}

}  // namespace

void ShowLinkSheet(const std::string& url) {
  ShowTextSheet(Tr("sandbox_link_title"), Tr("sandbox_link_hint"), url);
}

void AddSharing(DesktopSdk& sdk) { sdk.On("ShowSysShare", Share); }

}  // namespace sandbox
