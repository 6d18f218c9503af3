/*
 * Ties each general dialog's window type to the class that runs it. Two types share
 * Window_TwiceNotarizeScript, so a change to that class reaches both.
 */
#include "ui/widgets/dialogs/feature.h"

#include "ui/framework/window_registry.h"
#include "ui/widgets/dialogs/confirm_dialogs.h"

void RegisterDialogs() {
  BindWindow<Window_TwiceNotarizeScript>(WindowType::Window_TwiceNotarize);
  BindWindow<Window_TwiceNotarizeScript>(WindowType::Window_TwiceNotarizeNoModal);
  BindWindow<Window_TwiceNotarize2Script>(WindowType::Window_TwiceNotarize2);
  BindWindow<Window_RedTwiceNotarizeScript>(WindowType::Window_RedTwiceNotarize);
  BindWindow<Window_FunctionOpenTip>(WindowType::Window_FunctionOpenTip);
}
