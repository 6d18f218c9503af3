#include "assets/loading/resources_manager.h"

#include <stdexcept>

#include "assets/loading/ab_resources_loader.h"
#include "assets/loading/asset_data_base_loader.h"
#include "config/game_config.h"
#include "engine/base/guard.h"

namespace {

constexpr std::size_t kIdleProcessors = 50;

}  // namespace

// Waits for one result on behalf of a callback.
class ResourcesManager::AyncLoadProcessor final : public IAsyncObject {
 public:
  void reset() {
    CancelAllWaitResources();
    loadedCB = nullptr;
    item = {};
  }

  LoadAssetCallback loadedCB;
  LoadAssetItem item;

 private:
  void updateForItem(const PendingAsset& result) override {
    if (loadedCB) {
      item.Obj = result->asset;
      ResourcesManager::Instance().RecycleLoader(result);
      Guarded("asset load", [this] { loadedCB(item); });
    } else {
      result->on_abandoned(result);
    }
    m_isReady = true;
  }

  void updateForBadResource(const PendingAsset& result) override {
    LogError("async load resources failed {0}", result->m_relativeFile);
    updateForItem(result);
  }
};

ResourcesManager::ResourcesManager() : asyncLoadProcessorPool(kIdleProcessors) {}

ResourcesManager::~ResourcesManager() = default;

void ResourcesManager::Init(LoadAssetMode mode, std::string inner_path, std::string outer_path,
                            int max_loading_count) {
  if (mode == LoadAssetMode::Editor) {
    m_resLoader = std::make_unique<AssetDataBaseLoader>();
  } else {
    m_resLoader = std::make_unique<ABResourcesLoader>();
  }
  m_resLoader->Init(std::move(inner_path), std::move(outer_path), max_loading_count);
}

void ResourcesManager::ReloadManifest() {
  if (m_resLoader) m_resLoader->ReloadManifest();
}

Asset ResourcesManager::LoadResource(std::string_view path, std::string_view ext,
                                     AssetClass asset_class, AssetLoadedEvents evt) {
  return Loader().LoadResources(path, ext, asset_class, evt);
}

std::shared_ptr<Template> ResourcesManager::LoadSceneObject(std::string_view path,
                                                            AssetLoadedEvents evt) {
  return LoadResource<Template>(path, kTemplateExtension, evt);
}

std::shared_ptr<Material> ResourcesManager::LoadMaterial(std::string_view path) {
  return LoadResource<Material>(path, kMaterialExtension);
}

std::shared_ptr<Sprite> ResourcesManager::LoadSprite(std::string_view path, std::string_view ext,
                                                     std::string_view atlas,
                                                     AssetLoadedEvents evt) {
  return Loader().LoadSpriteFromAtlas(path, ext, atlas, evt).As<Sprite>();
}

PendingAsset ResourcesManager::AsyncLoadResource(std::string_view path, std::string_view ext,
                                                 AssetClass asset_class, LoadPriority priority,
                                                 AssetLoadedEvents evt) {
  return Loader().AsyncLoadResources(path, ext, asset_class, priority, evt);
}

PendingAsset ResourcesManager::AsyncLoadSceneObject(std::string_view path, LoadPriority priority,
                                                    AssetLoadedEvents evt) {
  return AsyncLoadResource(path, kTemplateExtension, AssetClass::Template, priority, evt);
}

PendingAsset ResourcesManager::AsyncLoadMaterial(std::string_view path, LoadPriority priority) {
  return AsyncLoadResource(path, kMaterialExtension, AssetClass::Material, priority);
}

PendingAsset ResourcesManager::AsyncLoadSprite(std::string_view path, std::string_view ext,
                                               std::string_view atlas, LoadPriority priority,
                                               AssetLoadedEvents evt) {
  return Loader().AsyncLoadSpriteFromAtlas(path, ext, atlas, priority, evt);
}

int ResourcesManager::AsyncLoadResource(std::string_view path, std::string_view ext,
                                        AssetClass asset_class, LoadAssetItem item,
                                        LoadPriority priority, LoadAssetCallback on_loaded,
                                        AssetLoadedEvents evt) {
  return Process(AsyncLoadResource(path, ext, asset_class, priority, evt), std::move(item),
                 std::move(on_loaded));
}

int ResourcesManager::AsyncLoadResource(std::string_view path, std::string_view ext,
                                        AssetClass asset_class, LoadPriority priority,
                                        std::string file_name, NamedAssetCallback on_loaded,
                                        AssetLoadedEvents evt) {
  const auto pass_on = [on_loaded](const LoadAssetItem& item) {
    on_loaded(item.FileName, item.Obj);
  };
  return Process(AsyncLoadResource(path, ext, asset_class, priority, evt),
                 {.FileName = std::move(file_name)}, {on_loaded.GetOwner(), pass_on});
}

int ResourcesManager::AsyncLoadSprite(std::string_view path, std::string_view ext,
                                      std::string_view atlas, LoadAssetItem item,
                                      LoadAssetCallback on_loaded, LoadPriority priority,
                                      AssetLoadedEvents evt) {
  return Process(AsyncLoadSprite(path, ext, atlas, priority, evt), std::move(item),
                 std::move(on_loaded));
}

void ResourcesManager::CancelAsyncLoadProcessor(int id) {
  if (IsLoadPending(id)) _idToProcessor.at(id)->CancelAllWaitResources();
}

bool ResourcesManager::IsLoadPending(int id) const {
  const auto found = _idToProcessor.find(id);
  return found != _idToProcessor.end() && !found->second->isReady();
}

void ResourcesManager::UnLoadResource(const Asset& asset) {
  if (m_resLoader) m_resLoader->UnloadResources(asset);
}

void ResourcesManager::AddEventListener(AssetLoadedEvents key,
                                        AssetsEventDispatcher::Event::Listener listener) {
  Loader().EventDispatcher().addEventListener(key, std::move(listener));
}

void ResourcesManager::RemoveEventListener(AssetLoadedEvents key, const MethodKey& listener) {
  Loader().EventDispatcher().removeEventListener(key, listener);
}

void ResourcesManager::OnUpdate() {
  if (!m_resLoader) return;
  if (std::exchange(m_unloadUnusedAssetsOP, false)) {
    m_resLoader->UnloadUnusedAssets();
    return;
  }
  m_resLoader->OnUpdate();
  m_theQueue.UpdateWaitResources();
  std::erase_if(_idToProcessor, [this](const auto& entry) {
    if (!entry.second->isReady()) return false;
    asyncLoadProcessorPool.recycle(entry.second);
    return true;
  });
}

void ResourcesManager::Release() {
  if (m_resLoader) m_resLoader->Release();
}

ResourcesLoaderBase& ResourcesManager::Loader() {
  if (!m_resLoader) throw std::logic_error("ResourcesManager is used before its Init");
  return *m_resLoader;
}

int ResourcesManager::Process(PendingAsset result, LoadAssetItem item,
                              LoadAssetCallback on_loaded) {
  const auto processor = asyncLoadProcessorPool.AllocOrCreate();
  processor->item = std::move(item);
  processor->loadedCB = std::move(on_loaded);
  processor->WaitforResource(std::move(result), &m_theQueue);
  _idToProcessor.emplace(_nextProcessorID, processor);
  return _nextProcessorID++;
}
