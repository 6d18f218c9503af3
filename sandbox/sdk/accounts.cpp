// The account service. A game account is its token, which is made up on the first login; the device
// remembers the one in use, the bindings and the transfer codes in a file of its own.

#include <memory>
#include <utility>

#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "engine/base/service.h"
#include "engine/controls/button.h"
#include "engine/scene/routine.h"
#include "engine/storage/preferences.h"
#include "engine/system/app_folders.h"
#include "engine/system/device.h"
#include "engine/text/label.h"
#include "platform/sdk/json_writer.h"
#include "platform/sdk_constants.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/sdk/overlay.h"
#include "sandbox/server/http/lobby_service.h"
#include "sandbox/server/secrets.h"
#include "ui/widgets/text/label_fitters.h"
#include "ui/widgets/text/language_text.h"

namespace sandbox {
namespace {

using C = SDKConstants;

constexpr int kCodeLength = 8;
constexpr int kCodeSeconds = 600;

constexpr char kCurrent[] = "current";
constexpr char kCode[] = "code";
constexpr char kCodeInfo[] = "code info";
constexpr char kCodeAccount[] = "code account";
constexpr char kCodeEnd[] = "code end";

// How long a login that could not be written waits before it is written again.
constexpr float kRetrySeconds = 5;

// Whether a key is "<prefix> <tag> <rest>", as the bindings' keys are.
bool IsTagged(std::string_view key, std::string_view prefix) {
  if (!key.starts_with(prefix)) return false;
  key.remove_prefix(prefix.size());
  const size_t blank = key.find(' ');
  return blank != std::string_view::npos && ParseNumber<int>(key.substr(0, blank)).has_value();
}

// What the file holds as Accounts writes it. Anything else, even if it reads, is damage: a token
// read from a number or a list would be empty, and an empty token one account for every device.
void CheckShape(const Preferences& store) {
  const auto fault = [](const char* what) { throw std::runtime_error(what); };
  if (!store.HasKey(kCurrent)) fault("no account is in use");
  for (const std::string& key : store.Keys()) {
    if (!store.HoldsString(key)) fault("a value is no text");
    const std::string value = store.GetString(key);
    if (key == kCurrent || key == kCodeAccount || IsTagged(key, "account ")) {
      if (!IsToken(value)) fault("a token is none");
    } else if (key == kCodeEnd) {
      if (!ParseNumber<int64_t>(value)) fault("a time is none");
    } else if (key != kCode && key != kCodeInfo && !IsTagged(key, "name ")) {
      fault("a key is of no kind that it holds");
    }
  }
}

// The login that could not be written, as when the disk is full: without it, the account is out of
// this device's reach once the game ends. It is kept here with what it could not save, so that the
// game goes on with the same account, and written again until it is on the disk.
struct UnsavedLogin : Object {
  std::unique_ptr<Preferences> store;
  // Whether a save of it failed.
  bool failed = false;
  Ref<Node> sheet;
  RoutineHandle retries;
};

// It holds the tokens that stand in for the accounts' passwords. Without it, the accounts are
// out of reach, so a copy is kept.
std::unique_ptr<Preferences> OpenStore() {
  return std::make_unique<Preferences>(Service<AppFolders>().Data() / "sandbox_accounts.json",
                                       FileAccess::kOwnerOnly, Preferences::Copy::kBeside,
                                       CheckShape);
}

void CloseUnsavedSheet() {
  UnsavedLogin& unsaved = Service<UnsavedLogin>();
  if (unsaved.sheet && unsaved.sheet->IsAlive()) unsaved.sheet->Destroy();
  unsaved.sheet = nullptr;
}

// Whether the store is on the disk now. Once one that had failed is written, the sheet goes, and
// the player is told.
bool TryToSave() {
  UnsavedLogin& unsaved = Service<UnsavedLogin>();
  if (!unsaved.store) return true;
  unsaved.store->Save();
  if (unsaved.store->HasUnsaved()) return false;
  unsaved.store.reset();
  if (std::exchange(unsaved.failed, false)) {
    CloseUnsavedSheet();
    ShowSystemToast(Tr("sandbox_login_saved"));
  }
  return true;
}

Routine Retry() {
  while (Service<UnsavedLogin>().store) {
    co_await RealSeconds(kRetrySeconds);
    TryToSave();
  }
}

}  // namespace

// Shown once for each time that the login cannot be written; it names the folder that needs room,
// and tries again at once when asked.
void ShowUnsavedLoginSheet() {
  UnsavedLogin& unsaved = Service<UnsavedLogin>();
  if (unsaved.sheet && unsaved.sheet->IsAlive()) return;
  const Ref<Node> sheet = ShowOverlay("ShareSheet");
  unsaved.sheet = sheet;
  if (!sheet) return;
  sheet->Child<Label>("Text_Title")->SetText(Tr("sandbox_login_unsaved_title"));
  sheet->Child<Label>("Text_Hint")->SetText(Tr("sandbox_login_unsaved"));
  sheet->Child<Label>("Text_Shared")->SetText(Service<AppFolders>().Data().string());
  // Its key, not only its text: the label is given its key's text again when the language is set.
  const Ref<LanguageText> retry = sheet->Child("Button_ShareCopy")->GetInChildren<LanguageText>();
  retry->LanguageListID = "sandbox_login_retry";
  retry->UpdateText();
  // "Try again" is longer than the other captions in some languages: the two are drawn alike.
  const Ref<Label> captions[] = {sheet->Child("Button_ShareCopy")->GetInChildren<Label>(),
                                 sheet->Child("Button_ShareClose")->GetInChildren<Label>()};
  FitLabelsAlike(captions);
  sheet->Child<Button>("Button_ShareCopy")->on_click.Add(sheet, [] {
    if (!TryToSave()) ShowSystemToast(Tr("sandbox_login_still_unsaved"));
  });
  sheet->Child<Button>("Button_ShareClose")->on_click.Add(sheet, [] { CloseUnsavedSheet(); });
}

namespace {

class Accounts {
 public:
  Accounts() {
    UnsavedLogin& unsaved = Service<UnsavedLogin>();
    if (unsaved.store) {
      store_ = std::move(unsaved.store);
      return;
    }
    store_ = OpenStore();
    if (!store_->SetAside().empty()) TellOfDamage();
  }

