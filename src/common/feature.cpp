#include "common/feature.h"

#include <optional>
#include <string>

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
  // With a question, the dialog asks that in place of whether to spend gems on "this".
  Expose("ConfirmGemCostOver",
         [](int id, int price, Action on_confirm, std::optional<std::string> question) {
           GemQuestion asked;
           if (question) asked = [text = *std::move(question)](int) { return text; };
           ConfirmGemCostOver(id, price, std::move(on_confirm), std::move(asked));
         });

  // A building's id from a type, or from a parameter list whose first entry is the type; the list
  // forms give the id that the direct call puts in its out parameter, 0 for none.
  Expose("GotoUtil.GetBuildingId", [](const ScriptValue& type, std::optional<int> limitLevel) {
    if (!type.If<std::shared_ptr<const ScriptValue::Table>>()) {
      const int building_type = FromScript<int>(type);
      return limitLevel ? GotoUtil::GetBuildingId(building_type, *limitLevel)
                        : GotoUtil::GetBuildingId(building_type);
    }
    const auto params = FromScript<std::vector<int>>(type);
    int buildingId = 0;
    if (limitLevel) {
      GotoUtil::GetBuildingId(params, buildingId, *limitLevel);
    } else {
      GotoUtil::GetBuildingId(params, buildingId);
    }
    return buildingId;
  });
  Expose("GotoUtil.GetBuildingIdOrGridId", [](const std::vector<int>& params) {
    int buildingId = 0;
    int gridId = 0;
    GotoUtil::GetBuildingIdOrGridId(params, buildingId, gridId);
    return std::map<std::string, int>{{"buildingId", buildingId}, {"gridId", gridId}};
  });
}
