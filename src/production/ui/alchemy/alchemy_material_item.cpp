#include "production/ui/alchemy/alchemy_material_item.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/item_data.h"
#include "production/model/alchemy_lab_model.h"
#include "production/ui/production_rows.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "util/num_helper.h"

using Cell = AlchemyLabMaterialItemScript;

namespace {

constexpr int kItem = 2;
constexpr Vec2 kTipOffset{0, -0.4F};

}  // namespace

void Cell::Describe(Fields& fields) {
  fields("GameButton_Item", GameButton_Item);
  fields("GameButton_Reduce", GameButton_Reduce);
  fields("GameButton_Tip", GameButton_Tip);
  fields("Rect_Item", Rect_Item);
  fields("Rect_Frame", Rect_Frame);
  fields("Rect_MatetialItem", Rect_MatetialItem);
  fields("Image_MatetialItemIcon", Image_MatetialItemIcon);
  fields("Rect_Stars", Rect_Stars);
  fields("Text_Num", Text_Num);
  fields("Text_Tip", Text_Tip);
}

void Cell::OnCreate() {
  GameButton_Item->on_click.Add(this, &Cell::ClickItem);
  GameButton_Item->onPress.Add(this, &Cell::PressItem);
  GameButton_Reduce->on_click.Add(this, &Cell::RemoveOne);
  GameButton_Reduce->onPress.Add(this, &Cell::PressReduce);
  GameButton_Tip->on_click.Add(this, &Cell::ShowItemTip);
}

void Cell::OnDisable() {
  // The shop and the battle pass show the same sprites.
  if (WindowManager::IsOpen(WindowType::Window_Shop) ||
      WindowManager::IsOpen(WindowType::Window_BattlePass)) {
    return;
  }
  _needUnload.UnloadAll();
}

void Cell::SetItemData(int type, int id, int num, float scale, Changed callback,
                       CustomizedMaterialType usetype, int index) {
  _maxNum = num;
  _idRemain = id;
  _indexRemain = index;
  _longPressCallback = std::move(callback);
  _materialType = usetype;
  _currentNum = 0;
  GameButton_Tip->GetNode().SetActive(usetype != CustomizedMaterialType::AlchemyLabProduct);
  GameButton_Reduce->GetNode().SetActive(false);
  Rect_Frame->SetActive(false);
  Text_Tip->GetNode().SetActive(false);
  Hide();
  Rect_Item->SetScale(Vec2{scale});
  SetItem(type, id, num);
}

void Cell::SetItem(int type, int id, int num) {
  m_Type = type;
  m_ItemId = id;
  m_ItemNum = num;
  ItemName.clear();
  if (type != kItem) return;
  const auto row = ConfItem::Get(id);
  if (!row) return;
  ItemName = Tr(row->name);
  Rect_MatetialItem->SetActive(true);
  SetIcon(Image_MatetialItemIcon, IconType::Item, row->icon, &_needUnload);
  SetItemNum(num);
  SetItemStars(row->star);
  Show();
}

void Cell::SetItemNum(int num) {
  Text_Num->GetNode().SetActive(num >= 1 ||
                                _materialType == CustomizedMaterialType::AlchemyLabProduct);
  Text_Num->SetText(Format("<color=#A1CAEC>x</color>{0}", NumHelper::ToNumberString(num)));
}

void Cell::SetItemStars(int star) {
  ItemStar = star;
  for (size_t i = 0; i < Rect_Stars.size(); ++i)
    Rect_Stars[i]->SetActive(std::cmp_greater_equal(star, i + 1));
}

void Cell::ClickItem() {
  if (_materialType == CustomizedMaterialType::AlchemyLabCombineShards) {
    SetFrameActiveState(true);
    if (_longPressCallback) _longPressCallback(0, _indexRemain);
  } else if (_materialType == CustomizedMaterialType::AlchemyLabProduct && _currentNum < _maxNum) {
    AddOne();
  }
}

void Cell::PressItem(bool held, int repeat) {
  if (held && _materialType == CustomizedMaterialType::AlchemyLabProduct &&
      ProductionRows::SendsAt(repeat) && _currentNum < _maxNum) {
    AddOne();
  }
}

void Cell::PressReduce(bool held, int repeat) {
  if (held && ProductionRows::SendsAt(repeat) && _currentNum > 0) RemoveOne();
}

void Cell::AddOne() {
  if (_maxNum <= 0 || !AlchemyLabModel::Instance().CanSelectMaterial()) return;
  ++_currentNum;
  if (_longPressCallback) _longPressCallback(1, _idRemain);
  UpdateTextNum();
}

void Cell::RemoveOne() {
  if (_currentNum <= 0) return;
  --_currentNum;
  if (_longPressCallback) _longPressCallback(-1, _idRemain);
  UpdateTextNum();
}

void Cell::UpdateSelectInfo() {
  ++_currentNum;
  UpdateTextNum();
}

void Cell::UpdateTextNum() {
  GameButton_Reduce->GetNode().SetActive(_currentNum > 0);
  Text_Num->SetText(_currentNum < 1 ? std::to_string(_maxNum)
                                    : Format("{0}/{1}", _currentNum, _maxNum));
}

void Cell::RefreshFrameState(int index) {
  if (index != _indexRemain) Rect_Frame->SetActive(false);
}

void Cell::SetFrameActiveState(bool isActive) { Rect_Frame->SetActive(isActive); }

void Cell::ShowTopTextTip(const std::string& textKey) {
  Text_Tip->GetNode().SetActive(true);
  Text_Tip->SetText(Tr(textKey));
}

void Cell::ShowItemTip() {
  if (m_Type != kItem) return;
  auto item = std::make_shared<ItemData>();
  item->InitDataBySn(m_ItemId, m_ItemNum);
  TipManager::ShowItemTip(item, GetNode().WorldPosition() + kTipOffset);
}

void Cell::Show() { GetNode().SetActive(true); }

void Cell::Hide() {
  GetNode().SetActive(false);
  Rect_MatetialItem->SetActive(false);
}
