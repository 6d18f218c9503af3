/*
 * Connects the windows for founding, viewing, applying to and being offered an alliance to the
 * player's data and the server. OnInit binds nodes, OnOpen wires taps and notifications, and the
 * CS calls of AllianceModel carry requests out. Their outcome arrives later as ApplicationCMD
 * notifications, so a tap handler does not wait for an answer. The founding and info windows own
 * panel objects that are no windows themselves and pass each lifecycle step on to them. Trophy
 * requirements are checked in one shared helper, used by the info window and the recommendation
 * alike.
 */
#include "alliance/ui/membership_windows.h"

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_notification_model.h"
#include "alliance/ui/alliance_panels.h"
#include "alliance/ui/alliance_settings_form.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/gem_dialogs.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/base/strings.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/text/input_helpers.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr int kTabSound = 2002;
constexpr float kTipPivot = 0.5F;
// Sizes of the member list's frame. Window_AllianceInfoScript::UpdateView takes the shorter one
// when the join buttons or the war points are shown, and gives the list 130 units more height when
// neither is.
constexpr Vec2 kListWithButtons{937, 800};
constexpr Vec2 kListAlone{937, 930};

AllianceModel& Model() { return AllianceModel::Instance(); }

// Returns true when the player falls short, and by then the error tip has been shown, so a caller
// just stops. Having exactly the required number is enough: with 1000 required, 1000 passes and
// 999 gets the tip.
bool TooFewTrophies(const AllianceInfo& info) {
  if (PlayerModel::Instance().MedalNum() >= info.RequiredTrophies) return false;
  // The key of the dialogs' title would tell the player nothing here.
  TipManager::ShowErrorTip("alliance_join_error_tips_001");
  return true;
}

}  // namespace

// ---- Found or join

Window_AllianceCreatedScript::Window_AllianceCreatedScript() = default;
// Defined here because the header only forward declares the panel classes: destroying the
// unique_ptr members needs the complete types, which the includes above bring in.
Window_AllianceCreatedScript::~Window_AllianceCreatedScript() = default;

void Window_AllianceCreatedScript::OnInit() {
  HOTFIX(this);
  Bind(Toggle_Join, "Rect_Menu/Toggle_Join");
  Bind(Toggle_Create, "Rect_Menu/Toggle_Create");
  Bind(Rect_Join, "Rect_Join");
  Bind(Rect_Create, "Rect_Create");
  Bind(Text_Gem, "Rect_Top/GameButton_Gem/Text_Gem");
  Bind(Text_Cost, "Rect_Create/Footer/Cost/Text_Price");
  SetIcon(Child<Image>("Rect_Top/GameButton_Gem/Image_Gem"), IconType::Token, "icon_resource_gem",
          &NeedUnload());
  // The search and the form are driven by hand: Init here, SetData in OnData, Open in OnOpen and
  // Close in OnClose. A panel left out of one of these steps would fall out of line with the
  // window.
  m_AllianceSearch =
      std::make_unique<AllianceSearchScript>(Rect_Join, WindowType::Window_AllianceCreated);
  form_ = std::make_unique<AllianceSettingsForm>(Child("Rect_Create/Well/Rect_Form"),
                                                 WindowType::Window_AllianceCreated, false);
  m_AllianceSearch->Init();
  form_->Init();
  // Grey while the name is too short; a tap then still says so.
  form_->OnNameLength({this, [this] { UpdateCreateView(); }});
  // Comes after both panels are built and initialised, since InitData already calls into the form.
  InitData();
}

// Puts the form and the tabs back to their starting state, once after binding and again at each
// close, so the next opening begins on the Join tab. The toggles are set silently because their
// change handlers would play the tab sound and run SetMenuState.
void Window_AllianceCreatedScript::InitData() {
  HOTFIX(this);
  form_->InitData();
  Toggle_Join->SetOnSilently(true);
  Toggle_Create->SetOnSilently(false);
}

