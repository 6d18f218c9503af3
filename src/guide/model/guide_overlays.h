// What the driver shows a step through: the mask that points at one thing on the screen, and the
// story dialog. Both lie on the guide layer and live as long as the game. Their classes are in
// guide/ui; the feature tells the driver how to make them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/ptr.h"
#include "engine/scene/node.h"

struct ConfGuideClient;

// A gesture on the battle board, and the cell it starts from.
enum class eGuideBattleOperate : uint8_t { None, L_R, R_L, T_B, B_T, Click };

struct GuideBattleData {
  eGuideBattleOperate type = eGuideBattleOperate::None;
  Vec2 start{0, 0};  // Column and row.
  Vec2 end{0, 0};
};

class GuideMaskOverlay {
 public:
  virtual ~GuideMaskOverlay() = default;

  // The nodes may have gone with the layer they lay in.
  virtual bool IsAlive() const = 0;
  // A hole over the target. With `isRayPenetration`, a tap in it reaches the target.
  virtual void SetMask(Ref<Node> target, bool isBlack, float targetScale, bool isRayPenetration,
                       eGuideBattleOperate handType) = 0;
  virtual void SetArrow(Ref<Node> target, float arrowRotate) = 0;
  virtual void SetHand(Ref<Node> target, eGuideBattleOperate handType) = 0;
  // A floating hint; the other a text panel with a next button of its own.
  virtual void SetText1(const std::string& msg, float posY) = 0;
  virtual void SetText2(const std::string& msg, float posY, bool isBlack) = 0;
  // Blocks all input.
  virtual void TransparentCover() = 0;
  virtual void HideTransparentCover() = 0;
  // The cover lets taps on `area` through; none closes the way again.
  virtual void LetThrough(Ref<Node> area) = 0;
  // Each frame: the hole and the arrow follow their target.
  virtual void UpdatePos() = 0;
  virtual void Clear() = 0;
};

class GuideDialogOverlay {
 public:
  virtual ~GuideDialogOverlay() = default;

  virtual bool IsAlive() const = 0;
  virtual bool IsOpen() const = 0;
  virtual void SetDialog(Ptr<const ConfGuideClient> row) = 0;
  // Between two dialog steps: the picture behind stays.
  virtual void Clear() = 0;
  virtual void Close() = 0;
};

struct GuideOverlayMaker {
  std::function<std::unique_ptr<GuideMaskOverlay>()> mask;
  std::function<std::unique_ptr<GuideDialogOverlay>()> dialog;
  // The testers' panel, where there is one.
  std::function<void()> debug;
};
