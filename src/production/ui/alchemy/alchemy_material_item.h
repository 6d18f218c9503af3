// The item cell of the alchemy lab's dialogs: a material that the player adds units of, an offer
// of the shard combine that the player picks, or a product of the transmutation that only shows.
#pragma once

#include <string>
#include <vector>

#include "assets/record_unload_assets_table.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

class GameButton;
class Image;
class Label;
class UIButton;

enum class CustomizedMaterialType {
  None = 0,
  AlchemyLabProduct = 1,
  AlchemyLabCombineShards = 2,
  AlchemyLabTransMutation = 3,
};

class AlchemyLabMaterialItemScript final : public Component {
 public:
  // (+1, item) when a unit is added, (-1, item) when one is removed, (0, index) when picked.
  using Changed = Callback<void(int, int)>;

  // `type` is a reward type; the dialogs pass 2, an item.
  void SetItemData(int type, int id, int num, float scale, Changed callback,
                   CustomizedMaterialType usetype, int index);
  // A reward with its drop weight (tenths of a percent), laid out by `showType` (1 to 6). The
  // second leaves the cell shown and hides only the material's face.
  void SetData(int type, int id, int num, int weight, float scale, int showType);
  void SetData1(int type, int id, int num, int weight, float scale, int showType);
  // The automatic fill chose one more unit.
  void UpdateSelectInfo();
  void RefreshFrameState(int index);
  void SetFrameActiveState(bool isActive);
  void ShowTopTextTip(const std::string& textKey);
  // Ignored when negative.
  void SetFontSize(float fontSize);
  void ShowItemTip();
  void Show();
  void Hide();
  void Hide1();

  // Of the last fill.
  int ItemStar = 0;
  std::string ItemName;
  const std::string& ProbabilityTip() const { return m_ProbabilityTip; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void Fill(int type, int id, int num, int weight, float scale, int showType);
  void SetItem(int type, int id, int num, int weight);
  void SetItemNum(int num);
  void SetState(int type, int showType);
  void SetItemStars(int star);
  void ClickItem();
  void PressItem(bool held, int repeat);
  void PressReduce(bool held, int repeat);
  void AddOne();
  void RemoveOne();
  void UpdateTextNum();

  int m_Type = 0;
  int m_ItemId = 0;
  int m_ItemNum = 0;
  std::string m_ProbabilityTip;
  Changed _longPressCallback;
  int _maxNum = 0;
  int _currentNum = 0;
  int _idRemain = 0;
  int _indexRemain = 0;
  CustomizedMaterialType _materialType = CustomizedMaterialType::None;
  RecordUnloadAssetsTable _needUnload;

  Ref<UIButton> GameButton_Item;
  Ref<UIButton> GameButton_Reduce;
  Ref<GameButton> GameButton_Tip;
  Ref<Node> Rect_Item;
  Ref<Node> Rect_Frame;
  Ref<Image> Slot;  // The item lies in the slot of its star grade.
  Ref<Node> Rect_MatetialItem;
  Ref<Image> Image_MatetialItemIcon;
  Ref<Node> Rect_Star;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Node> Rect_Num;
  Ref<Label> Text_Num;
  Ref<Label> Text_Tip;
};
