// How many of the offers that a login announces pop up, and which: one a start, the one shown
// longest ago first, so that each new day brings another. The rest are let go until their kind is
// announced again; offers that arrive later in play pop up as they come.
#pragma once

#include <set>

#include "core/singleton.h"

class OfferPopUps final : public Singleton<OfferPopUps> {
 public:
  static constexpr int kPerStart = 1;

  static bool IsOffer(int popUpType);
  // Around the login's offers: the offer pop-ups queued between the two are the start's.
  void BeginAnnouncements();
  void EndAnnouncements();
  // False for a pop-up of the start that the start leaves out: its one offer is shown, or another
  // of its offers popped up longer ago. It is let go then.
  bool MayShow(int popUpType);
  void Shown(int popUpType);

 private:
  std::set<int> waiting_before_;
  std::set<int> announced_;
  int shown_ = 0;
};
