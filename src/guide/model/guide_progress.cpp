// Which guides the player has had, and telling the server of it.

#include "assets/loading/asset.h"
#include "assets/loading/load_types.h"
#include "assets/loading/resource_path.h"
#include "assets/update/remote_resources_manager.h"
#include "config/lookups/guide_rows.h"
#include "config/tables/conf_guide_client.h"
#include "core/event_helper.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "guide/model/guide_manager.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/guide.pb.h"
#include "util/id_list.h"

namespace {

// A player of this level whose record is unreadable is taken to be past the tutorial.
constexpr int kVeteranLevel = 5;
constexpr int kVeteranStep = 100000;

bool IsStep(int id) { return id > 0 && ConfGuideClient::Get(id); }

bool Download(const std::string& path) {
  return RemoteResourcesManager::Instance().DownLoadFile(path, std::string(kTemplateExtension),
                                                         AssetClass::Template) != nullptr;
}

}  // namespace

bool GuideManager::SetAccwiz(int accwizId, Action callback) {
  if (!IsStep(accwizId)) return false;
  if (HasSigns() && (HasId(Signs(), accwizId) || IsCompleteSpecialFromServerRecord(accwizId))) {
    EventHelper::Do(callback);
    return false;
  }
  ForceAccwize(accwizId, std::move(callback));
  return true;
}

bool GuideManager::SetLocalAccwiz(int accwizId, Action callback) {
  const std::string key = Format("LocalAccwiz_{0}_{1}", PlayerModel::Instance().ID(), accwizId);
  Preferences& preferences = Service<Preferences>();
  if (preferences.GetInt(key) != 0 || !SetAccwiz(accwizId, std::move(callback))) return false;
  preferences.SetInt(key, 1);
  return true;
}

void GuideManager::ForceAccwize(int accwizId, Action callback) {
  if (!IsStep(accwizId)) return;
  accwizeCallback = std::move(callback);
  SetGuideId(accwizId);
}

bool GuideManager::IsCompleteAccwiz(int accwizId) const {
  if (!IsStep(accwizId)) return false;
  return HasSigns() ? HasId(*clientSet->CompleteAccwizList, accwizId)
                    : IsCompleteSpecialFromServerRecord(accwizId);
}

bool GuideManager::IsCompleteSpecialFromServerRecord(int guideId) {
  return std::ranges::any_of(GuideChain(guideId), [](const auto& step) {
    return HasId(PlayerModel::Instance().GuideRecords(), step->specialId);
  });
}

void GuideManager::ResetAccwiz(int accwizId) {
  std::vector<int>& signs = Signs();
  for (const auto step : GuideChain(accwizId)) std::erase(signs, step->sn);
}

bool GuideManager::StoryResourceDownload(int guideId) {
  std::set<std::string> paths;
  for (const auto step : GuideChain(guideId)) {
    if (!step->dialogBg.empty()) {
      paths.insert(ResourcePath::GetIconObjectDictionaryPath(step->dialogBg));
    }
    if (!step->roleRes.empty()) paths.insert(ResourcePath::GetSkeletonPath(step->roleRes));
  }
  bool requested = false;
  for (const std::string& path : paths) requested |= Download(path);
  return requested;
}

void GuideManager::HandleClientSet(const std::string& json) {
  clientSet = json.empty() ? std::nullopt : ClientSet::Parse(json);
  if (clientSet || json.empty()) return;
  LogError("异常：引导json记录转换出现问题 \n {}", json);
  clientSet = ClientSet{};
  if (PlayerModel::Instance().Level() < kVeteranLevel) return;
  clientSet = ClientSet{kVeteranStep, std::vector<int>()};
  // TODO(guide): GuideOfflineManager's OnGuideComplete
}

void GuideManager::SendGuideInfoToServer(int guideId) {
  const auto row = ConfGuideClient::Get(guideId);
  if (!IsAccwiz()) {
    SendGuideInfo(guideId);
  } else if (!IsChapterMissionGuide()) {
    SendAccwizInfo(row && row->signId1 > 0 ? row->signId1 : guideId);
  }
  if (row && row->specialId > 0) SetGuideSpecialId(row->specialId);
}

void GuideManager::SendGuideInfo(int guideId) {
  // TODO(guide): the offline tutorial saves to "CurrentGuideId_{0}" instead
  if (!clientSet) clientSet = ClientSet{};
  clientSet->GuideId = guideId;
  SaveClientSet();
}

void GuideManager::SendAccwizInfo(int accwizSignId) {
  if (AddIdOnce(Signs(), accwizSignId)) SaveClientSet();
}

void GuideManager::SetGuideSpecialId(int specialId) {
  // TODO(guide): the offline tutorial sends nothing
  msg::CSSetGuide request;
  request.setGuideId(specialId);
  Net::Send(request, false);
}

void GuideManager::SaveClientSet() const {
  msg::CSSaveClientSet request;
  request.setSettings(clientSet->ToJson());
  Net::Send(request, false);
}

std::vector<int>& GuideManager::Signs() {
  if (!clientSet) clientSet = ClientSet{};
  if (!clientSet->CompleteAccwizList) clientSet->CompleteAccwizList.emplace();
  return *clientSet->CompleteAccwizList;
}
