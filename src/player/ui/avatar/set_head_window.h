// Where the player tries on heads, backgrounds and pins. Leaving it sends the choice.
#pragma once

#include <array>
#include <vector>

#include "player/params.h"
#include "ui/framework/ui_window.h"

class AvatarItem;
class ScrollViewLoop;
class UTweenPosition;

class Window_SetHeadScript final : public UIWindow {
 public:
  using Param = SetHeadParam;

 private:
  // These values index lists_ and kPageCount sizes it, so a new page goes before kPageCount.
  enum Page { kHeads, kSpecialHeads, kBackgrounds, kPins, kPageCount };

  struct List {
    Ref<ScrollViewLoop> view;
    // A null entry stands for wearing no pin.
    std::vector<Ptr<const ConfHeadPhoto>> rows;
  };

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void GatherRows();
  void ShowTab();
  Page CurrentPage() const;
  void FillCell(Page page, int index, Node& cell);
  void TryOn(int sn, int effect);
  void TellStory(Ptr<const ConfHeadPhoto> head);
  void GetMore();
  void Done();

  Param param_;
  std::array<List, kPageCount> lists_;
  Ref<AvatarItem> preview_;
  Ref<UTweenPosition> slide_;
  // True from the first Done until the next opening; it also tells the end of the slide to close
  // the window.
  bool leaving_ = false;
};
