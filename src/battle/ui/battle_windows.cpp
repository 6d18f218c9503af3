/*
 * Holds three separate pieces: a gem purchase with a count stepper, a form that posts a battle's
 * text over HTTP, and a relay for taps on an overlay. The purchase window takes its parameter and
 * the gem balance in OnData, and initUI derives the labels, button states and affordability from
 * them, so a change of count ends in another initUI. The form checks its two inputs, wraps the
 * battle in JSON and logs the outcome.
 */
#include "battle/ui/battle_windows.h"

#include <nlohmann/json.hpp>

#include "assets/icons/icon_dictionaries.h"
#include "common/gem_dialogs.h"
#include "config/tables/conf_item.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "engine/base/strings.h"
#include "engine/controls/edit_box.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/text/label.h"
#include "items/model/item_model.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "shop/model/shop_model.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/count_stepper.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr int kValidateMessageId = 1680;  // SCBattleValidate, which the service answers as.

}  // namespace

// ---- Buying battle items

void Window_BuyBattleItemScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Text_Title, "Rect_Top/Text_Title");
  Bind(Slot, "Image_Bg/Picture/Slot");
  Bind(Rect_Stars, "Image_Bg/Picture/Rect_Stars");
  Bind(Image_Icon, "Image_Bg/Image_Icon");
  Bind(Text_Info, "Image_Bg/Text_Info");
  Bind(Text_Max, "Image_Bg/Text_Max");
  Bind(Text_PitchOnNum, "Rect_Choose/Image/Text_PitchOnNum");
  Bind(GameButton_AddNum, "Rect_Choose/GameButton_AddNum");
  Bind(GameButton_AddNumUnEnable, "Rect_Choose/GameButton_AddNumUnEnable");
  Bind(GameButton_RemoveNum, "Rect_Choose/GameButton_RemoveNum");
  Bind(GameButton_RemoveNumUnEnable, "Rect_Choose/GameButton_RemoveNumUnEnable");
  Bind(GameButton_Buy, "GameButton_Buy");
  Bind(Image_Token, "Obj/Image_Token");
  Bind(Text_Token, "Obj/Text_Token");
  SetIcon(Image_Token, IconType::Token, "icon_resource_gem", &NeedUnload());
}

void Window_BuyBattleItemScript::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  // The balance is read once here and the count restarts at 1. initUI works from these fields, so
  // it has to run after this method.
  isEnoughGem = false;
  pitchNum = 1;
  haveGem = PlayerFacts::Instance().gem();
  consumeGem = param.NeedGem;
  ConfItem = ::ConfItem::Get(param.ItemSn);
  OnClick("Rect_Top/GameButton_Close", &Window_BuyBattleItemScript::closeUI);
  OnClick(GameButton_AddNum, &Window_BuyBattleItemScript::onHandleAddNum);
  OnClick(GameButton_RemoveNum, &Window_BuyBattleItemScript::onHandleRemoveNum);
  OnClick(GameButton_AddNumUnEnable, [] { CountStepper::SayAtMost(CountStepper::Most::kGems); });
  OnClick(GameButton_RemoveNumUnEnable, [] { CountStepper::SayAtLeastOne(); });
  OnClick(GameButton_Buy, &Window_BuyBattleItemScript::onHandleClickBuy);
}

void Window_BuyBattleItemScript::initUI() {
  HOTFIX(this);
  // Without a config row the stars go to 0 and the icon, info and title keep what they had, while
  // the count and price are still drawn.
  ShowStars(Rect_Stars, ConfItem ? ConfItem->star : 0);
  if (ConfItem) {
    ShowSlot(Slot, RewardKind::kItem, ConfItem->sn, &NeedUnload());
    SetIcon(Image_Icon, IconType::Item, ConfItem->icon, &NeedUnload());
    Text_Info->SetText(Tr(ConfItem->tips));
    Text_Title->SetText(ToUpper(Tr(ConfItem->name)));
  }
  Text_Max->SetText(
      Tr("shop_buy_item_have_num_001", ItemModel::Instance().GetNumByID(param.ItemSn)));
  Text_PitchOnNum->SetText(NumHelper::WholeNumber(pitchNum));
  // One button of each pair shows at a time. With 100 gems at 30 each, a count of 2 can still
  // grow, as 3 cost 90, but at 3 the next would bring 120 and the add button gives way to its
  // twin.
  GameButton_AddNum->GetNode().SetActive(isCanAdd());
  GameButton_AddNumUnEnable->SetActive(!isCanAdd());
  GameButton_RemoveNum->GetNode().SetActive(isCanRemove());
  GameButton_RemoveNumUnEnable->SetActive(!isCanRemove());
  const int64_t price = static_cast<int64_t>(pitchNum) * param.NeedGem;
  // This can be false even at a count of 1, say 20 gems against a price of 30, because isCanAdd
  // only guards growth.
  isEnoughGem = haveGem >= price;
  Text_Token->SetText(NumHelper::WholeNumber(price));
}

