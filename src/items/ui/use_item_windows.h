// The dialogs through which an item of the bag is used. Each closes as soon as it has asked the
// server, and changes no count itself.
#pragma once

#include "engine/base/ptr.h"
#include "items/model/item_use.h"
#include "items/params.h"
#include "ui/widgets/dialogs/dialog_window.h"

// An item that fills a store, with a bar for that store.
class UseResourceItemWindow : public DialogWindow {
 public:
  using Param = UseItemParam;

 protected:
  // Reads the item and shows its name, picture and count.
  void ShowItem();
  // The bar shows the store with `shown_gain` in it.
  void ShowStore(const ResourceStore& store, int64_t shown_gain);
  void ShowGain(const ResourceStore& store, int64_t gain);
  // Asks first when more would be lost than the item tolerates.
  void UseUnlessWasted(int count, int64_t excess);

  int m_ItemId = 0;
  int m_ItemNum = 1;
  Ptr<const ConfItem> confItem;
};

// Packs of food or iron, and pouches of talent orbs: the player chooses how many.
class Window_BagUseItem1Script final : public UseResourceItemWindow {
  void OnInit() override;
  void OnData() override;

  void BindStepButton(std::string_view name, int step);
  void Choose(int count);
  void Refresh();
  void OnUseClick();

  bool IsPouch() const;
  // Only for a pack.
  std::optional<ResourceStore> Store() const;
  int64_t Gain() const;

  int m_CurAddNum = 1;
  int m_AddMaxNum = 1;
};

// Some hours of a farm's or mine's output, one item at a time.
class Window_BagUseItem3Script final : public UseResourceItemWindow {
  void OnInit() override;
  void OnData() override;
  void OnUseClick();

  // Only for an item of that kind.
  std::optional<ResourceStore> Store() const;
};

// The warning that a store would overflow.
class Window_BagUseItem2Script final : public DialogWindow {
 public:
  using Param = OverflowWarningParam;

  Window_BagUseItem2Script() : DialogWindow(kBlockerOrder) {}

 private:
  void OnData() override;
};

// One item of any other kind.
class Window_AddItemScript final : public DialogWindow {
 public:
  using Param = UseItemParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnClickButtonUse();
};
