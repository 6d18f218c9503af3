// What every picture of a reward has in common: its layers, its stars, and what a tap explains.
#pragma once

#include <vector>

#include "engine/base/ptr.h"
#include "engine/scene/node.h"
#include "items/model/reward.h"
#include "ui/framework/tip_manager.h"

class Image;
class RecordUnloadAssetsTable;
struct ConfItem;
struct ReqBaseData;

// A template may leave out any layer but the icon.
struct RewardFace {
  // Binds Image_Bg, Image_Icon, Image_Frame and Image_FrameSign.
  void Describe(Fields& fields);
  // Hides the layers that the look does not have.
  void Paint(const RewardLook& look, RecordUnloadAssetsTable* record) const;

  Ref<Image> background;
  Ref<Image> icon;
  Ref<Image> frame;
  Ref<Image> sign;
};

// Lays a thing of no element (an item, a resource) in the slot of its star grade, as the bag does,
// wherever it is drawn. A thing of an element, or one without a row, leaves the slot as it is.
void ShowSlot(const Ref<Image>& slot, int type, int id, RecordUnloadAssetsTable* record = nullptr);
// The same for the item or the resource of a line of a cost or of a reward.
void ShowSlot(const Ref<Image>& slot, const ReqBaseData& line, RecordUnloadAssetsTable* record);
// Lays a hero in the slot of its star grade, where it is pictured without its element's frame, as
// a formula of the training camp is; a hero without a row lies in the slot of no grade.
void ShowHeroSlot(const Ref<Image>& slot, int hero, RecordUnloadAssetsTable* record = nullptr);

// Shows the first `count` and hides the rest.
void ShowStars(const std::vector<Ref<Node>>& stars, int count);
// A row of stars along a picture's foot: the first `count` of its children shown, and the row
// itself hidden for none.
void ShowStarRow(const Ref<Node>& row, int count);

// The picture of a dialog about one thing, which has a "Slot" and a "Rect_Stars": an item stands in
// the slot of its star grade with its stars; without one, such as for a resource, neither is shown.
void ShowGrade(Node& picture, Ptr<const ConfItem> item, RecordUnloadAssetsTable* record = nullptr);

// The ways in which cells differ when they are tapped. Offsets are in world units.
struct RewardTap {
  PageTipType item_page = PageTipType::Common;
  float item_tip_y = -0.4F;
  float avatar_tip_y = 0;
  bool fully_grown = false;  // A hero or troop is shown at its best, not as it arrives.
};

// Opens the reward's tip near `position`, or the window about its unit.
void ExplainReward(const RewardEntry& reward, Vec2 position, const RewardTap& tap);
