/*
 * Shows one player's profile: identity, team power, the heroes with their troops and artifacts,
 * and the alliance with buttons to manage a member. OnData stores the parameters, then OnOpen
 * starts listening and sends the request that fits the open mode; the answer is read from the
 * shared OtherPlayerInfoModel. Two modes skip the request and fill the window from the player's
 * own models. The content stays behind the loading panel until a timer started after filling runs
 * out. The management buttons only open a confirmation, and the request to the server leaves from
 * the action confirmed there.
 */
#include "battle/ui/raid_player_info_window.h"

#include <algorithm>

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_notification_model.h"
#include "alliance/params.h"
#include "artifacts/ui/artifact_cards.h"
#include "assets/asset_resource_manager.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "battle/ui/edit_team_cards.h"
#include "common/icon_util.h"
#include "common/portrait_effects.h"
#include "config/config_extend.h"
#include "config/lookups/alliance_rows.h"
#include "config/tables/conf_alliance_rank.h"
#include "config/tables/conf_human.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/timer_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "heroes/params.h"
#include "heroes/ui/raids_hero_item.h"
#include "net/net.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/ui/avatar/avatar_item.h"
#include "protocol/babel_tower.pb.h"
#include "protocol/mines.pb.h"
#include "protocol/social.pb.h"
#include "script/hot_fix.h"
#include "social/model/other_player_info_model.h"
#include "troops/params.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/ui_color.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

using Mode = OpenRaidPlayerInfoType;

// Shared by the hero, troop and artifact cards, so the three keep the same proportions within a
// row.
constexpr float kCardScale = 0.88F;
constexpr Vec2 kPowerTip{-213, 227};
constexpr Vec2 kCostTip{216, 227};

OtherPlayerInfoModel& Other() { return OtherPlayerInfoModel::Instance(); }
AllianceModel& Alliance() { return AllianceModel::Instance(); }

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  // A Node is switched directly, while a component is switched through the node it sits on, so
  // callers can pass either kind.
  if constexpr (std::is_same_v<T, Node>) {
    part->SetActive(shown);
  } else {
    part->GetNode().SetActive(shown);
  }
}

// An unknown rank gives an empty string, so a text built with it simply lacks the rank name.
std::string RankName(int rank) {
  const auto row = ConfAllianceRank::Get(rank);
  return row ? Tr(row->name) : std::string();
}

// A count of medals past the table shows no badge rather than an empty one.
void ShowMedal(const Ref<Image>& image, int medals) {
  if (IconUtil::SetPlayerMedalImg(image, IconUtil::CalculateMedalLv(medals)) == IconType::None) {
    image->GetNode().SetActive(false);
  }
}

int CharLength(const std::string& text) {
  // Counts characters rather than bytes in UTF-8 text: continuation bytes have the bit pattern
  // 10xxxxxx and are skipped, so a character of three bytes counts once.
  return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// Taken from the server's time, not the device's clock, and in milliseconds, because JoinTime and
// lastActiveTime are subtracted from it.
int64_t NowMillis() {
  return TimeHelper::DateTimeToJavaLongTime(PlayerInfoModel::Instance().NewServerTime());
}

std::string DateOf(int64_t millis) {
  return TimeHelper::GetDateText3(TimeHelper::JavaLongTimeToDateTime(millis));
}

// What a management button asks before it acts. The captions are keys, the rest ready texts.
struct AllianceConfirm {
  std::string InfoID;
  Action NotarizeAc;
  Action BlueAc;
  std::string NotarizeID;
  // This default applies unless a request replaces it, so a dialog with a single button has to
  // clear it.
  std::string CancelID = "UI_Window_TwiceNotarize_04";
  std::string OKID;
  std::string BlueID;
  bool blue = false;
  bool only_ok = false;
};

// `only_ok` is tested before `blue` and wins if both are set. With neither, the plain dialog with
// two buttons opens. InfoID is passed on as it stands, so the caller must have translated it and
// filled in the names.
void AskAlliance(const AllianceConfirm& request) {
  using OpenType = OpenAllianceTwiceNotarizeType;
  WindowManager::ShowWindow(
      WindowType::Window_AllianceTwiceNotarize,
      AllianceTwiceNotarizeParam{.TitleID = Tr("player_info_panel_desc_005"),
                                 .InfoID = request.InfoID,
                                 .NotarizeAc = request.NotarizeAc,
                                 .BlueAc = request.BlueAc,
                                 .NotarizeID = request.NotarizeID,
                                 .CancelID = request.CancelID,
                                 .OKID = request.OKID,
                                 .BlueID = request.BlueID,
                                 .OpenType = request.only_ok ? OpenType::OneOK
                                             : request.blue  ? OpenType::TwoButton_Blue
                                                             : OpenType::TwoButton});
}

}  // namespace

