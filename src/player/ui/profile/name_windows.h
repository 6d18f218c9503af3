// Choosing a name: the first one, in the tutorial, and any later one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/params.h"
#include "ui/framework/ui_window.h"

class EditBox;
class HeadItemScript;

// The name field that both have, with its count of characters and its forbidden-word mark.
class NameWindow : public UIWindow {
 protected:
  explicit NameWindow(std::string_view characters_left_key) : left_key_(characters_left_key) {}

  void OnInit() override;
  // Empty stands for the present name.
  void BeginWith(const std::string& name);
  virtual void OnTyped() {}

  Ref<EditBox> field_;

 private:
  void Report(int used, int left);

  std::string_view left_key_;
};

// The tutorial opens and closes it.
class Window_SetNameScript final : public NameWindow {
 public:
  using Param = SetNameParam;

  Window_SetNameScript() : NameWindow("new_player_name_txt_001") {}

 private:
  void OnInit() override;
  void OnData() override;
  void OnClose() override;

  void LoadBackdrop(const std::string& picture);
  void ShowHeads();
  void Confirm();

  std::vector<Ref<HeadItemScript>> heads_;
};

class Window_ChangeNameScript final : public NameWindow {
 public:
  using Param = ChangeNameParam;

  Window_ChangeNameScript() : NameWindow("alliance_creat_panel_desc_001") {}

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnData() override;
  void OnTyped() override;

  // Whether the field holds the present name, as typed or as it would be sent.
  bool IsUnchanged() const;
  // The name to send; nothing, after telling the player why, when it is refused.
  std::optional<std::string> AcceptName();
  void Rename();
  void AskToPay();

  int tokenNum = 0;
};
