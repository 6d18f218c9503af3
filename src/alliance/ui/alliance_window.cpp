/*
 * Switches the alliance window between its tabs and passes its life cycle on to the panels built
 * on its areas. OnInit builds them, OnData hands them the payload, OnOpen opens them and attaches
 * the handlers, and OnClose closes them. A tab that is switched on leads to SetMenuState, which
 * stores the menu type, shows that tab's areas and has UpdateView refresh their panels. The stored
 * type also decides which energy is shown and which tab the player returns to from the chat or the
 * leaderboard.
 */
#include "alliance/ui/alliance_window.h"

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_notification_model.h"
#include "alliance/ui/alliance_chat.h"
#include "alliance/ui/alliance_panels.h"
#include "alliance/ui/titans_panel.h"
#include "alliance/war/model/alliance_war_data.h"
#include "alliance/war/ui/war_tab.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/raid_params.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "player/model/player_model.h"
#include "protocol/chat.pb.h"
#include "script/hot_fix.h"
#include "social/model/new_chat_model.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr float kTipPivot = 0.5F;
constexpr int kAllianceChannel = 2;

AllianceModel& Model() { return AllianceModel::Instance(); }

// AreasOf fills this by position, so the order of the fields matters: {true, true, false, false,
// true, false} shows info, members and chat.
struct Areas {
  bool info, members, titans, war, chat, alliances;
};

Areas AreasOf(AllianceMenuType menu) {
  switch (menu) {
    case AllianceMenuType::Members: return {true, true, false, false, true, false};
    case AllianceMenuType::Titans: return {true, false, true, false, true, false};
    case AllianceMenuType::War: return {true, false, false, true, true, false};
    case AllianceMenuType::Alliances: return {false, false, false, false, false, true};
  }
  // Reached only by a value outside the enumerators, and hides everything; SetMenuState checks the
  // range before it asks.
  return {};
}

}  // namespace

Window_AllianceScript::Window_AllianceScript() = default;
// Defined here, where the panels' headers are included, because destroying a unique_ptr needs the
// complete type.
Window_AllianceScript::~Window_AllianceScript() = default;

void Window_AllianceScript::OnInit() {
  HOTFIX(this);
  for (int tab = 0; tab < std::ssize(tabs_); ++tab) {
    // Tab 0 is the node Item1 and the menu type with value 1. The same shift by one applies
    // wherever a tab is turned into a menu type or back.
    tabs_[tab] = Child<Toggle>(fmt::format("Rect_Top/Toggle_Menu/Content/Item{}", tab + 1));
  }
  // The war tab opens only past its gate, so a tap must not switch it on by itself.
  tabs_[2]->SetInteractable(false);
  Bind(Rect_BossEnergy, "Rect_Top/Rect_BossEnergy");
  Bind(Image_BossEnergy, "Rect_Top/Rect_BossEnergy/Image_BossEnergy");
  Bind(Text_BossEnergyNum, "Rect_Top/Rect_BossEnergy/Image_BossEnergyBg/Text_BossEnergyNum");
  Bind(OptionButton, "Image_Bg2/OptionButton");
  Bind(Num, "Image_Bg2/OptionButton/Num");
  Bind(Text_Num, "Image_Bg2/OptionButton/Num/Text");
  Bind(Rect_Info, "Rect_Info");
  Bind(Rect_Members, "Rect_Members");
  Bind(Rect_Titans, "Rect_Titans");
  Bind(Rect_War, "Rect_War");
  Bind(Rect_Chat, "Rect_Chat");
  Bind(Rect_Alliances, "Rect_Alliances");
  Bind(chat_list_, "Rect_Chat/Scroll View");
  Bind(chat_dot_, "Rect_Chat/RedDotItem");
  Bind(war_dot_, "Rect_Top/Toggle_Menu/Content/Item3/RedDotItem");

  const int id = WindowType::Window_Alliance;
  info_ = std::make_unique<AllianceInfoScript>(Rect_Info, id);
  members_ = std::make_unique<AllianceMemberListScript>(Rect_Members, id);
  titans_ = std::make_unique<AllianceTitansScript>(Rect_Titans, id);
  search_ = std::make_unique<AllianceSearchScript>(Rect_Alliances, id);
  war_ = std::make_unique<AllianceWarsScript>(Rect_War, id);
  RedDotManager::Instance().AddPoint(RedDotType::AllianceChat, chat_dot_);
  // Gives the window a tab to start on; OnData replaces it when the payload names another.
  SelectToggle(MenuType::Members);
  for (const Ref<Node>& area :
       {Rect_Info, Rect_Members, Rect_Titans, Rect_War, Rect_Chat, Rect_Alliances}) {
    // All areas are on while the panels initialise. SetMenuState later hides those that the chosen
    // tab does not use.
    area->SetActive(true);
  }
  info_->Init();
  members_->Init();
  titans_->Init();
  war_->Init();
  search_->Init();
  chat_list_->Init(0, Handle<Ref<Node>(int)>([this](int index) -> Ref<Node> {
                     const auto& lines = NewChatModel::Instance().allianceChatList;
                     // The row reads the model's live list, which can be shorter than the count
                     // last given to the view, so the index is checked each time.
                     if (index < 0 || index >= std::ssize(lines)) return nullptr;
                     const Ref<Node> row = chat_list_->NewRow("Item");
                     row->Require<AllianceChatItem>()->SetItemData(lines[index], index);
                     return row;
                   }));
  // The player does not scroll this list: UpdateChat keeps it at the newest line, and a tap on the
  // area opens the full chat.
  chat_list_->SetDraggable(false);
}

