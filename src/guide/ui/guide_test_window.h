// For testers: the current guide step, and a button that ends the first tutorial. It exists only
// while test mode is on, in a build that allows it.
#pragma once

#include "engine/scene/component.h"

class GameButton;
class Label;

class Window_GuideTest final : public Component {
 public:
  // Puts it on the guide layer, once, if test mode is on.
  static void CreateIfTesting();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  static void OnClickQuit();

  Ref<Node> Panel;
  Ref<Label> Text_Id;
  Ref<GameButton> GameButton_Quit;
  int shownId = -1;
  bool shownLocal = false;
};
