// The cards of the hub's title row: the featured Atlan or tavern pool with its heroes, or the hero
// of the month, beside the hero of the year while one is on offer.
#pragma once

#include <string>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"

class GameButton;
class Image;
class Label;
struct ConfHero;
struct ConfMonthHero;
struct ConfSummonGroups;
struct ConfYearHero;

// What the month and year cards share: a picture, the stars, and the time the offer has left.
class SummonOfferCard : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void ShowStars(int star);
  // Unix seconds of a table's date, 0 for one that does not read as a date.
  static int64_t EndOf(const std::string& date);
  void WriteTime();
  void ShowTexts(bool shown);
  // The picture from a dictionary; false when the dictionary is not one the game has.
  bool ShowPicture(std::string_view dictionary, const std::string& sprite);

  Ref<Image> HeroImg, NameDikuang;
  Ref<Node> StarList, RectVersionTip, ClockImage;
  Ref<Label> TimeText, HeroNameText, MonthActiveTitle;
  Ref<GameButton> ItemBtn;
  Ptr<const ConfHero> hero;
  int64_t end_ = 0;
  int haveSecond = 0;
  double oldTime = 0;
};

class MonthCardObj final : public SummonOfferCard {
 public:
  // 0: no hero of the month.
  void Init(int heroSn);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Fill();

  Ptr<const ConfMonthHero> confMonthHero;
  int frameCount = 0;
};

class YearCardObj final : public SummonOfferCard {
 public:
  // `heroSn` is the month hero's key; the year hero is the model's.
  void Init(int heroSn, int yearSn);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Label> HeroNameText_Right;
  Ref<GameButton> HeroInfoBtn;
  Ptr<const ConfYearHero> confYearHero;
  int monthHeroSn = 0;
  int yearHeroSn = 0;
};

// The title picture of a featured pool, with buttons for its heroes.
class SummonPoolTitleCard : public Component {
 public:
  void Init(int monthHeroSn, int summonSn, int yearHeroSn);
  void Describe(Fields& fields) override;
  // True when the pool needs a newer client than this one.
  bool VersionTipState() const;

 protected:
  virtual void OnFilled() {}
  void OnCreate() override;
  void OnDisable() override;

  Ref<Image> HeroImg;
  Ref<GameButton> Hero1Btn, HeroInfoBtn;
  Ref<Node> RectVersionTip;
  Ptr<const ConfSummonGroups> confSummonGroups;
  int MonthHeroSn = 0, Herosn1 = 0, remainSummonSN = 0, _yearHeroSn = 0;
  RecordUnloadAssetsTable _needUnload;

 private:
  std::string awaited_;
};

class TavernTitleCard final : public SummonPoolTitleCard {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFilled() override;

  std::vector<Ref<Label>> Text_HeroNameList;
};

class AtlanTitleCard final : public SummonPoolTitleCard {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFilled() override;

  Ref<GameButton> Hero2Btn, HeroInfoBtn2;
  int Herosn2 = 0;
};
