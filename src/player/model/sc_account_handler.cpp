/*
 * Registers the account's message handlers, one group after another.
 */
#include "player/model/sc_account_handler.h"

#include "script/hot_fix.h"

void SCAccountHandler::Register() {
  HOTFIX(this);
  RegisterSession();
  RegisterRecord();
  RegisterServices();
  RegisterAds();
}
