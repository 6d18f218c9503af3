// The nodes of one of the dots that show which page of several is in view.
#pragma once

#include "engine/scene/node.h"

struct DotElem {
  Ref<Node> mDotElemRoot;
  Ref<Node> mDotSmall;
  Ref<Node> mDotBig;
};
