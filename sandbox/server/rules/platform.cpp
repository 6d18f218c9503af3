// The reward for binding an account, and the request for a rating, which follows the event
// "pleased" until the player has answered it.

#include "config/config_extend.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/player_record.h"

namespace sandbox {
namespace {

constexpr char kRating[] = "rating";

msg::SCObtainFacebookReward PayBindReward(Player& player, const msg::CSObtainFacebookReward&) {
  msg::DHumanRecord& record = player.State<msg::DHumanRecord>();
  msg::SCObtainFacebookReward reply;
  reply.setResult(!record.getFacebookReward());
  if (reply.getResult()) {
    record.setFacebookReward(true);
    player.Grant({Goods::Gems(ConfigExtend::GetInteger("SIGN_FACEBOOK_REWARD_NUMBER"))});
    PushRecord(player);
  }
  return reply;
}

void AskForRating(Player& player, int64_t) {
  if (player.Number(kRating) != 0) return;
  msg::SCGameRate push;
  push.setRateRecord(0);
  player.Send(push);
}

void NoteRating(Player& player, const msg::CSGameRate& request) {
  player.Number(kRating) = request.getRateRecord();
}

}  // namespace

void AddPlatformRules(Rules& rules) {
  rules.On(PayBindReward);
  rules.On(NoteRating);
  rules.OnEvent("pleased", AskForRating);
}

}  // namespace sandbox
