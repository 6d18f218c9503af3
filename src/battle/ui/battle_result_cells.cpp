/*
 * Builds the cells a battle result window lists: heroes, troops, artifacts, items and resource
 * counts. A static getter instantiates a template through Make, which stores the loaded assets in
 * the cell; the engine-side hooks Describe and OnCreate bind the scene parts and click handlers,
 * and InitUI then fills the cell from the reward. With isshoweffect set, InitUI queues tweens on
 * mScoreSequence that flash an icon or count a number up; without it, the final state is painted
 * at once. Resource cells share TokenCellBase, which reads the player's stock from PlayerModel to
 * fill the bar and mark a full store. Icons are mostly recorded in m_needUnload, which each cell
 * empties when it is destroyed.
 */
#include "battle/ui/battle_result_cells.h"

#include <algorithm>
#include <cmath>

#include "artifacts/params.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_game_resource.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_ui_help.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/params.h"
#include "items/ui/reward_face.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "troops/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/engine_util.h"
#include "util/num_helper.h"

namespace {

// How long the overlay copy of an icon takes to fade from opaque to invisible.
constexpr float kFlashSeconds = 1;
// Artifacts with this many stars or more get the extra frame sign; one with 4 stars does not.
constexpr int kLegendStar = 5;
// Items need more stars than this to glow, so 3 stars glow and 2 do not.
constexpr int kGlowAbove = 2;
// Compared with the whole icon name in CountStep, to pick the one cell that asks for the counting
// sound.
constexpr char kExpIcon[] = "icon_resource_exp";
const Color kFullRed{246, 83, 86, 255};

// Creates a cell, and hands it the assets of its template to release.
template <class Cell>
Ref<Cell> Make(std::string_view name, const Ref<Node>& parent,
               RecordUnloadAssetsTable Cell::* unload) {
  // InstantiateUI fills this table while loading; it is then moved into the member that the caller
  // names. The move replaces that member's contents, so it has to come before any InitUI records
  // icons in it.
  RecordUnloadAssetsTable loaded;
  const Ref<Cell> cell = InstantiateUI(name, parent, &loaded)->template Require<Cell>();
  (*cell).*unload = std::move(loaded);
  return cell;
}

// Accepts a null part, because some parts are bound with Optional and a template may lack them.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& part, bool shown) {
  if (part) part->GetNode().SetActive(shown);
}

// Stop disables the player, so it has to be enabled again before Play. A null player is accepted
// since the cells look theirs up with Get and not Require.
void Play(const Ref<ClipPlayer>& animation) {
  if (!animation) return;
  animation->SetEnabled(true);
  animation->Play();
}

void Stop(const Ref<ClipPlayer>& animation) {
  if (animation) animation->SetEnabled(false);
}

// These three types share one generic name and icon in ResultItemCell, and open the head item tip
// when clicked.
bool IsAvatarPart(IconType type) {
  return type == IconType::HeroPhoto || type == IconType::HeadBgIcon ||
         type == IconType::HeadPinIcon;
}

// One row of a tip table: a fragment to look for in an icon name, then the language keys of the
// tip's title and text.
struct TipKeys {
  const char* part;
  const char* title;
  const char* text;
};

// The first whose part the icon name holds.
template <size_t N>
const TipKeys* TipFor(std::string_view icon, const TipKeys (&table)[N]) {
  // Table order decides when an icon name holds several parts: the earlier row wins. The result
  // points into the table, so the table must outlive its use; the callers keep theirs static.
  for (const TipKeys& each : table) {
    if (icon.find(each.part) != std::string_view::npos) return &each;
  }
  return nullptr;
}

// Lift is added to the cell's world y, and both callers pass -0.7, so a cell at y 3 anchors its
// tip at 2.3. Null keys, which TipFor gives for an icon without a row, show nothing.
void ShowTipAbove(const TipKeys* keys, const Node& cell, float lift) {
  if (!keys) return;
  const Vec2 at = cell.WorldPosition();
  TipManager::ShowCommonTip(Tr(keys->title), Tr(keys->text), {at.x, at.y + lift}, 0.5F, false);
}

// Battles pay a resource in full, past its store's cap, so the marker of a full store tells whether
// the reward filled it or went beyond it: never that any of it was lost.
void MarkFullStore(const Ref<Node>& marker, int64_t held, int64_t cap) {
  // The marker appears even if its template has no Text_Full child; only the wording depends on
  // that child. With a cap of 1000, a stock of 1000 reads as at capacity and 1200 as over it.
  marker->SetActive(true);
  if (const Ref<Node> words = marker->Child("Text_Full")) {
    if (const auto label = words->Get<Label>()) {
      label->SetText(Tr(held > cap ? "battle_result_over_capacity" : "battle_result_at_capacity"));
    }
  }
}

}  // namespace

