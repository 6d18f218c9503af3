// How the alliance tells the player what happened, and where the player enters the feature.
#pragma once

#include <string>

#include "alliance/model/alliance_types.h"
#include "engine/base/callback.h"
#include "engine/base/payload.h"

namespace msg {
class SCLeagueNotice;
}

struct AllianceNotificationModel {
  static void ShowErrorTip(AllianceError code);
  // Why a member cannot recall the leader yet: they have not belonged long enough; with the
  // days it takes.
  static std::string RecallTooSoonText();
  static void ShowErrorTwiceNotarize(AllianceError code);
  // The one-button notice with a ready text.
  static void ShowNotice(std::string text);

  // The alliance's confirmation dialog. Titles and texts are ready; the rest are keys.
  static void ShowAllianceTwiceNotarizeOneOK(std::string title, std::string desc, std::string OKId);
  static void ShowAllianceTwiceNotarizeOneTwoButton(std::string title, std::string desc,
                                                    std::string notarizeId, std::string cancelId,
                                                    Action notarizeCallback,
                                                    Action cancelCallback = nullptr);

  // Opens the main alliance window on the members tab with a one-button notice over it. Opening
  // the window closes the dialogs that are open by then, so the notice waits for it.
  static void ShowOverMainWindow(std::string text);
  // The notice that waits for the main window, once.
  static std::string TakeWaitingNotice();

  // Presents what the server says happened to the player's membership.
  static void ShowAllianceTwiceNotarize(const msg::SCLeagueNotice& notice);
  // The way into the feature: the unlock notice, window 1801 or window 1802.
  static void ShowAllianceWindow(Payload data = {});
  static void ShowAllianceTitanHuntResult(Payload data);
  static void ShowAllianceTitanHuntResults(Payload data);

  // Forgets that the player has read the alliance's board.
  static void MarkBoardUnread();
};