// --- A hero of the team ---

Ref<RaidHeroTroopInfoScript> RaidHeroTroopInfoScript::GetListItemBox(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  const Ref<Node> row = InstantiateUI(kTemplate, parent);
  // Null when the template could not be instantiated; otherwise the row's script, ready for
  // initUI.
  return row ? row->Require<RaidHeroTroopInfoScript>() : nullptr;
}

void RaidHeroTroopInfoScript::OnStart() {
  HOTFIX(this);
  // The listener sits on the holder, not on the card inside it, because initTroops destroys and
  // rebuilds the card. It looks up troopData at the time of the click.
  troopHolder->Require<GameButton>()->AddListener(
      {this, [this](GameButton&) { onHandleClickTroop(); }});
}

void RaidHeroTroopInfoScript::initUI(int ind, HeroPtr data, Action onClickHero,
                                     Callback<void(int)> onClickTroop, int teamId) {
  HOTFIX(this, ind, data, onClickHero, onClickTroop, teamId);
  troopHolder->SetActive(true);
  // The fields are set before the three init methods run, since those take the hero, the team id
  // and the click action from here and not as arguments.
  heroData = std::move(data);
  CurteamID = teamId;
  showAllTroop = std::move(onClickTroop);
  OnClickHero = std::move(onClickHero);
  SetShown(GameButton_NoData, heroData == nullptr);
  // Without a hero only the no-data button is shown, and no cards are built.
  if (!heroData) return;
  initHero();
  initTroops();
  initArtifact();
}

void RaidHeroTroopInfoScript::initHero() {
  HOTFIX(this);
  // The old card goes first, so that filling the same row again does not stack a second one on
  // top. The troop and artifact holders are handled in the same way.
  heroHolder->DestroyChildren();
  HeroItem =
      RaidsHeroItemInfoScript::GetHeroItem(heroHolder, RaidsHeroItemInfoScript::kTemplate, 1);
  HeroItem->GetNode().SetScale(kCardScale);
  HeroItem->IniUI(heroData, OpenHeroInfoType::FromRaidsPlayerInfo, OpenHeroInfoFrom::Other,
                  OnClickHero, nullptr, 0, CurteamID);
  HeroItem->GetNode().SetActive(true);
}

void RaidHeroTroopInfoScript::initTroops() {
  HOTFIX(this);
  troopHolder->DestroyChildren();
  // Assigned before the null test, so a hero without a troop also clears the troop of the hero
  // shown before, and a click on the holder then does nothing.
  troopData = heroData->carryTroop;
  if (!troopData) return;
  TroopsItem = EditTeamTroopsItem::GetEditTeamTroopsItem(troopHolder);
  TroopsItem->GetNode().SetScale(kCardScale);
  TroopsItem->InitUI(troopData, OpenTroopItemType::None, 0, nullptr, CurteamID);
}

void RaidHeroTroopInfoScript::initArtifact() {
  HOTFIX(this);
  artifactHolder->DestroyChildren();
  artifactData = heroData->carryArtifact;
  ArtifactItem = EditTeamArtifactItem::GetEditTeamArtifactItem(artifactHolder);
  ArtifactItem->GetNode().SetScale(kCardScale);
  // Unlike the troop, the artifact gets its card even when the hero carries none; the state passed
  // here asks for the empty look.
  ArtifactItem->SetData(artifactData, ArtifactState::AS_ShowEmpty, 0, nullptr, CurteamID);
}

void RaidHeroTroopInfoScript::onHandleClickTroop() {
  HOTFIX(this);
  if (!troopData) return;
  WindowManager::ShowWindow(
      WindowType::Window_TroopInfo,
      TroopInfoParam{.TroopData = troopData,
                     .OpenTroopInfoType = OpenTroopInfoType::FromRaidsPlayerInfo,
                     .CurteamID = 0});
}

void RaidHeroTroopInfoScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_NoData", GameButton_NoData);
  fields("Hero", heroHolder);
  fields("Troop", troopHolder);
  fields("Artifact", artifactHolder);
}

// --- The avatar-and-name header ---

