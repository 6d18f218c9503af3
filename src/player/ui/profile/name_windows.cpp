/*
 * Runs the two windows in which a player types a name, on top of a shared base that owns the
 * field. Every report from the field's input check reaches NameWindow::Report, which updates the
 * counter and the forbidden-word mark and then calls OnTyped, where the rename window sets its
 * buttons. Both windows judge a name with FindFault before sending it with SendName. ProfileDraft
 * carries the chosen head and the pending name between the windows, the head cells and the
 * requests.
 */
#include "player/ui/profile/name_windows.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/gem_dialogs.h"
#include "common/icon_util.h"
#include "config/config_extend.h"
#include "config/tables/conf_head_photo.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/strings.h"
#include "engine/controls/edit_box.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "guide/offline/guide_offline_manager.h"
#include "net/net.h"
#include "player/model/name_rules.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "player/model/profile_draft.h"
#include "player/model/sc_account_handler.h"
#include "player/ui/avatar/head_cells.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/text/input_helpers.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

// The comparison is strict, so the counter appears at 3 characters left and stays down to 0.
constexpr int kFewCharactersLeft = 4;
constexpr Vec2 kMarkTipOffset{-0.5F, -0.8F};
constexpr Color kDisabledText{172 / 255.0F, 172 / 255.0F, 172 / 255.0F, 1};

// Cleaning a name can shorten it or join a forbidden word, so both forms must pass.
std::optional<std::string_view> FindFault(std::string_view typed, std::string_view cleaned) {
  // A fault in the typed form is reported before one in the cleaned form, and nothing is returned
  // only when both pass. The value is a text key, which callers hand to Tr.
  const auto fault = FindNameFault(typed);
  return fault ? fault : FindNameFault(cleaned);
}

// The field as a rename would send it.
std::string Typed(const EditBox& field) { return TextUtil::FilterFontSizeTag(field.Text(), true); }
std::string Cleaned(std::string_view typed) {
  // The tag filter runs again because removing an emoji can bring together the text on either side
  // of it.
  return TextUtil::FilterFontSizeTag(StripSystemEmoji(typed), true);
}

void ShowFault(std::string_view key, Action on_ok = nullptr) {
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarize,
                            TwiceNotarizeParam{.TitleID = Tr("invalit_name_error_title_001"),
                                               .InfoID = Tr(key),
                                               .OK = std::move(on_ok),
                                               .OKID = kOkKey,
                                               .OpenType = OpenTwiceNotarizeType::OneOK});
}

void SendName(const std::string& name) {
  // The draft takes the name before the request leaves, so it is already in place when an answer
  // arrives.
  ProfileDraft::Instance().Name = name;
  msg::CSChangeName request;
  request.setName(name);
  Net::Send(request, true);
}

}  // namespace

void NameWindow::OnInit() {
  HOTFIX(this);
  Bind(field_, "InputField_Name");
  Child<ValidateInput>("InputField_Name")->OnCharactersLeft = {this, &NameWindow::Report};
  OnClick("GameButton_No", [this] {
    TipManager::ShowCommonTip("", Tr("invalit_name_error_desc_002"),
                              Child("GameButton_No")->WorldPosition() + kMarkTipOffset);
  });
}

void NameWindow::BeginWith(const std::string& name) {
  HOTFIX(this, name);
  field_->SetText(name.empty() ? PlayerModel::Instance().Name() : name);
  Child<ValidateInput>("InputField_Name")->SetLimitLength(NameLengths::FromTables().max);
}

void NameWindow::Report(int used, int left) {
  HOTFIX(this, used, left);
  // The key comes from the subclass's constructor, so each window words the counter its own way.
  Child<Label>("Text_Left")->SetText(Tr(left_key_, left));
  Child("Text_Left")->SetActive(left < kFewCharactersLeft);
  Child("GameButton_No")->SetActive(HasForbiddenWord(field_->Text()));
  // OnTyped goes last because the rename window may replace the counter just written with a reason
  // for refusal.
  OnTyped();
}

void Window_SetNameScript::OnInit() {
  HOTFIX(this);
  NameWindow::OnInit();
  Bind(heads_, "Image_HeadBg/Rect_Head");
  OnClick("GameButton_ConFirm", &Window_SetNameScript::Confirm);
  ProfileDraft::Instance().ChooseWorn();
}

