/*
 * Runs the mail window and its three pages: messages, community links and invitations. The update
 * signal of EmailModel leads to refreshUI, which rebuilds the sorted list in emailDatas and then
 * the message rows, and leaves the other two pages alone. initInviteUI lays out the invitation
 * page by the player's level and by whether someone invited them: rewards for inviting, a field
 * for a code, or the invitee's own reward. A submitted code goes to the SDK, and the two
 * INVITE_INFO messages, heard from OnOpen on, show a refusal or lay that page out again.
 */
#include "social/ui/mail/mail_window.h"

#include <algorithm>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/config_extend.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_game_social.h"
#include "config/tables/conf_invite_reward.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/switch_constants.h"
#include "engine/base/format.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "items/ui/award_item.h"
#include "platform/analytics/data_collection_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "social/model/email_model.h"
#include "social/model/invite_model.h"
#include "social/ui/chat/chat_window.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/text_util.h"
#include "util/time_helper.h"

namespace {

constexpr int kDaysShown = 30;
// The theme's colour of what went wrong: a refused code does not read as an accepted one.
constexpr Color kInviteRefusedColor = Color::FromRgb(0xFF7A6E);
constexpr int kInviteGuideStep = 1070003;
constexpr int kInviterRewards = 1;
constexpr int kInviteTabOpened = 430012;
constexpr int kInviteShared = 430013;
constexpr int kInviteCodeSent = 430009;
constexpr int kLevelTooHigh = 1052;
constexpr int kWrongCodes[] = {638, 639, 640};
// A reward of the invitations shows a unit as it arrives, and an avatar's tip a little above it.
constexpr RewardTap kInviteRewardTap{.avatar_tip_y = 0.4F};

// The level from which a player may invite others; 10 when the constants table has no such row.
int InviteOpenLevel() {
  return ConfConstants::Get("INVITE_OPEN_LEVEL") ? ConfigExtend::GetInteger("INVITE_OPEN_LEVEL")
                                                 : 10;
}
// The level at which a player can no longer enter a code; 5 when the constants table has no such
// row.
int BeInvitedLevelLimit() {
  return ConfConstants::Get("BE_INVITED_LEVEL_LIMIT")
             ? ConfigExtend::GetInteger("BE_INVITED_LEVEL_LIMIT")
             : 5;
}
// Only the exact text "1" closes invitations; a switch with another value leaves them open.
bool InvitesClosed() {
  return ApplicationModel::Instance().GetSwitch(SwitchConstants::INVITE_FUNCTION_CLOSE) == "1";
}

// A Ref<Node> takes this overload because a plain function wins over a template on an equal match;
// the template below is for components, which are shown or hidden through their node.
void SetShown(const Ref<Node>& node, bool shown) { node->SetActive(shown); }
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  part->GetNode().SetActive(shown);
}

}  // namespace

// --- A mail's row ---

void EmailItemScript::OnStart() {
  HOTFIX(this);
  GetNode().Require<GameButton>()->AddListener({this, [this](GameButton&) { Open(); }});
}

void EmailItemScript::InitUI(std::shared_ptr<EmailData> mail) {
  HOTFIX(this, mail);
  mail_ = std::move(mail);
  const EmailData& data = *mail_;
  // The mark for a new mail depends on the state alone, while the three icons also weigh the
  // gifts. An unread mail with unclaimed gifts shows this mark and the award icon; an unread mail
  // without gifts shows this mark and the closed icon.
  SetShown(Rect_New, data.State == MailState::kUnread);
  // Once its gifts are claimed, a mail shows as one that was read.
  const bool gifts = data.HasReward() && !data.IsGetReward;
  const bool read = data.State == MailState::kRead || (data.HasReward() && data.IsGetReward);
  // At most one of the three icons is on. Unclaimed gifts come first, even when the mail was read;
  // then the open icon, and the closed one only for an unread mail without gifts.
  SetShown(Image_Award, gifts);
  SetShown(Image_OpenIcon, read && !gifts);
  SetShown(Image_CloseIcon, data.State == MailState::kUnread && !read && !gifts);
  // Rich text is off here and for the content below, so markup in a mail shows as typed, and
  // cutting the content short cannot split a tag that would be interpreted.
  Text_Title->SetRich(false);
  Text_Title->SetText(data.Title);
  const DateTime expiry = TimeHelper::JavaLongTimeToDateTime(data.InvalidTimer);
  const TimeSpan left = expiry - PlayerInfoModel::Instance().ServerTime();
  // The expiry is shown only when it is near: with Days() at 29 the label appears, at 30 it is
  // hidden. The time left is counted from the server's clock, not the device's.
  SetShown(Text_Time, left.Days() < kDaysShown);
  if (left.Days() < kDaysShown) {
    Text_Time->SetText(Tr("mail_main_panel_desc_002", TimeHelper::GetDateText5(expiry)));
  }
  Text_Info->SetRich(false);
  Text_Info->SetText(TextUtil::StringTruncat(data.Content, kContentShown, "..."));
  Text_SendBy->SetText(data.SenderDesc);
}