void PvpPlayerInfoAutoSize::SetContent(int imageId, int64_t avatarInfo, int medalLv,
                                       const std::string& name, const std::string& allianceName) {
  HOTFIX(this, imageId, avatarInfo, medalLv, name, allianceName);
  _avatarInfo = avatarInfo;
  avatarItem->SetItemData({.AvatarInfo = avatarInfo,
                           .ImageId = imageId,
                           .MedalLevel = medalLv,
                           .PlayerLevel = -1,
                           .AvatarEffectId = 0});
  nameText->SetText(EscapeMarkup(name));
  // Measured on the plain name, because escaping can add characters that are not seen on screen
  // and would widen the panel.
  nameLength = CharLength(name);
  if (!allianceName.empty()) {
    allianceNameText->GetNode().SetActive(true);
    allianceNameText->SetText(EscapeMarkup(allianceName));
    allianceLength = CharLength(allianceName);
  } else {
    // Without an alliance the name alone is measured.
    allianceLength = 0;
    allianceNameText->GetNode().SetActive(false);
    Node& label = nameText->GetNode();
    label.SetLocalPosition({label.LocalPosition().x, 0});
  }
  ReSize();
}

void PvpPlayerInfoAutoSize::ReSize() {
  HOTFIX(this);
  // The width is estimated from the character count, not measured from the drawn text. The longer
  // line decides for both: a name of 6 and an alliance of 10 characters make each label 10 *
  // kCharWidth wide, and the panel kPanelPadding wider still. SetContent must have set both
  // lengths before this runs.
  const float width = static_cast<float>(std::max(nameLength, allianceLength) * kCharWidth);
  nameText->GetNode().SetWidth(width);
  allianceNameText->GetNode().SetWidth(width);
  namePanel->SetWidth(width + kPanelPadding);
}

void PvpPlayerInfoAutoSize::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("AvatarItem", avatarItem);
  fields("NamePanel", namePanel);
  fields("Name", nameText);
  fields("AllianceName", allianceNameText);
}

// --- The window ---

const char* Window_RaidPlayerInfo::TeamTitleKey(Mode mode) {
  HOTFIX_RETURN(nullptr, mode);
  switch (mode) {
    case Mode::FromeMonthRace:
    case Mode::FromeRadodivTower:
    case Mode::FromWorldBoss:
    case Mode::FromWorldBossOther: return "special_team_title_txt_001";
    case Mode::FromeTournament:
    case Mode::FromeTournamentAttack: return "raids_tournament_team_defense";
    // Modes named in neither group, such as FromMine and FromAlliance, take the general team
    // title.
    default: return "UI_Window_EditTeamScript_04";
  }
}

bool Window_RaidPlayerInfo::IsOwnMode(Mode mode) {
  HOTFIX_RETURN(nullptr, mode);
  // The same two modes for which sendCSGetPlayerInfo uses the player's own data and
  // onHandleClickView opens the player's own alliance. A new mode of this kind has to be added in
  // all three places.
  return mode == Mode::FromeTournament || mode == Mode::FromWorldBoss;
}

void Window_RaidPlayerInfo::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  constexpr std::string_view kPlayer = "GameButton_BlackBg/Rect_Player/";
  // path.data() is read up to its terminating null, so this works for string literals but not for
  // a slice cut from a longer string.
  const auto in_player = [&](std::string_view path) { return std::string(kPlayer) + path.data(); };
  Bind(loadingObj, "GameButton_BlackBg/Rect_Loading");
  Bind(playerObj, "GameButton_BlackBg/Rect_Player");
  Bind(GameButton_TeamPower, in_player("GameButton_TeamPower"));
  Bind(GameButton_TeamCost, in_player("GameButton_TeamCost"));
  Bind(teamTitleText, in_player("defense_team"));
  Bind(teamPowerText, in_player("GameButton_TeamPower/team_power_num"));
  Bind(costText, in_player("GameButton_TeamCost/team_cost_num"));
  Bind(teamEmpty, in_player("team_empty"));
  Bind(GameButton_Close, "GameButton_BlackBg/Rect_Top/gameButton_Close");
  Bind(GameButton_Ok, in_player("gameButton_Ok"));
  Bind(gbRankText, in_player("IconPanel/global_rank_num"));
  Bind(playerNameText, in_player("Name"));
  Bind(playerAllianceText, in_player("Alliance"));
  Bind(playerLvText, in_player("IconPanel/icon_bg/level_bg/level"));
  Bind(playerCupText, in_player("IconPanel/medal_panel/cup_num"));
  Bind(playerBg, in_player("IconPanel/icon_bg/bg"));
  Bind(playerIcon, in_player("IconPanel/icon_bg/icon"));
  Bind(playerPin, in_player("IconPanel/icon_bg/icon/pin"));
  Bind(medalIcon, in_player("IconPanel/icon_bg/medal"));
  Bind(playerQuaBg, in_player("IconPanel/icon_bg"));
  Bind(playerScrollViewLoop_HeroLoopList,
       in_player("player_list_bg/scrollViewLoop_TeamHeroLoopList/Viewport/Content"));
  Bind(empty, in_player("player_alliance_panel/empty"));
  Bind(Rect_AllianceInfo, in_player("player_alliance_panel/Rect_AllianceInfo"));
  const std::string alliance = in_player("player_alliance_panel/Rect_AllianceInfo/");
  Bind(Image_AllianceIcon, alliance + "Image_AllianceIcon");
  Bind(Image_Alliance, alliance + "Image_AllianceIcon/Image_Alliance");
  Bind(gameButton_View, alliance + "gameButton_View");
  Bind(Rect_Button, alliance + "Rect_Button");
  Bind(Text_AllianceName, alliance + "Text_AllianceName");
  Bind(Text_AllianceRank, alliance + "Text_AllianceRank");
  Bind(Text_Joined, alliance + "Text_Joined");
  Bind(gameButton_Left, alliance + "Rect_Button/gameButton_Left");
  Bind(Text_gameButton_Left, alliance + "Rect_Button/gameButton_Left/Text_gameButton_Left");
  Bind(gameButton_Right, alliance + "Rect_Button/gameButton_Right");
  Bind(GameButton_LeagueDismiss, alliance + "Rect_Button/GameButton_LeagueDismiss");
  Bind(medalNumAutoSize, in_player("IconPanel/medal_panel"));
  Child<Label>(in_player("IconPanel/medal_panel/cup_sign"))->SetTint(UIColor::blue1);

  OnClick(GameButton_Close, &Window_RaidPlayerInfo::closeUI);
  OnClick(GameButton_Ok, &Window_RaidPlayerInfo::closeUI);
  OnClick(GameButton_TeamPower, &Window_RaidPlayerInfo::onHandleTeamPower);
  OnClick(GameButton_TeamCost, &Window_RaidPlayerInfo::onHandleTeamCost);
  OnClick(gameButton_View, &Window_RaidPlayerInfo::onHandleClickView);
  OnClick(gameButton_Left, &Window_RaidPlayerInfo::onHandleClickLeftButton);
  OnClick(gameButton_Right, &Window_RaidPlayerInfo::onHandleClickRightButton);
  OnClick(GameButton_LeagueDismiss, &Window_RaidPlayerInfo::onHandleClickLeagueDismiss);
}

