/*
 * Takes invite codes from web reports into the game world in two stages. TakeCode proves who the
 * invitee is and queues the code under the mutex; its empty reply means only that the report was
 * accepted. Poll later empties the queue and looks up both accounts, one transaction per entry,
 * and the invitee learns the result from a game message.
 */
#include "sandbox/server/http/invite_service.h"

#include <charconv>

#include "engine/base/log.h"
#include "platform/sdk/json_record.h"
#include "protocol/social.pb.h"
#include "sandbox/server/http/lobby_service.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/invites.h"
#include "sandbox/server/world.h"

namespace sandbox {
namespace {

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
// What the invitee hears of a code that names nobody.
constexpr int kUnknownCode = 638;

// A code is the inviter's short id, the player id in hexadecimal.
int64_t InviterOf(std::string_view code) {
  int64_t id = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), id, 16);
  // The whole text must be digits: "1f" gives 31, while "1fg" stops early and gives 0, as do an
  // empty code and one too large for 64 bits.
  return error == std::errc() && end == code.data() + code.size() ? id : 0;
}

}  // namespace

InviteService::InviteService(HttpServer& server, World& world) : server_(server), world_(world) {
  server_.AddRoute(kPath, [this](const HttpCall& call) { return TakeCode(call); });
}

InviteService::~InviteService() { server_.RemoveRoute(kPath); }

HttpReply InviteService::TakeCode(const HttpCall& call) {
  std::optional<std::string> invitee = VerifiedUser(call.body);
  if (!invitee)
    return {.status = kUnauthorized, .body = "the invitee's identity does not check out"};
  try {
    const JsonRecord entry(call.body);
    const std::lock_guard lock(mutex_);
    entries_.push_back({std::move(*invitee), entry.Text("code")});
    return {};
  } catch (const BadAnswer& error) {
    return {.status = kBadRequest, .body = error.what()};
  }
}

void InviteService::Poll() {
  std::unique_lock lock(mutex_);
  // Emptied in one step and unlocked before the world work, so reports can still be queued
  // meanwhile; those wait for the next Poll.
  const std::vector<Entry> entries = std::exchange(entries_, {});
  lock.unlock();
  for (const Entry& entry : entries) {
    try {
      world_.Transact([&] {
        Ptr<Player> invitee = world_.Find(world_.Number("account " + entry.invitee));
        if (!invitee) return;
        msg::SCInvitePushMsg answer;
        Ptr<Player> inviter = world_.Find(InviterOf(entry.code));
        // A player's own code gets the same answer as an unknown one.
        answer.setRet(inviter && inviter->Id() != invitee->Id() ? 0 : kUnknownCode);
        if (answer.getRet() == 0) Invite(*invitee, *inviter);
        invitee->Send(answer);
      });
    } catch (const std::exception& error) {
      LogWarning("sandbox: invite code {} is not taken: {}", entry.code, error.what());
    }
  }
}

}  // namespace sandbox
