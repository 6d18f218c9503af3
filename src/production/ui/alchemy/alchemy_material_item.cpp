/*
 * Draws one reward as a cell and lets the player count units of it up and down, or pick it. A fill
 * hides the old face, stores the reward and lets SetState arrange the stars and the number; the
 * face itself is drawn for items alone, the other kinds just store what names and tips need. After
 * SetItemData, clicks and holds go through AddOne and RemoveOne, which change the count, report to
 * the dialog's callback and redraw the number. The usage type given there decides what a click
 * means.
 */
#include "production/ui/alchemy/alchemy_material_item.h"

#include <optional>

#include "artifacts/model/artifact_data.h"
#include "artifacts/params.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_ui_help.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/item_data.h"
#include "items/model/reward.h"
#include "items/ui/reward_face.h"
#include "production/model/alchemy_lab_model.h"
#include "production/ui/production_rows.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "util/num_helper.h"

using Cell = AlchemyLabMaterialItemScript;

namespace {

// Reward types.
constexpr int kToken = 1;
constexpr int kItem = 2;
constexpr int kHero = 3;
constexpr int kTroop = 4;
constexpr int kAvatar = 5;
constexpr int kArtifact = 6;
constexpr int kExperience = 101;

// Offsets from the cell's world position, added when a tip opens.
constexpr Vec2 kTipOffset{0, -0.4F};
constexpr Vec2 kTokenTipOffset{0.2F, 0.9F};
constexpr Vec2 kExperienceTipOffset{0, -0.7F};
constexpr float kTipPivot = 0.5F;

// Where a layout puts the star row and the number, by the kind of reward shown.
struct Placing {
  // With neither star flag set the star row keeps its visibility, and an empty position moves
  // nothing.
  bool hide_stars = false;
  bool show_stars = false;
  bool hide_number = false;
  std::optional<float> star_y;
  std::optional<float> number_y;
};

// Layout 2, for example, puts an item's stars at 40 and its number at 10, an artifact's at 10 and
// 40, and a hero's stars at 10 with the number hidden. The result is empty for an unknown layout
// or kind, and for the plain kinds in layout 5.
std::optional<Placing> PlacingOf(int type, int showType) {
  const bool plain = type == kToken || type == kItem || type == kAvatar || type == kExperience;
  const bool unit = type == kHero || type == kTroop;
  const bool artifact = type == kArtifact;
  // Tested before the kind, so layout 4 hides stars and number even for a type that is not listed
  // above.
  if (showType == 4) return Placing{.hide_stars = true, .hide_number = true};
  if (!plain && !unit && !artifact) return std::nullopt;
  switch (showType) {
    case 1:
    case 6:
      if (plain) return Placing{.hide_stars = true};
      return Placing{.show_stars = true, .hide_number = true};
    case 2:
      if (plain) return Placing{.star_y = 40, .number_y = 10};
      return Placing{.hide_number = unit, .star_y = 10, .number_y = 40};
    case 3:
      if (plain) return Placing{.star_y = 200, .number_y = 40};
      if (unit) return Placing{.star_y = 220, .number_y = 10};
      return Placing{.star_y = 210, .number_y = 20};
    case 5:
      if (plain) return std::nullopt;
      return Placing{.star_y = 30, .number_y = -10};
    default: return std::nullopt;
  }
}

}  // namespace

void Cell::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Item", GameButton_Item);
  fields("GameButton_Reduce", GameButton_Reduce);
  fields("GameButton_Tip", GameButton_Tip);
  fields("Rect_Item", Rect_Item);
  fields("Rect_Frame", Rect_Frame);
  // The key "Frame" fills Slot, the backing drawn by star grade; the selection frame is
  // Rect_Frame.
  fields("Frame", Slot);
  fields("Rect_MatetialItem", Rect_MatetialItem);
  fields("Image_MatetialItemIcon", Image_MatetialItemIcon);
  fields("Rect_Star", Rect_Star);
  fields("Rect_Stars", Rect_Stars);
  fields("Rect_Num", Rect_Num);
  fields("Text_Num", Text_Num);
  fields("Text_Tip", Text_Tip);
}

void Cell::OnCreate() {
  HOTFIX(this);
  GameButton_Item->on_click.Add(this, &Cell::ClickItem);
  GameButton_Item->onPress.Add(this, &Cell::PressItem);
  GameButton_Reduce->on_click.Add(this, &Cell::RemoveOne);
  GameButton_Reduce->onPress.Add(this, &Cell::PressReduce);
  GameButton_Tip->on_click.Add(this, &Cell::ShowItemTip);
}

void Cell::OnDisable() {
  HOTFIX(this);
  // The shop and the battle pass show the same sprites.
  if (WindowManager::IsOpen(WindowType::Window_Shop) ||
      WindowManager::IsOpen(WindowType::Window_BattlePass)) {
    // The recorded sprites stay in _needUnload, for a later disable to release.
    return;
  }
  _needUnload.UnloadAll();
}