// ---- Units

Ref<HeroOrTroopForBattleResult> HeroOrTroopForBattleResult::GetheroOrTroopForBag(
    const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return Make<HeroOrTroopForBattleResult>("Window_BattleResult/HeroOrTroopForBattleResult", parent,
                                          &HeroOrTroopForBattleResult::m_needUnload);
}

void HeroOrTroopForBattleResult::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_HeroInfo", Rect_HeroInfo);
  fields("Image_Bg", Image_Bg);
  fields("Image_AvatarBg", Image_AvatarBg);
  fields("Image_HeroIcon", Image_HeroIcon);
  fields("Image_HeroIcon1", Image_HeroIcon1);
  fields("Rect_TroopInfo", Rect_TroopInfo);
  fields("Image_TroopIcon", Image_TroopIcon);
  fields("Image_TroopIcon1", Image_TroopIcon1);
  fields("Rect_ArtifactInfo", Rect_ArtifactInfo);
  fields("Image_ArtifactBg", Image_ArtifactBg);
  fields("Image_ArtifactIcon", Image_ArtifactIcon);
  fields("Image_ArtifactFrame", Image_ArtifactFrame);
  fields("Image_ArtifactFrameSign", Image_ArtifactFrameSign);
  fields("Image_ArtifactIcon1", Image_ArtifactIcon1);
  fields("Text_Name", Text_Name);
  fields("Rect_Stars", Rect_Stars);
}

// The three blocks must be bound by Describe before this runs, since their click events and nodes
// are used without a null check.
void HeroOrTroopForBattleResult::OnCreate() {
  HOTFIX(this);
  Rect_HeroInfo->on_click.Add({this, &HeroOrTroopForBattleResult::onHandleClickHero});
  Rect_TroopInfo->on_click.Add({this, &HeroOrTroopForBattleResult::onHandleClickTroop});
  Rect_ArtifactInfo->on_click.Add({this, &HeroOrTroopForBattleResult::onHandleClickArtifact});
  // Each block plays the clip of its own node, and the cell fades in as a whole.
  Animation_Hero = Rect_HeroInfo->GetNode().Get<ClipPlayer>();
  Animation_Troop = Rect_TroopInfo->GetNode().Get<ClipPlayer>();
  Animation_Artifact = Rect_ArtifactInfo->GetNode().Get<ClipPlayer>();
  // The member has the same name as its type and hides it inside the class, so the type needs the
  // leading colons.
  UTweenAlpha = GetNode().Require<::UTweenAlpha>();
  mScoreSequence = Tween::Sequence(this);
}

// Queues a fade of a white overlay over the icon. It goes through mScoreSequence, so it belongs to
// the cell's own sequence.
void HeroOrTroopForBattleResult::Flash(const Ref<Image>& image) {
  HOTFIX(this, image);
  mScoreSequence.Then(Tween::Value(1, 0, kFlashSeconds, {image.Get(), [image](float alpha) {
                                                           // The tint carries a full alpha of its own, so
                                                           // SetAlpha has to follow it; the other way round the
                                                           // overlay would stay opaque. Setting the tint on
                                                           // each step also undoes the transparent tint that
                                                           // StopAnimation leaves.
                                                           image->SetTint(
                                                               Color{255, 255, 255, 255});
                                                           image->SetAlpha(alpha);
                                                         }}));
}

// Fills the cell for a hero or a troop; when both are given, only the hero's details are filled
// in. The arguments are moved into the members first, so everything after that must test the
// members, as the arguments are then empty.
void HeroOrTroopForBattleResult::InitUI(HeroPtr heroData, TroopPtr troopData, bool isshoweffect) {
  HOTFIX(this, heroData, troopData, isshoweffect);
  HeroData = std::move(heroData);
  TroopData = std::move(troopData);
  // Stars are cleared up front because initHero and initTroop return early when the config row is
  // missing, and would otherwise leave those of a previous use.
  ShowStars(Rect_Stars, 0);
  Show(Rect_HeroInfo, static_cast<bool>(HeroData));
  Show(Rect_TroopInfo, static_cast<bool>(TroopData));
  Show(Rect_ArtifactInfo, false);
  if (HeroData) {
    initHero();
    if (isshoweffect) Flash(Image_HeroIcon1);
  } else if (TroopData) {
    initTroop();
    if (isshoweffect) Flash(Image_TroopIcon1);
  }
}

