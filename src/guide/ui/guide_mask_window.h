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
  // Moves a shown text off its target and the arrow, and off the words in sight, those of the
  // windows and of the city or battle beneath them, near its target.
  void KeepTextClear(Node& text, Vec2 place) const;
  // Moves the text off `kept`, within reach of the target that it names: to the place nearest the
  // step's that covers nothing, aside in its row, or narrower there, else up or down, else
  // narrower anywhere within reach; else to the place within reach that covers no word and the
  // least of the cards and icons, else the least of the words. Only where the screen leaves no
  // room within reach, the nearest such place further off. False, leaving it, when no place is
  // clear of `kept`. An empty `kept` keeps the text clear of the words alone, anywhere.
  bool PlaceClearOf(Node& text, Rect kept) const;
  // Gives the text `share` of its widest lines, over as many lines as it needs; false for a text
  // that cannot narrow.
  bool Narrow(Node& text, float share) const;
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
  // The floating hint's lines wrap at a width that it narrows where its row asks it to; the
  // panel narrows as a whole, where nothing else leaves it room.
  Ref<LayoutElement> text1Wrap;
  float text1Widest = 0;
  float text2Width = 0;
  mutable std::vector<Rect> wordsInSight;        // Among which the texts were placed last.
  mutable std::vector<Rect> buttonWordsInSight;  // The captions of the target's window's buttons.
  // What the player taps or reads a number by, in sight beside the words: buttons, cells, map
  // nodes, badges and icons.
  mutable std::vector<Rect> marksInSight;
  mutable std::vector<Rect> tappedMarksInSight;  // Those of the target's window.
  int clickVersionTimes = 0;
  Ref<Node> framedPress;  // What took a press within the frame, beside the hole.
};
