/*
 * Fills the rows and cells of the alliance's lists, pickers and ranking. A caller hands a cell its
 * record; the cell mostly keeps it, repaints its labels and images from it, and later answers
 * clicks from what it kept. Most click listeners are added once in OnStart and read the kept data
 * at the time of the click, so a reused cell acts for the record it shows now. The ranking row
 * keeps no record and wires its button anew on each fill. Sprites noted in need_unload_ are
 * released when the row is disabled or destroyed.
 */
#include "alliance/ui/alliance_cells.h"

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/icon_util.h"
#include "common/rank_place_text.h"
#include "config/tables/conf_alliance_jurisdiction.h"
#include "config/tables/conf_alliance_label.h"
#include "config/tables/conf_alliance_rank.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/color.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "player/ui/avatar/avatar_item.h"
#include "protocol/ranking.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"
#include "util/utf16.h"

namespace {

// Ranks run from 1 to 4: the number is the id of a ConfAllianceRank row, and one less is the
// position in Marks.
constexpr int kRanks = 4;

// Switches the node that holds the part, not the part alone.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  part->GetNode().SetActive(shown);
}

// The flag of an alliance on a background image and a symbol image, which shows only with a symbol.
void ShowFlag(const AllianceInfo& info, const Ref<Image>& background, const Ref<Image>& symbol) {
  // The background is set in either case, while the symbol's node is switched both ways: a reused
  // row must neither keep the last alliance's symbol nor stay without one.
  background->SetSprite(info.IconBgSprite());
  const auto sprite = info.IconSprite();
  SetShown(symbol, static_cast<bool>(sprite));
  if (sprite) symbol->SetSprite(sprite);
}

// Text that does not parse as a colour leaves the present tint in place.
void SetColour(const Ref<Image>& image, const std::string& html) {
  if (const auto colour = Color::Parse(html)) image->SetTint(*colour);
}

// The two colours are parsed apart, so an unreadable outline does not hold back the text's own
// colour.
void SetColours(const Ref<Label>& label, const std::string& text, const std::string& outline) {
  if (const auto colour = Color::Parse(text)) label->SetTint(*colour);
  if (const auto colour = Color::Parse(outline)) label->SetOutlineColor(*colour);
}

}  // namespace

// ---- Member rows

void AllianceMemberItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Button", Button);
  fields("Text_Rank", Text_Rank);
  fields("Avatar", Avatar);
  fields("Text_Name", Text_Name);
  fields("Text_Title", Text_Title);
  fields("Text_Trophies", Text_Trophies);
  fields("Image_Online", Image_Online);
}

// The listener reads action_ and member_ when clicked, so SetData can change both without wiring
// the button again. Until both are set, a click does nothing.
void AllianceMemberItemScript::OnStart() {
  HOTFIX(this);
  Button->on_click.Add(this, [this] {
    if (action_ && member_) action_(*member_);
  });
}

// The row shares the member's record instead of copying it, and paints it once: a later change to
// the record shows only after another SetData. The member must not be null, since UpdateView
// dereferences it.
void AllianceMemberItemScript::SetData(int index, std::shared_ptr<AllianceMemberInfo> member,
                                       Action action) {
  HOTFIX(this, index, member, action);
  index_ = index;
  member_ = std::move(member);
  action_ = std::move(action);
  UpdateView();
  Show();
}

void AllianceMemberItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void AllianceMemberItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void AllianceMemberItemScript::UpdateView() {
  HOTFIX(this);
  const AllianceMemberInfo& member = *member_;
  // Positions count from zero and places from one: index 0 shows 1.
  Text_Rank->SetText(NumHelper::WholeNumber(index_ + 1));
  Avatar->SetItemData({.AvatarInfo = member.AvatarInfo,
                       .ImageId = member.IconId,
                       .MedalLevel = IconUtil::CalculateMedalLv(member.Trophies),
                       .PlayerLevel = member.Level});
  Text_Name->SetText(member.Name);
  // The member's type, as a number, is the id of the rank's row. Without such a row the title is
  // emptied, so that the previous member's title does not stay in a reused row.
  const auto rank = ConfAllianceRank::Get(static_cast<int>(member.Type));
  Text_Title->SetText(rank ? Tr(rank->name) : "");
  Text_Trophies->SetText(NumHelper::WholeNumber(member.Trophies));
  // The online mark is optional. A layout without it ends here, so anything that must be painted
  // for every layout belongs above this line.
  if (!Image_Online) return;
  // The value "1" of this switch hides the mark for all members; any other value shows it. The
  // node is set in both cases, so the mark comes back once the switch has changed and the row is
  // repainted.
  const bool hidden =
      ApplicationModel::Instance().GetSwitch("league_online_state_special_control") == "1";
  SetShown(Image_Online, !hidden);
  if (hidden) return;
  // Online means that the member's id is in the model's AllianceMemberOnlineStatus at this moment.
  // The row does not follow later changes by itself; it has to be filled again.
  const bool online = AllianceModel::Instance().AllianceMemberOnlineStatus.contains(member.Id);
  SetIcon(Image_Online, IconType::Alliance,
          online ? "Ui_alliance_war_frame_023" : "Ui_alliance_war_frame_022", &need_unload_);
}

