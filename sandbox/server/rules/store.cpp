// Gem packages. An order is credited once, when the store reports it paid.

#include "config/tables/conf_recharge_package.h"
#include "protocol/common.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/http/store_service.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

constexpr int kNoSuchOffer = 1;

// The package's sn while the order is open, else 0.
int64_t& Order(Player& player, int64_t id) { return player.Number(fmt::format("order {}", id)); }

msg::SCRequestOrderId OpenOrder(Player& player, const msg::CSRequestOrderId& request) {
  msg::SCRequestOrderId reply;
  reply.setProductSn(request.getProductSn());
  reply.setRet(kNoSuchOffer);
  if (!ConfRechargePackage::Get(request.getProductSn())) return reply;
  const int64_t id = player.GetWorld().NextId();
  Order(player, id) = request.getProductSn();
  reply.setOrderId(std::to_string(id));
  reply.setRet(0);
  return reply;
}

void Credit(Player& player, int64_t order_id) {
  const auto package =
      ConfRechargePackage::Get(static_cast<int>(std::exchange(Order(player, order_id), 0)));
  Require(package, "no such order");
  player.Grant({Goods::Gems(package->coinNumber)});
  msg::SCRechargeSuccess push;
  push.setProductSn(package->sn);
  push.setTransId(std::to_string(order_id));
  push.setDiamond(package->coinNumber);
  player.Send(push);
}

// Without packages of its own, the list tells the client to use its table.
void SendOffers(Player& player) {
  msg::SCRechargePackageList list;
  list.setPayCallbackUrl(player.GetWorld().Text(StoreService::kCallbackUrl));
  player.Send(list);
  player.Send(player.State<msg::SCGiftInit>());
}

}  // namespace

void AddStoreRules(Rules& rules) {
  rules.OnLogin(SendOffers);
  rules.On(OpenOrder);
  rules.OnEvent(StoreService::kPaid, Credit);
}

}  // namespace sandbox
