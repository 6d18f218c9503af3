// The result of a summon, revealed entry by entry: a light in the entry's colour gathers, bursts,
// and the hero, troop, artifact or item comes in from a silhouette. Then the result list opens.
#pragma once

#include <string>
#include <vector>

#include "protocol/common.pb.h"
#include "ui/framework/ui_window.h"

class ClipPlayer;
class Image;
class Label;
class SummonHeroColorControl;
struct SummonItemColorControl;
struct SummonTroopColorControl;
struct LoadAssetItem;

class Window_SummonShow : public UIWindow {
 public:
  // The pauses of a reveal, in seconds.
  static constexpr float firstTime = 3.35F;
  static constexpr float SecondShowFirstTime = 0.25F;
  static constexpr float SecondTime = 1.4F;
  static constexpr float ThirdTime = 0.23F;
  static constexpr float kNoBodyTime = 2.4F;

  bool IsFullScreen() const override { return true; }
  bool IsAutoClose() const override { return false; }

  // The tap target; also the back key.
  void OnClickNext();
  // Shows the list at once; a button of test builds.
  void OnClickNext_All();

 protected:
  // Sets the effect names and height of a kind of show.
  virtual void OnOverrideData() {}

  std::string effectUISummonBegin = "effect_ui_summon_begin";
  std::string effectUISummonGather1 = "effect_ui_summon_gather1_{0}";
  std::string effectUISummonEnd = "effect_ui_summon_end_{0}";
  std::string effectUISummonEndLight = "effect_ui_summon_end_light_{0}";
  float effectPosition_Y = 82;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void StartLoadCardSkeleton(int index);
  void LoadAssetCallback(const LoadAssetItem& item);
  void ShowPreColor(bool isJump);
  void PlayBaoSound();
  void ShowOneResult();
  void AnimtionEndCall();
  void ShowEndFun();

  // False when the entry cannot be shown; SkipEntry then moves on.
  bool ShowHero(const msg::DBonus& entry);
  bool ShowTroop(const msg::DBonus& entry);
  bool ShowArtifact(const msg::DBonus& entry);
  bool ShowItem(const msg::DBonus& entry);
  void SkipEntry();
  void HideAreas();
  void ReturnColorEffects();
  void ReturnBody();
  Ref<Node> TakeEffect(const std::string& name, int order);
  std::string Colour(const std::string& pattern) const;
  void Later(float seconds, void (Window_SummonShow::*step)());
  // Only this window's own waits: those of other features go on.
  void StopDelays();
  const std::vector<msg::DBonus>& Entries() const;

  Ref<Node> PosObj, PosObj2, ItemTroop, ItemAirtfact, ItemSummonToken, EffectPos, ClickBtn;
  Ref<Node> GameButton_Close;
  Ref<SummonHeroColorControl> summonHeroColorControl;
  Ref<SummonTroopColorControl> summonTroopColorControl, summonArtiColorControl;
  Ref<SummonItemColorControl> summonItemColorControl;
  std::vector<Ref<Image>> troopImages;
  // The cards under the troop's figures and the frames around them, in its element's colours.
  Ref<Image> troopCard;
  std::vector<Ref<Image>> troopCards, troopFrames;
  Ref<Image> artifactImage, Image_SummonTokenIcon, RalutionImage;
  Ref<Image> NormalImage, AtlanImage, ZuvevuvImage, SummonS4Image, SummonS5Image,
      SummonSpecialGemImage;
  Ref<Label> TitleText, NameText, BonusText;
  Ref<Node> UIAnimation;
  std::vector<Ref<Node>> StarList;

  int curShowIndex = 0;
  msg::DBonus CurBonusdata;
  bool hasBonus = false;
  int curRelution = 0;
  bool isCanJump = false;
  bool isCanJumpEnd = false;
  bool isJump = false;
  int LoadSkeletonIndex = -1;
  std::string CurLoadSkeletonName;
  double oldTime = 0;
  bool _isFirstOpen = false;

  Ref<Node> StarEffectObj, StartEffectColorObj, EndEffectColorObj, EndEffectColorObj2;
  Ref<Node> heroBodyObj, ItemEffect1;
};

class Window_SummonShowS3 : public Window_SummonShow {
 protected:
  void OnOverrideData() override;
};

class Window_SummonShowS4 final : public Window_SummonShowS3 {};

class Window_SummonShowS5 final : public Window_SummonShow {
 protected:
  void OnOverrideData() override;
};
