// Every entry of the last summon as a card, and one button that goes back to the pool.
#pragma once

#include "ui/framework/ui_window.h"

class Label;
class Node;
class ScrollViewLoop;

class Window_SummonShowList final : public UIWindow {
 private:
  static constexpr int kPoolSize = 6;

  void OnInit() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void UpdateHeroItemInfo(int index, Ref<Node> item);

  Ref<Node> GameButton_Confirm;
  Ref<Label> title_text;
  Ref<ScrollViewLoop> ScrollViewLoop;
  Ref<Node> BuildTrainHeroItemScript;
  int totalLen = 0;
  float row_width_ = 0;
};
