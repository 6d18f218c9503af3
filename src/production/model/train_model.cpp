#include "production/model/train_model.h"

#include <algorithm>

#include "common/gem_dialogs.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_trainning_formula.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_model.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "production/model/production_timing.h"
#include "production/params.h"
#include "protocol/buildings.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/production.pb.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using namespace Snapshots;

void OpenHeroList() { WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST); }

}  // namespace

TrainModel::TrainModel() = default;
TrainModel::~TrainModel() = default;

TrainModel::Formulas TrainModel::GetConfTrainningFormulas(int level) {
  return m_ConfTrainningFormulaDict.Shown(level, m_TrainingIndexDict);
}

TrainModel::Snapshot TrainModel::GetBuildingTrain(int buildingId) const {
  const auto found = m_SCBuildingTrainDict.find(buildingId);
  return found == m_SCBuildingTrainDict.end() ? nullptr : found->second;
}

BuildingTipModel::Timer TrainModel::GetBuildingTimeData(int buildingId) const {
  const auto found = m_BuildingTimeDict.find(buildingId);
  return found == m_BuildingTimeDict.end() ? nullptr : found->second;
}

bool TrainModel::IsResearching(int trainSn) const {
  return std::ranges::find(m_ResearchingIds, trainSn) != m_ResearchingIds.end();
}

bool TrainModel::IsResearchComplete(int buildingId, int trainSn) const {
  const Snapshot snapshot = GetBuildingTrain(buildingId);
  return snapshot && IsUnlocked(*snapshot, trainSn);
}

bool TrainModel::IsWorking(int buildingId, int trainSn) const {
  const Snapshot snapshot = GetBuildingTrain(buildingId);
  return snapshot && WorksOnOther(*snapshot, trainSn);
}

int TrainModel::GetTrainingIndex(int buildingId) const {
  const Snapshot snapshot = GetBuildingTrain(buildingId);
  if (!snapshot) return 0;
  const int sn = WorkOf(*snapshot);
  const auto found = m_TrainingIndexDict.find(sn);
  return sn == 0 || found == m_TrainingIndexDict.end() ? 0 : found->second;
}

int TrainModel::GetBuildingSkipCost(int buildingId) const {
  const Snapshot snapshot = GetBuildingTrain(buildingId);
  if (!snapshot) return 0;
  const BuildingTipModel::Timer time = GetBuildingTimeData(buildingId);
  if (IsResearchRunning(*snapshot)) {
    const auto row = ConfTrainningFormula::Get(snapshot->getResearchId());
    return row ? ProductionTiming::SkipCostOf(time, row->researchCostTime, row->researchSkipCost)
               : 0;
  }
  if (IsProductionRunning(*snapshot)) {
    const auto row = ConfTrainningFormula::Get(snapshot->getBuildId());
    return row ? ProductionTiming::SkipCostOf(time, row->produceCostTime, row->produceSkipCost) : 0;
  }
  return 0;
}

int TrainModel::GetBuildingSkipCost(int count, int skipCost, int remaining, int total) {
  return ProductionTiming::SkipCost(count, skipCost, remaining, total);
}

void TrainModel::SCBuildingTrain(const msg::SCBuildingTrain& snapshot) {
  const auto stored = std::make_shared<msg::SCBuildingTrain>(snapshot);
  m_SCBuildingTrainDict[IdOf(snapshot)] = stored;
  SetBuildingTimer(*stored);
}

void TrainModel::SCBuildingTimer(const msg::SCBuildingTimer& timer) {
  const Snapshot snapshot = GetBuildingTrain(SaturateCast<int>(timer.getId()));
  if (!snapshot) return;
  if (timer.getType() == ProductionTiming::kProductionTimer) {
    snapshot->setLeftTime(timer.getLeftTime());
    snapshot->setBuildId(timer.getBuildId());
    GuideManager& guide = GuideManager::Instance();
    if (guide.Id() == TrainGuideStep::kConfirm) guide.Next();
  } else if (timer.getType() == ProductionTiming::kResearchTimer) {
    snapshot->setResearchLeftTime(timer.getLeftTime());
    snapshot->setResearchId(timer.getBuildId());
  }
  SetBuildingTimer(*snapshot);
}

