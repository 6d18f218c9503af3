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
//     static std::string Name(const Record&);                           // its key, or ""
//     static constexpr int kOwnWindow, kBuildingWindow;
//     static constexpr const char* kTitle;                             // its "_one" names one
//   };
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/icons/icon_type.h"
#include "assets/record_unload_assets_table.h"
#include "engine/scene/component.h"
#include "ui/framework/ui_window.h"

class Image;
class Label;
class ScrollViewLoop;

// A card of the list: a hero's or an artifact's frame and colour by its element, its name, stars
// and picture.
class CollectedCard : public Component {
 public:
  // The cards of a list name themselves at one size: the scale of the one of `names` (keys) that
  // shrinks most in this card, and the name drawn at it.
  float NameScale(std::span<const std::string> names);
  void FitName(float scale);

  void Describe(Fields& fields) override;

 protected:
  void Paint(int relation, std::string_view name, int star, IconType icon_type,
             std::string_view icon);

 private:
  void OnDisable() override;

  Ref<Image> Image_Bg;
  Ref<Image> Image_AvatarBg;
  Ref<Label> Text_Name;
  std::vector<Ref<Node>> Image_Stars;
  Ref<Image> Image_Type;
  Ref<Image> Image_Icon;
  Ref<Image> Image_Quality;
  RecordUnloadAssetsTable m_unloadTable;
};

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
  float name_scale_ = -1;                     // Of every card's name, found at the first card
  Ref<Node> content_;
  Ref<ScrollViewLoop> list_;
  Ref<Label> title_;
  float row_width_ = 0;  // Of the list as its template draws it
};
