// The records that the campaign's windows are opened with. See also map_params.h and reward_box.h.
#pragma once

#include "campaign/model/chapter_info.h"

struct ChapterBoxParam {
  ChapterPtr chapterInfo;
  bool canGet = false;
};

// For the chapter window, which lays a chapter's levels over its map.
struct ChapterWindowParam {
  ChapterPtr ChapterInfo;
  bool IsEffect = false;  // The markers pop in.
};

// For the level window: the stage of this level, in whichever mode the player picks.
struct LevelInfoParam {
  int LevelId = 0;
};
