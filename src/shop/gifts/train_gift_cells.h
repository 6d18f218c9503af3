// The cells of the training offers: a hero with its stars and count, and an item with its count.
#pragma once

#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"

struct ConfHero;
struct ConfItem;
class Image;
class Label;

// A tap on the head opens the hero's info as a summon shows it.
class TrainGiftHeroItem final : public Component {
 public:
  void Init();
  void SetData(int id, int num);
  Ptr<const ConfHero> Hero() const { return confHero; }

 private:
  void OnItemClick();

  Ref<Image> Image_Bg, Image_HeadItemIcon, Image_HeadItemRelation;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Label> Text_Num;
  Ptr<const ConfHero> confHero;
  Scope taps_;
  bool bound_ = false;
};

// A tap on the icon explains the item just below the cell.
class TrainGiftPropItem final : public Component {
 public:
  // May run again on a cell that is shown again; the tap stays bound once.
  void Init();
  void SetData(int id, int num);
  Ptr<const ConfItem> Item() const { return confItem; }
  int Number() const { return number; }
  void Describe(Fields& fields) override;

 private:
  void OnItemClick();
  void OnDisable() override;
  void OnDestroy() override;

  Ref<Image> Image_Icon;
  Ref<Label> Text_Num;
  Ptr<const ConfItem> confItem;
  int number = 0;
  RecordUnloadAssetsTable _needUnload;
  Scope taps_;
  bool bound_ = false;
};
