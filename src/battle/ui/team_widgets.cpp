/*
 * Builds and fills the small parts of the team editor and passes clicks on to the owner. A cell
 * comes from a static factory, hooks its buttons once in OnCreate, and is filled by InitUI or
 * SetInfo, which may run again with other data. The battle-item cells keep a record of the assets
 * they load and release them in OnDisable. The rename part swaps a button for an input, and holds
 * its owner's callback and label from OnOpen to OnClose.
 */
#include "battle/ui/team_widgets.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_item.h"
#include "core/event_helper.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/strings.h"
#include "engine/controls/edit_box.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "ui/framework/scene_object_util.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/input_helpers.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr int kFirstPlaceGuideStep = 1020001;
constexpr int kGuideItemStep = 1020002;
// In canvas units: it is added to the row's height before the sum is converted to world units.
constexpr float kConditionTipLift = 320;

// A missing row and a value that is no number both give 0, so a faulty table entry does not stop
// the window from being built.
int LenientInteger(std::string_view key) {
  const auto row = ConfConstants::Get(key);
  return row ? ParseNumber<int>(row->value).value_or(0) : 0;
}

template <class Cell>
Ref<Cell> MakeRecorded(std::string_view name, const Ref<Node>& parent,
                       RecordUnloadAssetsTable Cell::* record) {
  // The cell does not exist until its prefab has been loaded, so the load is recorded in a local
  // table first and then moved into the cell. The move replaces the cell's own record, so it has
  // to come before InitUI adds icons to it. The member pointer lets one function serve three cell
  // types.
  RecordUnloadAssetsTable loaded;
  const Ref<Cell> cell = InstantiateUI(name, parent, &loaded)->template Require<Cell>();
  (cell.Get()->*record) = std::move(loaded);
  return cell;
}

}  // namespace

// ---- Rename

EditTeamChangeName::EditTeamChangeName(const Ref<Node>& root)
    : characterNum(LenientInteger("ADD_TEAM_NAME_CHARACTER")),
      characterLeftNum(LenientInteger("ADD_TEAM_NAME_CHARACTER_LEFT")),
      Button_Name(SceneObjectUtil::FindChildComponent<GameButton>(root, "NameButton")),
      InputField_Name(SceneObjectUtil::FindChildComponent<EditBox>(root, "InputField_Name")),
      Text_NameCharactersLeft(SceneObjectUtil::FindChildComponent<Label>(root, "Text_Left")),
      ValidateInput_Name(
          SceneObjectUtil::FindChildComponent<ValidateInput>(root, "InputField_Name")) {
  // Hooked once here and not in OnOpen, where every further opening would add the handlers again.
  Button_Name->on_click.Add({this, &EditTeamChangeName::OnClickName});
  InputField_Name->on_edit_ended.Add({this, &EditTeamChangeName::OnEndEdit});
}

// Prepares one opening: the callback and label belong to this opening and replace the former ones.
// The part starts with the button shown and the input hidden.
void EditTeamChangeName::OnOpen(NameAction callback, Ref<Label> text) {
  HOTFIX(this, callback, text);
  changeNameCallback = std::move(callback);
  operateText = std::move(text);
  ValidateInput_Name->OnCharactersLeft = {this, &EditTeamChangeName::OnNameCharactersLeft};
  ValidateInput_Name->SetLimitLength(characterNum);
  ActivateInputField(false);
}

// Lets go of what the owner lent in OnOpen, so that a late event from the input can no longer
// reach the former callback or label.
void EditTeamChangeName::OnClose() {
  HOTFIX(this);
  ValidateInput_Name->OnCharactersLeft = nullptr;
  changeNameCallback = nullptr;
  operateText = nullptr;
}

