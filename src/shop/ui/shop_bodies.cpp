/*
 * Loads a skeleton body by name and puts it in a holder, replacing what stood there, then hands
 * its skeleton to the caller. An empty name just clears the holder, without calling back.
 */
#include "shop/ui/shop_bodies.h"

#include "assets/asset_resource_manager.h"
#include "assets/items/asset_item_managers.h"
#include "assets/items/load_asset_item.h"
#include "assets/record_unload_assets_table.h"
#include "engine/animation/skeleton_body.h"

void ShowBody(const Ref<Node>& holder, const std::string& name, Owner owner,
              RecordUnloadAssetsTable& unload, BodyPlacement placement,
              std::function<void(const Ref<SkeletonBody>&)> then) {
  holder->DestroyChildren();
  if (name.empty()) return;
  AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(
      name, {owner, [holder, name, &unload, placement, then](const LoadAssetItem& loaded) {
               // The holder may be gone by the time the load ends. The unload table is captured by
               // reference, so it must outlive the owner's callbacks.
               if (!loaded.Obj || !holder || loaded.FileName != name) return;
               if (loaded.Item) loaded.Item->increaseReferenceCount();
               unload.AddUnloadAssetItem(loaded.Obj);
               // Cleared again, because two overlapping calls would otherwise leave two bodies.
               holder->DestroyChildren();
               const Ref<Node> body = Instantiate(loaded.Obj, holder);
               body->SetScale(Vec2{placement.scale});
               body->SetLocalPosition(placement.position);
               const Ref<SkeletonBody> skeleton = body->GetInChildren<SkeletonBody>();
               if (skeleton) {
                 placement.animation.empty()
                     ? skeleton->SetFrozen(true)
                     : static_cast<void>(skeleton->Play(placement.animation, true));
               }
               // Receives a null skeleton when the body has none.
               if (then) then(skeleton);
             }});
}
