// Around the chat: the players the player has blocked, the report of one line, and the rules.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "protocol/chat.pb.h"
#include "ui/framework/ui_window.h"

class GameButton;
class HeroDisplayHandlePool;
class Label;
class Toggle;
class VirtualList;

class ChatBlockListItem final : public Component {
 public:
  void SetItemData(const msg::DPelChatUserInfo& itemData, int itemIndex);

  void Describe(Fields& fields) override;

 private:
  void AskToUnblock();

  Ref<Label> mNameText;
  Ref<GameButton> mUnBlockBtn;
  int mItemDataIndex = 0;
  msg::DPelChatUserInfo user_;
};

class Window_ChatBlockListScript final : public UIWindow {
 public:
  void SetLoadingState(bool show);

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void SendGetBlackListMsg();
  void OnGetBlackList();
  Ref<Node> OnGetItemByIndex(int index);
  void closeUI();

  Ref<GameButton> GameButton_Ok;
  Ref<VirtualList> mListView;
  Ref<Node> loadingObj;
  Ref<Label> noBlockText;
};

// The reasons, in the order in which the first one chosen wins.
struct ReportReason {
  static constexpr std::array<const char*, 4> kToggles = {"Spam", "Harassment", "Inappropriate",
                                                          "SeriousViolation"};

  // 1 to 4 for the first reason that is on; 1 when none is.
  static int First(const std::array<bool, 4>& on);
};

class Window_ChatReportScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void UpdateReportStatus();
  void OnReport();
  void OnReportInfo();
  void closeUI();

  std::optional<msg::DPelChatMessageInfo> mItemData;
  std::array<Ref<Toggle>, 4> toggles_;
  Ref<Label> nameText;
  Ref<Label> warnText;
  Ref<Label> msgText;
  Ref<GameButton> GameButton_Report;
  Ref<GameButton> GameButton_Info;
};

class Window_ChatRuleScript final : public UIWindow {
 public:
  static constexpr int kRuleHero = 4307;

 private:
  void OnInit() override;
  void OnOpen() override;

  Ref<HeroDisplayHandlePool> heroDisplayHandlePool;
};
