// The tug of war of the two sides, as the war tab, the war map and the results show it: each
// side's flag, name and points, and two bars that meet where their shares do.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/node.h"

class Image;
class Label;
class UIImageSlider;
class WarButtleInfo;
struct Sprite;

// Opens the alliance of a side in its war form, unless the war is switched off.
void ShowWarSideAlliance(const WarButtleInfo& side);

class WarContestBar {
 public:
  struct Side {
    std::shared_ptr<Sprite> background;
    std::shared_ptr<Sprite> pattern;  // The image is hidden without one.
    std::string name;
    int points = 0;
  };

  // Where each part lies under the root; an empty path is a part that this bar lacks.
  struct Paths {
    std::string background1, pattern1, name1, points1, bar1;
    std::string background2, pattern2, name2, points2, bar2;
    std::string meeting;         // Moved to where bar 1 ends.
    std::string meeting_button;  // The tap on the marker, moved with it.
  };

  // Two children "Item1" and "Item2", each with "IconBg", "IconBg/Icon", "Name", "Score" and
  // "Num", the marker "Partition" and its button.
  static Paths ItemPaths(std::string meeting_button);

  WarContestBar(Node& root, const Paths& paths);

  void SetSides(const Side& own, const Side& enemy);
  // Half each on equal points; a negative side counts as none.
  static std::pair<float, float> Shares(int own, int enemy);

 private:
  struct Parts {
    Ref<Image> background, pattern;
    Ref<Label> name, points;
    Ref<UIImageSlider> bar;
  };
  static Parts Find(Node& root, const std::string& background, const std::string& pattern,
                    const std::string& name, const std::string& points, const std::string& bar);
  std::pair<float, float> DrawnShares(float own, float enemy) const;
  static void Fill(const Parts& parts, const Side& side, float share);

  Parts own_, enemy_;
  Ref<Node> meeting_, meeting_button_;
};
