/*
 * Fills the rows of the ranking lists from the server's ranking records. MedalRankLook works out
 * the badge and the font sizes from a record without touching the scene, and MedalRankItem applies
 * them with the pictures, tints and texts. A list that wants equal names takes NameSizeOf over its
 * records and passes the result to SetNameSize, which has to come after SetItemData because it
 * reads the size set there. A tap on a row opens the player's window with the id and view type
 * stored at the last fill. Icons loaded through the row's record are unloaded when the row is
 * disabled.
 */
#include "social/ui/rank/rank_rows.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "battle/model/raids_model.h"
#include "battle/raid_params.h"
#include "common/icon_util.h"
#include "common/portrait_effects.h"
#include "common/rank_place_text.h"
#include "core/language_manager.h"
#include "core/player_facts.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/utf16.h"

namespace {

constexpr int kBalanceTeam = 1201;
constexpr int kSmallPlaces = 100;
constexpr int kAvatarEffectLayer = 1;
constexpr float kAvatarEffectScale = 0.7F;  // The row's avatar is smaller than the profile's.

// The parameters name the length of the text, not the size, so longest is usually the smallest
// number. Length counts UTF-16 units, and both limits are exclusive: with 30, 40, 50 a text of 14
// units gives 50, 15 to 20 give 40, and 21 gives 30.
float SizeFor(std::string_view text, float longest, float longer, float otherwise) {
  const int length = Utf16Length(text);
  return length > 20 ? longest : length > 14 ? longer : otherwise;
}

}  // namespace

MedalRankLook MedalRankLook::Of(const msg::DHumanRankingInfo& row) {
  HOTFIX_RETURN(nullptr, row);
  static constexpr const char* kBadges[] = {"Ui_rank_frame_003", "Ui_rank_frame_004",
                                            "Ui_rank_frame_005"};
  const int place = row.getRanking();
  MedalRankLook look;
  // The range check guards the array index. Place 2 takes kBadges[1], "Ui_rank_frame_004"; place
  // 4, and also 0 or a negative place, takes the plain badge.
  look.badge = place >= 1 && place <= 3 ? kBadges[place - 1] : "Ui_rank_frame_002";
  look.name_size = SizeFor(row.getName(), 30, 40, 50);
  // Three digits need the smaller size: place 99 is drawn at 80, place 100 at 60.
  look.place_size = place >= kSmallPlaces ? 60 : 80;
  look.has_alliance = !row.getLeagueName().empty();
  look.alliance_size = SizeFor(row.getLeagueName(), 30, 35, 40);
  return look;
}

// Starts from the default of 50 and only goes down, so an empty list gives 50, and rows that ask
// for 50, 30 and 40 give 30.
float MedalRankLook::NameSizeOf(std::span<const msg::DHumanRankingInfo> rows) {
  HOTFIX_RETURN(nullptr, rows);
  float size = MedalRankLook{}.name_size;
  for (const msg::DHumanRankingInfo& row : rows) size = std::min(size, Of(row).name_size);
  return size;
}

