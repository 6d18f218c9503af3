/*
 * Shows the team of one enemy member: name, power, points and a cell for each of the five slots.
 * Open looks the member up on the enemy side, fills the texts and hands each slot's hero, or null,
 * to its cell, which draws the hero, troop, artifact and hit points or hides them. The cell class
 * serves two layouts, and the shape given to its constructor decides which fields are bound and
 * whether taps open detail windows. Sliding the panel is separate from filling it: Open rewinds
 * the tween and PlayTween runs it.
 */
#include "alliance/war/ui/war_enemy_panel.h"

#include "alliance/model/alliance_model.h"
#include "alliance/war/ui/war_rows.h"
#include "artifacts/ui/artifact_cards.h"
#include "assets/asset_resource_manager.h"
#include "battle/ui/edit_team_cards.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/log.h"
#include "engine/controls/slider.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/model/hero_data.h"
#include "heroes/params.h"
#include "heroes/ui/raids_hero_item.h"
#include "script/hot_fix.h"
#include "troops/params.h"
#include "troops/ui/troop_item.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/animation/u_tweens.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

void WarEnemyHeroCell::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("hpGroup", hpGroup);
  // Just one of the two hit point fields is bound; the other stays empty, which is why SetData
  // tests both before use.
  if (shape_.hp_as_slider) {
    fields("hpSlider", hpSlider);
  } else {
    fields("hpProgress", hpProgress);
  }
  fields("hpText", hpText);
  fields("heroArea", heroArea);
  fields("troopArea", troopArea);
  fields("artifactArea", artifactArea);
  fields("heroItem", heroItem);
  fields("troopsItem", troopsItem);
  fields("artifactItem", artifactItem);
  if (shape_.taps) {
    fields("GameButton_OpenHero", GameButton_OpenHero);
    fields("GameButton_OpenTroop", GameButton_OpenTroop);
  }
}

void WarEnemyHeroCell::OnCreate() {
  HOTFIX(this);
  // Without taps Describe binds no buttons, so they must not be touched here.
  if (!shape_.taps) return;
  GameButton_OpenHero->on_click.Add(this, [this] { OnHeroInfoClick(); });
  GameButton_OpenTroop->on_click.Add(this, [this] { OnTroopsInfoClick(); });
}

void WarEnemyHeroCell::SetData(WarHeroPtr warHeroInfo) {
  HOTFIX(this, warHeroInfo);
  m_WarHeroInfo = std::move(warHeroInfo);
  // An empty slot and a hero whose record carried no hero data are treated alike: the four parts
  // are hidden and the widgets keep their last content.
  const bool shown = m_WarHeroInfo && m_WarHeroInfo->HeroData;
  for (const Ref<Node>& part : {hpGroup, heroArea, troopArea, artifactArea}) part->SetActive(shown);
  if (!shown) return;
  const WarHeroInfo& hero = *m_WarHeroInfo;
  const float share = WarHpShare(hero.CurHp, hero.MaxHp);
  if (hpSlider) hpSlider->SetValue(share);
  // The bar's width stands for the share: at half the hit points it is half of kHpWidth.
  if (hpProgress) hpProgress->SetWidth(share * kHpWidth);
  hpText->SetText(NumHelper::WholeNumber(hero.CurHp));
  heroItem->SetHeroDataHp(hero.HeroData, hero.CurHp, shape_.hero_info, OpenHeroInfoFrom::Other);
  troopsItem->InitUI(hero.TroopData, OpenTroopItemType::None, 0, nullptr, 0);
  artifactItem->SetData(hero.ArtifactData, ArtifactState::AS_ShowEmpty, 0, nullptr, 0);
}

void WarEnemyHeroCell::OnHeroInfoClick() const {
  HOTFIX(this);
  // The hero is null until SetData is called and again for an empty slot.
  if (!m_WarHeroInfo || !m_WarHeroInfo->HeroData) return;
  WindowManager::ShowWindow(
      WindowType::WINDOW_HEROINFO,
      HeroInfoParam{.HeroData = m_WarHeroInfo->HeroData,
                    .OpenHeroInfoType = OpenHeroInfoType::FromRaidsPlayerInfo});
}

