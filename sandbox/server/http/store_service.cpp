#include "sandbox/server/http/store_service.h"

#include "engine/base/log.h"
#include "platform/sdk/json_record.h"
#include "sandbox/server/world.h"

namespace sandbox {
namespace {

constexpr int kBadRequest = 400;

}  // namespace

StoreService::StoreService(HttpServer& server, World& world) : server_(server), world_(world) {
  world_.Transact([&] { world_.Text(kCallbackUrl) = server_.Origin() + kPayPath; });
  server_.AddRoute(kPayPath, [this](const HttpCall& call) { return TakePayment(call); });
}

StoreService::~StoreService() { server_.RemoveRoute(kPayPath); }

HttpReply StoreService::TakePayment(const HttpCall& call) {
  try {
    const JsonRecord order(call.body);
    const std::lock_guard lock(mutex_);
    payments_.push_back({order.Int64("humanId"), order.Int64("orderId")});
    return {};
  } catch (const BadAnswer& error) {
    return {.status = kBadRequest, .body = error.what()};
  }
}

void StoreService::Poll() {
  std::unique_lock lock(mutex_);
  const std::vector<Payment> payments = std::exchange(payments_, {});
  lock.unlock();
  for (const Payment& payment : payments) {
    try {
      world_.Transact([&] { world_.Find(payment.player_id)->Raise(kPaid, payment.order_id); });
    } catch (const std::exception& error) {
      LogWarning("sandbox: order {} is not credited: {}", payment.order_id, error.what());
    }
  }
}

}  // namespace sandbox
