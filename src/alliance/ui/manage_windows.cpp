/*
 * Implements the windows for running an alliance on top of AllianceModel, which is the state they
 * share. OnInit binds nodes and limits, OnData reads the model into fields, and OnOpen attaches
 * handlers and draws, so the code relies on that order. The options menu leads to the settings,
 * label and application windows if the player's permissions allow it. Settings and labels go out
 * through the model's CSLeague calls, and those two windows close only when the matching
 * ApplicationCMD arrives. The notice and application windows also redraw on ALLIANCE_UPDATE.
 */
#include "alliance/ui/manage_windows.h"

#include <algorithm>

#include "alliance/model/alliance_model.h"
#include "alliance/ui/alliance_cells.h"
#include "alliance/ui/alliance_settings_form.h"
#include "battle/raid_params.h"
#include "config/tables/conf_alliance_jurisdiction.h"
#include "config/tables/conf_alliance_label.h"
#include "core/language_manager.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"
#include "social/model/chat_text.h"
#include "social/ui/chat/chat_rows.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/input_helpers.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/engine_util.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

// Cells are named Item1 to Item6 in the layout but counted 0 to 5 in code. Label rows at position
// 6 or beyond have no cell to appear in.
constexpr int kLabelCells = 6;
// Text taller than this gets the arrows, and the Down arrow subtracts it from the content height,
// so it has to match the visible height of the scroll area.
constexpr float kShownNoticeHeight = 750;
constexpr float kTipPivot = 0.5F;

AllianceModel& Model() { return AllianceModel::Instance(); }

// The tip is anchored to the button's world position, moved by -1.3 on the y axis, so it follows
// the button wherever the layout puts it.
void ShowFeaturedTip(const Ref<Node>& button) {
  TipManager::ShowCommonTip(Tr("alliance_featured_tips_title_001"),
                            Tr("alliance_featured_tips_desc_001"),
                            button->WorldPosition() + Vec2{0, -1.3F}, kTipPivot, false);
}

// For the windows that are opened and closed through WindowMemoryManager. The notice window does
// not use this; it closes through WindowManager.
void Back(int window) { WindowMemoryManager::HideWindow(window); }

// Other players wrote it, so it is shown as plain text, with its line breaks as new lines.
// Its line breaks and emoji drawn, and whatever else the leader typed as typed.
std::string NoticeText(std::string_view notice) {
  // The calls run from the inside out: typed breaks are escaped first, then the text goes through
  // RegexContent, then ShownAsWritten. Refresh and Save both come through here, so a notice just
  // typed is drawn by the same steps as a stored one.
  return ChatText::ShownAsWritten(TextUtil::RegexContent(ChatText::EscapeTypedBreaks(notice)));
}

}  // namespace

// ---- Options

void Window_AllianceOptionScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Num, "GameButton_Requests/Num");
  Bind(Text_Num, "GameButton_Requests/Num/Text");
}

void Window_AllianceOptionScript::OnData() {
  HOTFIX(this);
  // Entry's tap handlers refer to these fields directly, so a new value set here takes effect
  // without attaching the handlers again.
  m_HaveSettingJurisdiction = Model().IsHaveJurisdiction(AllianceJurisdiction::AllianceSetting);
  // The labels are settings too.
  m_HaveLabelJurisdiction = m_HaveSettingJurisdiction;
  m_HaveInviteJurisdiction = Model().IsHaveJurisdiction(AllianceJurisdiction::Invite);
}

void Window_AllianceOptionScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", [] { Back(WindowType::Window_AllianceOption); });
  Entry("GameButton_Settings", m_HaveSettingJurisdiction, WindowType::Window_AllianceOptionStting);
  Entry("GameButton_Labels", m_HaveLabelJurisdiction, WindowType::Window_AllianceOptionLabel);
  Entry("GameButton_Requests", m_HaveInviteJurisdiction, WindowType::Window_AllianceApplyForList);
  Listen(ApplicationCMD::ALLIANCE_UPDATE, &Window_AllianceOptionScript::Refresh);
  Refresh();
}