void Window_AllianceCreatedScript::OnData() {
  HOTFIX(this);
  // The queued AllianceJoin message is dropped as this window comes up, before OnClose has the
  // queue checked again.
  MessageQueueManager::Instance().RemoveMessage(MessageQueueType::AllianceJoin);
  m_AllianceSearch->SetData(Data());
  form_->SetData(Data());
  form_->LoadTables();
}

void Window_AllianceCreatedScript::OnOpen() {
  HOTFIX(this);
  OnClick("Rect_Top/GameButton_Close",
          [] { WindowManager::HideWindow(WindowType::Window_AllianceCreated); });
  OnClick("Rect_Top/GameButton_Gem", [this] {
    TipManager::ShowCommonTip(Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems"),
                              Child("Rect_Top/GameButton_Gem")->WorldPosition() + Vec2{0.7F, -0.7F},
                              kTipPivot, false);
  });
  On(Toggle_Join->on_changed, [this](bool) {
    SoundManager::Instance().PlaySound(kTabSound);
    SetMenuState(MenuType::Join);
  });
  On(Toggle_Create->on_changed, [this](bool) {
    SoundManager::Instance().PlaySound(kTabSound);
    SetMenuState(MenuType::Create);
  });
  OnClick("Rect_Create/Footer/GameButton_Create", &Window_AllianceCreatedScript::OnCreatedClick);
  // A tap on the disabled button takes the same path as one on the enabled button. It is the name
  // check at the top of OnCreatedClick that stops it there.
  On(Child<GameButton>("Rect_Create/Footer/GameButton_Create")->onUnEnableClick(),
     [this] { OnCreatedClick(); });
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_AllianceCreatedScript::UpdateTokenView);
  Listen(ApplicationCMD::ALLIANCE_CREARED, &Window_AllianceCreatedScript::OnCreated);
  Listen(ApplicationCMD::ALLIANCE_JOIN_COMPLETE,
         [] { WindowManager::HideWindow(WindowType::Window_AllianceCreated); });
  m_AllianceSearch->Open();
  form_->Open();
  // Left to the end because it already draws one of the panels and sends the first search.
  SetMenuState(MenuType::Join);
}

void Window_AllianceCreatedScript::OnClose() {
  HOTFIX(this);
  InitData();
  m_AllianceSearch->Close();
  form_->Close();
  MessageQueueManager::Instance().CheckMessageQueue(WindowType::Window_AllianceCreated);
  OnCloseClearRes();
}

// Keeps m_MenuType and the two visible halves in step, so a tab must be changed through here and
// not by setting the field. Every switch to Join also sends a search with an empty text, while a
// switch to Create sends nothing.
void Window_AllianceCreatedScript::SetMenuState(MenuType menu) {
  HOTFIX(this, menu);
  m_MenuType = menu;
  if (menu == MenuType::Create) {
    Rect_Join->SetActive(false);
    Rect_Create->SetActive(true);
  } else if (menu == MenuType::Join) {
    Rect_Join->SetActive(true);
    Rect_Create->SetActive(false);
    AllianceModel::CSLeagueSearch("");
  }
  UpdateView();
}

// Redraws the visible tab only; the other one is redrawn when SetMenuState switches to it. The gem
// count sits above both tabs and is refreshed either way.
void Window_AllianceCreatedScript::UpdateView() {
  HOTFIX(this);
  if (m_MenuType == MenuType::Create) {
    UpdateCreateView();
    form_->UpdateView();
  } else {
    m_AllianceSearch->OnUpdateView();
  }
  UpdateTokenView();
}

// Too few gems colour the price but do not disable the button; only a short name does that. With a
// cost of 500 and 300 gems the price is red and a tap still reaches OnCreatedClick, which answers
// with the dialog about missing gems. With exactly 500 gems the price stays plain.
void Window_AllianceCreatedScript::UpdateCreateView() {
  HOTFIX(this);
  const int cost = AllianceModel::GetAllianceCreateCost();
  const bool short_of = PlayerModel::Instance().Gem() < cost;
  Text_Cost->SetText(short_of ? FormatShown("<color=#f65356>{0}</color>", cost)
                              : NumHelper::WholeNumber(cost));
  Child<GameButton>("Rect_Create/Footer/GameButton_Create")
      ->SetButtonEnable(form_->HasLongEnoughName());
}

