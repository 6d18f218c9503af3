// The overlay with which a guide step points at one thing on the screen: a dark or nearly clear
// mask with a hole over it, an arrow, a hand that shows a move on the battle board, a floating hint
// or a text panel with a next button, and a clear cover that blocks every tap.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_event.h"
#include "guide/model/guide_overlays.h"
#include "ui/framework/view_base.h"

class ClipPlayer;
class GameButton;
class HollowOutMask;
class Label;
class LayoutElement;
class UTweenAlpha;

class Window_GuideMask final : public ViewBase, public GuideMaskOverlay {
 public:
  // Drags on the text panel's next button that turn test mode on, where the build allows it.
  static constexpr int kTestModeDrags = 5 * 60;

  explicit Window_GuideMask(Ref<Node> obj);
  // On the guide layer.
  static std::unique_ptr<GuideMaskOverlay> Create();

  bool IsAlive() const override;
  void SetMask(Ref<Node> target, bool isBlack, float targetScale, bool isRayPenetration,
               eGuideBattleOperate handType) override;
  void SetArrow(Ref<Node> target, float arrowRotate) override;
  void SetHand(Ref<Node> target, eGuideBattleOperate handType) override;
  void SetText1(const std::string& msg, float posY) override;
  void SetText2(const std::string& msg, float posY, bool isBlack) override;
  void TransparentCover() override;
  void HideTransparentCover() override;
  void LetThrough(Ref<Node> area) override;
  void UpdatePos() override;
  void Clear() override;

  int DragCount() const { return clickVersionTimes; }

 private:
  void OnClickNext();
  void OnClickMaskBg();
  // A press or release within the drawn frame but beside the hole, moved to the nearest point of
  // the hole; none elsewhere.
  std::optional<PointerEvent> IntoTheHole(const PointerEvent& event) const;
  void PressInFrame(const PointerEvent& event);
  void ReleaseInFrame(const PointerEvent& event);
  void OnClickText1();
  void Place(const Ref<Node>& node, const Ref<Node>& target) const;
  // Places a shown text beside its target, clear of the target and its arrow, or among the words
  // in sight where it points at nothing.
  void KeepTextClear(Node& text, Vec2 place) const;
  // Stands the text beside `named`, clear of each of `kept`: below, above, left or right of it at
  // touching distance, along that side where it covers no word, else where it covers the least of
  // the words, the buttons, cells and icons and the frames of panels. It keeps off a button of the
  // target's window that stands alone where a clear place is a little farther off. Where no place
  // beside it leaves the words and the frame of the target's panel whole, it stands farther off, in
  // bands round it, in the nearest that has such a place; where none has, in the nearest that
  // leaves the words of the target's window, else beside it. Where the arrow and the target leave
  // no place on the screen, it keeps clear of the first of `kept` alone. With `clearOnly`, only a
  // clear place will do, however far. False, leaving it, where no place would.
  bool PlaceBeside(Node& text, Rect named, const std::vector<Rect>& kept, bool clearOnly) const;
  // Leaves a text that points at nothing at its step's place, or moves it to the nearest place
  // that covers the fewest words.
  void PlaceAmongWords(Node& text) const;
  // Gives the text its template's width, or more where that would break it into more than two
  // lines and the screen has room; returns the widths at which the hint's lines may wrap, that
  // one first and, for a hint of two lines at most, that of two even lines. The panel's widths
  // are its template's and the narrower ones that keep its words on as many lines.
  std::vector<float> FitWidth(Node& text) const;
  void KeepTextsClear() const;

  Ref<Node> MaskTarget;
  Ref<Node> MaskBlackM;
  Ref<Node> TransparentCoverGo;
  Ref<HollowOutMask> coverPassage;
  Ref<ClipPlayer> GuideHand;
  Ref<Node> GuideArrowRect;
  Ref<ClipPlayer> GuideArrow;
  Ref<Node> ArrowTf;
  Ref<HollowOutMask> MaskBg;
  Ref<UTweenAlpha> maskBgTween;
  Ref<Node> GuideText1;
  Ref<Label> Text1;
  Ref<Node> GuideText2;
  Ref<Label> Text2;
  Ref<GameButton> NextBtn;

  Ref<Node> targetRect;
  Vec2 targetPosition{0, 0};
  Rect targetBounds;  // On the screen, when it was last followed.
  Rect frameBounds;   // What the frame goes round: the hole, the target's texts and badges.
  bool isBlack = true;
  float targetScale = 0;
  bool isRayPenetration = false;
  eGuideBattleOperate handType = eGuideBattleOperate::None;
  float arrowRotate = 0;
  float text1Y = 0;  // Where the step asked for each text.
  float text2Y = 0;
  float text1X = 0;  // Where the template puts each text across.
  float text2X = 0;
  // The widths at which the floating hint's lines wrap and the panel's, as the template has them.
  Ref<LayoutElement> text1Wrap;
  float text1Widest = 0;
  float text2Width = 0;
  mutable std::vector<Rect> wordsInSight;        // Among which the texts were placed last.
  mutable std::vector<Rect> windowWordsInSight;  // Those of the target's window.
  // What the player taps or reads a number by, in sight beside the words: buttons, cells, map
  // nodes, badges and icons.
  mutable std::vector<Rect> marksInSight;
  // The buttons of the target's window that stand alone, which a box keeps off where it can.
  mutable std::vector<Rect> loneButtonsInSight;
  // All the buttons and tabs of the target's window, which a box that must lie on words keeps off,
  // or lies on the fewest of.
  mutable std::vector<Rect> buttonsInSight;
  int clickVersionTimes = 0;
  Ref<Node> framedPress;  // What took a press within the frame, beside the hole.
};
