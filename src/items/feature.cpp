#include "items/feature.h"

#include "config/tables/conf_item.h"
#include "core/session_reset.h"
#include "hotupdate/expose.h"
#include "items/model/item_model.h"
#include "items/model/reward_record_model.h"
#include "items/model/sc_item_handler.h"

namespace {

void ExposeToScripts() {
  Expose("ItemModel.GetAllValues", [] { return ItemModel::Instance().GetAllValues(); });
  Expose("ItemModel.GetDataByKey", [](int key) { return ItemModel::Instance().GetDataByKey(key); });
  Expose("ItemModel.GetNumByID", &ItemModel::GetNumByID);
  Expose("ItemModel.HasItemData", &ItemModel::HasItemData);
  Expose("ItemModel.GetItemForTypeAndStar", &ItemModel::GetItemForTypeAndStar);
  Expose("ItemModel.ClearNewState", &ItemModel::ClearNewState);
  ExposeMethod("ID", &ItemData::ID);
  ExposeMethod("Num", &ItemData::Num);
  ExposeMethod("CanFittingNum", &ItemData::CanFittingNum);
  ExposeMethod("IsNew", &ItemData::IsNew);
  ExposeMethod("NewAmount", &ItemData::NewAmount);
  ExposeMethod("ConfItem", &ItemData::ConfItem);
}

}  // namespace

void RegisterItems() {
  MessageManger::Add<SCItemHandler>();
  ExposeToScripts();
  SessionReset::Add([] {
    ItemModel::Instance().HumanBuffDic.Clear();
    ItemModel::Instance().Clear();
    RewardRecordModel::Clear();
  });
}
