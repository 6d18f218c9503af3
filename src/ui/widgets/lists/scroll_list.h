// A list that is bound to data items and keeps a selection. It makes views for one screenful and a
// line, places them itself and reuses them as the CustomScrollRect on its node scrolls.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_view.h"
#include "ui/widgets/lists/custom_scroll_rect.h"

class ScrollList;

// A subclass draws its Data() in OnData.
class ScrollListItem : public UIView {
 public:
  // Also makes the root a button. A click on it selects the button of the child "Skin", if any.
  void Show(Ref<Node> parent) override;

  Ref<ScrollList> List() const { return m_Owner; }
  int index() const { return m_Index; }
  bool IsSelected() const { return m_IsSelected; }

 protected:
  // Its selected state has changed, or it now shows another item.
  virtual void OnSelect() {}
  // It was clicked, and the selection is about to change.
  virtual void OnTotalSelect() {}

 private:
  friend class ScrollList;

  void SetIsSelected(bool selected);
  void OnClicked();

  Ref<ScrollList> m_Owner;
  int m_Index = -1;
  bool m_IsSelected = false;
};

class ScrollList final : public Component {
 public:
  // Which end the list opens at.
  enum class TopOrDown { Top, Down };

  // Empties the selection. The old views go in the next frame.
  template <class View, class T>
  void SetDataProvider(const std::vector<T>& items) {
    Initialize(std::vector<Payload>(items.begin(), items.end()),
               [] { return std::make_unique<View>(); });
  }
  const std::vector<Payload>& DataProvider() const { return m_DataProvider; }
  void UpdateItem(int index, Payload data);
  // Takes from `items` those that have a view.
  void UpdateItems(const std::vector<Payload>& items);
  // The view that shows that index, if any.
  Ref<ScrollListItem> get(int index) const;

  // -1 when nothing is selected.
  int SelectedIndex() const { return m_SelectedIndices.empty() ? -1 : m_SelectedIndices.front(); }
  void SetSelectedIndex(int index) { ChangeSelect(index, true); }
  // In the order selected.
  const std::vector<int>& SelectedIndices() const { return m_SelectedIndices; }
  std::vector<Payload> SelectedItems() const;
  bool IsItemSelect(int index) const;
  void ChangeSelect(int index, bool selected);

  // For its pages.
  CustomScrollRect& ScrollRect() const { return *GetNode().Require<CustomScrollRect>(); }
  void SetScrollAble(bool able) { ScrollRect().SetEnabled(able); }

  void Describe(Fields& fields) override;

  Callback<void(ScrollList&)> OnSelectChange;
  Signal<ScrollList&, ScrollListItem&> OnItemClick;

  // These count from the next SetDataProvider.
  Ref<Node> ItemRenderer;  // Cloned for each view that has no root of its own.
  Vec2 ItemSize{100, 50};
  bool Horizontal = false;
  int Columns = 1;  // Items in a line.
  TopOrDown MyTopOrDown = TopOrDown::Top;

  bool AllowMultipleSelect = false;
  int MultipleSelectMaxNum = 100;  // Through clicks.

 private:
  void OnUpdate() override;
  void Initialize(std::vector<Payload> items, FunctionRef<std::unique_ptr<ScrollListItem>()> make);
  void SetUpScrollRect();
  void SizeContent();
  void CheckItems();
  void Assign(ScrollListItem& view, int index);
  void SetItemPosition(ScrollListItem& view, int index) const;

  int Count() const { return static_cast<int>(m_DataProvider.size()); }
  Axis ScrollAxis() const { return Horizontal ? kHorizontal : kVertical; }

  std::vector<Payload> m_DataProvider;
  std::vector<int> m_SelectedIndices;
  // Index i is always shown by the view at i modulo their number.
  std::vector<std::unique_ptr<ScrollListItem>> m_CacheItems;
  std::vector<std::unique_ptr<ScrollListItem>> dirtyObjects;
};
