/*
 * Shows one mail, in a plain window or in one with attachments. OnData takes the mail from the
 * parameters; the shared OnOpen sends the read mark for an unread mail and fills in the texts, and
 * each derived OnOpen calls it first and then sets its own buttons. The mail may be null, so the
 * click handlers test mail_ before they use it. State changes and claims go out through
 * EmailModel, and links go through OpenLink, which drops those that MailLink turns into an empty
 * string.
 */
#include "social/ui/mail/mail_detail_windows.h"

#include <algorithm>
#include <optional>

#include "artifacts/model/artifact_data.h"
#include "assets/icons/icon_type.h"
#include "battle/ui/battle_result_cells.h"
#include "config/tables/conf_head_photo.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "engine/base/format.h"
#include "engine/layout/layout.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "heroes/model/hero_data.h"
#include "items/model/req_base_data.h"
#include "items/model/reward.h"
#include "script/hot_fix.h"
#include "social/model/email_model.h"
#include "troops/model/troop_data.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/time_helper.h"

namespace {

constexpr int kClaimSound = 1;

// The icons of a resource, an item or an avatar piece; nothing for a unit.
std::optional<IconType> GoodsIcon(const MailAttachment& each) {
  switch (each.kind) {
    case RewardKind::kToken: return IconType::Token;
    case RewardKind::kItem: return IconType::Item;
    case RewardKind::kAvatar: {
      // Types 1 to 3 index the table less one, so type 3 gives entry 2, HeadPinIcon. A missing row
      // counts as type 1, and other values are clamped: 0 gives HeadBgIcon and 7 gives
      // HeadPinIcon.
      constexpr IconType kByType[] = {IconType::HeadBgIcon, IconType::HeroPhoto,
                                      IconType::HeadPinIcon};
      const auto head = ConfHeadPhoto::Get(each.id);
      return kByType[std::clamp(head ? head->type : 1, 1, 3) - 1];
    }
    default: return std::nullopt;
  }
}

// Needs both the subtype and a link. An update mail with an empty UpdateUrl is treated as an
// ordinary one, so it gets no update button.
bool IsUpdateMail(const EmailData& mail) {
  return mail.MailSubType == EmailData::kUpdateMail && !mail.UpdateUrl.empty();
}

}  // namespace

// --- Both ---

void EmailDetailWindow::OnInit() {
  HOTFIX(this);
  Bind(GameButton_Delete, "Image_Bg/Rect_Button/GameButton_Delete");
  Bind(GameButton_UpdateTop, "Image_Bg/GameButton_Update");
  OnClick("Image_Bg/GameButton_Close", &EmailDetailWindow::closeUI);
  OnClick(GameButton_Delete, &EmailDetailWindow::Delete);
  OnClick(GameButton_UpdateTop, [this] {
    if (mail_) OpenLink(mail_->UpdateUrl, false);
  });
}

void EmailDetailWindow::OnData() {
  HOTFIX(this);
  mail_ = DataAs<Param>().EmailData;
  // Puts the text back to its start, so that a mail does not open where an earlier one was
  // scrolled to.
  Child("Image_Bg/Rect_Info/ScrollView/Viewport/Content")->SetPosition({0, 0});
}

void EmailDetailWindow::OnOpen() {
  HOTFIX(this);
  if (!mail_) return;
  // A mail in any other state sends nothing when it is opened.
  if (mail_->State == MailState::kUnread) {
    EmailModel::CSModifyMailStateMessage(mail_->MailType, mail_->MailId, MailState::kRead);
  }
  Child<Label>("Image_Bg/Rect_Up/Text_Time")
      ->SetText(TimeHelper::GetDateText3(TimeHelper::JavaLongTimeToDateTime(mail_->CreateTime)));
  const Ref<Label> title = Child<Label>("Image_Bg/Rect_Up/Rect_Title/Text_Title");
  const Ref<Label> text = Child<Label>("Image_Bg/Rect_Info/ScrollView/Viewport/Content/Text_Info");
  title->SetText(mail_->Title);
  text->SetText(mail_->Content);
  Child<Label>("Image_Bg/Rect_Up/Rect_Title/Text_SendBy")->SetText(mail_->SenderDesc);
}

// The flag decides only whether the link is logged; what is logged and opened is the result of
// MailLink, not the url as passed.
void EmailDetailWindow::OpenLink(const std::string& url, bool logs) {
  HOTFIX(this, url, logs);
  const std::string link = MailLink(url);
  if (link.empty()) return;
  if (logs) LogUtil::LogInfo("mail-----------" + link);
  Service<Desktop>().OpenLink(link);
}

// Closes without waiting for an answer to the request, and also when there is no mail to delete.
void EmailDetailWindow::Delete() {
  HOTFIX(this);
  if (mail_)
    EmailModel::CSModifyMailStateMessage(mail_->MailType, mail_->MailId, MailState::kDeleted);
  closeUI();
}

// --- Without attachments ---

void Window_NormalEmailScript::OnInit() {
  HOTFIX(this);
  EmailDetailWindow::OnInit();
  Bind(Text_OK, "Image_Bg/Rect_Button/GameButton_OK/Text_OK");
  OnClick("Image_Bg/Rect_Button/GameButton_OK", &Window_NormalEmailScript::onHandleClickOK);
}

