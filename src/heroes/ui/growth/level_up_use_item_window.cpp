/*
 * Lists the held items that level a hero up in a recycling grid two cells wide, and leads to the
 * window where one is used. OnData keeps the hero, gathers and sorts the items and builds the
 * list, which calls back UpdateItemForBag with an index and a cell. That call gives the cell its
 * item and the hero, and the cell passes both on when its use button is tapped. Nothing is spent
 * here.
 */
#include "heroes/ui/growth/level_up_use_item_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/update/version_compatibility_model.h"
#include "config/tables/conf_item.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/item_model.h"
#include "items/ui/reward_face.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/num_helper.h"

namespace {

constexpr int kMostCells = 15;
constexpr float kCellSpacing = 5;
constexpr Vec2 kCellSize{328, 521};
constexpr Vec2 kBelow{0, -0.8F};
constexpr float kCentred = 0.5F;

// The test shared by the list and the use button, so what is listed is also what can be opened.
bool IsLevelUpItem(const ItemData& item) {
  return item.Is(ItemCategory::kUsable, ItemUseType::kHeroLevelUp);
}

}  // namespace

void ItemForHeroScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Slot", Slot);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Text_Name", Text_Name);
  fields("Text_Nums", Text_Nums);
  fields("Text_Info", Text_Info);
  fields("GameButton_Use", GameButton_Use);
  fields("GameButton_VersionTip", GameButton_VersionTip);
  fields("Rect_Stars", Rect_Stars);
}

void ItemForHeroScript::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add(this, &ItemForHeroScript::onHandleClick);
  GameButton_Use->on_click.Add(this, &ItemForHeroScript::onHandleUseClick);
  GameButton_VersionTip->on_click.Add(this, &ItemForHeroScript::OnClickTip);
  // A token change may arrive before InitUI has given the cell an item, so refreshButtonState has
  // to cope with an empty one.
  PlayerModel::Instance().OnTokenChange.Add(this, &ItemForHeroScript::refreshButtonState);
}

void ItemForHeroScript::InitUI(ItemPtr data, HeroPtr hero) {
  HOTFIX(this, data, hero);
  itemData = std::move(data);
  heroData = std::move(hero);
  ID = itemData ? itemData->ID : 0;
  // Cells are used again for other items, so both parts start hidden; otherwise the one that
  // suited the previous item could stay beside the new one.
  GameButton_Use->GetNode().SetActive(false);
  Text_Info->GetNode().SetActive(false);
  if (!itemData || !itemData->ConfItem) return;
  const ConfItem& row = *itemData->ConfItem;
  Text_Name->SetText(ToUpper(Tr(row.name)));
  // Releases what the previous item loaded before the new slot and icon are recorded in the same
  // table.
  unload_.UnloadAll();
  ShowSlot(Slot, RewardKind::kItem, row.sn, &unload_);
  SetIcon(Image_ItemIcon, IconType::Item, row.icon, &unload_);
  // Looked up after SetIcon, as the notice depends on the sprite the image now holds. With no
  // sprite the notice is hidden.
  const auto& sprite = Image_ItemIcon->GetSprite();
  GameButton_VersionTip->GetNode().SetActive(
      sprite && VersionCompatibilityModel::Instance().NoHaveItemIconResources(sprite->name));
  Text_Nums->SetText(NumHelper::WholeNumber(itemData->Num));
  Text_Info->SetText(Tr(row.tips));
  for (size_t i = 0; i < Rect_Stars.size(); ++i) {
    // Compares the unsigned index with the signed star count by value, so a negative count lights
    // nothing. A count of 3 lights the stars at indexes 0, 1 and 2.
    Rect_Stars[i]->SetActive(std::cmp_less(i, row.star));
  }
  // A cell shows either the use button or the item's description, never both.
  if (row.type == ItemCategory::kUsable && row.useType != 0) {
    refreshButtonState();
  } else {
    Text_Info->GetNode().SetActive(true);
  }
}

void ItemForHeroScript::refreshButtonState() {
  HOTFIX(this);
  if (!GameButton_Use) return LogError("GameButton_Use is {}", "missing");
  if (!itemData || !itemData->ConfItem) return GameButton_Use->GetNode().SetActive(false);
  const ConfItem& row = *itemData->ConfItem;
  // This only switches the button on. Hiding it for an item of another kind is left to InitUI,
  // which does so before calling here.
  if (row.type == ItemCategory::kUsable && row.useType != 0) {
    GameButton_Use->GetNode().SetActive(true);
  }
}

