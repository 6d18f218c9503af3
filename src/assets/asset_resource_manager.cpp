/*
 * Loads templates and sounds and makes copies of templates. Asynchronous requests for one path
 * share a record in OnAssetLoadedCBHandler: the first load to finish answers every callback
 * waiting then, and the later ones settle the reference count. The synchronous helpers find a UI
 * template by name, record it for release and pass it to Instantiate.
 */
#include "assets/asset_resource_manager.h"

#include "assets/record_unload_assets_table.h"
#include "engine/base/log.h"
#include "engine/template/template.h"

namespace {

// Gathers the callbacks that wait for a file. Every request starts a load of its own, so it also
// releases the references of the loads that nobody was left to receive.
template <class T>
class OnAssetLoadedCBHandler : public SimpleSingleton<OnAssetLoadedCBHandler<T>> {
 public:
  void AddCallBack(std::string_view path, AssetResourceManager::OnLoaded<T> on_loaded) {
    File& file = ObjCB[std::string(path)];
    ++file.loads;
    // A request without a callback only loads ahead, so its reference counts as taken and is kept.
    if (!on_loaded) ++file.references_taken;
    file.callbacks.Add(std::move(on_loaded));
  }

  void OnLoaded(const std::string& path, const Asset& asset) {
    File& file = ObjCB.at(path);
    const auto callbacks = std::move(file.callbacks);
    // Each waiting callback takes one reference and each finished load brings one. With two
    // requests and two callbacks, the first load answers both and leaves a count of 1, which the
    // second load uses up. Had only one callback been left, the second load would find 0 and be
    // unloaded.
    file.references_taken += callbacks.Count();
    const bool taken = file.references_taken > 0;
    if (taken) --file.references_taken;
    // The record is settled before the callbacks run, so one that asks for the same path again
    // does not disturb this count. `file` must not be used after the erase.
    if (--file.loads == 0) ObjCB.erase(path);
    callbacks.EmitAs(path, asset.As<T>());
    if (!taken) ResourcesManager::Instance().UnLoadResource(asset);
  }

 private:
  struct File {
    Signal<const std::shared_ptr<T>&> callbacks;
    int loads = 0;
    int references_taken = 0;
  };

  StringMap<File> ObjCB;
};

}  // namespace

template <AssetObject T>
void AssetResourceManager::AsyncLoadResources(std::string_view path, std::string_view ext,
                                              OnLoaded<T> on_loaded, AssetLoadedEvents evt) {
  using Handler = OnAssetLoadedCBHandler<T>;
  Handler& handler = Handler::Instance();
  ResourcesManager::Instance().AsyncLoadResource(path, ext, kAssetClassOf<T>, LoadPriority::eNormal,
                                                 std::string(path), {&handler, &Handler::OnLoaded},
                                                 evt);
  handler.AddCallBack(path, std::move(on_loaded));
}

// The template's body lives in this source file, so only the types instantiated here can be linked
// from elsewhere.
template void AssetResourceManager::AsyncLoadResources(std::string_view, std::string_view,
                                                       OnLoaded<Template>, AssetLoadedEvents);
template void AssetResourceManager::AsyncLoadResources(std::string_view, std::string_view,
                                                       OnLoaded<AudioClip>, AssetLoadedEvents);

Ref<Node> InstantiateUI(std::string_view name, const Ref<Node>& parent,
                        RecordUnloadAssetsTable* record) {
  const Asset loaded =
      AssetResourceManager::SyncLoadTemplate(ResourcePath::GetUITemplatePath(name));
  if (!loaded) LogError("There is no UI template \"{}\"", name);
  if (record) record->AddUnloadTemplate(loaded);
  return Instantiate(loaded, parent);
}

// Only the first call for a name loads and records the template; later ones just copy it. A
// failure is not remembered, so the next call tries again.
Ref<Node> HeldTemplates::InstantiateUI(std::string_view name, const Ref<Node>& parent,
                                       RecordUnloadAssetsTable& record) {
  auto found = loaded_.find(name);
  if (found == loaded_.end()) {
    const Asset loaded =
        AssetResourceManager::SyncLoadTemplate(ResourcePath::GetUITemplatePath(name));
    if (!loaded) {
      LogError("There is no UI template \"{}\"", name);
      return nullptr;
    }
    record.AddUnloadTemplate(loaded);
    found = loaded_.emplace(name, loaded).first;
  }
  return Instantiate(found->second, parent);
}

Ref<Node> Instantiate(const Asset& loaded, const Ref<Node>& parent) {
  const auto source = loaded.As<Template>();
  // An asset of another type gives an empty node, just as a null one does.
  return source ? source->Instantiate(parent) : nullptr;
}
