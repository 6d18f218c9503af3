// Invitations: who invited a player, how many they invited, and the rewards of both sides. The
// platform that checks a code is not part of the sandbox; Invite() stands in for its word.

#include "sandbox/server/rules/invites.h"
#include "config/tables/conf_invite_reward.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules.h"

namespace sandbox {
namespace {

constexpr char kInvites[] = "invites";
constexpr int kInviteeReward = 100;
constexpr int kInviteeRewardLevel = 5;
constexpr int kRewardGiven = 1;
constexpr int kInviterStep = 1;
constexpr int kInviteeStep = 2;

// One message holds both roles of a player: the introducer fields say who invited them, while the
// invite number and its reward index follow whom they invited.
msg::SCInviteInfoMsg& InvitesOf(Player& player) {
  return player.State<msg::SCInviteInfoMsg>(kInvites);
}

// The reply with 0 is handed to IfRefused before the checks, so a failed Require is answered with
// it.
msg::SCGetInviteReward TakeReward(Player& player, const msg::CSGetInviteReward& request) {
  msg::SCGetInviteReward reply;
  reply.setRet(0);
  player.IfRefused(reply);
  msg::SCInviteInfoMsg& invites = InvitesOf(player);
  Ptr<const ConfInviteReward> row;
  if (request.getRtype() == kInviteeStep) {
    Require(invites.getIntroducer() > 0, "nobody invited the player");
    Require(invites.getIntroducerRewardIndex() == 0, "taken already");
    Require(player.Human().getLevel() >= kInviteeRewardLevel, "too low a level");
    row = ConfInviteReward::Get(kInviteeReward);
    Require(row, "no reward row");
    invites.setIntroducerRewardIndex(1);
  } else {
    Require(request.getRtype() == kInviterStep, "an unknown reward");
    // The index is the last step taken, so an inviter at index 2 asks for row 3. Steps are paid
    // one per request and in order, and the row after the last one is null, which refuses the
    // claim.
    row = ConfInviteReward::Get(invites.getInviteRewardIndex() + 1);
    Require(row && invites.getInviteNum() >= row->inviteNum, "not earned yet");
    invites.setInviteRewardIndex(invites.getInviteRewardIndex() + 1);
  }
  *reply.mutable_dropinfo() = player.Grant(RollDrop(row->Dropindex));
  reply.setRet(kRewardGiven);
  player.Send(invites);
  return reply;
}

}  // namespace

void Invite(Player& invitee, Player& inviter) {
  msg::SCInviteInfoMsg& invites = InvitesOf(invitee);
  // Both checks come before the first write, so a refused invitation leaves the introducer and the
  // inviter's count as they were.
  Require(invites.getIntroducer() <= 0, "invited already");
  Require(invitee.Id() != inviter.Id(), "inviting oneself");
  invites.setIntroducer(inviter.Id());
  invites.setIntroducerName(inviter.Human().getName());
  invites.setIntroducerRewardIndex(0);
  invitee.Send(invites);
  msg::SCInviteInfoMsg& theirs = InvitesOf(inviter);
  // TakeReward measures this count against the inviteNum of the next step.
  theirs.setInviteNum(theirs.getInviteNum() + 1);
  inviter.Send(theirs);
}

void AddInvitesRules(Rules& rules) {
  rules.OnLogin([](Player& player) { player.Send(InvitesOf(player)); });
  rules.On(TakeReward);
}

}  // namespace sandbox