// The handler keeps a reference to allowed and reads it at the time of the tap, long after this
// call has returned. Pass a field of the window; a temporary or a local would leave the reference
// dangling.
void Window_AllianceOptionScript::Entry(std::string_view button, const bool& allowed, int window) {
  HOTFIX(this, button, allowed, window);
  OnClick(button, [&allowed, window] {
    if (!allowed) return TipManager::ShowErrorTip("without_permission_tips_001");
    WindowMemoryManager::ShowWindow(WindowType::Window_AllianceOption, {}, window, {});
  });
}

void Window_AllianceOptionScript::Refresh() {
  HOTFIX(this);
  const auto look = [this](std::string_view button, bool allowed) {
    // Only the look changes. The button still takes taps, and that is how a player without the
    // permission gets to the error tip in Entry.
    if (const auto image = Child(button)->Get<Image>()) image->SetGrey(!allowed);
  };
  look("GameButton_Settings", m_HaveSettingJurisdiction);
  look("GameButton_Labels", m_HaveLabelJurisdiction);
  look("GameButton_Requests", m_HaveInviteJurisdiction);
  // Read again at every refresh, so the badge follows alliance updates while the menu is open.
  // With 3 requests it shows 3; with 0 the whole badge is hidden.
  const int count = Model().MyAllianceData().GetMemberRequestCount();
  Num->SetActive(count > 0);
  Text_Num->SetText(NumHelper::WholeNumber(count));
}

// ---- Settings

Window_AllianceOptionSttingScript::Window_AllianceOptionSttingScript() = default;
// Defined here, where AllianceSettingsForm is a complete type: the header only declares it, and
// form_ has to delete it.
Window_AllianceOptionSttingScript::~Window_AllianceOptionSttingScript() = default;

void Window_AllianceOptionSttingScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Input_Notice, "Rect_Notice/Input_Notice");
  // The same node as Input_Notice: it carries both the edit box, which holds the text, and the
  // ValidateInput, which reports the characters left.
  Bind(notice_limit_, "Rect_Notice/Input_Notice");
  Bind(Text_NoticeLeft, "Rect_Notice/Side/Text_Left");
  Bind(Toggle_War, "Rect_War/Toggle_War");
  // Made once here, because OnData, OnOpen, OnClose and Confirm all use form_ without a null
  // check.
  form_ = std::make_unique<AllianceSettingsForm>(Child("Rect_Form"),
                                                 WindowType::Window_AllianceOptionStting, true);
  form_->Init();
  // Grey while the name is too short; a tap then still says so.
  form_->OnNameLength(
      {this, [this] {
         Child<GameButton>("GameButton_Confirm")->SetButtonEnable(form_->HasLongEnoughName());
       }});
  notice_limit_->OnCharactersLeft = Handle<void(int, int)>([this](int, int left) {
    Text_NoticeLeft->SetText(Tr("alliance_creat_panel_desc_001", left));
  });
}

void Window_AllianceOptionSttingScript::OnData() {
  HOTFIX(this);
  // A copy taken when the data arrives. OnOpen fills the form, the notice and the war toggle from
  // it, so all three show the same state of the alliance.
  m_AllianceInfo = Model().MyAllianceInfo();
  m_InputMessageMaxLength = AllianceModel::Limits().AllianceMessageMaxLength;
  form_->SetData(Data());
  form_->LoadTables();
  form_->LoadAlliance(m_AllianceInfo);
}