// A hero without a config row leaves a blank name and no stars. A missing relation row only skips
// the two frame images; icon and name are still set.
void HeroOrTroopForBattleResult::initHero() {
  HOTFIX(this);
  Text_Name->SetText("");
  if (!HeroData->ConfHero) return;
  const ConfHero& row = *HeroData->ConfHero;
  ShowStars(Rect_Stars, row.star);
  if (const auto element = ConfRelation::Get(row.relation)) {
    SetIcon(Image_Bg, IconType::HeroFrame, element->cardFrameImage, &m_needUnload);
    SetIcon(Image_AvatarBg, IconType::HeroFrame, element->avatarBg, &m_needUnload);
  }
  SetIcon(Image_HeroIcon, IconType::HeroIcon, row.icon, &m_needUnload);
  Text_Name->SetText(Tr(row.name));
}

// Works as initHero does, but a troop's card brings no separate frame, so no relation row is
// looked up.
void HeroOrTroopForBattleResult::initTroop() {
  HOTFIX(this);
  Text_Name->SetText("");
  if (!TroopData->ConfTroops) return;
  const ConfTroops& row = *TroopData->ConfTroops;
  ShowStars(Rect_Stars, row.star);
  SetIcon(Image_TroopIcon, IconType::TroopsIcon, row.card, &m_needUnload);
  Text_Name->SetText(Tr(row.name));
}

// The artifact counterpart of the other InitUI: it hides the hero and troop blocks and shows its
// own only when there is data.
void HeroOrTroopForBattleResult::InitUI(ArtifactPtr artifactData, bool isshoweffect) {
  HOTFIX(this, artifactData, isshoweffect);
  m_ArtifactData = std::move(artifactData);
  ShowStars(Rect_Stars, 0);
  Show(Rect_HeroInfo, false);
  Show(Rect_TroopInfo, false);
  Show(Rect_ArtifactInfo, static_cast<bool>(m_ArtifactData));
  // Hidden here because initArtifact only ever turns the sign on, and a cell filled a second time
  // may hold a lesser artifact.
  Show(Image_ArtifactFrameSign, false);
  if (m_ArtifactData) initArtifact();
  if (isshoweffect) Flash(Image_ArtifactIcon1);
}

void HeroOrTroopForBattleResult::initArtifact() {
  HOTFIX(this);
  Text_Name->SetText("");
  if (!m_ArtifactData->ConfArtifacts) return;
  const ConfArtifacts& row = *m_ArtifactData->ConfArtifacts;
  ShowStars(Rect_Stars, row.star);
  SetIcon(Image_ArtifactIcon, IconType::ArtifactIcon, row.itemIcon);
  if (const auto element = ConfRelation::Get(row.relation)) {
    SetIcon(Image_ArtifactBg, IconType::ArtifactIcon, element->artifactBgImage);
    // The frame comes from the troop icons, as the relation row names one frame image for troops
    // and artifacts, hence the different icon type.
    SetIcon(Image_ArtifactFrame, IconType::TroopsIcon, element->troopFrameImage);
    // The sign needs both a relation row and enough stars: an artifact with 5 stars but no row for
    // its relation goes without it.
    if (row.star >= kLegendStar) {
      SetIcon(Image_ArtifactFrameSign, IconType::ArtifactIcon, element->artifactFrameImage);
      Show(Image_ArtifactFrameSign, true);
    }
  }
  Text_Name->SetText(ToUpper(Tr(row.name)));
}

// All three clips are started whichever block is in use; a block without a clip is skipped by
// Play.
void HeroOrTroopForBattleResult::StartAnimation() {
  HOTFIX(this);
  Play(Animation_Hero);
  Play(Animation_Troop);
  Play(Animation_Artifact);
  UTweenAlpha->SetEnabled(true);
  UTweenAlpha->Play(true);
}

void HeroOrTroopForBattleResult::StopAnimation() {
  HOTFIX(this);
  Stop(Animation_Hero);
  Stop(Animation_Troop);
  Stop(Animation_Artifact);
  UTweenAlpha->SetEnabled(false);
  // Makes the flash overlays fully transparent, so that none of them covers its icon once the
  // animation is stopped.
  for (const Ref<Image>& flash : {Image_HeroIcon1, Image_TroopIcon1, Image_ArtifactIcon1}) {
    flash->SetTint(Color{255, 255, 255, 0});
  }
}

// Opens the hero's window, telling it that it was reached from a battle result. Nothing happens
// before InitUI has supplied a hero.
void HeroOrTroopForBattleResult::onHandleClickHero() {
  HOTFIX(this);
  if (!HeroData) return;
  WindowManager::ShowWindow(
      WindowType::WINDOW_HEROINFO,
      HeroInfoParam{.HeroData = HeroData, .OpenHeroInfoType = OpenHeroInfoType::FromBattleResult});
}

