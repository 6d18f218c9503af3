// Where the player picks the public room: a language first, then one of its rooms.
#pragma once

#include "engine/scene/node.h"
#include "protocol/chat.pb.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Image;
class Label;
class VirtualList;

// A row of either list.
class ChatRoomRow : public Component {
 public:
  void SetItemSelect(bool isSelect);

  void Describe(Fields& fields) override;

  Ref<Label> mNameText;
  Ref<Image> normalImg;
  Ref<Image> selectImg;
  Ref<GameButton> itemBtn;
  int mItemDataIndex = 0;
};

class ChatRoomListItem final : public ChatRoomRow {
 public:
  void SetItemData(int roomType, int itemIndex, bool selected);

  int itemRoomType = 0;
};

class ChatRoomSubListItem final : public ChatRoomRow {
 public:
  // The key of a room: what follows the "#" of its id.
  static std::string SubRoomKey(const std::string& roomId);

  void SetItemData(const msg::DPelChatRoomInfo& roomInfo, int itemIndex, bool selected);

  unsigned itemRoomSubType = 0;
};

class Window_ChatRoomListScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void OnGetRoomList();
  Ref<Node> OnGetItemByIndex(int index);
  Ref<Node> OnGetSubItemByIndex(int index);
  void OnUpdateSubTypeList();
  void OnSelectChatRoom();
  void closeUI();

  std::string currentSelectRoomId;
  int currentLanguageIndex = 0;
  int currentRoomIndex = 0;
  Ref<ChatRoomListItem> mLastChatRoomObj;
  Ref<ChatRoomSubListItem> mLastChatSubRoomObj;
  Ref<VirtualList> ScrollView_Room;
  Ref<VirtualList> ScrollView_RoomType;
};
