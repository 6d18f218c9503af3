#include "net/net_connect_manager.h"
#include "net/net_manager.h"
#include "player/model/sc_account_handler.h"
#include "protocol/session.pb.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr int kChangedByAdmin = -11;
constexpr int kIdle = -12;

GalleryEntry::Steps Kick(int reason) {
  return [reason](Driver& player) {
    msg::SCKickPlayer kick;
    kick.setResultCode(reason);
    player.Push(kick);
  };
}

}  // namespace

void AddNetworkEntries(Gallery& gallery) {
  gallery.Other("network-lost", [](Driver&) { NetConnectManager::Instance().UnConnectTip(); })
      .Once();
  gallery.Other("kicked", Kick(kChangedByAdmin)).Once();
  gallery.Other("kicked", Kick(kIdle)).Variant("idle").Once();
  // The game's own ways there log errors, which the gallery would take for faults. The question
  // comes on the login window, as it does after a login.
  gallery
      .Other("unreadable",
             [](Driver&) {
               NetConnectManager::Instance().UnConnectTip();
               NetManager::Instance().AskToTryAgain();
             })
      .Once();
  gallery.Other("login-refused", [](Driver&) { SCAccountHandler::RefuseLogin(); }).Once();
}
