// What a production building shows of the units just collected: each kind on a page of its own,
// one after another, then all of them side by side. The training ground's heroes and the
// furnace's artifacts are shown so. A `Spec` gives:
//
//   struct Spec {
//     using Param = ...;   using Record = ...;   using Cell = ...;
//     static std::vector<int> Ids(const Param&);
//     static Record Make(int sn);
//     static void OpenPage(const Record&, Action ok, Action ok_all);   // ok_all may be empty
//     static void Fill(Cell&, const Record&);
//     static constexpr int kOwnWindow, kBuildingWindow;
//   };
#pragma once

#include <vector>

#include "ui/framework/ui_window.h"

class ScrollViewLoop;

template <class Spec>
class CollectedPages : public UIWindow {
 public:
  using Param = typename Spec::Param;

 protected:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

 private:
  void ShowNext();
  void ShowNextAtEndOfFrame();
  void OnSeen();
  void FillCell(int index, Ref<Node> cell);

  std::vector<typename Spec::Record> records_;  // One per unit, repeats kept
  std::vector<int> kinds_;
  std::vector<typename Spec::Record> pages_;  // The first of each kind, still to be shown
  Ref<Node> content_;
  Ref<ScrollViewLoop> list_;
};
