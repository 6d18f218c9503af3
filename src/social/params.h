// The records that the social windows are opened with.
#pragma once

#include <memory>

#include "protocol/social.pb.h"

struct EmailData;

struct EmailParam {
  static constexpr int kInviteTab = 3;

  int type = 0;  // kInviteTab opens the invitations.
};

// The mail is the store's own, not a copy.
struct EmailDetailParam {
  std::shared_ptr<::EmailData> EmailData;
};

struct FriendParam {
  static constexpr int kInvited = 1;
  static constexpr int kUnlocked = 2;

  int type = kInvited;
};

struct FriendRewardParam {
  std::shared_ptr<const msg::DDropInfo> DDropInfo;
};
