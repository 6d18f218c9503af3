// Walks over the tutorial's step table.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ptr.h"

struct AnalyticsEventRow;
struct ConfGuideClient;

// The steps from `first` along `nextId`, up to but not including `stop`. The walk also ends at 0,
// at an id without a row and at a step it has already passed.
std::vector<Ptr<const ConfGuideClient>> GuideChain(int first, int stop = 0);
// The backgrounds and figures that a story needs, each once, in chain order.
std::vector<std::string> GuideStoryResources(int first);
// The step at which a guide saved at `saved` goes on.
int GuideResumeStep(int saved, bool offline);
// The two guide event tables share one number space, and the first tutorial's wins.
Ptr<const AnalyticsEventRow> GuideEventRow(int event);
