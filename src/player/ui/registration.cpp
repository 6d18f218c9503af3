/*
 * Connects the player's interface classes to the registries through which the rest of the game
 * reaches them. RegisterPlayerUi is the single entry point: it registers components by string,
 * windows by WindowType, the head tip by a method, and finally the few calls and parameters that
 * scripts may use. Nothing is opened or shown here; the lambdas run only when a script calls them.
 */
#include "player/ui/registration.h"

#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_param.h"
#include "player/ui/account_notices.h"
#include "player/ui/avatar/avatar_item.h"
#include "player/ui/avatar/head_cells.h"
#include "player/ui/avatar/head_item_tip.h"
#include "player/ui/avatar/set_head_window.h"
#include "player/ui/avatar/special_head_window.h"
#include "player/ui/energy/energy_bar.h"
#include "player/ui/energy/refill_windows.h"
#include "player/ui/login_window.h"
#include "player/ui/profile/level_up_window.h"
#include "player/ui/profile/name_windows.h"
#include "player/ui/profile/profile_window.h"
#include "player/ui/settings/account_windows.h"
#include "player/ui/settings/colour_blindness_window.h"
#include "player/ui/settings/gift_code_window.h"
#include "player/ui/settings/language_window.h"
#include "player/ui/settings/recent_rewards_window.h"
#include "player/ui/settings/setting_button_item.h"
#include "player/ui/settings/settings_window.h"
#include "ui/framework/tip_panels.h"
#include "ui/framework/window_registry.h"

namespace {

void RegisterComponents() {
  // The string is the registry's key and is independent of the C++ name, so renaming a class does
  // not rename its key.
  RegisterComponent<AvatarItem>("AvatarItem");
  RegisterComponent<HeadItemScript>("HeadItemScript");
  RegisterComponent<HeadItemTipsScript>("HeadItemTipsScript");
  RegisterComponent<HeadPinItemScript>("HeadPinItemScript");
  RegisterComponent<HeadSpecialItemScript>("HeadSpecialItemScript");
  RegisterComponent<PlayerEnergyScript>("PlayerEnergyScript");
  RegisterComponent<RecentActivityItemScript>("RecentActivityItemScript");
  RegisterComponent<SettingButtonItem>("SettingButtonItem");
  RegisterComponent<SettingLanguageItemScript>("SettingLanguageItemScript");
}

void BindWindows() {
  using W = WindowType;
  // Callers pass ShowWindow a WindowType and never name the class, so these pairs decide what
  // opens: Window_ChangeName from the profile leads to Window_ChangeNameScript. The names do not
  // always match, as with Window_GiftCode and Window_UseCodeGift, so go by the pair when looking
  // for a window's code.
  BindWindow<LoginWindow>(W::WINDOW_LOGIN);
  BindWindow<Window_TwiceNotarizeBanScript>(W::Window_TwiceNotarizeBan);
  BindWindow<Window_TwiceNotarizeDeleteActScript>(W::Window_TwiceNotarizeDeleteAct);

  BindWindow<Window_AddVitScript>(W::Window_AddVit);
  BindWindow<Window_TournamentEnergyNotarize>(W::WINDOW_TOURNAMENTREWARDENERGYNOTARIZE);
  BindWindow<Window_PlayerLevelUpScript>(W::Window_PlayerLevelUp);

  BindWindow<Window_SetNameAndHeadScript>(W::Window_SetNameAndHead);
  BindWindow<Window_SetNameScript>(W::Window_SetName);
  BindWindow<Window_ChangeNameScript>(W::Window_ChangeName);
  BindWindow<Window_SetHeadScript>(W::Window_SetHead);
  BindWindow<Window_SpecialHeadInfo>(W::Window_SpecialHeadInfo);

  BindWindow<Window_GameSettingScript>(W::Window_GameSetting);
  BindWindow<Window_LanguageListScript>(W::Window_LanguageList);
  BindWindow<Window_ColorBlindnessScript>(W::Window_ColorBlindness);
  BindWindow<Window_SwitchAccountScript>(W::Window_SwitchAccount);
  BindWindow<Window_SwitchAccount1Script>(W::Window_SwitchAccount1);
  BindWindow<Window_ShortIdScript>(W::Window_ShortId);
  BindWindow<Window_DeleteAccountScript>(W::Window_DeleteAccount);
  BindWindow<Window_RecentActivityScript>(W::Window_RecentActivity);
  BindWindow<Window_UseCodeGift>(W::Window_GiftCode);
}

void ExposeToScripts() {
  // The script passes a node, and the component is looked up on it, so the node has to carry an
  // AvatarItem.
  Expose("AvatarItem.ShowOwn", [](Ref<Node> node) { node->Require<AvatarItem>()->ShowOwn(); });
  Expose("Energy.OfferRefill", [](int item) {
    // Only itemId is given; mineTeamId keeps its default. A script that needs both fields has the
    // parameter exposed below.
    WindowManager::ShowWindow(WindowType::Window_AddVit, AddVitParam{.itemId = item});
  });
  // Fields are matched to members by these strings, so a member renamed in C++ can keep the name
  // that scripts use.
  ExposeWindowParam<AddVitParam>(WindowType::Window_AddVit,
                                 ParamField("itemId", &AddVitParam::itemId),
                                 ParamField("mineTeamId", &AddVitParam::mineTeamId));
}

}  // namespace

void RegisterPlayerUi() {
  RegisterComponents();
  BindWindows();
  TipPanels::Instance().head_item.Bind(&HeadItemTipsScript::InitTipUI);
  ExposeToScripts();
}