// The window depends on whether the mail came with a reward, claimed or not, so a claimed mail
// still opens in the award window, where it can be deleted. A row that was not filled yet ignores
// the tap.
void EmailItemScript::Open() {
  HOTFIX(this);
  if (!mail_) return;
  const EmailDetailParam param{mail_};
  WindowManager::ShowWindow(
      mail_->HasReward() ? WindowType::Window_AwardEmail : WindowType::Window_NormalEmail, param);
}

void EmailItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_New", Rect_New);
  fields("Image_Award", Image_Award);
  fields("Image_OpenIcon", Image_OpenIcon);
  fields("Image_CloseIcon", Image_CloseIcon);
  fields("Text_Time", Text_Time);
  fields("Text_Title", Text_Title);
  fields("Text_Info", Text_Info);
  fields("Text_SendBy", Text_SendBy);
}

// --- A community link ---

Ref<SocialItemScript> SocialItemScript::GetSocialItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  const Ref<Node> row = InstantiateUI(GameUINames::SocialItem, parent);
  // Null when the row could not be instantiated; initSocialUI skips such an entry.
  return row ? row->Require<SocialItemScript>() : nullptr;
}

void SocialItemScript::OnStart() {
  HOTFIX(this);
  // The link is read at the tap, not when the listener is added, so a row that is filled again
  // opens its newest link.
  GetNode().Require<GameButton>()->AddListener(
      {this, [this](GameButton&) { Service<Desktop>().OpenLink(link_); }});
}

void SocialItemScript::InitUI(const ConfGameSocial& row) {
  HOTFIX(this, row);
  link_ = row.link;
  Text_Name->SetText(Tr(row.btnName));
  SetIcon(Image_Icon, IconType::Setting, row.image);
}

void SocialItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("Image_Icon", Image_Icon);
}

// --- An invitation reward ---

void InviteRewardItem::SetItemData(const ConfInviteReward& row, int index, bool isInvite) {
  HOTFIX(this, row, index, isInvite);
  const InviteModel& invites = InviteModel::Instance();
  // In the inviter's list, the rows below inviteRewardIndex are covered: with an index of 2, rows
  // 0 and 1 are covered and row 2 is not. For the invitee's single reward the row index plays no
  // part.
  cover->SetActive(isInvite ? index < invites.inviteRewardIndex
                            : invites.introducerRewardIndex > 0);
  // Rows are filled more than once, so old cells go first. When the drop is missing, the grid
  // stays empty and the level text is left as it was.
  grid->DestroyChildren();
  const auto drop = ConfDrops::Get(row.Dropindex);
  if (!drop) return;
  for (const InviteRewardCell& each : InviteRewardCell::Of(*drop)) {
    const Ref<Node> copy = cell->Clone(grid);
    copy->SetActive(true);
    const Ref<AwardItemScript1> reward = copy->Require<AwardItemScript1>();
    reward->SetItemData(each.kind, each.id, each.count);
    reward->SetTap(kInviteRewardTap);
  }
  // The number is part of the text's key, so an inviteNum of 3 asks for
  // "Mail.Sub.title.friendsNum3"; each number used in the table needs its own text. The label is
  // optional in Describe, hence the test.
  if (level) level->SetText(Tr("Mail.Sub.title.friendsNum" + std::to_string(row.inviteNum)));
}

void InviteRewardItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("cover", cover);
  fields("Content", grid);
  fields("Cell", cell);
  fields.Optional("Text_Level", level);
}

// --- The window ---