void Window_AllianceCreatedScript::UpdateTokenView() {
  HOTFIX(this);
  Text_Gem->SetText(NumHelper::WholeNumber(PlayerModel::Instance().Gem()));
}

// Goes through the name, the gems and the player's confirmation in that order, and sends nothing
// before the last of them.
void Window_AllianceCreatedScript::OnCreatedClick() {
  HOTFIX(this);
  if (!form_->IsNameLongEnough()) return;
  // Collected before the question is asked, so the alliance is founded with what the form held at
  // the tap.
  const AllianceSettings settings = form_->Collect(false);
  const int cost = AllianceModel::GetAllianceCreateCost();
  if (PlayerModel::Instance().Gem() < cost) {
    return ShowNotEnoughGems(ReopenWindow(WindowType::Window_AllianceCreated));
  }
  // The sending closure holds its own copy of the settings and belongs to Owner::Forever(), so it
  // needs nothing of this window when the player confirms. FilterFontSizeTag is applied to the
  // name in the question only; the settings that are sent keep the name as collected.
  ConfirmGemCost(
      cost, {Owner::Forever(), [settings] { AllianceModel::CSCreateLeague(settings, {}); }},
      nullptr, [name = TextUtil::FilterFontSizeTag(settings.name)](int price) {
        // The name is read as one: it ends no line between its words.
        return Tr("alliance_create_gem_question", KeptWhole(name), NumHelper::WholeNumber(price));
      });
}

// Announces the new alliance without closing the window. Closing is the work of the
// ALLIANCE_JOIN_COMPLETE listener.
void Window_AllianceCreatedScript::OnCreated() {
  HOTFIX(this);
  AllianceNotificationModel::ShowOverMainWindow(Tr("alliance_create_completion_desc_001"));
}

// ---- Another alliance

Window_AllianceInfoScript::Window_AllianceInfoScript() = default;
Window_AllianceInfoScript::~Window_AllianceInfoScript() = default;

void Window_AllianceInfoScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Rect_Info, "Rect_Info");
  Bind(Rect_JoinButtons, "Rect_JoinButtons");
  Bind(GameButton_Join, "Rect_JoinButtons/GameButton_Join");
  Bind(GameButton_Apply, "Rect_JoinButtons/GameButton_Apply");
  Bind(Rect_WarPoints, "Rect_WarPoints");
  Bind(Text_WarPoints, "Rect_WarPoints/Text");
  Bind(Rect_Members, "Rect_Members");
  Bind(Rect_NoData, "Rect_NoData");
  Bind(Rect_Searching, "Rect_Searching");
  const int id = WindowType::Window_AllianceInfo;
  m_AllianceInfoScript = std::make_unique<AllianceInfoScript>(Rect_Info, id);
  m_AllianceMemberListScript = std::make_unique<AllianceMemberListScript>(Rect_Members, id);
  m_AllianceInfoScript->Init();
  m_AllianceMemberListScript->Init();
}

void Window_AllianceInfoScript::OnData() {
  HOTFIX(this);
  m_Param = DataOrDefault<Param>();
  Searching();
  // The request goes out while the searching state is on view; the details, members and buttons
  // stay hidden until GET_ALLIANCE_INFO leads to OnInfo.
  AllianceModel::CSGetLeagueInfo(m_Param.AllianceId);
  m_AllianceInfoScript->SetData(Data());
  m_AllianceMemberListScript->SetData(Data());
  // The answer has not been waited for, so this may still be the record of an alliance viewed
  // earlier. OnInfo reads it again before UpdateView draws from it.
  m_AllianceInfo = Model().OtherAllianceInfo();
}

// Sets every node that differs between searching, found and not found, so nothing of an alliance
// viewed before remains visible.
void Window_AllianceInfoScript::Searching() {
  HOTFIX(this);
  Rect_Info->SetActive(false);
  Rect_JoinButtons->SetActive(false);
  Rect_Members->SetActive(false);
  Rect_Searching->SetActive(true);
  Rect_WarPoints->SetActive(false);
  Rect_NoData->SetActive(false);
}

