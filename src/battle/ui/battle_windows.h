// The small windows around battles: buying battle items with gems, and the developer's window that
// posts a battle to a checking service. Also the relay that lets taps through a battle's overlay.
#pragma once

#include <string>
#include <vector>

#include "battle/params.h"
#include "engine/input/pointer_event.h"
#include "net/http/http_message.h"
#include "ui/framework/ui_window.h"

struct ConfItem;
class EditBox;
class GameButton;
class Image;
class Label;

class Window_BuyBattleItemScript final : public UIWindow {
 public:
  using Param = BuyBattleItemParam;

  bool isCanAdd() const { return haveGem >= consumeGem * (pitchNum + 1); }
  bool isCanRemove() const { return pitchNum > 1; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void initUI();
  void onHandleAddNum();
  void onHandleRemoveNum();
  void onHandleClickBuy();
  void closeUI();

  int consumeGem = 0;
  int64_t haveGem = 0;
  int pitchNum = 1;
  bool isEnoughGem = false;
  Param param;
  Ptr<const ::ConfItem> ConfItem;

  Ref<Label> Text_Title;
  Ref<Image> Slot;
  std::vector<Ref<Node>> Rect_Stars;
  Ref<Image> Image_Icon;
  Ref<Label> Text_Info;
  Ref<Label> Text_Max;
  Ref<Label> Text_PitchOnNum;
  Ref<GameButton> GameButton_AddNum;
  Ref<Node> GameButton_AddNumUnEnable;
  Ref<GameButton> GameButton_RemoveNum;
  Ref<Node> GameButton_RemoveNumUnEnable;
  Ref<GameButton> GameButton_Buy;
  Ref<Image> Image_Token;
  Ref<Label> Text_Token;
};

class Window_BattlePostMan final : public UIWindow {
 public:
  // The body of the post, its fields in this order.
  static std::string PostData(const std::string& battleStr);

 private:
  void OnInit() override;
  void OnSendHttpEvent();
  void SendWebRequest(const std::string& url, const std::string& battleStr);
  void OnCloseBtnClick();

  Ref<EditBox> BattleReportStringInput;
  Ref<EditBox> InputField_WebSite;
  Ref<Label> Result;
  HttpMessage::Handle post_;
};

// On an overlay above a battle: passes a tap to the battle item or unit group beneath, or else
// hides the overlay and says that the tap went nowhere.
class ItemUsePost final : public Component, public PressHandler {
 public:
  void OnPointerUp(const PointerEvent& event) override;
};