void TrainModel::SetBuildingTimer(msg::SCBuildingTrain& snapshot) {
  const int id = IdOf(snapshot);
  JobTimes times;
  if (IsResearchRunning(snapshot)) {
    const auto row = ConfTrainningFormula::Get(snapshot.getResearchId());
    if (!IsResearching(snapshot.getResearchId()))
      m_ResearchingIds.push_back(snapshot.getResearchId());
    times =
        ProductionTiming::Research(snapshot.getResearchLeftTime(), row ? row->researchCostTime : 0);
  } else if (IsProductionRunning(snapshot)) {
    const auto row = ConfTrainningFormula::Get(snapshot.getBuildId());
    times = ProductionTiming::Production(snapshot.getLeftTime(), row ? row->produceCostTime : 0);
  }
  ProductionTiming::Apply(id, m_BuildingTimeDict[id], times);
  BuildingTipModel::Instance().SetFunctionBalloon(
      id, HasFinished(snapshot) || !snapshot.getHeroIds().empty());
}

void TrainModel::SCTrainResearchComplete(const msg::SCTrainResearchComplete& push) {
  const Snapshot snapshot = GetBuildingTrain(push.getBuildingId());
  if (!snapshot || snapshot->getResearchId() <= 0 || snapshot->getResearchId() != push.getTrainSn())
    return;
  snapshot->setResearchLeftTime(0);
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::TRAIN_RESEARCH_COMPLETE, push);
}

void TrainModel::SCTrainDrawResearchItem(const msg::SCTrainDrawResearchItem& reply) {
  const int sn = reply.getTrainSn();
  std::erase(m_ResearchingIds, sn);
  for (const auto& [id, snapshot] : m_SCBuildingTrainDict) {
    UnlockResearched(*snapshot, sn);
    SetBuildingTimer(*snapshot);
  }
  WindowManager::ShowWindow(WindowType::Window_BuildTrainResearchDone, sn);
  Notify(ApplicationCMD::TRAIN_DRAW_RESEARCH, reply);
}

void TrainModel::SCTrainAddHero(const msg::SCTrainAddHero& push) {
  const Snapshot snapshot = GetBuildingTrain(push.getBuildingId());
  if (!snapshot) return;
  for (const int sn : push.getHeroIds()) snapshot->addHeroIds(sn);
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::TRAIN_ADD_HERO, push);
}

void TrainModel::SCTrainDrawHero(const msg::SCTrainDrawHero& reply) {
  const Snapshot snapshot = GetBuildingTrain(reply.getBuildingId());
  if (!snapshot) return;
  snapshot->setHeroIds(TakeCollected(
      *snapshot, snapshot->getHeroIds(), reply.getHeroIds(),
      ProductionTiming::MillisecondsLeft(GetBuildingTimeData(reply.getBuildingId()))));
  SetBuildingTimer(*snapshot);
  Notify(ApplicationCMD::TRAIN_DRAW_HERO, reply);
  WindowManager::ShowWindow(
      WindowType::Window_BuildTrainHeros,
      BuildTrainHerosParam{{reply.getHeroIds().begin(), reply.getHeroIds().end()}});
}

void TrainModel::SCTrainCancelBuild(const msg::SCTrainCancelBuild& push) {
  if (GetBuildingTrain(push.getBuildingId())) Notify(ApplicationCMD::TRAIN_CANCEL_BUILD, push);
}

void TrainModel::CSTrainResearch(int buildingId, int trainSn) {
  msg::CSTrainResearchItem request;
  request.setBuildingId(buildingId);
  request.setTrainSn(trainSn);
  Net::Send(request, true);
}

void TrainModel::CSTrainTrainHero(int buildingId, int trainSn) {
  msg::CSTrainTrainHero request;
  request.setBuildingId(buildingId);
  request.setTrainSn(trainSn);
  request.setCount(1);
  Net::Send(request, true);
}