void Window_AllianceInfoScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", &Window_AllianceInfoScript::HideWindow);
  OnClick("GameButton_Confirm", &Window_AllianceInfoScript::HideWindow);
  OnClick(GameButton_Join, &Window_AllianceInfoScript::Join);
  OnClick(GameButton_Apply, &Window_AllianceInfoScript::Apply);
  // Grey for want of trophies, they still say so.
  On(GameButton_Join->onUnEnableClick(), &Window_AllianceInfoScript::Join);
  On(GameButton_Apply->onUnEnableClick(), &Window_AllianceInfoScript::Apply);
  Listen(ApplicationCMD::GET_ALLIANCE_INFO, &Window_AllianceInfoScript::OnInfo);
  // The second half of Apply: once the server allows an application, the window for its text
  // opens. m_AllianceInfo becomes that window's Param, so the request goes to the alliance shown
  // here.
  Listen(ApplicationCMD::ALLIANCE_CAN_REQUEST, [this] {
    WindowMemoryManager::ShowWindow(WindowType::Window_AllianceInfo, Data(),
                                    WindowType::Window_AllianceRequestJoin, m_AllianceInfo);
  });
  Listen(ApplicationCMD::ALLIANCE_JOIN_COMPLETE, &Window_AllianceInfoScript::HideWindow);
  m_AllianceInfoScript->Open();
  m_AllianceMemberListScript->Open();
}

void Window_AllianceInfoScript::OnClose() {
  HOTFIX(this);
  m_AllianceInfoScript->Close();
  m_AllianceMemberListScript->Close();
  OnCloseClearRes();
}

// UpdateView must run before the visibility is set, because it hides Rect_NoData and may show the
// war points without asking whether an alliance was found.
void Window_AllianceInfoScript::OnInfo() {
  HOTFIX(this);
  m_AllianceInfoScript->SetData(Data());
  m_AllianceMemberListScript->SetData(Data());
  m_AllianceInfo = Model().OtherAllianceInfo();
  UpdateView();
  // A record with no members is taken as the answer that no such alliance exists.
  const bool found = m_AllianceInfo.CurMemberNum > 0;
  Rect_Info->SetActive(found);
  Rect_JoinButtons->SetActive(found);
  Rect_Members->SetActive(found);
  Rect_Searching->SetActive(false);
  Rect_NoData->SetActive(!found);
  // A war view has just switched the war points on in UpdateView, so they are taken back when
  // there is no alliance to go with them.
  if (!found) Rect_WarPoints->SetActive(false);
}

void Window_AllianceInfoScript::UpdateView() {
  HOTFIX(this);
  Rect_WarPoints->SetActive(false);
  Rect_NoData->SetActive(false);
  m_AllianceInfoScript->OnUpdateView();
  const bool enough = PlayerModel::Instance().MedalNum() >= m_AllianceInfo.RequiredTrophies;
  // Grey covers more than disabled: a full alliance gets a grey image too, while SetButtonEnable
  // depends on trophies alone. With enough trophies and CurMemberNum at MaxMemberNum, a tap
  // therefore still counts as one on an enabled button.
  const bool grey = !enough || m_AllianceInfo.CurMemberNum >= AllianceInfo::MaxMemberNum;
  for (const Ref<GameButton>& button : {GameButton_Join, GameButton_Apply}) {
    button->SetButtonEnable(enough);
    if (const auto image = button->GetNode().Get<Image>()) image->SetGrey(grey);
  }
  Vec2 frame = kListWithButtons;
  // Tested first, so a view opened from a war offers no way in even to a player without an
  // alliance. The frame stays at the shorter size because the war points are shown.
  if (m_Param.AllianceInfoType == AllianceInfoType::War) {
    GameButton_Join->GetNode().SetActive(false);
    GameButton_Apply->GetNode().SetActive(false);
    Rect_WarPoints->SetActive(true);
    Text_WarPoints->SetText(Tr("alliance_war_total_war_energy_txt", m_Param.Energy));
  } else if (Model().HasLeague()) {
    // OnInfo keeps the parent Rect_JoinButtons active for every alliance found, so a member's
    // buttons have to be hidden one by one.
    GameButton_Join->GetNode().SetActive(false);
    GameButton_Apply->GetNode().SetActive(false);
    frame = kListAlone;
  } else {
    // Exactly one of the two buttons shows. Any type other than Open leads to an application.
    const bool open = m_AllianceInfo.Type == AllianceType::Open;
    GameButton_Join->GetNode().SetActive(open);
    GameButton_Apply->GetNode().SetActive(!open);
  }
  Rect_Members->SetSize(frame);
  m_AllianceMemberListScript->OnUpdateView();
}

