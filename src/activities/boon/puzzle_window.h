// The boon's puzzle: the count-down, the way to the map whose battles win the pieces, the board of
// that map with the next piece aglow, the claim of the finished picture and the picture itself.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class UTweenScale;

// One piece of a board.
class PuzzleItemScript final : public Component {
 public:
  void SetData(int index);
  void RefreshUI(int count);
  void Describe(Fields& fields) override;

  Ref<Image> Image_Icon;  // Covers a missing piece on the smallest board.
  Ref<Label> Text_Num;
  Ref<Node> EffectParent;
};

class Window_Puzzle final : public UIWindow {
 private:
  // A board of one size, for the map whose boon it is.
  struct Board {
    int map = 0;
    int size = 0;
    Ref<Node> container;
    Ref<Node> line;
    std::map<int, Ref<PuzzleItemScript>> items;
  };

  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void RefreshUI();
  void OnUpdate();
  void SetPictures();
  void SetEffectObj(Ref<Node> parent);
  void ShowPreview(const msg::DRurozuviBoonInfo& info);
  Board* BoardOf(int map);

  void OnBtnCloseClick();
  void OnBtnShowPuzzleClick();
  void OnBtnHelpClick();
  void OnBtnMapClick();
  void OnBtnRewardClick();
  void OnBtnCompleteClick();

  std::vector<Board> boards_;
  Ref<GameButton> GameButton_Close;
  Ref<GameButton> GameButton_ShowPuzzle;
  Ref<GameButton> GameButton_Help;
  Ref<GameButton> GameButton_Go;
  Ref<GameButton> GameButton_Reward;
  Ref<GameButton> GameButton_Complete;
  Ref<Image> Image_Complete;
  Ref<UTweenScale> UTween_Scale;
  Ref<Image> Image_MainBg;
  Ref<Label> Text_Time;
  Ref<Node> Rect_Puzzle;
  Ref<Node> effectGo;

  bool touchGoButton = false;
  bool isPlayScale = true;
  bool isComplete = true;
  std::vector<std::string> listSpriteNames;
  std::map<int, std::string> dicPuzzleSpriteNames;
  int RurozuviBoonSn = 0;
};
