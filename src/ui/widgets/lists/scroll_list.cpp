/*
 * Shows a long vector of payloads through a small ring of views. Initialize retires the old views,
 * sizes the content for all items and makes new views; after that, each scroll runs CheckItems,
 * which hands a view a new index only when its old one has left the range. Selection is kept as
 * data indexes, apart from the views, so it outlasts their reuse. Clicks come in through the item,
 * which changes the selection in its list and then reports.
 */
#include "ui/widgets/lists/scroll_list.h"

#include <algorithm>

#include "engine/controls/button.h"
#include "engine/scene/fields.h"

void ScrollListItem::Show(Ref<Node> parent) {
  UIView::Show(std::move(parent));
  if (ViewRoot()) ViewRoot()->GetOrAdd<Button>()->on_click.Add(this, &ScrollListItem::OnClicked);
}

void ScrollListItem::SetIsSelected(bool selected) {
  m_IsSelected = selected;
  OnSelect();
}

void ScrollListItem::OnClicked() {
  ScrollList& list = *m_Owner;
  const bool select = !m_IsSelected;
  // Deselecting is not limited. A click refused here calls no hook and sends no signal.
  if (select && std::ssize(list.SelectedIndices()) >= list.MultipleSelectMaxNum) return;
  OnTotalSelect();
  list.ChangeSelect(m_Index, select);
  // A handler may give the list new data here. This view then waits in dirtyObjects until the next
  // update, so the lines below can still use it.
  list.OnItemClick.EmitAs("click", list, *this);
  const Ref<Node> skin = ViewRoot() ? ViewRoot()->FindPath("Skin") : nullptr;
  if (const Ref<Button> button = skin ? skin->Get<Button>() : nullptr) button->Select();
}

void ScrollList::Initialize(std::vector<Payload> items,
                            FunctionRef<std::unique_ptr<ScrollListItem>()> make) {
  // One of the old views may be in the middle of its click.
  for (auto& view : std::exchange(m_CacheItems, {})) {
    // Hiding takes effect now, while disposal waits for OnUpdate.
    view->Hide();
    dirtyObjects.push_back(std::move(view));
  }
  m_SelectedIndices.clear();
  m_DataProvider = std::move(items);
  SetUpScrollRect();
  SizeContent();

  const Ref<Node> content = ScrollRect().Content();
  // The extra line covers a partly scrolled one: a height of 220 with items of 50 needs 5 + 1
  // lines, as an offset of 49 shows parts of six.
  const float lines = std::ceil(GetNode().Size()[ScrollAxis()] / ItemSize[ScrollAxis()]) + 1;
  const int views = std::min(SaturateCast<int>(lines * static_cast<float>(Columns)), Count());
  while (std::ssize(m_CacheItems) < views) {
    ScrollListItem& view = *m_CacheItems.emplace_back(make());
    view.m_Owner = this;
    if (!view.ViewRoot() && ItemRenderer) view.SetViewRoot(ItemRenderer->Clone(content));
    view.Show(content);
  }
  // New views have index -1, so each of them gets its item here.
  CheckItems();
}

void ScrollList::SetUpScrollRect() {
  CustomScrollRect& view = ScrollRect();
  view.SetAxes(Horizontal ? ScrollView::Axes::kHorizontal : ScrollView::Axes::kVertical);
  view.SetInertia(!view.Pagable);
  if (!view.Content()) view.SetContent(Node::Create("Content", GetNode()));
  view.on_scrolled.Add(this, &ScrollList::CheckItems);
}

void ScrollList::SizeContent() {
  const Vec2 view = glm::max(GetNode().Size(), Vec2(1));
  // Rounds up, so that 7 items in 3 columns take 3 lines.
  const int lines = CheckedDivide(Count() + Columns - 1, Columns);
  const Vec2 cells = Horizontal ? Vec2(lines, Columns) : Vec2(Columns, lines);
  Vec2 size = glm::max(cells * ItemSize, view);
  // Fills up the last page: a length of 450 in a view of 200 becomes 600. The minimum of 1 set on
  // the view above avoids a division by zero.
  if (ScrollRect().Pagable) size = glm::ceil(size / view) * view;

  // With this anchor and pivot the content's position is 0 at the start, as CheckItems expects.
  const Vec2 top_left(0, 1);
  ScrollRect().Content()->SetPlacement(
      {.anchor_min = top_left, .anchor_max = top_left, .pivot = top_left, .size_delta = size});
  const bool at_end = MyTopOrDown == TopOrDown::Down;
  ScrollRect().SetCurrentPageFixed(at_end ? INT32_MAX : 0);
  // The vertical fraction counts from the bottom: opening at the start means 1 there but 0
  // sideways, and opening at the end the reverse.
  ScrollRect().SetFraction(ScrollAxis(), at_end == Horizontal ? 1 : 0);
}