void Window_RaidPlayerInfo::OnData() {
  HOTFIX(this);
  param = DataOrDefault<Param>();
  // Hides whatever the window showed before, so that one player's data is not seen while another's
  // is on its way.
  SetLoadingState(true);
}

void Window_RaidPlayerInfo::OnOpen() {
  HOTFIX(this);
  // Listening starts before the request goes out, so the answer cannot come in unheard.
  Listen(ApplicationCMD::GetOtherPlayerInfo, &Window_RaidPlayerInfo::GetOtherPlayerInfo);
  sendCSGetPlayerInfo();
}

// The listener ends with the window's open span.
void Window_RaidPlayerInfo::OnClose() { HOTFIX(this); }

// The open mode decides both the request and what targetId means in it. Whichever request is sent,
// the window waits for the same event, GetOtherPlayerInfo. The third argument of Send is false for
// all of them.
void Window_RaidPlayerInfo::sendCSGetPlayerInfo() {
  HOTFIX(this);
  switch (param.OpenRaidPlayerInfoType) {
    case Mode::FromeRadodivTower: {
      msg::CSGetBabelRankHumanInfo request;
      request.setHumanId(param.targetId);
      return Net::Send(request, false);
    }
    case Mode::FromMine: {
      msg::CSMineDetailView request;
      // For a mine, targetId carries the battle parameter rather than a player's id.
      request.setBattleParam(param.targetId);
      request.setPvpBattleType(param.pvpBattleType);
      return Net::Send(request, false);
    }
    case Mode::FromeTournament:
    // Nothing is sent here: the data is already at hand, so the window is filled at once and only
    // the loading delay remains.
    case Mode::FromWorldBoss: InitSelfPlayerInfo(); return SetLoadingState(false);
    default: {
      msg::CSGetPlayerInfo request;
      request.setHumanId(param.targetId);
      request.setIsRobot(param.isRobot);
      const Mode mode = param.OpenRaidPlayerInfoType;
      if (mode == Mode::FromeMonthRace || mode == Mode::FromeTournamentAttack ||
          mode == Mode::FromWorldBossOther) {
        // Only these three modes name a particular team; for the others the field is left unset.
        request.setTeamId(param.teamId);
      }
      return Net::Send(request, false);
    }
  }
}

void Window_RaidPlayerInfo::GetOtherPlayerInfo() {
  HOTFIX(this);
  // Filling comes before the reveal, so the player does not see a half-filled window.
  InitPlayerInfo();
  SetLoadingState(false);
}

