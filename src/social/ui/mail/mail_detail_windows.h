// One mail: its text and links, and for a mail with attachments, the attachments to claim.
#pragma once

#include <memory>

#include "social/params.h"
#include "ui/framework/ui_window.h"

struct EmailData;
class GameButton;
class Label;

// What both windows share: marking the mail read, its texts, and deleting it.
class EmailDetailWindow : public UIWindow {
 public:
  using Param = EmailDetailParam;

 protected:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void OpenLink(const std::string& url, bool logs);
  void Delete();
  void closeUI();

  std::shared_ptr<EmailData> mail_;
  Ref<GameButton> GameButton_Delete;
  Ref<GameButton> GameButton_UpdateTop;
};

class Window_NormalEmailScript final : public EmailDetailWindow {
 public:
  static constexpr char moreinfo[] = "mail_main_panel_btn_001";
  static constexpr char ok[] = "UI_Window_HeroLevelUpResult_04";
  static constexpr char update[] = "mail_main_panel_btn_003";

 private:
  void OnInit() override;
  void OnOpen() override;
  void onHandleClickOK();

  Ref<Label> Text_OK;
};

class Window_AwardEmailScript final : public EmailDetailWindow {
 private:
  void OnInit() override;
  void OnOpen() override;
  void initAward();
  void setButtonState();

  Ref<Node> awardContent;
  Ref<GameButton> GameButton_Claim;
  Ref<GameButton> GameButton_MoreInfo;
  Ref<GameButton> GameButton_UpdateRow;
};
