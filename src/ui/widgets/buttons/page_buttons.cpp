/*
 * Answers a tap on a greyed page button with an error tip, with one text key for each end.
 */
#include "ui/widgets/buttons/page_buttons.h"

#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"

void PageButtons::SayOnFirstPage() {
  HOTFIX(nullptr);
  TipManager::ShowErrorTip("page_buttons_on_first_page");
}

void PageButtons::SayOnLastPage() {
  HOTFIX(nullptr);
  TipManager::ShowErrorTip("page_buttons_on_last_page");
}
