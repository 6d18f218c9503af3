/*
 * Finds icon sprites in dictionaries that are loaded as atlases and cached as ObjectDictionary.
 * Some kinds have an additional dictionary, which is tried when the main one lacks the name.
 * GetIconSprite falls back to a placeholder, while GetIconSprite1 gives null for a miss. The async
 * calls still fetch the main dictionary within the call, and wait just for an additional one. A
 * record, when given, notes the dictionary that was asked for, so that it can be unloaded.
 */
#include "assets/icons/icon_dictionaries.h"

#include <utility>

#include "assets/icons/object_dictionary.h"
#include "assets/record_unload_assets_table.h"
#include "engine/graphics/image.h"
#include "engine/template/atlas.h"

namespace {

using Manager = AssetItemManager_IconObjectDictionary;

// The main kind stands first and its addition second; both GetIconSubType overloads search this
// table, so a new pair needs just a row here.
constexpr std::pair<IconType, IconType> kAdditionalKinds[] = {
    {IconType::HeroIcon, IconType::HeroIconAdd},
    {IconType::HeroSkillIcon, IconType::HeroSkillIconAdd},
    {IconType::HeroPhoto, IconType::HeroPhotoAdd},
    {IconType::HeroBreakThrough, IconType::HeroBreakThroughAdd},
};

Manager::SpritePtr SpriteOrPlaceholder(const ObjectDictionary& sprites, std::string_view dictionary,
                                       std::string_view name) {
  if (Manager::SpritePtr sprite = sprites[name]) return sprite;
  // For a dictionary named Foo this is Foo_common; the result is null when that is missing too.
  return sprites[std::string(dictionary) + "_common"];
}

}  // namespace

Manager::SpritePtr Manager::GetIconSprite(IconType type, std::string_view name, Record* record) {
  const auto main = Use(NameOf(type), record);
  if (!main) return nullptr;
  if (const IconType added = GetIconSubType(type);
      added != IconType::None && !main->IsContainsKey(name)) {
    // If the additional dictionary can't be had, the main one's placeholder is used.
    if (const auto additional = GetIconSpriteDictionary(added)) {
      return SpriteOrPlaceholder(*additional, NameOf(added), name);
    }
  }
  return SpriteOrPlaceholder(*main, NameOf(type), name);
}

Manager::SpritePtr Manager::GetIconSprite(std::string_view dictionary, std::string_view name,
                                          Record* record) {
  const auto sprites = Use(dictionary, record);
  return sprites ? SpriteOrPlaceholder(*sprites, dictionary, name) : nullptr;
}

Manager::SpritePtr Manager::GetIconSprite1(IconType type, std::string_view name) {
  const auto main = GetIconSpriteDictionary(type);
  if (!main) return nullptr;
  if (SpritePtr sprite = (*main)[name]) return sprite;
  // Goes on by name, and that overload looks in a single dictionary, so the search ends after the
  // additional one.
  return GetIconSprite1(GetIconSubType(NameOf(type)), name);
}

Manager::SpritePtr Manager::GetIconSprite1(std::string_view dictionary, std::string_view name) {
  const auto sprites = GetIconSpriteDictionary(dictionary);
  return sprites ? (*sprites)[name] : nullptr;
}

void Manager::GetIconSpriteAsync(IconType type, std::string_view name, SpriteCallback on_found,
                                 Record* record) {
  FindAsync(NameOf(type), name, std::move(on_found), record);
}

void Manager::GetIconSpriteAsync(const Ref<Image>& image, IconType type, std::string_view name,
                                 Record* record) {
  GetIconSpriteAsync(image, NameOf(type), name, record);
}

void Manager::GetIconSpriteAsync(const Ref<Image>& image, std::string_view dictionary,
                                 std::string_view name, Record* record) {
  // A new revision, which outdates any earlier request for this image.
  image->SetSprite(image->GetSprite());
  const auto show = [image, revision = image->SpriteRevision()](const SpritePtr& sprite) {
    // A request made at revision 5 finds 6 after the next one, and its late answer is dropped.
    if (image->SpriteRevision() == revision) image->SetSprite(sprite);
  };
  // The image is the callback's owner, as the answer may come after it is gone.
  FindAsync(dictionary, name, {image, show}, record);
}

