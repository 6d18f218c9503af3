#include "guide/offline/guide_offline_manager.h"

bool GuideOfflineManager::IsUseLocalData() const { return false; }
void GuideOfflineManager::SetNameAndAvatar(const std::string&, int) {}
void GuideOfflineManager::GetSaveNameAndAvatar(std::string&, int&) const {}
void GuideOfflineManager::OnGuideComplete() {}
void GuideOfflineManager::RecoverInitGuideData(int) {}
void GuideOfflineManager::RecoverData(const ConfGuideClient&) {}
void GuideOfflineManager::OnNext() {}
void GuideOfflineManager::RecoverMapLevelGuideData() {}
void GuideOfflineManager::SetNewPlayerBattle(std::vector<msg::DStageLevelBattle>,
                                             std::vector<msg::SCBattleResult>) {}
std::optional<msg::SCStageLevelBattle> GuideOfflineManager::GetSCStageLevelBattle(int, int) {
  return std::nullopt;
}
std::optional<msg::SCBattleResult> GuideOfflineManager::GetSCBattleResult(int) {
  return std::nullopt;
}
void GuideOfflineManager::AddBuildingData(int, int, int, eBuildingState) {}
void GuideOfflineManager::CreateBuilding(int, int) {}
void GuideOfflineManager::UpgradeBuilding(int, int) {}
const ConfBuilding* GuideOfflineManager::OnBuidlingUpgrade(int, eBuildingState) { return nullptr; }
void GuideOfflineManager::UpdateFreeQueue(int, int, eBuildingState, int, int) {}
msg::SCHumanUpdate GuideOfflineManager::GetSCHumanUpdate(int) { return {}; }
msg::SCSummonHero GuideOfflineManager::GetSCSummonHero(int) { return {}; }
msg::SCBuildingTrain GuideOfflineManager::GetSCBuildingTrain(int, int, int, eBuildingState) {
  return {};
}
msg::SCBuildingCraft GuideOfflineManager::GetSCBuildingCraft(int, int, int, eBuildingState) {
  return {};
}
msg::SCTrainAddHero GuideOfflineManager::GetSCTrainAddHero(int) { return {}; }
msg::SCTrainDrawHero GuideOfflineManager::GetSCTrainDrawHero(int) { return {}; }
msg::SCBuildingTimer GuideOfflineManager::GetSCBuildingTimer(int, int) { return {}; }
msg::SCBuildingTimer GuideOfflineManager::GetSCCraftBuildingTimer(int, int) { return {}; }
msg::SCCraftAddItem GuideOfflineManager::GetSCCraftAddItem(int) { return {}; }
msg::SCCraftDrawItem GuideOfflineManager::GetSCCraftDrawItem(int) { return {}; }
msg::SCHeroUpgradeRank GuideOfflineManager::GetSCHeroUpgradeRank(msg::DHero&) { return {}; }
msg::DHero GuideOfflineManager::CreateDHero(int, int) { return {}; }
msg::SCMissionComplete GuideOfflineManager::GetSCMissionComplete(int) { return {}; }
msg::SCMissionUpdate GuideOfflineManager::GetCompleteSCMissionUpdate(int) { return {}; }
msg::SCMissionUpdate GuideOfflineManager::GetSCMissionUpdate(int) { return {}; }
void GuideOfflineManager::Clear() {}