void Window_NormalEmailScript::OnOpen() {
  HOTFIX(this);
  EmailDetailWindow::OnOpen();
  if (!mail_) return;
  const bool updates = IsUpdateMail(*mail_);
  // The top button is for a mail with two links: the main button then opens Url, which leaves
  // UpdateUrl to this one.
  GameButton_UpdateTop->GetNode().SetActive(updates && !mail_->Url.empty());
  // Has to choose in the same order as onHandleClickOK, or the label would not match the click.
  // Url wins: with both links the text is moreinfo, with only an update link it is update, with
  // neither it is ok.
  const char* label = !mail_->Url.empty() ? moreinfo : updates ? update : ok;
  Text_OK->SetText(Tr(label));
  RebuildLayoutNow(*Child("Image_Bg"));
}

void Window_NormalEmailScript::onHandleClickOK() {
  HOTFIX(this);
  if (!mail_) return;
  LogUtil::LogInfo(Format("mail-----------{0}======type====={1}", mail_->Url, mail_->MailSubType));
  if (IsUpdateMail(*mail_)) {
    if (mail_->Url.empty()) return OpenLink(mail_->UpdateUrl, true);
    LogUtil::LogInfo("mail-------type--4--" + mail_->Url);
    return OpenLink(mail_->Url, true);
  }
  // Opening a link leaves the window up; the button closes it only when the mail has no link to
  // open.
  if (!mail_->Url.empty()) return OpenLink(mail_->Url, true);
  closeUI();
}

// --- With attachments ---

void Window_AwardEmailScript::OnInit() {
  HOTFIX(this);
  EmailDetailWindow::OnInit();
  Bind(awardContent, "Image_Bg/Rect_Award/ScrollViewLoop_Award/Viewport/Content");
  Bind(GameButton_Claim, "Image_Bg/Rect_Button/GameButton_Claim");
  Bind(GameButton_MoreInfo, "Image_Bg/Rect_Button/GameButton_MoreInfo");
  Bind(GameButton_UpdateRow, "Image_Bg/Rect_Button/GameButton_Update");
  GameButton_Claim->SetMusicIndex(kClaimSound);
  OnClick(GameButton_Claim, [this] {
    if (mail_) EmailModel::CSReceivingAwardsMessage(mail_->MailType, mail_->MailId);
    closeUI();
  });
  OnClick(GameButton_MoreInfo, [this] {
    if (mail_) OpenLink(mail_->Url, false);
  });
  OnClick(GameButton_UpdateRow, [this] {
    if (mail_) OpenLink(mail_->UpdateUrl, false);
  });
}

void Window_AwardEmailScript::OnOpen() {
  HOTFIX(this);
  EmailDetailWindow::OnOpen();
  if (!mail_) return;
  initAward();
  setButtonState();
  RebuildLayoutNow(*Child("Image_Bg"));
}

void Window_AwardEmailScript::initAward() {
  HOTFIX(this);
  // Each pass adds new cells to the same parent, so those of the mail shown before have to go
  // first.
  awardContent->DestroyChildren();
  // Goods as item cells with their counts, then each unit as it was sent, at its level and rank.
  for (const MailAttachment& each : MailAttachments::Decode(mail_->Reward)) {
    if (const std::optional<IconType> icon = GoodsIcon(each)) {
      const auto card = ItemForBattleResultScript::GetItemForBattleResult(awardContent);
      card->InitUI(ReqBaseData(each.id, each.count, *icon), true);
      card->StartAnimation();
      card->GetNode().SetActive(true);
      continue;
    }
    // A unit gets a card instead of an item cell. InitUI takes a hero or a troop, with null for
    // the other, or an artifact alone.
    const auto card = HeroOrTroopForBattleResult::GetheroOrTroopForBag(awardContent);
    if (each.kind == RewardKind::kHero) {
      const auto hero = std::make_shared<HeroData>();
      hero->InitDataBySn(each.id, each.level, each.rank, 0);
      card->InitUI(hero, nullptr, true);
    } else if (each.kind == RewardKind::kTroop) {
      const auto troop = std::make_shared<TroopData>();
      troop->InitDataByListIDForAwardEmail(each.id, each.level, each.rank);
      card->InitUI(nullptr, troop, true);
    } else {
      // Whatever is neither goods, a hero nor a troop is looked up as an artifact, so a new
      // RewardKind needs its own case before this point.
      const auto artifact = std::make_shared<ArtifactData>();
      artifact->SetArtifactDataBySn(each.id, 0);
      card->InitUI(artifact, true);
    }
    card->StartAnimation();
    card->GetNode().SetActive(true);
  }
}

void Window_AwardEmailScript::setButtonState() {
  HOTFIX(this);
  // Dereferenced without a test because OnOpen returns before this call when there is no mail.
  const EmailData& mail = *mail_;
  const bool update = IsUpdateMail(mail);
  // Claim and Delete are never shown together: the mail can be deleted from here only once its
  // reward is claimed.
  GameButton_Claim->GetNode().SetActive(!mail.IsGetReward);
  GameButton_Delete->GetNode().SetActive(mail.IsGetReward);
  GameButton_MoreInfo->GetNode().SetActive(!mail.Url.empty());
  // An update link gets one of two buttons: at the top when the mail also has a Url, and otherwise
  // in the row, in place of MoreInfo.
  GameButton_UpdateTop->GetNode().SetActive(update && !mail.Url.empty());
  GameButton_UpdateRow->GetNode().SetActive(update && mail.Url.empty());
}

void EmailDetailWindow::closeUI() {
  HOTFIX(this);
  Close();
}
