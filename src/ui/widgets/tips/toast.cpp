#include "ui/widgets/tips/toast.h"

#include <cmath>

#include "assets/icons/icon_dictionaries.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace {

constexpr float kFadeSeconds = 1.0F;
constexpr std::string_view kMineWarEnergy = "2";

std::shared_ptr<Sprite> EnergyIcon(std::string_view selector) {
  return selector == kMineWarEnergy ? Icons().GetIconSprite(IconType::Token, "icon_token_mine_war")
                                    : Icons().GetIconSprite(IconType::Item, "icon_item_4001");
}

}  // namespace

// --- ToastLine ---

void ToastLine::Describe(Fields& fields) {
  fields.Optional("Text_MessageInfo", Text_MessageInfo);
  fields.Optional("Text_Num", Text_Num);
  fields.Optional("Image_Icon", Image_Icon);
  fields("from", startPos);
  fields("to", end_position_);
  fields("seconds", seconds_);
}

void ToastLine::InitInfo(const ToastContent& content, Action callBack) {
  if (Text_MessageInfo) Text_MessageInfo->SetText(content.message);
  if (Text_Num) Text_Num->SetText(content.number);
  if (Image_Icon) {
    Image_Icon->SetSprite(content.icon);
    Image_Icon->GetNode().SetActive(content.icon != nullptr);
  }
  call_back_ = std::move(callBack);
  MoveToEnd();
}

void ToastLine::MoveToEnd() {
  GetNode().SetLocalPosition(startPos);
  TweenLocalPosition(GetNode(), end_position_, seconds_)
      .SetEase(Ease::kLinear)
      .IgnoreTimeScale()
      .OnComplete({this, &ToastLine::OnFinish});
  TweenGroupAlpha(GetNode(), 0, kFadeSeconds).SetDelay(seconds_ - kFadeSeconds).IgnoreTimeScale();
}

void ToastLine::OnFinish() {
  EventHelper::Do(call_back_);
  GetNode().Destroy();
}

// --- ToastPanel ---

void ToastPanel::Describe(Fields& fields) {
  fields("Group_Message", Group_Message);
  fields("MessageTra", MessageTra);
}

bool ToastPanel::Accept() {
  const double now = Clock::RealTime();
  if (std::llround((now - clickTime) * 1000) < kClickIntervalMillis) return false;
  clickTime = now;
  return true;
}

void ToastPanel::AddOneItem(const ToastContent& content, float tipHeight) {
  MessageTra->SetLocalPosition({0, tipHeight});
  const Ref<Node> line = Group_Message->GetNode().Clone(MessageTra);
  line->Require<ToastLine>()->InitInfo(content, {this, &ToastPanel::RemoveOne});
  line->SetActive(true);
}

void ToastPanel::RemoveOne() { StartRoutine(HideWhenEmpty()); }

Routine ToastPanel::HideWhenEmpty() {
  co_await NextFrame();
  if (MessageTra->ChildCount() == 0) ClearTra();
}

void ToastPanel::OnDisable() {
  if (MessageTra) MessageTra->DestroyChildren();
}

// --- The three kinds ---

void Window_DriftMessageScript::OnOpen(const std::string& context, float tipHeight, bool isKey) {
  if (Accept()) AddOneItem({.message = isKey ? Tr(context) : context}, tipHeight);
}

void Window_DriftImageMessageScript::OnOpen(const std::string& context, const std::string& numtext,
                                            const std::string& img, float tipHeight, bool isKey) {
  if (Accept()) AddOneItem({isKey ? Tr(context) : context, numtext, EnergyIcon(img)}, tipHeight);
}

void Window_DriftItemMessageScript::OnOpen(const std::string& iconName, const std::string& numText,
                                           float tipHeight) {
  if (!Accept()) return;
  AddOneItem({.number = numText, .icon = Icons().GetIconSprite(IconType::Token, iconName)},
             tipHeight);
}