void Window_EmailScript::OnInit() {
  HOTFIX(this);
  inviteRewardsArray.clear();
  for (const ConfInviteReward& row : ConfInviteReward::array()) {
    // Keeps pointers to the table's rows, which must stay valid as long as the window uses them.
    // Table order matters, since a row's position here is compared with inviteRewardIndex to
    // decide whether it is covered.
    if (row.invitetype == kInviterRewards) inviteRewardsArray.push_back(&row);
  }
  Bind(ScrollViewLoop_EmailList, "Rect_Messages/ScrollViewLoop_EmailList");
  Bind(Text_NoData, "Rect_Messages/Text_NoData");
  Bind(Rect_Messages, "Rect_Messages");
  Bind(Rect_Social, "Rect_Social");
  Bind(Toggle_Messages, "Rect_Top/Toggle_Group/Viewport/Content/Toggle_Messages");
  Bind(Toggle_Social, "Rect_Top/Toggle_Group/Viewport/Content/Toggle_Social");
  Bind(Toggle_Invite, "Rect_Top/Toggle_Group/Viewport/Content/Toggle_Invite");
  Bind(Rect_Invite, "Rect_Invite");
  Bind(inviteList, "Rect_Invite/ScrollView");
  Bind(rewardContent, "Rect_Invite/ScrollView/Viewport/Reward_Content");
  Bind(darkBottom, "Rect_Invite/ScrollView/Viewport/Image (1)");
  Bind(tipButton, "Rect_Invite/top/GameButton_tip");
  Bind(subTitle, "Rect_Invite/top/sub_title");
  Bind(inviteLevel, "Rect_Invite/sub_text/invite_level");
  Bind(inviteNum, "Rect_Invite/sub_text/invite_num");
  Bind(validInvite, "Rect_Invite/sub_text/valid_invite");
  // Has to be read before SetInviteStatus first tints the label, or the refused colour could be
  // taken for the normal one.
  invite_accepted_color_ = validInvite->Tint();
  Bind(bottom, "Rect_Invite/bottom");
  Bind(inviteButton, "Rect_Invite/bottom/GameButton_Invite");
  Bind(sendButton, "Rect_Invite/bottom/gameButton_Send");
  // The chat's send lock serves the code button as well; OnSubmit starts it after each code that
  // is sent.
  sendLock = sendButton->GetNode().Require<ChatSendScript>();
  Bind(inputField, "Rect_Invite/bottom/inputField");

  OnClick("Rect_Top/GameButton_Close", &UIWindow::Close);
  // Starts with no rows; initInviteUI sets the count once it knows that the player may invite
  // others. An index outside the array gives no row.
  inviteList->Init(0, Handle<Ref<Node>(int)>([this](int index) -> Ref<Node> {
                     if (index < 0 || index >= std::ssize(inviteRewardsArray)) return nullptr;
                     const Ref<InviteRewardItem> row =
                         inviteList->NewRow<InviteRewardItem>("InviteRewardItem");
                     row->SetItemData(*inviteRewardsArray[index], index, true);
                     return Ref<Node>(row->GetNode());
                   }));
  OnClick(tipButton, &Window_EmailScript::OnTipClick);
  OnClick(sendButton, &Window_EmailScript::OnSubmit);
  OnClick(inviteButton, &Window_EmailScript::OnInvite);
  On(inputField->on_edit_ended, [this](const std::string&) { UpdateSendBtnStatus(); });
  On(inputField->on_changed, [this](const std::string&) { UpdateSendBtnStatus(); });
  On(Toggle_Invite->on_changed, &Window_EmailScript::OnInviteValueChange);
  On(Toggle_Messages->on_changed, [this](bool on) { Rect_Messages->SetActive(on); });
  On(Toggle_Social->on_changed, [this](bool on) { Rect_Social->SetActive(on); });
  OnClick(Toggle_Invite, &Window_EmailScript::OnInviteBtnClick);
  Child("Rect_Invite/bottom/GameButton_Invite/icon_and")->SetActive(true);
  Child("Rect_Invite/bottom/GameButton_Invite/icon_ios")->SetActive(false);
}

void Window_EmailScript::OnData() {
  HOTFIX(this);
  param = DataOrDefault<Param>();
  // Each update sorts and fills the list again. The first initData below is needed before OnOpen,
  // whose initMessageUI already reads emailDatas.
  EmailModel::Instance().UpDateData.Add(BindingOwner(), [this] { refreshUI(); });
  initData();
}

void Window_EmailScript::initData() {
  HOTFIX(this);
  // Newest first; mails sent at one moment keep the order in which they came, so that reading one
  // moves no row.
  emailDatas = EmailModel::Instance().GetMailsInArrivalOrder();
  // With creation times 5, 9 and 5 in order of arrival, the result is 9, then the first 5, then
  // the second.
  std::ranges::stable_sort(emailDatas, std::greater<>(), &EmailData::CreateTime);
}