void Window_AllianceOptionSttingScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", &Window_AllianceOptionSttingScript::HideWindow);
  OnClick("GameButton_Confirm", &Window_AllianceOptionSttingScript::Confirm);
  // The greyed button reports its taps through this separate event. Both events lead to Confirm,
  // which does the name check itself, so the short name is refused either way.
  On(Child<GameButton>("GameButton_Confirm")->onUnEnableClick(), [this] { Confirm(); });
  OnClick("Rect_Notice/Side/GameButton_Help",
          [this] { ShowFeaturedTip(Child("Rect_Notice/Side/GameButton_Help")); });
  // The text is replaced by the checked one when editing ends, not at each keystroke.
  On(Input_Notice->on_edit_ended,
     [this](const std::string& text) { Input_Notice->SetText(TextUtil::SentiWordsCheck(text)); });
  // Confirm does not close the window. It stays open with what was typed until this command
  // arrives, so an unanswered request loses no input.
  Listen(ApplicationCMD::ALLIANCE_CHANGE_SETTING, &Window_AllianceOptionSttingScript::HideWindow);
  form_->Open();
  form_->UpdateView(&m_AllianceInfo);
  notice_limit_->SetLimitLength(m_InputMessageMaxLength);
  Input_Notice->SetText(m_AllianceInfo.LeagueNotice);
  Toggle_War->SetOnSilently(m_AllianceInfo.IsWar);
}

void Window_AllianceOptionSttingScript::OnClose() {
  HOTFIX(this);
  form_->Close();
  OnCloseClearRes();
}

void Window_AllianceOptionSttingScript::Confirm() {
  HOTFIX(this);
  if (!form_->IsNameLongEnough()) return;
  // One request carries the form, the notice and the war flag together, so a caller that changes
  // just one of them must still supply the others, as the notice window's Save does.
  Model().CSLeagueChangeSetting(form_->Collect(true), Input_Notice->Text(), Toggle_War->IsOn());
}

void Window_AllianceOptionSttingScript::HideWindow() {
  // The method is static, so there is no instance to hand over.
  HOTFIX(nullptr);
  Back(WindowType::Window_AllianceOptionStting);
}

// ---- Labels

void Window_AllianceOptionLabelScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  // Emptied first so that running this again cannot append a second set. OnData and OnSelected use
  // the position as an index, which needs Item1 at 0 and Item6 at 5.
  AllianceLabelItems.clear();
  for (int cell = 1; cell <= kLabelCells; ++cell) {
    AllianceLabelItems.push_back(
        Child<AllianceLabelItemScript>(fmt::format("Rect_Label/Labels/Item{}", cell)));
  }
  Bind(Text_Left, "Text_Left");
  m_AllianceLabelMaxLength = AllianceModel::Limits().AllianceLabelMaxLength;
}

// Turns the alliance's label ids into cell positions. If its ids belong to the rows at positions 1
// and 4, m_SelectedLabelIndexList becomes {1, 4} and those two cells start as chosen.
void Window_AllianceOptionLabelScript::OnData() {
  HOTFIX(this);
  m_SelectedLabelIdList = Model().MyAllianceInfo().LabelList;
  m_SelectedLabelIndexList.clear();
  for (int position = 0; position < kLabelCells; ++position) {
    const auto row = AllianceModel::GetConfAllianceLabel(position);
    // The row is tested first because a position may have no label; such a cell is then simply not
    // chosen, and row->sn is not read.
    const bool chosen =
        row && std::ranges::find(m_SelectedLabelIdList, row->sn) != m_SelectedLabelIdList.end();
    AllianceLabelItems[position]->SetState(chosen);
    if (chosen) m_SelectedLabelIndexList.push_back(position);
    AllianceLabelItems[position]->SetData(position, row);
  }
}

void Window_AllianceOptionLabelScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", &Window_AllianceOptionLabelScript::HideWindow);
  OnClick("GameButton_Confirm", [this] {
    // The choice is kept as positions while the window is open and is turned into label ids only
    // here, when it is sent.
    Model().CSLeagueChangeLabel(AllianceModel::GetAllianceLabelIds(m_SelectedLabelIndexList));
  });
  for (const Ref<AllianceLabelItemScript>& cell : AllianceLabelItems) {
    cell->OnSelected = Handle<void(int, int)>(&Window_AllianceOptionLabelScript::OnSelected);
  }
  Listen(ApplicationCMD::ALLIANCE_CHANGE_LABEL, &Window_AllianceOptionLabelScript::HideWindow);
  ShowLeft();
}

