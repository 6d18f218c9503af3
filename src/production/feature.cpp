/*
 * Enters the production features into the game's registries: components by name, windows by type,
 * and functions for scripts. RegisterProduction goes through crafting, training, the furnace and
 * the alchemy lab in turn, then calls ExposeToScripts and adds a session reset handler for the
 * four models. The models are reached later, from the lambdas, and not while registering. A new
 * window or cell needs its entry here, and a new model needs its Clear in the handler.
 */
#include "production/feature.h"

#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "production/model/alchemy_lab_model.h"
#include "production/model/craft_model.h"
#include "production/model/furnace_model.h"
#include "production/model/train_model.h"
#include "production/ui/alchemy/alchemy_dialogs.h"
#include "production/ui/alchemy/alchemy_lab_items.h"
#include "production/ui/alchemy/alchemy_lab_window.h"
#include "production/ui/alchemy/alchemy_material_item.h"
#include "production/ui/cost_item.h"
#include "production/ui/forge/build_craft_item.h"
#include "production/ui/forge/build_craft_window.h"
#include "production/ui/forge/forge_dialogs.h"
#include "production/ui/furnace/build_furnace_item.h"
#include "production/ui/furnace/build_furnace_window.h"
#include "production/ui/furnace/furnace_dialogs.h"
#include "production/ui/training/build_train_item.h"
#include "production/ui/training/build_train_window.h"
#include "production/ui/training/train_dialogs.h"
#include "ui/framework/window_registry.h"

namespace {

// The strings and parameter lists are what scripts depend on. Renaming a C++ method leaves its
// string as it is, while changing a string or a parameter breaks the scripts that use it.
void ExposeToScripts() {
  // Instance() is called inside the lambda, at the time of each script call. A reference taken at
  // registration could go stale once the reset handler has run Clear.
  Expose("CraftModel.GetCraftMaxLevel", [](int building_class) {
    return CraftModel::Instance().GetCraftMaxLevel(building_class);
  });
  // Crafting, training and the furnace each expose a GetBuildingSkipCost, so the model's name in
  // front has to stay: the script picks the model by it, not by the building id.
  Expose("CraftModel.GetBuildingSkipCost",
         [](int building_id) { return CraftModel::Instance().GetBuildingSkipCost(building_id); });
  // The lambda returns nothing, so a script cannot learn from the call whether the collecting
  // worked.
  Expose("CraftModel.CSCraftCollect",
         [](int building_id) { CraftModel::Instance().CSCraftCollect(building_id); });
  Expose("TrainModel.GetBuildingSkipCost",
         [](int building_id) { return TrainModel::Instance().GetBuildingSkipCost(building_id); });
  // Unlike collecting for crafting and the furnace, this takes a second argument, which the script
  // has to supply and which is passed on as it is.
  Expose("TrainModel.CSTrainCollect", [](int building_id, bool show) {
    TrainModel::Instance().CSTrainCollect(building_id, show);
  });
  Expose("FurnaceModel.GetBuildingSkipCost",
         [](int building_id) { return FurnaceModel::Instance().GetBuildingSkipCost(building_id); });
  Expose("FurnaceModel.CSFurnaceDrawCollect",
         [](int building_id) { FurnaceModel::Instance().CSFurnaceDrawCollect(building_id); });
  Expose("AlchemyLabModel.GetMaxNum",
         [](int building_id) { return AlchemyLabModel::Instance().GetMaxNum(building_id); });
  Expose("AlchemyLabModel.IsAlchemyLabProducting", [](int building_id) {
    return AlchemyLabModel::Instance().IsAlchemyLabProducting(building_id);
  });
  Expose("FunctionItemLoadUtil.GetRewardParentValue", &FunctionItemLoadUtil::GetRewardParentValue);
  // Methods go out under their bare names. AddResourceItem is exposed for two window classes, so
  // it is the class in the member pointer that tells the two apart.
  ExposeMethod("AddResourceItem", &Window_AlchemyLabReseach::AddResourceItem);
  ExposeMethod("JumpQuest", &Window_AlchemyLabReseach::JumpQuest);
  ExposeMethod("AddResourceItem", &Window_AlchemyLabCraftingProduct::AddResourceItem);
  ExposeMethod("RefreshCostItem", &Window_AlchemyLabCraftingProduct::RefreshCostItem);
  ExposeMethod("OnExchangeFunc", &Window_AlchemyLabCraftingProduct::OnExchangeFunc);
}

}  // namespace