void TrainModel::CSTrainChangeCount(int buildingId, int count) {
  msg::CSTrainChangeCount request;
  request.setBuildingId(buildingId);
  request.setCount(count);
  Net::Send(request, false);
}

void TrainModel::CSTrainDrawResearchItem(int buildingId) {
  msg::CSTrainDrawResearchItem request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void TrainModel::CSTrainDrawHero(int buildingId) {
  msg::CSTrainDrawHero request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void TrainModel::CompleteWithGems(int buildingId, bool show, const msg_base& request) const {
  ProductionTiming::FinishWithGems(
      GetBuildingSkipCost(buildingId), request,
      {Owner::Forever(), [buildingId, show] { GoShop(buildingId, show); }});
}

void TrainModel::CSCompleteTrainResearch(int buildingId, bool show) const {
  msg::CSCompleteTrainResearch request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void TrainModel::CSCompleteTrainTrainHero(int buildingId, bool show) const {
  msg::CSCompleteTrainTrainHero request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void TrainModel::CSCompleteTrain(int buildingId) const {
  const Snapshot snapshot = GetBuildingTrain(buildingId);
  if (!snapshot) return;
  if (IsResearchRunning(*snapshot)) return CSCompleteTrainResearch(buildingId, false);
  if (IsProductionRunning(*snapshot)) return CSCompleteTrainTrainHero(buildingId, false);
}

void TrainModel::CSTrainCollect(int buildingId, bool show) const {
  const Snapshot snapshot = GetBuildingTrain(buildingId);
  if (!snapshot) return;
  if (snapshot->getResearchId() > 0) return CSTrainDrawResearchItem(buildingId);
  if (snapshot->getHeroIds().empty()) return;
  if (!HeroModel::Instance().HeroBagIsEnough()) return CSTrainDrawHero(buildingId);
  OfferHeroBag(buildingId, show);
}

void TrainModel::OfferHeroBag(int buildingId, bool show) {
  const int bought = PlayerModel::Instance().BuyHeroBagAmount();
  if (bought >= std::ssize(ConfHeroBag::array())) {
    return WindowManager::ShowWindow(
        WindowType::Window_TwiceNotarize,
        TwiceNotarizeParam{.TitleID = Tr("hero_full_title_001"),
                           .InfoID = Tr("hero_full_desc_001"),
                           .OK = {Owner::Forever(),
                                  [] {
                                    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                                    OpenHeroList();
                                  }},
                           .OKID = "barracks_level_up_panel_title_001",
                           .OpenType = OpenTwiceNotarizeType::OneOK});
  }
  const auto step = NextHeroBagRow(bought);
  WindowManager::ShowWindow(
      WindowType::Window_TokTwiceNotarize,
      TokTwiceNotarizeParam{
          .TitleID = "hero_full_title_001",
          .InfoID = "hero_full_desc_001",
          .NotarizeAc = {Owner::Forever(),
                         [] {
                           WindowManager::HideWindow(WindowType::Window_TokTwiceNotarize);
                           Net::Send(msg::CSBuyHeroBag(), true);
                         }},
          .CancelAc = {Owner::Forever(),
                       [] {
                         WindowManager::HideWindow(WindowType::Window_TokTwiceNotarize);
                         OpenHeroList();
                       }},
          .NotarizeID = "hero_full_btn_002",
          .CancelID = "barracks_level_up_panel_title_001",
          .TokenIcon = "icon_resource_gem",
          .TokenNum = step ? step->costGem : 0,
          .ShopAc = {Owner::Forever(), [buildingId, show] { GoShop(buildingId, show); }}});
}

void TrainModel::GoShop(int buildingId, bool show) {
  const Action reopen(Owner::Forever(), [buildingId, show] {
    if (!show) return;
    const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
    if (!building) return;
    WindowManager::ShowWindow(WindowType::Window_BuildTrain,
                              BuildTrainParam{building->buildingId, building->level});
  });
  ShowNotEnoughGems(reopen);
}