// A tap on a chosen cell removes it, and a tap on another adds it if there is room. With a limit
// of 3 and {0, 2, 5} chosen, tapping 2 leaves {0, 5}, tapping 4 gives {0, 5, 4}, and tapping 1
// then changes nothing. Removal is tried before the limit, so a full choice can still be reduced.
void Window_AllianceOptionLabelScript::OnSelected(int position, int) {
  HOTFIX(this, position, nullptr);
  auto& chosen = m_SelectedLabelIndexList;
  if (const auto found = std::ranges::find(chosen, position); found != chosen.end()) {
    chosen.erase(found);
    AllianceLabelItems.at(position)->SetState(false);
  } else if (std::ssize(chosen) < m_AllianceLabelMaxLength) {
    chosen.push_back(position);
    AllianceLabelItems.at(position)->SetState(true);
  }
  ShowLeft();
}

void Window_AllianceOptionLabelScript::ShowLeft() {
  HOTFIX(this);
  // std::ssize keeps the subtraction signed. With a limit of 3 and 2 chosen it shows 1; an
  // unsigned size would wrap to a huge number if more were chosen than the limit allows.
  Text_Left->SetText(Tr("alliance_creat_panel_desc_002",
                        m_AllianceLabelMaxLength - std::ssize(m_SelectedLabelIndexList)));
}

void Window_AllianceOptionLabelScript::HideWindow() {
  HOTFIX(nullptr);
  Back(WindowType::Window_AllianceOptionLabel);
}

// ---- Permissions

namespace {

// The ranks that the permissions table has a column for, from the leader down.
constexpr int kRankCount = 4;

}  // namespace

void Window_AllianceJurisdictionExplainScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Rows, "Rect_Rows/Viewport/Content");
  CloseOnClick("GameButton_Close");
}

void Window_AllianceJurisdictionExplainScript::OnOpen() {
  HOTFIX(this);
  // OnOpen runs at each opening, so without this the rows of the previous opening would stay and
  // the table would appear twice.
  EngineUtil::ClearChildrenImmediate(Rows);
  for (const ConfAllianceJurisdiction& row : ConfAllianceJurisdiction::array()) {
    AllianceJurisdictionItemScript::GetJurisdictionItem(Rows)->InitUI(row);
  }
  std::vector<Ref<Label>> heads;
  for (int rank = 1; rank <= kRankCount; ++rank) {
    heads.push_back(Child<Label>(fmt::format("Ranks/Rank{}", rank)));
  }
  // Called once with all the heads, after the loop, because they are fitted as a group and not one
  // by one.
  FitLabelsAlike(heads);
}

// ---- The notice

void Window_AllianceNoticeScript::OnInit() {
  HOTFIX(this);
  Bind(Rect_Show, "Rect_Show");
  Bind(scroll_, "Rect_Show/Scroll View");
  Bind(Text_Notice, "Rect_Show/Scroll View/Viewport/Content/Text_Notice");
  // Set once at init, before OnOpen or an update first puts text in the label; later SetText calls
  // do not set the sprites again.
  Text_Notice->SetSprites(ChatEmojiSprites());
  Bind(Up, "Rect_Show/Up");
  Bind(Down, "Rect_Show/Down");
  Bind(GameButton_Edit, "GameButton_Edit");
  Bind(Rect_Edit, "Rect_Edit");
  Bind(Input_Notice, "Rect_Edit/Input_Notice");
  Bind(limit_, "Rect_Edit/Input_Notice");
  Bind(Text_Left, "Rect_Edit/Text_Left");
  Bind(Image_Bg, "Rect_Head/Image_Bg");
  Bind(Image_Icon, "Rect_Head/Image_Bg/Image_Icon");
  Bind(Text_Name, "Rect_Head/Text_Name");
  // The notice follows the alliance also while the window is hidden.
  Listen(ApplicationCMD::ALLIANCE_UPDATE, [this] {
    UpdateData();
    Refresh();
  });
  m_InputMessageMaxLength = AllianceModel::Limits().AllianceMessageMaxLength;
}