// Starts a selection afresh, with a count of zero and the reduce button, frame and top tip hidden.
// It fills with layout 1, which hides an item's star row, and with weight 0.
void Cell::SetItemData(int type, int id, int num, float scale, Changed callback,
                       CustomizedMaterialType usetype, int index) {
  HOTFIX(this, type, id, num, scale, callback, usetype, index);
  _maxNum = num;
  _idRemain = id;
  _indexRemain = index;
  _longPressCallback = std::move(callback);
  // Has to be set before Fill, because SetItemNum reads it: with num 0 an AlchemyLabProduct cell
  // still shows its number, while the other uses hide it.
  _materialType = usetype;
  _currentNum = 0;
  // AlchemyLabProduct is the use whose clicks add units, and it alone goes without the tip button.
  GameButton_Tip->GetNode().SetActive(usetype != CustomizedMaterialType::AlchemyLabProduct);
  GameButton_Reduce->GetNode().SetActive(false);
  Rect_Frame->SetActive(false);
  Text_Tip->GetNode().SetActive(false);
  // Fill shows the cell again only for an item that has a config row, so an unknown id leaves it
  // hidden.
  Hide();
  Fill(type, id, num, 0, scale, 1);
}

// Leaves the limit, count, callback and usage type of an earlier SetItemData in place. A cell that
// never had one is of type None, and a click on its item does nothing.
void Cell::SetData(int type, int id, int num, int weight, float scale, int showType) {
  HOTFIX(this, type, id, num, weight, scale, showType);
  Hide();
  Fill(type, id, num, weight, scale, showType);
}

void Cell::SetData1(int type, int id, int num, int weight, float scale, int showType) {
  HOTFIX(this, type, id, num, weight, scale, showType);
  Hide1();
  Fill(type, id, num, weight, scale, showType);
}

void Cell::Fill(int type, int id, int num, int weight, float scale, int showType) {
  HOTFIX(this, type, id, num, weight, scale, showType);
  Rect_Item->SetScale(Vec2{scale});
  // Must come before SetState: it can switch the number on, and a layout that hides the number
  // needs the last word.
  SetItem(type, id, num, weight);
  SetState(type, showType);
}

void Cell::SetItem(int type, int id, int num, int weight) {
  HOTFIX(this, type, id, num, weight);
  m_Type = type;
  m_ItemId = id;
  m_ItemNum = num;
  // Cleared first, so heroes, troops and ids without a row end with an empty name instead of the
  // previous one.
  ItemName.clear();
  if (type == kArtifact) {
    if (const auto row = ConfArtifacts::Get(id)) ItemName = Tr(row->name);
  } else if (type == kItem) {
    if (const auto row = ConfItem::Get(id)) {
      ItemName = Tr(row->name);
      Rect_MatetialItem->SetActive(true);
      ShowSlot(Slot, RewardKind::kItem, id, &_needUnload);
      SetIcon(Image_MatetialItemIcon, IconType::Item, row->icon, &_needUnload);
      SetItemNum(num);
      SetItemStars(row->star);
      Show();
    }
  } else if (type == kToken) {
    if (const auto row = ConfGameResource::Get(id)) ItemName = Tr(row->name);
  }
  // A weight of 125 becomes 12.5, shown with one decimal.
  const std::string chance = ShownPercent(weight * 0.1, 1);
  m_ProbabilityTip =
      num > 1 ? FormatShown("{0} x {1} : <color=#6ecffe>{2}</color>", num, ItemName, chance)
              : FormatShown("{0} : <color=#6ecffe>{1}</color>", ItemName, chance);
  // The drop-chance line keeps the empty name.
  if (type == kAvatar) ItemName = Tr("avater_type_avatar_001");
}

void Cell::SetState(int type, int showType) {
  HOTFIX(this, type, showType);
  const std::optional<Placing> placing = PlacingOf(type, showType);
  // Without a placing, the star row and the number stay as the previous fill arranged them.
  if (!placing) return;
  if (placing->hide_stars) Rect_Star->SetActive(false);
  if (placing->show_stars) Rect_Star->SetActive(true);
  if (placing->hide_number) Text_Num->GetNode().SetActive(false);
  if (placing->star_y) Rect_Star->SetPosition({0, *placing->star_y});
  if (placing->number_y) Rect_Num->SetPosition({0, *placing->number_y});
}

void Cell::SetItemNum(int num) {
  HOTFIX(this, num);
  Text_Num->GetNode().SetActive(num >= 1 ||
                                _materialType == CustomizedMaterialType::AlchemyLabProduct);
  Text_Num->SetText(FormatShown("<color=#A1CAEC>x</color>{0}", NumHelper::ToNumberString(num)));
}

void Cell::SetItemStars(int star) {
  HOTFIX(this, star);
  ItemStar = star;
  // A grade of 3 lights indexes 0, 1 and 2. The comparison is by value across signed and unsigned,
  // so a negative grade lights none.
  for (size_t i = 0; i < Rect_Stars.size(); ++i)
    Rect_Stars[i]->SetActive(std::cmp_greater_equal(star, i + 1));
}