// The two directions work differently. Showing the loading panel takes effect at once, while
// hiding it only starts a timer of kLoadingSeconds, and OnCompleteTimer_HideLoading swaps the
// panels when it ends. The callback is bound to the window's open span.
void Window_RaidPlayerInfo::SetLoadingState(bool show) {
  HOTFIX(this, show);
  if (show) {
    loadingObj->SetActive(true);
    playerObj->SetActive(false);
    return;
  }
  TimerManager::Add(kLoadingClock, kLoadingSeconds, kLoadingSeconds, 1, 1000)
      ->OnComplete.Add(WhileOpen(), [this] { OnCompleteTimer_HideLoading(); });
}

void Window_RaidPlayerInfo::OnCompleteTimer_HideLoading() {
  HOTFIX(this);
  playerObj->SetActive(true);
  loadingObj->SetActive(false);
}

// Two values are not times: -1 hides the line, and 0 shows a fixed text in place of a date. Any
// other value is formatted as a time in milliseconds. The label written is playerAllianceText,
// which holds this line and not the alliance's name.
void Window_RaidPlayerInfo::ShowLastActive(int64_t lastActiveTime) {
  HOTFIX(this, lastActiveTime);
  SetShown(playerAllianceText, lastActiveTime != -1);
  if (lastActiveTime == -1) return;
  playerAllianceText->SetText(
      Tr("player_info_panel_desc_001") +
      (lastActiveTime == 0 ? Tr("player_info_panel_desc_007") : DateOf(lastActiveTime)));
}

void Window_RaidPlayerInfo::InitPlayerInfo() {
  HOTFIX(this);
  const OtherPlayerInfoModel& other = Other();
  // A league id of 0 means the player has no alliance; the empty notice and the alliance panel are
  // switched as opposites.
  SetShown(empty, other.leagueId == 0);
  SetShown(Rect_AllianceInfo, other.leagueId != 0);
  gbRankText->SetText(TextUtil::SetGlobalRankFormat(other.globalRank));
  teamPowerText->SetText(NumHelper::WholeNumber(other.teamPower));
  teamTitleText->SetText(Tr(TeamTitleKey(param.OpenRaidPlayerInfoType)));
  playerCupText->SetText(NumHelper::WholeNumber(other.medal));
  // Comes after the medal count is written, as the panel is sized to its content.
  medalNumAutoSize->ReSize();
  playerLvText->SetText(NumHelper::WholeNumber(other.level));
  playerNameText->SetText(EscapeMarkup(other.Name));
  IconUtil::SetPlayerBg(playerBg, other.avatarInfo);
  IconUtil::SetPlayerPin(playerPin, other.avatarInfo);
  PortraitEffects::SetAvatarEffect(playerBg, other.avatarInfo, 1, 1);
  playerIcon->SetSprite(IconUtil::GetPlayerIcon(other.imageId));
  ShowMedal(medalIcon, other.medal);
  ShowLastActive(other.lastActiveTime);
  // The upper limit of the team cost belongs to the viewed player's level: a cost of 45 at a level
  // that allows 60 reads 45/60. A level outside the table leaves the text as it was.
  if (const auto level = ConfHuman::Get(other.level)) {
    costText->SetText(FormatShown("{0}/{1}", other.teamCost, level->teamCost));
  }
  InitTeamHeroList();
  // Runs only with an alliance, because the banner, rank and join time have no meaning without
  // one.
  if (other.leagueId != 0) initAllianceInfo();
}

// The counterpart of InitPlayerInfo for the player's own profile. It reads PlayerModel, the avatar
// model and the edited teams in place of OtherPlayerInfoModel, which no request has filled in
// these modes. A field added to one of the two methods usually needs its twin in the other.
void Window_RaidPlayerInfo::InitSelfPlayerInfo() {
  HOTFIX(this);
  const PlayerModel& me = PlayerModel::Instance();
  const bool has_league = Alliance().HasLeague();
  SetShown(empty, !has_league);
  SetShown(Rect_AllianceInfo, has_league);
  gbRankText->SetText(TextUtil::SetGlobalRankFormat(me.globalRank()));
  teamPowerText->SetText(NumHelper::WholeNumber(CalculateTeamPower(param.teamId)));
  if (param.OpenRaidPlayerInfoType == Mode::FromeTournament ||
      param.OpenRaidPlayerInfoType == Mode::FromeTournamentAttack ||
      param.OpenRaidPlayerInfoType == Mode::FromWorldBoss) {
    teamTitleText->SetText(Tr(TeamTitleKey(param.OpenRaidPlayerInfoType)));
  }
  playerCupText->SetText(NumHelper::WholeNumber(me.MedalNum()));
  medalNumAutoSize->ReSize();
  playerLvText->SetText(NumHelper::WholeNumber(me.Level()));
  playerNameText->SetText(EscapeMarkup(me.Name()));
  const int64_t avatar = PlayerAvatarModel::Instance().AvatarInfo();
  IconUtil::SetPlayerBg(playerBg, avatar);
  IconUtil::SetPlayerPin(playerPin, avatar);
  PortraitEffects::SetAvatarEffect(playerBg, avatar, 1, 1);
  playerIcon->SetSprite(IconUtil::GetPlayerIcon(me.ImageId()));
  ShowMedal(medalIcon, me.MedalNum());
  ShowLastActive(me.LastLoginDate());
  InitSelfTeamHeroList();
  if (has_league) initSelfAllianceInfo();
}

