// The pushes and answers that change the player's record, statistics, name and avatar.
#include "battle/model/edit_team_new_model.h"
#include "core/guide_facts.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/ban_model.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "player/model/profile_draft.h"
#include "player/model/sc_account_handler.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "util/text_util.h"

namespace {

using msg::DHuman;
using msg::DHumanRecord;

// Reported with a minus sign by OnChangeNameSuccess when the rename was not free.
constexpr int kRenamePrice = 500;
// The analytics service knows a rename by this reason.
constexpr char kRenameReason[] = "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD";

// An update carries just the fields that changed, and the Specified flags tell an absent field
// from a zero. An update with only food at 0 sets food to 0 and leaves the other ten tokens as
// they are. The amounts are new totals handed to the model, not differences worked out here.
void ApplyTokens(const DHuman& human, PlayerModel& player) {
  const auto apply = [&](const char* token, bool present, int64_t amount) {
    if (present) player.UpDateTokNum(token, amount);
  };
  apply(TokenType::Food, human.foodSpecified(), human.getFood());
  apply(TokenType::Mineral, human.ironSpecified(), human.getIron());
  apply(TokenType::Recruit, human.recruitSpecified(), human.getRecruit());
  apply(TokenType::Gem, human.diamondSpecified(), human.getDiamond());
  apply(TokenType::Exp, human.expSpecified(), human.getExp());
  apply(TokenType::PveEnergy, human.pveEnergySpecified(), human.getPveEnergy());
  apply(TokenType::RaidEnergy, human.raidEnergySpecified(), human.getRaidEnergy());
  apply(TokenType::BossEnergy, human.bossEnergySpecified(), human.getBossEnergy());
  apply(TokenType::Ore, human.oreSpecified(), human.getOre());
  apply(TokenType::BT, human.babelEnergySpecified(), human.getBabelEnergy());
  apply(TokenType::BTNew, human.newBabelEnergySpecified(), human.getNewBabelEnergy());
}

// These times travel apart from the energy amounts in ApplyTokens: either can arrive without the
// other, and a missing one keeps the time already stored.
void ApplyRecoveryTimes(const DHuman& human, PlayerModel& player) {
  if (human.addPveEnergyTimeSpecified()) player.SetLastPveEnergyTime(human.getAddPveEnergyTime());
  if (human.addRaidEnergyTimeSpecified())
    player.SetLastRaidEnergyTime(human.getAddRaidEnergyTime());
  if (human.addBossEnergyTimeSpecified())
    player.SetLastBossEnergyTime(human.getAddBossEnergyTime());
  if (human.addBabelEnergyTimeSpecified())
    player.SetLastBTEnergyTime(human.getAddBabelEnergyTime());
  if (human.addNewBabelEnergyTimeSpecified())
    player.SetLastBTNewEnergyTime(human.getAddNewBabelEnergyTime());
}

// Runs for an update that carries a level, without comparing it with the old one. The level has to
// be set first, because the steps after it work from the new value.
void ApplyLevel(int level, PlayerModel& player) {
  player.SetLevel(level);
  player.LevelUp();
  player.SetIsLevelUp(true);
  // Passes the bought amount back in unchanged; the call is there for the recalculation.
  player.SetHeroBagAmount(player.BuyHeroBagAmount());  // The capacity follows the level.
  SDKManager::Instance().SubmitData(SDKConstants::EVENT_LEVEL_UP);
}

// Applies the fields that are present and keeps the rest. The defence team and the avatar are not
// kept in PlayerModel but go to the models that own them.
void ApplyProfile(const DHuman& human, PlayerModel& player) {
  if (human.nameSpecified()) player.SetUserName(TextUtil::FilterFontSizeTag(human.getName(), true));
  if (human.medalSpecified()) player.SetMedal(human.getMedal());
  if (human.defendTeamIdSpecified())
    EditTeamNewModel::Instance().SetDefendTeamId(human.getDefendTeamId());
  // If the same update also raised the level, ApplyLevel has already recalculated the capacity
  // with the old bought amount, and this line then puts in the new one.
  if (human.buyHeroBagAmountSpecified()) player.SetHeroBagAmount(human.getBuyHeroBagAmount());
  if (human.freeCnTimesSpecified()) player.SetFreeCnTimes(human.getFreeCnTimes());
  if (human.imageIdSpecified()) player.SetUserImage(human.getImageId());
  if (human.avatarInfoSpecified())
    PlayerAvatarModel::Instance().SetAvatarInfo(human.getAvatarInfo());
}

void ApplyPurchases(const DHuman& human, PlayerModel& player) {
  if (human.vipExpireTimeSpecified()) {
    // Sent before the new expiry time is stored, because the argument must tell whether the player
    // was VIP until now; after the setter IsVip would already reflect the purchase. Listeners
    // therefore still find the old expiry time in the model.
    Notify(ApplicationCMD::VIPBUYSUCCESS, /*was_vip=*/player.IsVip());
    player.SetVipExpireTime(human.getVipExpireTime());
  }
  if (human.lastVipRewardTimeSpecified()) player.SetLastVipRewardTime(human.getLastVipRewardTime());
  // Here, as with the vouchers below, the value is stored before the notice, so listeners can read
  // the new one from the model.
  if (human.vipSnSpecified()) {
    player.SetVipSn(human.getVipSn());
    Notify(ApplicationCMD::VIPUPDATE, human.getVipSn());
  }
  if (human.totalPaySpecified()) player.SetTotalCost(human.getTotalPay());
  if (human.voucherSpecified()) {
    player.SetVoucherCount(human.getVoucher());
    Notify(ApplicationCMD::VoucherCountUpdate);
  }
}

// Shared by the first record after login and by later updates. Single fields follow the rule of
// ApplyTokens: an absent one leaves the stored value alone, and a present zero overwrites it.
void ApplyRecord(const DHumanRecord& record) {
  PlayerModel& player = PlayerModel::Instance();
  if (record.normalMissionIdSpecified()) player.SetNormalMissionId(record.getNormalMissionId());
  if (record.hardMissionIdSpecified()) player.SetHardMissionId(record.getHardMissionId());
  if (record.highestTrophiesSpecified()) player.SetHighestTrophies(record.getHighestTrophies());
  if (record.mostPowerfulHeroSpecified()) player.SetMostPowerfulHero(record.getMostPowerfulHero());
  if (record.highestComboSpecified()) player.SetHighestCombo(record.getHighestCombo());
  if (record.raidWinsSpecified()) player.SetRaidWins(record.getRaidWins());
  if (record.titansDefeatedSpecified()) player.SetTitansDefeated(record.getTitansDefeated());
  if (record.strongestTitansDefeatedSpecified())
    player.SetStrongestTitansDefeated(record.getStrongestTitansDefeated());
  if (record.highestTitanDamageSpecified())
    player.SetHighestTitanDamage(record.getHighestTitanDamage());
  if (record.finishingTitanStrikesSpecified())
    player.SetFinishingTitanStrikes(record.getFinishingTitanStrikes());
  if (record.longestRaidWinStreakSpecified())
    player.SetLongestRaidWinStreak(record.getLongestRaidWinStreak());
  if (record.facebookRewardSpecified()) player.SetFbReward(record.getFacebookReward());
  if (record.lastVideoAdverTimeSpecified())
    player.SetLastVideoAdTime(record.getLastVideoAdverTime());
  if (record.videoAdverBoxDaySpecified()) player.SetVideoAdverBoxDay(record.getVideoAdverBoxDay());
  if (record.videoAdverBoxIndexSpecified())
    player.SetVideoAdverBoxIndex(record.getVideoAdverBoxIndex());
  if (record.finishOfflineGuideSpecified())
    player.SetFinishOfflineGuide(record.getFinishOfflineGuide());
  if (record.rewardVideoDailyLimitSpecified())
    player.SetRewardVideoDailyLimit(record.getRewardVideoDailyLimit());
  if (record.rewardVideoIntervalTimeSpecified())
    player.SetRewardVideoIntervalTime(record.getRewardVideoIntervalTime());
  if (record.rewardVideoNumDaySpecified())
    player.SetRewardVideoNumDay(record.getRewardVideoNumDay());
  // Repeated fields have no Specified flag, so this list and the two avatar lists below are handed
  // over on each call, including when the message holds no entries for them.
  player.SetGuideRecords({record.getGuideRecords().begin(), record.getGuideRecords().end()});

  PlayerAvatarModel& avatars = PlayerAvatarModel::Instance();
  avatars.SetAcatarInfoList({record.getBuyAvatar().begin(), record.getBuyAvatar().end()});
  avatars.SetAvatarEffects({record.getAvatarEffects().begin(), record.getAvatarEffects().end()});
}

void OnSCHumanRecordInit(const msg::SCHumanRecordInit& init) {
  if (!init.getHumanRecord()) return LogUtil::LogError("SCHumanRecordInit carries no record");
  // An initial record starts the avatar list afresh, so none of an earlier record's avatars
  // remain; an update skips this step. The null check comes first, so a message without a record
  // clears nothing.
  PlayerAvatarModel::Instance().ClearAcatarInfoList();
  ApplyRecord(*init.getHumanRecord());
}

void OnSCHumanRecordUpdate(const msg::SCHumanRecordUpdate& update) {
  if (!update.getHumanRecord()) return LogUtil::LogError("SCHumanRecordUpdate carries no record");
  ApplyRecord(*update.getHumanRecord());
  // Sent after the whole record is applied, so that listeners do not read a half-updated player.
  // The initial record sends no such notice.
  Notify(ApplicationCMD::SCHumanRecordUpdate);
}

void OnSCChangeName(const msg::SCChangeName& reply) {
  if (reply.getResult()) return SCAccountHandler::OnChangeNameSuccess();
  // The reply is not used as a source for the name; the wanted one waits in the draft. Dropping it
  // on a refusal keeps a later success from applying a name that the server turned down.
  ProfileDraft::Instance().Name.reset();
  TipManager::ShowErrorTip("UI_Window_SetNameScript_01");
}

// The new avatar is not stored here: it reaches the model through the avatar fields of the player
// update. A refusal is passed over silently.
void OnSCChangeAvatar(const msg::SCChangeAvatar& reply) {
  if (reply.getResult()) Notify(ApplicationCMD::CHANGE_PLAYER_INFO);
}

void OnSCHumanBaninfoUpdate(const msg::SCHumanBaninfoUpdate& update) {
  BanModel::Instance().SCHumanBaninfoUpdate(update);
}

}  // namespace

