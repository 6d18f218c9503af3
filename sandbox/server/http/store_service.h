// Where the sandbox's store reports a payment. A rule credits it:
//
//   list.setPayCallbackUrl(player.GetWorld().Text(StoreService::kCallbackUrl));
//   rules.OnEvent(StoreService::kPaid, [](Player& player, int64_t order_id) { ... });
//
// Order ids are numbers. The rule must check that the order is open, since anyone may report one.
// The report is answered once the payment is credited, and refused when the rule refuses it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sandbox/server/http/http_server.h"

namespace sandbox {

class World;

class StoreService {
 public:
  static constexpr char kPayPath[] = "/pay";
  static constexpr char kCallbackUrl[] = "store callback";
  static constexpr char kPaid[] = "store paid";

  // The answer to a report whose credit could not be saved, a full disk say: nothing was credited.
  static constexpr int kNotSaved = 507;

  // How long a report waits for the game server to credit it.
  static constexpr double kLongestWait = 5;

  // The server and the world must outlive the service.
  StoreService(HttpServer& server, World& world);
  ~StoreService();

  // Raises kPaid for what has been reported. On the game server's thread.
  void Poll();

 private:
  class Outcome;
  struct Payment {
    int64_t player_id;
    int64_t order_id;
    std::shared_ptr<Outcome> outcome;
  };

  HttpReply TakePayment(const HttpCall& call);

  HttpServer& server_;
  World& world_;
  std::mutex mutex_;
  std::vector<Payment> payments_;
};

}  // namespace sandbox