// A shard offer frames itself and reports its index; the other cells drop their frames only when
// RefreshFrameState is called on them with that index. An AlchemyLabProduct cell tests the limit
// here because AddOne does not.
void Cell::ClickItem() {
  HOTFIX(this);
  if (_materialType == CustomizedMaterialType::AlchemyLabCombineShards) {
    SetFrameActiveState(true);
    if (_longPressCallback) _longPressCallback(0, _indexRemain);
  } else if (_materialType == CustomizedMaterialType::AlchemyLabProduct && _currentNum < _maxNum) {
    AddOne();
  }
}

void Cell::PressItem(bool held, int repeat) {
  HOTFIX(this, held, repeat);
  // A hold adds a unit only at the repeats that SendsAt accepts, not at every one reported.
  if (held && _materialType == CustomizedMaterialType::AlchemyLabProduct &&
      ProductionRows::SendsAt(repeat) && _currentNum < _maxNum) {
    AddOne();
  }
}

// Needs no test of the usage type, since the reduce button is shown only while the count is above
// zero.
void Cell::PressReduce(bool held, int repeat) {
  HOTFIX(this, held, repeat);
  if (held && ProductionRows::SendsAt(repeat) && _currentNum > 0) RemoveOne();
}

// Callers must first test _currentNum < _maxNum; this rejects only an empty stock and a model that
// takes no more material. The count is already raised when the callback runs, and the callback
// gets the item id, not the index.
void Cell::AddOne() {
  HOTFIX(this);
  if (_maxNum <= 0 || !AlchemyLabModel::Instance().CanSelectMaterial()) return;
  ++_currentNum;
  if (_longPressCallback) _longPressCallback(1, _idRemain);
  UpdateTextNum();
}

// Bound straight to the reduce button's click, so it guards the lower bound itself.
void Cell::RemoveOne() {
  HOTFIX(this);
  if (_currentNum <= 0) return;
  --_currentNum;
  if (_longPressCallback) _longPressCallback(-1, _idRemain);
  UpdateTextNum();
}

// Sends no callback and tests no limit: the caller has to account for the unit itself and stay
// within _maxNum.
void Cell::UpdateSelectInfo() {
  HOTFIX(this);
  ++_currentNum;
  UpdateTextNum();
}

// With 5 available, a count of 0 shows 5 and a count of 2 shows 2/5.
void Cell::UpdateTextNum() {
  HOTFIX(this);
  GameButton_Reduce->GetNode().SetActive(_currentNum > 0);
  Text_Num->SetText(_currentNum < 1 ? NumHelper::WholeNumber(_maxNum)
                                    : FormatShown("{0}/{1}", _currentNum, _maxNum));
}

// Only takes a frame off; the picked cell has put on its own in ClickItem.
void Cell::RefreshFrameState(int index) {
  HOTFIX(this, index);
  if (index != _indexRemain) Rect_Frame->SetActive(false);
}

void Cell::SetFrameActiveState(bool isActive) {
  HOTFIX(this, isActive);
  Rect_Frame->SetActive(isActive);
}

// Call it after SetItemData, which hides this text again.
void Cell::ShowTopTextTip(const std::string& textKey) {
  HOTFIX(this, textKey);
  Text_Tip->GetNode().SetActive(true);
  Text_Tip->SetText(Tr(textKey));
}

void Cell::SetFontSize(float fontSize) {
  HOTFIX(this, fontSize);
  if (fontSize >= 0) Text_Num->SetFontSize(fontSize);
}

// Works from the type, id and number stored by the last fill. Heroes, troops and avatars open
// nothing.
void Cell::ShowItemTip() {
  HOTFIX(this);
  const Vec2 at = GetNode().WorldPosition();
  switch (m_Type) {
    case kToken: {
      const auto resource = ConfGameResource::Get(m_ItemId);
      // The text is found in two steps, from the resource's row to its help row; if either is
      // missing, no tip opens.
      const auto help = resource ? ConfUiHelp::Get(resource->tipsId) : nullptr;
      if (help)
        TipManager::ShowCommonTip(Tr(help->title), Tr(help->content), at + kTokenTipOffset,
                                  kTipPivot);
      return;
    }
    case kItem: {
      auto item = std::make_shared<ItemData>();
      item->InitDataBySn(m_ItemId, m_ItemNum);
      TipManager::ShowItemTip(item, at + kTipOffset);
      return;
    }
    case kArtifact: {
      auto artifact = std::make_shared<ArtifactData>();
      artifact->SetArtifactDataBySn(m_ItemId, 0);
      WindowManager::ShowWindow(WindowType::Window_ArtifactInfo,
                                ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                                  .ArtifactData = std::move(artifact)});
      return;
    }
    case kExperience:
      TipManager::ShowCommonTip(Tr("ui_tips_title_Experience"), Tr("ui_tips_content_Experience"),
                                at + kExperienceTipOffset, kTipPivot);
      return;
    default: return;
  }
}

void Cell::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void Cell::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
  Rect_MatetialItem->SetActive(false);
}

void Cell::Hide1() {
  HOTFIX(this);
  Rect_MatetialItem->SetActive(false);
}