void SCAccountHandler::RegisterRecord() {
  HOTFIX(this);
  On(OnSCHumanUpdate);
  On(OnSCHumanRecordInit);
  On(OnSCHumanRecordUpdate);
  On(OnSCChangeName);
  On(OnSCChangeAvatar);
  On(OnSCHumanBaninfoUpdate);
  On(OnSCChangeHumanImage);
}

// The order matters. The level goes before the profile, so that a new hero bag amount has the last
// word on the capacity, and the closing notice comes after all parts are in place. A message
// without a player record changes nothing and notifies nobody.
void SCAccountHandler::OnSCHumanUpdate(const msg::SCHumanUpdate& update) {
  HOTFIX(nullptr, update);
  if (!update.getHuman()) return LogUtil::LogError("SCHumanUpdate carries no player record");
  const DHuman& human = *update.getHuman();
  PlayerModel& player = PlayerModel::Instance();
  ApplyTokens(human, player);
  ApplyRecoveryTimes(human, player);
  if (human.levelSpecified()) ApplyLevel(human.getLevel(), player);
  ApplyProfile(human, player);
  ApplyPurchases(human, player);
  Notify(ApplicationCMD::SCHumanUpdate);
}

void SCAccountHandler::OnChangeNameSuccess() {
  HOTFIX(nullptr);
  PlayerModel& player = PlayerModel::Instance();
  // Takes the draft and empties it in one step, so a second success cannot apply the same name
  // again. Without a draft the current name stays, but the notice, the window and the guide step
  // below still follow.
  if (const auto name = std::exchange(ProfileDraft::Instance().Name, std::nullopt)) {
    player.SetUserName(*name);
  }
  Notify(ApplicationCMD::CHANGE_PLAYER_INFO);
  // The free renames are counted as they stand when the answer is handled: with 0 left the rename
  // is reported as -500, with 1 or more nothing is reported.
  if (player.FreeCnTimes() < 1) SDKManager::Instance().CurrencyChange(-kRenamePrice, kRenameReason);
  WindowManager::HideWindow(WindowType::Window_ChangeName);
  GuideFacts::Instance().NextIfGuide();
}

void SCAccountHandler::OnSCChangeHumanImage(const msg::SCChangeHumanImage& message) {
  HOTFIX(nullptr, message);
}
