/*
 * Keeps the choices of the alliance form and the controls that show them in step. Each row has a
 * setter that stores a value and writes its text, while the two flag pickers are snapping lists
 * whose nearest cell decides the picker's index and preview. LoadTables and either InitData or
 * LoadAlliance come before UpdateView, which draws from what they stored. In a picker the list
 * position is the index plus one, because a filler cell stands at each end. Collect turns the
 * current state into the settings to send.
 */
#include "alliance/ui/alliance_settings_form.h"

#include <cmath>

#include "alliance/model/alliance_notification_model.h"
#include "alliance/ui/alliance_cells.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_alliance_flag.h"
#include "config/tables/conf_alliance_language.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/text/input_helpers.h"
#include "util/num_helper.h"
#include "util/regex.h"
#include "util/text_util.h"

namespace {

// The sn that SnOf gives for the background when the picker's index leads to no row; the next
// constant does the same for the symbol.
constexpr int kDefaultBackground = 101;
constexpr int kDefaultSymbol = 214;
// An index into the real rows, so 4 stands at list position 5. It equals the starting index of
// Picker.
constexpr int kFirstChoice = 4;
constexpr float kScaleDistance = 260;
constexpr int kSettlingFrames = 10;

// Written as the one that a leader's name may carry, without the nested repeats that make such a
// pattern slow on a long text.
const Regex& SizeTag() {
  // Compiled on the first call and kept. Letter case is ignored and a digit is required, so a name
  // that is just "<size=big>" does not match.
  static const Regex pattern{R"((?i)<size=.*\d.*>)"};
  return pattern;
}

// The remainder of a negative number is negative in C++, hence the second step: for -1 of 5 it is
// -1, then 4, then 4. 5 of 5 gives 0, and a count of 0 gives 0 instead of dividing by zero.
int Wrap(int value, int count) { return count > 0 ? ((value % count) + count) % count : 0; }

}  // namespace

AllianceSettingsForm::AllianceSettingsForm(Ref<Node> root, int windowId, bool tidyName)
    : UIInlineView(std::move(root), windowId), tidy_name_(tidyName) {
  // The pickers share all their code; this flag selects the symbol's sprite lookup and its empty
  // first choice.
  symbols_.symbol = true;
}

void AllianceSettingsForm::OnInit() {
  HOTFIX(this);
  Bind(Input_Name, "Rect_Name/Input_Name");
  // The same node as the line above: the input and its length check are two components on it.
  Bind(name_limit_, "Rect_Name/Input_Name");
  Bind(Text_NameLeft, "Rect_Name/Text_Left");
  Bind(Input_Desc, "Rect_Desc/Input_Desc");
  Bind(desc_limit_, "Rect_Desc/Input_Desc");
  Bind(Text_DescLeft, "Rect_Desc/Text_Left");
  Bind(backgrounds_.preview, "Rect_Flag/Image_Bg");
  Bind(symbols_.preview, "Rect_Flag/Image_Bg/Image_Icon");
  Bind(Text_Type, "Rect_Type/Value/Shown/Text");
  Bind(Text_Trophies, "Rect_Trophies/Value/Shown/Text");
  Bind(Image_Language, "Rect_Language/Value/Shown/Image_Flag");
  Bind(Text_Language, "Rect_Language/Value/Shown/Text");
  InitPicker(backgrounds_, "Rect_Pattern");
  InitPicker(symbols_, "Rect_Symbol");
  name_limit_->OnCharactersLeft = Handle<void(int, int)>([this](int used, int left) {
    // The only place that sets the name's length. It comes before the callback, so a listener that
    // asks HasLongEnoughName gets the new answer.
    m_InputNameCurLength = used;
    ShowLeft(Text_NameLeft, left);
    if (name_length_changed_) name_length_changed_();
  });
  desc_limit_->OnCharactersLeft =
      Handle<void(int, int)>([this](int, int left) { ShowLeft(Text_DescLeft, left); });
  // The join mode gets its first value here, since InitData leaves it alone.
  SetAllianceType(AllianceType::Open);
}

