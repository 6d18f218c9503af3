// The widgets of a formula row in the forge and the alchemy lab: its picture and name, its lock,
// the research states and the production states. Both rows bind the same template paths.
#pragma once

#include "engine/scene/node.h"

class AdaptiveCostButton1;
class Fields;
class GameButton;
class Image;
class Label;
class UIButton;
struct ConfItem;

struct CraftRowWidgets {
  void DescribeWidgets(Fields& fields);
  // The item that the formula makes, in the frame of its star grade with its stars, as the bag
  // shows it.
  void ShowItem(const ConfItem& item);

  Ref<Node> Rect_Outline;
  Ref<Image> Image_Frame;
  Ref<Image> Image_Icon;
  Ref<Node> Rect_Stars;
  Ref<GameButton> GameButton_ItemTip;
  Ref<Label> Text_Name;
  Ref<Label> Text_Num;
  Ref<Node> Rect_Lock;
  Ref<Label> Text_LockTitle;
  Ref<Label> Text_LockDesc;
  Ref<Node> Image_LockBg;
  Ref<Node> Image_Lock;
  Ref<Node> Rect_ResearchParent;
  Ref<Node> Rect_Research;
  Ref<Label> Text_ResearchDesc;
  Ref<GameButton> GameButton_Research;
  Ref<Node> Rect_Researching;
  Ref<Label> Text_ResearchingTime;
  Ref<GameButton> GameButton_Researching;
  Ref<Label> Text_ResearchingGemNum;
  Ref<AdaptiveCostButton1> AdaptiveCostButton1_Researching;
  Ref<Node> Rect_ResearchWaiting;
  Ref<Node> Rect_ResearchDone;
  Ref<GameButton> GameButton_ResearchDone;
  Ref<Node> Rect_CraftParent;
  Ref<Node> Rect_Craft;
  Ref<Label> Text_CraftDesc;
  Ref<GameButton> GameButton_Craft;
  Ref<Node> Rect_Crafting;
  Ref<Label> Text_CraftingDesc;
  Ref<Label> Text_CraftingTime;
  Ref<UIButton> GameButton_CraftingAdd;
  Ref<Label> Text_CraftingNum;
  Ref<UIButton> GameButton_CraftingDel;
  Ref<GameButton> GameButton_CraftingFree;
  Ref<Label> Text_CraftingGemNum;
  Ref<AdaptiveCostButton1> AdaptiveCostButton1_Crafting;
  Ref<Node> Rect_CraftDone;
  Ref<Label> Text_CraftDoneDesc;
  Ref<GameButton> GameButton_CraftDone;
};
