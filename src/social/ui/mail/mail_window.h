// The mailbox, with the community links and the invitations in tabs beside it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "social/params.h"
#include "ui/framework/ui_window.h"

struct ConfGameSocial;
struct ConfInviteReward;
struct EmailData;
class ChatSendScript;
class EditBox;
class GameButton;
class Image;
class Label;
class ScrollViewLoop;
class Toggle;
class VirtualList;

// A list row for one mail. InitUI hands it the record, which the row keeps in mail_; Open is
// private, so code outside the class cannot call it directly.
class EmailItemScript final : public Component {
 public:
  // The most of a mail's text that its row shows.
  static constexpr int kContentShown = 45;

  // Taken by value, so the caller's own pointer stays usable and the row can hold a share of the
  // record.
  void InitUI(std::shared_ptr<EmailData> mail);
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  void Open();

  Ref<Node> Rect_New;
  Ref<Image> Image_Award;
  Ref<Image> Image_OpenIcon;
  Ref<Image> Image_CloseIcon;
  Ref<Label> Text_Time;
  Ref<Label> Text_Title;
  Ref<Label> Text_Info;
  Ref<Label> Text_SendBy;
  // A share in the record, so the mail outlives a rebuild of the window's list for as long as this
  // row still holds it.
  std::shared_ptr<EmailData> mail_;
};

// One community link.
class SocialItemScript final : public Component {
 public:
  static Ref<SocialItemScript> GetSocialItem(const Ref<Node>& parent);

  void InitUI(const ConfGameSocial& row);
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Ref<Label> Text_Name;
  Ref<Image> Image_Icon;
  // A string of the row's own, which does not depend on the life of the config row passed to
  // InitUI.
  std::string link_;
};

// An inviter's step or the invitee's reward: the invitations it needs and what it gives.
class InviteRewardItem final : public Component {
 public:
  // One component serves both sides of an invitation; isInvite is what the caller passes to tell
  // them apart.
  void SetItemData(const ConfInviteReward& row, int index, bool isInvite);
  void Describe(Fields& fields) override;

 private:
  Ref<Node> cover;
  Ref<Node> grid;
  Ref<Node> cell;
  Ref<Label> level;
};

// Three toggles stand beside three panels: messages, social and invite. The On... overrides are
// private here, so the framework reaches them through UIWindow and other code cannot call them on
// this class.
class Window_EmailScript final : public UIWindow {
 public:
  using Param = EmailParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void refreshUI();
  void initData();
  void initMessageUI(bool isResetList);
  void initSocialUI();
  void initInviteUI();
  void ShowIntroducerReward(int level_limit, const std::string& request_level);
  void OnInviteValueChange(bool isOn);
  void OnInviteBtnClick();
  void OnInvite();
  void OnSubmit();
  void UpdateSendBtnStatus();
  void ChangeInviteTextState(int code);
  // The status line under the code: a refusal in the colour of what went wrong.
  void SetInviteStatus(const std::string& text, bool refused);
  void ChangeInviteSuccess();
  void OnTipClick();
  void SetLayout(bool invite_layout);

  Param param;
  // Shared records: clearing this list does not destroy a mail that a row still holds.
  std::vector<std::shared_ptr<EmailData>> emailDatas;
  // Plain pointers that own nothing. The config rows must stay in place for as long as this list
  // is used.
  std::vector<const ConfInviteReward*> inviteRewardsArray;

  Ref<ScrollViewLoop> ScrollViewLoop_EmailList;
  Ref<Node> Text_NoData;
  Ref<Node> Rect_Messages;
  Ref<Node> Rect_Social;
  Ref<Toggle> Toggle_Messages;
  Ref<Toggle> Toggle_Social;
  Ref<Toggle> Toggle_Invite;
  Ref<Node> Rect_Invite;
  Ref<VirtualList> inviteList;
  Ref<Node> rewardContent;
  Ref<Node> darkBottom;
  Ref<GameButton> tipButton;
  Ref<Label> subTitle;
  Ref<Label> inviteLevel;
  Ref<Label> inviteNum;
  Ref<Label> validInvite;
  Color invite_accepted_color_;
  Ref<Node> bottom;
  Ref<GameButton> inviteButton;
  Ref<GameButton> sendButton;
  Ref<ChatSendScript> sendLock;
  Ref<EditBox> inputField;
};
