// Tweens of the usual properties. Each runs from the value it finds when it begins, after any delay
// or earlier steps, and ends with its target.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/scene/node.h"

class Graphic;
class Image;

Tween TweenPosition(Ref<Node> node, Vec2 to, float seconds);
Tween TweenLocalPosition(Ref<Node> node, Vec2 to, float seconds);
Tween TweenWorldPosition(Ref<Node> node, Vec2 to, float seconds);
// Through local positions along straight lines; the ease spreads over the whole distance.
Tween TweenPath(Ref<Node> node, std::vector<Vec2> points, float seconds);
Tween TweenScale(Ref<Node> node, Vec2 to, float seconds);
Tween TweenScale(Ref<Node> node, float to, float seconds);
Tween TweenRotation(Ref<Node> node, float degrees, float seconds);
Tween TweenSize(Ref<Node> node, Vec2 to, float seconds);

Tween TweenTint(Ref<Graphic> graphic, Color to, float seconds);
Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds);
// The node and everything below it, through a CanvasGroup that is added if there is none.
Tween TweenGroupAlpha(Ref<Node> node, float to, float seconds);
Tween TweenFill(Ref<Image> image, float to, float seconds);

// Kills the tweens and sequences that belong to the node or to its components.
void KillTweens(Ref<Node> node);