void WarEnemyHeroCell::OnTroopsInfoClick() const {
  HOTFIX(this);
  // A hero can lack TroopData when neither its troop nor its own row is in the tables, so this is
  // tested apart from HeroData.
  if (!m_WarHeroInfo || !m_WarHeroInfo->TroopData) return;
  WindowManager::ShowWindow(
      WindowType::Window_TroopInfo,
      TroopInfoParam{.TroopData = m_WarHeroInfo->TroopData,
                     .OpenTroopInfoType = OpenTroopInfoType::FromRaidsPlayerInfo});
}

// The layout with a slider for hit points and with taps on the hero and the troop.
AllianceWarMemberTeamItemScript2::AllianceWarMemberTeamItemScript2()
    : WarEnemyHeroCell({.hp_as_slider = true,
                        .hero_info = OpenHeroInfoType::FromAllianceWarEnemy,
                        .taps = true}) {}

// The small layout for the panel below: hit points are a strip of changing width and nothing in it
// opens a window.
EditTeamAllianceWarItem::EditTeamAllianceWarItem()
    : WarEnemyHeroCell({.hp_as_slider = false,
                        .hero_info = OpenHeroInfoType::FromAllianceWarEnemySmall,
                        .taps = false}) {}

Ref<EditTeamAllianceWarItem> EditTeamAllianceWarItem::CreateItem(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_EditTeam/EditTeamAllianceWarItem", parent)
      ->Require<EditTeamAllianceWarItem>();
}

// ---- The panel

void EditTeamAllianceWarEnemy::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("teamGroup", teamGroup);
  fields("nameText", nameText);
  fields("powerText", powerText);
  fields("availableText", availableText);
  fields("bonusText", bonusText);
  fields("backButton", backButton);
  fields("enemyTweenPosition", enemyTweenPosition);
}

void EditTeamAllianceWarEnemy::OnCreate() {
  HOTFIX(this);
  backButton->on_click.Add(this, [this] { OnClickBack(); });
}

void EditTeamAllianceWarEnemy::PlayTween(bool forward) {
  HOTFIX(this, forward);
  if (forward) {
    enemyTweenPosition->PlayForward();
  } else {
    enemyTweenPosition->PlayBackward();
  }
}

void EditTeamAllianceWarEnemy::Open(int64_t playerId) {
  HOTFIX(this, playerId);
  // Puts the panel back at the start of its slide, even if it was left open; the caller still has
  // to play it forward.
  enemyTweenPosition->ResetToBeginning();
  const WarMemberPtr member =
      AllianceModel::Instance().AllianceWarInfo().EnemyWarButtleInfo.GetWarMemberInfo(playerId);
  // An id that is not on the enemy side ends here, before any text or cell is changed.
  if (!member) return LogInfo("敌人数据为空");
  nameText->SetText(member->Name());
  powerText->SetText(FormatShown("{0}  {1}", Tr("ui_tips_title_TeamPower"), member->TeamPower));
  // The points are floats and the cast drops the fraction, so 12.9 is shown as 12.
  availableText->SetText(
      Tr("alliance_war_player_score_001", static_cast<int>(member->CurrentPoint)));
  bonusText->SetText(Tr("alliance_war_player_score_002", static_cast<int>(member->BonusPoint)));
  for (int slot = 1; slot <= WarMemberInfo::kHeroSlots; ++slot) {
    Ref<EditTeamAllianceWarItem>& item = itemDict[slot];
    // Cells are created the first time a slot is needed and reused by later calls, so opening
    // another member adds no more under teamGroup.
    if (!item) item = EditTeamAllianceWarItem::CreateItem(teamGroup);
    // Slots count from 1 and the vector from 0. A member without a team has an empty vector, so
    // all five cells get null and hide their parts instead of keeping the previous member's
    // heroes.
    item->SetData(slot <= std::ssize(member->WarHeroInfos) ? member->WarHeroInfos[slot - 1]
                                                           : nullptr);
  }
}

void WarEnemyHeroCell::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

// Switches off the whole cell, while SetData with null hides its parts and leaves the cell itself
// active.
void WarEnemyHeroCell::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void EditTeamAllianceWarEnemy::OnClickBack() {
  HOTFIX(this);
  // Slides the panel back without clearing it; the texts and cells stay filled until the next
  // Open.
  PlayTween(false);
}