// The handlers hold the picker by reference. That works because both pickers are members of the
// form; a temporary one would leave the references dangling.
void AllianceSettingsForm::InitPicker(Picker& picker, std::string_view root) {
  HOTFIX(this, picker, root);
  const std::string base(root);
  Bind(picker.list, base + "/Frame/Scroll View");
  picker.list->Init(0, Handle<Ref<Node>(int)>(
                           [this, &picker](int position) { return PickerCell(picker, position); }));
  On(picker.list->on_nearest_changed, [this, &picker](int position) {
    // While the picker settles, the list may report rows it merely passes, and taking those would
    // overwrite the index it is being placed at.
    if (picker.settling == 0) OnSnapped(picker, position);
  });
  OnClick(base + "/Left", [this, &picker] { Step(picker, -1); });
  OnClick(base + "/Right", [this, &picker] { Step(picker, 1); });
}

void AllianceSettingsForm::OnOpen() {
  HOTFIX(this);
  // With two modes both arrows do the same: Open becomes InviteOnly, and anything else becomes
  // Open.
  OnClick("Rect_Type/Left", [this] {
    SetAllianceType(m_AllianceType == AllianceType::Open ? AllianceType::InviteOnly
                                                         : AllianceType::Open);
  });
  OnClick("Rect_Type/Right", [this] {
    SetAllianceType(m_AllianceType == AllianceType::Open ? AllianceType::InviteOnly
                                                         : AllianceType::Open);
  });
  OnClick("Rect_Trophies/Left", [this] {
    const int next = m_RequiredTrophies - limits_.RequiredUnitTrophies;
    // Wraps round at the ends. With limits of 0 to 1000 in steps of 200, left from 0 gives -200
    // and so 1000, and right from 1000 gives 1200 and so 0.
    SetRequiredTrophies(next < limits_.RequiredMinTrophies ? limits_.RequiredMaxTrophies : next);
  });
  OnClick("Rect_Trophies/Right", [this] {
    const int next = m_RequiredTrophies + limits_.RequiredUnitTrophies;
    SetRequiredTrophies(next > limits_.RequiredMaxTrophies ? limits_.RequiredMinTrophies : next);
  });
  OnClick("Rect_Language/Left",
          [this] { SetLanguage(Wrap(m_LanguageIndex - 1, m_LanguageCount)); });
  OnClick("Rect_Language/Right",
          [this] { SetLanguage(Wrap(m_LanguageIndex + 1, m_LanguageCount)); });
  On(Input_Name->on_edit_ended, [this](const std::string&) { EndNameEdit(); });
  On(Input_Desc->on_edit_ended,
     [this](const std::string& text) { Input_Desc->SetText(TextUtil::SentiWordsCheck(text)); });
  // Runs every frame because the cells' scale follows their distance while the list moves, and
  // because ScaleCells also counts down the settling frames.
  On(RunTimer::Instance().OnLateUpdate, [this] {
    ScaleCells(backgrounds_);
    ScaleCells(symbols_);
  });
}

void AllianceSettingsForm::EndNameEdit() {
  HOTFIX(this);
  std::string name = Input_Name->Text();
  // Tags go before the word check, so the check sees the text that will stand in the field.
  if (tidy_name_) name = SizeTag().Replace(name, " ");
  Input_Name->SetText(TextUtil::SentiWordsCheck(name));
}

// Changes the stored choices and empties the inputs; the rows and pickers show the new choices
// only after UpdateView.
void AllianceSettingsForm::InitData() {
  HOTFIX(this);
  backgrounds_.index = kFirstChoice;
  symbols_.index = kFirstChoice;
  m_RequiredTrophies = 0;
  m_LanguageIndex = 0;
  Input_Name->SetText("");
  Input_Desc->SetText("");
}

void AllianceSettingsForm::LoadTables() {
  HOTFIX(this);
  limits_ = AllianceModel::Limits();
  backgrounds_.flags = AllianceModel::AllianceIconBgList();
  symbols_.flags = AllianceModel::AllianceIconList();
  // Kept for the language arrows, which wrap at this count.
  m_LanguageCount = static_cast<int>(ConfAllianceLanguage::array().size());
}

void AllianceSettingsForm::LoadAlliance(const AllianceInfo& info) {
  HOTFIX(this, info);
  m_AllianceType = info.Type;
  m_RequiredTrophies = info.RequiredTrophies;
  m_LanguageIndex = AllianceModel::GetAllianceLanguageIndex(info.LanguageId);
  backgrounds_.index = AllianceModel::GetAllianceIconBgIndex(info.IconBgId);
  symbols_.index = AllianceModel::GetAllianceIconIndex(info.IconId);
}