// ---- Alliance rows

void AllianceInfoItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Button_View", Button_View);
  fields("IconBg", IconBg);
  fields("Icon", Icon);
  fields("Text_Name", Text_Name);
  fields("Text_Leader", Text_Leader);
  fields("Text_Members", Text_Members);
  fields("Text_Score", Text_Score);
  fields("Text_Type", Text_Type);
}

// The callback gets the row's own copy, and therefore the alliance shown at the time of the click.
void AllianceInfoItemScript::OnStart() {
  HOTFIX(this);
  Button_View->on_click.Add(this, [this] {
    if (action_) action_(info_);
  });
}

// The record is copied into the row first and everything is painted from the copy, so the row does
// not depend on the caller's list afterwards.
void AllianceInfoItemScript::SetData(int index, const AllianceInfo& info, Action action) {
  HOTFIX(this, index, info, action);
  index_ = index;
  info_ = info;
  action_ = std::move(action);
  ShowFlag(info_, IconBg, Icon);
  Text_Name->SetText(info_.Name);
  Text_Leader->SetText(info_.LeaderName);
  Text_Members->SetText(FormatShown("{0}/{1}", info_.CurMemberNum, AllianceInfo::MaxMemberNum));
  Text_Score->SetText(NumHelper::WholeNumber(info_.Score()));
  Text_Type->SetText(AllianceModel::GetAllianceTypeString(info_.Type));
  GetNode().SetActive(true);
}

// ---- Labels

void AllianceLabelItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Button", Button);
  fields("Image_Bg", Image_Bg);
  fields("Text_Label1", Text_Label1);
  fields("Image_Check", Image_Check);
  fields("Text_Label2", Text_Label2);
}

// Reports the cell's position and the label's sn, as last set. OnSelected is public and read at
// the click, so the owner may set it before or after this runs.
void AllianceLabelItemScript::OnStart() {
  HOTFIX(this);
  Button->on_click.Add(this, [this] {
    if (OnSelected) OnSelected(m_Index, m_LabelId);
  });
}

// Leaves m_Index as it was, which suits labels that are only shown. A null row gives label id 0.
void AllianceLabelItemScript::SetData(Ptr<const ConfAllianceLabel> row) {
  HOTFIX(this, row);
  m_ConfAllianceLabel = row;
  m_LabelId = row ? row->sn : 0;
  Paint();
  Show();
}

// For pickers, where OnSelected has to tell which cell was chosen.
void AllianceLabelItemScript::SetData(int position, Ptr<const ConfAllianceLabel> row) {
  HOTFIX(this, position, row);
  m_Index = position;
  SetData(row);
}

// Paints both looks with the same name: the plain one from the row's first set of colours and the
// checked one from the second. SetState then only has to switch between them, without knowing the
// row.
void AllianceLabelItemScript::Paint() {
  HOTFIX(this);
  if (!m_ConfAllianceLabel) return;
  const ConfAllianceLabel& row = *m_ConfAllianceLabel;
  const std::string name = Tr(row.labelName);
  SetColour(Image_Bg, row.bgColor1);
  Text_Label1->SetText(name);
  SetColours(Text_Label1, row.fontColor1, row.fontSideColor1);
  SetColour(Image_Check, row.bgColor2);
  Text_Label2->SetText(name);
  SetColours(Text_Label2, row.fontColor2, row.fontSideColor2);
}

// Shows exactly one of the two looks. SetData does not touch this choice, so whoever reuses a cell
// must call SetState as well, or the cell keeps the last label's look.
void AllianceLabelItemScript::SetState(bool selected) {
  HOTFIX(this, selected);
  SetShown(Image_Bg, !selected);
  SetShown(Text_Label1, !selected);
  SetShown(Image_Check, selected);
  SetShown(Text_Label2, selected);
}

void AllianceLabelItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void AllianceLabelItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

// ---- Flag picker cells

void AllianceIconItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Root", Root);
  fields("Image_Icon", Image_Icon);
}

void AllianceIconItemScript::SetImageSprite(std::shared_ptr<Sprite> sprite) {
  HOTFIX(this, sprite);
  Image_Icon->SetSprite(std::move(sprite));
}

// One factor for both directions keeps the flag's proportions.
void AllianceIconItemScript::SetLocalScale(float scale) {
  HOTFIX(this, scale);
  Root->SetScale({scale, scale});
}

