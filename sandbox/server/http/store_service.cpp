/*
 * Passes reported payments from the web server's thread to the game server's thread and holds each
 * answer back until the outcome is known. TakePayment queues a payment with a shared Outcome, Poll
 * credits it in the world, and Outcome::Wait delivers the result to the waiting report. The
 * Outcome also settles the race between a report that times out and a credit that is about to
 * start.
 */
#include "sandbox/server/http/store_service.h"

#include <chrono>
#include <condition_variable>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "platform/sdk/json_record.h"
#include "sandbox/server/world.h"

namespace sandbox {
namespace {

constexpr int kBadRequest = 400;
constexpr int kConflict = 409;
constexpr int kUnavailable = 503;

}  // namespace

// What became of one reported payment. The call that reported it waits for it on the web server's
// thread, while the game server's thread credits it.
class StoreService::Outcome {
 public:
  // False when the report has stopped waiting, and the payment must not be credited.
  bool BeginCrediting() {
    // This and the timeout branch of Wait use the same mutex, so just one of them wins: either the
    // payment is marked as being credited and the report stays, or it is abandoned and Poll skips
    // it.
    const std::scoped_lock lock(mutex_);
    if (abandoned_) return false;
    crediting_ = true;
    return true;
  }

  void Credited() { End({}); }
  void Refused(std::string reason, int status = kConflict) {
    End(HttpReply{.status = status, .body = std::move(reason)});
  }

  HttpReply Wait() {
    std::unique_lock lock(mutex_);
    const auto ended = [this] { return reply_.has_value(); };
    if (!done_.wait_for(lock, std::chrono::duration<double>(kLongestWait), ended)) {
      if (!crediting_) {
        abandoned_ = true;
        return {.status = kUnavailable, .body = "the payment was not credited in time"};
      }
      // Once crediting has begun, a timeout answer could deny a payment that then goes through, so
      // the wait has no limit here. Whoever got true from BeginCrediting must therefore call
      // Credited or Refused on every path.
      done_.wait(lock, ended);
    }
    return *reply_;
  }

 private:
  void End(HttpReply reply) {
    {
      const std::scoped_lock lock(mutex_);
      reply_ = std::move(reply);
    }
    done_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable done_;
  std::optional<HttpReply> reply_;
  bool crediting_ = false;
  bool abandoned_ = false;
};

StoreService::StoreService(HttpServer& server, World& world) : server_(server), world_(world) {
  world_.Transact([&] { world_.Text(kCallbackUrl) = server_.Origin() + kPayPath; });
  server_.AddRoute(kPayPath, [this](const HttpCall& call) { return TakePayment(call); });
}

StoreService::~StoreService() {
  server_.RemoveRoute(kPayPath);
  const std::scoped_lock lock(mutex_);
  // Payments still queued are answered now; otherwise their reports would wait out the full time
  // limit.
  for (const Payment& payment : payments_) payment.outcome->Refused("the store has closed");
}

HttpReply StoreService::TakePayment(const HttpCall& call) {
  try {
    const JsonRecord order(call.body);
    auto outcome = std::make_shared<Outcome>();
    const std::lock_guard lock(mutex_);
    payments_.push_back({order.Int64("humanId"), order.Int64("orderId"), outcome});
    // The wait happens in the returned function, after mutex_ is released; waiting under it would
    // keep Poll from reaching the queue.
    return {.later = [outcome] { return outcome->Wait(); }};
  } catch (const BadAnswer& error) {
    return {.status = kBadRequest, .body = error.what()};
  }
}

void StoreService::Poll() {
  std::unique_lock lock(mutex_);
  const std::vector<Payment> payments = std::exchange(payments_, {});
  lock.unlock();
  for (const Payment& payment : payments) {
    if (!payment.outcome->BeginCrediting()) continue;
    try {
      // What the store calls paid must outlast a full disk or a crash.
      world_.Transact([&] { world_.Find(payment.player_id)->Raise(kPaid, payment.order_id); },
                      World::Saving::kAtOnce);
      payment.outcome->Credited();
    } catch (const NotSaved& error) {
      LogWarning("sandbox: order {} is not credited, as it cannot be saved: {}", payment.order_id,
                 error.what());
      payment.outcome->Refused(error.what(), kNotSaved);
    } catch (const std::exception& error) {
      LogWarning("sandbox: order {} is not credited: {}", payment.order_id, error.what());
      payment.outcome->Refused(error.what());
    }
  }
}

}  // namespace sandbox
