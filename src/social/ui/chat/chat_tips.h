// The chat's pop-ups: a line's (profile, block, report), the settings (rooms, block list) and the
// emoji panel with its pages.
#pragma once

#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"
#include "protocol/chat.pb.h"

class GameButton;
class Image;
class Label;
class PageView;

class ChatTipScript final : public Component {
 public:
  void InitCommonTipUI(Vec2 position, const msg::DPelChatMessageInfo& message);
  void OnShowPlayerInfo();
  void OnShowBlock();
  void OnShowReport();
  void OnAddBlock();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Ref<GameButton> viewBtn;
  Ref<GameButton> blockPlayerBtn;
  Ref<GameButton> reportBtn;
  std::optional<msg::DPelChatMessageInfo> mItemData;
};

class ChatSetTipScript final : public Component {
 public:
  void InitCommonTipUI(Vec2 position);
  void OnShowChatRoomList();
  void OnShowBlockPlayerList();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Ref<GameButton> chatRoomBtn;
  Ref<GameButton> blockPlayerBtn;
};

// One slot of an emoji page.
struct ChatEmojiItemElem {
  Ref<Node> mRootObj;
  Ref<Label> text;
  Ref<Image> image;
  Ref<GameButton> button;
};

// One page of emoji.
class ChatEmojiItem final : public Component {
 public:
  static Ref<ChatEmojiItem> GetChatEmojiItem(const Ref<Node>& parent, std::string_view name);
  // Slot i of page p shows the emoji p * slots + i + 1, up to the first that has no row.
  void Init(int pageIndex);

 private:
  std::vector<ChatEmojiItemElem> mElemItemList;
};

// It holds the keyboard while it stands, so that what the player types meanwhile is not lost: it
// hands the keys on to the line being written, which takes them once the panel gives way.
class ChatEmoji final : public Component, public FocusHandler {
 public:
  static constexpr int kPages = 4;

  void InitCommonTipUI(Vec2 position);
  void UpdateEmojiDot(int index);
  void onHandleLoopTeam(int page);

  void Describe(Fields& fields) override;

  bool TakesText() const override;
  void OnText(std::string_view text) override;
  void OnKey(Key key) override;

 protected:
  void OnStart() override;

 private:
  void BuildPages();

  Ref<Node> mGridLayoutGroup;
  Ref<Node> mDotsRootObj;
  Ref<PageView> pageView;
  int mPageCount = kPages;
  int mPageIndex = 0;
  bool built_ = false;
};
