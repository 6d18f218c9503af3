/*
 * Answers questions about the training grounds, applies the server's messages about them and sends
 * the player's requests. The grounds' state is held in m_Buildings: the SC handlers update it and
 * then tell listeners or open a window, and the getters read it. The CS methods never change it,
 * so a request has no visible effect on the state until the server answers. Finishing early passes
 * through CompleteWithGems, and collecting through CSTrainCollect, which may offer more room for
 * heroes in place of collecting them.
 */
#include "production/model/train_model.h"

#include <algorithm>

#include "common/gem_dialogs.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_trainning_formula.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/numeric.h"
#include "heroes/model/hero_model.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "production/model/production_timing.h"
#include "production/model/unit_buildings.inl"
#include "production/params.h"
#include "protocol/buildings.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

void OpenHeroList() { WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST); }

}  // namespace

// Defaulted here because the header of a model like this sees the messages only as forward
// declarations, while this file includes them whole.
TrainModel::TrainModel() = default;
TrainModel::~TrainModel() = default;

// Also stores where each formula stands in the list, which is why it is not const;
// GetTrainingIndex depends on those positions.
TrainModel::Formulas TrainModel::GetConfTrainningFormulas(int level) {
  HOTFIX_RETURN(this, level);
  return m_Buildings.Shown(level);
}

TrainModel::Snapshot TrainModel::GetBuildingTrain(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  return m_Buildings.Get(buildingId);
}

BuildingTipModel::Timer TrainModel::GetBuildingTimeData(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  return m_Buildings.Time(buildingId);
}

// Takes no building. TrainData's state asks this only after ruling out research of the formula in
// its own ground, so true there means that another ground has it.
bool TrainModel::IsResearching(int trainSn) const {
  HOTFIX_RETURN(this, trainSn);
  return m_Buildings.IsResearching(trainSn);
}

// TrainData's state reads false as free to research, which holds only because it has asked
// IsResearching first.
bool TrainModel::IsResearchComplete(int buildingId, int trainSn) const {
  HOTFIX_RETURN(this, buildingId, trainSn);
  return m_Buildings.IsResearchComplete(buildingId, trainSn);
}

bool TrainModel::IsWorking(int buildingId, int trainSn) const {
  HOTFIX_RETURN(this, buildingId, trainSn);
  return m_Buildings.IsWorking(buildingId, trainSn);
}

int TrainModel::GetTrainingIndex(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  return m_Buildings.WorkIndex(buildingId);
}

// The price for the building's current job, at the moment of the call; it falls as the job runs,
// so callers should ask again and not keep it.
int TrainModel::GetBuildingSkipCost(int buildingId) const {
  HOTFIX_RETURN(nullptr, buildingId);
  return m_Buildings.SkipCost(buildingId);
}

int TrainModel::GetBuildingSkipCost(int count, int skipCost, int remaining, int total) {
  HOTFIX_RETURN(nullptr, count, skipCost, remaining, total);
  return ProductionTiming::SkipCost(count, skipCost, remaining, total);
}

void TrainModel::SCBuildingTrain(const msg::SCBuildingTrain& snapshot) {
  HOTFIX(this, snapshot);
  m_Buildings.Store(snapshot);
}

void TrainModel::SCBuildingTimer(const msg::SCBuildingTimer& timer) {
  HOTFIX(this, timer);
  m_Buildings.ApplyTimer(timer);
}

void TrainModel::SCTrainResearchComplete(const msg::SCTrainResearchComplete& push) {
  HOTFIX(this, push);
  // The event depends on the result: when FinishResearch returns false, listeners are not told.
  if (m_Buildings.FinishResearch(push.getBuildingId(), push.getTrainSn()))
    Notify(ApplicationCMD::TRAIN_RESEARCH_COMPLETE, push);
}

void TrainModel::SCTrainDrawResearchItem(const msg::SCTrainDrawResearchItem& reply) {
  HOTFIX(this, reply);
  // Only the formula is passed, no building, and no result is checked, so the window and the event
  // follow every reply.
  m_Buildings.UnlockEverywhere(reply.getTrainSn());
  WindowManager::ShowWindow(WindowType::Window_BuildTrainResearchDone, reply.getTrainSn());
  Notify(ApplicationCMD::TRAIN_DRAW_RESEARCH, reply);
}

void TrainModel::SCTrainAddHero(const msg::SCTrainAddHero& push) {
  HOTFIX(this, push);
  // The heroes join those that wait in the ground; they are not collected until the player asks
  // through CSTrainCollect.
  if (m_Buildings.AddOutputs(push.getBuildingId(), push.getHeroIds()))
    Notify(ApplicationCMD::TRAIN_ADD_HERO, push);
}