// Lights a tab and stores it without raising on_changed, so no area changes and no search is sent.
// Showing the tab takes a call to SetMenuState.
void Window_AllianceScript::SelectToggle(MenuType menu) {
  HOTFIX(this, menu);
  for (int tab = 0; tab < std::ssize(tabs_); ++tab) {
    tabs_[tab]->SetOnSilently(tab + 1 == static_cast<int>(menu));
  }
  m_MenuType = menu;
}

void Window_AllianceScript::OnData() {
  HOTFIX(this);
  MessageQueueManager::Instance().CheckMessageQueue(MessageQueueType::AllianceJoin);
  // A payload of another type, or none, leaves the tab chosen before.
  if (const Param* param = Data().If<Param>()) SelectToggle(param->MenuType);
  UpdateData();
  info_->SetData(Data());
  members_->SetData(Data());
  titans_->SetData(Data());
  war_->SetData(Data());
  search_->SetData(Data());
  // Shown again while open, the window turns to the tab it lights.
  if (IsOpen()) SetMenuState(m_MenuType);
}

void Window_AllianceScript::OnOpen() {
  HOTFIX(this);
  OnClick("Rect_Top/GameButton_Close", &Window_AllianceScript::HideWindow);
  OnClick(Rect_BossEnergy, &Window_AllianceScript::ShowEnergyTip);
  for (const MenuType menu : {MenuType::Members, MenuType::Titans, MenuType::Alliances}) {
    const Ref<Toggle> toggle = tabs_[static_cast<int>(menu) - 1];
    OnClick(toggle, [toggle] {
      // A tap on the lit tab does nothing, so it cannot be switched off and leave no tab lit.
      // Switching another on raises on_changed below.
      if (!toggle->IsOn()) toggle->SetOn(true);
    });
  }
  OnClick(tabs_[2], &Window_AllianceScript::OnWarTab);
  for (int tab = 0; tab < std::ssize(tabs_); ++tab) {
    const auto menu = static_cast<MenuType>(tab + 1);
    On(tabs_[tab]->on_changed, [this, menu](bool on) {
      // Only the tab that is switched on acts, so leaving the list sends no search.
      if (!on) return;
      // An empty name is sent, and the answer reaches the search panel through ALLIANCE_SEARCH.
      // Until then SetMenuState shows the results the model already holds. A tab restored through
      // SelectToggle skips this, so coming back from an alliance keeps the earlier results.
      if (menu == MenuType::Alliances) AllianceModel::CSLeagueSearch("");
      SetMenuState(menu);
    });
  }
  OnClick(OptionButton, [] { WindowManager::ShowWindow(WindowType::Window_AllianceOption); });
  OnClick("Image_Bg2/LeaveButton", &Window_AllianceScript::Leave);
  OnClick(Rect_Chat, &Window_AllianceScript::OpenChat);
  OnClick("Rect_Alliances/Image/LeaderboardButton", &Window_AllianceScript::OpenLeaderboard);
  // Paired with RemovePoint in OnClose, since OnOpen adds the dot on each opening.
  RedDotManager::Instance().AddPoint(RedDotType::AllianceWar, war_dot_);
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_AllianceScript::UpdateTokenView);
  Listen(ApplicationCMD::AllianceWarUpdate, &Window_AllianceScript::UpdateTokenView);
  Listen(ApplicationCMD::ALLIANCE_LEAVE, &Window_AllianceScript::HideWindow);
  // The summary and the member list listen for this message themselves, so only the window's own
  // copy and the option button are renewed here.
  Listen(ApplicationCMD::ALLIANCE_UPDATE, [this] {
    UpdateData();
    UpdateButtonView();
  });
  Listen(ApplicationCMD::CHAT_ROOM_ALLIANCE_GAIN_MESSAGE_LIST, &Window_AllianceScript::UpdateChat);
  Listen(ApplicationCMD::CHAT_ROOM_ALLIANCE_ADD_MESSAGE, &Window_AllianceScript::UpdateChat);
  info_->Open();
  members_->Open();
  titans_->Open();
  war_->Open();
  search_->Open();
  // On a first showing OnData ran before the window was open and left this step out. It follows
  // the panels' Open, so they are refreshed with their handlers in place.
  SetMenuState(m_MenuType);
}