void ScrollList::OnUpdate() {
  // The list is emptied first, so a view retired during a Dispose waits for the next frame instead
  // of changing the vector under the loop.
  for (const auto& view : std::exchange(dirtyObjects, {})) view->Dispose();
}

void ScrollList::CheckItems() {
  const Vec2 position = ScrollRect().Content()->Position();
  const float scrolled = Horizontal ? -position.x : position.y;
  const float line = std::floor(scrolled / ItemSize[ScrollAxis()]);
  const int views = static_cast<int>(m_CacheItems.size());
  // Scrolling past an end stays within the data. The upper bound is never negative, because
  // Initialize makes no more views than there are items.
  const int first =
      std::clamp(SaturateCast<int>(line * static_cast<float>(Columns)), 0, Count() - views);
  for (int index = first; index < first + views; ++index) {
    ScrollListItem& view = *m_CacheItems.at(index % views);
    if (view.m_Index != index) Assign(view, index);
  }
}

void ScrollList::Assign(ScrollListItem& view, int index) {
  view.m_Index = index;
  // OnSelect runs before the view receives the new item's data, and also when the selected state
  // stays the same.
  view.SetIsSelected(IsItemSelect(index));
  view.SetData(m_DataProvider.at(index));
  SetItemPosition(view, index);
}

void ScrollList::SetItemPosition(ScrollListItem& view, int index) const {
  const int column = index % Columns;
  const int line = index / Columns;
  const Vec2 cell = Horizontal ? Vec2(line, column) : Vec2(column, line);
  view.SetLocalPostion((cell + 0.5F) * ItemSize * Vec2(1, -1));
}

void ScrollList::UpdateItem(int index, Payload data) {
  m_DataProvider.at(index) = data;
  if (const Ref<ScrollListItem> view = get(index)) view->SetData(std::move(data));
}

void ScrollList::UpdateItems(const std::vector<Payload>& items) {
  // `items` is indexed like the data and must reach the highest index in view. Items without a
  // view keep their old payload.
  for (const auto& view : m_CacheItems) UpdateItem(view->m_Index, items.at(view->m_Index));
}

Ref<ScrollListItem> ScrollList::get(int index) const {
  const auto found = std::ranges::find(m_CacheItems, index, &ScrollListItem::m_Index);
  return found == m_CacheItems.end() ? nullptr : found->get();
}

std::vector<Payload> ScrollList::SelectedItems() const {
  std::vector<Payload> items;
  for (const int index : m_SelectedIndices) items.push_back(m_DataProvider.at(index));
  return items;
}

bool ScrollList::IsItemSelect(int index) const {
  return std::ranges::count(m_SelectedIndices, index) > 0;
}

void ScrollList::ChangeSelect(int index, bool selected) {
  // The click limit is not applied here, so calls from code can exceed it.
  if (selected && !AllowMultipleSelect) m_SelectedIndices.clear();
  if (!selected) {
    std::erase(m_SelectedIndices, index);
  } else if (!IsItemSelect(index)) {
    m_SelectedIndices.push_back(index);
  }
  for (const auto& view : m_CacheItems) {
    // Views are compared with the finished selection, so selecting the sole selected item again
    // calls no OnSelect. OnSelectChange is called even then.
    if (view->m_IsSelected != IsItemSelect(view->m_Index)) view->SetIsSelected(!view->m_IsSelected);
  }
  OnSelectChange(*this);
}

void ScrollList::Describe(Fields& fields) {
  fields.Optional("ItemRenderer", ItemRenderer);
  fields("item-size", ItemSize);
  fields("horizontal", Horizontal);
  fields("columns", Columns);
  fields("opens-at", MyTopOrDown, {"start", "end"});
  fields("multiple", AllowMultipleSelect);
  fields("most-selected", MultipleSelectMaxNum);
}