void TrainModel::SCTrainDrawHero(const msg::SCTrainDrawHero& reply) {
  HOTFIX(this, reply);
  // On false neither the event nor the window of heroes follows. On true the listeners are told
  // before the window opens.
  if (!m_Buildings.TakeOutputs(reply.getBuildingId(), reply.getHeroIds())) return;
  Notify(ApplicationCMD::TRAIN_DRAW_HERO, reply);
  WindowManager::ShowWindow(
      WindowType::Window_BuildTrainHeros,
      BuildTrainHerosParam{{reply.getHeroIds().begin(), reply.getHeroIds().end()}});
}

void TrainModel::SCTrainCancelBuild(const msg::SCTrainCancelBuild& push) {
  HOTFIX(this, push);
  // The snapshot serves only as a check that the ground is known. It is not changed here, and
  // listeners get the push itself.
  if (GetBuildingTrain(push.getBuildingId())) Notify(ApplicationCMD::TRAIN_CANCEL_BUILD, push);
}

void TrainModel::CSTrainResearch(int buildingId, int trainSn) {
  HOTFIX(nullptr, buildingId, trainSn);
  msg::CSTrainResearchItem request;
  request.setBuildingId(buildingId);
  request.setTrainSn(trainSn);
  Net::Send(request, true);
}

void TrainModel::CSTrainTrainHero(int buildingId, int trainSn) {
  HOTFIX(nullptr, buildingId, trainSn);
  msg::CSTrainTrainHero request;
  request.setBuildingId(buildingId);
  request.setTrainSn(trainSn);
  // A new production starts with one hero; CSTrainChangeCount sets any other number.
  request.setCount(1);
  Net::Send(request, true);
}

void TrainModel::CSTrainChangeCount(int buildingId, int count) {
  HOTFIX(nullptr, buildingId, count);
  msg::CSTrainChangeCount request;
  request.setBuildingId(buildingId);
  request.setCount(count);
  // Sent without waiting for a reply, unlike the other requests here, so several changes of the
  // count can follow each other quickly.
  Net::Send(request, false);
}