void HeroOrTroopForBattleResult::onHandleClickTroop() {
  HOTFIX(this);
  if (!TroopData) return;
  WindowManager::ShowWindow(WindowType::Window_TroopInfo,
                            TroopInfoParam{TroopData, OpenTroopInfoType::FromBattleResult, 0});
}

void HeroOrTroopForBattleResult::onHandleClickArtifact() {
  HOTFIX(this);
  if (!m_ArtifactData) return;
  WindowManager::ShowWindow(WindowType::Window_ArtifactInfo,
                            ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                              .ArtifactData = m_ArtifactData});
}

// ---- Items

Ref<ItemForBattleResultScript> ItemForBattleResultScript::GetItemForBattleResult(
    const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return Make<ItemForBattleResultScript>("Window_BattleResult/ItemForBattleResult", parent,
                                         &ItemForBattleResultScript::m_needUnload);
}

Ref<ItemForMineBattleResultScript> ItemForMineBattleResultScript::GetItemForBattleResult(
    const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return Make<ItemForMineBattleResultScript>("Window_BattleResult/ItemForMineBattleResult", parent,
                                             &ItemForMineBattleResultScript::m_needUnload);
}

void ResultItemCell::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_ItemIcon1", Image_ItemIcon1);
  fields("Rect_Effect", Rect_Effect);
  // Slot is the one part a template may leave out.
  fields.Optional("Slot", Slot);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Text_Name", Text_Name);
  fields("Text_Nums", Text_Nums);
  fields("Rect_Stars", Rect_Stars);
}

void ResultItemCell::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add({this, &ResultItemCell::onHandleClick});
  // May be null when the button's node has no clip; Play and Stop allow for that.
  Animation = GameButton_Bg->GetNode().Get<ClipPlayer>();
  UTweenAlpha = GetNode().Require<::UTweenAlpha>();
  mScoreSequence = Tween::Sequence(this);
}

// Fills the cell by the reward's type and keeps what a later click needs: the resource row for a
// token, the ItemData for an item. The parameter type needs its leading colons because a member of
// the same name hides it.
void ResultItemCell::InitUI(const ::ReqBaseData& data, bool isshoweffect) {
  HOTFIX(this, data, isshoweffect);
  ReqBaseData = data;
  ShowStars(Rect_Stars, 0);
  ShowSlot(Slot, data, &m_needUnload);
  if (data.IconType == IconType::Token) {
    ConfGameResource = ::ConfGameResource::Get(data.ListID);
    Show(Rect_Effect, false);
    if (ConfGameResource) Text_Name->SetText(ToUpper(Tr(ConfGameResource->name)));
  } else if (data.IconType == IconType::Item) {
    itemData = std::make_shared<ItemData>();
    // The reward's amount goes into the item data too, so the tip opened by onHandleClick gets the
    // same count as the cell shows.
    itemData->InitDataBySn(data.ListID, data.NeedNum);
    // An item whose config row is missing counts as 0 stars: no glow, and the name label is left
    // as it was.
    const int star = itemData->ConfItem ? itemData->ConfItem->star : 0;
    Show(Rect_Effect, star > kGlowAbove);
    if (itemData->ConfItem) Text_Name->SetText(ToUpper(Tr(itemData->ConfItem->name)));
    if (shows_stars_) ShowStars(Rect_Stars, star);
  }
  // Checked after the type branches and apart from them, so avatar parts take the generic name and
  // icon and ignore data.IconName. Every other type, even one that matched no branch above, uses
  // its own icon.
  if (IsAvatarPart(data.IconType)) {
    Text_Name->SetText(ToUpper(Tr("avater_type_avatar_001")));
    Show(Rect_Effect, false);
    SetIcon(Image_ItemIcon, IconType::Item, "icon_item_avatar", &m_needUnload);
  } else {
    SetIcon(Image_ItemIcon, data.IconType, data.IconName, &m_needUnload);
  }
  Text_Nums->SetText(NumHelper::ToNumberString(data.NeedNum));
  // Name, icon and count are final by now; only the flash is left, and a static display ends here.
  if (!isshoweffect) return;
  const Ref<Image> flash = Image_ItemIcon1;
  mScoreSequence.Then(Tween::Value(1, 0, kFlashSeconds, {flash.Get(), [flash](float alpha) {
                                                           flash->SetTint(
                                                               Color{255, 255, 255, 255});
                                                           flash->SetAlpha(alpha);
                                                         }}));
}

// Gives 0 when no item has been filled in or its config row is missing, so callers need not check
// for either.
int ResultItemCell::Star() const {
  HOTFIX_RETURN(this);
  return itemData && itemData->ConfItem ? itemData->ConfItem->star : 0;
}

