// The windows in which other heroes are fed to one: the grid of candidates with its orders and
// sort menu, the preview of what the picks would give, the questions before feeding them and the
// food they cost. The cards apply the rules of picking and tell the window of each pick.
#pragma once

#include "heroes/model/hero_list_sort_type.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/level_up_preview.h"
#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Label;
class ScrollViewLoop;
class SliderProgressScript;

class HeroFeedWindow : public UIWindow {
 public:
  using Param = HeroGrowthParam;
  static constexpr int kCardsPerRow = 5;

  bool IsFullScreen() const override { return true; }

 protected:
  // `mode` is that of the cards, and `materials` where they put the picks.
  HeroFeedWindow(OpenHeroInfoType mode, HeroSelection::Materials& (*materials)())
      : mode_(mode), materials_(materials) {}

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  // --- What the two kinds of growth do differently ---

  virtual LevelUpPreview Preview() const = 0;
  // The levels still to gain; none shows that only the skill is left to raise.
  virtual int LevelsLeft() const = 0;
  virtual bool CanGrow() const = 0;
  // The level shown, and the experience that its bar holds.
  virtual int ShownLevel() const = 0;
  virtual int Requirement() const = 0;
  virtual bool IsCandidate(const HeroPtr& hero) const = 0;
  virtual int ExchangeFunc() const = 0;
  virtual void heroUpgrade() = 0;
  // Whatever marks the request as this window's, which the exchange of food also makes.
  virtual void MarkRequest() {}
  // What only one window shows, after the rest of the preview.
  virtual void ShowMore(const LevelUpPreview&) {}
  virtual bool CanPay() const { return true; }
  virtual std::string CostText(int64_t food) const;

  HeroSelection::Materials& Materials() const { return materials_(); }
  const HeroList& Picked() const { return Materials().ReturnHeroDatas; }
  // The subscription to the roster, which ends when the request goes.
  void StopFollowingRoster();
  // After the preview.
  virtual void ClickHeroItem(const HeroPtr& hero);
  void closeUI();

  Param param;
  HeroPtr hero_;
  LevelUpPreview preview_;

 private:
  void setData();
  void initUI();
  void setProperty();
  void ShowSkill();
  void ShowLevels();
  void ShowStats();
  void ShowNoGrowth();
  void levelUpButtonState();
  void refreshUI(const HeroPtr& data);

  void OnClickHeroUpgrade();
  void sendHeroUpgrade();
  void Confirm(std::string_view key);
  void onHandleFoodTips();

  void SortMaterials();
  void SortBy(HeroListSortType type);
  void initHeroList();
  void UpdateHeroItemInfo(int index, Ref<Node> card);
  void RepaintCards(const HeroPtr& hero);
  void sortList();
  void closeSort();

  OpenHeroInfoType mode_;
  HeroSelection::Materials& (*materials_)();
  HeroList heroDatasNoMy;  // The candidates, in the order shown.
  HeroListSortType heroListSortType = HeroListSortType::Power;
  bool listFromStart = true;  // Until the list of a newly shown window is filled.
  int levelUpNum = 0;
  bool isFirstOpen = false;
  bool checkHaveThree = false;
  bool checkInAllianceWarDefTeam = false;
  bool checkInMineWarTeam = false;
  Scope roster_;

  Ref<ScrollViewLoop> list_;
  Ref<SliderProgressScript> sliderProgressScript;
  Ref<GameButton> GameButton_LevelUp;
  Ref<Label> Text_HeroLevel;
  Ref<Label> Text_SliderExp;
  Ref<Label> Text_AddLevel;
  Ref<Label> Text_AddExp;
  Ref<Label> Text_Attack;
  Ref<Label> Text_Defence;
  Ref<Label> Text_Hp;
  Ref<Label> Text_AddAtt;
  Ref<Label> Text_AddDef;
  Ref<Label> Text_AddHp;
  Ref<Label> Text_CostNums;
};