void TrainModel::CSTrainDrawResearchItem(int buildingId) {
  HOTFIX(nullptr, buildingId);
  msg::CSTrainDrawResearchItem request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void TrainModel::CSTrainDrawHero(int buildingId) {
  HOTFIX(nullptr, buildingId);
  msg::CSTrainDrawHero request;
  request.setBuildingId(buildingId);
  Net::Send(request, true);
}

void TrainModel::CompleteWithGems(int buildingId, bool show, const msg_base& request) const {
  HOTFIX(this, buildingId, show, request);
  // The question names the formula of the job: researched, or its heroes trained.
  const Snapshot snapshot = GetBuildingTrain(buildingId);
  const bool research = m_Buildings.IsResearchRunning(buildingId);
  // Follows the same flag as the question's text, so the name and the wording describe the same
  // job. Without a snapshot the number is 0; when no formula is found, the name stays empty and
  // the general question is asked.
  const int sn = !snapshot ? 0 : research ? snapshot->getResearchId() : snapshot->getBuildId();
  const auto formula = ConfTrainningFormula::Get(sn);
  const GemQuestion question = FinishQuestion(
      research ? "training_ground_research_gem_question" : "training_ground_train_gem_question",
      formula ? Tr(formula->trainningName) : std::string());
  // The callbacks capture the building's number and no snapshot, so the price is worked out anew
  // each time from the state of that moment.
  ProductionTiming::FinishWithGems(
      {Owner::Forever(), [buildingId] { return Instance().GetBuildingSkipCost(buildingId); }},
      request, question, {Owner::Forever(), [buildingId, show] { GoShop(buildingId, show); }});
}

void TrainModel::CSCompleteTrainResearch(int buildingId, bool show) const {
  HOTFIX(this, buildingId, show);
  // A local is enough, since FinishWithGems copies the request before it returns.
  msg::CSCompleteTrainResearch request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void TrainModel::CSCompleteTrainTrainHero(int buildingId, bool show) const {
  HOTFIX(this, buildingId, show);
  msg::CSCompleteTrainTrainHero request;
  request.setBuildingId(buildingId);
  CompleteWithGems(buildingId, show, request);
}

void TrainModel::CSCompleteTrain(int buildingId) const {
  HOTFIX(this, buildingId);
  // Research is checked first and returns, so a single call never asks about both jobs. When
  // nothing runs, nothing is asked.
  if (m_Buildings.IsResearchRunning(buildingId)) return CSCompleteTrainResearch(buildingId, false);
  if (m_Buildings.IsProductionRunning(buildingId)) CSCompleteTrainTrainHero(buildingId, false);
}

void TrainModel::CSTrainCollect(int buildingId, bool show) const {
  HOTFIX(this, buildingId, show);
  const Snapshot snapshot = GetBuildingTrain(buildingId);
  if (!snapshot) return;
  // Research takes precedence over waiting heroes, which then need a second call. No check is made
  // that the research has ended; the server decides.
  if (snapshot->getResearchId() > 0) return CSTrainDrawResearchItem(buildingId);
  if (snapshot->getHeroIds().empty()) return;
  // The branch decides how to read this call: on false the heroes are requested, on true no
  // request goes out and the player is offered a larger hero bag.
  if (!HeroModel::Instance().HeroBagIsEnough()) return CSTrainDrawHero(buildingId);
  OfferHeroBag(buildingId, show);
}

void TrainModel::OfferHeroBag(int buildingId, bool show) {
  HOTFIX(nullptr, buildingId, show);
  const int bought = PlayerModel::Instance().BuyHeroBagAmount();
  // The table has one row for each purchase. With 5 rows, 4 bought still leads to an offer, while
  // 5 bought leads to a notice whose one button opens the hero list.
  if (bought >= std::ssize(ConfHeroBag::array())) {
    return WindowManager::ShowWindow(
        WindowType::Window_TwiceNotarize,
        TwiceNotarizeParam{.TitleID = Tr("hero_full_title_001"),
                           .InfoID = Tr("hero_full_desc_001"),
                           .OK = {Owner::Forever(),
                                  [] {
                                    // The dialog is closed by its own callback, before the list
                                    // opens, so that it does not stay on screen with it.
                                    WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                                    OpenHeroList();
                                  }},
                           .OKID = "barracks_level_up_panel_title_001",
                           .OpenType = OpenTwiceNotarizeType::OneOK});
  }
  // The row gives the price shown in the dialog; without a row that price is 0.
  const auto step = NextHeroBagRow(bought);
  WindowManager::ShowWindow(
      WindowType::Window_TokTwiceNotarize,
      TokTwiceNotarizeParam{
          .TitleID = "hero_full_title_001",
          .InfoID = "hero_full_desc_001",
          .NotarizeAc = {Owner::Forever(),
                         [] {
                           WindowManager::HideWindow(WindowType::Window_TokTwiceNotarize);
                           // Buys the room and nothing more: the heroes stay in the ground until
                           // the player collects again.
                           Net::Send(msg::CSBuyHeroBag(), true);
                         }},
          .CancelAc = {Owner::Forever(),
                       [] {
                         WindowManager::HideWindow(WindowType::Window_TokTwiceNotarize);
                         // Declining also leads to the hero list, where the player can look
                         // through the heroes already held.
                         OpenHeroList();
                       }},
          .NotarizeID = "hero_full_btn_002",
          .CancelID = "barracks_level_up_panel_title_001",
          .TokenIcon = "icon_resource_gem",
          .TokenNum = step ? step->costGem : 0,
          .ShopAc = {Owner::Forever(), [buildingId, show] { GoShop(buildingId, show); }}});
}

// Shared by the finish question and the hero bag offer. The callback is handed over even when show
// is false, and then does nothing.
void TrainModel::GoShop(int buildingId, bool show) {
  HOTFIX(nullptr, buildingId, show);
  const Action reopen(Owner::Forever(), [buildingId, show] {
    if (!show) return;
    // Read when the callback runs, so the reopened window gets the ground's level at that time; a
    // ground that no longer exists opens nothing.
    const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
    if (!building) return;
    WindowManager::ShowWindow(WindowType::Window_BuildTrain,
                              BuildTrainParam{building->buildingId, building->level});
  });
  ShowNotEnoughGems(reopen);
}

// Together with the two methods below, this ties the shared template to the hero list of the
// snapshot. It returns a reference into the snapshot, valid only while that lives.
const google::protobuf::RepeatedField<int32_t>& TrainBuildings::Outputs(const Snapshot& snapshot) {
  return snapshot.getHeroIds();
}

// Replaces the whole list, where AddOutput appends one hero and keeps the rest.
void TrainBuildings::SetOutputs(Snapshot& snapshot, const std::vector<int>& sns) {
  HOTFIX(nullptr, snapshot, sns);
  snapshot.setHeroIds(sns);
}

void TrainBuildings::AddOutput(Snapshot& snapshot, int sn) {
  HOTFIX(nullptr, snapshot, sn);
  snapshot.addHeroIds(sn);
}

// Generates the template's code for the training ground from the bodies in the included .inl.
template class UnitBuildings<TrainBuildings>;

int TrainModel::TrainMaxLevel() const {
  HOTFIX_RETURN(this);
  return m_Buildings.MaxLevel();
}

bool TrainModel::HasPreviewRow(int level) const {
  HOTFIX_RETURN(this, level);
  // The list already reaches two levels ahead, so a farther row exists only beyond that: with a
  // top level of 12, level 9 gives 11 < 12 and true, level 10 gives false.
  return level + 2 < TrainMaxLevel();
}