void ResultItemCell::StartAnimation() {
  HOTFIX(this);
  Play(Animation);
  UTweenAlpha->SetEnabled(true);
  UTweenAlpha->Play(true);
}

void ResultItemCell::StopAnimation() {
  HOTFIX(this);
  Stop(Animation);
  UTweenAlpha->SetEnabled(false);
}

// At most one tip opens, since the type is an item, a token or an avatar part, never two of them.
// A token finds its text through tipsId and shows nothing if that row is missing. The tip offsets
// differ by kind: a token cell at y 2 anchors its tip at 3.6, an avatar part at 2.4.
void ResultItemCell::onHandleClick() {
  HOTFIX(this);
  if (!ReqBaseData) return;
  const Vec2 at = GetNode().WorldPosition();
  if (ReqBaseData->IconType == IconType::Item && itemData) {
    TipManager::ShowItemTip(itemData, at, 0, false, PageTipType::Common);
  } else if (ReqBaseData->IconType == IconType::Token && ConfGameResource) {
    if (const auto help = ConfUiHelp::Get(ConfGameResource->tipsId)) {
      TipManager::ShowCommonTip(Tr(help->title), Tr(help->content), {at.x, at.y + 1.6F}, 0.5F,
                                false);
    }
  }
  if (IsAvatarPart(ReqBaseData->IconType)) {
    TipManager::HeadItemTips(ReqBaseData->ListID, {at.x, at.y + 0.4F}, 0);
  }
}

// ---- Resources of a defeat

Ref<ItemForDefeatBattleResultScript> ItemForDefeatBattleResultScript::GetItemForDefeatBattleResult(
    const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return Make<ItemForDefeatBattleResultScript>("Window_BattleResult/ItemForDefeatBattleResult",
                                               parent,
                                               &ItemForDefeatBattleResultScript::m_needUnload);
}

void ItemForDefeatBattleResultScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Image_ItemIcon", Image_ItemIcon);
  fields("Text_Name", Text_Name);
  fields("Text_Nums", Text_Nums);
}

void ItemForDefeatBattleResultScript::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add({this, &ItemForDefeatBattleResultScript::onHandleClick});
}

// ListID is always looked up as a resource here. An unknown one keeps the name label's old text,
// while icon and count are still set.
void ItemForDefeatBattleResultScript::InitUI(const ::ReqBaseData& data) {
  HOTFIX(this, data);
  ReqBaseData = data;
  if (const auto resource = ConfGameResource::Get(data.ListID)) {
    Text_Name->SetText(Tr(resource->name));
  }
  SetIcon(Image_ItemIcon, data.IconType, data.IconName, &m_needUnload);
  Text_Nums->SetText(NumHelper::WholeNumber(data.NeedNum));
}

void ItemForDefeatBattleResultScript::onHandleClick() {
  HOTFIX(this);
  // Static because TipFor returns a pointer into the table. An icon name with none of these parts
  // opens no tip.
  static constexpr TipKeys kTips[] = {
      {"chest", "ui_tips_title_Chest", "ui_tips_content_Chest"},
      {"food", "ui_tips_title_Food", "ui_tips_content_tips_Food"},
      {"iron", "ui_tips_title_Iron", "ui_tips_content_tips_Iron"},
      {"human", "ui_tips_title_Recruits", "ui_tips_content_tips_Recruits"},
  };
  if (ReqBaseData) ShowTipAbove(TipFor(ReqBaseData->IconName, kTips), GetNode(), -0.7F);
}

// ---- Resources

std::string TokenCellBase::getTokenType(const std::string& iconName, bool with_ore) {
  HOTFIX_RETURN(nullptr, iconName, with_ore);
  const auto has = [&iconName](std::string_view part) {
    return iconName.find(part) != std::string::npos;
  };
  // The kind is read from fragments of the icon name, and the first match wins:
  // "icon_resource_exp" gives "Exp". The result strings are compared literally by the bar, sound
  // and naming code, so a change here has to be made there too.
  if (has("exp")) return "Exp";
  if (has("food")) return "Food";
  if (has("iron")) return "Mineral";
  if (has("human")) return "Recruit";
  // Ore counts only for callers that ask for it; for the others an ore icon falls through and
  // matches no kind.
  if (with_ore && has("ore")) return "Ore";
  return "";
}

void TokenCellBase::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Icon", Image_Icon);
  fields("Text_Nums", Text_Nums);
  fields("Rect_Full", Rect_Full);
  fields("Slider_Tok", Slider_Tok);
}

void TokenCellBase::OnCreate() {
  HOTFIX(this);
  GameButton_Tips = GetNode().Require<GameButton>();
  GameButton_Tips->on_click.Add({this, &TokenCellBase::onHandleTips});
  ut = GetNode().Require<::UTweenAlpha>();
  // The fade's end calls showthis, which makes sure the node is active once the cell has faded in.
  ut->onFinished.Add({this, &TokenCellBase::showthis});
  mScoreSequence = Tween::Sequence(this);
}

