// Which guides the player has had, and telling the server of it.

#include "assets/loading/asset.h"
#include "assets/loading/load_types.h"
#include "assets/loading/resource_path.h"
#include "assets/update/remote_resources_manager.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/params.h"
#include "config/lookups/guide_rows.h"
#include "config/tables/conf_guide_client.h"
#include "core/application_model.h"
#include "core/event_helper.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/guide_offline_manager.h"
#include "home/model/home_model.h"
#include "net/net.h"
#include "platform/sdk_constants.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "production/model/craft_model.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "protocol/guide.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "util/id_list.h"

namespace {

// A player of this level whose record is unreadable is taken to be past the tutorial.
constexpr int kVeteranLevel = 5;
constexpr int kVeteranStep = 100000;

// Steps at which a resumed tutorial first sets things up.
constexpr int kForgeCollectStep = 400009;
constexpr int kTrainingCollectStep = 270009;
constexpr int kTeamEditStep = 290006;
constexpr int kTeamEditLevel = 10103;

// Zero, negative ids and ids without a row in the table all fail here, so callers can turn them
// away before touching any state.
bool IsStep(int id) { return id > 0 && ConfGuideClient::Get(id); }

bool Download(const std::string& path) {
  return RemoteResourcesManager::Instance().DownLoadFile(path, std::string(kTemplateExtension),
                                                         AssetClass::Template) != nullptr;
}

// The forge or the training camp of a collect step: its window while it still works, the
// collection when something waits in it.
int ResumeAtCollect(int id, eBuildingType type) {
  const std::vector<BuildingRecord> buildings = HomeModel::Instance().GetBuildings(type);
  if (buildings.empty()) return id;
  const BuildingRecord& building = buildings.front();
  const bool forge = type == eBuildingType::Forge;
  int formula = 0;
  int64_t left = 0;
  bool waiting = false;
  if (forge) {
    const auto record = CraftModel::Instance().GetBuildingCraft(building->buildingId);
    if (!record) return id;
    formula = record->getBuildId();
    left = record->getLeftTime();
    waiting = record->getItemCnt() >= 1;
  } else {
    const auto record = TrainModel::Instance().GetBuildingTrain(building->buildingId);
    if (!record) return id;
    formula = record->getBuildId();
    left = record->getLeftTime();
    waiting = !record->getHeroIds().empty();
  }
  if (formula < 1) return id;
  // Time left means the job is still running: its window opens and the step stays current. Nothing
  // is collected on this path.
  if (left != 0) {
    WindowManager::ShowWindow(forge ? WindowType::Window_BuildCraft : WindowType::Window_BuildTrain,
                              BuildCraftParam{building->buildingId, building->level});
    return id;
  }
  if (!waiting) return id;
  if (forge) {
    CraftModel::CSCraftDrawItem(building->buildingId);
  } else {
    TrainModel::Instance().CSTrainCollect(building->buildingId, false);
  }
  // The collect step has just been carried out for the player, so the tutorial resumes one row
  // further. A forge with formula 3, no time left and two items waiting, for example, sends the
  // draw and yields the row's nextId.
  const auto row = ConfGuideClient::Get(id);
  return row ? row->nextId : id;
}

}  // namespace

bool GuideManager::SetAccwiz(int accwizId, Action callback) {
  HOTFIX_RETURN(this, accwizId, callback);
  if (!IsStep(accwizId)) return false;
  // HasSigns has to come first: Signs creates a missing list, after which HasSigns would be true
  // for good.
  if (HasSigns() && (HasId(Signs(), accwizId) || IsCompleteSpecialFromServerRecord(accwizId))) {
    EventHelper::Do(callback);
    return false;
  }
  ForceAccwize(accwizId, std::move(callback));
  return true;
}

bool GuideManager::SetLocalAccwiz(int accwizId, Action callback) {
  HOTFIX_RETURN(this, accwizId, callback);
  const std::string key = Format("LocalAccwiz_{0}_{1}", PlayerModel::Instance().ID(), accwizId);
  Preferences& preferences = Service<Preferences>();
  // The key is written only after SetAccwiz has really started the guide. One already in the
  // player's signs runs its callback there, returns false and leaves no mark on the device.
  if (preferences.GetInt(key) != 0 || !SetAccwiz(accwizId, std::move(callback))) return false;
  preferences.SetInt(key, 1);
  return true;
}

void GuideManager::ForceAccwize(int accwizId, Action callback) {
  HOTFIX(this, accwizId, callback);
  if (!IsStep(accwizId)) return;
  // Stored before the step is set, so that it is in place once the guide runs. It replaces a
  // callback still kept from an earlier guide.
  accwizeCallback = std::move(callback);
  SetGuideId(accwizId);
}

