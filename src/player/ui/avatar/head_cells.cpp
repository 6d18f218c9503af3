/*
 * Fills the cells of the avatar picker and handles their taps. InitUI draws a row, keeps the
 * callback and compares the row's id with the ProfileDraft to set the mark; Choose writes the id
 * into the draft and runs the callback. A tap does not redraw the mark by itself, so the callback
 * has to fill the cells again. The listeners are added in OnCreate and not in InitUI, so refilling
 * a cell does not add another.
 */
#include "player/ui/avatar/head_cells.h"

#include "common/icon_util.h"
#include "config/tables/conf_head_photo.h"
#include "core/event_helper.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/avatar_info.h"
#include "player/model/profile_draft.h"
#include "player/ui/avatar/avatar_item.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

// Channels run from 0 to 1, so 173 of 255 is about 0.68. The F suffix is needed, since integer
// division would give 0.
constexpr Color kUsable{173 / 255.0F, 1, 49 / 255.0F, 1};
constexpr Color kUnusable{246 / 255.0F, 83 / 255.0F, 86 / 255.0F, 1};

ProfileDraft& Draft() { return ProfileDraft::Instance(); }

// By value, since it usually fills the cell again and so replaces itself.
void Run(Action action) { EventHelper::Do(action); }

}  // namespace

void HeadItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Select", Image_Select);
  fields("AvatarItem", avatarItem);
  fields("Text_Name", Text_Name);
}

void HeadItemScript::OnCreate() {
  HOTFIX(this);
  GetNode().Require<GameButton>()->onEnableClick().Add(this, &HeadItemScript::Choose);
}

void HeadItemScript::InitUI(const ConfHeadPhoto& row, Action on_chosen) {
  HOTFIX(this, row, on_chosen);
  Type = row.type;
  Sn = row.sn;
  on_chosen_ = std::move(on_chosen);
  avatarItem->ShowAlone(Sn);
  Text_Name->SetText(Tr(row.name));
  // Heads and backgrounds are marked from separate fields of the draft, so one of each can be
  // marked at once. Any other type would leave the mark as it was.
  if (Type == HeadPhotoType::kHead) Image_Select->SetActive(Sn == Draft().SelctSn);
  if (Type == HeadPhotoType::kBackground) Image_Select->SetActive(Sn == Draft().SelctBgSn);
}

void HeadItemScript::Choose() {
  HOTFIX(this);
  if (Type == HeadPhotoType::kBackground) Draft().SelctBgSn = Sn;
  if (Type == HeadPhotoType::kHead) Draft().ChooseHead(Sn);
  // Runs after the draft is written, because a cell that the callback refills reads its mark from
  // there.
  Run(on_chosen_);
}

void HeadPinItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Bg", Image_Bg);
  fields("Image_Icon", Image_Icon);
  fields("Image_Select", Image_Select);
}

void HeadPinItemScript::OnCreate() {
  HOTFIX(this);
  GetNode().Require<GameButton>()->onEnableClick().Add(this, &HeadPinItemScript::Choose);
}

void HeadPinItemScript::InitUI(Ptr<const ConfHeadPhoto> row, Action on_chosen) {
  HOTFIX(this, row, on_chosen);
  // 0 stands for no pin, so a draft whose SelctPinSn is 0 marks the cell without a row.
  Sn = row ? row->sn : 0;
  on_chosen_ = std::move(on_chosen);
  Image_Bg->SetActive(!row);
  Image_Icon->GetNode().SetActive(static_cast<bool>(row));
  // Without a row the old sprite may stay, since the icon has just been hidden.
  if (row) Image_Icon->SetSprite(IconUtil::GetPinSprite(row->image));
  Image_Select->SetActive(Sn == Draft().SelctPinSn);
}

void HeadPinItemScript::Choose() {
  HOTFIX(this);
  Draft().SelctPinSn = Sn;
  Run(on_chosen_);
}

void HeadSpecialItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Select", Image_Select);
  fields("AvatarItem", avatarItem);
  fields("Text_PlayerName", Text_PlayerName);
  fields("Text_OwnDesc", Text_OwnDesc);
  fields("GameButton_Use", GameButton_Use);
  fields("GameButton_Question", GameButton_Question);
  fields("Image_Block", Image_Block);
  fields("Image_NameBg1", Image_NameBg1);
  fields("Image_NameBg2", Image_NameBg2);
  fields("Image_NameBg3", Image_NameBg3);
}

void HeadSpecialItemScript::OnCreate() {
  HOTFIX(this);
  GameButton_Use->onEnableClick().Add(this, &HeadSpecialItemScript::Choose);
  // The lambda reads `on_asked_` at the time of the click, so a callback stored by a later InitUI
  // takes effect without a new listener.
  GameButton_Question->onEnableClick().Add({this, [this] { Run(on_asked_); }});
}

void HeadSpecialItemScript::InitUI(const ConfHeadPhoto& row, bool isOwn, Action on_chosen,
                                   Action on_asked) {
  HOTFIX(this, row, isOwn, on_chosen, on_asked);
  Sn = row.sn;
  m_isOwn = isOwn;
  on_chosen_ = std::move(on_chosen);
  on_asked_ = std::move(on_asked);
  avatarItem->ShowAlone(Sn);
  // The mark depends on the draft alone; ownership decides only the block, the description and its
  // colour.
  SetSelect(Sn == Draft().SelctSn);
  Image_Block->SetActive(!isOwn);
  Text_PlayerName->SetText(row.playername);
  Text_OwnDesc->SetText(Tr(isOwn ? "get_image_date" : "gem_button_CannotUse"));
  Text_OwnDesc->SetTint(isOwn ? kUsable : kUnusable);
}

void HeadSpecialItemScript::SetSelect(bool select) {
  HOTFIX(this, select);
  for (const Ref<Node>& shown : {Image_Select, Image_NameBg1, Image_NameBg2}) {
    shown->SetActive(select);
  }
  Image_NameBg3->SetActive(!select);
}

void HeadSpecialItemScript::Choose() {
  HOTFIX(this);
  // A head that is not owned can be tapped but gets only a tip: the draft stays as it was and
  // `on_chosen_` does not run.
  if (!m_isOwn) return TipManager::ShowErrorTip("didNotHave_image");
  Draft().ChooseHead(Sn);
  Run(on_chosen_);
}