void AllianceIconItemScript::Start() { HOTFIX(this); }

// ---- Applications

void AllianceApplyItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Button", Button);
  fields("Avatar", Avatar);
  fields("Text_Level", Text_Level);
  fields("Text_Name", Text_Name);
  fields("Text_Request", Text_Request);
  fields("GameButton_Reject", GameButton_Reject);
  fields("GameButton_Accept", GameButton_Accept);
}

// Creates an empty row under the parent; InitUI has to fill it before it stands for an applicant.
Ref<AllianceApplyItemScript> AllianceApplyItemScript::GetAllianceApplyItem(
    const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Alliance/AllianceApplyItem", parent)
      ->Require<AllianceApplyItemScript>();
}

void AllianceApplyItemScript::OnStart() {
  HOTFIX(this);
  Button->on_click.Add(this, [this] {
    if (m_CallBack) m_CallBack();
  });
  GameButton_Reject->on_click.Add(this, &AllianceApplyItemScript::Reject);
  GameButton_Accept->on_click.Add(this, &AllianceApplyItemScript::Accept);
  // The press notes whose row was touched, and the click is weighed against it in Accept and
  // Reject. If the row passes from applicant 7 to applicant 9 between the two, taps_ is given 7 on
  // the press and 9 on the click.
  for (const Ref<GameButton>& button : {GameButton_Reject, GameButton_Accept})
    button->OnButtonPointerDown = {this, [this] { taps_.Pressed(data.Id); }};
}

// InitUI does not call this by itself; the list has to, when it moves another applicant into the
// row.
void AllianceApplyItemScript::HoldTaps() {
  HOTFIX(this);
  taps_.Moved();
}

// Copies the request, whose id the two answers send later. The action belongs to the row's own
// button, not to accepting or rejecting. The medal is worked out from RaidsScore here, where a
// member's row uses Trophies.
void AllianceApplyItemScript::InitUI(const AllianceMemberRequestInfo& request,
                                     Callback<void()> action) {
  HOTFIX(this, request, action);
  data = request;
  m_CallBack = std::move(action);
  Avatar->SetItemData({.AvatarInfo = data.AvatarInfo,
                       .ImageId = data.IconId,
                       .MedalLevel = IconUtil::CalculateMedalLv(data.RaidsScore),
                       .PlayerLevel = data.Level});
  // The avatar's own badge.
  Text_Level->SetText(NumHelper::WholeNumber(data.Level));
  Text_Name->SetText(data.Name);
  Text_Request->SetText(data.RequestDesc);
}

// Asks taps_ before anything is sent, so a tap it does not take has no effect. The alliance's id
// is read at the click, not when the row was filled. Nothing here removes the row.
void AllianceApplyItemScript::Accept() {
  HOTFIX(this);
  if (!taps_.Takes(data.Id)) return;
  AllianceModel::CSLeagueRequestAccept(data.Id, AllianceModel::Instance().MyAllianceInfo().Id);
}

void AllianceApplyItemScript::Reject() {
  HOTFIX(this);
  if (!taps_.Takes(data.Id)) return;
  AllianceModel::CSLeagueRequestReject(data.Id, AllianceModel::Instance().MyAllianceInfo().Id);
}

// ---- Permissions

void AllianceJurisdictionItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bg", Image_Bg);
  fields("Text_Name", Text_Name);
  fields("Marks", Marks);
}

Ref<AllianceJurisdictionItemScript> AllianceJurisdictionItemScript::GetJurisdictionItem(
    const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Alliance/AllianceJurisdictionItem", parent)
      ->Require<AllianceJurisdictionItemScript>();
}

// Marks each rank whose permission mask has this row's bit. With PermissionID 4, a rank with mask
// 6 (binary 110) gives 6 & 4 = 4 and is marked; one with mask 3 (binary 011) gives 0 and is not.
void AllianceJurisdictionItemScript::InitUI(const ConfAllianceJurisdiction& row) {
  HOTFIX(this, row);
  Text_Name->SetText(Tr(row.name));
  SetShown(Image_Bg, row.bgColor == 1);
  // Stops at the shorter of the ranks and the marks in the layout, so a layout with fewer marks is
  // not read past its end.
  for (int rank = 1; rank <= kRanks && rank <= std::ssize(Marks); ++rank) {
    const auto conf = ConfAllianceRank::Get(rank);
    // A rank without a row counts as holding nothing. The unsigned type matters for the comparison
    // below: as a signed number, a mask with its top bit set would be negative and fail "> 0".
    const auto mask = static_cast<uint32_t>(conf ? conf->Permission : 0);
    Marks[rank - 1]->SetActive((mask & static_cast<uint32_t>(row.PermissionID)) > 0);
  }
}