bool GuideManager::IsCompleteAccwiz(int accwizId) const {
  HOTFIX_RETURN(this, accwizId);
  if (!IsStep(accwizId)) return false;
  // Once there is a list of signs it alone decides; the server's guide records are consulted only
  // in its absence.
  return HasSigns() ? HasId(*clientSet->CompleteAccwizList, accwizId)
                    : IsCompleteSpecialFromServerRecord(accwizId);
}

// One step is enough: the guide counts as had when the specialId of any row in its chain is among
// the player's records.
bool GuideManager::IsCompleteSpecialFromServerRecord(int guideId) {
  HOTFIX_RETURN(nullptr, guideId);
  return std::ranges::any_of(GuideChain(guideId), [](const auto& step) {
    return HasId(PlayerModel::Instance().GuideRecords(), step->specialId);
  });
}

// Changes the record in memory only. The server learns of it with the next SaveClientSet, which
// sends the record whole.
void GuideManager::ResetAccwiz(int accwizId) {
  HOTFIX(this, accwizId);
  std::vector<int>& signs = Signs();
  for (const auto step : GuideChain(accwizId)) std::erase(signs, step->sn);
}

bool GuideManager::StoryResourceDownload(int guideId) {
  HOTFIX_RETURN(nullptr, guideId);
  // A set, because steps of one story often share a background or a character, and each path
  // should be requested once.
  std::set<std::string> paths;
  for (const auto step : GuideChain(guideId)) {
    if (!step->dialogBg.empty()) {
      paths.insert(ResourcePath::GetIconObjectDictionaryPath(step->dialogBg));
    }
    if (!step->roleRes.empty()) paths.insert(ResourcePath::GetSkeletonPath(step->roleRes));
  }
  bool requested = false;
  // `|=` keeps calling Download after the first true; a short-circuiting `||` would leave the
  // remaining paths unrequested.
  for (const std::string& path : paths) requested |= Download(path);
  return requested;
}

void GuideManager::HandleClientSet(const std::string& json) {
  HOTFIX(this, json);
  clientSet = json.empty() ? std::nullopt : ClientSet::Parse(json);
  if (clientSet || json.empty()) return;
  LogError("异常：引导json记录转换出现问题 \n {}", json);
  clientSet = ClientSet{};
  if (PlayerModel::Instance().Level() < kVeteranLevel) return;
  // The list is present but empty, so HasSigns holds and SetAccwiz goes on to check the server's
  // records. At level 4 the blank record above stays; from level 5 this one replaces it.
  clientSet = ClientSet{kVeteranStep, std::vector<int>()};
  GuideOfflineManager::Instance().OnGuideComplete();
}

// The branch follows the current step, nowId, and not the argument, so call this while the guide
// being reported is still current. Tutorial steps save their id, function guides add a sign, and
// chapter mission steps save neither; a specialId is reported in all three cases.
void GuideManager::SendGuideInfoToServer(int guideId) {
  HOTFIX(this, guideId);
  const auto row = ConfGuideClient::Get(guideId);
  if (!IsAccwiz()) {
    SendGuideInfo(guideId);
  } else if (!IsChapterMissionGuide()) {
    SendAccwizInfo(row && row->signId1 > 0 ? row->signId1 : guideId);
  }
  if (row && row->specialId > 0) SetGuideSpecialId(row->specialId);
}

void GuideManager::SendGuideInfo(int guideId) {
  HOTFIX(this, guideId);
  // With local data the step stays on the device, under the same key that CheckGuideId and
  // CheckOfflineGuideComplete read back.
  if (GuideOfflineManager::Instance().IsUseLocalData()) {
    Service<Preferences>().SetInt(SaveOfflineGuideId(), guideId);
    return;
  }
  if (!clientSet) clientSet = ClientSet{};
  clientSet->GuideId = guideId;
  SaveClientSet();
}

void GuideManager::SendAccwizInfo(int accwizSignId) {
  HOTFIX(this, accwizSignId);
  if (AddIdOnce(Signs(), accwizSignId)) SaveClientSet();
}

void GuideManager::SetGuideSpecialId(int specialId) {
  HOTFIX(nullptr, specialId);
  if (GuideOfflineManager::Instance().IsUseLocalData()) return;
  msg::CSSetGuide request;
  request.setGuideId(specialId);
  Net::Send(request, false);
}

