/*
 * Applies the server's troop messages to TroopModel and to the copies kept for balanced fights,
 * and plays the result of a level-up, evolution or conversion. Init replaces both stores and an
 * update changes them piece by piece, while the three growth replies show windows, conversion also
 * noting its count and time. The troops consumed by a growth come from TroopSelection, not from
 * the reply.
 */
#include "troops/model/sc_troop_handler.h"

#include "battle/model/balance_copies.h"
#include "engine/base/log.h"
#include "items/model/bag_badge.h"
#include "player/model/player_model.h"
#include "protocol/troops.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/params.h"
#include "ui/framework/window_manager.h"

namespace {

// One way of growing a troop: the animation to play, the window to close and the window that shows
// the result afterwards.
struct Growth {
  OpenTroopAnimationType animation;
  int window;
  int result_window;
};

constexpr Growth kLevelUp{OpenTroopAnimationType::TroopLevelUp, WindowType::Window_TroopLevelUp,
                          WindowType::Window_TroopLevelUpResult};
constexpr Growth kEvolution{OpenTroopAnimationType::TroopGradeUp, WindowType::Window_TroopEvolution,
                            WindowType::Window_TroopEvolutionResult};
constexpr Growth kConversion{OpenTroopAnimationType::TroopConvert, WindowType::Window_TroopConvert,
                             WindowType::Window_TroopConvertResult};

// Troops of an unknown kind are logged and left out.
TroopList Build(const auto& records) {
  TroopList troops;
  for (const msg::DTroop& record : records) {
    if (TroopPtr troop = TroopData::From(record); troop->ConfTroops) troops.push_back(troop);
  }
  return troops;
}

// The troop's copy for balanced fights, made from the record given and kept under its id.
void StoreBalanceCopy(const TroopData& record) {
  auto copy = std::make_shared<TroopData>();
  copy->CreateBalanceTroopData(record);
  BalanceCopies::Instance().BalanceTroopData.Assign(record.ID, copy);
}

// Works for both messages that have these getters. The barracks reads the two values for the level
// the next conversion needs and for its cool-down.
void NoteConversions(const auto& message) {
  PlayerModel::Instance().SetTroopTransCount(message.getTransformationCount());
  PlayerModel::Instance().SetLastTroopTransTime(message.getLastTransTime());
}

// The reply comes before the update, so the store still has the troop as it was.
void ShowGrowth(const Growth& growth, Ptr<const msg::DTroop> grown, TroopList consumed) {
  const TroopPtr troop = TroopData::From(*grown);
  // Ends before the growth window is hidden, so an unknown kind leaves it open.
  if (!troop->ConfTroops) return;
  WindowManager::HideWindow(growth.window);
  const TroopResultParam result{TroopModel::Instance()[troop->ID], troop};
  // Captures by copy, since the call comes after this function has returned and its locals are
  // gone.
  const auto show_result = [=] { WindowManager::ShowWindow(growth.result_window, result); };
  WindowManager::ShowWindow(WindowType::Window_TroopAnimation,
                            TroopAnimationParam{
                                .TroopData = troop,
                                .TroopLevelEats = std::move(consumed),
                                .OpenTroopAnimationType = growth.animation,
                                .CallBack = {&TroopSelection::Instance(), show_result},
                            });
}

}  // namespace

void SCTroopHandler::Register() {
  HOTFIX(this);
  On(OnSCTroopInit);
  On(OnSCTroopUpdate);
  On(OnSCTroopUpgrade);
  // No handler is passed, so the message type has to be named.
  On<msg::SCTroopLock>();
  On(OnSCTroopGradeUp);
  On(OnSCTroopTransform);
}

void SCTroopHandler::OnSCTroopInit(const msg::SCTroopInit& init) {
  HOTFIX(nullptr, init);
  const TroopList troops = Build(init.getTroops());
  // Kept in step with troops: ids[i] is the key of troops[i] for Load.
  std::vector<int> ids;
  for (const TroopPtr& troop : troops) {
    ids.push_back(troop->ID);
    if (troop->IsNew) RaiseBagBadge();
  }
  TroopModel::Instance().Load(ids, troops);
  NoteConversions(init);
  // Emptied first, or copies of troops that are no longer in the list would remain.
  BalanceCopies::Instance().BalanceTroopData.Clear();
  for (const int id : ids) StoreBalanceCopy(*TroopModel::Instance()[id]);
}

void SCTroopHandler::OnSCTroopUpdate(const msg::SCTroopUpdate& update) {
  HOTFIX(nullptr, update);
  TroopModel& troops = TroopModel::Instance();
  for (const TroopPtr& troop : Build(update.getAdd())) {
    troops.Add(troop->ID, troop);
    RaiseBagBadge();
    StoreBalanceCopy(*troops[troop->ID]);
  }
  for (const int id : update.getDel()) {
    // Has to come before Remove, while the store can still tell whether the troop was new.
    if (const TroopPtr troop = troops[id]; troop && troop->IsNew) LowerBagBadge();
    troops.Remove(id);
    BalanceCopies::Instance().BalanceTroopData.Remove(id);
  }
  for (const TroopPtr& troop : Build(update.getMod())) {
    // An id the store does not hold is not added to it, yet its copy is kept.
    troops.UpdateData(troop->ID, troop);
    StoreBalanceCopy(*troop);
  }
}

void SCTroopHandler::OnSCTroopUpgrade(const msg::SCTroopUpgrade& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) return;
  ShowGrowth(kLevelUp, reply.getUpgradeTroop(),
             TroopSelection::Instance().level_up.ReturnTroopDatas);
}

void SCTroopHandler::OnSCTroopGradeUp(const msg::SCTroopGradeUp& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) {
    return LogError("士兵进化失败，OnSCTroopGradeUp fail errorcode:{}", reply.getErrorCode());
  }
  ShowGrowth(kEvolution, reply.getUpdateTrooop(),
             TroopSelection::Instance().evolution.ReturnTroopDatas);
}

void SCTroopHandler::OnSCTroopTransform(const msg::SCTroopTransform& reply) {
  HOTFIX(nullptr, reply);
  if (!reply.getResult()) {
    return LogError("士兵转化失败，OnSCTroopTransform fail errorcode:{}", reply.getErrorCode());
  }
  // Noted before the windows are shown, so the count and time are kept even when ShowGrowth stops
  // at an unknown kind.
  NoteConversions(reply);
  const TroopPtr source = TroopSelection::Instance().conversion.ToBeConvertTroopData;
  // Without a selected troop, the animation gets an empty list.
  ShowGrowth(kConversion, reply.getTransformTroop(), source ? TroopList{source} : TroopList{});
}