void Window_AllianceNoticeScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", [] { WindowManager::HideWindow(WindowType::Window_AllianceNotice); });
  OnClick("GameButton_Help", [this] { ShowFeaturedTip(Child("GameButton_Help")); });
  OnClick("Rect_Edit/GameButton_Save", &Window_AllianceNoticeScript::Save);
  OnClick(GameButton_Edit, [this] { SetEditing(true); });
  OnClick(Up, [this] { scroll_->Content()->SetLocalPosition({0, 0}); });
  OnClick(Down, [this] {
    // With content 1000 high the position becomes 1000 - 750 = 250, which brings the last 750 into
    // view; Up goes back to 0.
    scroll_->Content()->SetLocalPosition({0, scroll_->Content()->Size().y - kShownNoticeHeight});
  });
  limit_->OnCharactersLeft = Handle<void(int, int)>(
      [this](int, int left) { Text_Left->SetText(Tr("alliance_creat_panel_desc_001", left)); });
  On(Input_Notice->on_edit_ended,
     [this](const std::string& text) { Input_Notice->SetText(TextUtil::SentiWordsCheck(text)); });
  On(scroll_->on_scrolled, &Window_AllianceNoticeScript::ShowArrows);
  Refresh();
}

void Window_AllianceNoticeScript::UpdateData() { HOTFIX(this); }

// Exactly one of the two panels is visible at a time, so switch them through this method and not
// one by one.
void Window_AllianceNoticeScript::SetEditing(bool editing) {
  HOTFIX(this, editing);
  Rect_Edit->SetActive(editing);
  Rect_Show->SetActive(!editing);
}

// Runs on opening and at each alliance update. It always returns to the reading view first, so an
// update that arrives during editing closes the editor and fills the input from the model again.
void Window_AllianceNoticeScript::Refresh() {
  HOTFIX(this);
  SetEditing(false);
  // Hidden before anything is known, so it stays hidden for a player without an alliance; the
  // branch below shows it only with the settings permission.
  GameButton_Edit->GetNode().SetActive(false);
  const AllianceModel& model = Model();
  if (model.HasLeague()) {
    const AllianceInfo& info = model.MyAllianceInfo();
    Text_Notice->SetText(NoticeText(info.LeagueNotice));
    // The input gets the stored text and not the result of NoticeText: what stands here is what
    // Save sends, and the escapes made for display must not end up in the notice.
    Input_Notice->SetText(TextUtil::SentiWordsCheck(info.LeagueNotice));
    limit_->SetLimitLength(m_InputMessageMaxLength);
    Image_Bg->SetSprite(info.IconBgSprite());
    const auto symbol = info.IconSprite();
    // Without a symbol the node is hidden, so the sprite of an earlier refresh cannot remain on
    // view.
    Image_Icon->GetNode().SetActive(static_cast<bool>(symbol));
    if (symbol) Image_Icon->SetSprite(symbol);
    Text_Name->SetText(info.Name);
    GameButton_Edit->GetNode().SetActive(
        model.IsHaveJurisdiction(AllianceJurisdiction::AllianceSetting));
  }
  // Comes last because it measures the text set above.
  ShowArrows();
}

void Window_AllianceNoticeScript::ShowArrows() {
  HOTFIX(this);
  // Measures the text as wrapped at the label's present width, so the result depends on both. A
  // height of exactly 750 shows no arrows; anything above shows both, wherever the list is
  // scrolled.
  const bool tall =
      Text_Notice->PreferredSize(Text_Notice->GetNode().Size().x).y > kShownNoticeHeight;
  Up->SetActive(tall);
  Down->SetActive(tall);
}

