/*
 * Connects the campaign's classes to the shared registries, so that they are reached by a
 * component name, a screen or window type, a message or a script name. RegisterCampaign is the
 * entry and runs the file-local helpers in turn: first the views, then the message handlers and
 * the session reset, then what the script layer may use. No campaign state is kept here; the
 * models hold it, and the exposed functions and fields read it when they are used.
 */
#include "campaign/feature.h"

#include "campaign/model/chapter_mission_model.h"
#include "campaign/model/mission_model.h"
#include "campaign/model/mode_models.h"
#include "campaign/model/sc_activitybarrier_handler.h"
#include "campaign/model/world_map_model.h"
#include "campaign/ui/bless_tip.h"
#include "campaign/ui/chapter/chapter_window.h"
#include "campaign/ui/chapter/level_markers.h"
#include "campaign/ui/chapter_box_windows.h"
#include "campaign/ui/chapter_tasks/chapter_mission_windows.h"
#include "campaign/ui/energy/ad_windows.h"
#include "campaign/ui/energy/loot_tickets_window.h"
#include "campaign/ui/level/level_window.h"
#include "campaign/ui/map/chapter_markers.h"
#include "campaign/ui/map/world_map_screen.h"
#include "campaign/ui/quest_menu_tip.h"
#include "campaign/ui/tasks/mission_windows.h"
#include "config/tables/conf_level_info.h"
#include "core/session_reset.h"
#include "engine/base/format.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose_field.h"
#include "hotupdate/expose_param.h"
#include "protocol/campaign.pb.h"
#include "ui/framework/tip_panels.h"
#include "ui/framework/window_registry.h"