void TokenCellBase::changeWhite() {
  HOTFIX(this);
  Image_Icon->SetTint(whiteColor);
  Text_Nums->SetTint(whiteColor);
}

// Marks the reward of a full store. InitUI calls changeWhite first, so a cell used again loses the
// grey.
void TokenCellBase::changeGray() {
  HOTFIX(this);
  Image_Icon->SetTint(grayColor);
  Text_Nums->SetTint(grayColor);
}

// Paints the uncounted look: bar, marker and final number. Each part is optional; the caller picks
// the red label because its place among the marker's children differs between the two cells.
void TokenCellBase::PaintStatic(int num, const Ref<Label>& red_label) {
  HOTFIX(this, num, red_label);
  if (const auto marker = Rect_Full->Get<Image>()) marker->SetTint(whiteColor);
  if (const auto fill = Slider_Tok->Fill()) {
    if (const auto image = fill->Get<Image>()) image->SetTint(whiteColor);
    if (fill->ChildCount() > 0) {
      if (const auto first = fill->ChildAt(0)->Get<Image>()) first->SetTint(whiteColor);
    }
  }
  if (red_label) red_label->SetTint(kFullRed);
  Text_Nums->SetText("x" + NumHelper::WholeNumber(num));
}

// Sets the bar to the player's present stock and returns true only for a store that is full.
// Experience and unknown kinds return false, and an unknown kind leaves the bar alone.
bool TokenCellBase::ShowStockBar() {
  HOTFIX_RETURN(this);
  const PlayerModel& player = PlayerModel::Instance();
  const std::string kind = getTokenType(IconName(), HasOre());
  const auto stock = [&](int64_t held, int64_t cap) {
    if (held < cap) {
      // A stock of 250 with a cap of 1000 gives 0.25. The division is done in double and narrowed
      // afterwards, so large 64-bit amounts keep their precision. The cap cannot be 0 here, given
      // that a stock is not negative.
      Slider_Tok->SetValue(static_cast<float>(static_cast<double>(held) / cap));
      return false;
    }
    // Over its cap, or with none, the store's bar is full beside its mark, as while counting.
    Slider_Tok->SetValue(1);
    MarkFullStore(Rect_Full, held, cap);
    changeGray();
    return true;
  };
  if (kind == "Mineral") return stock(player.Mineral(), player.Max_Mineral());
  if (kind == "Food") return stock(player.Food(), player.Max_Food());
  if (kind == "Recruit") return stock(player.PeopleNum(), player.Max_PeopleNum());
  if (kind == "Exp" && player.MaxExp() > 0) {
    Slider_Tok->SetValue(static_cast<float>(player.Exp()) / static_cast<float>(player.MaxExp()));
  }
  return false;
}

// Sets the bar for one step of a count that has reached value. It treats the player's stock as
// already holding the reward, so it takes off the part not yet counted.
void TokenCellBase::setSliderEffect(int value) {
  HOTFIX(this, value);
  const PlayerModel& player = PlayerModel::Instance();
  const std::string kind = getTokenType(IconName(), HasOre());
  const auto stock = [&](int64_t held, int64_t cap) {
    if (held < cap) {
      // With a stock of 500, a cap of 1000 and a reward of 200, the bar starts at 0.3 for a value
      // of 0 and ends at 0.5 for 200.
      Slider_Tok->SetValue(static_cast<float>(static_cast<double>(held + value - tokennum) / cap));
    } else {
      // A full store shows a full bar beside its mark, however the count goes on.
      Slider_Tok->SetValue(1);
      MarkFullStore(Rect_Full, held, cap);
      changeGray();
    }
  };
  if (kind == "Mineral") return stock(player.Mineral(), player.Max_Mineral());
  if (kind == "Food") return stock(player.Food(), player.Max_Food());
  if (kind == "Recruit") return stock(player.PeopleNum(), player.Max_PeopleNum());
  if (kind != "Exp") return;
  // Widened before adding, so a large count and a large total do not overflow an int.
  const int64_t reached = int64_t{value} + player.Exp() - tokennum;
  if (reached >= player.MaxExp()) {
    const int next = player.NextMaxExp();
    // Without a positive next limit the bar is simply full, which also avoids dividing by zero.
    Slider_Tok->SetValue(next > 0 ? static_cast<float>(tokennum - value) / next : 1);
  } else if (player.MaxExp() > 0) {
    Slider_Tok->SetValue(static_cast<float>(reached) / static_cast<float>(player.MaxExp()));
  }
}

