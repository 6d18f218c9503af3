/*
 * Treats a screen as a drift screen exactly when HasNotch() is true.
 */
#include "platform/sdk_manager.h"

#include "script/hot_fix.h"

bool SDKManager::IsDriftScreen() {
  HOTFIX_RETURN(this);
  return HasNotch();
}