void Window_SetNameScript::OnData() {
  HOTFIX(this);
  const Param param = DataOrDefault<Param>();
  LoadBackdrop(param.IconName);
  BeginWith(param.Name);
  ShowHeads();
  Child<Image>("Image_NowHead")->SetSprite(IconUtil::GetPlayerIcon(PlayerModel::kDefaultHead));
}

void Window_SetNameScript::LoadBackdrop(const std::string& picture) {
  HOTFIX(this, picture);
  const Ref<Image> lower = Child<Image>("BgImage");
  const Ref<Image> upper = Child<Image>("BgImage/Top");
  lower->GetNode().SetScale(LayerManager::Instance().UIAspectRatioInfo.EnlargeMultiple);
  // Both layers stay black until the picture is there. They also remain black when no picture is
  // named or when the load brings no object.
  for (const Ref<Image>& layer : {lower, upper}) layer->SetTint(kBlack);
  if (picture.empty()) return;

  const auto show = [this, lower, upper, picture](const LoadAssetItem& item) {
    if (!item.Obj) return;
    SetIcon(lower, picture, picture, &NeedUnload());
    // The upper layer uses a sprite with the suffix _1 from the same asset: for \"harbour\" the
    // lower shows \"harbour\" and the upper \"harbour_1\".
    SetIcon(upper, picture, picture + "_1", &NeedUnload());
    for (const Ref<Image>& layer : {lower, upper}) layer->SetTint(kWhite);
  };
  Icons().LoadOneAssetItemAsync(picture, {BindingOwner(), show});
}

void Window_SetNameScript::ShowHeads() {
  HOTFIX(this);
  const Action on_chosen(this, [this] {
    Child<Image>("Image_NowHead")
        ->SetSprite(IconUtil::GetPlayerIcon(ProfileDraft::Instance().SelctSn));
    // A choice sets up the whole row again, so the cell chosen before is redrawn along with the
    // new one.
    ShowHeads();
  });
  // The table's first row is the default background, and the starting heads follow it.
  const auto& rows = ConfHeadPhoto::array();
  for (std::size_t cell = 0; cell < heads_.size(); ++cell) {
    // With 5 rows, cells 0 to 3 show rows 1 to 4 and further cells are hidden. Adding 1 to the
    // cell, rather than taking 1 from the unsigned size, keeps an empty table from wrapping round
    // to a huge count.
    const bool has_row = cell + 1 < rows.size();
    heads_[cell]->GetNode().SetActive(has_row);
    if (has_row) heads_[cell]->InitUI(rows[cell + 1], on_chosen);
  }
  FitLabelsAlike(*Child("Image_HeadBg"), "Text_Name");
}

void Window_SetNameScript::Confirm() {
  HOTFIX(this);
  // The trimmed text goes back into the field, so the player sees the same text that is judged
  // below.
  field_->SetText(std::string(Trim(field_->Text())));
  const std::string name = TextUtil::FilterFontSizeTag(field_->Text(), false);
  // No action is passed for OK here, and the window stays open behind the message with the name
  // still in its field.
  if (const auto fault = FindFault(field_->Text(), name)) return ShowFault(*fault);

  // With local data in use nothing is sent. The name and head go to the offline manager, and the
  // success handler and the notification are called directly, in place of a server's answer.
  if (GuideOfflineManager::Instance().IsUseLocalData()) {
    GuideOfflineManager::Instance().SetNameAndAvatar(name, ProfileDraft::Instance().SelctSn);
    SCAccountHandler::OnChangeNameSuccess();
    return Notify(ApplicationCMD::CHANGE_PLAYER_INFO);
  }
  SendName(name);
  // The head travels in a request of its own, after the name.
  msg::CSChangeAvatar request;
  request.setAvatarSn(ProfileDraft::Instance().SelctSn);
  request.setAvatarInfo(PlayerAvatarModel::Instance().AvatarInfo());
  Net::Send(request, true);
}

void Window_ChangeNameScript::OnInit() {
  HOTFIX(this);
  NameWindow::OnInit();
  UseScaleBackEffect();
  tokenNum = ConfigExtend::GetInteger("PLAYER_NAME_CHANGE_COST");
  OnClick("GameButton_Notarize", &Window_ChangeNameScript::Rename);
  OnClick("GameButton_TokNotarize", &Window_ChangeNameScript::AskToPay);
  // A grey button says why it is grey.
  for (const char* button : {"GameButton_Notarize", "GameButton_TokNotarize"}) {
    // Only AcceptName's messages matter here; its result is dropped, so a grey button never sends
    // a name.
    On(Child<GameButton>(button)->onUnEnableClick(), [this] { AcceptName(); });
  }
  CloseOnClick("GameButton_Cancel");
}