void Window_AllianceScript::OnLaterOpen() {
  HOTFIX(this);
  std::string notice = AllianceNotificationModel::TakeWaitingNotice();
  if (!notice.empty()) {
    AllianceNotificationModel::ShowAllianceTwiceNotarizeOneOK(Tr("player_info_panel_desc_005"),
                                                              std::move(notice), kOkKey);
  }
}

void Window_AllianceScript::OnClose() {
  HOTFIX(this);
  RedDotManager::Instance().RemovePoint(RedDotType::AllianceWar, war_dot_);
  info_->Close();
  members_->Close();
  titans_->Close();
  war_->Close();
  search_->Close();
  MessageQueueManager::Instance().CheckMessageQueue(WindowType::Window_Alliance);
  OnCloseClearRes();
}

void Window_AllianceScript::HideWindow() {
  HOTFIX(this);
  // OnData keeps the last tab when no Param comes with it, so without this reset the next plain
  // opening would show the tab that was closed.
  SelectToggle(MenuType::Members);
  WindowManager::HideWindow(WindowType::Window_Alliance);
}

void Window_AllianceScript::SetMenuState(MenuType menu) {
  HOTFIX(this, menu);
  m_MenuType = menu;
  const int value = static_cast<int>(menu);
  // A value outside the four menus leaves the areas as they are, but the view is still refreshed.
  if (value >= 1 && value <= 4) {
    const Areas areas = AreasOf(menu);
    Rect_Info->SetActive(areas.info);
    Rect_Members->SetActive(areas.members);
    Rect_Titans->SetActive(areas.titans);
    Rect_War->SetActive(areas.war);
    Rect_Chat->SetActive(areas.chat);
    Rect_Alliances->SetActive(areas.alliances);
  }
  UpdateView();
}

void Window_AllianceScript::UpdateData() {
  HOTFIX(this);
  // Leave takes the name, the member count and the id from this copy.
  m_AllianceInfo = Model().MyAllianceInfo();
}

void Window_AllianceScript::UpdateView() {
  HOTFIX(this);
  switch (m_MenuType) {
    case MenuType::Members:
    case MenuType::Titans:
    case MenuType::War:
      // The three tabs of the player's own alliance share the summary, the buttons and the chat;
      // only the tab's own panel differs, and panels out of sight are not refreshed.
      info_->OnUpdateView();
      UpdateButtonView();
      if (m_MenuType == MenuType::Members) members_->OnUpdateView();
      if (m_MenuType == MenuType::Titans) titans_->OnUpdateView();
      if (m_MenuType == MenuType::War) war_->OnUpdateView();
      chat_dot_->RefreshPoint(RedDotManager::Instance().GetPoint(RedDotType::AllianceChat));
      UpdateChat();
      break;
    case MenuType::Alliances: search_->OnUpdateView(); break;
  }
  // Runs for the Alliances tab too, because the energy stands in the top bar and not in one of the
  // areas.
  UpdateTokenView();
}

void Window_AllianceScript::UpdateButtonView() {
  HOTFIX(this);
  // Plain members do not see the button, nor the count of applications, which is a child of it.
  OptionButton->GetNode().SetActive(Model().MyAllianceMemberInfo().Type !=
                                    AllianceMemberType::Member);
  const int applications = Model().MyAllianceData().GetMemberRequestCount();
  Num->SetActive(applications > 0);
  Text_Num->SetText(NumHelper::WholeNumber(applications));
}

void Window_AllianceScript::UpdateTokenView() {
  HOTFIX(this);
  const PlayerModel& me = PlayerModel::Instance();
  if (m_MenuType == MenuType::War) {
    SetIcon(Image_BossEnergy, IconType::Token, "Ui_alliance_war_frame_018", &NeedUnload());
    // Prefers the data held by the war panel and falls back to the model's record while the panel
    // has none.
    const AllianceWarInfo& war = war_->GetAllianceWarData()
                                     ? war_->GetAllianceWarData()->AllianceWarInfo
                                     : Model().AllianceWarInfo();
    // War energy has a cap only in the war time; outside it there is none to count.
    const int most = war.MaxEnergy();
    Rect_BossEnergy->GetNode().SetActive(most > 0);
    Text_BossEnergyNum->SetText(FormatShown("{0}/{1}", war.CurEnergy, most));
    return;
  }
  // Switched on again explicitly, since the war branch may have hidden it outside the war time.
  Rect_BossEnergy->GetNode().SetActive(true);
  SetIcon(Image_BossEnergy, IconType::Token, "icon_token_alliance_boss", &NeedUnload());
  Text_BossEnergyNum->SetText(FormatShown("{0}/{1}", me.BossEnergy(), me.Max_BossEnergy()));
}