void Window_EmailScript::OnOpen() {
  HOTFIX(this);
  const bool closed = InvitesClosed();
  // While invitations are closed the toggle is disabled and cannot be switched; OnInviteBtnClick
  // then tells the player why.
  Toggle_Invite->GetNode().Require<GameButton>()->SetButtonEnable(!closed);
  Toggle_Invite->SetInteractable(!closed);
  // The panes follow their toggles only when those change, so each pane is matched to its toggle's
  // state once at opening.
  Rect_Messages->SetActive(Toggle_Messages->IsOn());
  Rect_Social->SetActive(Toggle_Social->IsOn());
  Rect_Invite->SetActive(Toggle_Invite->IsOn());
  initMessageUI(true);
  initSocialUI();
  initInviteUI();
  // Comes after the page is filled, since turning the toggle on leads to OnInviteValueChange,
  // which shows the page.
  if (param.type == EmailParam::kInviteTab) Toggle_Invite->SetOn(true);
  GuideFacts::Instance().Add(kInviteGuideStep, Toggle_Invite->GetNode());
  Listen<int>(ApplicationCMD::INVITE_INFO_FAILED, &Window_EmailScript::ChangeInviteTextState);
  Listen(ApplicationCMD::INVITE_INFO_SUCCESS, &Window_EmailScript::ChangeInviteSuccess);
}

void Window_EmailScript::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(kInviteGuideStep);
  Dispose();
}

void Window_EmailScript::refreshUI() {
  HOTFIX(this);
  initData();
  initMessageUI(false);
}

void Window_EmailScript::initMessageUI(bool isResetList) {
  HOTFIX(this, isResetList);
  Text_NoData->SetActive(emailDatas.empty());
  // The callback looks the mail up by index when a row is filled, so the count set here must match
  // emailDatas. That is why refreshUI calls initData and this method together. A refresh keeps the
  // scroll position; opening starts at the top.
  ScrollViewLoop_EmailList->SetItems<EmailItemScript>(
      static_cast<int>(emailDatas.size()),
      {this, [this](int index, EmailItemScript& row) { row.InitUI(emailDatas.at(index)); }},
      isResetList ? ScrollViewLoop::Place::kStart : ScrollViewLoop::Place::kKeep);
}

void Window_EmailScript::initSocialUI() {
  HOTFIX(this);
  const auto rows = ConfGameSocial::array();
  int position = 0;
  // Rows already under the parent are filled again by position before new ones are made: with 2
  // children and 3 links, the first two are reused and one is created. Opening the window again
  // therefore adds no duplicates. The position advances only when there was a row to fill.
  for (const ConfGameSocial& row : rows) {
    Ref<SocialItemScript> item;
    if (position < Rect_Social->ChildCount()) {
      item = Rect_Social->ChildAt(position)->Require<SocialItemScript>();
    } else {
      item = SocialItemScript::GetSocialItem(Rect_Social);
    }
    if (!item) continue;
    item->InitUI(row);
    item->GetNode().SetActive(true);
    ++position;
  }
}

// The two layouts exclude each other: the invite button with the list of rewards, or the code
// field with its send button and the invitee's block. The description is switched on again here
// because it belongs to every state of the second layout.
void Window_EmailScript::SetLayout(bool invite_layout) {
  HOTFIX(this, invite_layout);
  SetShown(inviteButton, invite_layout);
  SetShown(sendButton, !invite_layout);
  SetShown(inputField, !invite_layout);
  SetShown(inviteList->Content(), invite_layout);
  rewardContent->SetActive(!invite_layout);
  if (!invite_layout) rewardContent->Child("desc")->SetActive(true);
}

