// The client's copy of the training grounds, which research formulas and then train heroes of
// them: the server's last snapshot of each, changed in place by the pushes that follow it, the
// times derived from it, the gem price of finishing at once and the requests.
//
// Events: TRAIN_RESEARCH_COMPLETE with an SCTrainResearchComplete, TRAIN_DRAW_RESEARCH with an
// SCTrainDrawResearchItem, TRAIN_ADD_HERO with an SCTrainAddHero, TRAIN_DRAW_HERO with an
// SCTrainDrawHero, TRAIN_CANCEL_BUILD with an SCTrainCancelBuild.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "home/model/building_tip_model.h"
#include "production/model/unit_buildings.h"
#include "protocol/messages_fwd.h"

struct ConfTrainningFormula;

// The functions of HomeModel::CSExchangeFunc that pay for the training ground's work.
struct TrainExchangeFunc {
  static constexpr int kResearch = 5;    // building, formula
  static constexpr int kProduction = 6;  // building, formula, count
};

// The training ground's steps of the tutorial.
struct TrainGuideStep {
  static constexpr int kTrainButton = 270007;
  static constexpr int kConfirm = 270008;  // Also: the training has started.
  static constexpr int kFreeFinish = 270009;
};

// The training ground's snapshot: heroes wait in it.
struct TrainBuildings {
  using Snapshot = msg::SCBuildingTrain;
  using Formula = ConfTrainningFormula;
  static const google::protobuf::RepeatedField<int32_t>& Outputs(const Snapshot& snapshot);
  static void SetOutputs(Snapshot& snapshot, const std::vector<int>& sns);
  static void AddOutput(Snapshot& snapshot, int sn);
};

class TrainModel final : public Singleton<TrainModel> {
 public:
  using Snapshot = std::shared_ptr<msg::SCBuildingTrain>;
  using Formulas = std::vector<Ptr<const ConfTrainningFormula>>;

  TrainModel();
  ~TrainModel();

  // ---- The formulas

  // The level of the table's last row.
  int TrainMaxLevel() const;
  // Those up to two levels above the building, and the last of the top level while it is farther.
  // Remembers where each is in the list, for GetTrainingIndex.
  Formulas GetConfTrainningFormulas(int level);
  bool HasPreviewRow(int level) const;

  // ---- The buildings. A building without a snapshot gives null, false or 0

  Snapshot GetBuildingTrain(int buildingId) const;
  BuildingTipModel::Timer GetBuildingTimeData(int buildingId) const;
  bool IsResearching(int trainSn) const;
  bool IsResearchComplete(int buildingId, int trainSn) const;
  bool IsWorking(int buildingId, int trainSn) const;
  int GetTrainingIndex(int buildingId) const;
  int GetBuildingSkipCost(int buildingId) const;
  static int GetBuildingSkipCost(int count, int skipCost, int remaining, int total);

  // ---- From the server, and from the offline tutorial

  void SCBuildingTrain(const msg::SCBuildingTrain& snapshot);
  void SCBuildingTimer(const msg::SCBuildingTimer& timer);
  void SCTrainResearchComplete(const msg::SCTrainResearchComplete& push);
  void SCTrainDrawResearchItem(const msg::SCTrainDrawResearchItem& reply);
  void SCTrainAddHero(const msg::SCTrainAddHero& push);
  void SCTrainDrawHero(const msg::SCTrainDrawHero& reply);
  void SCTrainCancelBuild(const msg::SCTrainCancelBuild& push);

  // ---- Requests. The model checks nothing: refusals are the server's

  static void CSTrainResearch(int buildingId, int trainSn);
  static void CSTrainTrainHero(int buildingId, int trainSn);
  // The new number queued; 0 stops the training. It waits for no reply.
  static void CSTrainChangeCount(int buildingId, int count);
  static void CSTrainDrawResearchItem(int buildingId);
  static void CSTrainDrawHero(int buildingId);
  // These ask before they spend gems. With `show`, leaving the gem shop reopens the window.
  void CSCompleteTrainResearch(int buildingId, bool show) const;
  void CSCompleteTrainTrainHero(int buildingId, bool show) const;
  void CSCompleteTrain(int buildingId) const;
  // The research when there is one, else the heroes, as far as the hero bag has room.
  void CSTrainCollect(int buildingId, bool show) const;
  static void GoShop(int buildingId, bool show);

 private:
  void CompleteWithGems(int buildingId, bool show, const msg_base& request) const;
  static void OfferHeroBag(int buildingId, bool show);

  UnitBuildings<TrainBuildings> m_Buildings;
};