void EditTeamChangeName::ActivateInputField(bool activate) {
  HOTFIX(this, activate);
  InputField_Name->GetNode().SetActive(activate);
  // The field takes the button's place: its caption would show through the field's face.
  Button_Name->GetNode().SetActive(!activate);
  // Hidden in both directions; OnNameCharactersLeft brings the hint back once few enough
  // characters are left.
  Text_NameCharactersLeft->GetNode().SetActive(false);
  if (!activate) return;
  InputField_Name->Focus();
  // The name as it is shown, without the escape that keeps it from being read as mark-up.
  if (operateText) InputField_Name->SetText(operateText->PlainText());
  ValidateInput_Name->SetLimitLength(characterNum);
}

void EditTeamChangeName::OnNameCharactersLeft(int curLength, int remainingLength) {
  HOTFIX(this, curLength, remainingLength);
  // With characterLeftNum at 5, the hint is hidden while 6 characters remain and appears at 5. If
  // the constant is missing and reads 0, it appears only when nothing remains.
  Text_NameCharactersLeft->GetNode().SetActive(characterLeftNum >= remainingLength);
  Text_NameCharactersLeft->SetText(Tr("alliance_creat_panel_desc_001", remainingLength));
}

void EditTeamChangeName::OnEndEdit(const std::string& value) {
  HOTFIX(this, value);
  // The button is back before the owner hears of the name, so the owner's handler finds this part
  // in its resting state.
  ActivateInputField(false);
  // A copy of the callback is run, because the handler may call OnClose, which clears the member
  // during the call. An empty or unchanged name is handed over too, so the owner has to judge it.
  EventHelper::Do(NameAction(changeNameCallback), TextUtil::SentiWordsCheck(value));
}

// ---- Conditions

Ref<EditTeamConditionItem> EditTeamConditionItem::CreateItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_EditTeam/EditTeamConditionItem", parent)
      ->Require<EditTeamConditionItem>();
}

std::string EditTeamConditionItem::GetTitle(EditTeamConditionType type) {
  HOTFIX_RETURN(nullptr, type);
  // There is no default case, so a number cast to the enum that matches none of the four types
  // falls through to the empty title below.
  switch (type) {
    case EditTeamConditionType::Hero: return Tr("special_team_condition_001");
    case EditTeamConditionType::Troop: return Tr("special_team_condition_002");
    case EditTeamConditionType::Item: return Tr("special_team_condition_006");
    case EditTeamConditionType::Artifact: return Tr("UI_Window_BagScript_19");
  }
  return "";
}

void EditTeamConditionItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Button", Button);
  fields("Text_Title", Text_Title);
  fields("StarsList", StarsList);
}

void EditTeamConditionItem::OnCreate() {
  HOTFIX(this);
  Button->on_click.Add({this, &EditTeamConditionItem::OnClick});
}

void EditTeamConditionItem::SetInfo(EditTeamConditionType type, int value) {
  HOTFIX(this, type, value);
  conditionType = type;
  Text_Title->SetText(GetTitle(type));
  ShowStars(StarsList, value);
}

void EditTeamConditionItem::OnClick() {
  HOTFIX(this);
  // Only the height follows the row; the tip's x stays 0. A row at canvas height 100 puts the tip
  // at 420 canvas units, then divided into world units.
  const float y = GetNode().CanvasPosition().y;
  TipManager::ShowBigCommonTip(Tr("special_team_desc_003"), Tr("special_team_tips_desc_002"),
                               Vec2{0, (y + kConditionTipLift) / kCanvasUnitsPerWorldUnit});
}

// ---- Battle-item places

Ref<ItemForEditTeam_New> ItemForEditTeam_New::GetItemForEdit(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return MakeRecorded("Window_EditTeam/ItemForEditTeam_New", parent,
                      &ItemForEditTeam_New::m_needUnload);
}

void ItemForEditTeam_New::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bg", Image_Bg);
  fields("Image_Empty", Image_Empty);
  fields("Slot", Slot);
  fields("Image_Icon", Image_Icon);
  fields("Text_Nums", Text_Nums);
  fields("Rect_Stars", Rect_Stars);
  fields("Image_Add", Image_Add);
  fields("Rect_Info", Rect_Info);
}