// Picks one of four states. With the fallback levels 10 and 5, a player at level 12 sees the
// inviter's list. Below 10, one who was invited sees their reward; one who was not can enter a
// code at level 3, but at level 7 is only told when they may invite others. Each branch sets the
// parts it shows and hides, because the method runs again after a code is accepted.
void Window_EmailScript::initInviteUI() {
  HOTFIX(this);
  const int level = PlayerModel::Instance().Level();
  const int open_level = InviteOpenLevel();
  const int limit = BeInvitedLevelLimit();
  const auto request_row = ConfConstants::Get("INVITE_REWARD_LEVEL_REQUEST");
  const std::string request = request_row ? request_row->value : "";
  const InviteModel& invites = InviteModel::Instance();
  const bool has_inviter = invites.HasIntroducer();
  const Ref<Label> desc = rewardContent->Child<Label>("desc");
  const Ref<Label> reward_title = rewardContent->Child<Label>("reward_title");
  const Ref<Label> reward_other = rewardContent->Child<Label>("reward_other");
  // Hides the reward's parts and leaves the description, the one text that a player without an
  // inviter still gets.
  const auto hide_block = [&] {
    for (const char* part : {"Image", "reward_title", "Content", "cover", "reward_other"}) {
      rewardContent->Child(part)->SetActive(false);
    }
  };

  if (level >= open_level) {
    subTitle->SetText(Tr("Mail.invites.subdescription"));
    SetShown(inviteNum, true);
    SetShown(inviteLevel, true);
    SetShown(validInvite, false);
    bottom->SetActive(true);
    SetLayout(true);
    inviteList->SetCount(static_cast<int>(inviteRewardsArray.size()));
    inviteList->Refresh();
    inviteLevel->SetText(request_row ? Tr("Mail.Sub.total_successful_invites.disclaimer", request)
                                     : "");
    inviteNum->SetText(Tr("Mail.Sub.total_successful_invites", invites.inviteNum));
    return;
  }
  subTitle->SetText(Tr("Mail.invites.receiver.subtitle"));
  SetShown(inviteNum, false);
  SetShown(inviteLevel, false);
  SetShown(validInvite, true);
  SetLayout(false);
  if (!has_inviter) {
    hide_block();
    UpdateSendBtnStatus();
    // Past the level of invitees, with nobody who invited them, a player has accepted nothing and
    // can enter no code; what is left to tell is when they may invite others.
    const bool may_enter = level < limit;
    // Replaces the invitee's subtitle that was set above for both cases.
    if (!may_enter) subTitle->SetText(Tr("Mail.invites.subdescription"));
    SetInviteStatus(Tr(may_enter ? "Mail.inviteRSatus.noinvite" : "Mail.inviteRSatus.leveltoohigh"),
                    !may_enter);
    desc->SetText(may_enter ? Tr("Mail.inviteRSatusDisp.noinvite", request)
                            : Tr("Mail.inviteRSatusDisp.invitelater", limit, open_level));
    bottom->SetActive(may_enter);
    darkBottom->SetActive(may_enter);
    return;
  }
  SetInviteStatus(Tr("Mail.inviteRSatus.validinvite"), false);
  bottom->SetActive(false);
  darkBottom->SetActive(false);
  reward_title->SetText(Tr("Mail.invites.RExp_to_collect_rewards", limit));
  ShowIntroducerReward(limit, request);
  // The hint about unlocking invitations shows only from the limit on: at a limit of 5, a player
  // at level 4 does not see it.
  reward_other->GetNode().SetActive(level >= limit);
  if (level >= limit) reward_other->SetText(Tr("Mail.invites.RExp_to_unlock_invites.tip", limit));
}

void Window_EmailScript::ShowIntroducerReward(int level_limit, const std::string& request) {
  HOTFIX(this, level_limit, request);
  const InviteModel& invites = InviteModel::Instance();
  // Switched on one by one because hide_block may have hidden them before, when the player had no
  // inviter yet.
  rewardContent->Child("Image")->SetActive(true);
  rewardContent->Child("reward_title")->SetActive(true);
  if (const auto row = ConfInviteReward::Get(InviteModel::kInviteeRewardSn)) {
    rewardContent->Require<InviteRewardItem>()->SetItemData(*row, InviteModel::kInviteeRewardSn,
                                                            false);
  }
  rewardContent->Child("Content")->SetActive(true);
  const Ref<Label> desc = rewardContent->Child<Label>("desc");
  const bool taken = invites.introducerRewardIndex >= 1;
  // Set outside the lookup above, so the cover is right even when the table has no row for the
  // invitee's reward.
  rewardContent->Child("cover")->SetActive(taken);
  SetInviteStatus(Tr(taken ? "Mail.inviteRSatus.rewardsclaimed" : "Mail.inviteRSatus.validinvite"),
                  false);
  // Escaped once for both texts; the one for an unclaimed reward uses the name twice.
  const std::string name = EscapeMarkup(invites.introducerName);
  desc->SetText(
      taken ? Tr("Mail.inviteRSatusDisp.rewardsclaimed", level_limit, name, request)
            : Tr("Mail.inviteRSatusDisp.validationsuccess", name, level_limit, name, request));
}

