/*
 * Paints the troop card and the artifact card of a formation position and decides what a click on
 * them does. InitUI and SetData store the data, the callback and the card's mode, then paint; the
 * click handlers run later and read those stored fields. The mode picks between opening an info
 * window, calling the owner back and ignoring the click. The light comes from comparing the card's
 * position with the operated one in EditTeamNewModel at fill time, so a later change there needs
 * SetItemBright or a new fill.
 */
#include "battle/ui/edit_team_cards.h"

#include "artifacts/model/artifact_model.h"
#include "artifacts/params.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "common/element_badge.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_troops.h"
#include "core/event_helper.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "troops/params.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr int kLegendStar = 5;
constexpr int kGuideTroop = 22101;
constexpr int kGuideStep = 1052002;

EditTeamNewModel& Teams() { return EditTeamNewModel::Instance(); }

// Class 0, or a class without a table row, hides the icon, so a reused card doesn't keep the one
// of an earlier troop.
void ShowClass(const Ref<Image>& icon, int hero_class, RecordUnloadAssetsTable* record) {
  const Ptr<const ConfClass> row = hero_class != 0 ? ConfClass::Get(hero_class) : nullptr;
  icon->GetNode().SetActive(static_cast<bool>(row));
  if (row) SetIcon(icon, IconType::Talent, row->icon, record);
}

}  // namespace

// ---- Troop card

Ref<EditTeamTroopsItem> EditTeamTroopsItem::GetEditTeamTroopsItem(const Ref<Node>& parent,
                                                                  std::string_view name) {
  // The method is static, so the hook gets nullptr in place of an object.
  HOTFIX_RETURN(nullptr, parent, name);
  return InstantiateUI(name, parent)->Require<EditTeamTroopsItem>();
}

void EditTeamTroopsItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_NoTouch", Image_NoTouch);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Image_TroopsMainClass", Image_TroopsMainClass);
  fields("Image_TroopsMinorClass", Image_TroopsMinorClass);
  fields("Image_TroopsIcon", Image_TroopsIcon);
  fields("Image_Fram", Image_Fram);
  fields("Rect_Stars", Rect_Stars);
  fields("Text_Level", Text_Level);
  fields("Image_Professional", Image_Professional);
  fields("Rect_Light", Rect_Light);
  fields("GameButton_Info", GameButton_Info);
  fields("Image_Evolution", Image_Evolution);
  fields("Text_EvolutionLevel", Text_EvolutionLevel);
  // This node may be absent and its pointer null, which is why InitUI tests it before use.
  fields.Optional("Image_BalanceIcon", Image_BalanceIcon);
}

void EditTeamTroopsItem::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add({this, &EditTeamTroopsItem::onHandleClick});
  GameButton_Info->on_click.Add({this, &EditTeamTroopsItem::showInfo});
}

// Can run again on the same card. With a null troop the mode, the light and the overlays are still
// updated, but no artwork is painted and the click handlers do nothing.
void EditTeamTroopsItem::InitUI(TroopPtr data, OpenTroopItemType type, int position,
                                TroopAction troop_action, int teamId) {
  HOTFIX(this, data, type, position, troop_action, teamId);
  openTroopItemType = type;
  CurteamID = teamId;
  troopData = std::move(data);
  action = std::move(troop_action);
  troopID = troopData ? troopData->ID : 0;
  // Only a FromEditTeam card can be lit here; any other mode puts the light out, even at the
  // operated position.
  SetItemBright(type == OpenTroopItemType::FromEditTeam && position == Teams().OperatePosition);
  Image_NoTouch->SetActive(type == OpenTroopItemType::FromEditOther);
  GameButton_Info->GetNode().SetActive(true);
  if (Image_BalanceIcon) Image_BalanceIcon->SetActive(TeamType::IsBalance(teamId));
  // Everything below, PaintLegend included, reads the config row without a check, so it must stay
  // after this test.
  if (!troopData || !troopData->ConfTroops) return;

  const ConfTroops& row = *troopData->ConfTroops;
  // Sprites loaded with m_needUnload as their record are given back in OnDisable.
  SetIcon(Image_TroopsIcon, IconType::TroopsIcon, row.card, &m_needUnload);
  if (const auto element = ConfRelation::Get(row.relation)) {
    SetIcon(Image_Fram, IconType::TroopsIcon, element->troopFrameImage, &m_needUnload);
  }
  SetElementBadge(Image_Professional, row.relation, row.typeIcon, &m_needUnload);
  Text_Level->SetText(Tr("UI_Window_EditTeamScript_15", troopData->Level));
  PaintLegend(row);
  ShowStars(Rect_Stars, row.star);
  if (row.sn == kGuideTroop) GuideFacts::Instance().Add(kGuideStep, GetNode());
}

