/*
 * Keeps the latest ban record of each type and turns it into text for the player. Server updates
 * fill the map, IsBan and GetBanReason read it through GetBanInfo, and Describe picks the wording.
 * Expired records stay in the map, so whether a ban still holds is worked out at each question.
 */
#include "player/model/ban_model.h"

#include "core/language_manager.h"
#include "core/log_util.h"
#include "engine/base/numeric.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"
#include "util/time_helper.h"

namespace {

constexpr char kAccountText[] = "reconnect_message_server_banned_001";
constexpr char kChatText[] = "message_banned_from_chat";
constexpr char kPurchaseText[] = "message_banned_from_purchase";

// RANK has no text of its own and shares the chat one, with the reason but no time left. Once a
// ban other than ACCOUNT has expired, its text is used without a reason.
std::string Describe(BanType type, const BanInfo& ban) {
  if (type == BanType::ACCOUNT) return Tr(kAccountText, ban.Explanation());
  const char* key = type == BanType::CHARGE ? kPurchaseText : kChatText;
  if (!ban.IsPermanent() && !ban.IsRunning()) return Tr(key);
  const bool tells_time = type == BanType::CHAT || type == BanType::CHARGE;
  return Tr(key, tells_time ? ban.Explanation() : ban.banReason);
}

}  // namespace

bool BanInfo::IsRunning() const {
  HOTFIX_RETURN(this);
  // False for a permanent ban too, whose end of -1 lies before the present; IsBan therefore asks
  // both questions.
  return banTime > TimeHelper::GetCurrentUTC();
}

std::string BanInfo::TimeLeft() const {
  HOTFIX_RETURN(this);
  // Whole seconds, with the rest cut off: 90,500 ms to go counts as 90.
  return TimeHelper::ToTimeText7(SaturateCast<int>((banTime - TimeHelper::GetCurrentUTC()) / 1000));
}

std::string BanInfo::Explanation() const {
  HOTFIX_RETURN(this);
  if (!IsRunning()) return banReason;
  return banReason + Tr("reconnect_message_server_banned_time_remaining", TimeLeft());
}

void BanModel::SCHumanBaninfoUpdate(const msg::SCHumanBaninfoUpdate& message) {
  HOTFIX(this, message);
  // Types that the message does not name keep their record.
  for (const msg::DBaninfo& ban : message.getBaninfos()) {
    bans_[static_cast<BanType>(ban.getBanType())] = {ban.getBanTime(), ban.getBanReason()};
  }
}

bool BanModel::IsBan(BanType type) const {
  HOTFIX_RETURN(this, type);
  const std::optional<BanInfo> ban = GetBanInfo(type);
  return ban && (ban->IsPermanent() || ban->IsRunning());
}

std::optional<BanInfo> BanModel::GetBanInfo(BanType type) const {
  HOTFIX_RETURN(this, type);
  const auto found = bans_.find(type);
  if (found == bans_.end()) return std::nullopt;
  return found->second;
}

std::string BanModel::GetBanReason(BanType type) const {
  HOTFIX_RETURN(this, type);
  const std::optional<BanInfo> ban = GetBanInfo(type);
  if (ban && ban->IsRunning()) LogUtil::LogFormat("lefttime ====={0}", ban->TimeLeft());
  const std::string text = ban ? Describe(type, *ban) : Tr(kChatText);
  LogUtil::LogFormat("ban reason ======{0}", text);
  return text;
}
