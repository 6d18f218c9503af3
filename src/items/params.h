// The records that the item windows are opened with.
#pragma once

#include <string>

#include "engine/base/callback.h"

// Window_BagUseItem1, Window_BagUseItem3 and Window_AddItem.
struct UseItemParam {
  int itemId = 0;
};

// Window_BagUseItem2. The texts are ready ones. A button with an action leaves the closing to it.
struct OverflowWarningParam {
  Action CloseAc;
  std::string Title;
  std::string Info;
  std::string Cancel;
  Action CancelAc;
  std::string Notarize;
  Action NotarizeAc;
};
