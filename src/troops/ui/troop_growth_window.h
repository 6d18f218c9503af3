// What the evolution and conversion windows share: the bar of food and iron held with their tips,
// the prices in red and green, the offer of gems for a shortfall, the grid of troop cards, and the
// way back to the barracks list.
#pragma once

#include <vector>

#include "troops/params.h"
#include "ui/framework/ui_window.h"

class Label;
class ScrollViewLoop;
class TroopsItem_New;

struct TroopGrowthLook {
  TroopListFromType back_to = TroopListFromType::LevelUp;  // The list's view on closing.
  int both_short = 0;  // The exchange when food and iron are both short.
  int one_short = 0;   // When only one of them is.
};

class TroopGrowthWindow : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }

 protected:
  explicit TroopGrowthWindow(TroopGrowthLook look) : look_(look) {}

  void OnInit() override;
  void OnBack() override;

  void SetText(std::string_view label, const std::string& text) const;
  // The food and iron held, as read now, in the top bar.
  void ShowHeld();
  // "x{0}", red when `held` is below it and green otherwise.
  static void ShowCost(Label& label, int64_t cost, int64_t held);
  // True when the player holds both; else the gem offer opens, and paying there sends the exchange.
  bool CanPayOrOfferExchange(int64_t food, int64_t iron, std::vector<int64_t> params) const;
  // Five cards a row, at most thirty made, the list back at its start.
  void PrepareGrid(int count);
  // A card in `holder`, its first child if there is one.
  static Ref<TroopsItem_New> CardIn(const Ref<Node>& holder);
  void closeUI();

  Ref<ScrollViewLoop> scrollViewLoop_TroopLoopList;

 private:
  void OnMyFoodTipClick();
  void OnMyIronTipClick();

  TroopGrowthLook look_;
};
