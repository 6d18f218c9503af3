// Every entry of the last summon as a card, and one button that goes back to the pool.
#pragma once

#include <string>

#include "protocol/messages_fwd.h"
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
  // The name that the card of an entry shows.
  std::string NameOf(const msg::DBonus& entry);

  Ref<Node> GameButton_Confirm;
  Ref<Label> title_text;
  Ref<ScrollViewLoop> ScrollViewLoop;
  Ref<Node> BuildTrainHeroItemScript;
  int totalLen = 0;
  float row_width_ = 0;
  // Of the cards' names: that of the one that shrinks most, so that all stand at one size.
  float name_scale_ = 1;
};