void ItemForEditTeam_New::OnCreate() {
  HOTFIX(this);
  Image_Bg->on_click.Add({this, &ItemForEditTeam_New::onHandleClick});
}

void ItemForEditTeam_New::InitUI(int index, ItemPtr data, Action ac) {
  HOTFIX(this, index, data, ac);
  // Done before the early return below, so the guide can point at the first place while it is
  // still empty.
  if (index == 0) GuideFacts::Instance().Add(kFirstPlaceGuideStep, GetNode());
  action = std::move(ac);
  // An item without its table row counts as an empty place, because the slot, icon and stars are
  // all read from that row.
  const bool held = data && data->ConfItem;
  Image_Add->SetActive(!held);
  Image_Empty->SetActive(!held);
  Slot->GetNode().SetActive(held);
  Rect_Info->SetActive(held);
  if (!held) return;
  // Both loads go into m_needUnload, which OnDisable empties; a load left out of the record would
  // not be released there.
  ShowSlot(Slot, RewardKind::kItem, data->ConfItem->sn, &m_needUnload);
  SetIcon(Image_Icon, IconType::Item, data->ConfItem->icon, &m_needUnload);
  Text_Nums->SetText(FormatShown("x {0}", data->CanFittingNum));
  ShowStars(Rect_Stars, data->ConfItem->star);
}

void ItemForEditTeam_New::onHandleClick() {
  HOTFIX(this);
  // Runs a copy, since the handler may refill this cell and InitUI would then replace the action
  // while it is running.
  EventHelper::Do(Action(action));
  // The guide moves on after the action, so its next step starts from the state that the click has
  // produced.
  if (GuideFacts::Instance().IsGuide()) GuideFacts::Instance().Next();
}

Ref<ItemForEditTeamTop_New> ItemForEditTeamTop_New::GetItemForEdit(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return MakeRecorded("Window_EditTeam/ItemForEditTeamTop_New", parent,
                      &ItemForEditTeamTop_New::m_needUnload);
}

void ItemForEditTeamTop_New::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Down", GameButton_Down);
  fields("Slot", Slot);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Text_Name", Text_Name);
  fields("Text_Nums", Text_Nums);
  fields("Rect_Stars", Rect_Stars);
  fields("Text_Info", Text_Info);
  fields("Text_NoData", Text_NoData);
  fields("Rect_Info", Rect_Info);
}

void ItemForEditTeamTop_New::OnCreate() {
  HOTFIX(this);
  GameButton_Down->on_click.Add({this, &ItemForEditTeamTop_New::downItem});
}

// Item, place and callback are stored before the empty check, so nothing of the former place
// remains in them. An empty place hides the button that takes the item out.
void ItemForEditTeamTop_New::InitUI(ItemPtr data, int slot, Callback<void(int)> onDown) {
  HOTFIX(this, data, slot, onDown);
  itemData = std::move(data);
  position = slot;
  onClickDown = std::move(onDown);
  const bool held = itemData && itemData->ConfItem;
  Text_NoData->SetActive(!held);
  Rect_Info->SetActive(held);
  GameButton_Down->GetNode().SetActive(held);
  if (!held) return;
  const ConfItem& row = *itemData->ConfItem;
  Text_Name->SetText(ToUpper(Tr(row.name)));
  ShowSlot(Slot, RewardKind::kItem, row.sn, &m_needUnload);
  SetIcon(Image_ItemIcon, IconType::Item, row.icon, &m_needUnload);
  // Shows the number carried next to the table's carryNum, for instance 3 and 5.
  Text_Nums->SetText(Tr("UI_Window_EditTeamScript_17", itemData->CanFittingNum, row.carryNum));
  Text_Info->SetText(Tr(row.tips));
  ShowStars(Rect_Stars, row.star);
}