void Window_BuyBattleItemScript::onHandleAddNum() {
  HOTFIX(this);
  if (!isCanAdd()) return;
  ++pitchNum;
  initUI();
}

void Window_BuyBattleItemScript::onHandleRemoveNum() {
  HOTFIX(this);
  if (!isCanRemove()) return;
  --pitchNum;
  initUI();
}

void Window_BuyBattleItemScript::onHandleClickBuy() {
  HOTFIX(this);
  // Relies on the flag left by the last initUI. When gems are short no purchase is sent: this
  // window closes first, then the gem dialog opens.
  if (!isEnoughGem) {
    Close();
    return ShowNotEnoughGemsWith(param.ShopAc);
  }
  ShopModel::Instance().CSBuyShopItem(param.Sn, IconType::Item, ConfItem ? ConfItem->icon : "",
                                      pitchNum, pitchNum, pitchNum * param.NeedGem);
}

// ---- Posting a battle to be checked

std::string Window_BattlePostMan::PostData(const std::string& battleStr) {
  HOTFIX_RETURN(nullptr, battleStr);
  // ordered_json keeps the order of insertion, where plain json would sort the keys. The battle
  // goes in as one string, so JSON inside it is escaped, not nested.
  nlohmann::ordered_json body;
  body["method"] = "Verify";
  body["showLog"] = 0;
  body["info"] = battleStr;
  body["msgId"] = kValidateMessageId;
  return body.dump();
}

void Window_BattlePostMan::OnInit() {
  HOTFIX(this);
  Bind(BattleReportStringInput, "BattleReportStringInput");
  Bind(InputField_WebSite, "InputField_WebSite");
  Bind(Result, "Result");
  OnClick("GameButton_Close", &Window_BattlePostMan::OnCloseBtnClick);
  OnClick("GameButton_Replay", &Window_BattlePostMan::OnSendHttpEvent);
}

void Window_BattlePostMan::OnSendHttpEvent() {
  HOTFIX(this);
  const std::string url = InputField_WebSite->Text();
  const std::string battleStr = BattleReportStringInput->Text();
  if (url.empty()) return LogError("Url can not be null");
  if (battleStr.empty()) return LogError("battleStr can not be null");
  SendWebRequest(url, battleStr);
}

void Window_BattlePostMan::SendWebRequest(const std::string& url, const std::string& battleStr) {
  HOTFIX(this, url, battleStr);
  post_ = HttpMessage::RequestHttp(
      url, "application/json", HttpMethods::Post, PostData(battleStr),
      {this, [](std::string_view body) { LogInfo("Post request succeed: {}", body); }},
      {this, [](const HttpMessage& failed) {
         LogError("Post request failed: {}", failed.RequestContext().ErrorText());
       }});
}

void Window_BattlePostMan::OnCloseBtnClick() {
  HOTFIX(this);
  WindowManager::HideWindow(WindowType::Window_BattlePostman, /*dispose=*/true);
}

// ---- Taps through the battle's overlay

void ItemUsePost::OnPointerUp(const PointerEvent& event) {
  HOTFIX(this, event);
  // Hits are tried in the order given and the first match ends the search. The node that took this
  // tap is skipped, so the overlay does not find itself.
  for (const Ref<Node>& hit : RaycastAll(event.position)) {
    if (!hit || hit == event.hit) continue;
    if (hit->Name() == "BattleItemClick") {
      // Even without a listener the search stops here, so the overlay stays up and no
      // BattleClearTap goes out.
      if (hit->Get<UIEventListener>()) Deliver(hit, PointerEvent::kClick, event);
      return;
    }
    const Ref<Node> parent = hit->Parent();
    if (parent && parent->Name() == "npcGroupClick") {
      if (parent->Get<UIEventListener>()) {
        // The name and listener belong to the parent of the node hit, which gets a press and then
        // a release instead of a click.
        Deliver(parent, PointerEvent::kDown, event);
        Deliver(parent, PointerEvent::kUp, event);
      }
      return;
    }
  }
  GetNode().SetActive(false);
  Notify(ApplicationCMD::BattleClearTap);
}

void Window_BuyBattleItemScript::OnOpen() {
  HOTFIX(this);
  initUI();
}

void Window_BuyBattleItemScript::closeUI() {
  HOTFIX(this);
  Close();
}
