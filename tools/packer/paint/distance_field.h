// Distances from an edge, from which coverage, borders, shadows and bevels all follow.
#pragma once

#include "tools/packer/paint/shapes.h"
#include "tools/packer/paint/surface.h"

// Exact up to `reach` on either side of the edge, and `reach` beyond.
DistanceField MeasureOutline(const Outline& outline, const PixelRect& area, float reach);

// An estimate for the silhouette of a picture.
DistanceField MeasurePicture(const Surface& picture);
