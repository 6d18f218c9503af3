// The records that the campaign's windows are opened with. See also map_params.h and reward_box.h.
#pragma once

#include "campaign/model/chapter_info.h"

struct ChapterBoxParam {
  ChapterPtr chapterInfo;
  bool canGet = false;
};