// May run again on the same row with another player, so each choice sets both outcomes instead of
// relying on what the scene held before. The index is not used.
void MedalRankItem::SetItemData(const msg::DHumanRankingInfo& row, int, RankItemType type) {
  HOTFIX(this, row, nullptr, type);
  id = row.getId();
  showType = type;
  // The medals node is optional in Describe. A row without it skips the whole switch and leaves
  // the cup as the scene has it.
  if (mRewardMedals) {
    const bool medals = type == RankItemType::LOOT_VIEW || type == RankItemType::BALANCE_VIEW;
    mRewardMedals->SetActive(medals);
    mRewardCup->SetActive(!medals);
  }
  // The badge and background icons are entered in this table so that OnDisable can unload them.
  RecordUnloadAssetsTable* record = &needUnload_;
  IconUtil::SetPlayerBg(mPlayerBg, row.getAvatarInfo());
  IconUtil::SetPlayerPin(mPlayerPin, row.getAvatarInfo());
  PortraitEffects::SetAvatarEffect(mPlayerBg, row.getAvatarInfo(), kAvatarEffectLayer,
                                   kAvatarEffectScale);
  mPlayerIcon->SetSprite(IconUtil::GetPlayerIcon(row.getIcon()));

  const MedalRankLook look = MedalRankLook::Of(row);
  SetIcon(mRankBg, IconType::Public, look.badge, record);
  // The player's own row stands out by its tints and its background; the else values restore a row
  // that showed the player before.
  const bool own = id == PlayerFacts::Instance().id();
  mPlayerNameText->SetTint(own ? UIColor::yellow1 : UIColor::white1);
  mMedalText->SetTint(own ? UIColor::yellow1 : UIColor::white1);
  mAllianceNameText->SetTint(own ? UIColor::green1 : UIColor::blue1);
  SetIcon(mItemBg, IconType::Public, own ? "Ui_rank_frame_001" : "Ui_raids_frame_019", record);

  mLvText->SetText(NumHelper::WholeNumber(row.getLevel()));
  // Names come from other players: shown as written.
  mPlayerNameText->SetRich(false);
  mAllianceNameText->SetRich(false);
  mPlayerNameText->SetText(TextUtil::FilterFontSizeTag(row.getName(), true));
  // This is also the upper limit for a later SetNameSize, and filling the row again resets it.
  mPlayerNameText->SetFontSize(look.name_size);
  mRankText->SetText(NumHelper::WholeNumber(row.getRanking()));
  mRankText->SetFontSize(look.place_size);
  RankPlaceText::Apply(*mRankText, row.getRanking());
  mAllianceNameText->SetText(TextUtil::FilterFontSizeTag(row.getLeagueName(), true));
  Node& name = mPlayerNameText->GetNode();
  // With an alliance line below it the name moves up to 16; without one it goes back to 0. The x
  // from the layout is kept.
  name.SetPosition({name.Position().x, look.has_alliance ? 16.0F : 0.0F});
  mAllianceNameText->GetNode().SetActive(look.has_alliance);
  if (look.has_alliance) mAllianceNameText->SetFontSize(look.alliance_size);

  mMedalText->SetText(NumHelper::WholeNumber(row.getScore()));
  IconUtil::SetPlayerMedalImg(mMedalLvImg, IconUtil::CalculateMedalLv(row.getScore()));

  const Ref<GameButton> button = mItemBg->GetNode().Require<GameButton>();
  // A refilled row would otherwise gather one listener per fill, and a single tap would open the
  // window several times. The button must sit on the same node as mItemBg.
  button->ClearAllListener();
  button->AddListener({this, [this](GameButton&) { OpenPlayerInfo(); }});
}

void MedalRankItem::SetNameSize(float size) {
  HOTFIX(this, size);
  // The row's own size was set with its data.
  mPlayerNameText->SetFontSize(std::min(size, mPlayerNameText->FontSize()));
}

void MedalRankItem::OpenPlayerInfo() {
  HOTFIX(this);
  // For NOMAL_VIEW neither branch applies, and the team and the opening type keep their defaults.
  RaidPlayerInfoParam param{.targetId = id};
  if (showType == RankItemType::LOOT_VIEW) {
    param.teamId = RaidsModel::DefTeamID;
    param.OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromeTournamentAttack;
  } else if (showType == RankItemType::BALANCE_VIEW) {
    param.teamId = kBalanceTeam;
    param.OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromeBalanceAttack;
  }
  WindowManager::ShowWindow(WindowType::WINDOW_PLAYERINFO, param, nullptr, -1);
}

void MedalRankItem::OnDisable() {
  HOTFIX(this);
  needUnload_.UnloadAll();
}

void MedalRankItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mRankText", mRankText);
  fields("mPlayerNameText", mPlayerNameText);
  fields("mAllianceNameText", mAllianceNameText);
  fields("mMedalText", mMedalText);
  fields("mLvText", mLvText);
  fields("mItemBg", mItemBg);
  fields("mRankBg", mRankBg);
  fields("mMedalLvImg", mMedalLvImg);
  fields("mPlayerIcon", mPlayerIcon);
  fields("mPlayerBg", mPlayerBg);
  fields("mPlayerPin", mPlayerPin);
  fields("mRewardCup", mRewardCup);
  // Optional because not each layout has this node; SetItemData checks it for null before use.
  fields.Optional("mRewardMedals", mRewardMedals);
}

void TournamentRankItemScript::Inite(const msg::DHumanRankingInfo& row) {
  HOTFIX(this, row);
  // The name is part of the translated line, so turning rich text off covers the whole line,
  // including any markup in the translation itself.
  _textName->SetRich(false);
  _textName->SetText(Tr("rank_place_and_name", row.getRanking(), row.getName()));
  _textScore->SetText(NumHelper::WholeNumber(row.getScore()));
}

void TournamentRankItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("_textName", _textName);
  fields("_textScore", _textScore);
}
