// A hero's talent tree as a chart: rows of up to three nodes, each joined by lines to the row
// above. It only shows; a tap on a node opens its tip, which learns it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "heroes/model/hero_data.h"
#include "items/model/item_data.h"

// Names are enough here, since this header only holds handles to these types or passes them on.
// Code that looks inside one needs its real header.
class GameButton;
class Image;
class Label;
class TalentTreeLogic;
struct ConfTalent;
struct ConfTalentGrid;
struct TalentTreeData;

class TalentLineItem final : public Component {
 public:
  static Ref<TalentLineItem> GetItem(const Ref<Node>& parent);

  // `lastNode` is the position in the row above that the line leads to: the same one is straight
  // up, and 0 from a side leads to the centre.
  void SetData(Vec2 localPos, int nodePos, int lastNode);
  // Takes three flags with the same names as those TalentItem stores. All are plain bools, so a
  // swapped pair still compiles; keep the order learned, mutex, pre.
  void SetLineState(bool isActive, bool mutexIsActive, bool preIsActive);
  int Angle() const { return angle; }

  void Describe(Fields& fields) override;

 private:
  Ref<Image> lineImage;
  Ref<Node> lineBgGo;
  int angle = 0;
};

class TalentItem final : public Component {
 public:
  static constexpr float kSideX = 290;
  static constexpr float kTipRise = 0.55F;

  static Ref<TalentItem> GetHeroItem(const Ref<Node>& parent);

  // `orb` may be null: the window passes on what it found in the bag, and that can be nothing.
  void SetData(std::shared_ptr<TalentTreeLogic> logic, int tree, int row_number, int position,
               int last_count, ItemPtr orb);
  void ShowInfo();
  void RefreshShow(int learnTalentId);
  void SetPos(float height);
  void SetLine(const Ref<Node>& lineContainer);
  void Select(bool isSelect);
  void HideEffect();
  void Dispose();

  int TalentGridId() const;
  int MutexTalentGridId() const;
  Ptr<const ::ConfTalentGrid> Grid() const { return ConfTalentGrid; }
  bool IsLearned() const { return isActive; }
  // Reads the stored flags and asks neither the hero nor the logic, so the answer is as fresh as
  // the last time they were set. A learned node is not learnable, even with preIsActive set.
  bool IsLearnable() const { return !isActive && preIsActive && !mutexIsActive; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnClick();
  bool Learned(int id) const;

  // Weak because the logic holds the items in talentItemList; a strong handle back would make a
  // cycle, and neither would be freed. Lock it before use and expect null once the logic is gone.
  std::weak_ptr<TalentTreeLogic> talentTreeLogic;
  ItemPtr OrbItemData;
  Ref<GameButton> button;
  Ref<Image> buttonImage;
  Ref<Image> iconImage;
  Ref<Label> addText;
  Ref<Node> Image_OrbIcon;
  Ref<Node> Text_OrbTip;
  Ref<Node> eftGo;
  Ref<TalentLineItem> lineItem1;
  Ref<TalentLineItem> lineItem2;
  int treeId = 0;
  int row = 0;
  int nodePos = 0;
  int lastNodeCount = 0;
  // The member has the name of its type and hides it within the class, so the type must be written
  // `::ConfTalentGrid` here and in Grid().
  Ptr<const ::ConfTalentGrid> ConfTalentGrid;
  Ptr<const ConfTalent> confTalent;
  bool isActive = false;
  bool preIsActive = false;
  bool mutexIsActive = false;
  bool isActiveByOrb = false;
};

// Must be owned by a shared_ptr before anything calls shared_from_this(), which throws otherwise.
// The window makes it with make_shared, and SetData takes the same kind of pointer.
class TalentTreeLogic final : public std::enable_shared_from_this<TalentTreeLogic> {
 public:
  static constexpr float kFirstRowHeight = 150;
  static constexpr float kSameCountRowGap = 460;
  static constexpr float kOtherRowGap = 280;
  static constexpr float kBottomRoom = 200;

  explicit TalentTreeLogic(Ref<Node> container);

  void OnOpen(HeroPtr hero, ItemPtr orb);
  // The hero may be another object than the one given to OnOpen, because the window swaps in the
  // model's newest record before it calls this.
  void RefreshShow(HeroPtr hero, ItemPtr orb);
  bool IsActiveTalent(int talentGridId) const;
  bool IsActiveTalentByOrb(int talentGridId) const;
  void SelectTalentItem(int talentGridId, bool isSelect);
  void HideEffect();
  void OnClose();

  const HeroPtr& Hero() const { return HeroData; }
  const std::vector<Ref<TalentItem>>& Items() const { return talentItemList; }

 private:
  void SetTreeNode();

  Ref<Node> containerTf;
  Ref<Node> itemContainer;
  Ref<Node> lineContainer;
  Ptr<const TalentTreeData> treeData;
  std::vector<Ref<TalentItem>> talentItemList;
  HeroPtr HeroData;
  ItemPtr OrbItemData;
};