void Window_AllianceNoticeScript::Save() {
  HOTFIX(this);
  SetEditing(false);
  const std::string notice = Input_Notice->Text();
  // The typed notice is shown at once, without waiting for an answer. The next ALLIANCE_UPDATE
  // replaces it with the one in the model.
  Text_Notice->SetText(NoticeText(notice));
  AllianceModel& model = Model();
  if (model.HasLeague()) {
    // The request takes the settings as a whole, so the current settings and war flag are sent
    // back unchanged beside the new notice.
    model.CSLeagueChangeSetting(model.MySettings(), notice, model.MyAllianceInfo().IsWar);
  }
  // An empty notice is still sent, which clears the old one; the window then closes, as there is
  // nothing left to read.
  if (notice.empty()) WindowManager::HideWindow(WindowType::Window_AllianceNotice);
}

// ---- Applications

void Window_AllianceApplyForListScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(Content, "Scroll View/Viewport/Content");
  Bind(Text_Empty, "Text_Empty");
}

void Window_AllianceApplyForListScript::OnData() {
  HOTFIX(this);
  Listen(ApplicationCMD::ALLIANCE_UPDATE, [this] {
    allianceMemberRequestInfoList = Model().MyAllianceData().GetAllianceMemberRequestInfos();
    // Set only around this Build, so the rows made on opening take taps at once and only a refill
    // under the player's finger can hold them.
    refilling_ = true;
    Build();
    refilling_ = false;
  });
  allianceMemberRequestInfoList = Model().MyAllianceData().GetAllianceMemberRequestInfos();
}

void Window_AllianceApplyForListScript::OnOpen() {
  HOTFIX(this);
  OnClick("GameButton_Close", &Window_AllianceApplyForListScript::HideWindow);
  OnClick("GameButton_OK", &Window_AllianceApplyForListScript::HideWindow);
  Build();
}

void Window_AllianceApplyForListScript::Build() {
  HOTFIX(this);
  Text_Empty->SetActive(allianceMemberRequestInfoList.empty());
  // The rows are made anew: one that stands where another applicant stood holds its taps.
  std::vector<int64_t> shown;
  // The ids have to be collected before the rows are cleared, since the old rows are the only
  // record of who stood where.
  if (refilling_) {
    for (const Ref<Node>& row : Content->Children())
      shown.push_back(row->Require<AllianceApplyItemScript>()->Applicant());
  }
  EngineUtil::ClearChildrenImmediate(Content);
  const Payload data = Data();
  size_t at = 0;
  for (const AllianceMemberRequestInfo& request :
       Model().MyAllianceData().GetAllianceMemberRequestInfos()) {
    // Copied out, because the handler below runs long after the loop's reference to the request is
    // gone; data is captured by value for the same reason.
    const int64_t id = request.Id;
    const Ref<AllianceApplyItemScript> row = AllianceApplyItemScript::GetAllianceApplyItem(Content);
    // With rows 11, 12, 13 on view and 11 gone, the new rows are 12 and 13; both moved up a place,
    // so both hold their taps. If 14 joins at the end instead, only its row does. The size test
    // comes first so that shown is not read past its end.
    if (refilling_ && (at >= shown.size() || shown[at] != id)) row->HoldTaps();
    ++at;
    row->InitUI(
        request, Handle([id, data] {
          WindowMemoryManager::ShowWindow(
              WindowType::Window_AllianceApplyForList, data, WindowType::WINDOW_PLAYERINFO,
              RaidPlayerInfoParam{.targetId = id,
                                  .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromAlliance});
        }));
  }
}

void Window_AllianceApplyForListScript::HideWindow() {
  HOTFIX(nullptr);
  Back(WindowType::Window_AllianceApplyForList);
}

void Window_AllianceNoticeScript::OnData() {
  HOTFIX(this);
  // Nothing is drawn here; the texts and pictures are set by the Refresh in OnOpen.
  UpdateData();
}