void ItemForHeroScript::onHandleClick() {
  HOTFIX(this);
  if (!itemData) return;
  TipManager::ShowItemTip(itemData, GetNode().WorldPosition(), 0, false, PageTipType::Inventory);
}

void ItemForHeroScript::onHandleUseClick() {
  HOTFIX(this);
  if (!ApplicationModel::Instance().HeroLevelUpByItemSwitch()) return;
  // The button appears for usable items with any use type, so the narrower test for levelling is
  // made at the tap.
  if (!itemData || !itemData->ConfItem || !IsLevelUpItem(*itemData)) return;
  WindowManager::ShowWindow(
      WindowType::Window_HeroLevelUpByItem,
      HeroLevelUpByItemParam{
          .IsFromHeroList = false, .HeroData = heroData, .UseItemId = itemData->ConfItem->sn});
}

void ItemForHeroScript::OnClickTip() {
  HOTFIX(this);
  TipManager::ShowCommonTip("", Tr("item_blank_tips"),
                            GameButton_VersionTip->GetNode().WorldPosition() + kBelow, kCentred);
}

std::vector<ItemPtr> Window_LevelUpUseItem::LevelUpItems() {
  HOTFIX_RETURN(nullptr);
  std::vector<ItemPtr> items;
  for (const auto& [id, item] : ItemModel::Instance()) {
    if (item->ConfItem && IsLevelUpItem(*item)) items.push_back(item);
  }
  // More stars come first, then the higher order: 5 stars with order 1 stand before 4 stars with
  // order 9. Being stable, the sort leaves equal items as ItemModel yields them.
  std::ranges::stable_sort(items, [](const ItemPtr& a, const ItemPtr& b) {
    const ConfItem& x = *a->ConfItem;
    const ConfItem& y = *b->ConfItem;
    return x.star != y.star ? x.star > y.star : x.order > y.order;
  });
  return items;
}

void Window_LevelUpUseItem::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Rect_Item, "Rect_Item");
  Rect_Item->OnUpdateItem = Handle<void(int, Ref<Node>)>(&Window_LevelUpUseItem::UpdateItemForBag);
}

void Window_LevelUpUseItem::OnData() {
  HOTFIX(this);
  // Cleared before the check, so that a refused call leaves no hero and OnOpen closes the window.
  m_Param = {};
  const Param& given = DataAs<Param>();
  if (!given.HeroData) throw std::invalid_argument("The item list needs a hero");
  m_Param = given;
  itemDatas = LevelUpItems();
  initItemList();
}

void Window_LevelUpUseItem::OnOpen() {
  HOTFIX(this);
  if (!m_Param.HeroData) return Close();
  CloseOnClick("GameButton_Close");
}

void Window_LevelUpUseItem::initItemList() {
  HOTFIX(this);
  Child("Text_Null")->SetActive(itemDatas.empty());
  // The old cells go first, so the loop below can add the full number without counting what is
  // already there.
  Rect_Item->Content()->DestroyChildren();
  const int count = static_cast<int>(itemDatas.size());
  Rect_Item->LoopState = true;
  Rect_Item->GroupSize = kCellsPerRow;
  Rect_Item->MaxCount = count;
  Rect_Item->Spacing = kCellSpacing;
  Rect_Item->ChildSize = kCellSize;
  // The list recycles its cells, so 15 are enough for any length: 40 items share 15 cells, while 6
  // items get 6.
  for (int i = 0; i < std::min(count, kMostCells); ++i) {
    InstantiateUI(ItemForHeroScript::kTemplate, Rect_Item->Content())->SetActive(true);
  }
  // Multiplying by the cells in a row turns a row number into an item index, so row 3 starts at
  // item 6.
  Rect_Item->InitScrollView(Rect_Item->UpIndex() * kCellsPerRow, true, false);
}

void Window_LevelUpUseItem::UpdateItemForBag(int index, Ref<Node> cell) {
  HOTFIX(this, index, cell);
  // The last row may be half full. With 5 items the cell for index 5 has nothing to show and is
  // hidden instead of reading past the end.
  const bool shown = index < std::ssize(itemDatas);
  cell->SetActive(shown);
  if (shown) cell->Require<ItemForHeroScript>()->InitUI(itemDatas[index], m_Param.HeroData);
}

void Window_LevelUpUseItem::OnClose() {
  HOTFIX(this);
  OnCloseClearRes();
}