// Expects troopData and its row, which InitUI has tested. Five stars and up count as legend: a
// troop with 4 stars passes class 0 twice, and ShowClass then hides both class icons.
void EditTeamTroopsItem::PaintLegend(const ConfTroops& row) {
  HOTFIX(this, row);
  const bool legend = row.star >= kLegendStar;
  Image_Evolution->SetActive(legend);
  Text_EvolutionLevel->SetText(NumHelper::WholeNumber(troopData->GradeLevel));
  ShowClass(Image_TroopsMainClass, legend ? row.mainHeroClass : 0, &m_needUnload);
  ShowClass(Image_TroopsMinorClass, legend ? row.minorHeroClass : 0, &m_needUnload);
}

// A None card opens the info window, a FromEditTeam card calls the owner, and any other mode
// ignores the click.
void EditTeamTroopsItem::onHandleClick() {
  HOTFIX(this);
  if (!troopData) return;
  if (openTroopItemType == OpenTroopItemType::None) return showInfo();
  if (openTroopItemType == OpenTroopItemType::FromEditTeam) {
    // Both the action and the troop are copied, because the owner may refill this card from inside
    // the callback, and InitUI would then replace the members while they are in use.
    EventHelper::Do(TroopAction(action), TroopPtr(troopData));
  }
}

void EditTeamTroopsItem::showInfo() const {
  HOTFIX(this);
  // No window opens while IsGuide holds, whether the click came from the info button or through
  // onHandleClick.
  if (!troopData || GuideFacts::Instance().IsGuide()) return;
  const OpenTroopInfoType from = openTroopItemType == OpenTroopItemType::None
                                     ? OpenTroopInfoType::None
                                     : OpenTroopInfoType::FromBag;
  WindowManager::ShowWindow(WindowType::Window_TroopInfo,
                            TroopInfoParam{troopData, from, CurteamID});
}

// ---- Artifact card

Ref<EditTeamArtifactItem> EditTeamArtifactItem::GetEditTeamArtifactItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_EditTeam/EditTeamArtifactItem", parent)
      ->Require<EditTeamArtifactItem>();
}

void EditTeamArtifactItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Image_Bg", Image_Bg);
  fields("Image_Frame", Image_Frame);
  fields("Image_FrameSign", Image_FrameSign);
  fields("Rect_XP", Rect_XP);
  fields("GameButton_Info", GameButton_Info);
  fields("Image_Effect", Image_Effect);
  fields("Image_Icon", Image_Icon);
  fields("Text_Level", Text_Level);
  fields("Rect_Stars", Rect_Stars);
  fields("Rect_Rank", Rect_Rank);
  fields("Text_Rank", Text_Rank);
  fields("Rect_Light", Rect_Light);
  fields("GameButton_NoData", GameButton_NoData);
  fields("Rect_Add", Rect_Add);
  fields("Rect_Lock", Rect_Lock);
  fields("Rect_Empty", Rect_Empty);
  fields("Image_NoTouch", Image_NoTouch);
  fields.Optional("Image_BalanceIcon", Image_BalanceIcon);
}

void EditTeamArtifactItem::OnCreate() {
  HOTFIX(this);
  GameButton_Bg->on_click.Add({this, &EditTeamArtifactItem::OnHandleClick});
  GameButton_NoData->on_click.Add({this, &EditTeamArtifactItem::OnHandleClick});
  GameButton_Info->on_click.Add({this, &EditTeamArtifactItem::OnInfoClick});
}

// The artifact is kept if the artifact switch is off and it has a config row; otherwise the card
// counts as empty. PaintArtifact relies on this and reads ConfArtifacts unchecked.
void EditTeamArtifactItem::SetData(ArtifactPtr artifactData, ArtifactState artifactState,
                                   int position, ArtifactAction callback, int teamId) {
  HOTFIX(this, artifactData, artifactState, position, callback, teamId);
  const bool usable =
      !ArtifactModel::Instance().IsArtifactSwitch() && artifactData && artifactData->ConfArtifacts;
  m_ArtifactData = usable ? std::move(artifactData) : nullptr;
  m_ArtifactState = artifactState;
  m_Callback = std::move(callback);
  CurteamID = teamId;
  if (artifactState == ArtifactState::AS_EditArtifact) {
    SetItemBright(position == Teams().OperatePosition);
  }
  UpdateView();
}

// Repaints from the stored fields, so it can be called again without new data. The common parts
// are set first, then one of three endings follows: the lock while the artifact switch is on, the
// artifact, or the empty place.
void EditTeamArtifactItem::UpdateView() {
  HOTFIX(this);
  Image_NoTouch->SetActive(m_ArtifactState == ArtifactState::AS_EditOther);
  GameButton_Bg->GetNode().SetActive(static_cast<bool>(m_ArtifactData));
  GameButton_NoData->GetNode().SetActive(!m_ArtifactData);
  GameButton_Info->GetNode().SetActive(static_cast<bool>(m_ArtifactData));
  if (Image_BalanceIcon) Image_BalanceIcon->SetActive(TeamType::IsBalance(CurteamID));
  // These three start hidden, since PaintArtifact turns them on just for some artifacts and a
  // reused card could still show them.
  Rect_XP->SetActive(false);
  Image_Effect->GetNode().SetActive(false);
  Image_FrameSign->GetNode().SetActive(false);
  if (ArtifactModel::Instance().IsArtifactSwitch()) {
    Rect_Add->SetActive(false);
    Rect_Lock->SetActive(true);
    return;
  }
  if (m_ArtifactData) return PaintArtifact();
  PaintEmpty();
}