namespace {

// A shared tip panel is a slot bound to a function of the script that fills it, so whoever shows
// the tip goes through TipPanels and need not name the campaign class.
void RegisterTipPanels() {
  RegisterComponent<BTBlessTipsScript>("BTBlessTipsScript");
  RegisterComponent<QuestMenuTipScript>("QuestMenuTipScript");
  RegisterComponent<RadodivTipBlessItemScript>("RadodivTipBlessItemScript");
  TipPanels& panels = TipPanels::Instance();
  RegisterComponent<MissionBoxTipsScript>("MissionBoxTipsScript");
  panels.quest_menu.Bind(&QuestMenuTipScript::InitUI);
  panels.mission_box.Bind(&MissionBoxTipsScript::InitCommonTipUI);
  panels.bless.Bind(&BTBlessTipsScript::InitBTBlessTipUI);
  // ClearItem is tied to BlessTips alone, so hiding another type of tip does not run it.
  panels.on_hide[TipsType::BlessTips].Bind(&BTBlessTipsScript::ClearItem);
}

// The string is the key the component is registered under. Renaming a class must not change it
// unless whatever refers to that key changes too.
void RegisterMapComponents() {
  RegisterComponent<ChapterItemButtonScript>("ChapterItemButtonScript");
  RegisterComponent<ChapterLevelItemScript>("ChapterLevelItemScript");
  RegisterComponent<ChapterPointItemScript>("ChapterPointItemScript");
  RegisterComponent<LevelEnemyItemScript>("LevelEnemyItemScript");
  RegisterComponent<MainCityPoint>("MainCityPoint");
  RegisterComponent<WorldMapChapterItemScript>("WorldMapChapterItemScript");
  RegisterComponent<WorldMapGround>("WorldMapGround");
}

// The enum value is the key, so callers such as PveGiveUp.Show open a view by its type alone.
// SELECT_GATE has no season suffix, and each of S2 to S5 has a screen class of its own; a further
// season would need its own line here.
void BindMapViews() {
  BindScreen<Screen_WorldMapScript>(ScreenType::SELECT_GATE);
  BindScreen<Screen_WorldMapS2>(ScreenType::SELECT_GATE_S2);
  BindScreen<Screen_WorldMapS3>(ScreenType::SELECT_GATE_S3);
  BindScreen<Screen_WorldMapS4>(ScreenType::SELECT_GATE_S4);
  BindScreen<Screen_WorldMapS5>(ScreenType::SELECT_GATE_S5);
  BindWindow<Window_ChapterInfoScript>(WindowType::Window_ChapterInfo);
  BindWindow<Window_LevelInfoScript>(WindowType::Window_LevelInfo);
  BindWindow<Window_OutOfPveEnergyScript>(WindowType::Window_OutOfPveEnergy);
  BindWindow<Window_PveGiveUpAd>(WindowType::Window_PveGiveUpAd);
  BindWindow<Window_UseLootTicketsScript>(WindowType::Window_UseLootTickets);
}

void BindTaskViews() {
  RegisterComponent<AwardForMission>("AwardForMission");
  RegisterComponent<ItemBoxForMission>("ItemBoxForMission");
  RegisterComponent<MissionItemScript>("MissionItemScript");
  BindWindow<Window_MissionScript>(WindowType::Window_Mission);
  BindWindow<Window_MissionGetRewardScript>(WindowType::Window_MissionGetReward);
  RegisterComponent<ChapterMissionItemScript>("ChapterMissionItemScript");
  RegisterComponent<ChapterMissionTop>("ChapterMissionTop");
  BindWindow<WindowChapterMissionScript>(WindowType::Window_ChapterMission);
  BindWindow<Window_NewChapterOpen>(WindowType::Window_NewChapterOpen);
}

// The strings are the names that scripts use, so they keep their spelling even when the C++ member
// is renamed.
void ExposeProgress() {
  Expose("WorldMapModel.SCStageLevelInfoInit", &WorldMapModel::SCStageLevelInfoInit);
  Expose("WorldMapModel.SCObtainChapterBoxReward", &WorldMapModel::SCObtainChapterBoxReward);
  Expose("WorldMapModel.GetLevelInfo", &WorldMapModel::GetLevelInfo);
  Expose("WorldMapModel.GetChapterInfo", &WorldMapModel::GetChapterInfo);
  Expose("WorldMapModel.GetCurChapterInfo", &WorldMapModel::GetCurChapterInfo);
  Expose("WorldMapModel.CurLevelInfo", &WorldMapModel::CurLevelInfo);
  Expose("WorldMapModel.CurLevelId", &WorldMapModel::CurLevelId);
  Expose("WorldMapModel.CurChapterId", &WorldMapModel::CurChapterId);
  Expose("WorldMapModel.CurWorldMapState", &WorldMapModel::CurWorldMapState);
  Expose("WorldMapModel.IsPassLevel", &WorldMapModel::IsPassLevel);
  Expose("WorldMapModel.SetPassLevel", &WorldMapModel::SetPassLevel);
  Expose("WorldMapModel.PassNomalLevelIds", &WorldMapModel::PassNomalLevelIds);
  Expose("WorldMapModel.GetPassHardLevels", &WorldMapModel::GetPassHardLevels);
  Expose("WorldMapModel.GetPassLegendLevels", &WorldMapModel::GetPassLegendLevels);
  Expose("WorldMapModel.CheckStoryResDownload", &WorldMapModel::CheckStoryResDownload);
  Expose("WorldMapModel.RefreshWorldMapPoint", &WorldMapModel::RefreshWorldMapPoint);
  // Registration takes a pointer to the member, so a script gets the value held at the time of
  // use, not the one at registration.
  ExposeField("WorldMapModel.IsMapSwitch", &WorldMapModel::IsMapSwitch);
  // One name per season: season 1 gives WorldMapModel.CompleteS1LevelId, and the loop ends with
  // kSeasons itself. The lambda copies season because the loop variable is gone by the time a
  // script calls it. The cast relies on Season's values being numbered the same way, from 1.
  for (int season = 1; season <= WorldMapModel::kSeasons; ++season) {
    Expose(Format("WorldMapModel.CompleteS{0}LevelId", season), [season] {
      return WorldMapModel::Instance().CompleteLevelId(static_cast<Season>(season));
    });
  }
  // These work on a chapter or level object that the script already has. The names carry no class,
  // so Index appears twice and the member pointer tells ChapterInfo's from LevelInfo's.
  ExposeMethod("IsLastLevel", &ChapterInfo::IsLastLevel);
  ExposeMethod("CurLevelInfo", &ChapterInfo::CurLevelInfo);
  ExposeMethod("Index", &ChapterInfo::Index);
  ExposeMethod("ConfLevelInfo", &LevelInfo::ConfLevelInfo);
  ExposeMethod("Index", &LevelInfo::Index);
  ExposeMethod("ChapterId", &LevelInfo::ChapterId);
  ExposeMethod("Id", &LevelInfo::Id);
}

void ExposeTasks() {
  ExposeField("MissionModel.boxMissonDic", &MissionModel::boxMissonDic);
  ExposeField("MissionModel.RefreshAmount", &MissionModel::RefreshAmount);
  ExposeField("MissionModel.NextAddTime", &MissionModel::NextAddTime);
  // Asks the instance on each call, so the script gets the present chapter message, which is null
  // before the first sync and again after a session reset.
  Expose("ChapterMissionModel.ChapterInfo",
         [] { return ChapterMissionModel::Instance().ChapterInfo(); });
  ExposeField("ChapterMissionModel.CompleteMissionNum", &ChapterMissionModel::CompleteMissionNum);
  Expose("ChapterMissionModel.CSViewHeroTalent", &ChapterMissionModel::CSViewHeroTalent);
}

void ExposeBattleWays() {
  // Lets a script pass a bare level id: 12 reaches the window as a param with Id = 12. The param
  // exposed below is for scripts that fill in the fields themselves.
  Expose("PveGiveUp.Show", [](int levelId) {
    WindowManager::ShowWindow(WindowType::Window_PveGiveUpAd, PveGiveUpAdParam{.Id = levelId});
  });
  ExposeWindowParam<PveGiveUpAdParam>(WindowType::Window_PveGiveUpAd,
                                      ParamField("Id", &PveGiveUpAdParam::Id));
  // The raids' and other battles' energy, which the layer names when one runs out.
  ExposeWindowParam<OutOfEnergyParam>(WindowType::Window_OutOfPveEnergy,
                                      ParamField("energyType", &OutOfEnergyParam::energyType),
                                      ParamField("goBackWindow", &OutOfEnergyParam::goBackWindow));
  // The team to return to is one that the client handed out.
  ExposeWindowParam<UseLootTicketsParam>(WindowType::Window_UseLootTickets,
                                         ParamField("MissonID", &UseLootTicketsParam::MissonID),
                                         ParamField("Obj", &UseLootTicketsParam::Obj));
}

// The quest map state and the bless list have a getter and a setter, so a script's write passes
// through the model's code; the others are bound straight to the members.
void ExposeModes() {
  Expose("QuestMapModel.CurQuestMapState", &QuestMapModel::CurQuestMapState);
  Expose("QuestMapModel.SetCurQuestMapState", &QuestMapModel::SetCurQuestMapState);
  Expose("RadodivTowerModel.GetBlessList", &RadodivTowerModel::GetBlessList);
  Expose("RadodivTowerModel.SetBlessList", &RadodivTowerModel::SetBlessList);
  ExposeField("QuestMapModel.questRedDot", &QuestMapModel::questRedDot);
  ExposeField("QuestMapModel.NewbieQuestId", &QuestMapModel::NewbieQuestId);
  ExposeField("NewPveModel.LeftTime", &NewPveModel::LeftTime);
  ExposeField("NewPveModel.QuestState", &NewPveModel::QuestState);
  ExposeField("NewPveModel.IsOpen", &NewPveModel::IsOpen);
  ExposeField("NewPveModel.CurrentLevel", &NewPveModel::CurrentLevel);
  ExposeField("NewPveModel.CurrentState", &NewPveModel::CurrentState);
  ExposeField("NewPveModel.CurrentPoint", &NewPveModel::CurrentPoint);
}

}  // namespace

void RegisterCampaign() {
  RegisterTipPanels();
  RegisterMapComponents();
  BindMapViews();
  BindTaskViews();
  BindWindow<Window_ChapterBoxScript>(WindowType::Window_ChapterBox);
  BindWindow<Window_ChapterBoxGetRewardScript>(WindowType::Window_ChapterBoxGetReward);
  MessageManger::Add<SCActivitybarrierHandler>();
  MessageManger::Add<SCMissionHandler>();
  // Runs on a session reset, so that chapters, tasks, quests and blessings of one session are not
  // carried into the next.
  SessionReset::Add([] {
    WorldMapModel::ClearData();
    ChapterMissionModel::Instance().ClearData();
    QuestMapModel::ClearData();
    NewPveModel::ClearData();
    RadodivTowerModel::Clear();
  });
  ExposeProgress();
  ExposeTasks();
  ExposeBattleWays();
  ExposeModes();
}
