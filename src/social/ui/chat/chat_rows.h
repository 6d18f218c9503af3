// The rows of the chat lists: another player's or the player's own line, the notice that leads to
// the rules, the alliance's system lines, and the one-line row of the latest lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/list_preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "protocol/chat.pb.h"

class AvatarItem;
struct Sprite;
class GameButton;
class Image;
class Label;

class ChatListItem final : public Component {
 public:
  void SetItemData(const msg::DPelChatMessageInfo& message, int index, int chatType);
  void Init() {}
  // Another player's line opens its pop-up; the player's own does nothing.
  void ShowChatTip();
  void OnStarClicked(int index);

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Ref<Label> mNameText;
  Ref<Label> mAllianceText;
  Ref<Label> mTimeText;
  Ref<Label> mContentText;
  Ref<AvatarItem> avatarItem;
  Ref<GameButton> showBtn;
  Ref<Node> content;  // The bubble.
  int mItemDataIndex = 0;
  msg::DPelChatMessageInfo mItemData;
};

class ChatListNoticeItem final : public Component {
 public:
  void SetItemData();
  void Init() {}
  void ShowChatTip();

  void Describe(Fields& fields) override;

 private:
  Ref<Label> mNameText;
  Ref<GameButton> showBtn;
};

class ChatListItemSystem final : public Component {
 public:
  void SetItemData(const msg::DPelChatMessageInfo& message);

  void Describe(Fields& fields) override;

 private:
  Ref<Label> mTimeText;
  Ref<Label> mContentText;
  Ref<Node> mRectTrans;
  msg::DPelChatMessageInfo mItemData;
  std::vector<std::string> mParams;
};

// For the screens that show the latest lines outside the chat window.
class ChatListItemMain final : public Component {
 public:
  void SetItemData(const msg::DPelChatMessageInfo& message, int index, bool allianceWar);
  // Shortens a line that runs onto a second one.
  Routine ShowText();

  void Describe(Fields& fields) override;

 private:
  Ref<Label> mNameText;
  Ref<Image> icon;
  msg::DPelChatMessageInfo mItemData;
};

// The emoji sprites that chat labels may show.
std::vector<std::shared_ptr<Sprite>> ChatEmojiSprites();
// One line of a chat strip outside the chat window: a system line as plain text, a player's line
// with its emoji shown and whatever else the player wrote shown as written.
void ShowChatLineInStrip(Label& label, const msg::DPelChatMessageInfo& message);
// How long ago a line was received.
std::string ChatLineAge(const msg::DPelChatMessageInfo& message);
