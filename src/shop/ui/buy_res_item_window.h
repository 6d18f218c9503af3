// Confirms the purchase of one resource entry of the shop table for gems. For hero bag space it
// lets the player choose how many extensions, each priced by the hero bag table.
#pragma once

#include "shop/params.h"
#include "ui/framework/ui_window.h"

struct ConfShop;
class GameButton;
class Image;
class Label;
class UIButton;

class Window_BuyResItemScript final : public UIWindow {
 public:
  using Param = BuyResItemParam;

  // The price of the last extension of `chosen`, when `bought` were bought before.
  static int GetNeedGems(int bought, int chosen);

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void initUI();
  void ShowButtons();
  void AddRefresh();
  void ReduceRefresh();
  void ShowChoice();
  void ShowPrices();
  void onHandleClickBuy();
  void closeUI();

  Param param;
  bool isEnoughGem = false;
  int currentNum = 0;  // Hero bag extensions chosen; 0 for any other entry.
  int gemSum = 0;
  Ptr<const ConfShop> confShop;

  Ref<Label> Text_Title;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Info;
  Ref<Label> Text_Now;
  Ref<Label> Text_Add;
  Ref<GameButton> GameButton_Buy;
  Ref<Image> Image_Token;
  Ref<Label> Text_Token;
  Ref<UIButton> GameButton_Add;
  Ref<UIButton> GameButton_Reduce;
  Ref<Node> Rect_Buttons;
  Ref<Label> Text_SelectNums;
  Ref<Label> Text_Prices;  // What each chosen extension costs, as they grow dearer.
};
