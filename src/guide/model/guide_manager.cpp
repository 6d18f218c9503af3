#include "guide/model/guide_manager.h"

#include "battle/model/edit_team_new_model.h"
#include "common/jump_manager.h"
#include "config/config_extend.h"
#include "config/game_config.h"
#include "config/lookups/guide_rows.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_hero.h"
#include "core/event_helper.h"
#include "engine/storage/preferences.h"
#include "guide/offline/guide_msg_intercept.h"
#include "guide/offline/guide_offline_manager.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "platform/sdk_constants.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "protocol/system.pb.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kSkipEndsGuide = 1;

// Steps that do something as they are entered.
constexpr int kHomecomingSteps[] = {30002, 50002, 70002, 150002, 210002, 260002, 390002, 1051002};
constexpr int kAfterSummonSteps[] = {130002, 170001, 1051006};
constexpr int kAfterNamingStep = 90002;
constexpr int kAfterLocalBattlesStep = 200010;
constexpr int kTeamUpStep = 290003;
constexpr int kTeamedUpStep = 290006;
constexpr int kBattleItemStep = 1020002;

void Report(const std::vector<int>& points) {
  for (const int point : points) GuideManager::SendGuideEvent(point);
}

void ReportEntry(int step) {
  if (const auto row = ConfGuideClient::Get(step)) Report(row->dataDotEnd);
}

// From here on the login no longer preloads the first battle.
void RemoveBeforLoadGuideBattle() { Service<Preferences>().SetInt("BeforLoadGuideBattle", 1); }

bool IsPupilInFirstTeam() {
  return std::ranges::any_of(EditTeamNewModel::Instance().GetTeamHeroList(TeamType::NormalTeam),
                             [](const HeroPtr& hero) {
                               return hero && hero->ConfHero->sn == GuideId::Instance().Guide_Hero2;
                             });
}

}  // namespace

void GuideManager::Init() {
  // TODO(guide): make Window_GuideMask and Window_GuideDialog on the guide layer, once
  GuideId& ids = GuideId::Instance();
  ids.Guide_Hero0 = ConfigExtend::GetInteger("GUIDE_STEP_FIGHT1_HERO_ID");
  ids.Guide_Hero1 = ConfigExtend::GetInteger("GUIDE_STEP_HERO_CHANGE_ID");
  ids.Guide_Hero2 = ConfigExtend::GetInteger("GUIDE_STEP_HERO_LEVEL_UP_ID");
  ids.Guide_HeroList = ConfigExtend::GetIntegerArr("GUIDE_STEP_HERO_MATERIAL_ID");
  CheckGuideId();
}

void GuideManager::Update() {
  // TODO(guide): the mask's UpdatePos
  GuideMsgIntercept::Update();
  CheckGuide();
}

void GuideManager::CheckGuide() {
  if (!IsGuide() || (nowData && nowData->sn == nowId)) return;
  nowData = ConfGuideClient::Get(nowId);
  // TODO(guide): the abandon switch, and presenting the step by its kind
  if (nowData) Report(nowData->dataDotStart);
}

void GuideManager::Add(int id, Ref<Node> obj, Action callBack) {
  objDic[id] = obj;
  if (callBack) callBackDic[id] = std::move(callBack);
}

void GuideManager::Remove(int id) {
  objDic.erase(id);
  callBackDic.erase(id);
}

bool GuideManager::Contains(int id) const { return objDic.contains(id) && objDic.at(id); }

Ref<Node> GuideManager::GetGuideTf() const { return Contains(nowId) ? objDic.at(nowId) : nullptr; }

void GuideManager::GuideCallback() const {
  if (callBackDic.contains(nowId)) callBackDic.at(nowId)();
}

void GuideManager::RefreshGuideTarget() {
  // TODO(guide): the mask's SetMask on the target of nowData, if there is one
}

void GuideManager::TransparentCover(bool active) {
  // TODO(guide): the mask's TransparentCover or HideTransparentCover
}

void GuideManager::SetGuideId(int guideId) {
  nowId = guideId;
  SendGuideInfoToServer(guideId);
  ReportEntry(guideId);
}

void GuideManager::Next() {
  if (const auto step = nowData) {
    SendGuideInfoToServer(nowId);
    step->nextId == 0 ? Finish(*step) : Enter(step->nextId);
    if (GuideOfflineManager::Instance().IsUseLocalData()) GuideOfflineManager::Instance().OnNext();
  }
}

void GuideManager::Enter(int step) {
  nowId = step;
  if (step == kAfterLocalBattlesStep) RemoveBeforLoadGuideBattle();
  if (std::ranges::count(kHomecomingSteps, step) > 0) {
    JumpManager::Instance().EnterHomeScreen(false, true);
  } else if (std::ranges::count(kAfterSummonSteps, step) > 0) {
    WindowManager::HideWindow(WindowType::Window_SummonShowList);
  } else if (step == kAfterNamingStep) {
    WindowManager::HideWindow(WindowType::Window_SetName);
  } else if (step == kTeamUpStep && IsPupilInFirstTeam()) {
    SetGuideId(kTeamedUpStep);
  } else if (step == kBattleItemStep &&
             !ItemModel::Instance().HasItemData(GuideId::Guide_BattleItemId)) {
    RemoveGuide();
  }
  if (IsGuide()) ReportEntry(nowId);
}

void GuideManager::Finish(const ConfGuideClient& last) {
  ReportOfflineGuideEnd();
  Report(last.accwizDataDotEnd);
  RemoveGuide();
  SDKManager::Instance().SubmitData(SDKConstants::EVENT_USERGUIDE_COMPLETE);
}

void GuideManager::Skip() {
  if (!nowData) return;
  const bool ends = nowData->skipId == kSkipEndsGuide;
  if (!ends) nowId = nowData->skipId;
  // A skip that ends the tutorial saves its last step, or the tutorial would come back at the next
  // login; and offline it is the tutorial's end, which the server must hear of.
  SendGuideInfoToServer(ends && IsForceGuide() ? GuideChain(nowId).back()->sn : nowId);
  if (!ends) return;
  ReportOfflineGuideEnd();
  RemoveGuide();
}

void GuideManager::ReportOfflineGuideEnd() const {
  if (GuideOfflineManager::Instance().IsUseLocalData() &&
      !PlayerModel::Instance().finishOfflineGuide()) {
    GuideOfflineManager::Instance().OnGuideComplete();
  }
}

void GuideManager::SkipSendEvent(int id) {
  const auto from = ConfGuideClient::Get(id);
  if (!from) return;
  for (const auto step : GuideChain(from->nextId, from->skipId)) {
    Report(step->dataDotEnd);
    Report(step->dataDotStart);
  }
}

void GuideManager::RemoveGuide() {
  if (IsAccwiz()) EventHelper::Do(std::exchange(accwizeCallback, {}));
  accwizeCallback = {};
  // TODO(guide): clear the mask, close the dialog and forget the battle gesture
  nowId = 0;
  nowData = nullptr;
  if (UIFaceManager::IsOpen()) UIFaceManager::Show();
  RemoveBeforLoadGuideBattle();
}

void GuideManager::Clear() {
  accwizeCallback = {};
  objDic.clear();
  callBackDic.clear();
  clientSet.reset();
  RemoveGuide();
}

void GuideManager::SendGuideEvent(int sn) { SDKManager::Instance().SendEvent(sn); }

void GuideManager::SendGM() {
  constexpr int kOperation = 7;
  if (!GameConfigManager::Instance().TestPattern) return;
  msg::CSGmCmd command;
  command.setOperateType(kOperation);
  command.addParams("10104");
  Net::Send(command, true);
}
