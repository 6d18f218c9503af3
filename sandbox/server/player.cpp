/*
 * Carries out what rules ask of one account: queueing messages for its client, counting and moving
 * goods, and raising events. Messages are packed at once into an outbox, and sending involves the
 * player with the world. Goods are handled by the keeper that the rules hold for their kind.
 * Changes to the human record are found by comparing it with a snapshot and are queued ahead of
 * the next game message.
 */
#include "sandbox/server/player.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <map>

#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/world.h"

namespace sandbox {
namespace {

namespace pb = google::protobuf;

Outgoing Pack(Channel channel, const msg_base& message) {
  return {channel, MsgId(message), EncodeMessage(message)};
}

// Takes a copy and strips the fields that are equal in both. If one field went from 3 to 4 and
// another stayed at 10, only the first is left; a field that was not set before is kept without
// comparing.
msg::DHuman ChangedFields(const msg::DHuman& before, msg::DHuman now) {
  std::vector<const pb::FieldDescriptor*> fields;
  msg::DHuman::GetReflection()->ListFields(now, &fields);
  pb::util::MessageDifferencer differencer;
  for (const pb::FieldDescriptor* field : fields) {
    if (msg::DHuman::GetReflection()->HasField(before, field) &&
        differencer.CompareWithFields(before, now, {field}, {field})) {
      msg::DHuman::GetReflection()->ClearField(&now, field);
    }
  }
  return now;
}

}  // namespace

Player::Player(World& world, int64_t id) : world_(world), id_(id) {}
Player::~Player() = default;

int64_t Player::Now() const { return world_.Now(); }

int Player::NextId() { return static_cast<int>(++Number("ids given")); }

msg::DHuman& Player::Human() {
  auto& human = State<msg::DHuman>();
  // The snapshot must be taken before the caller gets the reference, or the first change would be
  // missed.
  if (!known_human_) known_human_ = std::make_unique<msg::DHuman>(human);
  return human;
}

void Player::QueueHumanChanges() {
  if (!known_human_) return;
  msg::SCHumanUpdate update;
  update.setHuman(ChangedFields(*known_human_, Human()));
  // Zero bytes means that no field is left after the comparison, so no empty update is sent.
  if (update.getHuman()->ByteSizeLong() == 0) return;
  outbox_.push_back(Pack(Channel::kGame, update));
  *known_human_ = Human();
}

void Player::OnFirstTouch() { world_.Involve(*this); }

void Player::Send(const msg_base& message) {
  world_.Involve(*this);
  QueueHumanChanges();
  outbox_.push_back(Pack(Channel::kGame, message));
}

void Player::SendChat(const msg_base& message) {
  world_.Involve(*this);
  outbox_.push_back(Pack(Channel::kChat, message));
}

void Player::Reply(const msg_base& message) {
  request_channel_ == Channel::kChat ? SendChat(message) : Send(message);
}

void Player::IfRefused(const msg_base& reply) { refusal_ = Pack(request_channel_, reply); }

int64_t Player::Count(Kind kind, int sn) {
  // A kind without a counter counts as 0, so Has fails for a positive amount of it.
  const Keeper& keeper = world_.GetRules().keepers_[kind];
  return keeper.count ? keeper.count(*this, sn) : 0;
}

bool Player::Has(const GoodsList& goods) {
  std::map<std::pair<Kind, int>, int64_t> needed;
  return std::ranges::all_of(goods, [&](const Goods& each) {
    if (each.amount <= 0) return each.amount == 0;
    // Repeated goods are added up: with 5 held, two entries of 3 fail, as the second finds only 2
    // left. Subtracting what is already claimed also avoids a sum that could overflow.
    int64_t& so_far = needed[{each.kind, each.sn}];
    if (each.amount > Count(each.kind, each.sn) - so_far) return false;
    so_far += each.amount;
    return true;
  });
}

void Player::Charge(const GoodsList& goods) {
  // The whole list is checked before anything is taken. The loop does not test whether charge is
  // set, so a keeper that counts must also be able to charge.
  Require(Has(goods), "the player cannot pay");
  for (const Goods& each : goods) {
    if (each.amount > 0) world_.GetRules().keepers_[each.kind].charge(*this, each.sn, each.amount);
  }
}

msg::DDropInfo Player::Grant(const GoodsList& goods) {
  for (const Goods& each : goods) {
    Require(each.amount >= 0, "a negative reward");
    const Keeper& keeper = world_.GetRules().keepers_[each.kind];
    if (each.amount > 0 && keeper.grant) keeper.grant(*this, each.sn, each.amount);
  }
  return ToDropInfo(goods);
}

void Player::Raise(std::string_view event, int64_t value) {
  const auto [first, last] = world_.GetRules().listeners_.equal_range(event);
  // Listeners run within this call, so an exception from one skips the rest and reaches the
  // caller; StoreService::Poll turns it into a refused payment.
  for (auto each = first; each != last; ++each) each->second(*this, value);
}

}  // namespace sandbox
