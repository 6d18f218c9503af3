#include "items/feature.h"

#include "common/common_util.h"
#include "config/tables/conf_item.h"
#include "core/session_reset.h"
#include "hotupdate/expose.h"
#include "hotupdate/expose_store.h"
#include "items/model/item_model.h"
#include "items/model/item_use.h"
#include "items/model/reward_record_model.h"
#include "items/model/sc_item_handler.h"
#include "items/params.h"
#include "items/ui/registration.h"
#include "ui/framework/ui_window.h"

namespace {

// A session that ends empties the bag until the next login fills it again; a window that reads
// it in between would read nothing, so only the refill is reported.
void WatchItems(UIView& view, const Action& on_change) {
  ItemModel& items = ItemModel::Instance();
  items.OnUpdate.Add(view.BindingOwner(), on_change);
  items.OnNumberChange.Add(view.BindingOwner(), [on_change](int) {
    if (ItemModel::Instance().IsInit()) on_change();
  });
}

void ExposeToScripts() {
  Expose("Items.OpenUseDialog",
         [](int window, int sn) { WindowManager::ShowWindow(window, UseItemParam{.itemId = sn}); });
  Expose("Items.AnswerUse", &AnswerItemUse);
  Expose("ItemModel.Watch", &WatchItems);
  ExposeStore<ItemModel>("ItemModel");
  Expose("ItemModel.GetNumByID", &ItemModel::GetNumByID);
  Expose("ItemModel.HasItemData", &ItemModel::HasItemData);
  Expose("ItemModel.GetItemForTypeAndStar", &ItemModel::GetItemForTypeAndStar);
  Expose("ItemModel.ClearNewState", &ItemModel::ClearNewState);
  // Tells the server that a badge's marks were seen, so that they stay out at the next login.
  Expose("CommonUtil.ClearRedPoint", &CommonUtil::ClearRedPoint);
  ExposeMethod("ID", &ItemData::ID);
  ExposeMethod("Num", &ItemData::Num);
  ExposeMethod("CanFittingNum", &ItemData::CanFittingNum);
  ExposeMethod("IsNew", &ItemData::IsNew);
  ExposeMethod("NewAmount", &ItemData::NewAmount);
  ExposeMethod("ConfItem", &ItemData::ConfItem);
}

}  // namespace

void RegisterItems() {
  RegisterItemsUi();
  MessageManger::Add<SCItemHandler>();
  ExposeToScripts();
  SessionReset::Add([] {
    ItemModel::Instance().HumanBuffDic.Clear();
    ItemModel::Instance().Clear();
    RewardRecordModel::Clear();
  });
}