void RegisterProduction() {
  // The string does not follow the class: renaming the class leaves the registered name unchanged,
  // and anything that looks the component up by that name relies on it.
  RegisterComponent<CostItemScript>("CostItemScript");
  RegisterComponent<BuildCraftItemScript>("BuildCraftItemScript");
  // The class and the window type are paired by hand, and their names need not match: here the
  // class ends in Script and the type does not.
  BindWindow<Window_BuildCraftScript>(WindowType::Window_BuildCraft);
  BindWindow<Window_BuildCraftConsume>(WindowType::Window_BuildCraftConsume);
  BindWindow<Window_BuildCraftResearchDone>(WindowType::Window_BuildCraftResearchDone);
  BindWindow<Window_CraftCostConsumeTip>(WindowType::Window_CraftCostConsumeTip);
  BindWindow<Window_BuildCraftDone>(WindowType::Window_BuildCraftDone);
  RegisterComponent<BuildTrainItemScript>("BuildTrainItemScript");
  RegisterComponent<BuildTrainHeroItemScript>("BuildTrainHeroItemScript");
  BindWindow<Window_BuildTrainScript>(WindowType::Window_BuildTrain);
  BindWindow<Window_BuildTrainConsume>(WindowType::Window_BuildTrainConsume);
  BindWindow<Window_BuildTrainResearchDone>(WindowType::Window_BuildTrainResearchDone);
  // Belongs to training although its name does not say so; crafting and the furnace bind cost tips
  // of their own.
  BindWindow<Window_CostConsumeTip>(WindowType::Window_CostConsumeTip);
  BindWindow<Window_BuildTrainHeros>(WindowType::Window_BuildTrainHeros);
  RegisterComponent<BuildFurnaceItemScript>("BuildFurnaceItemScript");
  RegisterComponent<BuildFurnaceArtifactItemScript>("BuildFurnaceArtifactItemScript");
  BindWindow<Window_BuildFurnaceScript>(WindowType::Window_BuildFurnace);
  BindWindow<Window_BuildFurnaceConsumeScript>(WindowType::Window_BuildFurnaceConsume);
  BindWindow<Window_BuildFurnaceResearchDone>(WindowType::Window_BuildFurnaceResearchDone);
  BindWindow<Window_BuildFurnaceCostConsumeTip>(WindowType::Window_BuildFurnaceCostConsumeTip);
  BindWindow<Window_BuildFurnaceArtifacts>(WindowType::Window_BuildFurnaceArtifacts);
  RegisterComponent<AlchemyLabMaterialItemScript>("AlchemyLabMaterialItemScript");
  RegisterComponent<AlchemyLabCraftFirstItemScript>("AlchemyLabCraftFirstItemScript");
  RegisterComponent<AlchemyLabCraftItemScript>("AlchemyLabCraftItemScript");
  BindWindow<Window_AlchemyLabScript>(WindowType::Window_AlchemyLab);
  BindWindow<Window_AlchemyLabReseach>(WindowType::Window_AlchemyLabReseach);
  BindWindow<Window_AlchemyLabCraftingProduct>(WindowType::Window_AlchemyLabCraftingProduct);
  BindWindow<Window_AlchemyLabTransMutation>(WindowType::Window_AlchemyLabTransMutation);
  BindWindow<Window_AlchemyCombineShards>(WindowType::Window_AlchemyCombineShards);
  ExposeToScripts();
  // Runs when a session is reset, so that the next one does not start with the buildings of the
  // last. The lambda captures nothing and calls Clear on each class, so it holds no model that
  // could be gone by then.
  SessionReset::Add([] {
    CraftModel::Clear();
    TrainModel::Clear();
    FurnaceModel::Clear();
    AlchemyLabModel::Clear();
  });
}
