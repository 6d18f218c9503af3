/*
 * Builds and fills the icons of a reward list. UIItemModels picks the model for a reward's kind,
 * clones it under the parent and fills the UIItem on the clone; CommonItemScript does so for the
 * entries of a drop. A UIItem has its kind from construction, so FillData brings just the id and
 * the amount, and the stored reward_ then serves both the count and the tap. UIItem and
 * RewardUIItem pass need_unload_ along when they paint and unload what it holds when they are
 * destroyed.
 */
#include "items/ui/ui_item.h"

#include "assets/update/game_resource_id.h"
#include "core/language_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "protocol/common.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/animation/u_tweener.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr int kGlowingStar = 3;
constexpr float kLoneHeroStarsY = -34;
constexpr float kAvatarTipY = 0.4F;
constexpr float kPictureItemTipY = -0.1F;

std::string CountText(const std::string& count) { return Tr("raids_rank_panel_desc_007", count); }

}  // namespace

void UIItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  face_.Describe(fields);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Image_ItemIcon1", Image_ItemIcon1);
  fields("Rect_Effect", Rect_Effect);
  fields("StarContent", starContent);
  fields("Image_Stars", Image_Stars);
  fields("Text_Num", Text_Num);
  fields("Text_Name", Text_Name);
  fields("Rect_Efeect1", Animation);
  fields("Rect_Efeect2", UTweenAlpha);
  fields("preview", preview_);
}

void UIItem::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add({this, &UIItem::OnClickButtonBg});
}

void UIItem::FillData(int id, int num, bool showEffect) {
  HOTFIX(this, id, num, showEffect);
  reward_.id = id;
  reward_.num = num;
  const std::optional<RewardLook> look = RewardLook::Of(reward_.type, id);
  if (!look) {
    // An artifact without a row keeps the template's look, only without the five-star sign.
    if (reward_.type != RewardKind::kArtifact) return GetNode().SetActive(false);
    if (face_.sign) face_.sign->GetNode().SetActive(false);
    return;
  }
  // An icon that was hidden for an unknown id has to be shown again when it is refilled.
  GetNode().SetActive(true);

  if (showEffect) {
    // Image_ItemIcon1 is the flash: it starts opaque and fades to nothing while the icon itself is
    // painted at once below.
    Image_ItemIcon1->SetAlpha(1);
    TweenAlpha(Image_ItemIcon1, 0, kFlashSeconds);
  }
  face_.Paint(*look, &need_unload_);
  ShowStars(Image_Stars, look->star);
  // Only items glow, and from three stars up: an item of 2 stars does not, one of 3 does. A hero
  // of 5 stars does not either.
  Rect_Effect->SetActive(reward_.type == RewardKind::kItem && look->star >= kGlowingStar);
  const bool in_capitals =
      reward_.type == RewardKind::kAvatar || reward_.type == RewardKind::kArtifact;
  Text_Name->SetText(in_capitals ? ToUpper(look->name) : look->name);
  ShowCount();
}

void UIItem::FillData(std::shared_ptr<Sprite> sprite, int num, const std::string& name) {
  HOTFIX(this, sprite, num, name);
  reward_.num = num;
  GetNode().SetActive(true);
  // Just the icon layer is replaced; the background, frame and sign stay as they were. The name
  // goes through Tr here, whereas a look's name is set as it comes.
  face_.icon->SetSprite(std::move(sprite));
  ShowStars(Image_Stars, 0);
  Text_Name->SetText(Tr(name));
  ShowCount();
}

void UIItem::ShowCount() {
  HOTFIX(this);
  const auto [type, id, num] = reward_;
  const bool is_unit = type == RewardKind::kHero || type == RewardKind::kTroop;
  // A lone hero gets no count, so its stars move to their own height while keeping their x.
  if (type == RewardKind::kHero && num < 2) {
    starContent->SetPosition({starContent->Position().x, kLoneHeroStarsY});
  }
  // Nothing is written for artifacts or for a single hero or troop, so the label keeps the text it
  // had. Three of a hero do get a count.
  if (type == RewardKind::kArtifact || (is_unit && num < 2)) return;
  // Tokens and troops go through ToNumberString unless this is a preview. Items, avatars and
  // heroes are written in full either way.
  const bool shortened = !preview_ && (type == RewardKind::kToken || type == RewardKind::kTroop);
  Text_Num->SetText(
      CountText(shortened ? NumHelper::ToNumberString(num) : NumHelper::WholeNumber(num)));
}

