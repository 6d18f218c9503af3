// The card of one player that the lists of players open: who they are, their alliance, and the
// team they defend with. Opened from their own alliance it also manages the member.
#pragma once

#include <string>

#include "alliance/model/alliance_types.h"
#include "artifacts/model/artifact_data.h"
#include "battle/raid_params.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "heroes/model/hero_data.h"
#include "troops/model/troop_data.h"
#include "ui/framework/ui_window.h"

class EditTeamArtifactItem;
class EditTeamTroopsItem;
class GameButton;
class Image;
class Label;
class MedalNumAutoSize;
class RaidsHeroItemInfoScript;
class AvatarItem;

// One hero of a viewed team, with the troop and the artifact it carries.
class RaidHeroTroopInfoScript final : public Component {
 public:
  static constexpr char kTemplate[] = "Window_Raids/PlayerInfoHeroTroopItem";

  static Ref<RaidHeroTroopInfoScript> GetListItemBox(const Ref<Node>& parent);

  // `ind` is the row's place, which the row does not show.
  void initUI(int ind, HeroPtr data, Action onClickHero, Callback<void(int)> onClickTroop,
              int CurteamID);
  void onHandleClickTroop();
  void Describe(Fields& fields) override;

  HeroPtr heroData;
  TroopPtr troopData;
  ArtifactPtr artifactData;
  Callback<void(int)> showAllTroop;
  Action OnClickHero;
  bool isshowTeam = false;
  Ref<RaidsHeroItemInfoScript> HeroItem;
  Ref<EditTeamTroopsItem> TroopsItem;
  Ref<EditTeamArtifactItem> ArtifactItem;
  int index = 1;
  int CurteamID = 0;

 protected:
  void OnStart() override;

 private:
  void initHero();
  void initTroops();
  void initArtifact();

  Ref<GameButton> GameButton_NoData;
  Ref<Node> heroHolder;
  Ref<Node> troopHolder;
  Ref<Node> artifactHolder;
};

// An avatar with a name and an alliance name below it, as wide as the longer of the two.
class PvpPlayerInfoAutoSize final : public Component {
 public:
  static constexpr int kCharWidth = 12;
  static constexpr int kPanelPadding = 10;

  void SetContent(int imageId, int64_t avatarInfo, int medalLv, const std::string& name,
                  const std::string& allianceName);
  void ReSize();
  void Describe(Fields& fields) override;

  Ref<AvatarItem> avatarItem;
  Ref<Node> namePanel;
  Ref<Label> nameText;
  Ref<Label> allianceNameText;
  int nameLength = 0;
  int allianceLength = 0;
  int64_t _avatarInfo = 0;
};

class Window_RaidPlayerInfo final : public UIWindow {
 public:
  using Param = RaidPlayerInfoParam;

  static constexpr int kLoadingClock = 9;
  static constexpr float kLoadingSeconds = 0.3F;

  // The title key of a mode's team.
  static const char* TeamTitleKey(::OpenRaidPlayerInfoType mode);
  // The modes that show the viewer's own team from local data.
  static bool IsOwnMode(::OpenRaidPlayerInfoType mode);

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void sendCSGetPlayerInfo();
  void InitSelfPlayerInfo();
  void InitPlayerInfo();
  void InitSelfTeamHeroList();
  void InitTeamHeroList();
  void initSelfAllianceInfo();
  void initAllianceInfo();
  void setButtonState();
  void SetLoadingState(bool show);
  void OnCompleteTimer_HideLoading();
  static int CalculateTeamPower(int teamId);
  void GetOtherPlayerInfo();
  void ShowLastActive(int64_t lastActiveTime);
  void ShowAlliance(int bannerBack, int banner, const std::string& name, int rank,
                    int64_t joinTime);
  void AddHeroRows(const HeroList& heroes);

  void closeUI();
  void onHandleTeamPower();
  void onHandleTeamCost();
  void onHandleClickView();
  void onHandleClickLeftButton();
  void onHandleClickRightButton();
  void onHandleClickLeagueDismiss();
  void cSLeagueKick();
  void cSLeagueChangeRankDown();
  void cSLeagueChangeRankUp();
  void cSLeagueDismiss();

  Param param;
  AllianceError type = AllianceError::None;

  Ref<Node> loadingObj;
  Ref<Node> playerObj;
  Ref<GameButton> GameButton_TeamPower;
  Ref<GameButton> GameButton_TeamCost;
  Ref<Label> teamTitleText;
  Ref<Label> teamPowerText;
  Ref<Label> costText;
  Ref<Node> teamEmpty;
  Ref<GameButton> GameButton_Close;
  Ref<GameButton> GameButton_Ok;
  Ref<Label> gbRankText;
  Ref<Label> playerNameText;
  Ref<Label> playerAllianceText;
  Ref<Label> playerLvText;
  Ref<Label> playerCupText;
  Ref<Image> playerBg;
  Ref<Image> playerIcon;
  Ref<Image> playerPin;
  Ref<Image> medalIcon;
  Ref<Image> playerQuaBg;
  Ref<Node> playerScrollViewLoop_HeroLoopList;
  Ref<Node> empty;
  Ref<Node> Rect_AllianceInfo;
  Ref<Image> Image_AllianceIcon;
  Ref<Image> Image_Alliance;
  Ref<GameButton> gameButton_View;
  Ref<Node> Rect_Button;
  Ref<Label> Text_AllianceName;
  Ref<Label> Text_AllianceRank;
  Ref<Label> Text_Joined;
  Ref<GameButton> gameButton_Left;
  Ref<Label> Text_gameButton_Left;
  Ref<GameButton> gameButton_Right;
  Ref<GameButton> GameButton_LeagueDismiss;
  Ref<MedalNumAutoSize> medalNumAutoSize;
};