// Text and bar part ways at the start: for a reward of 2 the text reads x1 until the count gets to
// 2, while the bar takes the plain floor and starts from 0.
void TokenCellBase::ShowCount(float value) {
  HOTFIX(this, value);
  // A paid reward shows its first unit from the start: a count of a recruit or two would otherwise
  // read "x0", as if nothing came, for most of its way up.
  const float whole = std::max(std::floor(value), tokennum > 0 ? 1.0F : 0.0F);
  // The cast clamps a float outside the 64-bit range, where a plain conversion would be undefined.
  Text_Nums->SetText(FormatShown("x{0}", SaturateCast<int64_t>(whole)));
  // A count near the largest integer is a float past it.
  setSliderEffect(FloorToInt(value));
}

void TokenCellBase::onHandleTips() {
  HOTFIX(this);
  static constexpr TipKeys kTips[] = {
      {"exp", "ui_tips_title_Experience", "ui_tips_content_Experience"},
      {"food", "ui_tips_title_Food", "ui_tips_content_tips_Food"},
      {"iron", "ui_tips_title_Iron", "ui_tips_content_tips_Iron"},
      {"human", "ui_tips_title_Recruits", "ui_tips_content_tips_Recruits"},
  };
  ShowTipAbove(TipFor(IconName(), kTips), GetNode(), -0.7F);
}

Ref<TokenForBattleResult> TokenForBattleResult::GetTokenItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return Make<TokenForBattleResult>("Window_BattleResult/TokenForBattleResult", parent,
                                    &TokenForBattleResult::m_needUnload);
}

void TokenForBattleResult::Describe(Fields& fields) {
  HOTFIX(this, fields);
  TokenCellBase::Describe(fields);
  // Optional, so code that shows or hides the effect goes through Show, which accepts null.
  fields.Optional("Rect_Effect", Rect_Effect);
}

void TokenForBattleResult::OnCreate() {
  HOTFIX(this);
  TokenCellBase::OnCreate();
  Animation = GetNode().Get<ClipPlayer>();
}

// Resets the cell, then either counts up or paints the result. The number and name are stored
// before anything is counted, since the count steps, the bar and the level-up effect read them
// from the members.
void TokenForBattleResult::InitUI(const std::string& iconName, int num, bool isshoweffect) {
  HOTFIX(this, iconName, num, isshoweffect);
  if (const auto row = ConfConstants::Get("LEVEL_FIRST_PASS_AD_BONUS_PARAM")) {
    // A missing row or a value that is not a number leaves adFactor as it was. ShowAdReward relies
    // on it, so InitUI has to come first.
    if (const auto factor = ParseNumber<float>(row->value)) adFactor = *factor;
  }
  Stop(Animation);
  Show(Rect_Effect, false);
  // Hidden until the stock is checked; only MarkFullStore shows it again.
  Rect_Full->SetActive(false);
  tokennum = num;
  changeWhite();
  name = iconName;
  SetIcon(Image_Icon, IconType::Token, iconName, &m_needUnload);
  if (isshoweffect) {
    // Paints the starting state now, so the old text does not linger until the tween's first step.
    ShowCount(0);
    mScoreSequence.Then(
        Tween::Value(0, static_cast<float>(num), 2, {this, &TokenForBattleResult::CountStep}));
  } else {
    // The red label is the marker's second child in this template; a marker with fewer children
    // passes null, which PaintStatic skips.
    PaintStatic(num, Rect_Full->ChildCount() > 1 ? Rect_Full->ChildAt(1)->Get<Label>() : nullptr);
    if (ShowStockBar()) return;
  }
  // The delay lets the count get under way before the level-up effect starts. For a static display
  // the call does nothing, as PlayLevelUpEffect returns at once.
  EngineUtil::SetTimeOut(0.3F, {this, [this, isshoweffect] { PlayLevelUpEffect(isshoweffect); }});
}

void TokenForBattleResult::CountStep(float value) {
  HOTFIX(this, value);
  ShowCount(value);
  const bool result_open = WindowManager::IsOpen(WindowType::Window_BattleResult);
  // The sound stops at the end of the count, and also when the result window is closed midway. The
  // tween ends at the reward converted to float, and the comparison converts it the same way, so
  // the end is recognised even for numbers a float cannot hold exactly.
  if (!result_open || std::floor(value) >= tokennum) {
    // A cell of any resource stops the sound at its end, though only the experience cell asks for
    // it below.
    SoundManager::Instance().StopSound(kCountSound);
  } else if (name == kExpIcon) {
    SoundManager::Instance().PlaySound(kCountSound, SoundPlayType::Skip);
  }
}

