// The raid arena: the player's standing and defence team, the ladder of medal ranks, and the chest
// that victories fill. From here the player looks for an opponent.
#pragma once

#include <vector>

#include "battle/model/team_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "ui/framework/ui_window.h"

struct ConfRaidRank;
class GameButton;
class Image;
class Label;
class MedalNumAutoSize;
class PageView;
class PlayerEnergyScript;
class ScrollView;
class Slider;

// The parts of one step of the ladder. It does nothing itself.
class RaidRankItemScript final : public Component {};

class Window_RaidsScript final : public UIWindow {
 public:
  static constexpr int kClockFrames = 15;  // The count-down is redrawn on one frame in so many.
  static constexpr float kOtherRankScale = 0.8F;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void OnBack() override;

  void InitUIData();
  void InitRaidsRankList();
  void InitRaidsRankItem(int index, const Ref<Node>& item, const ConfRaidRank& row);
  void UpdateRaidsRank(int page);
  void PvpBox();
  void SetBoxClockTime();
  void OnUpdate();

  void closeUI();
  void showEditTeam();
  void onFind();
  void onLeaderBoard();
  void onPvpBoxShow();
  void onHandleMedalTips(const Ref<Node>& button);

  int curDefTeamId = 1;
  int medalLevel = 1;
  float scaleTime = 0.1F;
  TeamPtr defenseTeamData;
  int boxStatus = 0;
  int boxProgress = 0;
  int64_t boxTrigerTime = 0;
  int frames_ = 0;
  std::vector<Tween> rankTweens_;

  Ref<PlayerEnergyScript> mPlayerEnergyScript;
  Ref<Node> heroList;
  Ref<ScrollView> heroScroll;
  Ref<PageView> rankPages;
  Ref<Node> rankContent;
  Ref<Label> teamPower;
  Ref<Label> globalRank;
  Ref<Label> teamName;
  Ref<Label> playerName;
  Ref<Label> allianceName;
  Ref<Label> level;
  Ref<Label> medalCount;
  Ref<MedalNumAutoSize> medalPanel;
  Ref<Image> avatarBg;
  Ref<Image> avatarIcon;
  Ref<Image> avatarPin;
  Ref<Image> medalBadge;
  Ref<Label> foodStock;
  Ref<Label> ironStock;
  Ref<Label> boxTip;
  Ref<GameButton> box;
  Ref<Image> boxImage;
  Ref<Node> boxGlow;
  Ref<Slider> boxBar;
  Ref<Label> boxText;
};