  // Saved as each call ends; a store that cannot be written stays for the next call and is
  // tried again.
  ~Accounts() {
    UnsavedLogin& unsaved = Service<UnsavedLogin>();
    unsaved.store = std::move(store_);
    if (TryToSave()) return;
    unsaved.failed = true;
    ShowUnsavedLoginSheet();
    if (!unsaved.retries.IsRunning()) unsaved.retries = StartRoutine(&unsaved, Retry());
  }
  Accounts(const Accounts&) = delete;
  Accounts& operator=(const Accounts&) = delete;

  std::string Current() {
    if (!store_->HasKey(kCurrent)) Use(NewToken());
    return store_->GetString(kCurrent);
  }

  void DeviceLogin() { Sdk().Answer("OnLoginSucess", LoginAnswer()); }

  void Bind(int tag, const std::string& owner) {
    if (!BoundName(tag).empty()) {
      return Fail("OnBindThirdUserFailed", tag, C::CODE_HAVEONE_NOTALLOW);
    }
    if (store_->HasKey(AccountKey(tag, owner))) {
      return Fail("OnBindThirdUserFailed", tag, C::CODE_USER_HASBINDED);
    }
    store_->SetString(AccountKey(tag, owner), Current());
    store_->SetString(NameKey(tag), owner);
    Sdk().Answer("OnBindThirdUserSuccess", JsonWriter().Set("Tag", tag).Set("Name", owner).Text());
  }

  void Unbind(int tag) {
    const std::string name = BoundName(tag);
    if (name.empty()) return Fail("OnUnBindThirdUserFailed", tag, C::CODE_USER_NOTBINDED);
    store_->DeleteKey(AccountKey(tag, name));
    store_->DeleteKey(NameKey(tag));
    Sdk().Answer("OnUnBindThirdUserSuccess", std::to_string(tag));
  }

  // Unlike a real service it gives a stranger a new game, as there is no other device to have made
  // one on.
  void Switch(int tag, const std::string& owner) {
    const std::string token = store_->GetString(AccountKey(tag, owner));
    if (token == Current()) return Fail("OnSwitchThirdUserFailed", tag, C::CODE_SAMEUSER);
    Use(token.empty() ? NewToken() : token);
    store_->SetString(AccountKey(tag, owner), Current());
    store_->SetString(NameKey(tag), owner);
    Sdk().Answer("OnSwitchThirdUserSuccess", Identity()
                                                 .Set("Google", BoundName(C::TAG_GOOGLE))
                                                 .Set("Fackbook", BoundName(C::TAG_FACEBOOK))
                                                 .Text());
  }