int Window_RaidPlayerInfo::CalculateTeamPower(int teamId) {
  HOTFIX_RETURN(nullptr, teamId);
  const TeamPtr team = EditTeamNewModel::Instance().GetTeamData(teamId);
  // A team that does not exist counts as power 0.
  return team ? team->GetTeamCostAndPower().power : 0;
}

// Only appends, so the caller must have cleared the list first; both callers do. Empty places are
// skipped and not counted: hero, null, hero gives rows 0 and 1. The notice for an empty team
// appears only if no row was made.
void Window_RaidPlayerInfo::AddHeroRows(const HeroList& heroes) {
  HOTFIX(this, heroes);
  int rows = 0;
  for (const HeroPtr& hero : heroes) {
    if (!hero) continue;
    const Ref<RaidHeroTroopInfoScript> row =
        RaidHeroTroopInfoScript::GetListItemBox(playerScrollViewLoop_HeroLoopList);
    row->initUI(rows, hero, nullptr, nullptr, 0);
    ++rows;
  }
  SetShown(teamEmpty, rows == 0);
}

void Window_RaidPlayerInfo::InitTeamHeroList() {
  HOTFIX(this);
  // A list of its own, copied from the model's heroes, in the type that AddHeroRows takes.
  const HeroList heroes(Other().teamHeros.begin(), Other().teamHeros.end());
  EditTeamNewModel::GetTeamFamiy(heroes);
  playerScrollViewLoop_HeroLoopList->DestroyChildren();
  AddHeroRows(heroes);
}

void Window_RaidPlayerInfo::InitSelfTeamHeroList() {
  HOTFIX(this);
  playerScrollViewLoop_HeroLoopList->DestroyChildren();
  EditTeamNewModel& teams = EditTeamNewModel::Instance();
  EditTeamNewModel::GetTeamFamiy(teams.GetTeamHeroList(param.teamId));
  HeroList heroes;
  if (const TeamPtr team = teams.GetTeamData(param.teamId)) {
    // Team positions count from 1, so the last one is kPositions itself.
    for (int position = 1; position <= TeamData::kPositions; ++position) {
      const HeroPtr hero = team->GetHeroData(position);
      if (!hero) continue;
      // A row takes the troop and the artifact from the hero, not from the team, so this team's
      // choice has to be written onto the hero before AddHeroRows runs. Without it the cards would
      // show whatever the hero carried before.
      hero->carryTroop = team->GetTroopData(position);
      hero->carryArtifact = team->GetArtifactData(position);
      heroes.push_back(hero);
    }
  }
  AddHeroRows(heroes);
}

// Shared by both profiles; the values come in as arguments because one caller reads them from the
// viewed player and the other from the player's own alliance.
void Window_RaidPlayerInfo::ShowAlliance(int bannerBack, int banner, const std::string& name,
                                         int rank, int64_t joinTime) {
  HOTFIX(this, bannerBack, banner, name, rank, joinTime);
  IconUtil::SetAllianceIconBg(Image_AllianceIcon, bannerBack);
  IconUtil::SetAllianceIcon(Image_Alliance, banner);
  Text_AllianceName->SetText(EscapeMarkup(name));
  // A rank missing from the table leaves the label unchanged.
  if (ConfAllianceRank::Get(rank)) Text_AllianceRank->SetText(RankName(rank));
  Text_Joined->SetText(Tr("player_info_alliance_join_desc_001", DateOf(joinTime)));
  SetShown(gameButton_View, AllianceModel::IsOpenAlliance());
  // The management buttons start hidden. initAllianceInfo may show them again, which works only
  // because it does so after this call; the player's own profile leaves them hidden.
  SetShown(Rect_Button, false);
}

