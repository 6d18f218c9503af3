// How the alliance tells the player what happened.
#pragma once

#include <string>

#include "alliance/model/alliance_types.h"

struct AllianceNotificationModel {
  static void ShowErrorTip(AllianceError code);
  static void ShowErrorTwiceNotarize(AllianceError code);
  // The one-button notice with a ready text.
  static void ShowNotice(std::string text);

  // Forgets that the player has read the alliance's board.
  static void MarkBoardUnread();
};
