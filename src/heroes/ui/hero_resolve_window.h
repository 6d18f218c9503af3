// Resolving heroes into the items of their classes: the player picks them from a list, sees what
// they give and what it costs in food and iron, and is warned of levelled heroes and those that
// stand in special teams.
#pragma once

#include <map>

#include "heroes/model/hero_data.h"
#include "heroes/model/hero_list_sort_type.h"
#include "ui/framework/ui_window.h"

class Image;
class Label;
class ScrollViewLoop;
struct ConfItem;

// One item that the chosen heroes yield, with the count held and the count to come.
class HeroBreakUpItem final : public Component {
 public:
  static Ref<HeroBreakUpItem> GetItem(const Ref<Node>& parent);

  void SetData(Ptr<const ConfItem> item);
  void ShowInfo();
  void ChangeItemNum(int num);
  int AddNum() const { return addNum; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnClick();

  Ref<Image> slot;
  Ref<Image> icon;
  Ref<Label> numText;
  Ptr<const ConfItem> confItem;
  int itemNum = 0;
  int addNum = 0;
};

class Window_HeroBreakUp final : public UIWindow {
 public:
  static constexpr char CostWhite[] = "<color=#A1CAEC>X</color> {0}";
  static constexpr char CostGreen[] = "<color=#A1CAEC>X</color> <color=#ADFF31>{0}</color>";
  static constexpr char CostRed[] = "<color=#A1CAEC>X</color> <color=#F65356>{0}</color>";

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;
  void OnBack() override;

  void SetItemInfo();
  void SetHeroInfo();
  void SortBy(HeroListSortType type);
  void initHeroList();
  void UpdateHeroItemInfo(int index, Ref<Node> item);
  void ClickHero(const HeroPtr& hero);
  void SetCostTok();
  void ChangeCostFoodNum(int food);
  void ChangeCostIronNum(int iron);
  void RefreshTokenUI();
  void SetDisenchantBtnState();
  void ClickDisenchant();
  void SendDisenchant();
  void SendResolveHeroMsg();
  void Confirm(std::string_view key, Action yes);
  void RefreshShow();
  void refreshUI(const HeroPtr& hero);
  void closeUI();

  std::map<int, Ref<HeroBreakUpItem>> itemDict;
  HeroListSortType heroListSortType = HeroListSortType::Power;
  HeroList heroDataList;
  // The one size of the cards' covers and that of their names, measured over the whole list when
  // it is filled: below zero until then.
  float cover_scale_ = -1;
  float name_scale_ = -1;
  int costFood = 0;
  int costIron = 0;
  bool openView = false;
  bool checkInAllianceWarDefTeam = false;
  bool checkInMineWarTeam = false;
  Ref<ScrollViewLoop> list_;
};
