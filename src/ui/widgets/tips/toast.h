// Lines of text that rise from the middle of the screen and fade. Shown through the TipManager.
//
// Where the lines would rise over the words of a dialog in front, or over a tip of the top layer
// such as the one that says the connection is being restored, the panel lifts them, above or
// below, to the nearest place where the words stay readable; the lines still rise and fade as they
// would, and come back when the dialog goes. On a dialog too tall to leave room for the whole way
// up, they hold still in the nearest gap between its words. Over a page or a screen they pass over
// its words, and make way for its headings and the edges of its framed panels; over the cards of a
// page's list and the pictures of its buttons too, such as the frames of a team's empty places,
// where the page leaves room, rising or else holding still in a gap.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

class Image;
class Label;
struct Sprite;

// Whether a window whose drawing spans `drawn` fills the screen as a page does, the strips of a
// notch aside; a dialog or a pop-up leaves the screen in sight around it, however tall it is.
bool FillsTheScreen(Vec2 drawn, Vec2 screen);

// Whether a text heads its page, screen or part of one: one named for a title, as a dialog's
// "Text_Title" or a well's "Text_EnemiesTitle", or one drawn large in the title's look; not a
// caption on a button, nor a row of a list.
bool IsHeading(const Label& label);

// A line shows those parts for which its template has a node.
struct ToastContent {
  std::string message;
  std::string number;
  std::shared_ptr<Sprite> icon;
};

class ToastLine final : public Component {
 public:
  // The line drifts off by itself; then it runs `callBack` and is destroyed.
  void InitInfo(const ToastContent& content, Action callBack);
  void Describe(Fields& fields) override;
  // In canvas space, all that the line covers on its way from where it starts to where it ends.
  Rect Sweep() const;
  // In canvas space, where the line started.
  Rect AtStart() const;
  // Starts the line again `by` lower, where it also ends: it rises as far, as fast, and fades
  // alike.
  void Lower(float by);
  // Ends the line now, as at the end of its way.
  void Finish();

 private:
  void MoveToEnd();
  void OnFinish();

  Ref<Label> Text_MessageInfo;
  Ref<Label> Text_Num;
  Ref<Image> Image_Icon;
  Vec2 startPos{0, -100};
  Vec2 end_position_{0, 160};
  // Long enough to read a sentence of a long-worded language before the fade takes it.
  float seconds_ = 4.0F;
  Action call_back_;
};

using DriftMessageItem = ToastLine;
using DriftImageMessageItem = ToastLine;
using DriftItemMessageItem = ToastLine;

// Hides itself a frame after its last line. Hiding it from outside drops the lines.
class ToastPanel : public Component {
 public:
  static constexpr int kClickIntervalMillis = 1000;

  void ClearTra() { GetNode().SetActive(false); }
  void Describe(Fields& fields) override;

 protected:
  // False for a toast that repeats the last one too closely: a tap on a button hammered on says
  // its word once a second, and a different word, the answer to another tap, is never dropped.
  bool Accept(const ToastContent& content);
  void AddOneItem(const ToastContent& content, float tipHeight);

 private:
  void OnDisable() override;
  void OnLateUpdate() override;
  // Moves a new line's way down below the lines still showing that it would cover, so that they
  // rise together and never meet, as far as the screen leaves room; a line it would still cover
  // there, as in a burst of toasts, ends at once.
  void MakeRoom(ToastLine& line);
  void RemoveOne();
  Routine HideWhenEmpty();
  // How far from its own place, up or down, the lines must rise to keep clear of the words of the
  // dialog in front, or else of the headings of the page or screen: the least that does, and 0
  // where nothing does.
  float ClearLift() const;

  Ref<ToastLine> Group_Message;
  Ref<Node> MessageTra;
  // MessageTra's parent, which makes way.
  Ref<Node> Lift;
  double clickTime = 0;
  ToastContent last_said_;
};

// Moves its node up or down, gliding, to the nearest place where what it draws leaves the words of
// the dialog beneath readable, as the lines do: a dialog of its own layer drawn before it, else the
// window in front. Over a page or a screen it stays in its place, the height 0 of its parent.
class KeepClearOfWords final : public Component {
 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  // How far from its place the node must move: the least that keeps clear.
  float ClearShift() const;
};

class Window_DriftMessageScript final : public ToastPanel {
 public:
  void OnOpen(const std::string& context, float tipHeight, bool isKey);
};

class Window_DriftImageMessageScript final : public ToastPanel {
 public:
  void OnOpen(const std::string& context, const std::string& numtext, const std::string& img,
              float tipHeight, bool isKey);
};

class Window_DriftItemMessageScript final : public ToastPanel {
 public:
  void OnOpen(const std::string& iconName, const std::string& numText, float tipHeight);
};
