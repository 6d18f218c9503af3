// The bans that the server has placed on the player, and the texts that explain them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

enum class BanType { ACCOUNT = 1, CHAT = 2, CHARGE = 3, RANK = 4 };

// Bans go by the device's clock: one that refuses the login comes before the server's is known.
struct BanInfo {
  static constexpr int64_t kPermanent = -1;

  bool IsPermanent() const { return banTime == kPermanent; }
  // It has an end, and the end is still to come.
  bool IsRunning() const;
  // How long a running ban has still to go, as a player reads it.
  std::string TimeLeft() const;
  // The reason, followed by the time left while the ban is running.
  std::string Explanation() const;

  int64_t banTime = kPermanent;  // its end, in epoch milliseconds
  std::string banReason;
};

class BanModel final : public Singleton<BanModel> {
 public:
  // A record replaces the earlier one of its type.
  void SCHumanBaninfoUpdate(const msg::SCHumanBaninfoUpdate& message);

  bool IsBan(BanType type) const;
  std::optional<BanInfo> GetBanInfo(BanType type) const;
  // Localised.
  std::string GetBanReason(BanType type) const;

 private:
  std::map<BanType, BanInfo> bans_;
};