// ---- The ranking

void AllianceRankItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("mRankText", mRankText);
  fields("mAllianceNameText", mAllianceNameText);
  fields("mAllianceLeaderText", mAllianceLeaderText);
  fields("mAllianceScoreText", mAllianceScoreText);
  fields("mItemBg", mItemBg);
  fields("mRankBg", mRankBg);
  fields("mAllianceIcon", mAllianceIcon);
  fields("mAllianceIconBg", mAllianceIconBg);
  fields("mViewBtn", mViewBtn);
}

void AllianceRankItem::SetItemData(const msg::DLeagueRankingInfo& itemData, int) {
  HOTFIX(this, itemData, nullptr);
  static constexpr const char* kPlaces[] = {"Ui_rank_frame_003", "Ui_rank_frame_004",
                                            "Ui_rank_frame_005"};
  const int ranking = itemData.getRanking();
  // Places 1 to 3 have frames of their own: place 2 takes kPlaces[1], "Ui_rank_frame_004". Every
  // other number, 0 included, takes the common frame and never reaches the array.
  SetIcon(mRankBg, IconType::Public,
          ranking >= 1 && ranking <= 3 ? kPlaces[ranking - 1] : "Ui_rank_frame_002", &need_unload_);
  const AllianceModel& model = AllianceModel::Instance();
  // HasLeague is asked first, so a player without an alliance has no row marked as their own.
  const bool own = model.HasLeague() && itemData.getName() == model.MyAllianceInfo().Name;
  SetIcon(mItemBg, IconType::Public, own ? "Ui_rank_frame_001" : "Ui_raids_frame_019",
          &need_unload_);
  mRankText->SetText(NumHelper::WholeNumber(ranking));
  // Places up to 99 are drawn at 80; from 100 on, the longer number gets 60.
  mRankText->SetFontSize(ranking > 99 ? 60 : 80);
  RankPlaceText::Apply(*mRankText, ranking);
  const std::string& name = itemData.getName();
  mAllianceNameText->SetText(TextUtil::FilterFontSizeTag(name, false));
  // Sized by characters, so that a name in Cyrillic or Chinese is not shrunk for its bytes.
  const int name_length = Utf16Length(name);
  // The limits are exclusive: a length of 15 still gets 45, 16 to 20 get 40, and 21 or more get
  // 30.
  mAllianceNameText->SetFontSize(name_length > 20 ? 30 : name_length > 15 ? 40 : 45);
  // Only the leader's name is filtered, before it goes into the translated line, so size tags in
  // the translation itself are kept.
  const std::string leader =
      Tr("alliance_leader_name_001", TextUtil::FilterFontSizeTag(itemData.getLeader(), true));
  mAllianceLeaderText->SetText(leader);
  // Measures the whole translated line, not the name alone, so a longer wording in some language
  // also brings the size down. A length of 20 gives 35, 21 to 24 give 30, and 25 or more give 25.
  const int leader_length = Utf16Length(leader);
  mAllianceLeaderText->SetFontSize(leader_length > 24 ? 25 : leader_length > 20 ? 30 : 35);
  mAllianceScoreText->SetText(Tr("alliance_score_number_001", itemData.getScore()));
  // This row adds its listener on every fill, so the old one has to go first; otherwise one click
  // would also open the alliances the row showed before.
  mViewBtn->ClearAllListener();
  mViewBtn->on_click.Clear();
  // The id is copied into the listener because itemData is only a reference, which may be gone by
  // the time of the click.
  const int64_t id = itemData.getId();
  mViewBtn->on_click.Add(this, [id] {
    WindowManager::ShowWindow(WindowType::Window_AllianceInfo, AllianceInfoParam{.AllianceId = id});
  });
  // Notes the flag's symbol for release, like the frames above, so that OnDisable and OnDestroy
  // can let it go.
  need_unload_.AddUnloadSprite(IconUtil::SetAllianceIcon(mAllianceIcon, itemData.getBanner()));
  IconUtil::SetAllianceIconBg(mAllianceIconBg, itemData.getBannerBackgroud());
  need_unload_.AddUnloadSprite(IconType::Alliance);
}

// Releases the online mark's sprite, which UpdateView notes on each paint.
void AllianceMemberItemScript::OnDisable() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void AllianceMemberItemScript::OnDestroy() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void AllianceInfoItemScript::OnDisable() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void AllianceInfoItemScript::OnDestroy() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

// Passes the component's start on to the public Start.
void AllianceIconItemScript::OnStart() {
  HOTFIX(this);
  Start();
}

// Releases the frames and flag sprites noted by SetItemData since the last release.
void AllianceRankItem::OnDisable() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void AllianceRankItem::OnDestroy() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}
