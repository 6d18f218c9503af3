#include "common/feature.h"

#include "common/gem_dialog_windows.h"
#include "common/gem_dialogs.h"
#include "common/goto_util.h"
#include "common/jump_manager.h"
#include "common/widgets/resources_item.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "ui/framework/window_registry.h"

void RegisterCommon() {
  RegisterComponent<ResourcesItem>("ResourcesItem");
  BindWindow<Window_TokTwiceNotarizeScript>(WindowType::Window_TokTwiceNotarize);
  BindWindow<Window_TwiceTokenConfirmScript>(WindowType::Window_TwiceTokenConfirm);
  BindWindow<Window_TwiceTokenConfirm1Script>(WindowType::Window_TwiceTokenConfirm1);

  SessionReset::Add(&JumpManager::ClearData);

  Expose("JumpManager.EnterHomeScreen", &JumpManager::EnterHomeScreen);
  Expose("JumpManager.EnterMapScreen", &JumpManager::EnterMapScreen);
  Expose("GotoUtil.GotoNormalWindow", &GotoUtil::GotoNormalWindow);
  Expose("GotoUtil.GotoAlliance", &GotoUtil::GotoAlliance);
  Expose("OpenGemShop", &OpenGemShop);
}
