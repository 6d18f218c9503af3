// Who invited the player, how many players the player has invited, and which rewards have been
// taken. Each push of the server replaces it, and queues the pop-ups that have become due.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "protocol/messages_fwd.h"

class InviteModel final : public SimpleSingleton<InviteModel> {
 public:
  // The invitee's own reward.
  static constexpr int kInviteeRewardSn = 100;
  // The data of the Invite pop-up.
  static constexpr int kInviterRewardDue = 1;
  static constexpr int kInviteeRewardDue = 2;

  // A null push is logged and changes nothing.
  void SCInviteInfoMsg(const msg::SCInviteInfoMsg* msg);
  // Starts the guide that shows invitations, when the player has reached it on the home screen.
  bool IsInviteAccwiz() const;
  // From level 5 an invitee whose own reward is open is offered it.
  void OnLevelSet(int level) const;

  bool HasIntroducer() const { return introducer > 0; }

  int64_t introducer = 0;
  std::string introducerName;
  int introducerRewardIndex = 0;  // Above 0 once the invitee's reward is taken.
  int inviteNum = 0;
  int inviteRewardIndex = 0;  // Inviter rewards taken; the next is the row after it.
};

struct ConfDrops;

// The cells of an invitation reward, in the order in which they are shown: the resources and the
// experience, then heroes, items, troops, other items and avatars.
struct InviteRewardCell {
  int kind = 0;  // RewardKind.
  int id = 0;
  int count = 0;

  static std::vector<InviteRewardCell> Of(const ConfDrops& drop);
};