void Window_EmailScript::OnInviteValueChange(bool isOn) {
  HOTFIX(this, isOn);
  LogUtil::LogInfo(Format("OnInviteValueChange========{0}", isOn));
  Rect_Invite->SetActive(isOn);
  // Switching away only hides the page; the guide step and the analytics event belong to opening
  // it.
  if (!isOn) return;
  GuideFacts::Instance().NextIfGuide();
  DataCollectionManager::Instance().LoadInviteCollection(kInviteTabOpened);
}

void Window_EmailScript::OnInviteBtnClick() {
  HOTFIX(this);
  // While invitations are open there is nothing to do here, as the page is shown by the toggle's
  // change signal. The tap matters only when the toggle cannot switch.
  if (!InvitesClosed()) return;
  TipManager::ShowCommonTip(Tr("Mail.invites"), Tr("chapter_unlock_coming"),
                            Toggle_Invite->GetNode().WorldPosition() - Vec2{0, 0.8F}, 0.5F, false);
}

void Window_EmailScript::OnInvite() {
  HOTFIX(this);
  DataCollectionManager::Instance().LoadInviteCollection(kInviteShared);
  SDKManager::Instance().GetInviteCode();
}

void Window_EmailScript::UpdateSendBtnStatus() {
  HOTFIX(this);
  sendButton->SetButtonEnable(!inputField->Text().empty());
}

void Window_EmailScript::OnSubmit() {
  HOTFIX(this);
  // The button is enabled by any character, spaces included, but the code is trimmed first, so a
  // field of spaces sends nothing.
  const std::string code(Trim(inputField->Text()));
  if (code.empty()) return;
  PlayerModel& player = PlayerModel::Instance();
  DataCollectionManager::Instance().LoadInviteCollection(kInviteCodeSent, code, player.Level());
  // The code is stored and the button locked before the SDK is asked, so both are in place
  // whenever an answer arrives.
  player.SetInviteCode(code);
  sendLock->StartInvoke(code);
  SDKManager::Instance().CheckInviteInfo(code);
}

// Sets text and colour together, so that the colour of an earlier refusal does not stay on a later
// message.
void Window_EmailScript::SetInviteStatus(const std::string& text, bool refused) {
  HOTFIX(this, text, refused);
  validInvite->SetText(text);
  validInvite->SetTint(refused ? kInviteRefusedColor : invite_accepted_color_);
}

// Sorts a refusal into three cases: 638 to 640 read as a wrong code, 1052 as a level that is too
// high, and another code clears both texts. The button is enabled first in each case, so the
// player can try again, and the code is logged in each case too.
void Window_EmailScript::ChangeInviteTextState(int code) {
  HOTFIX(this, code);
  sendButton->SetButtonEnable(true);
  const auto request_row = ConfConstants::Get("INVITE_REWARD_LEVEL_REQUEST");
  const Ref<Label> desc = rewardContent->Child<Label>("desc");
  if (std::ranges::count(kWrongCodes, code) > 0) {
    SetInviteStatus(Tr("Mail.inviteRSatus.wronginvite"), true);
    desc->SetText(Tr("Mail.inviteRSatusDisp.wronginvite", request_row ? request_row->value : ""));
  } else if (code == kLevelTooHigh) {
    SetInviteStatus(Tr("Mail.inviteRSatus.leveltoohigh"), true);
    desc->SetText(Tr("Mail.inviteRSatusDisp.leveltoohigh"));
  } else {
    SetInviteStatus("", false);
    desc->SetText("");
  }
  LogUtil::LogError(Format("ChangeInviteTextState state====={0}", code));
}

void Window_EmailScript::ChangeInviteSuccess() {
  HOTFIX(this);
  if (sendButton) sendButton->SetButtonEnable(true);
  // Lays the whole page out again instead of patching it: once the model knows who invited the
  // player, the code field gives way to the reward.
  initInviteUI();
}

void Window_EmailScript::OnTipClick() {
  HOTFIX(this);
  const auto request_row = ConfConstants::Get("INVITE_REWARD_LEVEL_REQUEST");
  // Without the row there is no level to name, so the text is asked for with no arguments at all,
  // the invitee limit included.
  const std::string text =
      request_row ? Tr("Mail.invites.info_tips", request_row->value, BeInvitedLevelLimit())
                  : Tr("Mail.invites.info_tips");
  TipManager::ShowSummonTip(Tr("Invite_title"), text, "", "", "", "",
                            tipButton->GetNode().WorldPosition() + Vec2{-0.4F, -2.0F}, 0.5F);
}