bool Manager::IsSpriteInDictionary(IconType type, std::string_view name) {
  // Asks by name, so a sprite that is just in the additional dictionary doesn't count.
  return GetIconSprite1(NameOf(type), name) != nullptr;
}

std::shared_ptr<ObjectDictionary> Manager::GetIconSpriteDictionary(IconType type) {
  return GetAssetItem(NameOf(type));
}

std::shared_ptr<ObjectDictionary> Manager::GetIconSpriteDictionary(std::string_view dictionary) {
  return GetAssetItem(dictionary);
}

IconType Manager::GetIconSubType(IconType type) {
  for (const auto& [main, additional] : kAdditionalKinds) {
    if (main == type) return additional;
  }
  return IconType::None;
}

std::string_view Manager::GetIconSubType(std::string_view dictionary) {
  for (const auto& [main, additional] : kAdditionalKinds) {
    if (NameOf(main) == dictionary) return NameOf(additional);
  }
  return {};
}

void Manager::UnloadSpritesForce(std::string_view dictionary) {
  // References still counted are dropped before the unload, whoever holds them.
  if (const auto item = Find(dictionary)) item->clearReferenceCount();
  UnloadAsset(dictionary);
}

Asset Manager::ToCached(const Asset& loaded) {
  const auto sprites = std::make_shared<ObjectDictionary>();
  // The loaded asset must be an Atlas. It is kept in AssetObj beside its sprites, and Init runs
  // once both are set.
  sprites->Objects = loaded.As<Atlas>()->Sprites();
  sprites->AssetObj = loaded;
  sprites->Init();
  return sprites;
}

// Takes what ToCached made, not the loaded atlas.
void Manager::ReleaseCached(const Asset& cached) { cached.As<ObjectDictionary>()->Destroy(); }

std::shared_ptr<ObjectDictionary> Manager::Use(std::string_view dictionary, Record* record) {
  auto sprites = GetIconSpriteDictionary(dictionary);
  // A dictionary that couldn't be had isn't recorded.
  if (sprites && record) record->AddUnloadSprite(dictionary);
  return sprites;
}

// Answers within the call unless the additional dictionary has to be loaded first. No answer comes
// when the main dictionary can't be had, when that load fails, or when a cached additional
// dictionary lacks the name, so a caller can't wait on on_found.
void Manager::FindAsync(std::string_view dictionary, std::string_view name, SpriteCallback on_found,
                        Record* record) {
  const auto main = Use(dictionary, record);
  if (!main) return;
  const std::string_view added = GetIconSubType(dictionary);
  if (added.empty() || main->IsContainsKey(name)) {
    on_found(SpriteOrPlaceholder(*main, dictionary, name));
  } else if (const auto cached = Find(added)) {
    if (const SpritePtr sprite = (*cached->Obj.As<ObjectDictionary>())[name]) on_found(sprite);
  } else {
    // The name is copied, since the caller's view may be gone when the load ends.
    const auto deliver = [this, on_found, name = std::string(name)](const LoadAssetItem& loaded) {
      // FileName serves as the dictionary's name here, so a miss gives the additional dictionary's
      // placeholder.
      if (loaded.Obj) on_found(GetIconSprite(loaded.FileName, name));
    };
    LoadOneAssetItemAsync(added, {on_found.GetOwner(), deliver});
  }
}

void SetIcon(const Ref<Image>& image, IconType type, std::string_view name,
             RecordUnloadAssetsTable* record) {
  // A null result is set too, and setting it outdates a pending async request for the image.
  image->SetSprite(Icons().GetIconSprite(type, name, record));
}

void SetIcon(const Ref<Image>& image, std::string_view dictionary, std::string_view name,
             RecordUnloadAssetsTable* record) {
  image->SetSprite(Icons().GetIconSprite(dictionary, name, record));
}