void EditTeamArtifactItem::PaintArtifact() {
  HOTFIX(this);
  const ConfArtifacts& row = *m_ArtifactData->ConfArtifacts;
  // Without an element row the background and the frame aren't repainted, and the legend glow
  // stays hidden whatever the stars.
  if (const auto element = ConfRelation::Get(row.relation)) {
    SetIcon(Image_Bg, IconType::ArtifactIcon, element->artifactBgImage);
    SetIcon(Image_Frame, IconType::TroopsIcon, element->troopFrameImage);
    if (row.star >= kLegendStar) {
      Image_Effect->SetTint(TextUtil::GetColorFromHtml(element->artifactGlowColor));
      SetIcon(Image_FrameSign, IconType::ArtifactIcon, element->artifactFrameImage);
      Image_Effect->GetNode().SetActive(true);
      Image_FrameSign->GetNode().SetActive(true);
    }
  }
  Image_Icon->SetSprite(m_ArtifactData->ItemIconSprite());
  SetStars(row.star);
  // A row with exp 1 shows Rect_XP in place of the rank; any other value shows the rank.
  const bool experience = row.exp == 1;
  Rect_XP->SetActive(experience);
  Rect_Rank->SetActive(!experience);
  Text_Level->SetText(Tr("UI_Window_EditTeamScript_15", m_ArtifactData->Level));
  Text_Rank->SetText(NumHelper::WholeNumber(m_ArtifactData->Rank));
}

// Chooses what an empty place shows: nothing to do, an add sign or a lock. Three states fix the
// look by themselves, and the rest ask the model.
void EditTeamArtifactItem::PaintEmpty() {
  HOTFIX(this);
  using enum ArtifactState;
  switch (m_ArtifactState) {
    case AS_ShowEmpty:
      Rect_Add->SetActive(false);
      Rect_Lock->SetActive(false);
      Rect_Empty->SetActive(true);
      return;
    case AS_ShowAdd:
      Rect_Add->SetActive(true);
      Rect_Lock->SetActive(false);
      Rect_Empty->SetActive(false);
      return;
    case AS_None:
      Rect_Add->SetActive(false);
      Rect_Lock->SetActive(true);
      Rect_Empty->SetActive(false);
      return;
    // AS_EditArtifact and AS_EditOther come here: the add sign shows once artifacts are open and
    // the lock until then, so the two don't show together.
    default: {
      const bool open = ArtifactModel::Instance().IsOpen();
      Rect_Add->SetActive(open);
      Rect_Lock->SetActive(!open);
    }
  }
}

void EditTeamArtifactItem::SetStars(int star) {
  HOTFIX(this, star);
  ShowStars(Rect_Stars, star);
}

// The buttons of the filled and of the empty card both lead here. The switch is tested first, so
// while it is on no state opens the info window or calls the owner.
void EditTeamArtifactItem::OnHandleClick() {
  HOTFIX(this);
  using enum ArtifactState;
  if (ArtifactModel::Instance().IsArtifactSwitch()) {
    ArtifactModel::Instance().IsArtifactClose();
    return;
  }
  switch (m_ArtifactState) {
    case AS_None:
    case AS_ShowAdd:
    case AS_ShowEmpty:
      // In these display states a filled card opens its info, and an empty one ignores the click.
      if (m_ArtifactData) OnInfoClick();
      return;
    case AS_EditArtifact:
      if (!ArtifactModel::Instance().IsOpen()) {
        return TipManager::ShowErrorTip("Artifact_Unlock_txt", 0, true);
      }
      // The artifact may be null, as an empty place calls the owner too, and the callback must
      // accept that. The copies stay valid if the owner calls SetData on this card meanwhile.
      EventHelper::Do(ArtifactAction(m_Callback), ArtifactPtr(m_ArtifactData));
      return;
    default: return;
  }
}

// The info button calls this directly, without passing through OnHandleClick, so the artifact is
// tested here as well.
void EditTeamArtifactItem::OnInfoClick() const {
  HOTFIX(this);
  if (!m_ArtifactData) return;
  WindowManager::ShowWindow(WindowType::Window_ArtifactInfo,
                            ArtifactInfoParam{.ArtifactInfoType = ArtifactInfoType::AIT_One,
                                              .ArtifactData = m_ArtifactData,
                                              .CurteamID = CurteamID});
}

void EditTeamTroopsItem::SetItemBright(bool isShow) {
  HOTFIX(this, isShow);
  Rect_Light->SetActive(isShow);
}

// Gives back the sprites that InitUI and PaintLegend recorded. The artifact card passes no record
// to SetIcon and so has no such step.
void EditTeamTroopsItem::OnDisable() {
  HOTFIX(this);
  m_needUnload.UnloadAll();
}

void EditTeamArtifactItem::SetItemBright(bool isShow) {
  HOTFIX(this, isShow);
  Rect_Light->SetActive(isShow);
}