void AllianceSettingsForm::UpdateView(const AllianceInfo* texts) {
  HOTFIX(this, texts);
  // The limits are set before the texts, so they are already in force when a text is written.
  name_limit_->SetLimitLength(limits_.AllianceNameMaxLength);
  desc_limit_->SetLimitLength(limits_.AllianceDescMaxLength);
  if (texts) {
    Input_Name->SetText(texts->Name);
    Input_Desc->SetText(texts->Desc);
  }
  SetAllianceType(m_AllianceType);
  SetRequiredTrophies(m_RequiredTrophies);
  SetLanguage(m_LanguageIndex);
  RefreshPicker(backgrounds_);
  RefreshPicker(symbols_);
}

// ---- The flag pickers

std::shared_ptr<Sprite> AllianceSettingsForm::SpriteOf(const Picker& picker, int position) {
  HOTFIX_RETURN(this, picker, position);
  // Throws for a position outside the list, so callers check the range first. A position without a
  // row gives no sprite.
  const auto row = picker.flags.at(position);
  if (!row) return nullptr;
  if (picker.symbol) {
    // A symbol's picture is sought among the alliance icons first and then among the items. The
    // icon type that supplied it is the one registered with NeedUnload().
    if (auto sprite = Icons().GetIconSprite1(IconType::Alliance, row->image)) {
      NeedUnload().AddUnloadSprite(IconType::Alliance);
      return sprite;
    }
    NeedUnload().AddUnloadSprite(IconType::Item);
    return Icons().GetIconSprite(IconType::Item, row->image);
  }
  NeedUnload().AddUnloadSprite(IconType::Alliance);
  return Icons().GetIconSprite(IconType::Alliance, row->image);
}

Ref<Node> AllianceSettingsForm::PickerCell(Picker& picker, int position) {
  HOTFIX_RETURN(this, picker, position);
  const int count = std::ssize(picker.flags);
  if (position < 0 || position >= count) return nullptr;
  // With 10 entries, positions 0 and 9 are fillers and 1 to 8 carry flags. The fillers let the
  // first and last flag reach the snap point.
  if (position == 0 || position == count - 1) return picker.list->NewRow("Item2");
  const Ref<Node> cell = picker.list->NewRow("Item1");
  cell->Require<AllianceIconItemScript>()->SetImageSprite(SpriteOf(picker, position));
  return cell;
}

void AllianceSettingsForm::OnSnapped(Picker& picker, int position) {
  HOTFIX(this, picker, position);
  // Fillers cannot be chosen: of 10 entries only positions 1 to 8 pass. The size is signed, so an
  // empty list gives -2 and everything is turned away.
  if (position < 1 || position > std::ssize(picker.flags) - 2) return;
  picker.index = position - 1;
  if (!picker.symbol) return picker.preview->SetSprite(SpriteOf(picker, position));
  // The first symbol is the empty one: the background shows alone.
  picker.preview->GetNode().SetActive(position > 1);
  if (position > 1) picker.preview->SetSprite(SpriteOf(picker, position));
}

void AllianceSettingsForm::Step(Picker& picker, int by) {
  HOTFIX(this, picker, by);
  // Two fillers and counting from 0 make three: 10 entries hold 8 flags with indexes 0 to 7.
  // Unlike the other rows, the pickers stop at their ends.
  const int last = std::ssize(picker.flags) - 3;
  if (by < 0 && picker.index > 0) --picker.index;
  if (by > 0 && picker.index < last) ++picker.index;
  // Jumping to position `index` puts the cell after it at the snap point: index 4 jumps to 4 and
  // selects position 5.
  picker.list->JumpTo(picker.index);
  picker.list->FinishSnap();
  // Called directly so that the preview follows even while the list's own reports are ignored for
  // settling.
  OnSnapped(picker, picker.index + 1);
}

void AllianceSettingsForm::RefreshPicker(Picker& picker) {
  HOTFIX(this, picker);
  // The list reports where it stands while it is being placed.
  picker.settling = kSettlingFrames;
  // The count comes first, since the list cannot jump to a row it does not have yet.
  picker.list->SetCount(static_cast<int>(picker.flags.size()));
  picker.list->JumpTo(picker.index);
  picker.list->FinishSnap();
  picker.list->Refresh();
  OnSnapped(picker, picker.index + 1);
}