void Window_RaidPlayerInfo::initAllianceInfo() {
  HOTFIX(this);
  const OtherPlayerInfoModel& other = Other();
  ShowAlliance(other.bannerBack, other.banner, other.LeagueName, other.rank, other.joinTime);
  // Managing needs all of this: the window was opened from the alliance, the player has one, the
  // viewed player is in the same one, and it is not the player's own profile. HasLeague is tested
  // before MyAllianceInfo is read.
  if (param.OpenRaidPlayerInfoType == Mode::FromAlliance && Alliance().HasLeague() &&
      other.leagueId == Alliance().MyAllianceInfo().Id &&
      other.id != PlayerModel::Instance().ID()) {
    SetShown(Rect_Button, true);
    setButtonState();
  }
}

void Window_RaidPlayerInfo::initSelfAllianceInfo() {
  HOTFIX(this);
  const AllianceInfo& mine = Alliance().MyAllianceInfo();
  const AllianceMemberInfo& me = Alliance().MyAllianceMemberInfo();
  // The member type, cast to a number, serves as the key into the rank table.
  ShowAlliance(mine.IconBgId, mine.IconId, mine.Name, static_cast<int>(me.Type), me.JoinTime);
}

// A smaller number is a higher rank. With own rank 1 and viewed rank 3 the viewer stands above, so
// the left and right buttons appear as far as the permissions allow. With an equal or higher
// viewed rank both are hidden, and only the recall of an inactive leader remains possible.
void Window_RaidPlayerInfo::setButtonState() {
  HOTFIX(this);
  const int mine = static_cast<int>(Alliance().MyAllianceMemberInfo().Type);
  const int viewed = Other().rank;
  SetShown(GameButton_LeagueDismiss, false);
  if (viewed > mine) {
    SetShown(gameButton_Left, RankHasPermission(mine, "Kick"));
    SetShown(gameButton_Right, RankHasPermission(mine, "ChangeRank"));
    // The left button removes a plain member but demotes the higher ranks. onHandleClickLeftButton
    // makes the same distinction, so the caption and the action must change together.
    Text_gameButton_Left->SetText(Tr(viewed == static_cast<int>(AllianceMemberType::Member)
                                         ? "player_info_alliance_officer_btn_001"
                                         : "player_info_alliance_officer_btn_003"));
    return;
  }
  SetShown(gameButton_Left, false);
  SetShown(gameButton_Right, false);
  const int64_t inactive = NowMillis() - Other().lastActiveTime;
  // Needs the viewed player to be the leader, with a real last active time, who has been away long
  // enough. The test above 0 matters because 0 and -1 are not times: 0 would make the absence as
  // long as the whole clock value. The configured span is compared in milliseconds.
  SetShown(GameButton_LeagueDismiss,
           Alliance().MyAllianceLeaderInfo().Id == Other().id && Other().lastActiveTime > 0 &&
               inactive >= ConfigExtend::GetInteger("RECELL_LEADER_NEED_INACTIVE_TIME"));
}

void Window_RaidPlayerInfo::closeUI() {
  HOTFIX(this);
  WindowMemoryManager::HideWindow(WindowType::WINDOW_PLAYERINFO);
}

void Window_RaidPlayerInfo::onHandleTeamPower() {
  HOTFIX(this);
  TipManager::ShowBigCommonTip(Tr("ui_tips_title_TeamPower"), Tr("ui_tips_content_TeamPower"),
                               kPowerTip);
}

void Window_RaidPlayerInfo::onHandleTeamCost() {
  HOTFIX(this);
  TipManager::ShowBigCommonTip(Tr("ui_tips_title_TeamCost"), Tr("ui_tips_content_TeamCost"),
                               kCostTip);
}

void Window_RaidPlayerInfo::onHandleClickView() {
  HOTFIX(this);
  const Mode mode = param.OpenRaidPlayerInfoType;
  // In the two modes that show the player's own profile no answer was requested, so
  // OtherPlayerInfoModel may still hold someone viewed earlier; the alliance id then comes from
  // the player's own alliance.
  const int64_t alliance = mode == Mode::FromeTournament || mode == Mode::FromWorldBoss
                               ? Alliance().MyAllianceInfo().Id
                               : Other().leagueId;
  WindowMemoryManager::ShowWindow(WindowType::WINDOW_PLAYERINFO, Data(),
                                  WindowType::Window_AllianceInfo,
                                  AllianceInfoParam{.AllianceId = alliance});
}

void Window_RaidPlayerInfo::onHandleClickLeftButton() {
  HOTFIX(this);
  const std::string name = EscapeMarkup(Other().Name);
  const int viewed = Other().rank;
  AllianceConfirm request;
  // A plain member has no lower rank to go to, so the button removes them. Others go down one
  // step, and the text names the new rank: rank 3 is asked about with the name of rank 4.
  if (viewed == static_cast<int>(AllianceMemberType::Member)) {
    request.InfoID = Tr("alliance_kick_panel_desc_001", name);
    request.NotarizeID = "player_info_alliance_officer_btn_001";
    // The action carries no player id; cSLeagueKick reads the viewed player from the shared model
    // when the dialog is confirmed.
    request.NotarizeAc = {WhileOpen(), [this] { cSLeagueKick(); }};
  } else {
    request.InfoID = Tr("alliance_member_demote_desc_001", name, RankName(viewed + 1));
    request.NotarizeID = "player_info_alliance_officer_btn_003";
    request.NotarizeAc = {WhileOpen(), [this] { cSLeagueChangeRankDown(); }};
  }
  AskAlliance(request);
}

