// How a diamond gift bag looks wherever it is offered, in the shop's cell, its buy window and the
// city's button: its picture, still or as its model, and its stars.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

struct DiamondGiftBagInfo;
class Image;
class RecordUnloadAssetsTable;

void ShowGiftBagArt(const DiamondGiftBagInfo& bag, const Ref<Image>& icon, const Ref<Node>& model,
                    Owner owner, RecordUnloadAssetsTable& unload);
void ShowGiftBagStars(const std::vector<Ref<Node>>& stars, int level);
