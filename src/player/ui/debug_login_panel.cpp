/*
 * Offers a list of developer servers and fields for address, account and password, then connects
 * with them. Choosing a server writes its settings into the shared GlobalConstants and shows the
 * IP in the address field. LoginFun reads the address from that field, so what is typed there wins
 * over the list. The panel stays hidden until Show is called.
 */
#include "player/ui/debug_login_panel.h"

#include "assets/download/path_manager.h"
#include "assets/update/remote_resources_manager.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/edit_box.h"
#include "engine/storage/preferences.h"
#include "net/net_connect_manager.h"
#include "script/hot_fix.h"
#include "util/regex.h"

namespace {

constexpr char kLastServerKey[] = "LAST_SELECT_SEVER";

// Four dotted numbers from 0 to 255 and nothing else: a part of 255 passes and 256 does not, nor
// does a host name or an added port.
bool IsIpv4Address(std::string_view text) {
  return Regex(R"(^((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?)$)")
      .IsMatch(text);
}

void UseServer(const DeveloperServer& server) {
  GlobalConstants& constants = GlobalConstants::Instance();
  constants.Ip = server.Ip;
  // An empty chat or asset address leaves the current one in place.
  if (!server.ChatIp.empty()) constants.ChatIp = server.ChatIp;
  if (server.AssetOnlineUrl.empty()) return;
  constants.AssetOnlineUrl = server.AssetOnlineUrl;
  // Nothing is put between the base address and the version, so the base must bring its own slash.
  RemoteResourcesManager::Instance().SetDownLoadServerAddr(
      server.AssetOnlineUrl + constants.ClientVersion + "/" +
      CPathManager::Instance().assetRootDir + "/");
}

}  // namespace

void DebugLoginPanel::OnInit() {
  HOTFIX(this);
  Bind(address_, "InputField_IP");
  Bind(account_, "InputField_UserAccount");
  Bind(password_, "InputField_Password");
  OnClick("Button_Login", &DebugLoginPanel::LoginFun);
  InitServerChoice();
  ViewRoot()->SetActive(false);
}

void DebugLoginPanel::Show() {
  HOTFIX(this);
  ViewRoot()->SetActive(true);
  account_->SetText(NetConnectManager::Instance().Acount());
}

void DebugLoginPanel::InitServerChoice() {
  HOTFIX(this);
  std::vector<std::string> names;
  for (const DeveloperServer& server : GlobalConstants::Instance().DeveloperServers) {
    names.push_back(server.name.empty() ? Tr("login_debug_this_machine") : server.name);
  }
  // One more choice, past the servers, stands for a typed address.
  const int typed_address = static_cast<int>(names.size());
  // With three servers, choices 0 to 2 are servers and 3 is the typed address.
  names.push_back(Tr("login_debug_other_server"));

  const Ref<Dropdown> choice = Child<Dropdown>("ServerSelect");
  choice->SetOptions(std::move(names));
  if (const std::string last = Service<Preferences>().GetString(kLastServerKey); last.empty()) {
    ConsoleResult(0);
  } else {
    choice->SetValue(typed_address);
    address_->SetText(last);
  }
  // Listening starts last, so setting the value above does not run ConsoleResult.
  On(choice->on_changed, &DebugLoginPanel::ConsoleResult);
}

void DebugLoginPanel::ConsoleResult(int index) {
  HOTFIX(this, index);
  if (!GameConfigManager::Instance().HideSDKLogin) return;
  const GlobalConstants& constants = GlobalConstants::Instance();
  // The choice past the servers changes no setting; the field then shows the IP in use.
  if (index < std::ssize(constants.DeveloperServers)) {
    UseServer(constants.DeveloperServers.at(index));
  }
  address_->SetText(constants.Ip);
}

void DebugLoginPanel::LoginFun() {
  HOTFIX(this);
  if (account_->Text().empty()) return LogUtil::LogError("ID不能为空！！！");
  if (!IsIpv4Address(address_->Text())) return LogUtil::LogError("请输入正确的IP");

  GlobalConstants& constants = GlobalConstants::Instance();
  constants.Ip = address_->Text();
  // The address is stored, not the place in the list, so the next start selects the typed-address
  // choice with this filled in.
  Service<Preferences>().SetString(kLastServerKey, constants.Ip);
  NetConnectManager& session = NetConnectManager::Instance();
  session.SetAccountLoginData(account_->Text(), password_->Text(), constants.Ip, constants.Port);
  session.ConnectServer();
}