void TokenForBattleResult::PlayLevelUpEffect(bool isshoweffect) {
  HOTFIX(this, isshoweffect);
  // Only a counted experience reward that came with a level-up gets the effect.
  if (!isshoweffect || getTokenType(name, false) != "Exp" || !PlayerModel::Instance().IsLevelUp()) {
    return;
  }
  Play(Animation);
  Show(Rect_Effect, true);
}

void TokenForBattleResult::ShowAdReward() {
  HOTFIX(this);
  const std::string kind = getTokenType(name, false);
  if (kind != "Food" && kind != "Mineral") return;
  const float target = adFactor * static_cast<float>(tokennum);
  mScoreSequence.Then(Tween::Value(static_cast<float>(tokennum), target, 2,
                                   {this, [this, target](float value) {
                                      ShowCount(value);
                                      if (WindowManager::IsOpen(WindowType::Window_BattleResult) &&
                                          value >= target) {
                                        SoundManager::Instance().StopSound(kCountSound);
                                      }
                                    }}));
}

Ref<TokenForPvpBattleResult> TokenForPvpBattleResult::GetTokenItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return Make<TokenForPvpBattleResult>("Window_BattleResult/TokenForPvpBattleResult", parent,
                                       &TokenForPvpBattleResult::m_needUnload);
}

void TokenForPvpBattleResult::Describe(Fields& fields) {
  HOTFIX(this, fields);
  TokenCellBase::Describe(fields);
  fields("Text_Name", Text_Name);
}

void TokenForPvpBattleResult::InitUI(const std::string& iconName, int num, bool isshoweffect) {
  HOTFIX(this, iconName, num, isshoweffect);
  Rect_Full->SetActive(false);
  tokennum = num;
  changeWhite();
  Text_Name->SetTint(whiteColor);
  GetNode().SetName(iconName);
  SetIcon(Image_Icon, IconType::Token, iconName, &m_needUnload);
  // Turned back on for a cell that showed ore before, as ore hides the bar below.
  Slider_Tok->GetNode().SetActive(true);
  // Unlike TokenForBattleResult, this cell recognises ore. Only iron, food and ore set a name; for
  // other kinds the label keeps its text.
  const std::string kind = getTokenType(iconName, true);
  if (kind == "Mineral") Text_Name->SetText(Tr("ui_tips_title_Iron"));
  if (kind == "Food") Text_Name->SetText(Tr("ui_tips_title_Food"));
  if (kind == "Ore") {
    Text_Name->SetText(Tr("ui_tips_title_Ores"));
    Slider_Tok->GetNode().SetActive(false);
  }
  if (isshoweffect) {
    ShowCount(0);
    // Counts in 1 second, half the time of the other token cell. The lambda copies kind because it
    // runs long after this call has returned.
    mScoreSequence.Then(Tween::Value(0, static_cast<float>(num), 1,
                                     {this, [this, kind](float v) {
                                        ShowCount(v);
                                        // In this cell food drives the counting sound. The stop
                                        // check comes after it, so the last step, which plays and
                                        // then stops, ends in silence.
                                        if (kind == "Food") {
                                          SoundManager::Instance().PlaySound(kCountSound,
                                                                             SoundPlayType::Skip);
                                        }
                                        if (std::floor(v) >= tokennum) {
                                          SoundManager::Instance().StopSound(kCountSound);
                                        }
                                      }}));
    return;
  }
  PaintStatic(num, Rect_Full->ChildCount() > 0 ? Rect_Full->ChildAt(0)->Get<Label>() : nullptr);
  if (kind == "Exp") {
    const PlayerModel& player = PlayerModel::Instance();
    // Experience at or past its limit is measured against the next one: 120 with a limit of 100
    // and a next limit of 300 fills 0.4 of the bar. Otherwise ShowStockBar below uses the current
    // limit.
    if (player.Exp() >= player.MaxExp() && player.NextMaxExp() > 0) {
      Slider_Tok->SetValue(static_cast<float>(player.Exp()) / player.NextMaxExp());
      return;
    }
  }
  // Ore has no bar, so there is no stock to show.
  if (kind == "Ore") return;
  ShowStockBar();
}

void HeroOrTroopForBattleResult::OnDestroy() {
  HOTFIX(this);
  // Releases the template's assets that Make handed over together with the icons SetIcon recorded
  // since.
  m_needUnload.UnloadAll();
}

void ResultItemCell::OnDestroy() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}

void ItemForDefeatBattleResultScript::OnDestroy() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}

void TokenCellBase::showthis() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void TokenCellBase::OnDestroy() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}

// Releases this cell's recorded assets as soon as it is disabled, where the other cells wait for
// OnDestroy.
void TokenForPvpBattleResult::OnDisable() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}
