// The sample gift codes. Each may be redeemed once by every account.
#include <algorithm>

#include "protocol/common.pb.h"
#include "protocol/player_services.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/reward_history.h"

namespace sandbox {
namespace {

// The values go to the client as the reply's error code, 0 for kRedeemed to 3 for kExpired, so
// their order matters.
enum Outcome { kRedeemed, kUnknown, kUsed, kExpired };

constexpr int kEnergyFlask = 4001;
constexpr int kDragonHead = 208;
constexpr int kCrownPin = 304;
constexpr int64_t kNewYear2024 = 1'704'067'200'000;

struct GiftCode {
  std::string_view code;
  GoodsList gift;
  // A code listed without a time, such as WELCOME, keeps this default and does not expire.
  int64_t expires = INT64_MAX;
};

std::vector<GiftCode> GiftCodes() {
  return {
      {"WELCOME", {Goods::Gems(300), Goods::Food(5000), Goods::Item(kEnergyFlask, 2)}},
      {"DRAGON", {Goods::Avatar(kDragonHead), Goods::Avatar(kCrownPin)}},
      {"HARVEST", {Goods::Food(20'000)}, kNewYear2024},
  };
}

Outcome Redeem(Player& player, const GiftCode& code, msg::SCUseGiftCode& reply) {
  // Checked before the code is marked used, so a late try leaves no mark, and a used code past its
  // time answers kExpired.
  if (player.Now() >= code.expires) {
    reply.setParam(std::to_string(code.expires));
    return kExpired;
  }
  // Reads the old mark and sets it in one step: the first try gets 0 and goes on, the next gets 1.
  if (std::exchange(player.Number(fmt::format("gift code {}", code.code)), 1) != 0) return kUsed;
  reply.setRewards(player.Grant(code.gift));
  RecordReward(player, RewardSource::kGiftCode, code.gift);
  return kRedeemed;
}

msg::SCUseGiftCode UseGiftCode(Player& player, const msg::CSUseGiftCode& request) {
  const std::vector<GiftCode> codes = GiftCodes();
  // The match is exact: "welcome" finds nothing.
  const auto found = std::ranges::find(codes, request.getGiftcode(), &GiftCode::code);
  msg::SCUseGiftCode reply;
  reply.setErrorCode(found == codes.end() ? kUnknown : Redeem(player, *found, reply));
  return reply;
}

}  // namespace

void AddGiftCodesRules(Rules& rules) { rules.On(UseGiftCode); }

}  // namespace sandbox
