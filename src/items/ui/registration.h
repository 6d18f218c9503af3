// The item windows, cells and tips, for RegisterItems.
#pragma once

void RegisterItemsUi();
