// The chat: the world room or the alliance's, a line to type with emoji, the daily limit of
// low-level players, and the way to the rooms, the block list and the rules.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "protocol/chat.pb.h"
#include "ui/framework/ui_window.h"

class EditBox;
class GameButton;
class Image;
class Label;
class Material;
class Toggle;
class VirtualList;

// Locks the button that it sits on for a second after each send.
class ChatSendScript final : public Component {
 public:
  static constexpr float kLockSeconds = 1.0F;

  void StartInvoke(std::string text);
  void StopInvoke();
  void EnableBtn();
  // Within the second after a send, whether or not the re-enable was cancelled.
  bool IsLocked() const { return locked_; }
  // The text of the last send.
  const std::string& SentText() const { return inputStr; }

  // When that second is over.
  Signal<> on_unlocked;

 protected:
  void OnStart() override;

 private:
  Ref<GameButton> sendBtn;
  std::string inputStr;
  bool locked_ = false;
  bool enablePending_ = false;
  Scope pending_;
};

class Window_ChatScript final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }
  // The back key closes it as its close button does, back to the window it was opened from.
  bool IsAutoClose() const override { return false; }

  // What an arrow's blend rate is at `seconds`.
  static float FlickerRate(double seconds);

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLaterOpen() override;
  void OnBack() override;
  void OnClose() override;

  void OnUpdate();
  void closeUI();
  void onSendChatMsg();
  void OnSendBtnLocked();
  void UpdateSendBtn();
  void OnSubmitMsg(std::string text);
  void SendGetChatMsg();
  void OnClickSetting();
  void OnClickLanguageSelect();
  void OnClickEmojiBtn();
  void OnArrowClickEvent();
  void OnAllianceToggleClick();
  void OnTabChanged(Toggle& tab, bool on, int room);

  void ShowWorldRoom();
  void ShowAllianceRoom();
  void ShowNewAllianceNotice();
  void PutOffAllianceNotice();
  void UpdateChatMsgList();
  void UpdateAllianceMsgList();
  void UpdateBlackList();
  void UpdateNoBlockText();
  void UpdateRoomTypeText();
  void StartLoading();
  void EndLoading();

  void OnGetAllRoomMsgInfo();
  void OnAddRoomMsgInfo();
  void OnGetAllianceAllRoomMsgInfo();
  void OnAddAllianceRoomMsgInfo();
  void OnClickEmoji(int sn);
  void OnTypedAtEmoji(const Payload& typed);
  void OnChatRoomChange();
  void OnAllianceRoomChanged();
  void ShowRoomOfMember();
  void OnClearChatInput();
  void AddOneRow(VirtualList& list, int model_count, const msg::DPelChatMessageInfo* last);
  static const msg::DPelChatMessageInfo* FirstNewLine(
      const VirtualList& list, const std::vector<msg::DPelChatMessageInfo>& lines);

  void OnChatInputValueChanged(const std::string& text);
  // Shows how many characters are left once few are.
  void ShowCharactersLeft(int length);
  void OnChatInputSelect();
  void OnChatInputEndEdit();

  Ref<Node> OnGetWorldRow(int index);
  Ref<Node> OnGetAllianceRow(int index);

  void CheckListViewAtEnd();
  void UpdateArrow(bool isNewMsg);
  void StartFlicker();
  void StopFlicker();
  VirtualList& ShownList() const;
  static void ScrollToEnd(VirtualList& list);

  int charLength = 0;
  bool isFlicker = false;
  float currentBlendRate = 0;
  bool isListViewAtEnd = true;

  Ref<GameButton> gameButton_Send;
  Ref<ChatSendScript> chatSend;
  Ref<EditBox> inputField;
  Ref<Label> char_left;
  Ref<Toggle> Toggle_Global;
  Ref<Toggle> Toggle_Alliance;
  Ref<Node> select;
  Ref<Label> roomLabel;
  Ref<VirtualList> ScrollView_Chat;
  Ref<VirtualList> Alliance_ScrollView_Chat;
  Ref<Label> text_NoBlock;
  Ref<Node> Rect_Loading;
  Ref<Image> arrow;
  Ref<GameButton> emoji;
  Ref<GameButton> gameButton_Setting;
  std::shared_ptr<Material> flickerMat_;
  Scope per_frame_;
};