void Window_AllianceInfoScript::Join() {
  HOTFIX(this);
  // Greyed taps come here as well, and this check is what gives them their tip. It also keeps the
  // request from being sent.
  if (TooFewTrophies(m_AllianceInfo)) return;
  AllianceModel::CSLeagueRequest(m_AllianceInfo.Id, "");
}

void Window_AllianceInfoScript::Apply() {
  HOTFIX(this);
  if (TooFewTrophies(m_AllianceInfo)) return;
  // Only asks whether an application is allowed; no text has been written at this point.
  AllianceModel::CSCanRequest(m_AllianceInfo.Id);
}

void Window_AllianceInfoScript::HideWindow() {
  HOTFIX(this);
  WindowMemoryManager::HideWindow(WindowType::Window_AllianceInfo);
}

// ---- Applying

void Window_AllianceRequestJoinScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Text_Name, "Text_Name");
  Bind(Input_Content, "Input_Content");
  // The same node carries both the edit box and the component that limits its length, so both are
  // bound by one path.
  Bind(limit_, "Input_Content");
}

void Window_AllianceRequestJoinScript::OnData() {
  HOTFIX(this);
  m_AllianceInfo = DataOrDefault<Param>();
}

void Window_AllianceRequestJoinScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", &Window_AllianceRequestJoinScript::HideWindow);
  OnClick("GameButton_Cancel", &Window_AllianceRequestJoinScript::HideWindow);
  OnClick("GameButton_Send", &Window_AllianceRequestJoinScript::Send);
  // The window closes on this notification and not in Send, so the text stays in the box until the
  // application is known to have gone through.
  Listen(ApplicationCMD::ALLIANCE_REQUEST_COMPLETE, [] {
    HideWindow();
    TipManager::ShowErrorTip("alliance_application_tips_001");
  });
  Text_Name->SetText(m_AllianceInfo.Name);
  // Cleared at each opening, so a text written for one alliance is not offered to the next.
  Input_Content->SetText("");
  // An application shares its length limit with an alliance's description.
  limit_->SetLimitLength(AllianceModel::Limits().AllianceDescMaxLength);
}

void Window_AllianceRequestJoinScript::Send() {
  HOTFIX(this);
  // Only a truly empty box gets the translated default sentence; a text of spaces is sent as it
  // is.
  const std::string& content = Input_Content->Text();
  AllianceModel::CSLeagueRequest(m_AllianceInfo.Id,
                                 content.empty() ? Tr("alliance_request_join_desc_001") : content);
}

void Window_AllianceRequestJoinScript::HideWindow() {
  // The method is static, so there is no instance to hand over.
  HOTFIX(nullptr);
  WindowMemoryManager::HideWindow(WindowType::Window_AllianceRequestJoin);
}

// ---- Recommended

void Window_AllianceRecommend::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Rect_Searching, "Rect_Searching");
  Bind(Image_Bg, "Rect_Flag/Image_Bg");
  Bind(Image_Icon, "Rect_Flag/Image_Bg/Image_Icon");
  Bind(Text_Name, "Text_Name");
  Bind(Text_Desc, "Text_Desc");
}

