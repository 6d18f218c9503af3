// Finds icons by kind and name. Most callers need only the functions at the end:
//
//   SetIcon(icon_, IconType::Item, row->icon);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/icons/icon_type.h"
#include "assets/items/asset_item_manager_base.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"

class Image;
class RecordUnloadAssetsTable;

// Every lookup loads its dictionary if need be and counts a reference on it, which it notes in
// `record` when given one. A dictionary's placeholder is its sprite "<dictionary>_common".
class AssetItemManager_IconObjectDictionary final : public AssetItemManagerBase<ObjectDictionary> {
 public:
  using SpritePtr = std::shared_ptr<Sprite>;
  using SpriteCallback = Callback<void(const SpritePtr&)>;
  using Record = RecordUnloadAssetsTable;

  static AssetItemManager_IconObjectDictionary& Instance() {
    return Service<AssetItemManager_IconObjectDictionary>();
  }

  AssetItemManager_IconObjectDictionary() : AssetItemManagerBase(AssetType::IconObjectDictionary) {}

  // The sprite, else the placeholder, else null. By kind, the additional dictionary is searched
  // too.
  SpritePtr GetIconSprite(IconType type, std::string_view name, Record* record = nullptr);
  SpritePtr GetIconSprite(std::string_view dictionary, std::string_view name,
                          Record* record = nullptr);
  // The same without the placeholder.
  SpritePtr GetIconSprite1(IconType type, std::string_view name);
  SpritePtr GetIconSprite1(std::string_view dictionary, std::string_view name);

  // These wait only for an additional dictionary, and may deliver nothing. A sprite that comes late
  // is dropped if the image has been given, or asked for, another meanwhile.
  void GetIconSpriteAsync(IconType type, std::string_view name, SpriteCallback on_found,
                          Record* record = nullptr);
  void GetIconSpriteAsync(const Ref<Image>& image, IconType type, std::string_view name,
                          Record* record = nullptr);
  void GetIconSpriteAsync(const Ref<Image>& image, std::string_view dictionary,
                          std::string_view name, Record* record = nullptr);

  bool IsSpriteInDictionary(IconType type, std::string_view name);
  std::shared_ptr<ObjectDictionary> GetIconSpriteDictionary(IconType type);
  std::shared_ptr<ObjectDictionary> GetIconSpriteDictionary(std::string_view dictionary);

  // The dictionary of pictures that were added to a kind later; None or empty when it has none.
  static IconType GetIconSubType(IconType type);
  static std::string_view GetIconSubType(std::string_view dictionary);

  void UnLoadSprites(IconType type) { UnloadAsset(NameOf(type)); }
  void UnLoadSprites(std::string_view dictionary) { UnloadAsset(dictionary); }
  void UnloadSpritesForce(IconType type) { UnloadSpritesForce(NameOf(type)); }
  void UnloadSpritesForce(std::string_view dictionary);

  std::optional<std::vector<std::string>> DontRemoveByUseTimeFileNames() const override {
    return std::vector<std::string>();
  }

 private:
  Asset ToCached(const Asset& loaded) override;
  void ReleaseCached(const Asset& cached) override;

  std::shared_ptr<ObjectDictionary> Use(std::string_view dictionary, Record* record);
  void FindAsync(std::string_view dictionary, std::string_view name, SpriteCallback on_found,
                 Record* record);
};

inline AssetItemManager_IconObjectDictionary& Icons() {
  return AssetItemManager_IconObjectDictionary::Instance();
}

// Shows what GetIconSprite gives.
void SetIcon(const Ref<Image>& image, IconType type, std::string_view name,
             RecordUnloadAssetsTable* record = nullptr);
void SetIcon(const Ref<Image>& image, std::string_view dictionary, std::string_view name,
             RecordUnloadAssetsTable* record = nullptr);
