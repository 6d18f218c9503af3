/*
 * Sends the code typed by the player, with the confirm button enabled while the field holds at
 * least one character.
 */
#include "player/ui/settings/gift_code_window.h"

#include "engine/controls/edit_box.h"
#include "net/net.h"
#include "protocol/player_services.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/input_helpers.h"

void Window_UseCodeGift::OnInit() {
  HOTFIX(this);
  Bind(code_, "Input_Field_CDKey");
  Bind(redeem_, "GameButton_Confirm");
  Child<ValidateInput>("Input_Field_CDKey")->OnCharactersLeft = {
      this, [this](int used, int) { redeem_->SetButtonEnable(used > 0); }};
  OnClick(redeem_, &Window_UseCodeGift::Redeem);
  CloseOnClick("GameButton_Close");
}

void Window_UseCodeGift::OnOpen() {
  HOTFIX(this);
  code_->SetText("");
  // The cleared field starts with the button off, and the callback set in OnInit turns it on when
  // characters are counted.
  redeem_->SetButtonEnable(false);
  code_->Focus();  // Each time: a window shown again keeps its nodes, not the focus.
}

void Window_UseCodeGift::Redeem() {
  HOTFIX(this);
  msg::CSUseGiftCode request;
  // Blanks around a pasted code are cut off before it is sent.
  request.setGiftcode(std::string(Trim(code_->Text())));
  Net::Send(request, true);
}