void GuideManager::SaveClientSet() const {
  HOTFIX(this);
  msg::CSSaveClientSet request;
  // Needs a clientSet, which both senders above make sure of. The message carries the tutorial
  // step and the signs together, so saving one also sends the other as it stands in memory.
  request.setSettings(clientSet->ToJson());
  Net::Send(request, false);
}

std::vector<int>& GuideManager::Signs() {
  if (!clientSet) clientSet = ClientSet{};
  if (!clientSet->CompleteAccwizList) clientSet->CompleteAccwizList.emplace();
  return *clientSet->CompleteAccwizList;
}

std::string GuideManager::SaveOfflineGuideId() {
  HOTFIX_RETURN(nullptr);
  return Format("CurrentGuideId_{0}", PlayerModel::Instance().ID());
}

std::string GuideManager::GuideJumpOverKey() {
  HOTFIX_RETURN(nullptr);
  return Format("GuideJumpOver_{0}", PlayerModel::Instance().ID());
}

// Picks the step to resume at login, in order of precedence: a finished offline tutorial, the
// server's saved step, the device's saved step, the start. Each branch also sets the offline mode,
// which GetGuideId relies on further down.
void GuideManager::CheckGuideId() {
  HOTFIX(this);
  const Preferences& preferences = Service<Preferences>();
  const bool abandoned = preferences.GetInt(GuideJumpOverKey()) == 1;
  const int offlineSaved = preferences.GetInt(SaveOfflineGuideId());
  GuideOfflineManager& offline = GuideOfflineManager::Instance();
  const bool finished = PlayerModel::Instance().finishOfflineGuide();

  int candidate = GuideId::GuideStartId;
  if (finished) {
    offline.SetOfflineGuide(true);
    candidate = 0;
  } else if (clientSet && clientSet->GuideId > GuideId::GuideStartId) {
    offline.SetOfflineGuide(false);
    candidate = clientSet->GuideId;
  } else if (ApplicationModel::Instance().OfflineGuideSwitch()) {
    offline.SetOfflineGuide(true);
    candidate = offlineSaved > GuideId::GuideStartId ? offlineSaved : GuideId::GuideStartId;
  } else {
    offline.SetOfflineGuide(false);
  }

  if (const auto row = ConfGuideClient::Get(candidate)) {
    // A nextId of 0 marks the last row of a chain, so a step saved there leaves nothing to resume.
    if (row->nextId != 0) {
      if (!abandoned) nowId = GetGuideId(candidate);
    } else if (offline.IsOfflineGuide() && !finished) {
      // Played to its end, but its end has not reached the server.
      offline.OnGuideComplete();
    }
  }
  if (nowId == GuideId::GuideStartId) {
    SDKManager::Instance().SubmitData(SDKConstants::EVENT_USERGUIDE_START, "", "", "", "");
  }
  if (abandoned || nowId == 0) RemoveGuide();
}

// More than a lookup: it may open a window, request a collection or rebuild offline data, so it
// belongs to the one resume at login. The switch sees the step that GuideResumeStep chose, which
// may differ from the saved one.
int GuideManager::GetGuideId(int id) {
  HOTFIX_RETURN(this, id);
  if (!ConfGuideClient::Get(id)) return id;
  GuideOfflineManager& offline = GuideOfflineManager::Instance();
  id = GuideResumeStep(id, offline.IsOfflineGuide());
  if (offline.IsOfflineGuide()) {
    offline.RecoverInitGuideData(id);
    return id;
  }
  switch (id) {
    case kForgeCollectStep: return ResumeAtCollect(id, eBuildingType::Forge);
    case kTrainingCollectStep: return ResumeAtCollect(id, eBuildingType::TrainingCamp);
    case kTeamEditStep:
      WindowManager::ShowWindow(
          WindowType::Window_EditTeam,
          EditTeamParamMain{.OpenEditTeamType = 0,
                            .CombatLevelsID = kTeamEditLevel,
                            .teamId = EditTeamNewModel::Instance().LastPveAttackTeamId(),
                            .isFillItem = false});
      return id;
    default: return id;
  }
}

void GuideManager::CheckOfflineGuideComplete() {
  HOTFIX(this);
  const GuideOfflineManager& offline = GuideOfflineManager::Instance();
  if (!offline.IsOfflineGuide() || PlayerModel::Instance().finishOfflineGuide()) return;
  const auto row = ConfGuideClient::Get(Service<Preferences>().GetInt(SaveOfflineGuideId()));
  // A step saved midway has a nextId and is left alone; only the chain's last row triggers the
  // report.
  if (row && row->nextId == 0) GuideOfflineManager::Instance().OnGuideComplete();
}
