// The records that the item windows are opened with.
#pragma once

// Window_BagUseItem1, Window_BagUseItem3 and Window_AddItem.
struct UseItemParam {
  int itemId = 0;
};
