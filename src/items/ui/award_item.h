// The reward cell: one reward of any kind with its count and stars. A tap explains it.
//
//   <Include name="Reward" template="Items/AwardItem"/>
//   cell->SetItemData(RewardKind::kItem, sn, count);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "items/ui/reward_face.h"

class GameButton;
class Label;

class AwardItemScript1 final : public Component {
 public:
  // A `showType` from 1 to 10 says which of the stars and the count show, and where.
  static constexpr int kDefaultLayout = 1;
  static constexpr float kKeepFontSize = -1;

  // The cell is 150 by 200, times the scale. A reward without a row leaves it hidden.
  // `isSpecialToken` shows a token as the shop's heap of gems.
  void SetItemData(int type, int id, int num, float scale = 1, int showType = kDefaultLayout,
                   bool isSpecialToken = false, float fontSize = kKeepFontSize);
  // `weight` is the chance of the drop, in thousandths.
  void SetData(int type, int id, int num, int weight, float scale, int showType);
  // The same, but a reward without a row leaves the empty cell in its place.
  void SetData1(int type, int id, int num, int weight, float scale, int showType);

  // A thing that its owner describes, not a table's row: this picture in the slot of its grade,
  // with these stars and this count, in the default layout. A tap is the owner's to explain: the
  // cell shows no tip of its own until it is given a reward again.
  void SetPicture(IconType iconType, std::string_view icon, int star, const std::string& count,
                  float scale = 1);

  void Show();
  void Hide();
  // Empties the cell without hiding it.
  void Hide1();

  void SetItem(int type, int id, int num, int weight, bool isSpecialToken);
  void SetItemScale(float scale);
  void SetState(int type, int showType);
  void SetFontSize(float fontSize);
  // Draws the count of a cell enlarged by its scale at the template's size and on the line of the
  // row's other counts, where the cell stands larger than the rest of a row that centres its cells.
  // Call it once, after SetItemData.
  void KeepCountSize();
  // Gives the counts of the cells under `row` the size of the one that had to shrink most to fit.
  static void FitCountsAlike(Node& row);
  // The counts that the cells under `row` show.
  static std::vector<Ref<Label>> Counts(Node& row);
  // The count that a cell of this reward shows; empty where it shows none.
  static std::string CountText(int type, int num, bool isSpecialToken = false);
  void SetItemNum(int num, bool isSpecialToken);
  void SetItemStars(int star);

  // As a tap does. A tap shows a hero or troop at its best unless the owner says otherwise.
  void ShowItemTip() const;
  void SetTap(const RewardTap& tap) { tap_ = tap; }
  // Stops hearing taps, and gives its pictures back.
  void DestroySelf();

  const std::string& ItemName() const { return name_; }
  int ItemStar() const { return star_; }
  // "3 x Sunleaf : 5.5%"
  const std::string& ProbabilityTip() const { return m_ProbabilityTip; }

  void Describe(Fields& fields) override;

  Ref<Node> Rect_Content;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Fill(const RewardEntry& reward, int weight, float scale, int showType, bool isSpecialToken);

  Ref<GameButton> GameButton_Item;
  Ref<Node> Rect_Item;
  Ref<Node> Rect_Face;
  RewardFace face_;
  Ref<Node> Rect_Star;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Rect_Num;
  Ref<Label> Text_Num;

  RewardEntry reward_;
  RewardTap tap_{.fully_grown = true};
  std::string name_;
  int star_ = 0;
  // Where the layout puts the stars, before they make room for the count.
  std::optional<float> stars_y_;
  std::string m_ProbabilityTip;
  RecordUnloadAssetsTable _needUnload;
  Scope taps_;
};

// Fills cells from a row of the drop table.
struct AwardItemHelper {
  // Replaces the children of `parent` with copies of `cell`, which must not be one of them.
  static void UpdateAwardList(int dropId, Ref<Node> parent, Ref<Node> cell, int showType);
  // Shows the first token other than ore, or else the last of the sorted goods.
  static void SingleDropToSingleItem(int dropId, Ref<AwardItemScript1> awardItem);
};

// Switches an effect on and off, at a pace of its own so that neighbours do not blink together.
class AwardItemScript2 final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowEffect();

  Ref<Node> Rect_Effect;
  int m_Random = 1;  // Seconds.
  double next_blink_ = 0;
};
