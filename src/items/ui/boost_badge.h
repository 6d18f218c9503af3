// The badge of the running resource boost, with the time it has left. Its template is the style
// "boost-badge".
#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "items/model/item_model.h"

class Image;
class Label;
class Slider;

// By the server's clock; 0 or less once it has run out.
int64_t SecondsLeft(const msg::DHumanBuff& boost);
// "59m 59s", "2h 05m", to stand within a sentence.
std::string TimeLeftText(int64_t seconds);

class MainUI_AddResItem final : public Object {
 public:
  static constexpr int kAnyLevel = 0;

  explicit MainUI_AddResItem(Ref<Node> root);

  // Shows the badge when a boost runs that helps in levels of that kind.
  void InitData(int type);
  // Its owner calls this every frame, if the time is to run.
  void OnUpdate();
  void OnClickAddRes() const;

 private:
  void UpdateSlider();

  Ref<Node> root_;
  Ref<Slider> bar_;
  Ref<Image> icon_;
  Ref<Label> time_;
  ItemModel::Boost curData;
  int _Type = kAnyLevel;
  double oldTime = 0;
};

// Keeps its child "Rect_AddResItem" showing whichever boost runs, for the main menu.
class BoostBadgeKeeper final : public Component {
  void OnStart() override;
  void OnUpdate() override;

  std::optional<MainUI_AddResItem> badge_;
  ItemModel::Boost shown_;
};
