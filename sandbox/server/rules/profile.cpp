// What a player may change about themselves: name, avatar and settings.
#include "config/config_extend.h"
#include "config/tables/conf_head_photo.h"
#include "player/model/avatar_info.h"
#include "player/model/name_rules.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules.h"
#include "sandbox/server/rules/language.h"
#include "sandbox/server/stand_ins.h"
#include "util/utf16.h"

namespace sandbox {
namespace {

// Two request handlers and one silent setter edit the player's DHuman, and AddProfileRules
// registers them together with a default for new accounts. The name and avatar handlers follow one
// order: hand a failed reply to IfRefused, run each Require, and only then write the change, raise
// an event and mark the reply successful.
constexpr int kEveryoneHasIt = 1;  // A head photo's `ownType`.

msg::SCChangeName ChangeName(Player& player, const msg::CSChangeName& request) {
  msg::SCChangeName reply;
  reply.setResult(false);
  player.IfRefused(reply);
  const std::string& name = request.getName();
  Require(!FindNameFault(name), "a short or forbidden name");
  // The bound lets one unit past the table's max through: with a max of 12, 13 units pass and 14
  // are refused.
  Require(TextUnits(name) <= NameLengths::FromTables().max + 1, "a long name");
  Require(!IsStandInName(name), "a name that another player bears");

  msg::DHuman& human = player.Human();
  // Free changes go first: a count of 1 drops to 0 here, and the next rename takes the gem branch.
  if (human.getFreeCnTimes() > 0) {
    human.setFreeCnTimes(human.getFreeCnTimes() - 1);
  } else {
    player.Charge({Goods::Gems(ConfigExtend::GetInteger("PLAYER_NAME_CHANGE_COST"))});
  }
  human.setName(name);
  player.Raise("renamed");
  reply.setResult(true);
  return reply;
}

// The type must match too, so the sn of a pin cannot pass as a head; an sn without a row is
// refused.
bool MayWear(Player& player, int sn, int type) {
  const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(sn);
  return row && row->type == type &&
         (row->ownType == kEveryoneHasIt || player.Count(Kind::kAvatar, sn) > 0);
}

// An effect belongs to one head: owning it for another head does not count.
bool OwnsEffect(Player& player, int head, int effect) {
  return std::ranges::any_of(
      player.State<msg::DHumanRecord>().getAvatarEffects(), [=](const msg::DAvatarEffect& owned) {
        return owned.getHeadSn() == head && std::ranges::count(owned.getEffectSns(), effect) > 0;
      });
}

msg::SCChangeAvatar ChangeAvatar(Player& player, const msg::CSChangeAvatar& request) {
  msg::SCChangeAvatar reply;
  reply.setResult(false);
  player.IfRefused(reply);
  const int head = request.getAvatarSn();
  const AvatarParts parts = AvatarParts::Unpack(request.getAvatarInfo());
  Require(MayWear(player, head, HeadPhotoType::kHead), "a head that is not owned");
  Require(MayWear(player, parts.background, HeadPhotoType::kBackground),
          "a background that is not owned");
  // Zero means no pin, and likewise no effect below; the background has no such exemption and must
  // pass MayWear.
  Require(parts.pin == 0 || MayWear(player, parts.pin, HeadPhotoType::kPin),
          "a pin that is not owned");
  Require(parts.effect == 0 || OwnsEffect(player, head, parts.effect),
          "an effect that is not owned");

  player.Human().setImageId(head);
  // Stores the checked parts packed anew, not the string from the request.
  player.Human().setAvatarInfo(parts.Pack());
  player.Raise("avatar changed");
  reply.setResult(true);
  return reply;
}

void SetConfig(Player& player, const msg::CSSetConfig& request) {
  msg::DSettingInfo& settings = player.Human().mutableSettings();
  // Sending the current language again raises no event.
  if (request.langSpecified() && request.getLang() != settings.getLang()) {
    settings.setLang(request.getLang());
    player.Raise(kLanguageChosen);
  }
  // A field absent from the request keeps its stored value.
  if (request.musicSpecified()) settings.setMusic(request.getMusic());
  if (request.audioSpecified()) settings.setSound(request.getAudio());
  if (request.pushSpecified()) settings.setPush(request.getPush());
  if (request.colorblindSpecified()) settings.setColormode(request.getColorblind());
}

}  // namespace

void AddProfileRules(Rules& rules) {
  rules.OnNewAccount([](Player& player) { player.Human().setAvatarInfo(AvatarParts().Pack()); },
                     Stage::kSettings);
  rules.On(ChangeName);
  rules.On(ChangeAvatar);
  rules.On(SetConfig);
}

}  // namespace sandbox