void Window_AllianceScript::UpdateChat() {
  HOTFIX(this);
  const int lines = static_cast<int>(NewChatModel::Instance().allianceChatList.size());
  Child("Rect_Chat/Text_Empty")->SetActive(lines == 0);
  chat_list_->SetCount(lines, false);
  chat_list_->Refresh();
  // Goes to the newest line: 20 lines jump to index 19. An empty list is skipped, as its last
  // index would be -1.
  if (chat_list_->Count() > 0) {
    chat_list_->JumpTo(chat_list_->Count() - 1);
    chat_list_->FinishSnap();
  }
}

// The war toggle does not react to taps by itself, so a tap gets there only through this method. A
// notice version shows a tip, and otherwise the model may step in with its own dialog.
void Window_AllianceScript::OnWarTab() {
  HOTFIX(this);
  if (tabs_[2]->IsOn()) return;
  if (AllianceModel::IsWarNoticeVersion()) {
    return TipManager::ShowCommonTip(
        Tr("alliance_main_panel_pag_003"), Tr("alliance_war_not_open_tips_001"),
        tabs_[2]->GetNode().WorldPosition() + Vec2{0, -0.7F}, kTipPivot, false);
  }
  // A true result means the tab stays shut. Otherwise switching it on raises on_changed, which
  // leads to SetMenuState.
  if (!Model().ShowAllianceWarTwiceNotarize()) tabs_[2]->SetOn(true);
}

void Window_AllianceScript::ShowEnergyTip() {
  HOTFIX(this);
  const Vec2 at = Rect_BossEnergy->GetNode().WorldPosition();
  // The same test as in UpdateTokenView, so the tip describes the energy that is on show.
  if (m_MenuType == MenuType::War) {
    return TipManager::ShowCommonTip(Tr("alliance_war_energy_title"), AllianceWarInfo::EnergyDesc(),
                                     at + Vec2{0.7F, -1.1F}, kTipPivot, false);
  }
  TipManager::ShowCommonTip(Tr("ui_tips_title_TitanEnergy"), Tr("ui_tips_content_TitanEnergy"),
                            at + Vec2{0.7F, -0.7F}, kTipPivot, false);
}

void Window_AllianceScript::Leave() {
  HOTFIX(this);
  const std::string title = Tr("player_info_panel_desc_005");
  const bool leader = Model().MyAllianceMemberInfo().IsLeader();
  // A leader with others in the alliance gets a message with a single button and no way to leave.
  // A leader who is alone gets the question with text 002, and any other member the one with text
  // 001.
  if (leader && m_AllianceInfo.CurMemberNum > 1) {
    // Players choose the alliance's name, so its markup is escaped and shows as plain characters
    // in the dialog.
    return AllianceNotificationModel::ShowAllianceTwiceNotarizeOneOK(
        title, Tr("alliance_leave_panel_desc_003", EscapeMarkup(m_AllianceInfo.Name)), kOkKey);
  }
  // Copied so that the answer applies to the alliance named in the question, even if
  // m_AllianceInfo is renewed meanwhile. The callback is owned by Owner::Forever() and not by this
  // window, so it must not capture `this`.
  const int64_t id = m_AllianceInfo.Id;
  AllianceNotificationModel::ShowAllianceTwiceNotarizeOneTwoButton(
      title,
      Tr(leader ? "alliance_leave_panel_desc_002" : "alliance_leave_panel_desc_001",
         EscapeMarkup(m_AllianceInfo.Name)),
      "alliance_main_panel_btn_002", "UI_Window_TwiceNotarize_04",
      {Owner::Forever(), [id] { AllianceModel::CSLeagueLeave(id); }});
}

void Window_AllianceScript::OpenChat() {
  HOTFIX(this);
  NewChatModel& chat = NewChatModel::Instance();
  // Without room data there is no chat to show, and the tap does nothing.
  if (!chat.roomInfo) return;
  chat.roomType = kAllianceChannel;
  // The Param takes the player back to the tab they left: OnData reads it and passes it to
  // SelectToggle.
  WindowMemoryManager::ShowWindow(WindowType::Window_Alliance, Param{m_MenuType},
                                  WindowType::Window_Chat, {});
}

// Stores the way back like OpenChat, here with the current tab, and asks the rank window for its
// list of alliances.
void Window_AllianceScript::OpenLeaderboard() {
  HOTFIX(this);
  WindowMemoryManager::ShowWindow(
      WindowType::Window_Alliance, Param{m_MenuType}, WindowType::Window_Rank,
      Window_RankScriptParam{.rankType = Window_RankScriptParam::kAlliances});
}
