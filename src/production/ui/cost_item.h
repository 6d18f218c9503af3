// The small helpers of the production windows: the cell of a resource cost, the loader of cells
// from their templates, and the layouts that hold a number of reward cells.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "script/hot_fix.h"

class GameButton;
class Image;
class Label;

// A resource and the amount asked: a row of the resource table.
struct CostItemData {
  int m_Type = 0;
  int m_Num = 0;
};

// The icon of the resource and the amount, red while the player holds less.
class CostItemScript final : public Component {
 public:
  void IniteData(CostItemData data);
  void RefreshItem(int test = 0);
  // A cost cell does nothing when tapped, unless the script layer gives it something to do.
  void OnClick();

  const CostItemData& Data() const { return _dataRemain; }
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Ref<Image> _imageIcon;
  Ref<Label> _textNum;
  Ref<Label> _textX;
  Ref<GameButton> _buttonClick;
  CostItemData _dataRemain;
};

// A holder of reward cells, and the scale of its cells.
struct RewardUIData {
  float m_Scale = 1;
  Ref<Node> m_Parent;
};

struct FunctionItemLoadUtil {
  // Which layout suits that many reward cells.
  static int GetRewardParentValue(int count);

  // A new cell of the template below `parent`, and its T.
  template <class T>
  static Ref<T> GetFunctionItem(const Ref<Node>& parent, std::string_view name) {
    HOTFIX_RETURN(nullptr, parent, name);
    return AddFunctionItem(parent, name)->template Require<T>();
  }

 private:
  static Ref<Node> AddFunctionItem(const Ref<Node>& parent, std::string_view name);
};
