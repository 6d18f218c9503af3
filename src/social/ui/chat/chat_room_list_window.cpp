/*
 * Lets the player move to another public room by way of two lists, the room types and the rooms of
 * the selected type. The selected type and room key live in the shared NewChatModel, which the row
 * builders and the tap handlers both use. Opening takes them from the current room and requests
 * the room list; its arrival fills the first list, which then fills the second. A tap only changes
 * the selection, and the OK button sends the request to change rooms.
 */
#include "social/ui/chat/chat_room_list_window.h"

#include "config/tables/conf_chat_room.h"
#include "config/tables/conf_chat_room_language.h"
#include "core/language_manager.h"
#include "engine/base/strings.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "social/model/chat_net_manager.h"
#include "social/model/new_chat_model.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/rendering/ui_color.h"

namespace {

// The key selected when the remembered one is not among a type's rooms. It has the form that
// SubRoomKey returns, the part after the "#".
constexpr char kFirstRoom[] = "1_1";

NewChatModel& Chat() { return NewChatModel::Instance(); }

// The room's number, which follows the "_" of its id, set apart from the name before it.
std::string RoomNumber(const std::string& roomId) {
  // An id such as "5#1_3" splits into "5#1" and "3" and gives " 3". An id without "_" gives an
  // empty string, so the name stands alone.
  const auto parts = Split(roomId, '_');
  return parts.size() > 1 ? " " + std::string(parts[1]) : "";
}

}  // namespace

// Exactly one of the two images is active, so a row never shows both states at once.
void ChatRoomRow::SetItemSelect(bool isSelect) {
  HOTFIX(this, isSelect);
  selectImg->GetNode().SetActive(isSelect);
  normalImg->GetNode().SetActive(!isSelect);
}

void ChatRoomRow::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mNameText", mNameText);
  fields("normalImg", normalImg);
  fields("selectImg", selectImg);
  fields("itemBtn", itemBtn);
}

void ChatRoomListItem::SetItemData(int roomType, int itemIndex, bool selected) {
  HOTFIX(this, roomType, itemIndex, selected);
  mItemDataIndex = itemIndex;
  itemRoomType = roomType;
  SetItemSelect(selected);
  const auto row = ConfChatRoomLanguage::Get(roomType);
  // A type without a configuration row gets a blank name, but still a row that can be tapped.
  mNameText->SetText(row ? Tr(row->language) : "");
  // Removes listeners from an earlier use of the row. The window therefore has to add its own
  // after this call, not before.
  itemBtn->ClearAllListener();
}

std::string ChatRoomSubListItem::SubRoomKey(const std::string& roomId) {
  HOTFIX_RETURN(nullptr, roomId);
  // For "5#1_3" the key is "1_3". An id without "#" gives an empty key, which OnOpen takes as
  // nothing to select.
  const auto parts = Split(roomId, '#');
  return parts.size() > 1 ? std::string(parts[1]) : "";
}

void ChatRoomSubListItem::SetItemData(const msg::DPelChatRoomInfo& roomInfo, int itemIndex,
                                      bool selected) {
  HOTFIX(this, roomInfo, itemIndex, selected);
  mItemDataIndex = itemIndex;
  itemRoomSubType = roomInfo.getRoomSubType();
  SetItemSelect(selected);
  const auto row = ConfChatRoom::Get(static_cast<int>(roomInfo.getRoomSubType()));
  // A subtype missing from the table leaves only the number part as the label.
  mNameText->SetText((row ? Tr(row->chatRoomName) : "") + RoomNumber(roomInfo.getRoomId()));
  itemBtn->ClearAllListener();
}

void Window_ChatRoomListScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(ScrollView_Room, "ScrollView_Room");
  Bind(ScrollView_RoomType, "ScrollView_RoomType");
  Child<Label>("content/title1")->SetTint(UIColor::blue1);
  Child<Label>("content/title2")->SetTint(UIColor::blue1);
  OnClick("content/Rect_Top/gameButton_Close", &Window_ChatRoomListScript::closeUI);
  OnClick("content/gameButton_OK", &Window_ChatRoomListScript::OnSelectChatRoom);
  ScrollView_Room->Init(0, Handle<Ref<Node>(int)>(&Window_ChatRoomListScript::OnGetItemByIndex));
  ScrollView_RoomType->Init(
      0, Handle<Ref<Node>(int)>(&Window_ChatRoomListScript::OnGetSubItemByIndex));
}

void Window_ChatRoomListScript::OnOpen() {
  HOTFIX(this);
  NewChatModel& chat = Chat();
  // Starting from the current room discards a selection that was tapped earlier but never
  // confirmed. With no current room, the model's last selection stands.
  if (chat.roomInfo) {
    chat.currentSelectRoomType = chat.roomInfo->getRoomType();
    const std::string key = ChatRoomSubListItem::SubRoomKey(chat.roomInfo->getRoomId());
    if (!key.empty()) chat.currentSelectRoomSubType = key;
  }
  // Registered before the request, so that the reply finds a listener.
  Listen(ApplicationCMD::CHAT_ROOM_LIST, &Window_ChatRoomListScript::OnGetRoomList);
  ChatNetManager::RequestGainChatRoomList();
}

void Window_ChatRoomListScript::OnClose() {
  HOTFIX(this);
  // Lets go of the highlighted rows, so that a tap in the next showing does not switch off a row
  // from this one.
  mLastChatRoomObj = nullptr;
  mLastChatSubRoomObj = nullptr;
}