// A window shown again keeps its nodes but not the focus that its field had.
void Window_ChangeNameScript::OnOpen() {
  HOTFIX(this);
  field_->Focus();
}

void Window_ChangeNameScript::OnData() {
  HOTFIX(this);
  const bool is_free = PlayerModel::Instance().FreeCnTimes() > 0;
  Child<Label>("Text_Free")->SetText(Tr("commander_name_change_desc_001", 1));
  // Exactly one of the two confirm buttons is visible: the free one while free changes remain,
  // otherwise the one with the price.
  Child("Text_Free")->SetActive(is_free);
  Child("GameButton_Notarize")->SetActive(is_free);
  Child("GameButton_TokNotarize")->SetActive(!is_free);
  Child<Label>("Text_Tok")->SetText(NumHelper::WholeNumber(tokenNum));
  BeginWith(DataOrDefault<Param>().Name);
}

bool Window_ChangeNameScript::IsUnchanged() const {
  HOTFIX_RETURN(this);
  const std::string& present = PlayerModel::Instance().Name();
  // Both forms count: if the present name is \"Wolf\", then \"Wolf\" followed by an emoji that
  // cleaning strips is no change either. The raw comparison also catches a present name that
  // cleaning itself would alter.
  return field_->Text() == present || Cleaned(Typed(*field_)) == present;
}

void Window_ChangeNameScript::OnTyped() {
  HOTFIX(this);
  const std::string typed = Typed(*field_);
  // A name the rules refuse greys the buttons as well as the present name does, and the line
  // under the field says why.
  const bool unchanged = IsUnchanged();
  const auto fault = unchanged ? std::nullopt : FindFault(typed, Cleaned(typed));
  const bool is_new = !unchanged && !fault;
  if (!is_new) {
    // When the name is not new and not unchanged, there must be a fault, so reading it here always
    // finds a value.
    Child<Label>("Text_Left")->SetText(Tr(unchanged ? "change_name_unchanged" : *fault));
    Child("Text_Left")->SetActive(true);
  }
  const Ref<Node> paid = Child("GameButton_TokNotarize");
  Child<GameButton>("GameButton_Notarize")->SetButtonEnable(is_new);
  paid->Require<GameButton>()->SetButtonEnable(is_new);
  // The price icon and the labels are dimmed by hand to match the button's state, and restored
  // when the name becomes acceptable.
  paid->Child<Image>("Image_Tok")->SetGrey(!is_new);
  for (const Ref<Label>& label : paid->GetAllInChildren<Label>()) {
    label->SetTint(is_new ? kWhite : kDisabledText);
  }
}

std::optional<std::string> Window_ChangeNameScript::AcceptName() {
  HOTFIX_RETURN(this);
  // Sent, it would spend a change of name on nothing.
  if (IsUnchanged()) {
    TipManager::ShowErrorTip("change_name_unchanged");
    return std::nullopt;
  }
  const std::string typed = Typed(*field_);
  field_->SetText(typed);
  // The field keeps the typed form while the cleaned form is what gets returned and sent.
  std::string name = Cleaned(typed);
  const auto fault = FindFault(typed, name);
  if (!fault) return name;

  // The window closes before the message opens, and OK brings it back with the text as typed, so
  // the player can correct it. The text is captured by value because it outlives this call. If it
  // is empty, BeginWith puts the present name in the field instead.
  Close();
  ShowFault(*fault, {this, [this, typed] {
                       WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                       WindowManager::ShowWindow(Id(), Param{typed});
                     }});
  return std::nullopt;
}

void Window_ChangeNameScript::Rename() {
  HOTFIX(this);
  if (const auto name = AcceptName()) SendName(*name);
}

void Window_ChangeNameScript::AskToPay() {
  HOTFIX(this);
  const auto name = AcceptName();
  // The name is checked before the gems, so a refused name never leads to a question about paying.
  if (name && CheckGems(tokenNum, ReopenWindow(Id(), Data()))) {
    ConfirmGemCost(
        tokenNum, {this, &Window_ChangeNameScript::Rename}, nullptr, [name = *name](int price) {
          // The new name is read as one: it ends no line between its words.
          return Tr("change_name_gem_question", KeptWhole(name), NumHelper::WholeNumber(price));
        });
  }
}

void Window_SetNameScript::OnClose() {
  HOTFIX(this);
  Dispose();
}
