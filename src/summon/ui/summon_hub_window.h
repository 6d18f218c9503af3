// The summon hub: a title row, then a banner for every open pool. A banner leads to its pool.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/summon.pb.h"
#include "summon/model/summon_model.h"
#include "summon/params.h"
#include "ui/framework/ui_window.h"

class HeroDisplayHandlePool;
class Image;
class Label;
class VirtualList;

// The banner of one pool.
class SummonListItem final : public Component {
 public:
  // `index` is the list entry, 1 and up.
  void Init(SummonRecord infoData, int index);
  // True when the pool needs a newer client.
  bool TipShowState() const;
  // The scale at which the longest of the pools' titles fits this banner's title, and the title
  // drawn at such a scale: the banners of a list write their titles alike.
  float TitleScale(std::span<const std::string> titles);
  void FitTitle(float scale);

  void Describe(Fields& fields) override;

 private:
  static constexpr int kFrameCount = 8;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnClick();
  void ShowFrame(const ConfSummonGroups& row);
  void ShowUnit(const ConfSummonGroups& row);
  void ShowTimer(const ConfSummonGroups& row);
  void WriteTime(std::string_view key, int64_t milliseconds);
  void ShowBadges(const ConfSummonGroups& row);
  void ShowBackground(const ConfSummonGroups& row);

  SummonRecord data;
  Ptr<const ConfSummonGroups> confSummonGroups;
  int Index = 0;
  int frameCount = 0;
  double oldTime = 0;
  std::string loadResName;               // The artifact picture that is awaited.
  std::string IconObjectDictionaryName;  // Of an event's background; empty for the usual one.
  Ref<Node> EffectObj;                   // The banner's light, from the effect pool.

  Ref<Node> MonthActiveObj, PosObj, TimeObj, FreeObj, Rect_SummonNew, RectVersionTip, Button;
  Ref<Image> ColorBgImage, TroopImage, SpecailObjImg, ColorTitleImage, TimeBgImage, Artifact;
  std::vector<Ref<Image>> frames_;  // In the order of kFrames.
  Ref<Label> TimeText, FreeText, DescText, TitleText, FeatureHeroName;
  Ref<HeroDisplayHandlePool> heroDisplayHandlePool;
};

class Window_Summon final : public UIWindow {
 public:
  using Param = SummonHubParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void OnUpdateSummonData();
  Ref<Node> OnGetItemByIndex(int index);
  // The titles of the pools that the list shows.
  std::vector<std::string> PoolTitles() const;
  void ShowGems();
  void OnClickGem();
  void OnClickGemShop();
  void OnClickClose();

  Ref<VirtualList> ScrollView;
  Ref<Label> Text_GemNum;
  Ref<Node> Rect_Gem;
  bool isInit = false;
  Param param;
  bool hasParam = false;
  int _isYearHero = 0;
  int totalLen = 0;
  float title_scale_ = -1;  // Of the pools' titles, found when a banner is first filled.
  // A fresh opening starts at the top; coming back from a pool keeps the place that was left.
  bool startAfresh_ = false;
};
