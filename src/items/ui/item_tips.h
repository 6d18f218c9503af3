// The tips about an item and about the chances of a drop. The TipManager shows them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "items/model/item_data.h"
#include "ui/framework/tip_manager.h"

class Label;

class ItemTipsScript final : public Component {
 public:
  // Without a record the item is `itemSn`. `position` is the world position of its icon.
  void InitItemTipUI(const ItemPtr& itemData, Vec2 position, int itemSn, bool istask,
                     PageTipType type);
  // Just a text, under its title if it has one; each a key or a ready text. `position` is from
  // the tip's anchors.
  void InitCommonTipUI(const std::string& titleID, const std::string& infoID, Vec2 position);
  void HideTipChildUI();

  void Describe(Fields& fields) override;

 private:
  void OnDisable() override;

  void ShowSections(const ConfItem& item, PageTipType type);
  void SayOnceWhatTheDescriptionSaid();
  void setPos(Vec2 position, bool istask);

  Ref<Node> tipBgObj;
  Ref<Label> Text_Name;
  Ref<Node> Rect_StarsObj;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Label> Text_Info;
  Ref<Label> Text_Relic;    // What a boost does.
  Ref<Label> Text_Get;      // An extra line.
  Ref<Label> Text_DropOut;  // Where it comes from.
  // The dividers above the source, the description and the extra line.
  Ref<Node> Text_Null1;
  Ref<Node> Text_Null2;
  Ref<Node> Text_Null3;
};

class DropProbabilityTipsScript final : public Component {
 public:
  void InitTipUI(const std::string& title, const std::string& info2, const std::string& info3,
                 Vec2 position);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> Text_Title1;
  Ref<Label> Text_Info2;
  Ref<Label> Text_Info3;
};
