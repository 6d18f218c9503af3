#include "items/feature.h"

#include "core/session_reset.h"
#include "items/model/item_model.h"
#include "items/model/reward_record_model.h"

void RegisterItems() {
  SessionReset::Add([] {
    ItemModel::Instance().HumanBuffDic.Clear();
    ItemModel::Instance().Clear();
    RewardRecordModel::Clear();
  });
}
