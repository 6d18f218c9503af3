// The records that the windows of the production buildings are opened with.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/messages_fwd.h"

struct ConfCraftFormula;
struct ConfTrainningFormula;
struct ConfArtifactFormula;
class CraftData;

// For the forge window, and the windows of the other production buildings.
struct BuildCraftParam {
  int BuildingID = 0;
  int BuildingLevel = 1;
};

using BuildTrainParam = BuildCraftParam;
using BuildFurnaceParam = BuildCraftParam;

// For Window_BuildFurnaceArtifacts: the artifacts just collected, by kind; a kind may repeat.
struct BuildFurnaceArtifactsParam {
  std::vector<int> ArtifactIds;
};

// For Window_BuildTrainHeros: the heroes just collected, by kind; a kind may repeat.
struct BuildTrainHerosParam {
  std::vector<int> HeroIds;
};

enum class CraftConsumeType { None = 0, Research = 1, Craft = 2 };

// For Window_BuildCraftConsume: what one research or one item costs.
struct BuildCraftConsumeParam {
  CraftConsumeType ConsumeType = CraftConsumeType::None;
  std::shared_ptr<msg::SCBuildingCraft> SCBuildingCraft;
  Ptr<const ::ConfCraftFormula> ConfCraftFormula;
};

// For Window_BuildCraftDone: the items just collected.
struct BuildCraftDoneParam {
  int ItemId = 0;
  int ItemNum = 1;
};

enum class ConsumeType { None = 0, Research = 1, Train = 2 };

// For Window_BuildTrainConsume: what one research or one hero costs.
struct BuildTrainConsumeParam {
  ::ConsumeType ConsumeType = ConsumeType::None;
  std::shared_ptr<msg::SCBuildingTrain> SCBuildingTrain;
  Ptr<const ::ConfTrainningFormula> ConfTrainningFormula;
};

enum class FurnaceConsumeType { None = 0, Research = 1, Craft = 2 };

// For Window_BuildFurnaceConsume: what one research or one artifact costs.
struct BuildFurnaceConsumeParam {
  FurnaceConsumeType ConsumeType = FurnaceConsumeType::None;
  std::shared_ptr<msg::SCBuildingFurnace> SCBuildingFurnace;
  Ptr<const ::ConfArtifactFormula> ConfArtifactFormula;
};

// Window_BuildFurnaceResearchDone takes the formula's sn, and Window_BuildFurnaceCostConsumeTip a
// std::shared_ptr<ArtifactFurnaceData>.
// For Window_AlchemyLab. With NeedJump, the list starts at the first formula that is finished.
struct AlchemyLabParam {
  int BuildingID = 0;
  int BuildingLevel = 1;
  bool NeedJump = false;
};

enum class AlchemyLabFuncType { None = 0, Research = 1, Craft = 2 };

// For Window_AlchemyLabCraftingProduct: the formula whose materials the player picks.
struct AlchemyLabCraftingProductParam {
  AlchemyLabFuncType FuncType = AlchemyLabFuncType::None;
  std::shared_ptr<msg::SCBuildingSmelter> SCBuildingCraft;
  Ptr<const ::ConfCraftFormula> ConfCraftFormula;
};

// For Window_AlchemyLabReseach.
struct AlchemyLabReseachParam {
  std::shared_ptr<msg::SCBuildingSmelter> SCBuildingAlchemyLab;
  Ptr<const ::ConfCraftFormula> ConfAlchemyLabFormula;
};

// For Window_AlchemyLabTransMutation: what was just collected.
struct AlchemyLabTransMutationParam {
  std::shared_ptr<const msg::SCSmelterDrawItem> SmelterDrawItem;
};

// For Window_AlchemyCombineShards: the items offered, and the count of each.
struct AlchemyCombineShardsParam {
  std::vector<int> ItemSn;
  std::vector<int> ItemNum;
};

// Window_BuildTrainResearchDone takes the formula's sn, and Window_CostConsumeTip a
// std::shared_ptr<TrainData>.
// Window_BuildCraftResearchDone takes the formula's sn, and Window_CraftCostConsumeTip a
// std::shared_ptr<CraftData>.