void Window_ChatRoomListScript::OnGetRoomList() {
  HOTFIX(this);
  const NewChatModel& chat = Chat();
  // Turns the selected type into a list position to scroll to: with types 3, 5, 8 and type 5
  // selected, the position is 1. A type that is not listed leaves the earlier position in place.
  const auto found = std::ranges::find(chat.roomIds, static_cast<int>(chat.currentSelectRoomType));
  if (found != chat.roomIds.end()) {
    currentLanguageIndex = static_cast<int>(found - chat.roomIds.begin());
  }
  ScrollView_Room->SetCount(static_cast<int>(chat.roomIds.size()));
  ScrollView_Room->JumpTo(currentLanguageIndex);
  // The rooms depend on the selected type, so the second list is refilled whenever the first one
  // is.
  OnUpdateSubTypeList();
}

Ref<Node> Window_ChatRoomListScript::OnGetItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  const auto& types = Chat().roomIds;
  // A type of 0 gets no row, and neither does an index outside the list.
  if (index < 0 || index >= std::ssize(types) || types[index] == 0) return nullptr;
  const int type = types[index];
  // Compares by value even where the two integer types differ in sign.
  const bool selected = std::cmp_equal(type, Chat().currentSelectRoomType);
  const Ref<ChatRoomListItem> row = ScrollView_Room->NewRow<ChatRoomListItem>("ItemTemplate1");
  row->SetItemData(type, index, selected);
  if (selected) {
    // Remembered as the row is built, so that the first tap on another row can switch this
    // highlight off.
    mLastChatRoomObj = row;
    currentLanguageIndex = index;
  }
  // The old highlight goes off before the new one goes on. In this order a tap on the row already
  // selected leaves it highlighted; the reverse would switch it off.
  row->itemBtn->AddListener({row.Get(), [this, row](GameButton&) {
                               if (mLastChatRoomObj) mLastChatRoomObj->SetItemSelect(false);
                               Chat().currentSelectRoomType = row->itemRoomType;
                               row->SetItemSelect(true);
                               mLastChatRoomObj = row;
                               OnUpdateSubTypeList();
                             }});
  return Ref<Node>(row->GetNode());
}

Ref<Node> Window_ChatRoomListScript::OnGetSubItemByIndex(int index) {
  HOTFIX_RETURN(this, index);
  const auto rooms = Chat().GetSubChatRoom();
  if (index < 0 || index >= std::ssize(rooms)) return nullptr;
  const msg::DPelChatRoomInfo room = rooms[index];
  const std::string key = ChatRoomSubListItem::SubRoomKey(room.getRoomId());
  const bool selected = key == Chat().currentSelectRoomSubType;
  const Ref<ChatRoomSubListItem> row =
      ScrollView_RoomType->NewRow<ChatRoomSubListItem>("ItemTemplate1");
  row->SetItemData(room, index, selected);
  if (selected) {
    mLastChatSubRoomObj = row;
    // Building the highlighted row also sets the id that OK sends, so after a change of type the
    // preselected room can be confirmed without tapping it.
    currentSelectRoomId = room.getRoomId();
  }
  // The key and the id are captured by value, because the locals are gone by the time of the tap.
  row->itemBtn->AddListener({row.Get(), [this, row, key, id = room.getRoomId()](GameButton&) {
                               if (mLastChatSubRoomObj) mLastChatSubRoomObj->SetItemSelect(false);
                               Chat().currentSelectRoomSubType = key;
                               row->SetItemSelect(true);
                               mLastChatSubRoomObj = row;
                               currentSelectRoomId = id;
                             }});
  return Ref<Node>(row->GetNode());
}

// Refills the room list for the selected type, trying to keep the same room key across types. With
// "1_3" selected and only "1_1" and "1_2" on offer, the selection falls back to "1_1".
void Window_ChatRoomListScript::OnUpdateSubTypeList() {
  HOTFIX(this);
  NewChatModel& chat = Chat();
  const auto rooms = chat.GetSubChatRoom();
  const bool kept = std::ranges::any_of(rooms, [&](const msg::DPelChatRoomInfo& room) {
    return room.getRoomId().ends_with(chat.currentSelectRoomSubType);
  });
  if (!kept) chat.currentSelectRoomSubType = kFirstRoom;
  for (int i = 0; i < std::ssize(rooms); ++i) {
    if (ChatRoomSubListItem::SubRoomKey(rooms[i].getRoomId()) == chat.currentSelectRoomSubType) {
      currentRoomIndex = i;
    }
  }
  // The remembered row belongs to the previous set of rooms. It is dropped before the refill, in
  // which OnGetSubItemByIndex notes the new highlighted row.
  mLastChatSubRoomObj = nullptr;
  ScrollView_RoomType->SetCount(static_cast<int>(rooms.size()));
  ScrollView_RoomType->JumpTo(currentRoomIndex);
}

void Window_ChatRoomListScript::OnSelectChatRoom() {
  HOTFIX(this);
  const auto& room = Chat().roomInfo;
  // Sends nothing when no room was selected or the selection is the room the player is already in.
  // Without a current room, any selection is sent.
  if (!currentSelectRoomId.empty() && (!room || currentSelectRoomId != room->getRoomId())) {
    ChatNetManager::RequestChangeChatRoom(currentSelectRoomId);
  }
  closeUI();
}

void Window_ChatRoomListScript::closeUI() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_ChatRoomList);
  // Empties both lists, so that a reopened window shows no old rooms before the new list arrives.
  ScrollView_Room->SetCount(0);
  ScrollView_RoomType->SetCount(0);
}
