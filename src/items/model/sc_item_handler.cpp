/*
 * Applies the server's item messages to ItemModel and adjusts the bag's red dot alongside. The
 * first message sets the dot to the number of unseen items; later changes move it one item at a
 * time. Notifications of a change go out once the bag holds it, so that listeners can read the new
 * state.
 */
#include "items/model/sc_item_handler.h"

#include "battle/model/raids_model.h"
#include "core/notification_manager.h"
#include "items/model/bag_badge.h"
#include "items/model/item_model.h"
#include "protocol/items.pb.h"
#include "script/hot_fix.h"

namespace {

ItemPtr Build(const msg::DItemInfo& info) {
  auto item = std::make_shared<ItemData>();
  item->InitData(info);
  return item;
}

bool IsUnseen(const ItemPtr& item) { return item && (item->NewAmount != 0 || item->IsNew); }

void AnnounceTalentOrbs(const ItemData& item) {
  if (item.Is(ItemCategory::kMaterial, ItemUseType::kTalentOrb))
    Notify(ApplicationCMD::BagItemRefresh);
}

void AnnounceSpentPass(int sn) {
  constexpr int kTournamentPass = 4006;
  constexpr int kBalancePass = 4008;
  if (sn == kTournamentPass && RaidsModel::Instance().mSCRaidContestInit) {
    Notify(ApplicationCMD::TournamentItemChange);
  } else if (sn == kBalancePass && RaidsBalanceModel::Instance().mSCRaceBalanceInit) {
    Notify(ApplicationCMD::BalanceItemChange);
  }
}

}  // namespace

void SCItemHandler::Register() {
  HOTFIX(this);
  On(OnSCItemInit);
  On(OnSCItemChange);
  On<msg::SCItemUse>();
  On<msg::SCTeamItemInit>();
  On<msg::SCTeamItemEdit>();
  On(OnSCUseItemResChange);
}

void SCItemHandler::OnSCItemInit(const msg::SCItemInit& init) {
  HOTFIX(nullptr, init);
  std::vector<int> sns;
  std::vector<ItemPtr> items;
  for (const msg::DItemInfo& info : init.getItems()) {
    sns.push_back(info.getSn());
    items.push_back(Build(info));
  }
  RedDotManager::Instance().SetPoint(RedDotType::Bag, std::ranges::count_if(items, IsUnseen));
  ItemModel::Instance().Load(sns, items);
}

void SCItemHandler::OnSCItemChange(const msg::SCItemChange& change) {
  HOTFIX(nullptr, change);
  ItemModel& bag = ItemModel::Instance();
  for (const msg::DItemInfo& info : change.getAdd()) {
    const ItemPtr item = Build(info);
    bag.Add(item->ID, item);
    RaiseBagBadge();
    AnnounceTalentOrbs(*item);
  }
  for (const int sn : change.getDel()) {
    // Has to be asked before Remove, while the bag still holds the old item. A null item counts as
    // seen.
    if (IsUnseen(bag[sn])) LowerBagBadge();
    bag.Remove(sn);
  }
  for (const msg::DItemInfo& info : change.getMod()) {
    // The old state is taken off the badge before the new one is counted. An unseen item that
    // gains more units goes down and up by one, and so still counts once.
    if (IsUnseen(bag[info.getSn()])) LowerBagBadge();
    const ItemPtr item = Build(info);
    bag.UpdateData(item->ID, item);
    if (item->NewAmount != 0) RaiseBagBadge();
    AnnounceTalentOrbs(*item);
  }
  Notify(ApplicationCMD::SCItemChange);
  // Waits until all removals and modifications are in the bag. A pass is announced when its entry
  // is deleted, not when its amount merely changes.
  for (const int sn : change.getDel()) AnnounceSpentPass(sn);
}

void SCItemHandler::OnSCUseItemResChange(const msg::SCUseItemResChange& change) {
  HOTFIX(nullptr, change);
  Notify(ApplicationCMD::SCUseItemResChange, change);
}
