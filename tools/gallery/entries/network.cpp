#include "net/net_connect_manager.h"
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
}
