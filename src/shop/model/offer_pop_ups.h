// How many of the offers that a login announces pop up, and which: one a start, the one shown
// longest ago first, so that each new day brings another. The rest are let go until their kind is
// announced again. Offers that arrive later in play pop up as they come, but never one straight
// after another: within some minutes of an offer that popped up, the next is let go too, so that
// no string of offers greets a player back from a window.
//
// An offer that the player has just earned, as the first payment earns its bonus, is no advert but
// a reward to claim: it pops up when the player is back, and the other offers give way to it.
#pragma once

#include <set>

#include "core/singleton.h"

class OfferPopUps final : public Singleton<OfferPopUps> {
 public:
  static constexpr int kPerStart = 1;
  static constexpr int kSpacingSeconds = 3 * 60;

  static bool IsOffer(int popUpType);
  // Around the login's offers: the offer pop-ups queued between the two are the start's.
  void BeginAnnouncements();
  void EndAnnouncements();
  // False for an offer that is left out: one of the start's when its one offer is shown or another
  // of its offers popped up longer ago; any when an offer popped up a moment ago or an earned one
  // waits. It is let go then.
  bool MayShow(int popUpType);
  void Shown(int popUpType);
  // The player has just earned what the pop-up offers; it waits in the queue or is about to.
  void Earned(int popUpType);

 private:
  bool LetGo(int popUpType);

  std::set<int> waiting_before_;
  std::set<int> announced_;
  int shown_ = 0;
  // When the last offer of this session popped up, in seconds of the server's clock; 0 for none.
  int last_shown_ = 0;
  std::set<int> earned_;
};