void UIItem::StartAnimation() {
  HOTFIX(this);
  Animation->SetEnabled(true);
  UTweenAlpha->SetEnabled(true);
  UTweenAlpha->Play(true);
}

void UIItem::StopAnimation() {
  HOTFIX(this);
  Animation->SetEnabled(false);
  UTweenAlpha->SetEnabled(false);
}

void UIItem::OnClickButtonBg() const {
  HOTFIX(this);
  // A won item opens on the Inventory page, a previewed one on the Common page. The item offset
  // and fully_grown keep their defaults, so a hero or troop is shown as it arrives.
  ExplainReward(reward_, GetNode().WorldPosition(),
                {.item_page = preview_ ? PageTipType::Common : PageTipType::Inventory,
                 .avatar_tip_y = kAvatarTipY});
}

void UIItemModels::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("TokenItem", TokenItem);
  fields("MatetialItem", MatetialItem);
  fields("HeroItem", HeroItem);
  fields("TroopItem", TroopItem);
  fields.Optional("AvatarItem", AvatarItem);
  fields.Optional("ArtifactItem", ArtifactItem);
}

Ref<UIItem> UIItemModels::Add(Ref<Node> parent, const RewardEntry& reward, bool showEffect) const {
  HOTFIX_RETURN(this, parent, reward, showEffect);
  // Experience may come as a bonus of its own kind; it shows as the token it is.
  const RewardEntry shown = reward.type == RewardKind::kExp
                                ? RewardEntry{RewardKind::kToken, GameResourceID::EXP, reward.num}
                                : reward;
  // This check guards the array below, which is indexed by the distance from kToken. The order of
  // the models must follow RewardKind: TroopItem stands at index 3, so kTroop has to be kToken +
  // 3.
  if (shown.type < RewardKind::kToken || shown.type > RewardKind::kArtifact) return nullptr;
  const Ref<Node> by_kind[] = {TokenItem, MatetialItem, HeroItem,
                               TroopItem, AvatarItem,   ArtifactItem};
  const Ref<Node>& model = by_kind[shown.type - RewardKind::kToken];
  if (!model) return nullptr;
  // The kind is not passed to FillData; it comes from the component on the clone. A model must
  // therefore carry the UIItem of its own kind, or the id would be looked up as another kind of
  // reward.
  const Ref<UIItem> icon = model->Clone(parent)->Require<UIItem>();
  icon->FillData(shown.id, shown.num, showEffect);
  // The icon is returned even if FillData hid it for want of a row, so a result that is not null
  // need not be visible.
  return icon;
}

void CommonItemScript::SetData(Ptr<const msg::DDropInfo> dropInfo) {
  HOTFIX(this, dropInfo);
  if (!dropInfo) return LogError("dropInfo is null");
  for (const RewardEntry& reward : RewardsOf(*dropInfo)) Add(reward, true);
}

void CommonItemScript::SetData(std::shared_ptr<Sprite> sprite, const std::string& name, int num) {
  HOTFIX(this, sprite, name, num);
  // The token model is borrowed for whatever the sprite shows, so its amount is written by the
  // rules for tokens.
  models_.TokenItem->Clone(GetNode())->Require<UIItem>()->FillData(std::move(sprite), num, name);
}

void CommonItemScript::Add(const RewardEntry& reward, bool showEffect) {
  HOTFIX(this, reward, showEffect);
  models_.Add(GetNode(), reward, showEffect);
}

void RewardUIItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  face_.Describe(fields);
  fields("item", GameButton_Bg);
  fields.Optional("Rect_Stars", Rect_Stars);
}

void RewardUIItem::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add({this, &RewardUIItem::OnClickButtonBg});
}

void RewardUIItem::FillData(int type, int amountType) {
  HOTFIX(this, type, amountType);
  // amountType is used as the id within the kind. The amount is fixed at 1, since this picture
  // shows none.
  reward_ = {type, amountType, 1};
  const auto look = type <= RewardKind::kTroop ? RewardLook::Of(type, amountType) : std::nullopt;
  GetNode().SetActive(look.has_value());
  if (!look) return;
  face_.Paint(*look, &need_unload_);
  if (Rect_Stars) ShowStarRow(Rect_Stars, look->star);
}

void RewardUIItem::OnClickButtonBg() const {
  HOTFIX(this);
  ExplainReward(reward_, GetNode().WorldPosition(), {.item_tip_y = kPictureItemTipY});
}

void UIItem::OnDestroy() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}

void CommonItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  models_.Describe(fields);
}

void RewardUIItem::OnDestroy() {
  HOTFIX(this);
  need_unload_.UnloadAll();
}