void ItemForEditTeamTop_New::downItem() {
  HOTFIX(this);
  // Reports the place and not the item, so the owner decides what is taken out. The callback is
  // copied because the owner may call InitUI again from inside it.
  EventHelper::Do(Callback<void(int)>(onClickDown), position);
}

Ref<ItemForEditTeamListItem_New> ItemForEditTeamListItem_New::GetItemForBag(
    const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return MakeRecorded("Window_EditTeam/ItemForEditTeamListItem_New", parent,
                      &ItemForEditTeamListItem_New::m_needUnload);
}

// For an item the team carries, the carried number is taken off: 10 owned and 4 carried leave 6,
// while 10 owned and 12 carried give 0 and not -2. For an item outside the team, CanFittingNum is
// ignored.
int ItemForEditTeamListItem_New::FreeCount(const ItemData& item, bool isInTeam) {
  HOTFIX_RETURN(nullptr, item, isInTeam);
  if (!isInTeam) return item.Num;
  const int left = item.Num - item.CanFittingNum;
  return left < 1 ? 0 : left;
}

void ItemForEditTeamListItem_New::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bg", Image_Bg);
  fields("Slot", Slot);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Text_Name", Text_Name);
  fields("Text_Nums", Text_Nums);
  fields("Rect_Stars", Rect_Stars);
  fields("GameButton_Introduce", GameButton_Introduce);
}

void ItemForEditTeamListItem_New::OnCreate() {
  HOTFIX(this);
  Image_Bg->on_click.Add({this, &ItemForEditTeamListItem_New::OnClick});
  GameButton_Introduce->on_click.Add({this, &ItemForEditTeamListItem_New::OnClickTip});
}

void ItemForEditTeamListItem_New::InitUI(ItemPtr data, bool isInTeam,
                                         Callback<void(const ItemPtr&)> click) {
  HOTFIX(this, data, isInTeam, click);
  itemData = std::move(data);
  clickCallback = std::move(click);
  ID = itemData ? itemData->ID : 0;
  // The item and callback are already stored at this point, so a click still reports an item that
  // has no table row.
  if (!itemData || !itemData->ConfItem) return;
  // The guide looks for one particular item, so its row registers itself wherever it stands in the
  // list.
  if (ID == kGuideItem) GuideFacts::Instance().Add(kGuideItemStep, GetNode());
  const ConfItem& row = *itemData->ConfItem;
  Text_Name->SetText(ToUpper(Tr(row.name)));
  ShowSlot(Slot, RewardKind::kItem, row.sn, &m_needUnload);
  SetIcon(Image_ItemIcon, IconType::Item, row.icon, &m_needUnload);
  Text_Nums->SetText(NumHelper::WholeNumber(FreeCount(*itemData, isInTeam)));
  ShowStars(Rect_Stars, row.star);
}

void ItemForEditTeamListItem_New::OnClick() {
  HOTFIX(this);
  // Callback and item are both copied: the handler may refill the list, and InitUI would overwrite
  // the two members while they are in use.
  EventHelper::Do(Callback<void(const ItemPtr&)>(clickCallback), ItemPtr(itemData));
}

void ItemForEditTeamListItem_New::OnClickTip() {
  HOTFIX(this);
  // No tip during the guide, where it would come between the player and the current step.
  if (!itemData || GuideFacts::Instance().IsGuide()) return;
  TipManager::ShowItemTip(itemData, GetNode().WorldPosition(), 0, false, PageTipType::EditTeam);
}

void EditTeamChangeName::OnClickName() {
  HOTFIX(this);
  ActivateInputField(true);
}

// Releases the recorded assets as soon as the cell is switched off, without waiting for its
// destruction. The next InitUI records its loads anew. The other two item cells follow the same
// rule.
void ItemForEditTeam_New::OnDisable() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}

void ItemForEditTeamTop_New::OnDisable() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}

void ItemForEditTeamListItem_New::OnDisable() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}