void AllianceSettingsForm::ScaleCells(Picker& picker) {
  HOTFIX(this, picker);
  // Places the list again on each frame until the chosen row is the nearest, or for 10 frames at
  // most. Until then it is pulled back to the stored index.
  if (picker.settling > 0) {
    --picker.settling;
    if (picker.list->Nearest() == picker.index + 1) picker.settling = 0;
    picker.list->JumpTo(picker.index);
    picker.list->FinishSnap();
    OnSnapped(picker, picker.index + 1);
  }
  for (const VirtualList::Row& row : picker.list->Rows()) {
    // PickerCell requires this script only on flag cells; a cell without it keeps its scale.
    if (const auto cell = row.node->Get<AllianceIconItemScript>()) {
      // Full size at the snap point, and half size at a distance of 130.
      cell->SetLocalScale(1 - std::abs(picker.list->DistanceToSnap(row)) / kScaleDistance);
    }
  }
}

int AllianceSettingsForm::SnOf(const Picker& picker, int fallback) const {
  HOTFIX_RETURN(this, picker, fallback);
  // Checks the range itself, unlike SpriteOf, so collecting before the tables are loaded gives the
  // fallback and does not throw.
  const int position = picker.index + 1;
  if (position < 0 || position >= std::ssize(picker.flags)) return fallback;
  const auto row = picker.flags[position];
  return row ? row->sn : fallback;
}

// ---- The rows

void AllianceSettingsForm::SetAllianceType(AllianceType type) {
  HOTFIX(this, type);
  m_AllianceType = type;
  Text_Type->SetText(AllianceModel::GetAllianceTypeString(type));
}

// Stores the number as given; the arrow handlers are what keep it within the limits.
void AllianceSettingsForm::SetRequiredTrophies(int trophies) {
  HOTFIX(this, trophies);
  m_RequiredTrophies = trophies;
  Text_Trophies->SetText(NumHelper::WholeNumber(trophies));
}

void AllianceSettingsForm::SetLanguage(int index) {
  HOTFIX(this, index);
  m_LanguageIndex = index;
  const auto& rows = ConfAllianceLanguage::array();
  // With an empty table Wrap still gives 0, which is stopped here before a row is read.
  if (index < 0 || index >= std::ssize(rows)) return;
  const ConfAllianceLanguage& row = rows[index];
  // Collect sends this id, while the index only serves the arrows and the table lookup.
  m_LanguageId = row.sn;
  SetIcon(Image_Language, IconType::CountryIcon, row.flag, &NeedUnload());
  Text_Language->SetText(Tr(row.language));
}

void AllianceSettingsForm::ShowLeft(const Ref<Label>& label, int left) const {
  HOTFIX(this, label, left);
  label->SetText(Tr("alliance_creat_panel_desc_001", left));
}

// ---- Sending

bool AllianceSettingsForm::HasLongEnoughName() const {
  HOTFIX_RETURN(this);
  // Uses the count reported by the input's length check, so the minimum is measured in the same
  // units as the maximum.
  return m_InputNameCurLength >= limits_.AllianceNameMinLength;
}

bool AllianceSettingsForm::IsNameLongEnough() const {
  HOTFIX_RETURN(this);
  if (HasLongEnoughName()) return true;
  AllianceNotificationModel::ShowAllianceTwiceNotarizeOneOK(
      Tr("player_info_panel_desc_005"), Tr("alliance_name_erroe_desc_001"), kOkKey);
  return false;
}

// LoadAlliance sets only the language index, and the id follows when UpdateView calls SetLanguage.
// Collecting between the two would send the earlier id.
AllianceSettings AllianceSettingsForm::Collect(bool clean) const {
  HOTFIX_RETURN(this, clean);
  return {
      .name = clean ? TextUtil::FilterFontSizeTag(Input_Name->Text(), true) : Input_Name->Text(),
      .desc = clean ? TextUtil::FilterFontSizeTag(Input_Desc->Text()) : Input_Desc->Text(),
      .bannerBackgroud = SnOf(backgrounds_, kDefaultBackground),
      .banner = SnOf(symbols_, kDefaultSymbol),
      .needRequest = m_AllianceType == AllianceType::InviteOnly,
      .requiredTrophies = m_RequiredTrophies,
      .language = m_LanguageId};
}
