// The front door for templates and sounds. Most callers need only the functions at the end:
//
//   Ref<Node> cell = InstantiateUI("Window_Hero/HeroItem", content, &record);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/loading/resource_path.h"
#include "assets/loading/resources_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"

class RecordUnloadAssetsTable;

// Whoever is given an asset releases it through the resource manager or an unload record.
struct AssetResourceManager {
  template <class T>
  using OnLoaded = Callback<void(const std::shared_ptr<T>&)>;

  static std::shared_ptr<Template> SyncLoadTemplate(std::string_view path) {
    return SyncLoadResources<Template>(path, kTemplateExtension);
  }
  template <AssetObject T>
  static std::shared_ptr<T> SyncLoadResources(std::string_view path, std::string_view ext,
                                              AssetLoadedEvents evt = AssetLoadedEvents::none) {
    return ResourcesManager::Instance().LoadResource<T>(path, ext, evt);
  }

  // All who wait for one path are answered together, with null when it cannot be loaded.
  static void AsyncLoadTemplate(std::string_view path, OnLoaded<Template> on_loaded) {
    AsyncLoadResources<Template>(path, kTemplateExtension, std::move(on_loaded));
  }
  static void AsyncLoadAudio(std::string_view path, OnLoaded<AudioClip> on_loaded) {
    AsyncLoadResources<AudioClip>(path, kAudioExtension, std::move(on_loaded));
  }
  // T is Template or AudioClip. Without a callback the asset is only loaded ahead of its use.
  template <AssetObject T>
  static void AsyncLoadResources(std::string_view path, std::string_view ext, OnLoaded<T> on_loaded,
                                 AssetLoadedEvents evt = AssetLoadedEvents::none);
};

// A copy of the UI template of that name; empty, with an error line, when there is none.
Ref<Node> InstantiateUI(std::string_view name, const Ref<Node>& parent = nullptr,
                        RecordUnloadAssetsTable* record = nullptr);

// A copy of a loaded template, such as a LoadAssetItem's Obj; empty when it is not one.
Ref<Node> Instantiate(const Asset& loaded, const Ref<Node>& parent = nullptr);

// For a window that is kept between showings and makes its rows again at each: a template is
// loaded, and recorded for release, the first time it is asked for, and copied from then on.
// The record is the window's own, emptied only when the window is gone.
class HeldTemplates {
 public:
  // Empty, with an error line, when there is no template of that name.
  Ref<Node> InstantiateUI(std::string_view name, const Ref<Node>& parent,
                          RecordUnloadAssetsTable& record);

 private:
  StringMap<Asset> loaded_;
};
