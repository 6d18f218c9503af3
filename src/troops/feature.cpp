/*
 * Wires the troops into the game through one call, RegisterTroops. It ties component names and
 * window types to their classes, adds the handler for the server's troop messages, publishes the
 * troop data and cards to scripts, and sets what a session reset clears. The helpers only
 * register; the functions they hand over run later, when a script calls or a session resets.
 */
#include "troops/feature.h"

#include "battle/model/balance_copies.h"
#include "config/tables/conf_troops.h"
#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_event.h"
#include "hotupdate/expose_store.h"
#include "troops/model/sc_troop_handler.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_animation_window.h"
#include "troops/ui/troop_bag_card.h"
#include "troops/ui/troop_buff.h"
#include "troops/ui/troop_convert_window.h"
#include "troops/ui/troop_evolution_window.h"
#include "troops/ui/troop_growth_result_window.h"
#include "troops/ui/troop_info_window.h"
#include "troops/ui/troop_item.h"
#include "troops/ui/troop_level_up_result_window.h"
#include "troops/ui/troop_level_up_window.h"
#include "troops/ui/troop_list_window.h"
#include "troops/ui/troop_select_item_window.h"
#include "ui/framework/window_registry.h"

namespace {

// The strings are the keys, so renaming a class here does not rename the component.
void RegisterComponents() {
  RegisterComponent<TroopBuffScript>("TroopBuffScript");
  RegisterComponent<TroopsItem_New>("TroopsItem_New");
  RegisterComponent<TroopsItemForBagScript>("TroopsItemForBagScript");
  RegisterComponent<RaidsTroopsItemScript>("RaidsTroopsItemScript");
  RegisterComponent<TroopPropertyRect>("TroopPropertyRect");
}

// SCTroopHandler opens the animation and result windows by these types, so each type it shows
// needs its line here.
void RegisterWindows() {
  BindWindow<Window_TroopAnimationScript>(WindowType::Window_TroopAnimation);
  BindWindow<Window_TroopConvertScript>(WindowType::Window_TroopConvert);
  BindWindow<Window_TroopConvertResult>(WindowType::Window_TroopConvertResult);
  BindWindow<Window_TroopEvolutionScript>(WindowType::Window_TroopEvolution);
  BindWindow<Window_TroopEvolutionResult>(WindowType::Window_TroopEvolutionResult);
  BindWindow<Window_TroopInfoScript>(WindowType::Window_TroopInfo);
  BindWindow<Window_TroopLevelUpScript>(WindowType::Window_TroopLevelUp);
  BindWindow<Window_TroopLevelUpResultScript>(WindowType::Window_TroopLevelUpResult);
  BindWindow<Window_TroopListScript>(WindowType::Window_TroopList);
  BindWindow<Window_TroopSelectItem>(WindowType::Window_TroopSelectItem);
}

// The strings are what scripts call, and changing one breaks its callers. ExposeMethod is given no
// class name: the class comes from the member pointer or the function's first parameter, which is
// why InitUI and ID can each be listed for more than one class.
void ExposeToScripts() {
  ExposeStore<TroopModel>("TroopModel");
  // The auto& return hands out the model's own event; a plain auto would return a copy.
  ExposeEvent("TroopModel.OnLoad", []() -> auto& { return TroopModel::Instance().OnLoad; });
  ExposeMethod("setTroopGradeUpAnimation", &Window_TroopAnimationScript::setTroopGradeUpAnimation);
  ExposeMethod("Tokenindex", &Window_TroopAnimationScript::Tokenindex);
  Expose("TroopModel.ClearNewState", &TroopModel::ClearNewState);
  Expose("TroopModel.HasTroopData", &TroopModel::HasTroopData);
  Expose("TroopModel.GetSameRelationTroops", &TroopModel::GetSameRelationTroops);
  Expose("TroopData.Preview", &TroopData::Preview);
  // As the client makes a troop for display: TroopData.New(), then troop:InitDataByListID(sn,
  // level).
  Expose("TroopData.New", [] { return std::make_shared<TroopData>(); });
  ExposeMethod("InitDataByListID", &TroopData::InitDataByListID);
  ExposeMethod("TeamSort", &TroopData::TeamSort);
  ExposeMethod("ID", &TroopData::ID);
  ExposeMethod("Star", &TroopData::Star);
  ExposeMethod("Level", &TroopData::Level);
  ExposeMethod("GradeLevel", &TroopData::GradeLevel);
  ExposeMethod("TeamPower", &TroopData::TeamPower);
  ExposeMethod("IsNew", &TroopData::IsNew);
  ExposeMethod("ConfTroops", &TroopData::ConfTroops);
  // The troop cards of the bag and of the raid views.
  Expose("TroopsItemForBagScript.GetTroopsItemForBag",
         &TroopsItemForBagScript::GetTroopsItemForBag);
  // The card in a list row, which the bag made there before; none in a new row.
  Expose("TroopsItemForBagScript.Of",
         [](Node& row) { return row.GetInChildren<TroopsItemForBagScript>(); });
  ExposeMethod("InitUI", &TroopsItemForBagScript::InitUI);
  ExposeMethod("ID", [](const TroopsItemForBagScript& card) { return card.ID; });
  // A script holds a troop kind as its row's fields (TroopData:ConfTroops()); the block finds the
  // row again by its key.
  ExposeMethod("Init", [](TroopPropertyRect& block, const ScriptValue& row) {
    block.Init(*ConfTroops::Get(FromScript<int>(row["sn"])));
  });
  Expose("TroopsItem_New.GetTroopsItem", [](Ref<Node> parent, const std::string& templateName) {
    return TroopsItem_New::GetTroopsItem(std::move(parent), templateName);
  });
  // The layer passes the card's choices one by one; the position is not used.
  ExposeMethod("InitUI", [](TroopsItem_New& card, TroopPtr data, int type, bool isShowTeam,
                            int limitStar, int /*position*/, const ScriptValue& action, int teamId,
                            bool isCanEvolution, bool isShowEffect) {
    // The script sends a plain number, so it is checked before the cast. The bound takes
    // FromTroopConvert as the last type: one added after it would be refused until the bound
    // moves.
    if (type < 0 || type > static_cast<int>(OpenTroopItemType::FromTroopConvert))
      throw ScriptError(fmt::format("no troop card type {}", type));
    TroopsItem_New::TroopAction then;
    if (!action.IsNil()) {
      action.AsFunction();  // Anything else is refused now, not at the tap.
      // The action is captured by value, because the tap comes after this call has returned and
      // the parameter is gone. With a nil action, the callback stays empty.
      then = {&card, [action](const TroopPtr& troop) { action.AsFunction()({ToScript(troop)}); }};
    }
    // The script's arguments arrive by position and are given names here. The unused position has
    // to stay in the parameter list, or teamId and those after it would each take the wrong
    // argument.
    card.InitUI(std::move(data),
                {.type = static_cast<OpenTroopItemType>(type),
                 .isShowTeam = isShowTeam,
                 .limitStar = limitStar,
                 .teamId = teamId,
                 .isCanEvolution = isCanEvolution,
                 .isShowEffect = isShowEffect},
                std::move(then));
  });
  Expose("RaidsTroopsItemScript.GetTroopsItem", &RaidsTroopsItemScript::GetTroopsItem);
  ExposeMethod("InitUI", &RaidsTroopsItemScript::InitUI);
}

}  // namespace

void RegisterTroops() {
  RegisterComponents();
  RegisterWindows();
  MessageManger::Add<SCTroopHandler>();
  ExposeToScripts();
  // The selection and the balance copies hold troops of their own, so clearing the model alone
  // would leave those of the ended session within reach.
  SessionReset::Add([] {
    TroopModel::Instance().Clear();
    TroopSelection::Clear();
    BalanceCopies::Instance().BalanceTroopData.Clear();
  });
}
