// A mask that cuts particle effects off too. The engine's clip does that by itself, wherever the
// effects move, so there is no range to refresh.
#pragma once

#include "engine/graphics/canvas.h"

using UIMask = RectClip;