void Window_AllianceRecommend::OnOpen() {
  HOTFIX(this);
  // Offered while the player had none, it may come only after they joined one.
  if (Model().HasLeague()) return WindowManager::HideWindow(WindowType::Window_AllianceRecommend);
  // Shows a recommendation the model already has without waiting. If it has none, the searching
  // cover goes up and the ALLIANCE_RECOMMEND listener below calls ShowNext again.
  ShowNext();
  OnClick("GameButton_Join", &Window_AllianceRecommend::Join);
  // Grey for an alliance that wants more trophies, it says so and stays.
  On(Child<GameButton>("GameButton_Join")->onUnEnableClick(), [this] {
    // Called for its tip alone, so the result is dropped. Until ShowNext has found an alliance,
    // info is empty and a tap does nothing.
    if (info) TooFewTrophies(*info);
  });
  OnClick("GameButton_Info", [this] {
    if (info) {
      WindowManager::ShowWindow(WindowType::Window_AllianceInfo,
                                AllianceInfoParam{.AllianceId = info->Id});
    }
  });
  OnClick("GameButton_Next", &Window_AllianceRecommend::ShowNext);
  OnClick("GameButton_Close",
          [] { WindowManager::HideWindow(WindowType::Window_AllianceRecommend); });
  Listen(ApplicationCMD::ALLIANCE_RECOMMEND, &Window_AllianceRecommend::ShowNext);
  // Joined through the info it opened, or let in meanwhile: no alliance is offered to a member.
  Listen(ApplicationCMD::ALLIANCE_REFRESH, &Window_AllianceRecommend::LeaveIfJoined);
}

void Window_AllianceRecommend::LeaveIfJoined() {
  HOTFIX(this);
  if (!Model().HasLeague()) return;
  // Must be set before hiding, since OnClose reads it to decide whether to check the message
  // queue.
  touchJoinState = true;
  WindowManager::HideWindow(WindowType::Window_AllianceRecommend);
}

void Window_AllianceRecommend::ShowNext() {
  HOTFIX(this);
  // An empty result leaves info and the labels on the previous alliance and only raises the
  // searching cover, which the next successful call takes away.
  const std::optional<AllianceInfo> next = Model().GetRecommendLeagueInfo();
  if (!next) return Rect_Searching->SetActive(true);
  info = next;
  Rect_Searching->SetActive(false);
  Child<GameButton>("GameButton_Join")
      ->SetButtonEnable(PlayerModel::Instance().MedalNum() >= info->RequiredTrophies);
  Text_Desc->SetText(info->Desc);
  Text_Name->SetText(info->Name);
  // The two halves of the flag fall back separately, each to a fixed icon. Without that, an
  // alliance lacking one sprite would keep that half of the flag shown before it.
  const auto background = info->IconBgSprite();
  if (background) {
    Image_Bg->SetSprite(background);
  } else {
    SetIcon(Image_Bg, IconType::Alliance, "Ui_alliance_icon_001", &NeedUnload());
  }
  const auto symbol = info->IconSprite();
  if (symbol) {
    Image_Icon->SetSprite(symbol);
  } else {
    SetIcon(Image_Icon, IconType::Alliance, "Ui_alliance_icon_032", &NeedUnload());
  }
}

void Window_AllianceRecommend::Join() {
  HOTFIX(this);
  // Set whether or not a request follows: any use of the Join button keeps OnClose from checking
  // the message queue.
  touchJoinState = true;
  // The trophies are compared again at the tap, as the count may have changed since ShowNext set
  // the button. The window closes in either case.
  if (info && !TooFewTrophies(*info)) AllianceModel::CSLeagueRequest(info->Id, "");
  WindowManager::HideWindow(WindowType::Window_AllianceRecommend);
}

void Window_AllianceRecommend::OnClose() {
  HOTFIX(this);
  // The queue is checked only after the offer was turned down, and only on the home screen with no
  // guide running and no other window current, so a queued message does not cut into something
  // else.
  if (!touchJoinState && !IsGuideRunning() && ScreenManager::IsOpen(ScreenType::HOME_SCREEN) &&
      WindowManager::CurrentWindow() == WindowNavigator::kNone) {
    MessageQueueManager::Instance().CheckMessageQueue(0);
  }
  // Cleared after the test above, so that one join does not silence the queue check at later
  // closings.
  touchJoinState = false;
  OnCloseClearRes();
}