// Raises the viewed player by one rank after a confirmation. Each path that opens the dialog first
// sets `type`, because cSLeagueChangeRankUp passes it along with the request later. The co-leader
// case comes first, since its text names ranks 1 and 2 together.
void Window_RaidPlayerInfo::onHandleClickRightButton() {
  HOTFIX(this);
  const std::string name = EscapeMarkup(Other().Name);
  const int viewed = Other().rank;
  AllianceConfirm request;
  if (viewed == static_cast<int>(AllianceMemberType::CoLeader) &&
      Alliance().MyAllianceLeaderInfo().Type == AllianceMemberType::Leader) {
    type = AllianceError::Error14;
    request.InfoID = Tr("alliance_member_promote_desc_002", name, RankName(1), RankName(2));
    request.NotarizeID = "player_info_alliance_officer_btn_002";
    request.NotarizeAc = {WhileOpen(), [this] { cSLeagueChangeRankUp(); }};
  } else if (viewed == static_cast<int>(AllianceMemberType::Elder) &&
             !Alliance().MyAllianceInfo().IsCanAppointCoLeader()) {
    // An elder would become a co-leader, so when no further one can be appointed the player gets
    // an error tip and no dialog opens.
    return AllianceNotificationModel::ShowErrorTip(AllianceError::Error13);
  } else {
    type = AllianceError::Error9;
    request.InfoID = Tr("alliance_member_promote_desc_001", name, RankName(viewed - 1));
    request.BlueID = "player_info_alliance_officer_btn_002";
    request.BlueAc = {WhileOpen(), [this] { cSLeagueChangeRankUp(); }};
    // Selects the blue dialog, which is why the caption and action go into BlueID and BlueAc while
    // NotarizeID and NotarizeAc stay empty.
    request.blue = true;
  }
  AskAlliance(request);
}

void Window_RaidPlayerInfo::onHandleClickLeagueDismiss() {
  HOTFIX(this);
  AllianceConfirm request;
  const int64_t joined = NowMillis() - Alliance().MyAllianceMemberInfo().JoinTime;
  // The limit is on the player's own time in the alliance, not on the leader's absence, which
  // setButtonState has already tested. Someone who joined too recently gets an explanation with an
  // OK button and no action behind it.
  if (joined < ConfigExtend::GetInteger("RECELL_LEADER_NEED_JOIN_TIME")) {
    request.InfoID = AllianceNotificationModel::RecallTooSoonText();
    request.OKID = "UI_Window_HeroLevelUpResult_04";
    // Removes the default caption, as this dialog has no second button.
    request.CancelID.clear();
    request.only_ok = true;
  } else {
    request.InfoID = Tr("alliance_recall_panel_desc_001", EscapeMarkup(Other().Name));
    request.NotarizeID = "player_info_alliance_officer_btn_004";
    request.NotarizeAc = {WhileOpen(), [this] { cSLeagueDismiss(); }};
  }
  AskAlliance(request);
}

void Window_RaidPlayerInfo::cSLeagueKick() {
  HOTFIX(this);
  AllianceModel::CSLeagueKick(Other().id, Other().leagueId);
}

void Window_RaidPlayerInfo::cSLeagueChangeRankDown() {
  HOTFIX(this);
  type = AllianceError::Error10;
  // Adding 1 lowers the rank, since larger numbers stand lower. `type` is set here because the
  // demotion has a single case, unlike the promotion.
  Alliance().CSLeagueChangeRank(Other().id, Other().rank + 1, Other().leagueId, type);
}

void Window_RaidPlayerInfo::cSLeagueChangeRankUp() {
  HOTFIX(this);
  // Subtracting 1 raises the rank: 3 becomes 2. `type` still holds what onHandleClickRightButton
  // chose, so this must run only from its dialog.
  Alliance().CSLeagueChangeRank(Other().id, Other().rank - 1, Other().leagueId, type);
}

void Window_RaidPlayerInfo::cSLeagueDismiss() {
  HOTFIX(this);
  // The alliance id goes first and the player id second, the reverse of the order in CSLeagueKick.
  AllianceModel::CSLeagueDismiss(Other().leagueId, Other().id);
}
