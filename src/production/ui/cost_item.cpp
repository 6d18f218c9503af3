/*
 * Fills the cell of a resource cost with an icon and an amount, and gives the reward windows a
 * layout number and cells cloned from templates. New data is stored first and then drawn by the
 * refresh, which compares the amount with the player's balance at that moment, so a later change
 * of balance needs another refresh.
 */
#include "production/ui/cost_item.h"

#include <stdexcept>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_game_resource.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/num_helper.h"

void CostItemScript::IniteData(CostItemData data) {
  HOTFIX(this, data);
  _dataRemain = data;
  RefreshItem();
}

void CostItemScript::RefreshItem(int test) {
  HOTFIX(this, test);
  const auto row = ConfGameResource::Get(_dataRemain.m_Type);
  if (row) SetIcon(_imageIcon, IconType::Token, row->resIcon);
  _textNum->SetText(NumHelper::WholeNumber(_dataRemain.m_Num));
  // Holding exactly the amount counts as enough: 500 asked and 500 held is green, 499 held is red.
  // An unknown resource is red too, and testing the row first keeps it from being read when null.
  const bool short_of =
      !row || PlayerModel::Instance().GetTokForString(row->resType) < _dataRemain.m_Num;
  _textNum->SetTint(short_of ? UIColor::red3 : UIColor::green1);
}

void CostItemScript::OnClick() { HOTFIX(this); }

void CostItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Icon", _imageIcon);
  fields("Num", _textNum);
  fields.Optional("X", _textX);
  fields.Optional("Button", _buttonClick);
}

void CostItemScript::OnStart() {
  HOTFIX(this);
  // The button is bound as optional, so a template without one leaves it null.
  if (_buttonClick) _buttonClick->onEnableClick().Add(this, &CostItemScript::OnClick);
}

int FunctionItemLoadUtil::GetRewardParentValue(int count) {
  HOTFIX_RETURN(nullptr, count);
  if (count <= 3) return 1;
  if (count <= 5) return count;
  if (count <= 8) return 8;
  if (count <= 10) return 10;
  if (count <= 12) return 12;
  if (count <= 16) return 15;
  if (count <= 18) return 18;
  return 1;
}

Ref<Node> FunctionItemLoadUtil::AddFunctionItem(const Ref<Node>& parent, std::string_view name) {
  HOTFIX_RETURN(nullptr, parent, name);
  const Ref<Node> cell = InstantiateUI(name, parent);
  // GetFunctionItem uses the result without a null test, so a failed clone has to stop here.
  if (!cell) throw std::runtime_error(fmt::format("No cell template {}", name));
  return cell;
}
