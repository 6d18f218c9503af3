// The player record of a new account, and the end of an account.

#include "config/config_extend.h"
#include "config/tables/conf_head_photo.h"
#include "config/tables/conf_human.h"
#include "protocol/common.pb.h"
#include "protocol/session.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/language.h"

namespace sandbox {
namespace {

// High enough for every feature to be open.
constexpr int kStartingLevel = 20;
constexpr int kHeadPhotoType = 2;

// Takes the first photo in table order that has the type and is marked as a default; 0 when there
// is none.
int DefaultHead() {
  for (const ConfHeadPhoto& photo : ConfHeadPhoto::array()) {
    if (photo.type == kHeadPhotoType && photo.defaultIcon != 0) return photo.sn;
  }
  return 0;
}

// The name that a new account holds until its player chooses one, in the account's language.
constexpr SampleText kDefaultName = {"Warden", "Wächter"};

void CreateRecord(Player& player) {
  // The language found here both words the name and goes into the settings below.
  const std::string language =
      NewAccountLanguage(player.GetWorld(), player.Text(Player::kAskedLanguage));
  msg::DHuman& human = player.Human();
  human.setId(player.Id());
  // The last four digits of the id are added without padding: with the English sample, 123456
  // gives Warden3456 and 120007 gives Warden7, so two accounts can hold the same name.
  human.setName(fmt::format("{}{}", Written(language, kDefaultName), player.Id() % 10000));
  // The id in upper-case hex, so 255 becomes FF.
  human.setShrotId(fmt::format("{:X}", player.Id()));
  human.setLevel(kStartingLevel);
  human.setImageId(DefaultHead());
  human.setIsNewUser(true);
  human.setTimeCreate(player.Now());
  human.setFreeCnTimes(ConfigExtend::GetInteger("PLAYER_NAME_CHANGE_FREE"));

  msg::DSettingInfo settings;
  settings.setLang(language);
  settings.setMusic(true);
  settings.setSound(true);
  settings.setPush(true);
  human.setSettings(settings);
}

void FillPurse(Player& player) {
  // Read once, as both kinds of tower energy start from the same maximum.
  const int tower_energy = ConfigExtend::GetInteger("TOWER_ENERGY_MAX_NUM");
  player.Grant({
      Goods::Gems(20'000),
      Goods::Food(40'000),
      Goods::Iron(50'000),
      Goods::Recruits(40),
      Goods::Ore(20'000),
      Goods::Energy(kPveEnergy, ConfHuman::Get(kStartingLevel)->pveEnergy),
      Goods::Energy(kRaidEnergy, ConfigExtend::GetInteger("INIT_TOKEN_PVP_PRE")),
      Goods::Energy(kBossEnergy, ConfigExtend::GetInteger("INIT_TOKEN_ALLIANCE_BOSS_PRE")),
      Goods::Energy(kTowerEnergy, tower_energy),
      Goods::Energy(kNewTowerEnergy, tower_energy),
  });
}

msg::SCDeleteAccount DeleteAccount(Player& player, const msg::CSDeleteAccount&) {
  // Sets a flag and nothing more; the account's stored state stays in place here.
  player.Number(Player::kDeleted) = 1;
  msg::SCDeleteAccount reply;
  reply.setErrorCode(0);
  return reply;
}

}  // namespace

void AddAccountRules(Rules& rules) {
  rules.OnNewAccount(CreateRecord, Stage::kSettings);
  // Steps of one stage are kept in the order they were added, so FillPurse stays behind
  // CreateRecord, which makes the record.
  rules.OnNewAccount(FillPurse, Stage::kSettings);
  rules.On(DeleteAccount);
}

}  // namespace sandbox