  void IssueCode(const std::string& cp_info) {
    const std::string code = ToUpper(NewToken().substr(0, kCodeLength));
    store_->SetString(kCode, code);
    store_->SetString(kCodeAccount, Current());
    store_->SetString(kCodeInfo, cp_info);
    store_->SetString(kCodeEnd, std::to_string(Clock::UnixMillis() + kCodeSeconds * 1000));
    Sdk().Answer("OnGetShortCodeSuccess",
                 JsonWriter().Set("code", code).Set("expire", kCodeSeconds).Text());
  }

  void VerifyCode(const std::string& code) {
    if (!IsValid(code)) {
      return Sdk().Answer("OnVerifyShortCodeFailed",
                          JsonWriter().Set("code", C::CODE_USER_NOTFOUND).Text());
    }
    Sdk().Answer(
        "OnVerifyShortCodeSuccess",
        JsonWriter().Set("token", code).Set("cpInfo", store_->GetString(kCodeInfo)).Text());
  }

  void RedeemCode(const std::string& code) {
    if (!IsValid(code)) return Sdk().Answer("OnSwitchShortCodeFailed", "account_switch_failed_txt");
    Use(store_->GetString(kCodeAccount));
    store_->DeleteKey(kCode);
    Sdk().Answer("OnSwitchShortCodeSuccess", LoginAnswer());
  }

 private:
  // Once, as the file is set aside: the account it named may be gone from this device.
  void TellOfDamage() {
    const bool kept = store_->FromCopy();
    ShowTextSheet(Tr("sandbox_login_damaged_title"),
                  Tr(kept ? "sandbox_login_from_copy" : "sandbox_login_lost"),
                  store_->SetAside().string());
  }

  static void Fail(std::string callback, int tag, int code) {
    Sdk().Answer(std::move(callback), JsonWriter().Set("Tag", tag).Set("Code", code).Text());
  }

  static std::string AccountKey(int tag, const std::string& owner) {
    return fmt::format("account {} {}", tag, owner);
  }
  std::string NameKey(int tag) { return fmt::format("name {} {}", tag, UserIdOf(Current())); }
  std::string BoundName(int tag) { return store_->GetString(NameKey(tag)); }
  void Use(const std::string& token) { store_->SetString(kCurrent, token); }

  bool IsValid(const std::string& code) const {
    return SameSecret(code, store_->GetString(kCode)) &&
           Clock::UnixMillis() < ParseNumber<int64_t>(store_->GetString(kCodeEnd));
  }

  JsonWriter Identity() {
    return JsonWriter()
        .Set("UserId", UserIdOf(Current()))
        .Set("Token", Current())
        .Set("ChannelId", "desktop")
        .Set("ChannelAction", "device")
        .Set("ExtInfo", "")
        .Set("DeviceId", Service<Device>().UniqueId());
  }

  std::string LoginAnswer() {
    return Identity()
        .Set("GPName", BoundName(C::TAG_GOOGLE))
        .Set("FBName", BoundName(C::TAG_FACEBOOK))
        .Set("GCName", BoundName(C::TAG_GAMECENTER))
        .Text();
  }

  std::unique_ptr<Preferences> store_;
};

}  // namespace

void AddAccounts(DesktopSdk& sdk) {
  sdk.On("devicelogin", [](auto&) { Accounts().DeviceLogin(); });
  sdk.On("bindThirdUser", [&sdk](auto& call) { Accounts().Bind(call.Int(0), sdk.owner); });
  sdk.On("unbindThirdUser", [](auto& call) { Accounts().Unbind(call.Int(0)); });
  sdk.On("switchUser", [&sdk](auto& call) { Accounts().Switch(call.Int(0), sdk.owner); });
  sdk.On("GetShortId", [](auto& call) { Accounts().IssueCode(call.Text(0)); });
  sdk.On("VerifyShortCode", [](auto& call) { Accounts().VerifyCode(call.Text(0)); });
  sdk.On("SwitchShortCode", [](auto& call) { Accounts().RedeemCode(call.Text(0)); });
  sdk.On("IsLoginUnsaved", [](auto&) { return Service<UnsavedLogin>().store != nullptr; });
}

}  // namespace sandbox
